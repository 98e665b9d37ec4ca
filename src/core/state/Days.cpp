/*
 * Turns clock times into date numbers and day counts, and uses them to decide whether a start
 * begins a new day and which day of the streak its gift is for. The store holds the state between
 * runs: the last start's day and date, the last gift's day, the streak and the due flag.
 * `makeDailyGiftDue` must come first at a new day because `noteStartDay` overwrites the date
 * against which the gift's day is checked.
 */
#include "core/state/Days.h"

#include <algorithm>
#include <chrono>

#include "core/Globals.h"
#include "core/state/Amounts.h"
#include "core/state/Keys.h"
#include "engine/platform/Store.h"

namespace fennimore {

// Splits the decimal digits: 20260314 gives 2026, 3 and 14. A bare day of the month such as 14
// gives year 0 and so no date, which is how `nextStreakDay` tells the two forms apart.
std::optional<LocalTime> dateOf(int number) {
    const LocalTime date{.year = number / 10'000, .month = number / 100 % 100, .day = number % 100};
    const std::chrono::year_month_day checked{std::chrono::year{date.year},
                                              std::chrono::month{static_cast<unsigned>(date.month)},
                                              std::chrono::day{static_cast<unsigned>(date.day)}};
    // The range is tested on the plain int, since a `std::chrono::year` holds no more than 32767.
    // `ok()` then turns down days such as 20260230.
    if (date.year < kFirstYear || date.year > kLastYear || !checked.ok()) return std::nullopt;
    return date;
}

int dateNumberOfDay(std::int64_t dayCount) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{dayCount}}};
    return dateNumber({.year = static_cast<int>(date.year()),
                       .month = static_cast<int>(static_cast<unsigned>(date.month())),
                       .day = static_cast<int>(static_cast<unsigned>(date.day()))});
}

std::int64_t dayCount(const LocalTime& time) {
    // Counted from the month's first day, so that a day past the month's end still counts on.
    const std::chrono::sys_days first{std::chrono::year{time.year} /
                                      std::chrono::month{static_cast<unsigned>(time.month)} / 1};
    return first.time_since_epoch().count() + time.day - 1;
}

std::int64_t secondCount(const LocalTime& time) {
    return dayCount(time) * kSecondsPerDay + time.secondsOfDay();
}

bool isNewDay(const LocalTime& today) {
    // With only a day of the month to go by, the test is for a different day, not a larger one, as
    // the 1st follows the 31st.
    if (!store().contains(keys::lastStartDate)) return today.day != store().get(keys::lastStartDay);
    return dateNumber(today) > store().get(keys::lastStartDate);
}

void noteStartDay(const LocalTime& today) {
    store().set(keys::lastStartDay, today.day);
    store().save(keys::lastStartDate, dateNumber(today));
}

int nextStreakDay(int streakDay, int lastVisit, const LocalTime& today) {
    bool yesterday = false;
    if (const auto last = dateOf(lastVisit)) {
        // Day counts carry over month ends: 20260228 and 20260301 are one apart.
        yesterday = dayCount(*last) + 1 == dayCount(today);
    } else {
        yesterday = lastVisit == (today.day > 1 ? today.day - 1 : today.daysInPreviousMonth());
    }
    // A missed day, or a second gift on the same day, starts the streak again at 1.
    return yesterday ? saturatingAdd(std::max(streakDay, 0), 1) : 1;
}

void makeDailyGiftDue(const LocalTime& today) {
    // The last gift was due at the last start of a day when that start's day of the month says so.
    int lastVisit = store().get(keys::giftDay);
    // With 14 as the gift's day and 20260314 as the last start, the whole date is used, so a start
    // on the 15th of April does not pass for the day after.
    if (const auto lastStart = dateOf(store().get(keys::lastStartDate));
        lastStart && lastStart->day == lastVisit)
        lastVisit = dateNumber(*lastStart);
    store().set(keys::giftStreak, nextStreakDay(store().get(keys::giftStreak), lastVisit, today));
    store().set(keys::giftDay, today.day);
    store().save(keys::giftDue, true);
    globals.isRewardAvailable = true;
}

bool isDailyGiftDue() {
    return store().get(keys::giftDue);
}

void endDailyGift() {
    store().save(keys::giftDue, false);
    globals.isRewardAvailable = false;
}

int dueGiftStreakDay() {
    return std::max(store().get(keys::giftStreak), 1);
}

}  // namespace fennimore
