// The rules of time away, days and countdowns, on a bare store and a clock set by hand.
#include <gmock/gmock.h>

#include "core/state/State.h"
#include "driver/TempFolder.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

namespace fennimore {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;

// Only the challenge defaults are written, so a test about an older save sets the keys of that
// save itself and leaves out those it would not have.
class TimeRules : public testing::Test {
protected:
    TimeRules() {
        globals = {};
        setDC_DefValue();
    }

    void at(const LocalTime& time) { clock_.set(time); }

    TempFolder folder_;
    Store store_{folder_ / "save.db"};
    Clock clock_;
    Random random_;
};

// An absence opens at a leaving and closes at a return, and closed ones add up until
// takeSecondsAway() hands them out. A pay without a return closes the open one itself: 10:05:50 to
// 10:06:10 gives 20 s.
TEST_F(TimeRules, TimeAwayIsTheTimeReallyAwayPaidOnce) {
    enum Step { Leave, Return, Pay };
    struct At {
        Step step;
        LocalTime time;
    };
    // The first case pays 5 + 30 minutes and not the time played in between. A second leaving
    // without a return keeps the first time, so 10:00 to 11:00 counts in full; a second return
    // adds nothing. A clock set back gives 0, not a negative time.
    const struct {
        const char* name;
        std::vector<At> steps;
        int seconds;
    } cases[] = {
        {"two absences with time in the game between",
         {{Leave, {2026, 3, 14, 23, 0}},
          {Return, {2026, 3, 14, 23, 5}},
          {Leave, {2026, 3, 15, 1, 0}},
          {Return, {2026, 3, 15, 1, 30}},
          {Pay, {2026, 3, 15, 2, 0}}},
         35 * kMinute},
        {"an hour across midnight",
         {{Leave, {2026, 3, 14, 23, 30}}, {Return, {2026, 3, 15, 0, 30}}, {Pay, {2026, 3, 15, 0, 30}}},
         kHour},
        {"10:59 to 11:01",
         {{Leave, {2026, 3, 14, 10, 59}}, {Return, {2026, 3, 14, 11, 1}}, {Pay, {2026, 3, 14, 11, 1}}},
         2 * kMinute},
        {"seconds count", {{Leave, {2026, 3, 14, 10, 5, 50}}, {Pay, {2026, 3, 14, 10, 6, 10}}}, 20},
        {"a month to the same date",
         {{Leave, {2026, 3, 14, 10}}, {Return, {2026, 4, 14, 10}}, {Pay, {2026, 4, 14, 10}}},
         31 * kSecondsPerDay},
        {"over the end of a leap February",
         {{Leave, {2028, 2, 28, 12}}, {Return, {2028, 3, 1, 12}}, {Pay, {2028, 3, 1, 12}}},
         2 * kSecondsPerDay},
        {"over the end of a year",
         {{Leave, {2026, 12, 31, 23}}, {Return, {2027, 1, 1, 1}}, {Pay, {2027, 1, 1, 1}}},
         2 * kHour},
        {"a clock set back an hour",
         {{Leave, {2026, 3, 14, 10}}, {Return, {2026, 3, 14, 9}}, {Pay, {2026, 3, 14, 9}}},
         0},
        {"a clock set back from the 1st to the 31st",
         {{Leave, {2026, 4, 1, 10}}, {Return, {2026, 3, 31, 10}}, {Pay, {2026, 3, 31, 10}}},
         0},
        {"left twice without a return",
         {{Leave, {2026, 3, 14, 10}},
          {Leave, {2026, 3, 14, 10, 30}},
          {Return, {2026, 3, 14, 11}},
          {Pay, {2026, 3, 14, 12}}},
         kHour},
        {"returns and leavings before the pay add up",
         {{Leave, {2026, 3, 14, 10}},
          {Return, {2026, 3, 14, 10, 1}},
          {Leave, {2026, 3, 14, 10, 2}},
          {Return, {2026, 3, 14, 10, 4}},
          {Return, {2026, 3, 14, 10, 9}},
          {Pay, {2026, 3, 14, 11}}},
         3 * kMinute},
    };
    for (const auto& [name, steps, seconds] : cases) {
        SCOPED_TRACE(name);
        for (const auto& [step, time] : steps) {
            at(time);
            if (step == Leave) noteLeaving();
            if (step == Return) noteReturn();
            if (step == Pay) {
                EXPECT_EQ(takeSecondsAway(), seconds);
            }
        }
        // The cases share one store, so seconds left over here would also be added to the next
        // case.
        EXPECT_EQ(takeSecondsAway(), 0) << "paid once";
    }
}

TEST_F(TimeRules, ASaveWithoutTheYearOfLeavingIsReadAsTheNearestYear) {
    // 31 December seen on 1 January must fall in the year before, giving 2 hours; in the current
    // year it would lie almost twelve months ahead. 10:00 seen at 9:00 the same day is a clock set
    // back and gives 0, not a year. Month 0 means unknown: the 31st before 1 April is taken as 31
    // March.
    const struct {
        int month, day, hour;
        LocalTime now;
        int seconds;
    } cases[] = {
        {3, 14, 10, {2026, 3, 14, 12}, 2 * kHour},
        {12, 31, 23, {2027, 1, 1, 1}, 2 * kHour},
        {3, 14, 10, {2026, 3, 14, 9}, 0},
        {0, 31, 10, {2026, 4, 1, 10}, kSecondsPerDay},  // nor the month
    };
    for (const auto& [month, day, hour, now, seconds] : cases) {
        SCOPED_TRACE(testing::Message() << month << "/" << day);
        store().set(keys::awayMonth, month);
        store().set(keys::awayDay, day);
        store().set(keys::awayHour, hour);
        store().set(keys::awayMinute, 0);
        // Together with the flag below this describes a game that was left and whose absence has
        // not been added up yet, so the pay has to work it out from the saved time.
        store().set(keys::awayCounted, false);
        store().save(keys::wentToBackground, true);
        at(now);
        EXPECT_EQ(takeSecondsAway(), seconds);
    }
}

// Dates compare as numbers built from year, month and day, 20260314 against 20260414, so a later
// month counts although the day is 14 in both. An earlier date is no new day.
TEST_F(TimeRules, ANewDayIsALaterDate) {
    const struct {
        std::optional<int> lastDate;
        int lastDay;
        LocalTime today;
        bool newDay;
    } cases[] = {
        {20260314, 14, {2026, 3, 14, 23, 59}, false},
        {20260314, 14, {2026, 3, 15}, true},
        {20260314, 14, {2026, 4, 14}, true},   // the same date a month later
        {20260314, 14, {2026, 3, 13}, false},  // a clock set back
        {20261231, 31, {2027, 1, 1}, true},
        {std::nullopt, 14, {2026, 3, 14}, false},  // saves that know only the day of the month
        {std::nullopt, 14, {2026, 3, 15}, true},
    };
    for (const auto& [lastDate, lastDay, today, newDay] : cases) {
        SCOPED_TRACE(testing::Message() << lastDate.value_or(lastDay) << " to " << dateNumber(today));
        store().set(keys::lastStartDay, lastDay);
        if (lastDate) store().set(keys::lastStartDate, *lastDate);
        EXPECT_EQ(isNewDay(today), newDay);
        noteStartDay(today);
        // Holds after a clock set back too: noting the day makes that earlier date the one to
        // compare with.
        EXPECT_FALSE(isNewDay(today));
        EXPECT_EQ(store().get(keys::lastStartDay), today.day);
    }
}

// A streak of 3 becomes 4 when the last visit was yesterday and starts again at 1 otherwise,
// including for a visit today or in the future. 28 February leads to 1 March in 2026, but not in
// 2028, where the 29th lies between.
TEST(GiftStreak, GoesOnOnlyFromYesterday) {
    const struct {
        int lastVisit;
        LocalTime today;
        int expected;
    } cases[]{
        {20260313, {2026, 3, 14}, 4},
        {20260314, {2026, 3, 14}, 1},
        {20260213, {2026, 3, 14}, 1},
        {20260331, {2026, 4, 1}, 4},
        {20260228, {2026, 3, 1}, 4},
        {20280228, {2028, 3, 1}, 1},
        {20261231, {2027, 1, 1}, 4},
        {20260315, {2026, 3, 14}, 1},
        // Saves that know only the day of the month.
        {13, {2026, 3, 14}, 4},
        {14, {2026, 3, 14}, 1},
        {0, {2026, 3, 1}, 1},
        {31, {2026, 4, 1}, 4},
        {30, {2026, 4, 1}, 1},
        {29, {2028, 3, 1}, 4},
    };
    for (const auto& [lastVisit, today, expected] : cases)
        EXPECT_EQ(nextStreakDay(3, lastVisit, today), expected) << lastVisit << " to " << dateNumber(today);
}

TEST_F(TimeRules, TheChallengesRenewOnALaterDayOnly) {
    // Leaves a claim and a count in each stage, so that a renewal has something to clear and a
    // kept set has something to lose.
    const auto claimAndCount = [] {
        SetChallangeStatus(1);
        for (int stage = 1; stage <= kStageCount; ++stage) DC_setTotalMergeCard(stage);
    };
    // Looks at stage 2, which is not the selected one: a renewal has to clear the counts of the
    // other stages as well, where resetDailyChallenge() alone clears only the selected stage.
    const auto renewed = [] { return !GetChallangeStatus(1) && DC_getTotalMergeCard(2) == 0; };

    at({2026, 3, 14, 10});
    EXPECT_TRUE(renewDailyChallenges(wallClock().now())) << "the first start draws";
    noteStartDay(wallClock().now());
    // The rows run in order on one save. After the renewal on the 15th, going back to the 14th and
    // returning to the 15th must not draw again; otherwise moving the clock to and fro would give
    // new challenges each time.
    const struct {
        LocalTime now;
        bool renews;
    } cases[] = {
        {{2026, 3, 14, 23, 59, 59}, false}, {{2026, 3, 15, 0, 0, 0}, true},
        {{2026, 3, 14, 12}, false},                                     // a clock set back
        {{2026, 3, 15, 12}, false},         {{2026, 4, 15, 12}, true},  // the same date a month later
    };
    for (const auto& [now, renews] : cases) {
        SCOPED_TRACE(dateNumber(now));
        claimAndCount();
        at(now);
        EXPECT_EQ(renewDailyChallenges(now), renews);
        EXPECT_EQ(renewed(), renews);
        EXPECT_TRUE(store().get(keys::challengesDrawn));
    }
}

TEST_F(TimeRules, ASaveFromBeforeTheSetsDateKeepsTodaysSet) {
    at({2026, 3, 14, 10});
    // Leaves a drawn set whose only hint of age is the day of the month saved below.
    resetDailyChallenge();
    store().save(keys::lastStartDay, 14);
    SetChallangeStatus(1);
    EXPECT_FALSE(renewDailyChallenges(wallClock().now()));
    EXPECT_TRUE(GetChallangeStatus(1));
    // The date comes from the argument; the clock still stands at the 14th.
    EXPECT_TRUE(renewDailyChallenges({2026, 3, 15}));
    EXPECT_FALSE(GetChallangeStatus(1));
}

// The saved start is moved along when the clock jumps, so the time already used up is neither lost
// nor given back. Only keepUp() writes that; remaining() works it out without changing the save.
TEST_F(TimeRules, ABoosterRunsItsPaidTimeWhateverTheClockDoes) {
    const auto truck = Countdown::ofBooster(Booster::MoneyTruck, 1);
    at({2026, 3, 14, 10, 0, 0});
    truck.start();
    clock_.advance(20);
    // Takes note that 20 of the 60 s are used. The 40 s expected after the jump rest on this step.
    truck.keepUp();
    EXPECT_EQ(truck.remaining(), 40);

    at({2026, 3, 14, 9, 0, 20});
    EXPECT_EQ(truck.remaining(), 40) << "the clock went back an hour";
    const auto saved = [] { return store().get(keys::moneyTruckTimer.start(1)); };
    EXPECT_EQ(saved(), 10 * kHour) << "a look at it is no step";
    truck.keepUp();
    // Used time is now minus start, so at 9:00:20 a start of 9:00:00 keeps the 20 s. With the old
    // start of 10:00:00 the difference would be negative.
    EXPECT_EQ(saved(), 9 * kHour);
    EXPECT_EQ(truck.remaining(), 40);
    clock_.advance(39);
    truck.keepUp();
    EXPECT_EQ(truck.remaining(), 1);
    clock_.advance(1);
    EXPECT_EQ(truck.remaining(), 0);

    // Found running in the save of a game that saw it last before the clock went back.
    store().set(keys::moneyTruckTimer.start(2), 10 * kHour);
    store().set(keys::moneyTruckTimer.date(2), 20260314);
    store().save(keys::moneyTruckTimer.length(2), 60);
    // The clock reads 9:01 and the start 10:00, with no record of time used, so the full length is
    // given.
    EXPECT_EQ(Countdown::ofBooster(Booster::MoneyTruck, 2).remaining(), 60);
}

TEST_F(TimeRules, ACountdownLeftRunningIsOverOnALaterDay) {
    // By time of day alone, 10:00 to 10:30 the next day would look like half an hour and leave
    // 5400 s; the saved date makes it 0. Midnight itself ends no booster: 23:00 to 0:30 uses 5400
    // of 7200 s. In the last row the clock goes back a minute, which ends the diamond wait,
    // whereas a booster would keep its time.
    const struct {
        Countdown countdown;
        LocalTime started;
        LocalTime now;
        int remaining;
    } cases[] = {
        {Countdown::ofBooster(Booster::Rainbow, 1), {2026, 3, 14, 10}, {2026, 3, 15, 10, 30}, 0},
        {Countdown::ofBooster(Booster::Rainbow, 1), {2026, 3, 14, 23}, {2026, 3, 15, 0, 30}, 1800},
        {Countdown::ofBooster(Booster::Speed2X, 2), {2026, 3, 14, 0, 0, 0}, {2026, 3, 14, 0, 1, 0}, 60},
        {Countdown::ofBooster(Booster::Speed2X, 2), {2026, 3, 14}, {2026, 4, 14, 0, 1, 0}, 0},
        {Countdown::jackpotRest(1), {2026, 3, 14, 10}, {2026, 3, 15, 10, 1}, 0},
        {Countdown::freeDiamondWait(3), {2026, 3, 14, 10}, {2026, 3, 14, 10, 1}, 120},
        {Countdown::freeDiamondWait(3), {2026, 3, 14, 10}, {2026, 3, 14, 9, 59}, 0},
    };
    for (const auto& [countdown, started, now, remaining] : cases) {
        SCOPED_TRACE(testing::Message() << dateNumber(now) << " " << now.secondsOfDay());
        at(started);
        countdown.start();
        EXPECT_TRUE(countdown.isRunning());
        at(now);
        EXPECT_EQ(countdown.remaining(), remaining);
        // Rows reuse the same countdown, so each one has to leave it stopped for the next.
        countdown.clear();
    }
}

TEST_F(TimeRules, ACountdownSavedWithoutADateRunsByTheTimeOfDay) {
    const auto speed = Countdown::ofBooster(Booster::Speed2X, 1);
    // With no date saved, a time of day earlier than the start is read as the next day: 23:59:00
    // to 0:00:30 is 90 s, which leaves 30 of the 120.
    store().set(keys::speed2xTimer.start(1), 23 * kHour + 59 * kMinute);
    store().save(keys::speed2xTimer.length(1), 120);
    at({2026, 3, 15, 0, 0, 30});
    EXPECT_EQ(speed.remaining(), 30);
}

TEST_F(TimeRules, TheChallengeCountdownShowsTheTimeUntilMidnightInEveryStage) {
    // Started for stage 1 only, yet the loop below expects the same text in each stage, since the
    // set is shared. Exactly at midnight a whole day remains, so the text is 24:00:00 and not
    // 00:00:00.
    Countdown::dailyChallenges(1).start();
    const std::pair<LocalTime, const char*> cases[] = {{{2026, 3, 14, 10}, "14:00:00"},
                                                       {{2026, 3, 14, 23, 59, 59}, "00:00:01"},
                                                       {{2026, 3, 15}, "24:00:00"}};
    for (const auto& [now, text] : cases) {
        at(now);
        for (int stage = 1; stage <= kStageCount; ++stage)
            EXPECT_EQ(Countdown::dailyChallenges(stage).text(), text) << stage;
    }
}

}  // namespace
}  // namespace fennimore
