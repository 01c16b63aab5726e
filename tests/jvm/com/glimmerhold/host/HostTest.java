// The Java test host: loads libglimmerhold.so into a real JVM, runs the game headless through the library's
// entry points, plays the ad network and the other platform services from threads of its own, and checks
// what arrives on each side. Exits 0 when every check passes, 1 otherwise (each failure is printed).
//
// Arguments: the library's path, a scratch folder for the game's data. The environment sets the signing
// key (GLIMMERHOLD_SIGNING_KEY) so that signatures can be recomputed here.
package com.glimmerhold.host;

import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.List;
import javax.crypto.Cipher;

public final class HostTest {
    private static int failures = 0;

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok    " : "FAIL  ") + what);
        if (!ok) failures++;
    }

    private static void checkEquals(Object expected, Object actual, String what) {
        boolean ok = expected == null ? actual == null : expected.equals(actual);
        check(ok, what + (ok ? "" : ": expected <" + expected + "> got <" + actual + ">"));
    }

    // Runs the host's side of a callback on a thread of its own, as an ad network would.
    private static void fromHostThread(String name, Runnable r) throws InterruptedException {
        Thread t = new Thread(r, name);
        t.start();
        t.join();
    }

    private static String command(String line) {
        String answer = GameHost.command(line);
        check(answer.startsWith("{\"ok\":true"), line + " -> " + answer);
        return answer;
    }

    private static CallLog.Call only(List<CallLog.Call> calls, String method) {
        CallLog.Call found = null;
        int n = 0;
        for (CallLog.Call c : calls)
            if (c.method.equals(method)) { found = c; n++; }
        checkEquals(1, n, "one call of " + method + " in " + calls);
        return found;
    }

    private static void allOnMainThread(List<CallLog.Call> calls) {
        for (CallLog.Call c : calls) checkEquals("main", c.thread, "thread of " + c.method);
    }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        final String key = System.getenv("GLIMMERHOLD_SIGNING_KEY");

        checkEquals("[8, 8, 8, 8, 24, 8]", Arrays.toString(GameHost.surfaceAttributes()), "surface attributes");

        checkEquals("", GameHost.start(new String[] {"--data", args[1]}), "the game starts headless");
        String display = command("display");
        check(display.contains("\"designSize\":[750.0,1334.0]") && display.contains("\"policy\":\"show-all\""),
              "the launch sequence set the design resolution");
        CallLog.take();

        // Rewarded video: readiness from the host's thread; two requests, only the second completes, once,
        // on the main thread, and only when the main thread runs its next frame.
        check(!Probe.videoReady(), "video not ready before the host says so");
        fromHostThread("ad-network", () -> Ads.setVideoIsReady(true));
        check(Probe.videoReady(), "video ready after the host's report");
        Probe.requestVideo(1);
        Probe.requestVideo(2);
        List<CallLog.Call> calls = CallLog.take();
        checkEquals(2, calls.size(), "two video requests reach the host");
        allOnMainThread(calls);
        fromHostThread("ad-network", () -> { Ads.onVideoADFinished(); Ads.onVideoADFinished(); });
        checkEquals("", Probe.takeCompletions(), "no completion runs on the host's thread");
        command("wait 0.1");
        checkEquals("2:main;", Probe.takeCompletions(), "only the second completion ran, once, on the main thread");
        fromHostThread("ad-network", Ads::onVideoADFinished);
        command("wait 0.1");
        checkEquals("", Probe.takeCompletions(), "a finish report with nothing pending is ignored");

        // Interstitial through the game's own flow: back from the background, one second later.
        command("background");
        command("foreground");
        command("wait 1.2");
        calls = CallLog.take();
        only(calls, "showScreenAD");
        allOnMainThread(calls);
        Probe.requestScreenAd(7);
        fromHostThread("ad-network", Ads::onScreenADFinished);
        command("wait 0.1");
        checkEquals("7:main;", Probe.takeCompletions(), "interstitial completion on the main thread");
        CallLog.take();

        // Native advertisement rectangle: truncated toward zero.
        Probe.showNativeAD(10.9f, 20.5f, 300.7f, 100.2f);
        Probe.showNativeAD(-3.7f, 0.99f, 1.0f, 2.5f);
        calls = CallLog.take();
        checkEquals(2, calls.size(), "two native ad calls");
        checkEquals(Arrays.asList(10, 20, 300, 100), calls.get(0).args, "showNativeAD truncates");
        checkEquals(Arrays.asList(-3, 0, 1, 2), calls.get(1).args, "showNativeAD truncates toward zero");

        // DES: 13 bytes go as a 16-byte block, zero-filled; the result comes back through desret.
        byte[] data = "thirteen byte".getBytes(StandardCharsets.US_ASCII);
        byte[] sealed = Probe.des(true, data, "key12345");
        CallLog.Call des = only(CallLog.take(), "des");
        checkEquals(Arrays.asList(1, 16, "key12345"), des.args, "des mode, padded length and key");
        Cipher c = Cipher.getInstance("DES/ECB/NoPadding");
        c.init(Cipher.ENCRYPT_MODE, new RawDesKey("key12345".getBytes(StandardCharsets.US_ASCII)));
        check(Arrays.equals(c.doFinal(Arrays.copyOf(data, 16)), sealed), "des result is the tool's answer");
        byte[] opened = Probe.des(false, sealed, "key12345");
        check(Arrays.equals(Arrays.copyOf(data, 16), opened), "des decrypts to the zero-filled data");
        checkEquals(0, ((Integer) only(CallLog.take(), "des").args.get(0)).intValue(), "decrypt mode is 0");

        // SHA and the codecs that use it.
        checkEquals("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", Probe.sha256("abc"), "sha256");
        checkEquals("a9993e364706816aba3e25717850c26c9cd0d89d", Probe.sha1("abc"), "sha1");
        check(key != null && key.length() == 32, "the test sets the signing key");
        checkEquals(ShaTool.hex("SHA-256", "uid:42:" + key), Probe.encodeHeader("uid", "42"), "request signature");
        byte[] plain = "a key stream longer than one digest: 0123456789012345678901234567890123456789".getBytes();
        byte[] coded = Probe.ktDecode(plain);
        byte[] stream = ShaTool.hex("SHA-256", ":" + key).getBytes(StandardCharsets.US_ASCII);
        boolean xored = coded.length == plain.length;
        for (int i = 0; xored && i < plain.length; i++) xored = coded[i] == (byte) (plain[i] ^ stream[i % stream.length]);
        check(xored, "ktDecode XORs with the SHA-256 text of the key");
        check(Arrays.equals(plain, Probe.ktDecode(coded)), "ktDecode twice gives the input back");
        CallLog.take();

        // Application and device information: cached, "unknow" for what the host lacks, texts in UTF-8.
        checkEquals("Glimmerhold|1.5|com.glimmerhold.game|true|false", Probe.appInfo(), "KTAppInfo");
        checkEquals("Test Phone \u2603|unknow|13|2019-06-01 12:00:00|1", Probe.deviceInfo(), "device information");
        CallLog.take();
        Probe.appInfo();
        Probe.deviceInfo();
        List<CallLog.Call> again = CallLog.take();
        checkEquals("[getCurrentTime, getNetStatus]", again.stream().map(x -> x.method).sorted().toList().toString(),
                    "cached information is not asked again");

        // Sharing: results from the host's thread reach the delegate for kind 2 only.
        Probe.shareGame(2, "come and play");
        checkEquals(Arrays.asList(2, "come and play"), only(CallLog.take(), "shareGameWithSDK").args, "share request");
        fromHostThread("share-sdk", () -> {
            ShareCallback.shareDone(2, 1);
            ShareCallback.shareDone(2, 0);
            ShareCallback.shareDone(1, 1);
            ShareCallback.sendPushMessage("ignored");
            ShareCallback.loginDone("ignored");
            ShareCallback.sendRegIdToServer("ignored");
        });
        checkEquals("1/1", Probe.shareResults(), "share results");

        // Texts beyond the Basic Multilingual Plane arrive unchanged.
        String text = "h\u00e9llo \uD83D\uDE00";
        Probe.copyAndMail(text);
        calls = CallLog.take();
        checkEquals(Arrays.asList(text), only(calls, "setTextToClipboard").args, "clipboard text");
        checkEquals(Arrays.asList(text), only(calls, "shareBySms").args, "SMS text (second argument)");
        checkEquals(Arrays.asList("subject", text), only(calls, "shareByEmail").args, "mail texts");
        only(calls, "PlatformServices.gotoComment");

        GameHost.stop();
        checkEquals("{\"ok\":false,\"error\":\"the game is not running\"}", GameHost.command("display"), "stopped");

        // The lobby through the same entry points: review and the store page reach this host.
        checkEquals("", GameHost.start(new String[] {"--data", args[1] + "/lobby", "--lobby"}), "the lobby starts");
        CallLog.take();
        command("tap btn_menu");
        command("tap btn_review");
        command("tap btn_close");
        calls = CallLog.take();
        only(calls, "Ads.gotoComment");
        allOnMainThread(calls);
        GameHost.stop();
        System.out.println(failures == 0 ? "all checks passed" : failures + " checks failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
