// LoveStory's firework show in the close-up "s02_p01", on a small scene of the test's own and time stepped
// frame by frame: the six steps of its cycle (middle, left, right, middle, left, a rest), the bursts where
// each flight ends, and the end of the show when the close-up closes, mid-flight or mid-rest.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/base/WarningLog.h"
#include "engine/resources/ParticleSystem.h"
#include "game/episodes/EpisodeFixture.h"
#include "game/episodes/lovestory/LoveStory.h"

namespace episodetest {
namespace {

constexpr const char* kBurstFile = "particle/fireworks.plist";

struct Event {
    double time;
    eng::Vec2 at;
};

class FireworksTest : public EpisodeTest {
public:
    void SetUp() override {
        EpisodeTest::SetUp();
        writeFile(dir() / "particle" / "rocket.plist",
                  R"({"format": "glimmerhold-particles", "version": 1, "maxParticles": 10, "lifetime": 0.2})");
        // A burst that sparks for 0.2 s, then fades out for 0.5 s.
        writeFile(dir() / kBurstFile,
                  R"({"format": "glimmerhold-particles", "version": 1, "maxParticles": 20, "duration": 0.2, "lifetime": 0.5})");
        // The rocket's coordinates are its parent's: the sky's origin is near the middle of the screen.
        write("s02_p01.csb", room("s02_p01").add(
                                 node("sky").pos(375, 600).add(
                                     SceneNode("Particles", "s02_fireup_high").set("file", "particle/rocket.plist").visible(false)),
                                 button("btn_close").pos(650, 1000)));
    }

    LoveStory* openShow() {
        LoveStory* l = startEpisode<LoveStory>();
        follow(l->popNode("s02_p01"));
        return l;
    }
    // Watches the show of this close-up from now on, the clock at zero.
    void follow(eng::Node* root) {
        ASSERT_NE(root, nullptr);
        root_ = root;
        rocket_ = dynamic_cast<eng::ParticleSystem*>(find("s02_fireup_high", root_));
        ASSERT_NE(rocket_.get(), nullptr);
        sky_ = rocket_->getParent();
        time_ = 0;
        wasUp_ = false;
        launches_.clear();
        bursts_.clear();
        watch();
    }

    // Steps `seconds` of frames, noting every launch (the rocket appearing at the bottom of a flight) and
    // every burst (a new system of the burst file beside the rocket).
    void play(double seconds) {
        const int n = static_cast<int>(std::lround(seconds * 30));
        for (int i = 0; i < n; ++i) {
            frames(1);
            time_ += 1 / 30.0;
            watch();
        }
    }
    void watch() {
        const bool up = rocket_->isVisible() && rocket_->getPosition().y == -200;
        if (up && !wasUp_) launches_.push_back({time_, rocket_->getPosition()});
        wasUp_ = up;
        for (eng::Node* n : sky_->getChildren()) {
            auto* p = dynamic_cast<eng::ParticleSystem*>(n);
            if (!p || p == rocket_.get() || seen_.count(p)) continue;
            seen_.insert(p);
            kept_.emplace_back(p);
            EXPECT_EQ(p->getFile(), kBurstFile);
            EXPECT_TRUE(p->isAutoRemoveOnFinish());
            bursts_.push_back({time_, p->getPosition()});
        }
    }
    std::size_t burstsInTheSky() const {
        std::size_t n = 0;
        for (eng::Node* c : sky_->getChildren()) n += c != rocket_.get() && dynamic_cast<eng::ParticleSystem*>(c);
        return n;
    }
    // An action starts its clock on the frame after it is run, so each step of the show ends a frame
    // late: over the eight steps these tests watch, events may come up to eight frames after their time.
    static void expectEvents(const std::vector<Event>& got, const std::vector<Event>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_GE(got[i].time, want[i].time - 0.01);
            EXPECT_LE(got[i].time, want[i].time + 8.5 / 30);
            EXPECT_EQ(got[i].at, want[i].at);
        }
    }

