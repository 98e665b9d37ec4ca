/*
 * Taps through the energy and diamond pages of the store. Balances are set first, a counter on the
 * play area opens the page, and buttons are tapped by position. Purchases and rewards take a
 * moment to settle, so the waits are part of each case: a short one lands inside that moment and a
 * longer one after it. The later tests save reward counts or flags directly, to show that waiting
 * rewards survive a close or a restart and are paid without repeats.
 */
#include "shops/PurchaseStore.h"

#include <limits>

#include "core/host/demoClass.h"
#include "shops/ShopsTest.h"

namespace fennimore {
namespace {

using testing::ElementsAre;

constexpr Vec2 kEnergyCounter{341, 1105};
constexpr Vec2 kDiamondCounter{509, 1103};
constexpr Vec2 kFree{530, 828};

// Rows count from 0 at the top and lie 200 apart, so row 3 is at 873 - 600 = 273.
Vec2 coinButton(int row) {
    return {530, 873 - 200 * row};
}

Vec2 diamondButton(int row) {
    return {530, 788 - 200 * row};
}

using StorePages = ShopsTest;

TEST_F(StorePages, APackNeedsItsFullPrice) {
    // One short of each price, 10 diamonds and 50,000 coins, so both taps must be refused.
    setDEfDiamond(9);
    setDEfCoin(49'999, kStage);
    tapAndWait(kEnergyCounter);
    tap(diamondButton(0));
    tapAndWait(coinButton(0), 2.1);
    EXPECT_EQ(getGrocery(), 0);
    EXPECT_EQ(shown("50K").node->parent()->opacity(), kDimmed);

    // The balance changes while the page is open, and the same button has to sell without a
    // reopening.
    setDEfDiamond(10);
    tapAndWait(diamondButton(0), 2.1);
    EXPECT_EQ(getDiamond(), 0);
    EXPECT_EQ(getGrocery(), 5);
}

TEST_F(StorePages, EnergyAtTheMostThatItHoldsIsNotSold) {
    constexpr int kMostEnergy = std::numeric_limits<int>::max();
    setDEfCoin(50'000'000'000, kStage);
    setDEfDiamond(20'000);
    // Room for a single unit. The pack of 10,000,000 must fill up to the limit instead of
    // overflowing, and it still costs its full 20 billion.
    setDEfGrocery(kMostEnergy - 1);
    tapAndWait(kEnergyCounter);
    tapAndWait(coinButton(3), 2.1);
    EXPECT_EQ(getGrocery(), kMostEnergy);
    EXPECT_EQ(coinBalance(kStage), 30'000'000'000u);

    // The coins and diamonds left would still pay for these packs, so the dimming comes from the
    // full energy alone.
    for (const std::string_view price : {"50K", "20Bi", "10K"})
        EXPECT_EQ(shown(price).node->parent()->opacity(), kDimmed) << price;
    tapAndWait(coinButton(3), 2.1);
    tapAndWait(diamondButton(0), 2.1);
    EXPECT_EQ(coinBalance(kStage), 30'000'000'000u);
    EXPECT_EQ(getDiamond(), 20'000);
    EXPECT_EQ(getGrocery(), kMostEnergy);
}

TEST_F(StorePages, APurchaseUnderWayHoldsOffTheNextAndTheClose) {
    setDEfCoin(50'000'000'000, kStage);
    tapAndWait(kEnergyCounter);
    tapAndWait(coinButton(3), 1);
    // One second into the first purchase. Neither this tap nor the close may take effect, so 20
    // billion coins are paid once and the page stays.
    tap(coinButton(3));
    tapAndWait(kPageClose, 1.1);
    EXPECT_TRUE(shows("ENERGY SHOP"));
    EXPECT_EQ(coinBalance(kStage), 30'000'000'000u);
    EXPECT_EQ(getGrocery(), 10'000'000);

    closePage();
    EXPECT_FALSE(shows("PurchaseStore"));
}

TEST_F(StorePages, APurchaseIsSettledWhenTheStoreIsTakenAway) {
    setDEfDiamond(100);
    tapAndWait(kEnergyCounter);
    tap(diamondButton(1));
    // Removes the store right after the tap, before the purchase has run its course. The 100
    // diamonds must still turn into 2000 energy.
    find<PurchaseStore>()->removeFromParent();
    wait(3);
    EXPECT_EQ(getDiamond(), 0);
    EXPECT_EQ(getGrocery(), 2000);
}

TEST_F(StorePages, AVideoGivesTenDiamondsAndThenThreeMinutesPass) {
    tapAndWait(kDiamondCounter);
    tapAndWait(kFree, 0.7);
    tapOn("Sure");
    wait(0.4);
    finishVideo();
    EXPECT_FALSE(shows("Popup_FreeDiamond"));
    EXPECT_THAT(game().desktop().takeMessages(),
                ElementsAre(RecordingShell::Message{"Congratulations! You got 10 Diamond.", " "}));
    wait(2);
    EXPECT_EQ(getDiamond(), 10);

    // The three minutes have begun, so the button opens nothing.
    tapAndWait(kFree, 0.7);
    EXPECT_FALSE(shows("Popup_FreeDiamond"));

    closePage();
    // Moves the start 177 seconds into the past, which leaves 180 - 177 = 3 seconds to wait.
    store().save(keys::freeDiamondTimer.start(kStage), wallClock().now().secondsOfDay() - 177);
    tapAndWait(kDiamondCounter, 0.1);
    // The clock may tick between saving and reading, so either second is right.
    EXPECT_THAT(texts(), testing::Contains(testing::AnyOf("00:03", "00:02")));
    wait(3.1);
    tapAndWait(kFree, 0.7);
    EXPECT_TRUE(shows("Popup_FreeDiamond"));
}

TEST_F(StorePages, WaitingRewardsArePaidOneAtATimeAndADamagedCountAsOneAtMost) {
    // A believable count such as 3 is paid in full. Numbers too large to believe, and "true",
    // shrink to one reward, while a negative number or plain text gives none.
    const struct {
        std::string_view saved;
        int rewards;
    } cases[]{{"2147483646", 1}, {"1e300", 1}, {"51", 1}, {"true", 1}, {"-1", 0}, {"soup", 0}, {"3", 3}};
    for (const auto& [saved, rewards] : cases) {
        SCOPED_TRACE(saved);
        setDEfDiamond(10);
        // Written as text under the raw name, because a numeric key could not hold values such as
        // "soup".
        store().save(Key<std::string>("Item4"), std::string(saved));
        game().desktop().takeMessages();
        tapAndWait(kDiamondCounter, 1.6);
        EXPECT_EQ(getDiamond(), rewards > 0 ? 20 : 10);
        EXPECT_EQ(game().desktop().takeMessages().size(), rewards > 0 ? 1u : 0u) << "one at a time";

        // Two seconds for each reward and one to spare. With 3 rewards the balance goes from 10 to
        // 20 at first and reaches 40 by the end of this wait.
        wait(2.0 * rewards + 1);
        EXPECT_EQ(getDiamond(), 10 + 10 * rewards);
        // One message was taken above. The max keeps a case without rewards from turning -1 into a
        // huge size_t.
        EXPECT_EQ(game().desktop().takeMessages().size(), static_cast<size_t>(std::max(rewards - 1, 0)));
        closePage();
        EXPECT_FALSE(shows("PurchaseStore")) << "it can be closed once it has paid";
    }
}

TEST_F(StorePages, ACloseTappedThroughoutWinsOverTheWaitingRewardsAndLosesNone) {
    for (const int waiting : {1, 3, 10}) {
        SCOPED_TRACE(waiting);
        setDEfDiamond(0);
        store().save(keys::freeDiamondReward, waiting);
        game().desktop().takeMessages();
        tap(kDiamondCounter);
        // Seconds spent tapping. The bound of 30 ends the loop if the store never closes.
        double open = 0;
        // A tap every quarter of a second.
        for (; shows("PurchaseStore") && open < 30; open += 0.25) {
            tap(kPageClose);
            wait(13.0 / 60);
        }
        EXPECT_LE(open, 2.5) << "gone after the first reward's hold and the close";
        // One reward is paid before the close wins, however many are waiting.
        EXPECT_EQ(getDiamond(), 10);
        size_t messages = game().desktop().takeMessages().size();

        // The rest waits across a kill, and each opening pays one.
        restart();
        toPlayArea();
        // Runs waiting + 1 times although waiting - 1 rewards are left. The two spare openings
        // show that nothing is paid beyond the count.
        for (int opening = 1; opening < waiting + 2; ++opening) {
            tapAndWait(kDiamondCounter, 2.1);
            closePage();
        }
        EXPECT_EQ(getDiamond(), 10 * waiting);
        messages += game().desktop().takeMessages().size();
        EXPECT_EQ(messages, static_cast<size_t>(waiting)) << "one message for each";
        EXPECT_FALSE(demoClass::isItemUnlock(keys::freeDiamondReward));
    }
}

TEST_F(StorePages, AnOlderGamesAnsweredRequestPaysOnce) {
    // Written by a game that kept no count of its requests: the flag tells that the host has answered.
    store().save(keys::pendingReward, "Item4");
    store().save(Key<bool>("Item4"), true);
    game().callback("getReward");
    tapAndWait(kDiamondCounter, 2.1);
    // A second answer to the same old request adds to the day's videos but pays no more diamonds.
    game().callback("getReward");
    wait(2.1);
    EXPECT_EQ(getDiamond(), 10);
    EXPECT_EQ(store().get(keys::dailyVideos(kStage)), 2) << "each video is counted all the same";
}

TEST_F(StorePages, NotNowAsksForNoVideo) {
    tapAndWait(kDiamondCounter);
    tapAndWait(kFree, 0.7);
    // Remembered now, because the button can no longer be looked up once the popup is leaving.
    const Vec2 sure = shown("Sure").centre();
    tapOn("Not now");
    tapAndWait(sure, 0.7);
    EXPECT_FALSE(shows("Popup_FreeDiamond"));
    EXPECT_TRUE(shows("DIAMOND SHOP"));
    EXPECT_EQ(store().get(keys::pendingReward), "");
}

}  // namespace
}  // namespace fennimore
