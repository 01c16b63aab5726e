// The host-overridable wall clock.
#include "engine/platform/WallClock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <vector>

namespace eng::WallClock {

namespace {
// The value is stored before the flag is raised, so a reader that sees the flag sees the value.
std::atomic<bool> g_fixed{false};
std::atomic<std::int64_t> g_fixedValue{0};

bool localParts(std::int64_t seconds, std::tm& out) {
    const auto t = static_cast<std::time_t>(seconds);
    if (static_cast<std::int64_t>(t) != seconds) return false;
    return localtime_r(&t, &out) != nullptr;
}
}  // namespace

std::int64_t now() {
    if (g_fixed.load(std::memory_order_acquire)) return g_fixedValue.load(std::memory_order_relaxed);
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void setFixed(std::int64_t secondsSinceEpoch) {
    g_fixedValue.store(secondsSinceEpoch, std::memory_order_relaxed);
    g_fixed.store(true, std::memory_order_release);
}

void advance(std::int64_t seconds) {
    if (g_fixed.load(std::memory_order_acquire)) g_fixedValue.fetch_add(seconds, std::memory_order_relaxed);
}

void useSystemClock() { g_fixed.store(false, std::memory_order_release); }

bool isFixed() { return g_fixed.load(std::memory_order_acquire); }

LocalTime toLocal(std::int64_t secondsSinceEpoch) {
    std::tm tm{};
    LocalTime lt;
    if (!localParts(secondsSinceEpoch, tm)) return lt;
    lt.year = tm.tm_year + 1900;
    lt.month = tm.tm_mon + 1;
    lt.day = tm.tm_mday;
    lt.hour = tm.tm_hour;
    lt.minute = tm.tm_min;
    lt.second = tm.tm_sec;
    lt.weekday = tm.tm_wday;
    lt.yearDay = tm.tm_yday;
    return lt;
}

std::string formatLocal(std::int64_t secondsSinceEpoch, const std::string& strftimePattern) {
    if (strftimePattern.empty()) return {};
    std::tm tm{};
    if (!localParts(secondsSinceEpoch, tm)) {
        const std::time_t zero = 0;
        localtime_r(&zero, &tm);
    }
    // strftime() returns 0 both for "too small" and for an empty result; grow until it fits or the cap.
    for (std::size_t size = 64; size <= 4096; size *= 4) {
        std::vector<char> buf(size);
        const std::size_t n = std::strftime(buf.data(), buf.size(), strftimePattern.c_str(), &tm);
        if (n > 0) return std::string(buf.data(), n);
    }
    return {};
}

}  // namespace eng::WallClock
