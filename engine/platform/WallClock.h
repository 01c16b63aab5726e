// The wall clock: whole seconds since the Unix epoch, and local-time formatting.
//
// Game code asks this clock instead of the system so that a host can pin time down: the scripted driver
// fixes it (`clock SECONDS`) to exercise the advertisement cadence and date texts deterministically.
//  - By default now() follows the system clock.
//  - setFixed() freezes it at a value; advance() moves a frozen clock forward (a no-op while the system
//    clock is used); useSystemClock() returns to the system.
//  - All functions are safe to call from any thread.
//  - Local time follows the process time zone (TZ), as the player's device would.
#pragma once

#include <cstdint>
#include <string>

namespace eng {

namespace WallClock {

std::int64_t now();

void setFixed(std::int64_t secondsSinceEpoch);
void advance(std::int64_t seconds);
void useSystemClock();
bool isFixed();

struct LocalTime {
    int year = 1970;   // e.g. 2019
    int month = 1;     // 1..12
    int day = 1;       // 1..31
    int hour = 0;      // 0..23
    int minute = 0;    // 0..59
    int second = 0;    // 0..60 (leap second)
    int weekday = 4;   // 0 Sunday .. 6 Saturday
    int yearDay = 0;   // 0..365
};

// Breaks a time down in the local time zone. A value the C library cannot represent gives the epoch.
LocalTime toLocal(std::int64_t secondsSinceEpoch);

// strftime() of the local time. An empty pattern, or one whose result would exceed 4 KiB, gives "".
std::string formatLocal(std::int64_t secondsSinceEpoch, const std::string& strftimePattern);

}  // namespace WallClock

}  // namespace eng
