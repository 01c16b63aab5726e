// The desktop's stand-in for the Java host of a phone. There is no ad network, store or mail app on a
// desktop, so the stand-in shows what would happen instead:
//  - a rewarded video is a short full-screen overlay with a countdown, after which the video counts as
//    watched (the game's completion runs), so a player can take the hint offer; the video is always ready;
//  - an interstitial is a shorter overlay of the same kind;
//  - review, more games, product page, mail and sharing show a small notice at the bottom of the screen;
//  - every call into the host, and every analytics event, is written to the log as one line.
// Overlays and notices are drawn over whatever scene runs and follow a scene change. Time is game time, so
// nothing counts down while the app is in the background. Main thread only.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "engine/base/Object.h"

namespace eng {
class NoJavaBridge;
class Node;
class RecordingAnalyticsSink;
class Text;
}  // namespace eng

namespace glim::host {

class DesktopJavaHost {
public:
    static constexpr double kVideoSeconds = 5.0;
    static constexpr double kScreenAdSeconds = 3.0;
    static constexpr double kNoticeSeconds = 2.5;

    // Answers the calls of `bridge` from now on; `analytics` (may be null) is drained into the log.
    DesktopJavaHost(std::shared_ptr<eng::NoJavaBridge> bridge, std::shared_ptr<eng::RecordingAnalyticsSink> analytics,
                    std::ostream& log);
    ~DesktopJavaHost();
    DesktopJavaHost(const DesktopJavaHost&) = delete;
    DesktopJavaHost& operator=(const DesktopJavaHost&) = delete;

    // Once a frame, after the stage's step: logs what arrived, starts, counts down and ends the overlays.
    void update();

    // What is on screen (tests): the seconds left of the running ad (0 when none), the notice text.
    double adSecondsLeft() const;
    std::string notice() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    std::shared_ptr<eng::NoJavaBridge> bridge_;
    std::shared_ptr<eng::RecordingAnalyticsSink> analytics_;
    std::ostream& log_;
};

}  // namespace glim::host
