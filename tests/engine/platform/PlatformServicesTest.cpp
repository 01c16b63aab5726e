// The small host-replaceable platform services: wall clock, message box, analytics sink.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <string>

#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/WallClock.h"

namespace {

namespace WallClock = eng::WallClock;

// Local time depends on TZ; pin it for the test and put it back afterwards.
class UtcZone : public ::testing::Test {
protected:
    void SetUp() override {
        // Copies the value, because the pointer from getenv may not survive the setenv below. The
        // flag keeps an unset TZ apart from one set to an empty string.
        if (const char* tz = getenv("TZ")) saved_ = tz, hadTz_ = true;
        setenv("TZ", "UTC", 1);
        // Makes the C library reread TZ; changing the variable alone need not affect later
        // local-time conversions.
        tzset();
    }
    // Runs after a failed assertion too, so neither the zone nor a fixed clock leaks into the next
    // test.
    void TearDown() override {
        if (hadTz_) setenv("TZ", saved_.c_str(), 1); else unsetenv("TZ");
        tzset();
        WallClock::useSystemClock();
    }

private:
    std::string saved_;
    bool hadTz_ = false;
};

TEST_F(UtcZone, AFixedClockStaysPutUntilAdvancedAndTheSystemClockComesBack) {
    const auto before = WallClock::now();
    EXPECT_GT(before, 1500000000) << "the system clock is in seconds since 1970";
    WallClock::setFixed(1000);
    EXPECT_TRUE(WallClock::isFixed());
    EXPECT_EQ(WallClock::now(), 1000);
    WallClock::advance(121);
    EXPECT_EQ(WallClock::now(), 1121);
    WallClock::useSystemClock();
    EXPECT_FALSE(WallClock::isFixed());
    EXPECT_GE(WallClock::now(), before);
    WallClock::advance(1000000);  // does nothing to the system clock
    // Had the advance counted, now() would be about 1000000 seconds ahead; the bound of 1000
    // leaves room for a slow run.
    EXPECT_LT(WallClock::now(), before + 1000);
}

TEST_F(UtcZone, LocalTimeFormattingFollowsTheZone) {
    const std::int64_t t = 1559383200;  // 2019-06-01 10:00:00 UTC, a Saturday
    EXPECT_EQ(WallClock::formatLocal(t, "%Y/%m/%d %H:%M"), "2019/06/01 10:00");
    const auto lt = WallClock::toLocal(t);
    EXPECT_EQ(lt.year, 2019);
    // Months count from 1 and the year is written in full, unlike tm_mon and tm_year in the C
    // library's struct tm.
    EXPECT_EQ(lt.month, 6);
    EXPECT_EQ(lt.day, 1);
    EXPECT_EQ(lt.hour, 10);
    EXPECT_EQ(lt.weekday, 6);
    EXPECT_EQ(WallClock::formatLocal(t, ""), "");
    // 200 letters plus the four digits of 2019 make 204.
    EXPECT_EQ(WallClock::formatLocal(t, std::string(200, 'x') + "%Y").size(), 204u) << "long results are not cut";

    // POSIX offsets are what is added to local time to reach UTC, so -9 means nine hours ahead:
    // 10:00 becomes 19:00.
    setenv("TZ", "JST-9", 1);  // a POSIX zone string: needs no zone database
    tzset();
    EXPECT_EQ(WallClock::formatLocal(t, "%H:%M"), "19:00");
    EXPECT_EQ(WallClock::toLocal(t).hour, 19);
}

TEST(MessageBoxes, RecordingKeepsWhatWasShownAndTheDefaultComesBackOnNull) {
    // The test keeps its own shared pointer, so it can read the record through the concrete type
    // while the code under test sees only the active box.
    auto box = std::make_shared<eng::RecordingMessageBox>();
    eng::MessageBox::setActive(box);
    eng::MessageBox::active()->show("", "Network error ... Please try again later");
    eng::MessageBox::active()->show("Title", "Text");
    EXPECT_EQ(box->take(), (std::vector<eng::RecordingMessageBox::Shown>{
                               {"", "Network error ... Please try again later"}, {"Title", "Text"}}));
    // The first take() emptied the record.
    EXPECT_TRUE(box->take().empty());
    eng::MessageBox::setActive(nullptr);
    EXPECT_NE(dynamic_cast<eng::StderrMessageBox*>(eng::MessageBox::active().get()), nullptr);
}

TEST(Analytics, RecordingKeepsEventsWithParametersInOrder) {
    auto sink = std::make_shared<eng::RecordingAnalyticsSink>();
    eng::AnalyticsSink::setActive(sink);
    eng::AnalyticsSink::active()->logEvent("review", {{"label", "showReview"}});
    eng::AnalyticsSink::active()->logEvent("code_finished", {{"b", "2"}, {"a", "1"}});
    auto events = sink->takeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (eng::RecordingAnalyticsSink::Event{"review", {{"label", "showReview"}}}));
    EXPECT_EQ(events[1].params, (eng::AnalyticsParams{{"b", "2"}, {"a", "1"}}));
    EXPECT_TRUE(sink->takeEvents().empty());
    // Detaches the sink, which the local pointer keeps alive, so the last check can show that the
    // later event did not reach it.
    eng::AnalyticsSink::setActive(nullptr);
    eng::AnalyticsSink::active()->logEvent("dropped", {});
    EXPECT_TRUE(sink->takeEvents().empty());
}

}  // namespace
