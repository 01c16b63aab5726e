// WarningLog: the one place where the engine and the game say that something went wrong without stopping
// (a content mistake, a file that cannot be read, a store that cannot be written).
//
// Contract:
//  - warn(text) writes "glimmerhold: warning: TEXT" as one line to standard error (unless echo is off)
//    and hands the text to every listener, in the order they were added. The text names what failed
//    and where (the file, the scene, the node); callers keep it to one line.
//  - Listeners are how hosts show warnings (the driver puts those of a command into its answer). A
//    listener is called on the thread that warned, with no lock held, so it may warn or remove itself;
//    it must not block.
//  - Safe from any thread.
#pragma once

#include <functional>
#include <string>

namespace eng {

class WarningLog {
public:
    using Listener = std::function<void(const std::string& text)>;

    static void warn(const std::string& text);
    // Returns a handle for removeListener.
    static int addListener(Listener listener);
    static void removeListener(int handle);
    // Standard error echo, on by default (tests that provoke warnings on purpose may turn it off).
    static void setEchoToStderr(bool on);
};

}  // namespace eng
