// KTAppInfo over the cached platform information.
#include "game/bridge/KTAppInfo.h"

#include <mutex>
#include <optional>

#include "game/bridge/PlatformServices.h"
#include "game/data/JSONNode.h"

namespace {

struct Kept {
    std::mutex mutex;
    std::optional<std::string> name, version, bundle;
};

// Allocated once and never destroyed, so it stays usable while other static objects are torn down
// at exit.
Kept& kept() {
    static Kept* k = new Kept();
    return *k;
}

// The member pointer picks the slot to fill. The fetch runs with the mutex held, so it must not
// call back into appName, appVer or bundleId, which would lock the same mutex again. An empty
// answer also counts as kept, unlike in cachedInfo.
std::string once(std::optional<std::string> Kept::*slot, std::string (*fetch)()) {
    std::lock_guard<std::mutex> lock(kept().mutex);
    auto& value = kept().*slot;
    if (!value) value = fetch();
    return *value;
}

}  // namespace

std::string KTAppInfo::appName() { return once(&Kept::name, &bridge::_appName); }
std::string KTAppInfo::appVer() { return once(&Kept::version, &bridge::_appVersion); }
std::string KTAppInfo::bundleId() { return once(&Kept::bundle, &bridge::_appBundleId); }
std::string KTAppInfo::rateURL() { return bridge::_rateURL(); }
std::string KTAppInfo::appURL() { return bridge::_appURL(); }
std::string KTAppInfo::pkmd5() { return {}; }
std::string KTAppInfo::localizableString(const std::string& key) { return bridge::_LocalizedString(key); }
void KTAppInfo::openUrl(const std::string& url) { bridge::_openUrl(url); }
bool KTAppInfo::canOpenUrl(const std::string& url) { return bridge::_canOpenUrl(url); }
JSONNode* KTAppInfo::appInfo() { return JSONNode::node(JSONNode::JSON_OBJECT); }
// If the host gave no version, appVer() is "unknow"; "1.2" sorts before it, so the result is
// false.
bool KTAppInfo::isOlderVer(const std::string& version) { return version > appVer(); }

// Clears this layer only; cachedInfo may still hold the old answers.
void KTAppInfo::resetForTests() {
    std::lock_guard<std::mutex> lock(kept().mutex);
    kept().name.reset();
    kept().version.reset();
    kept().bundle.reset();
}
