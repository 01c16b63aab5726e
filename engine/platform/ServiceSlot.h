// A process-wide, host-replaceable service: the one place where "which message box, which analytics sink,
// which Java bridge, which audio engine is in use" is decided.
//
//  - get() never returns null: while the host has set nothing (or set null) the fallback is used.
//  - get() hands out a shared holder, so a caller that is in the middle of using a service keeps it alive
//    even if the host swaps it at that moment.
//  - Both operations are safe from any thread; the slot itself is meant to live for the whole process.
#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace eng {

template <class T>
class ServiceSlot {
public:
    explicit ServiceSlot(std::shared_ptr<T> fallback) : fallback_(std::move(fallback)), current_(fallback_) {}

    std::shared_ptr<T> get() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return current_;
    }

    // Null restores the fallback.
    void set(std::shared_ptr<T> service) {
        std::lock_guard<std::mutex> lock(mutex_);
        current_ = service ? std::move(service) : fallback_;
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<T> fallback_;
    std::shared_ptr<T> current_;
};

}  // namespace eng
