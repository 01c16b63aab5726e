// The test host's advertisement, review, store and mail class. It only records; the test plays the ad
// network's part by calling the native callbacks from threads of its own.
package com.glimmerhold.host;

public final class Ads {
    private Ads() {}

    public static void showVideoAD() { CallLog.record("showVideoAD"); }
    public static void showScreenAD() { CallLog.record("showScreenAD"); }
    public static void gotoComment() { CallLog.record("Ads.gotoComment"); }
    public static void jumpToGPWithID(String id) { CallLog.record("jumpToGPWithID", id); }
    public static void showMoreGame() { CallLog.record("showMoreGame"); }
    public static void sendEmail() { CallLog.record("sendEmail"); }
    public static void showNativeAD(int x, int y, int width, int height) { CallLog.record("showNativeAD", x, y, width, height); }
    public static void hideNativeAD() { CallLog.record("hideNativeAD"); }

    public static native void setVideoIsReady(boolean ready);
    public static native void onVideoADFinished();
    public static native void onScreenADFinished();
}
