// KTDate: a server clock and time-stamp texts. The server's time, received once at login, is kept with
// the device time it arrived at, so that the server time can be told later without asking again.
//
// Contract:
//  - Times are whole seconds since 1970 from the engine's wall clock; local time follows the process
//    time zone.
//  - Formatted texts have at most 49 characters; a format that gives more gives "".
//  - Meant for the main thread (getServerTimeString hands out one shared text).
#pragma once

#include <cstdint>
#include <string>

class KTDate {
public:
    static constexpr std::int64_t oneDayInSec() { return 86400; }

    static void update(std::int64_t serverTime);
    static std::int64_t getLoginTime();
    // 0 until update() stored a login time above 0; then the server time now.
    static std::int64_t getServerTime();
    // The same, but the device time while no login time is stored.
    static std::int64_t getServerTimeNoZero();
    // The local hour (0 to 23) of getServerTimeNoZero.
    static int currentHour();
    // getServerTime in fixed notation with six decimals; the text is overwritten by the next call.
    static const std::string& getServerTimeString();
    // A duration as hours:minutes:seconds, two digits at least each (3725 gives 01:02:05).
    static std::string timeFromStamp(std::int64_t seconds);
    // "%Y/%m/%d %H:%M" of the local time.
    static std::string dateToLongString(std::int64_t time);
    // The local time of the stamp in a strftime format; a stamp above 1000000000000 is milliseconds.
    static std::string stampFormat(std::int64_t stamp, const std::string& format);
};
