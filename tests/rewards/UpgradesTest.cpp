/*
 * Plays the Upgrades tab of the hub by tapping its rows and checks what leaves the diamond balance
 * and what the player gets for it. Balances and locks are set first. buy() then scrolls a row into
 * view, taps it, waits and returns the drop in diamonds, so 0 stands for a refused sale. The cases
 * cover locked boosters, the coin rows, rows that have nothing left to improve, and taps that come
 * too soon or while the tab is being left.
 */
#include "rewards/RewardsTest.h"

namespace fennimore {
namespace {

class UpgradesTest : public RewardsTest {
protected:
    /// Brings the named row into view.
    Vec2 buttonOf(std::string_view name) {
        // Tries the top, middle and bottom of the list and stops where the row's centre lies
        // between 300 and 930. If no position fits, the last one stays and is used.
        for (const float share : {0.f, 0.5f, 1.f}) {
            find<ScrollView>()->jumpToShare(share);
            if (shows(name) && shown(name).centre().y > 300 && shown(name).centre().y < 930) break;
        }
        return {540, shown(name).centre().y - 50};
    }

    /// Returns what it cost.
    int buy(std::string_view name) {
        const int before = getDiamond();
        tap(buttonOf(name));
        wait(1.6);
        return before - getDiamond();
    }
};

TEST_F(UpgradesTest, EachBoosterRowSellsOneUnitOnceItIsUnlocked) {
    setDEfDiamond(500);
    openHub(HubTab::Upgrades);
    EXPECT_TRUE(shows("UpgradeItemLock.png"));
    // The 500 diamonds would cover Oil's price of 5, so it is the lock that stops this sale.
    EXPECT_EQ(buy("Oil"), 0);
    closePage();

    for (const Booster booster : kBoosters) setIsBoosterOpened(booster, 1);
    openHub(HubTab::Upgrades);
    EXPECT_FALSE(shows("UpgradeItemLock.png"));
    for (const auto& [name, booster, price] : {std::tuple{"Money Truck", Booster::MoneyTruck, 10},
                                               {"Oil", Booster::Oil, 5},
                                               {"Rainbow", Booster::Rainbow, 50},
                                               {"Speed 2X", Booster::Speed2X, 30},
                                               {"Magnet", Booster::Magnet, 20}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(buy(name), price);
        EXPECT_EQ(getTotalBoosterValue(booster, 1), 1);
        EXPECT_TRUE(shows("1"));
    }
    EXPECT_EQ(DC_getTotalPurchaseBoosterUsingDiamond(1), 5);
}

TEST_F(UpgradesTest, TheCoinRowsDoubleTheBalanceAndPayThreeDays) {
    // Exactly 800 + 500, so the second purchase takes the last diamond and the third finds none.
    setDEfDiamond(1300);
    setDEfCoin(1000, 1);
    setStageCarTotalEarningPerSecond(10, 1);
    openHub(HubTab::Upgrades);
    EXPECT_EQ(buy("Double the coin"), 800);
    EXPECT_EQ(coinBalance(1), 2000u);
    EXPECT_EQ(buy("Time Travel"), 500) << "exactly the price is enough";
    // Three days are 259,200 seconds, and at 10 coins a second they pay 2,592,000 on top of the
    // doubled 1000.
    EXPECT_EQ(coinBalance(1), 2000u + 2'592'000);
    EXPECT_EQ(buy("Time Travel"), 0);
    EXPECT_EQ(shown("DC_ClaimButton.png").node->opacity(), kDimmed);
}

TEST_F(UpgradesTest, TheCoinRowsAreNotSoldWhileTheyWouldAddNoCoins) {
    // More than both prices together, so a refusal cannot come from a lack of diamonds.
    setDEfDiamond(5000);
    setDEfCoin(0, 1);
    openHub(HubTab::Upgrades);
    for (const auto& [name, price] : {std::pair{"Double the coin", 800}, {"Time Travel", 500}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(buy(name), 0);
        EXPECT_EQ(shown(fmt::format("x{}", price)).node->ancestor<Responder>()->opacity(), kDimmed);
    }
    EXPECT_EQ(coinBalance(1), 0u);

    // The page stays open here, so the rows have to notice the new balance and earnings by
    // themselves.
    setDEfCoin(1000, 1);
    setStageCarTotalEarningPerSecond(1, 1);
    EXPECT_EQ(buy("Double the coin"), 800);
    EXPECT_EQ(buy("Time Travel"), 500);
    EXPECT_EQ(coinBalance(1), 2000u + 259'200);
}

TEST_F(UpgradesTest, WhatCannotImproveStaysDimmedAndDoesNotSell) {
    setDEfDiamond(5000);
    // One step above the lowest value: the first Box Timer sale brings it to 1, and the second is
    // refused.
    setSpeedOfBoxProgress(2, 1);
    openHub(HubTab::Upgrades);
    for (const auto& [name, price] : {std::pair{"2X Coin", 1000}, {"Box Timer", 20}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(buy(name), price);
        EXPECT_EQ(buy(name), 0);
        EXPECT_EQ(shown(fmt::format("x{}", price)).node->ancestor<Responder>()->opacity(), kDimmed);
    }
    EXPECT_TRUE(store().get(keys::doubleCoinsForever));
    EXPECT_EQ(getSpeedOfBoxProgress(1), 1);
}

TEST_F(UpgradesTest, AQuickSecondTapBuysNothingAndLeavingDoesNotDodgeThePrice) {
    setDEfDiamond(100);
    openHub(HubTab::Upgrades);
    tap(buttonOf("Box Timer"));
    wait(0.4);
    // Comes 0.4 seconds after the first tap and must not be charged, so one price of 20 leaves 80.
    tap(buttonOf("Box Timer"));
    closePage();
    EXPECT_EQ(getDiamond(), 80);

    openHub(HubTab::Upgrades);
    tapTab(HubTab::Jackpot);
    // The row is tapped just after the switch to another tab. The sale still goes through and is
    // still charged, from 80 to 60.
    tap(buttonOf("Box Timer"));
    wait(3);
    EXPECT_EQ(getDiamond(), 60);
    EXPECT_EQ(getSpeedOfBoxProgress(1), 8);
}

}  // namespace
}  // namespace fennimore
