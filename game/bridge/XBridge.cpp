// XBridge over the engine's Java bridge service.
#include "game/bridge/XBridge.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Stage.h"

namespace {

struct BridgeState {
    std::mutex mutex;  // completions are replaced on the main thread and taken on it; the lock is cheap
    XBridge::Completion video;
    XBridge::Completion screen;
    std::atomic<bool> videoReady{false};
};

BridgeState& state() {
    // Never freed: a late callback from the host may still arrive during shutdown.
    static BridgeState* s = new BridgeState();
    return *s;
}

std::optional<eng::JavaResult> callAds(const char* method, const char* signature,
                                       const std::vector<eng::JavaArg>& args = {}) {
    return eng::JavaBridge::active()->call(XBridge::kAdsClass, method, signature, args);
}


// Stores the completion only when the Java method exists, then calls it.
bool requestAd(XBridge::Completion completion, XBridge::Completion BridgeState::*slot, const char* method) {
    auto bridge = eng::JavaBridge::active();
    auto found = bridge->findStaticMethod(XBridge::kAdsClass, method, "()V");
    // A host without the method can show nothing: say so, and keep no completion that nothing would run.
    if (!found) return false;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        state().*slot = std::move(completion);
    }
    bridge->callStatic(*found, {});
    return true;
}

void finishAd(XBridge::Completion BridgeState::*slot) {
    eng::Stage::instance().scheduler().runOnMainThread([slot] {
        XBridge::Completion done;
        {
            std::lock_guard<std::mutex> lock(state().mutex);
            done.swap(state().*slot);
        }
        if (done) done();
    });
}

}  // namespace

bool XBridge::showMoviewAD(Completion completion) {
    return requestAd(std::move(completion), &BridgeState::video, "showVideoAD");
}

bool XBridge::showScreenAD(Completion completion) {
    return requestAd(std::move(completion), &BridgeState::screen, "showScreenAD");
}

bool XBridge::isVideoADReay() { return state().videoReady.load(std::memory_order_relaxed); }

void XBridge::showReview() {
    eng::AnalyticsSink::active()->logEvent("review", {{"label", "showReview"}});
    callAds("gotoComment", "()V");
}

void XBridge::popProductViewController(const std::string& appId) {
    callAds("jumpToGPWithID", "(Ljava/lang/String;)V", {appId});
}

void XBridge::showMoreGame() { callAds("showMoreGame", "()V"); }

void XBridge::sendMail() { callAds("sendEmail", "()V"); }

void XBridge::showNativeAD(float x, float y, float width, float height) {
    auto toInt = [](float v) -> std::int32_t {
        // Truncation toward zero; values beyond the int range (never on a screen) are clamped.
        double t = std::trunc(static_cast<double>(v));
        if (!(t == t)) return 0;
        if (t > 2147483647.0) return 2147483647;
        if (t < -2147483648.0) return -2147483647 - 1;
        return static_cast<std::int32_t>(t);
    };
    callAds("showNativeAD", "(IIII)V", {toInt(x), toInt(y), toInt(width), toInt(height)});
}

void XBridge::hideNativeAD() { callAds("hideNativeAD", "()V"); }

void XBridge::downloadMoreApp(const std::string&) {}
void XBridge::copyResourcesToDocument(const std::string&, const std::string&) {}
void XBridge::showOrHideCenterAD(bool) {}

void XBridge::setVideoIsReady(bool ready) { state().videoReady.store(ready, std::memory_order_relaxed); }
void XBridge::onVideoADFinished() { finishAd(&BridgeState::video); }
void XBridge::onScreenADFinished() { finishAd(&BridgeState::screen); }

void XBridge::resetForTests() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().video = nullptr;
    state().screen = nullptr;
    state().videoReady = false;
}
