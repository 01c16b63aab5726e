// The test host's platform services: fixed answers for time, network and application information.
package com.glimmerhold.host;

public final class PlatformServices {
    private PlatformServices() {}

    public static void gotoComment() { CallLog.record("PlatformServices.gotoComment"); }
    public static String getCurrentTime() { CallLog.record("getCurrentTime"); return "2019-06-01 12:00:00"; }
    public static int getNetStatus() { CallLog.record("getNetStatus"); return 1; }
    public static String getAppName() { CallLog.record("getAppName"); return "Glimmerhold"; }
    public static String getPageName() { CallLog.record("getPageName"); return "com.glimmerhold.game"; }
    public static String getAppVersionName() { CallLog.record("getAppVersionName"); return "1.5"; }
    public static String getSysVersion() { CallLog.record("getSysVersion"); return "13"; }
    public static String getLanguage() { CallLog.record("getLanguage"); return "en"; }
    public static String getModel() { CallLog.record("getModel"); return "Test Phone \u2603"; }
    // getProduct is left out on purpose: the game must answer "unknow" for it.
}
