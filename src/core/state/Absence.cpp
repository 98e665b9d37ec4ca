#include "core/state/Absence.h"

#include <algorithm>
#include <limits>

#include "core/state/Counters.h"
#include "core/state/Days.h"
#include "core/state/Keys.h"
#include "engine/platform/Store.h"

namespace fennimore {
namespace {

/// Saves from before the year was kept: the year that puts the time of leaving nearest to now. Those
/// from before the month was kept say only the day, which is taken as the nearest such day.
LocalTime completed(LocalTime left, const LocalTime& now) {
    if (left.month == 0) {
        left.month = now.month;
        left.year = now.year;
        if (left.day > now.day && --left.month == 0) {
            left.month = 12;
            --left.year;
        }
        return left;
    }
    left.year = now.year;
    if (secondCount(left) > secondCount(now)) {
        LocalTime yearBefore = left;
        --yearBefore.year;
        // A time of leaving that is hours ahead is a clock set back; one that is months ahead is a year ago.
        if (secondCount(left) - secondCount(now) > std::int64_t{183} * kSecondsPerDay) return yearBefore;
    }
    return left;
}

LocalTime timeOfLeaving(const LocalTime& now) {
    const LocalTime left{.year = readWithin(keys::awayYear, 0, kLastYear),
                         .month = readWithin(keys::awayMonth, 0, 12),
                         .day = readWithin(keys::awayDay, 1, 31),
                         .hour = readWithin(keys::awayHour, 0, 23),
                         .minute = readWithin(keys::awayMinute, 0, 59),
                         .second = readWithin(keys::awaySecond, 0, 59)};
    if (left.year >= kFirstYear && left.month >= 1) return left;
    return completed(left, now);
}

bool isAway() {
    return store().get(keys::wentToBackground) && !store().get(keys::awayCounted);
}

}  // namespace

std::int64_t secondsAway(const LocalTime& left, const LocalTime& back) {
    return std::max<std::int64_t>(secondCount(back) - secondCount(left), 0);
}

void noteLeaving() {
    // Left twice without a return in between: the absence began the first time.
    if (isAway()) return;
    const LocalTime now = wallClock().now();
    store().set(keys::awayYear, now.year);
    store().set(keys::awayMonth, now.month);
    store().set(keys::awayDay, now.day);
    store().set(keys::awayHour, now.hour);
    store().set(keys::awayMinute, now.minute);
    store().set(keys::awaySecond, now.second);
    store().set(keys::awayCounted, false);
    store().save(keys::wentToBackground, true);
}

void noteReturn() {
    if (!isAway()) return;
    const LocalTime now = wallClock().now();
    const std::int64_t away =
        secondsAway(timeOfLeaving(now), now) + std::max(store().get(keys::secondsAway), 0);
    store().set(keys::secondsAway,
                static_cast<int>(std::min<std::int64_t>(away, std::numeric_limits<int>::max())));
    store().save(keys::awayCounted, true);
}

int takeSecondsAway() {
    if (!store().get(keys::wentToBackground)) return 0;
    noteReturn();
    const int seconds = std::max(store().get(keys::secondsAway), 0);
    store().set(keys::secondsAway, 0);
    store().save(keys::wentToBackground, false);
    return seconds;
}

}  // namespace fennimore
