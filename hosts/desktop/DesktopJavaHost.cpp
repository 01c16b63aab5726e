// The desktop stand-in for the Java host: ad overlays with a countdown, notices, and the call log.
#include "hosts/desktop/DesktopJavaHost.h"

#include <cmath>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/NoJavaBridge.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/bridge/JavaClasses.h"
#include "game/bridge/XBridge.h"

namespace glim::host {

namespace {

// Answers the game's calls into the Java host and shows the outcome as panels over the running
// scene. The handlers set in the constructor only leave a request in the shared State, and
// update() picks it up, so panels are built and ad completions run from the frame loop and not
// inside the game's call. Each update() first drains the recorded calls and analytics events into
// the log, then takes the ad from queued to showing to finished, then handles the notice. Both
// panels are made on first use and reused.
constexpr int kOverlayZ = 1 << 20;

std::string describe(const eng::JavaArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
    if (auto* i = std::get_if<std::int32_t>(&a)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&a)) return std::to_string(*d);
    if (auto* s = std::get_if<std::string>(&a)) return "\"" + *s + "\"";
    // This last case is not tested first: std::get throws if the variant holds some other type, so
    // a type added to JavaArg needs its own line above. Only the length of the bytes goes into the
    // log.
    return std::to_string(std::get<std::vector<std::uint8_t>>(a).size()) + " bytes";
}

// A dark panel holding one centred text: the ad overlay and the notice.
void makePanel(const char* name, std::uint8_t opacity, float fontSize, bool takesTaps, eng::Retained<eng::Node>& panel,
               eng::Retained<eng::Text>& text) {
    auto* p = eng::Panel::create();
    p->setName(name);
    p->setBackgroundColor(eng::Color(16, 13, 30));
    p->setBackgroundOpacity(opacity);
    p->setTouchEnabled(takesTaps);
    auto* t = eng::Text::create("", fontSize);
    t->setTextHorizontalAlignment(eng::HAlign::Center);
    t->setTextVerticalAlignment(eng::VAlign::Center);
    p->addChild(t);
    // The panel has no parent yet; it appears once update() puts it on a scene through keepOn.
    panel = p;
    text = t;
}

// "a/b/Ads" gives "Ads"; a name without a slash comes back whole.
std::string lastPart(const std::string& classPath) {
    const auto slash = classPath.rfind('/');
    return slash == std::string::npos ? classPath : classPath.substr(slash + 1);
}

}  // namespace

// The handlers write queued and queuedNotice, and update() empties them. Each is a single slot, so
// a second request before the next update() replaces the first.
struct DesktopJavaHost::State {
    enum class Ad { None, Video, Screen };
    Ad queued = Ad::None;         // asked for by the game, shown at the next update
    Ad showing = Ad::None;
    // Game time in seconds; it counts only while showing is not None.
    double adEnds = 0;
    std::string queuedNotice;
    std::string noticeText;
    double noticeEnds = 0;
    eng::Retained<eng::Node> adLayer;
    eng::Retained<eng::Text> adText;
    eng::Retained<eng::Node> noticeLayer;
    eng::Retained<eng::Text> noticeLabel;
};

DesktopJavaHost::DesktopJavaHost(std::shared_ptr<eng::NoJavaBridge> bridge,
                                 std::shared_ptr<eng::RecordingAnalyticsSink> analytics, std::ostream& log)
    : state_(std::make_shared<State>()), bridge_(std::move(bridge)), analytics_(std::move(analytics)), log_(log) {
    // The bridge stores the handlers, so they hold State weakly: they do not keep it alive, and a
    // call after it is gone just returns the empty result.
    std::weak_ptr<State> weak = state_;
    auto ad = [weak](State::Ad kind) {
        return [weak, kind](const std::vector<eng::JavaArg>&) {
            if (auto s = weak.lock()) s->queued = kind;
            return eng::JavaResult(std::monostate{});
        };
    };
    auto notice = [weak](std::string text, bool withArg = false) {
        return [weak, text, withArg](const std::vector<eng::JavaArg>& args) {
            if (auto s = weak.lock()) {
                std::string t = text;
                // With the argument "abc" the store notice ends in "would open for abc"; with no
                // argument, or one that is not a string, the text stays as it is.
                if (withArg && !args.empty())
                    if (auto* v = std::get_if<std::string>(&args[0])) t += " " + *v;
                s->queuedNotice = t;
            }
            return eng::JavaResult(std::monostate{});
        };
    };
    bridge_->setHandler(javaclass::kAds, "showVideoAD", ad(State::Ad::Video));
    bridge_->setHandler(javaclass::kAds, "showScreenAD", ad(State::Ad::Screen));
    bridge_->setHandler(javaclass::kAds, "gotoComment", notice("The store's review page would open here."));
    bridge_->setHandler(javaclass::kAds, "showMoreGame", notice("More games would be shown here."));
    bridge_->setHandler(javaclass::kAds, "jumpToGPWithID", notice("The store page would open for", true));
    bridge_->setHandler(javaclass::kAds, "sendEmail", notice("An e-mail to the developers would start here."));
    bridge_->setHandler(javaclass::kPlatformServices, "gotoComment", notice("The store's review page would open here."));
    bridge_->setHandler(javaclass::kShare, "shareByEmail", notice("An e-mail would start here."));
    bridge_->setHandler(javaclass::kShare, "shareBySms", notice("A text message would start here."));
    bridge_->setHandler(javaclass::kShare, "shareGameWithSDK", notice("The game would be shared here."));
    // The stand-in always has a video to show.
    XBridge::setVideoIsReady(true);
}

