/*
 * Moves the login streak on at a counted visit and stores it with the day of that visit, from
 * which the next visit tells whether the streak goes on.
 */
#include "rewards/DailyGifts.h"

#include <algorithm>

#include "core/state/State.h"

namespace fennimore {

int nextStreakDay(int streakDay, int lastVisitDay, const LocalTime& today) {
    // On the 1st, yesterday is the last day of the previous month.
    const int yesterday = today.day > 1 ? today.day - 1 : today.daysInPreviousMonth();
    return lastVisitDay == yesterday ? saturatingAdd(std::max(streakDay, 0), 1) : 1;
}

int countGiftVisit() {
    const LocalTime today = wallClock().now();
    const int streakDay = nextStreakDay(store().get(keys::giftStreak), store().get(keys::giftDay), today);
    store().set(keys::giftStreak, streakDay);
    store().save(keys::giftDay, today.day);
    return streakDay;
}

}  // namespace fennimore
