/*
 * Checks the daily gift: what each day of the streak pays, how a video's reward doubles it, and
 * that nothing pays twice. Each test makes the gift due on the current wall clock, opens the popup
 * and claims by a tap or by a reward flag in the save. Payment takes about three seconds, with
 * input off meanwhile, so the balances are read after that.
 */
#include "core/state/VideoCar.h"
#include "rewards/DailyGiftPopup.h"
#include "rewards/RewardsTest.h"

namespace fennimore {
namespace {

class DailyGiftTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        // The base fixture empties only the diamonds, and these tests compare the whole coin
        // balance.
        setDEfCoin(0, 1);
    }

    /// As the first start of the day would.
    static void openGift() {
        makeDailyGiftDue(wallClock().now());
        noteStartDay(wallClock().now());
        open<DailyGiftPopup>(holder(), 1000000, ModalPopupTag);
    }
};

TEST_F(DailyGiftTest, FiveDaysPayTheirGiftsAndTheSixthStartsOver) {
    const struct {
        Coins coins;
        int diamonds;
        int oil;
    } totals[]{{5000, 0, 0},     {5000, 3, 0},     {105'000, 3, 0},
               {105'000, 13, 0}, {105'000, 13, 1}, {110'000, 13, 1}};
    // The totals add up over the days: 5000 coins, 3 diamonds, 100,000 coins, 10 diamonds, one
    // oil, and on the sixth day 5000 coins again.
    for (int day = 1; const auto& total : totals) {
        SCOPED_TRACE(day);
        setClock(14 + day);
        openGift();
        EXPECT_TRUE(shows(fmt::format("Day {} of Daily Gift", day)));
        EXPECT_EQ(shown(fmt::format("Day {}", day)).node->parent()->color(), kWhite);
        // Any other day in view must be grey. Day 1 cannot be compared with itself, and the sixth
        // day shows a row that ends in Day 10.
        EXPECT_EQ(shown(day > 5 ? "Day 10" : day == 1 ? "Day 5" : "Day 1").node->parent()->color(), kGrey);
        tapOn("Claim");
        wait(3.1);
        EXPECT_EQ(coinBalance(1), total.coins);
        EXPECT_EQ(getDiamond(), total.diamonds);
        EXPECT_EQ(getTotalBoosterValue(Booster::Oil, 1), total.oil)
            << "the box holds oil while no booster is unlocked";
        closePage();
        ++day;
    }
}

TEST_F(DailyGiftTest, PaysOnceWhateverTapOrFlagFollows) {
    openGift();
    tapOn("Claim");
    // A reward that comes after the claim must not double a gift already being paid.
    store().save(keys::dailyGiftReward, 1);
    closePage();
    ASSERT_TRUE(isAnythingOpen()) << "input is off while the gift is paid";
    wait(3);
    tapOn("Claim");
    wait(1);
    EXPECT_EQ(coinBalance(1), 5000u);
}

TEST_F(DailyGiftTest, AVideosRewardDoublesAnUnclaimedGiftOnce) {
    openGift();
    for (int flags = 0; flags < 2; ++flags) {
        // The first flag claims the gift by itself and pays 2 x 5000. The second finds it claimed,
        // and so does each tap.
        store().save(keys::dailyGiftReward, 1);
        wait(3.1);
        tapOn("Claim");
    }
    wait(1);
    EXPECT_EQ(coinBalance(1), 10'000u);
}

TEST_F(DailyGiftTest, ARewardForTheShopsCarIsLeftToTheShop) {
    // A reserved car marks the reward as the shop's, so the gift pays its plain 5000 and the flag
    // stays for the shop.
    reserveVideoCar({.stage = 1, .block = 3, .level = 2});
    store().save(keys::shopCarReward, 1);
    openGift();
    wait(1);
    tapOn("Claim");
    wait(3.1);
    EXPECT_EQ(coinBalance(1), 5000u);
    EXPECT_EQ(store().get(keys::shopCarReward), 1);
}

TEST_F(DailyGiftTest, ADamagedCountThatNoCarOrRequestExplainsDoublesOneGift) {
    // A count of 10 doubles one gift, not ten, and nothing of it may last until the next launch.
    store().save(keys::dailyGiftReward, 10);
    openGift();
    wait(3.1);
    EXPECT_EQ(coinBalance(1), 10'000u);
    closePage();

    restart();
    toTitle();
    scenes().replace(std::make_unique<Scene>());
    game().frame();
    setClock(15);
    openGift();
    wait(1);
    tapOn("Claim");
    wait(3.1);
    EXPECT_EQ(getDiamond(), 3) << "the next day's gift is not doubled";
    EXPECT_EQ(store().get(keys::dailyGiftReward), 0);
}

TEST_F(DailyGiftTest, AClaimWhileItLeavesPaysAndLeavesTheGameWithInput) {
    openGift();
    // The popup is already closing when the claim comes, so the gift has to be paid within the 0.6
    // seconds before the checks.
    tap(kPageClose);
    tapOn("Claim");
    wait(0.6);
    EXPECT_FALSE(isAnythingOpen());
    EXPECT_FALSE(input().isLocked());
    EXPECT_EQ(coinBalance(1), 5000u);
    EXPECT_FALSE(isDailyGiftDue());
}

}  // namespace
}  // namespace fennimore
