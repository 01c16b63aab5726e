// The test host's sharing class: records what the game asks to share.
package com.glimmerhold.host;

public final class Share {
    private Share() {}

    public static void setTextToClipboard(String text) { CallLog.record("setTextToClipboard", text); }
    public static void shareBySms(String text) { CallLog.record("shareBySms", text); }
    public static void shareByEmail(String subject, String body) { CallLog.record("shareByEmail", subject, body); }
    public static void shareGameWithSDK(int kind, String text) { CallLog.record("shareGameWithSDK", kind, text); }
}
