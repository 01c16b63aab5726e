// The platform's random numbers, for game decisions that should differ from one play to the next (the
// order a shuffled puzzle starts in).
//
// Game code draws from this source instead of the C library so that a host can pin it down: tests and
// scripted runs seed it and see the same numbers every time.
//  - Unseeded, the source starts from a seed the operating system provides, once per process.
//  - seed(n) restarts the sequence: the same seed gives the same numbers, on every machine (the generator
//    is the standard 64-bit Mersenne twister and the mapping to a range is our own, not the library's).
//  - All functions are safe to call from any thread; each draw takes the next number of one sequence.
#pragma once

#include <cstdint>

namespace eng {

namespace RandomSource {

// Restarts the sequence from `value`.
void seed(std::uint64_t value);
// Restarts it from a fresh seed of the operating system (what a process starts with).
void reseedFromSystem();

// The next number, uniform over lo..hi, both included. hi < lo gives lo and draws nothing.
int uniform(int lo, int hi);

}  // namespace RandomSource

}  // namespace eng
