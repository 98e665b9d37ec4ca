/*
 * Exercises the save-backed rules for coin amounts, level bar, achievements, daily challenges and
 * countdowns. A test writes through the state functions, then reads back through their getters or,
 * to pin down key names, straight from the store. Those functions take no store, clock or random
 * source as arguments, so they depend on the fixture having built its own and on the shared
 * globals being reset. Time moves only when a test sets or advances the clock, which makes exact
 * remaining seconds comparable.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "core/state/State.h"
#include "driver/TempFolder.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

namespace fennimore {
namespace {

constexpr int kMostInt = std::numeric_limits<int>::max();

// Member order matters: the store opens a file inside the folder, so the folder is built first and
// destroyed last. The constructor body runs after both exist, which lets the default setters
// write.
class SavedState : public testing::Test {
protected:
    SavedState() {
        // These globals outlive a test, so a stage selected by an earlier one would otherwise leak
        // into calls that leave the stage out.
        globals = {};
        setDC_DefValue();
        setNumberLowerValue();
    }

    void setTime(int hour, int minute, int second) { clock_.set({2026, 3, 14, hour, minute, second}); }

    TempFolder folder_;
    Store store_{folder_ / "save.db"};
    Clock clock_;
    Random random_;
};

// A unit starts only at five digits, and the rest is dropped: 9,999,999 / 1000 gives 9999K, while
// 1,000,000,000 still reads 1000Mi because four digits fit.
TEST(Amounts, BigNumbersAreCutNotRounded) {
    const std::pair<Coins, std::string> cases[] = {
        {0, "0"},
        {9999, "9999"},
        {10'000, "10K"},
        {9'999'999, "9999K"},
        {10'000'000, "10Mi"},
        {1'000'000'000, "1000Mi"},
        {98'765'432'109, "98Bi"},
        {10'000'000'000'000, "10Tri"},
        {9'999'999'999'999'999'999u, "9999Qua"},
        {kMostCoins, "18Qui"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(valueConverter(amount), text);
}

TEST(Amounts, ConversionsAndProductsSaturate) {
    // 2^64 is the first double too large for Coins, so it must be caught before the cast, which
    // would be undefined for it, as for NaN and negatives.
    const std::pair<double, Coins> cases[] = {
        {-1, 0}, {NAN, 0}, {2.9, 2}, {0x1p63, Coins{1} << 63}, {0x1p64, kMostCoins}, {INFINITY, kMostCoins},
    };
    for (const auto& [amount, coins] : cases) EXPECT_EQ(toCoins(amount), coins) << amount;
    EXPECT_EQ(saturatingMultiply(Coins{1} << 62, 2), Coins{1} << 63);
    // 2^62 * 4 is 2^64, one more than fits; plain unsigned arithmetic would wrap to 0.
    EXPECT_EQ(saturatingMultiply(Coins{1} << 62, 4), kMostCoins);
    EXPECT_EQ(saturatingMultiply(5, -1), 0u);
    EXPECT_EQ(saturatingSubtract(Coins{3}, 5), 0u);
}

TEST_F(SavedState, CreditsSaturateAndDebitsHaveNoFloor) {
    INCCoin(100, 2);
    DECCoin(130, 2);
    // 100 - 130 stays visible as a debt here, while coinBalance() shows 0. The earnings total
    // counts credits only, so the debit leaves it at 100.
    EXPECT_EQ(getCoin(2), -30);
    EXPECT_EQ(coinBalance(2), 0u);
    EXPECT_EQ(getTotalEarningCoin(2), 100u);

    INCCoin(kMostCoins, 1);
    INCCoin(kMostCoins, 1);
    EXPECT_EQ(coinBalance(1), kMostCoins);
    EXPECT_EQ(getTotalEarningCoin(1), kMostCoins);

    setDEfGrocery(kMostInt - 5);
    INCGrocery(10'000'000);
    EXPECT_EQ(getGrocery(), kMostInt);

    setDEfDiamond(3);
    DECDiamond(5);
    EXPECT_EQ(getDiamond(), -2);
    // -2 - 2147483647 is one below the smallest int, so this debit has to stop at the limit.
    DECDiamond(kMostInt);
    EXPECT_EQ(getDiamond(), std::numeric_limits<int>::min());
}

TEST_F(SavedState, TheLevelBarStaysWithinItsEnds) {
    // Each pair is a change and the bar after it: 95 + 10 stops at 100, and 30 - 100 stops at 0.
    // The steps build on each other, so their order counts.
    const std::pair<float, float> steps[] = {{95, 95}, {10, 100}, {-100, 0}, {30, 30}, {-100, 0}};
    for (const auto& [delta, bar] : steps) {
        setLevelProgress(delta, 3);
        EXPECT_EQ(getLevelProgress(3), bar);
    }
}

// The key texts are the save format. Swapping stage and car would still compile, both being
// numbers, but existing saves would no longer be found.
TEST_F(SavedState, KeysWithTwoNumbersKeepTheirOrder) {
    setIsBoosterOpened(Booster::Speed2X, 2);
    setTotalBoosterValue(Booster::Speed2X, 2);
    setStageCarPrice(7, Coins{1} << 40, 2);
    setSpeedOfRunningCarInStage(7, 4, 2);
    // One call raises two counters, the one of car 7 and the stage's total over its cars.
    setTotalTimesParticularCarMergedInStage(7, 2);
    setCarParkingBlocksCarRunningOnWhichTrack(12, 5, 2);
    SetAchivmentStatus(27, 2);
    // A last argument of 0 leaves the number off the key, giving "Tally" and not "Tally0".
    INCValueOfUserDef("Tally", 2, 0);
    INCValueOfUserDef("Tally", 4, 3);
    const std::pair<const char*, const char*> saved[] = {
        {"IsBooster3OpenedInStage2", "true"},
        {"Stage2TotalValueOfBooster3", "1"},
        {"Stage2TotalPriceOfCar7", "1099511627776"},
        {"SpeedOfRunningCarInStage2_7", "4"},
        {"Stage2TotalTimeMergedCar7", "1"},
        {"Stage2TotalCarMerged", "1"},
        {"Stage2CarParkingBlock12CarRunningOnWhichTrack", "5"},
        {"Achivment27Stage2", "true"},
        {"Tally", "2"},
        {"Tally3", "4"},
    };
    for (const auto& [name, value] : saved) EXPECT_EQ(store().text(name), value) << name;
}

TEST_F(SavedState, AnAchievementIsAvailableFromItsThresholdUntilClaimed) {
    INCCoin(4999, 1);
    EXPECT_FALSE(isAchivmentAvailable());
    // 4999 of 5000 is 99.98 percent, cut to 99 so that 100 is shown only once the threshold is
    // reached.
    EXPECT_EQ(kAchievements[27].percent(1), 99);
    INCCoin(1, 1);
    EXPECT_TRUE(isAchivmentAvailable());
    EXPECT_FALSE(isAchivmentAvailable(2));
    SetAchivmentStatus(27, 1);
    EXPECT_FALSE(isAchivmentAvailable());
    // Earnings are now at their ceiling, where multiplying by 100 before dividing would overflow;
    // the percentage must still end at 100.
    INCCoin(kMostCoins, 1);
    EXPECT_EQ(kAchievements[49].percent(1), 100);
}

TEST_F(SavedState, UnlockingEveryStageIsClaimedInEachStage) {
    // The fourth call changes nothing, as the count stops at 3. That count is shared, whereas the
    // claim below is kept per stage.
    for (int i = 0; i < 4; ++i) setTotalUnlockGameStage();
    EXPECT_EQ(getTotalUnlockGameStage(), 3);
    SetAchivmentStatus(50, 2);
    EXPECT_FALSE(isAchivmentAvailable(2));
    EXPECT_TRUE(isAchivmentAvailable(3));
}

// There are 13 types, 0 to 12, for 12 slots: type 0 is fixed in slot 0 and the other eleven are
// drawn without repeats, leaving one out.
TEST_F(SavedState, TheDrawGivesTheVideoChallengeAndDistinctOthers) {
    std::set<int> seenInSlot1;
    for (unsigned seed = 0; seed < 100; ++seed) {
        random_.seed(seed);
        // A standing set makes resetDailyChallenge() do nothing, so it has to be ended before each
        // new draw.
        endDailyChallenges();
        resetDailyChallenge();
        std::set<int> types;
        for (int slot = 0; slot < 12; ++slot) types.insert(store().get(keys::challengeType(slot)));
        ASSERT_EQ(challengeTypeInSlot(0), 0);
        ASSERT_EQ(types.size(), 12u);
        ASSERT_LE(*types.rbegin(), 12);
        seenInSlot1.insert(challengeTypeInSlot(1));
    }
    EXPECT_EQ(seenInSlot1.size(), 12u);
}

TEST_F(SavedState, TheDrawZeroesOnlyTheSelectedStageAndOnlyOnce) {
    DC_setTotalMergeCard(1);
    DC_setTotalMergeCard(2);
    resetDailyChallenge();
    EXPECT_EQ(DC_getTotalMergeCard(1), 0);
    EXPECT_EQ(DC_getTotalMergeCard(2), 1);
    DC_setTotalMergeCard(1);
    resetDailyChallenge();
    EXPECT_EQ(DC_getTotalMergeCard(1), 1);
}

TEST_F(SavedState, AShownChallengeWaitsFromItsTargetUntilClaimed) {
    constexpr int kRainbowChallenge = 6;
    store().save(keys::challengeType(1), kRainbowChallenge);
    // 99 is no known type. It must complete nothing and must not fall back to type 0.
    store().save(keys::challengeType(2), 99);
    for (int i = 0; i < 3; ++i) DC_setTotalOilBooster(1);
    DC_setTotalRainBowBooster(1);
    EXPECT_FALSE(isDailyChallangeCompleted());
    DC_setTotalRainBowBooster(1);
    EXPECT_TRUE(isDailyChallangeCompleted());
    EXPECT_FALSE(isDailyChallangeCompleted(2));
    SetChallangeStatus(1);
    EXPECT_FALSE(isDailyChallangeCompleted());
    EXPECT_FALSE(CheckDailyChallange(15));
    EXPECT_FALSE(CheckDailyChallange(-1));

    for (int i = 0; i < 3; ++i) DC_setTotalVideoWatched(1);
    EXPECT_TRUE(isDailyChallangeCompleted());
    SetChallangeStatus(0);
    EXPECT_FALSE(isDailyChallangeCompleted()) << "slot 2 holds no type, so not the video challenge either";
}

TEST_F(SavedState, CountdownsRunForTheirLength) {
    const auto rainbow = Countdown::ofBooster(Booster::Rainbow, 1);
    const auto truck = Countdown::ofBooster(Booster::MoneyTruck, 1);
    const auto magnet = Countdown::ofBooster(Booster::Magnet, 2);
    const auto jackpot = Countdown::jackpotRest(1);
    const auto diamonds = Countdown::freeDiamondWait(1);
    struct Case {
        Countdown countdown;
        int hour, minute, secondsLater, remaining;
        const char* text;
    };
    // Boosters run on past midnight, but the jackpot rest and the diamond wait end there: 23:58
    // plus 120 s gives 0 although 180 s of the rest were left. A start at 00:00 is saved as second
    // 0 and still has to count as started.
    const Case cases[] = {
        {truck, 10, 0, 0, 60, "01:00"},        {truck, 10, 0, 60, 0, "00:00"},
        {truck, 0, 0, 0, 60, "01:00"},         {magnet, 0, 0, 1, 179, "02:59"},
        {magnet, 0, 0, 180, 0, "00:00"},       {rainbow, 23, 0, 3601, 3599, "00:59:59"},
        {rainbow, 23, 0, 7200, 0, "00:00:00"}, {rainbow, 10, 0, 20 * 3600, 0, "00:00:00"},
        {jackpot, 23, 58, 119, 181, "03:01"},  {jackpot, 23, 58, 120, 0, "00:00"},
        {diamonds, 10, 0, 0, 180, "03:00"},    {diamonds, 23, 59, 90, 0, "00:00"},
    };
    for (const auto& [countdown, hour, minute, secondsLater, remaining, text] : cases) {
        SCOPED_TRACE(testing::Message() << secondsLater << " s after " << hour << ":" << minute);
        setTime(hour, minute, 0);
        countdown.start();
        clock_.advance(secondsLater);
        // Running out does not stop a countdown: it stays running at 0 until clear() is called.
        EXPECT_TRUE(countdown.isRunning());
        EXPECT_EQ(countdown.remaining(), remaining);
        EXPECT_EQ(countdown.text(), text);
        countdown.clear();
        EXPECT_FALSE(countdown.isRunning());
        EXPECT_EQ(countdown.remaining(), 0);
    }
}

}  // namespace
}  // namespace fennimore
