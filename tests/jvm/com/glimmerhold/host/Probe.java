// The library's test probe (builds with tests only): direct calls into the parts of its interface that no
// game flow reaches.
package com.glimmerhold.host;

public final class Probe {
    private Probe() {}

    public static native void showNativeAD(float x, float y, float width, float height);
    // A rewarded video / interstitial whose completion records "<tag>:main;" or "<tag>:other;".
    public static native void requestVideo(int tag);
    public static native void requestScreenAd(int tag);
    public static native String takeCompletions();
    public static native boolean videoReady();
    public static native byte[] des(boolean encrypt, byte[] data, String key);
    public static native String sha1(String text);
    public static native String sha256(String text);
    public static native String encodeHeader(String first, String second);
    public static native byte[] ktDecode(byte[] data);
    public static native String appInfo();
    public static native String deviceInfo();
    public static native void shareGame(int kind, String text);
    public static native String shareResults();
    public static native void copyAndMail(String text);
}
