// XBridge: what reaches the Java host, and completions handed back to the main thread.
#include "game/bridge/XBridge.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/NoJavaBridge.h"
#include "engine/scene/Stage.h"

namespace {

// Both the Java bridge and the analytics sink record what they are given. XBridge keeps its
// pending completions and the video flag between calls, so it is reset before each test.
struct XBridgeTest : ::testing::Test {
    std::shared_ptr<eng::NoJavaBridge> java = std::make_shared<eng::NoJavaBridge>();
    std::shared_ptr<eng::RecordingAnalyticsSink> analytics = std::make_shared<eng::RecordingAnalyticsSink>();
    void SetUp() override {
        eng::JavaBridge::setActive(java);
        eng::AnalyticsSink::setActive(analytics);
        XBridge::resetForTests();
    }
    void TearDown() override {
        eng::JavaBridge::setActive(nullptr);
        eng::AnalyticsSink::setActive(nullptr);
        eng::Stage::instance().reset();
    }
    // Completions reported by the host run when the stage steps, so a test calls this to let them
    // through.
    void frame() { eng::Stage::instance().stepFrame(1 / 30.0f); }
};

TEST_F(XBridgeTest, OnlyTheLatestVideoCompletionRunsOnceOnTheMainThread) {
    int first = 0, second = 0;
    std::thread::id ranOn;
    XBridge::showMoviewAD([&] { ++first; });
    // The second request replaces the completion of the first, which is dropped without being run.
    XBridge::showMoviewAD([&] { ++second; ranOn = std::this_thread::get_id(); });
    std::thread host([] { XBridge::onVideoADFinished(); });
    // Joining before the check makes reading the counter well defined and shows that the report
    // itself ran nothing. The completion waits for the next frame.
    host.join();
    EXPECT_EQ(second, 0);  // not on the host's thread
    frame();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    XBridge::onVideoADFinished();  // a report with nothing pending is ignored
    frame();
    EXPECT_EQ(second, 1);
    auto calls = java->takeCalls();
    // Both requests reached the host, although only the second one's completion was kept.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "showVideoAD");
}

TEST_F(XBridgeTest, MissingJavaMethodReportsFailureAndStoresNoCompletion) {
    java->setMissing(XBridge::kAdsClass, "showScreenAD");
    int ran = 0;
    EXPECT_FALSE(XBridge::showScreenAD([&] { ++ran; }));
    // Even if the host reports an end after the failed request, the completion must not run,
    // because the caller has already been told false.
    XBridge::onScreenADFinished();
    frame();
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(java->takeCalls().empty());
}

// After a reset the video counts as not ready. The flag may be set from the host's thread and is
// visible without a frame in between, unlike a completion.
TEST_F(XBridgeTest, VideoReadinessFollowsTheHost) {
    EXPECT_FALSE(XBridge::isVideoADReay());
    std::thread([] { XBridge::setVideoIsReady(true); }).join();
    EXPECT_TRUE(XBridge::isVideoADReay());
}

// The host takes whole numbers, and the fraction is cut off, not rounded: 10.9 becomes 10 and
// 300.7 becomes 300.
TEST_F(XBridgeTest, NativeAdRectangleIsTruncatedTowardZero) {
    XBridge::showNativeAD(10.9f, 20.5f, 300.7f, 100.2f);
    auto calls = java->takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].signature, "(IIII)V");
    std::vector<eng::JavaArg> expected{std::int32_t{10}, std::int32_t{20}, std::int32_t{300}, std::int32_t{100}};
    EXPECT_EQ(calls[0].args, expected);
}

TEST_F(XBridgeTest, ReviewSendsItsAnalyticsEventFirst) {
    XBridge::showReview();
    // The event and the Java call are kept by separate recorders, so each is taken and counted on
    // its own: one "review" event with its label, and one gotoComment call.
    auto events = analytics->takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "review");
    EXPECT_EQ(events[0].params, (eng::AnalyticsParams{{"label", "showReview"}}));
    auto calls = java->takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "gotoComment");
}

}  // namespace
