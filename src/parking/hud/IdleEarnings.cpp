#include "parking/hud/IdleEarnings.h"

#include <algorithm>
#include <cstdlib>

#include "core/state/Counters.h"
#include "core/state/Lanes.h"
#include "engine/platform/Store.h"

namespace fennimore {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

int daysAway(const LocalTime& left, const LocalTime& now) {
    const bool pastMonthsEnd = now.day < left.day && now.month != left.month;
    if (!pastMonthsEnd) return std::abs(now.day - left.day);
    return std::max(now.daysInPreviousMonth() - left.day, 0) + now.day;
}

}  // namespace

int secondsAway(const LocalTime& left, const LocalTime& now) {
    if (now.day != left.day) return daysAway(left, now) * kSecondsPerDay;
    if (now.hour != left.hour) return std::abs(now.hour - left.hour) * kSecondsPerHour;
    return std::abs(now.minute - left.minute) * kSecondsPerMinute;
}

Coins takeIdleEarnings(int stage) {
    if (!store().get(keys::wentToBackground)) return 0;
    store().save(keys::wentToBackground, false);

    const LocalTime left{.month = readWithin(keys::awayMonth, 0, 12),
                         .day = readWithin(keys::awayDay, 0, 31),
                         .hour = readWithin(keys::awayHour, 0, 23),
                         .minute = readWithin(keys::awayMinute, 0, 59)};
    return toCoins(getStageCarTotalEarningPerSecond(stage) * secondsAway(left, wallClock().now()));
}

}  // namespace fennimore
