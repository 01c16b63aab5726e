// The server clock and the time-stamp texts.
#include "game/data/KTDate.h"

#include <atomic>
#include <cinttypes>
#include <cstdio>

#include "engine/platform/WallClock.h"
#include "game/data/SUtils.h"

namespace {

// Tells the server's time by pairing the time received at login with the device clock read at that
// moment. update() stores both values, and the getters add the device time elapsed since then to
// the login time. The text functions format the time they are given and do not touch the pair.
std::atomic<std::int64_t> loginTime{0};
std::atomic<std::int64_t> deviceTimeAtLogin{0};

// strftime into a 50-byte buffer gives nothing when the text does not fit; so do we.
std::string fitted(std::string text) { return text.size() > 49 ? std::string() : text; }

}  // namespace

void KTDate::update(std::int64_t serverTime) {
    deviceTimeAtLogin = eng::WallClock::now();
    loginTime = serverTime;
}

std::int64_t KTDate::getLoginTime() { return loginTime; }

std::int64_t KTDate::getServerTime() {
    if (loginTime <= 0) return 0;
    // With a login time of 1000 stored at device time 900, a device clock now at 960 gives 1060.
    // Changing the device clock after login shifts the result by the same amount.
    return eng::WallClock::now() + loginTime - deviceTimeAtLogin;
}

std::int64_t KTDate::getServerTimeNoZero() {
    if (loginTime <= 0) return eng::WallClock::now();
    return getServerTime();
}

int KTDate::currentHour() { return eng::WallClock::toLocal(getServerTimeNoZero()).hour; }

const std::string& KTDate::getServerTimeString() {
    static std::string text;
    text = SUtils::toString(static_cast<double>(getServerTime()));
    return text;
}

std::string KTDate::timeFromStamp(std::int64_t seconds) {
    char buf[64];
    // Hours are not wrapped into days: 90000 seconds gives 25:00:00.
    std::snprintf(buf, sizeof buf, "%02" PRId64 ":%02" PRId64 ":%02" PRId64, seconds / 3600, seconds % 3600 / 60,
                  seconds % 60);
    return buf;
}

std::string KTDate::dateToLongString(std::int64_t time) {
    return fitted(eng::WallClock::formatLocal(time, "%Y/%m/%d %H:%M"));
}

std::string KTDate::stampFormat(std::int64_t stamp, const std::string& format) {
    // Exactly 1000000000000 still counts as seconds; 1700000000000 is cut to 1700000000.
    if (stamp > 1000000000000LL) stamp /= 1000;
    return fitted(eng::WallClock::formatLocal(stamp, format));
}