DesktopJavaHost::~DesktopJavaHost() {
    // These lists match the handlers set in the constructor, so a handler added there needs its
    // name here too.
    for (const char* m : {"showVideoAD", "showScreenAD", "gotoComment", "showMoreGame", "jumpToGPWithID", "sendEmail"})
        bridge_->clearAnswer(javaclass::kAds, m);
    bridge_->clearAnswer(javaclass::kPlatformServices, "gotoComment");
    for (const char* m : {"shareByEmail", "shareBySms", "shareGameWithSDK"}) bridge_->clearAnswer(javaclass::kShare, m);
    // A panel on screen is also a child of the scene, so dropping State's reference alone would
    // leave it there.
    for (auto* n : {state_->adLayer.get(), state_->noticeLayer.get()})
        if (n) n->removeFromParent();
}

double DesktopJavaHost::adSecondsLeft() const {
    if (state_->showing == State::Ad::None) return 0;
    // The end time can pass before the next update() ends the ad: with an end at 12.0 and the time
    // at 12.1, this gives 0 and not -0.1.
    return std::max(0.0, state_->adEnds - eng::Stage::instance().getGameTime());
}

// The layer and its text are kept after a notice ends, so it is the parent that tells a visible
// notice from an old one.
std::string DesktopJavaHost::notice() const { return state_->noticeLayer && state_->noticeLayer->getParent() ? state_->noticeText : ""; }

void DesktopJavaHost::update() {
    for (const auto& c : bridge_->takeCalls()) {
        std::string args;
        for (const auto& a : c.args) args += (args.empty() ? "" : ", ") + describe(a);
        log_ << "java host: " << lastPart(c.classPath) << "." << c.method << "(" << args << ")\n";
    }
    if (analytics_)
        for (const auto& e : analytics_->takeEvents()) {
            std::string params;
            for (const auto& [k, v] : e.params) params += (params.empty() ? "" : ", ") + k + "=" + v;
            log_ << "analytics: " << e.name << (params.empty() ? "" : " (" + params + ")") << "\n";
        }
    log_.flush();

    State& s = *state_;
    eng::Scene* scene = eng::Stage::instance().getRunningScene();
    const double now = eng::Stage::instance().getGameTime();
    const eng::Size visible = eng::Stage::instance().display().getVisibleSize();
    // Overlays follow the running scene: a scene change mid-countdown must not hide the countdown.
    auto keepOn = [scene](eng::Node* layer) {
        // A layer without a parent passes this test too, so the same step shows a new panel and
        // brings back one that was taken off earlier.
        if (layer && scene && layer->getParent() != scene) {
            // Holds a reference of its own while the layer is between parents, so the move does
            // not depend on who else retains it.
            eng::Retained<eng::Node> keep(layer);
            layer->removeFromParent();
            scene->addChild(layer, kOverlayZ);
        }
    };

    if (s.queued != State::Ad::None) {
        // A second request while one shows restarts the countdown for the newer one, as a network would.
        s.showing = s.queued;
        s.queued = State::Ad::None;
        // A video picked up at game time 20.0 ends at 25.0, a screen ad at 23.0.
        s.adEnds = now + (s.showing == State::Ad::Video ? kVideoSeconds : kScreenAdSeconds);
        // The veil takes every tap: the player waits, as for a real advertisement.
        if (!s.adLayer) makePanel("desktop_ad_overlay", 230, 40, true, s.adLayer, s.adText);
        // Set again for each request, because the panel is reused and the visible area may have
        // changed since the last one.
        s.adLayer->setContentSize(visible);
        s.adText->setTextAreaSize(eng::Size(visible.width * 0.8f, 300));
        s.adText->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    }
    if (s.showing != State::Ad::None) {
        const double left = s.adEnds - now;
        if (left <= 0) {
            // The state is cleared and the layer removed before the completion runs. If the
            // completion asks for another ad, the handler only fills queued, and the next update()
            // starts it.
            const State::Ad done = s.showing;
            s.showing = State::Ad::None;
            s.adLayer->removeFromParent();
            if (done == State::Ad::Video)
                XBridge::onVideoADFinished();
            else
                XBridge::onScreenADFinished();
        } else {
            keepOn(s.adLayer.get());
            // Rounding up keeps the count at 1 or more until the ad ends: 4.2 seconds left shows
            // 5, and 0.3 shows 1.
            const int secs = static_cast<int>(std::ceil(left));
            s.adText->setString(std::string(s.showing == State::Ad::Video ? "A rewarded video would play here."
                                                                          : "An advertisement would show here.") +
                                "\n\n" + std::to_string(secs));
        }
    }

    if (!s.queuedNotice.empty()) {
        s.noticeText = std::move(s.queuedNotice);
        // A moved-from string has no specified value; the clear makes sure the same notice does
        // not start again next frame.
        s.queuedNotice.clear();
        s.noticeEnds = now + kNoticeSeconds;
        if (!s.noticeLayer) makePanel("desktop_notice", 215, 28, false, s.noticeLayer, s.noticeLabel);
        s.noticeLayer->setContentSize(eng::Size(visible.width, 90));
        s.noticeLayer->setPosition(0, 40);
        s.noticeLabel->setTextAreaSize(eng::Size(visible.width - 40, 90));
        s.noticeLabel->setPosition(visible.width * 0.5f, 45);
        s.noticeLabel->setString(s.noticeText);
    }
    // A finished notice fails both tests on later frames, since it has no parent and its end time
    // has passed, so the kept layer stays off the screen.
    if (s.noticeLayer && s.noticeLayer->getParent() && now >= s.noticeEnds) s.noticeLayer->removeFromParent();
    else if (s.noticeLayer && now < s.noticeEnds) keepOn(s.noticeLayer.get());
}

}  // namespace glim::host
