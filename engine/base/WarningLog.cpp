// WarningLog: standard error and the listeners, behind one lock.
#include "engine/base/WarningLog.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace eng {

namespace {

struct Listeners {
    std::mutex mutex;
    std::vector<std::pair<int, WarningLog::Listener>> list;
    int next = 1;
    bool echo = true;
};

Listeners& listeners() {
    static auto* l = new Listeners();  // never destroyed: warnings may come during process exit
    return *l;
}

}  // namespace

void WarningLog::warn(const std::string& text) {
    auto& l = listeners();
    std::vector<Listener> copy;
    bool echo;
    {
        std::lock_guard<std::mutex> lock(l.mutex);
        echo = l.echo;
        // The listeners are copied under the lock and called after its release: the mutex is not
        // recursive, so one that warns or removes itself would otherwise lock it a second time on
        // the same thread.
        for (auto& [id, fn] : l.list) copy.push_back(fn);
    }
    if (echo) std::fprintf(stderr, "glimmerhold: warning: %s\n", text.c_str());
    for (auto& fn : copy) fn(text);
}

int WarningLog::addListener(Listener listener) {
    auto& l = listeners();
    std::lock_guard<std::mutex> lock(l.mutex);
    const int id = l.next++;
    l.list.emplace_back(id, std::move(listener));
    return id;
}

void WarningLog::removeListener(int handle) {
    auto& l = listeners();
    std::lock_guard<std::mutex> lock(l.mutex);
    // Handles come from a counter that only counts up, so an unknown or already removed handle
    // matches nothing and the list stays as it was. A warn() on another thread that has already
    // taken its copy can still call the removed listener.
    std::erase_if(l.list, [handle](const auto& p) { return p.first == handle; });
}

void WarningLog::setEchoToStderr(bool on) {
    auto& l = listeners();
    std::lock_guard<std::mutex> lock(l.mutex);
    l.echo = on;
}

}  // namespace eng
