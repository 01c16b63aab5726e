// Platform services of the Java host for code beyond the game's own flow: clipboard, SMS, e-mail and game
// sharing, the host's clock and network status, application and device information, and DES and SHA
// digests computed in Java (the codecs' signatures use sha256).
//
// Contract:
//  - Each function calls one static method of the Java host (JavaClasses.h) through the engine's Java
//    bridge service. A class or method the host lacks makes the call do nothing; getters then answer
//    "", 0 or false, and the cached information getters "unknow".
//  - Information getters cache their first non-empty answer for the life of the process ("unknow" too,
//    once the method was found missing); an empty answer is asked again next time.
//  - Meant for the main thread; the caches and the DES result are guarded, so a call from another
//    thread is safe too. shareDone (JavaCallbacks.h) reaches the delegate on the reporting thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Told the outcome of a game share; not owned by the bridge.
class TNFBShareDelegate {
public:
    virtual ~TNFBShareDelegate() = default;
    virtual void onShareResultOne() = 0;    // the host reported result 1
    virtual void onShareResultOther() = 0;  // any other result
};

namespace bridge {

void copytext(const std::string& text);
// Sends the second text; the first is not used.
void sendSMS(const std::string& first, const std::string& second);
void sendMail(const std::string& first, const std::string& second);
// Remembers the delegate (replacing the last one, never cleared), then asks the host to share.
void shareGame(int kind, const std::string& text, TNFBShareDelegate* delegate);
// The delegate shareGame remembered last, or null.
TNFBShareDelegate* shareDelegate();
void facebookShare(const std::string& first, const std::string& second,
                   const std::function<void(bool, const std::string&)>& done);
void gotoComment();
std::string getCurSysTime();
int getCurNetStatus();
// Calls the named "()Ljava/lang/String;" method of the platform-services class into `out`; false (and
// `out` emptied) when the host has no such method.
bool getAppInfoValue(const std::string& method, std::string& out);
bool getDeviceInfoValue(const std::string& method, std::string& out);
// Asks the Java DES tool; the data goes zero-filled to a multiple of 8 bytes. The result is what the
// tool handed back through desret during the call ("" when it did not).
std::string des(bool mode, const std::string& data, const std::string& key);
std::string sha1(const std::string& text);
std::string sha256(const std::string& text);

// Cached application and device information.
std::string _appName();
std::string _appBundleId();
std::string _appVersion();
std::string _systemVersion();
std::string _systemLanguage();
std::string _name();
std::string _model();
std::string _vendor();
std::string _appLanguage();  // "zh-cn"
std::string _systemName();   // "android"
std::string _netType();      // "wifi"
std::string _LocalizedString(const std::string& key);  // "aaaa"
int _enabledRemoteNotificationTypes();                 // 255
int _userInterfaceIdiom();                             // 0
std::string _rateURL();
std::string _appURL();
void _openUrl(const std::string& url);
bool _canOpenUrl(const std::string& url);

// Forgets the cached information, the DES result and the share delegate (tests).
void resetPlatformServicesForTests();

// Called by the native desret of the DES tool class (JavaCallbacks).
void setDesResult(std::string bytes);

}  // namespace bridge
