// Whole dates, and the rules of the day: which start begins a new day, and the streak of daily gifts.
// Saves from before whole dates were kept know only days of the month, and are read as before.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/platform/Clock.h"

namespace fennimore {

/// The years that a saved date may name.
inline constexpr int kFirstYear = 1970;
inline constexpr int kLastYear = 9999;

/// 20260314 for the 14th of March 2026: a later date is a larger number.
constexpr int dateNumber(const LocalTime& time) {
    return time.year * 10'000 + time.month * 100 + time.day;
}
/// Midnight of the date, or nothing for a number that names no date.
std::optional<LocalTime> dateOf(int number);
/// The `dateNumber` of a `dayCount`.
int dateNumberOfDay(std::int64_t dayCount);

/// Days since the 1st of January 1970.
std::int64_t dayCount(const LocalTime& time);
/// Seconds since the start of 1970, counting local time as if it were universal.
std::int64_t secondCount(const LocalTime& time);

/// Whether today is a later date than that of the last start. A clock set back begins no new day.
bool isNewDay(const LocalTime& today);
/// Notes today as the date of the last start.
void noteStartDay(const LocalTime& today);

/// The day of the streak that today's gift is for. `lastVisit` is the `dateNumber` of the last gift or,
/// where only that is known, its day of the month.
int nextStreakDay(int streakDay, int lastVisit, const LocalTime& today);
/// Counts today's day of the streak and keeps the gift due until it is claimed or turned down. Before
/// `noteStartDay`, whose date it reads.
void makeDailyGiftDue(const LocalTime& today);
bool isDailyGiftDue();
void endDailyGift();
/// The day of the streak of the gift that is due, from 1.
int dueGiftStreakDay();

}  // namespace fennimore
