// KTAppInfo: the application's name, version and bundle id from the Java host, and version comparison.
// Each value is fetched once and kept for the life of the process ("unknow" when the host lacks it).
#pragma once

#include <string>

class JSONNode;

class KTAppInfo {
public:
    static std::string appName();
    static std::string appVer();
    static std::string bundleId();
    static std::string rateURL();  // ""
    static std::string appURL();   // ""
    static std::string pkmd5();    // ""
    static std::string localizableString(const std::string& key);
    static void openUrl(const std::string& url);
    static bool canOpenUrl(const std::string& url);
    // A new, empty JSON object (autoreleased).
    static JSONNode* appInfo();
    // True when `version` sorts after appVer() byte by byte (so "1.10" sorts before "1.9").
    static bool isOlderVer(const std::string& version);

    // Forgets the kept values (tests).
    static void resetForTests();
};
