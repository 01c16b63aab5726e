// The platform-service wrappers over the engine's Java bridge service.
#include "game/bridge/PlatformServices.h"

#include <atomic>
#include <map>
#include <mutex>

#include "engine/platform/JavaBridge.h"
#include "game/bridge/JavaClasses.h"

namespace bridge {

namespace {

// JNI signature of a method that takes no arguments and returns a String.
constexpr const char* kStringGetter = "()Ljava/lang/String;";

std::optional<eng::JavaResult> call(const char* cls, const char* method, const char* sig,
                                    const std::vector<eng::JavaArg>& args = {}) {
    return eng::JavaBridge::active()->call(cls, method, sig, args);
}

// The mutex guards info and desResult. The delegate is atomic instead, so shareDone can read it
// from the reporting thread without locking.
struct Shared {
    std::mutex mutex;
    std::map<std::string, std::string> info;  // by Java method name
    std::string desResult;
    std::atomic<TNFBShareDelegate*> delegate{nullptr};
};

Shared& shared() {
    // Never freed: a late callback from the host may still arrive during shutdown.
    static Shared* s = new Shared();
    return *s;
}

// Looks in the cache, asks Java with the mutex released, then locks again to store. Two threads
// that both miss may each ask the host, and the later store wins.
std::string cachedInfo(const char* method) {
    {
        std::lock_guard<std::mutex> lock(shared().mutex);
        auto it = shared().info.find(method);
        if (it != shared().info.end() && !it->second.empty()) return it->second;
    }
    std::string value;
    // A missing method yields "unknow", which is not empty and is therefore cached below; a method
    // that exists but answers "" is not cached.
    if (!getAppInfoValue(method, value)) value = "unknow";
    std::lock_guard<std::mutex> lock(shared().mutex);
    if (!value.empty()) shared().info[method] = value;
    return value;
}

}  // namespace

void copytext(const std::string& text) { call(javaclass::kShare, "setTextToClipboard", "(Ljava/lang/String;)V", {text}); }

void sendSMS(const std::string&, const std::string& second) {
    call(javaclass::kShare, "shareBySms", "(Ljava/lang/String;)V", {second});
}

void sendMail(const std::string& first, const std::string& second) {
    call(javaclass::kShare, "shareByEmail", "(Ljava/lang/String;Ljava/lang/String;)V", {first, second});
}

void shareGame(int kind, const std::string& text, TNFBShareDelegate* delegate) {
    // Stored before the Java call, because the host may report the result while that call is still
    // running. The pointer stays set after the report, so the delegate must stay alive until
    // another one replaces it.
    shared().delegate.store(delegate);
    call(javaclass::kShare, "shareGameWithSDK", "(ILjava/lang/String;)V", {std::int32_t{kind}, text});
}

TNFBShareDelegate* shareDelegate() { return shared().delegate.load(); }

void facebookShare(const std::string&, const std::string&, const std::function<void(bool, const std::string&)>&) {}

void gotoComment() { call(javaclass::kPlatformServices, "gotoComment", "()V"); }

std::string getCurSysTime() {
    return eng::JavaBridge::asString(call(javaclass::kPlatformServices, "getCurrentTime", kStringGetter));
}

int getCurNetStatus() { return eng::JavaBridge::asInt(call(javaclass::kPlatformServices, "getNetStatus", "()I")); }

// Looks the method up before calling it, which lets the caller tell a missing method (false) from
// one that answered with an empty string (true).
bool getAppInfoValue(const std::string& method, std::string& out) {
    auto bridge = eng::JavaBridge::active();
    auto found = bridge->findStaticMethod(javaclass::kPlatformServices, method, kStringGetter);
    if (!found) {
        out.clear();
        return false;
    }
    out = eng::JavaBridge::asString(bridge->callStatic(*found, {}));
    return true;
}

// Asks the same Java class as getAppInfoValue, so application and device getters can share one
// cache keyed by method name.
bool getDeviceInfoValue(const std::string& method, std::string& out) { return getAppInfoValue(method, out); }

// Takes the mutex itself, so callers must not hold it. During des this runs on the thread that is
// waiting in the Java call, and a lock held there would deadlock.
void setDesResult(std::string bytes) {
    std::lock_guard<std::mutex> lock(shared().mutex);
    shared().desResult = std::move(bytes);
}

std::string des(bool mode, const std::string& data, const std::string& key) {
    std::vector<std::uint8_t> buffer(data.begin(), data.end());
    // Rounds the size up to whole 8-byte blocks: 5 bytes become 8, 8 stay 8, 9 become 16 and 0
    // stays 0. The original length is not passed on, so the tool cannot tell fill bytes from zeros
    // that end the data.
    buffer.resize((data.size() + 7) / 8 * 8, 0);
    // Empties the slot first, so that a call the tool never answers returns "" and not the
    // previous result.
    setDesResult({});
    // The tool answers through desret before it returns; the lock is not held meanwhile.
    call(javaclass::kDesTool, "des", "(I[BLjava/lang/String;)V", {std::int32_t{mode ? 1 : 0}, std::move(buffer), key});
    std::lock_guard<std::mutex> lock(shared().mutex);
    return shared().desResult;
}

std::string sha1(const std::string& text) {
    return eng::JavaBridge::asString(call(javaclass::kShaTool, "sha1", "(Ljava/lang/String;)Ljava/lang/String;", {text}));
}

// Returns "" when the host has no such tool; SUtils::ktDecode relies on this and then leaves its
// bytes unchanged.
std::string sha256(const std::string& text) {
    return eng::JavaBridge::asString(call(javaclass::kShaTool, "sha256", "(Ljava/lang/String;)Ljava/lang/String;", {text}));
}

std::string _appName() { return cachedInfo("getAppName"); }
std::string _appBundleId() { return cachedInfo("getPageName"); }
std::string _appVersion() { return cachedInfo("getAppVersionName"); }
std::string _systemVersion() { return cachedInfo("getSysVersion"); }
std::string _systemLanguage() { return cachedInfo("getLanguage"); }
// Uses the same method name as _appName, so both share one cache entry.
std::string _name() { return cachedInfo("getAppName"); }
std::string _model() { return cachedInfo("getModel"); }
std::string _vendor() { return cachedInfo("getProduct"); }
// From here through _canOpenUrl the answers are fixed and no Java call is made, so they are the
// same on every host.
std::string _appLanguage() { return "zh-cn"; }
std::string _systemName() { return "android"; }
std::string _netType() { return "wifi"; }
std::string _LocalizedString(const std::string&) { return "aaaa"; }
int _enabledRemoteNotificationTypes() { return 255; }
int _userInterfaceIdiom() { return 0; }
std::string _rateURL() { return {}; }
std::string _appURL() { return {}; }
void _openUrl(const std::string&) {}
bool _canOpenUrl(const std::string&) { return true; }

void resetPlatformServicesForTests() {
    std::lock_guard<std::mutex> lock(shared().mutex);
    shared().info.clear();
    shared().desResult.clear();
    shared().delegate.store(nullptr);
}

}  // namespace bridge
