// The native methods through which the test host reports sharing results and messages.
package com.glimmerhold.host;

public final class ShareCallback {
    private ShareCallback() {}

    public static native void shareDone(int kind, int result);
    public static native void sendPushMessage(String message);
    public static native void loginDone(String account);
    public static native void sendRegIdToServer(String id);
}
