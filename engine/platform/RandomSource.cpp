// The seedable random-number source.
#include "engine/platform/RandomSource.h"

#include <mutex>
#include <random>

namespace eng::RandomSource {

namespace {

std::uint64_t systemSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

struct Source {
    std::mutex mutex;
    std::mt19937_64 engine{systemSeed()};
};

Source& source() {
    // Leaked on purpose: a draw from a host thread during shutdown must still find it.
    static Source* s = new Source();
    return *s;
}

}  // namespace

void seed(std::uint64_t value) {
    Source& s = source();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.engine.seed(value);
}

void reseedFromSystem() { seed(systemSeed()); }

int uniform(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Rejection keeps every value equally likely: draws from the top partial block of `span` are redrawn.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    Source& s = source();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::uint64_t x;
    do x = s.engine();
    while (x >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(x % span));
}

}  // namespace eng::RandomSource
