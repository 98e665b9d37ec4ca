#include "parking/hud/IdleEarnings.h"

#include <algorithm>
#include <cstdlib>

#include "core/state/Keys.h"
#include "core/state/Lanes.h"
#include "engine/platform/Store.h"

namespace fennimore {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

int daysAway(int dayLeft, const LocalTime& now) {
    if (now.day >= dayLeft) return now.day - dayLeft;
    return std::max(now.daysInPreviousMonth() - dayLeft, 0) + now.day;
}

}  // namespace

int secondsAway(const LocalTime& left, const LocalTime& now) {
    if (now.day != left.day) return daysAway(left.day, now) * kSecondsPerDay;
    if (now.hour != left.hour) return std::abs(now.hour - left.hour) * kSecondsPerHour;
    return std::abs(now.minute - left.minute) * kSecondsPerMinute;
}

Coins takeIdleEarnings(int stage) {
    if (!store().get(keys::wentToBackground)) return 0;
    store().save(keys::wentToBackground, false);

    const LocalTime left{.day = store().get(keys::awayDay),
                         .hour = store().get(keys::awayHour),
                         .minute = store().get(keys::awayMinute)};
    return toCoins(getStageCarTotalEarningPerSecond(stage) * secondsAway(left, wallClock().now()));
}

}  // namespace fennimore