    eng::Node* root_ = nullptr;
    eng::Retained<eng::ParticleSystem> rocket_;
    eng::Retained<eng::Node> sky_;
    double time_ = 0;
    bool wasUp_ = false;
    std::set<const eng::Node*> seen_;
    std::vector<eng::Retained<eng::Node>> kept_;  // so a seen pointer is never reused by a new system
    std::vector<Event> launches_, bursts_;
};

const eng::Vec2 kLeft{-100, -200}, kMiddle{0, -200}, kRight{100, -200};
const eng::Vec2 kLeftBurst{-100, 250}, kMiddleBurst{0, 80}, kRightBurst{100, -50};

TEST_F(FireworksTest, FiveFlightsMiddleLeftRightMiddleLeftThenThreeSecondsOfRestAndAgain) {
    openShow();
    play(0.75);
    EXPECT_TRUE(rocket_->isVisible());
    EXPECT_NEAR(rocket_->getPosition().x, 0, 0.01);
    EXPECT_NEAR(rocket_->getPosition().y, -60, 8) << "half way up after half the flight";
    play(12.5);
    expectEvents(launches_, {{0, kMiddle}, {1.5, kLeft}, {3.0, kRight}, {4.5, kMiddle}, {6.0, kLeft},
                             {10.5, kMiddle}, {12.0, kLeft}});
    expectEvents(bursts_, {{1.5, kMiddleBurst}, {3.0, kLeftBurst}, {4.5, kRightBurst}, {6.0, kMiddleBurst},
                           {7.5, kLeftBurst}, {12.0, kMiddleBurst}});
    EXPECT_LE(burstsInTheSky(), 1u) << "finished bursts remove themselves";
}

TEST_F(FireworksTest, TheRocketIsHiddenWhileTheSkyRests) {
    openShow();
    play(7.7);
    ASSERT_EQ(bursts_.size(), 5u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(rocket_->isVisible()) << "at " << time_;
        play(0.33);
    }
    play(0.5);
    EXPECT_TRUE(rocket_->isVisible());
    EXPECT_EQ(launches_.back().at, kMiddle);
}

TEST_F(FireworksTest, ClosingTheCloseUpEndsTheShowAndReopeningStartsItAgain) {
    struct Case {
        const char* when;
        double closeAt;
        std::size_t burstsBefore;
    };
    const Case cases[] = {{"during the second flight", 2.0, 1}, {"during the rest", 9.0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        freshStore();
        restartEpisode<LoveStory>();
        LoveStory* l = openShow();
        play(c.closeAt);
        ASSERT_EQ(bursts_.size(), c.burstsBefore);
        tap("btn_close", root_);
        EXPECT_EQ(l->topmostScene().second, "s00");
        const eng::Vec2 stoppedAt = rocket_->getPosition();
        const std::size_t launches = launches_.size();
        play(12);
        EXPECT_EQ(rocket_->getPosition(), stoppedAt) << "the rocket flies no further";
        EXPECT_EQ(launches_.size(), launches);
        EXPECT_EQ(bursts_.size(), c.burstsBefore);

        eng::Retained<eng::ParticleSystem> old = rocket_;
        follow(l->popNode("s02_p01"));
        play(1.6);
        expectEvents(launches_, {{0, kMiddle}, {1.5, kLeft}});
        ASSERT_EQ(bursts_.size(), 1u);
        EXPECT_EQ(bursts_[0].at, kMiddleBurst);
        EXPECT_EQ(old->getPosition(), stoppedAt) << "only the new close-up's rocket flies";
    }
}

TEST_F(FireworksTest, ABurstFileThatCannotBeReadIsSaidOnceAndTheRocketsFlyOn) {
    writeFile(dir() / kBurstFile, R"({"format": "glimmerhold-particles", "version": 1, "lifetime": "long"})");
    eng::clearParticleCache();
    std::vector<std::string> warnings;
    const int listener = eng::WarningLog::addListener([&](const std::string& w) { warnings.push_back(w); });
    eng::WarningLog::setEchoToStderr(false);
    openShow();
    play(6.2);
    eng::WarningLog::setEchoToStderr(true);
    eng::WarningLog::removeListener(listener);
    expectEvents(launches_, {{0, kMiddle}, {1.5, kLeft}, {3.0, kRight}, {4.5, kMiddle}, {6.0, kLeft}});
    EXPECT_TRUE(bursts_.empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(kBurstFile), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("lifetime"), std::string::npos) << warnings[0];
}

TEST_F(FireworksTest, ACloseUpWithoutTheRocketShowsNothingAndOtherCloseUpsHaveNoShow) {
    writeRoom("s02_p01", node("sky").pos(375, 600));
    writeRoom("s02_p02", node("sky").pos(375, 600).add(
                             SceneNode("Particles", "s02_fireup_high").set("file", "particle/rocket.plist").visible(false)));
    LoveStory* l = startEpisode<LoveStory>();
    eng::Node* without = l->popNode("s02_p01");
    ASSERT_NE(without, nullptr);
    eng::Node* other = l->popNode("s02_p02");
    ASSERT_NE(other, nullptr);
    auto* rocket = find("s02_fireup_high", other);
    advance(5);
    EXPECT_FALSE(rocket->isVisible());
    EXPECT_EQ(rocket->getPosition(), eng::Vec2(0, 0));
    EXPECT_EQ(find("sky", without)->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace episodetest
