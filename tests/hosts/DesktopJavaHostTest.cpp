// The desktop's stand-in for the Java host: a rewarded video is an overlay that counts down and then
// completes, notices for the store and mail calls, every call in the log; and the window's size.
#include "hosts/desktop/DesktopJavaHost.h"

#include <gtest/gtest.h>

#include <sstream>

#include "HostsTestSupport.h"
#include "game/bridge/XBridge.h"
#include "hosts/common/HostRuntime.h"
#include "hosts/desktop/WindowSize.h"
#include "support/ScratchDir.h"

namespace glim_test {
namespace {

class DesktopJavaHostTest : public SessionTest {
protected:
    void TearDown() override {
        host_.reset();
        SessionTest::TearDown();
    }
    // Steps whole frames, letting the stand-in run after each as the window's loop does.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 30 + 0.5); ++i) {
            eng::Stage::instance().stepFrame(1 / 30.0f);
            host_->update();
        }
    }
    std::ostringstream log_;
    std::unique_ptr<glim::host::DesktopJavaHost> host_;
    void start() { host_ = std::make_unique<glim::host::DesktopJavaHost>(runtime().bridge(), runtime().analytics(), log_); }
};

TEST_F(DesktopJavaHostTest, ARewardedVideoCountsDownOverTheSceneThenCompletes) {
    start();
    EXPECT_TRUE(XBridge::isVideoADReay());
    int completed = 0;
    EXPECT_TRUE(XBridge::showMoviewAD([&] { ++completed; }));
    seconds(0.1);
    EXPECT_NEAR(host_->adSecondsLeft(), glim::host::DesktopJavaHost::kVideoSeconds, 0.2);
    const Json overlay = ok("node desktop_ad_overlay")["node"];
    EXPECT_TRUE(overlay["visibleInTree"].get<bool>());
    // It swallows taps: the player waits for the video.
    EXPECT_EQ(ok("tap Button_1")["target"]["name"], "desktop_ad_overlay");
    seconds(4.5);
    EXPECT_EQ(completed, 0);
    seconds(0.6);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(host_->adSecondsLeft(), 0);
    fails("node desktop_ad_overlay");
    EXPECT_NE(log_.str().find("java host: Ads.showVideoAD()"), std::string::npos) << log_.str();
}

TEST_F(DesktopJavaHostTest, StoreAndMailCallsShowANoticeAndEveryCallIsLogged) {
    start();
    XBridge::showReview();
    seconds(0.1);
    EXPECT_EQ(host_->notice(), "The store's review page would open here.");
    XBridge::popProductViewController("com.glimmerhold.tidepool");
    seconds(0.1);
    EXPECT_EQ(host_->notice(), "The store page would open for com.glimmerhold.tidepool");
    seconds(glim::host::DesktopJavaHost::kNoticeSeconds + 0.2);
    EXPECT_EQ(host_->notice(), "");
    XBridge::showNativeAD(1.5f, 2, 3, 4);
    seconds(0.1);
    const std::string log = log_.str();
    for (const char* line : {"java host: Ads.gotoComment()", "analytics: review (label=showReview)",
                             "java host: Ads.jumpToGPWithID(\"com.glimmerhold.tidepool\")",
                             "java host: Ads.showNativeAD(1, 2, 3, 4)"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

TEST(WindowSize, FirstSizeIsMostOfTheScreenHeightInPortrait) {
    const struct {
        int usableW, usableH, w, h;
    } cases[] = {
        {1920, 1040, 497, 884},   // 85 % of 1040, 750:1334
        {3840, 2100, 1004, 1785},
        {600, 2000, 570, 1014},   // a narrow screen: the width decides
        {0, 0, 112, 200},         // nothing known: the smallest window
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.usableH);
        const auto s = glim::host::firstWindowSize(c.usableW, c.usableH);
        EXPECT_EQ(s.width, c.w);
        EXPECT_EQ(s.height, c.h);
    }
}

TEST(WindowSize, TheRememberedSizeComesBackFittedToTheScreen) {
    testsupport::ScratchDir dir("glim-window");
    const std::string file = dir / "config/glimmerhold/window-size";
    EXPECT_FALSE(glim::host::loadWindowSize(file));
    ASSERT_TRUE(glim::host::saveWindowSize(file, {420, 747}));
    auto back = glim::host::loadWindowSize(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 420);
    EXPECT_EQ(back->height, 747);
    auto fitted = glim::host::fittedWindowSize(*back, 1920, 600);  // a smaller screen than last time
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->height, 600);
    EXPECT_EQ(fitted->width, 337);
    EXPECT_FALSE(glim::host::fittedWindowSize({0, 747}, 1920, 1080));
    testsupport::writeFile(file, "not a size");
    EXPECT_FALSE(glim::host::loadWindowSize(file));
}

}  // namespace
}  // namespace glim_test
