/*
 * Visits the gift shop, reached through the robot car or opened directly, and checks that a box
 * pays out once for diamonds, a video or a reward saved earlier. A silver gift is random, so
 * expectOneSilverGift() accepts either outcome and counts the messages as well. Which box is on
 * offer also varies, so visitUntilGolden() keeps coming back until the golden one shows.
 */
#include "shops/GiftShopPopup.h"
#include "shops/ShopsTest.h"

namespace fennimore {
namespace {

constexpr Vec2 kVideo{320, 344};
constexpr Vec2 kPrice{320, 244};
constexpr Vec2 kClose{578, 880};

class GiftShop : public ShopsTest {
protected:
    void visit() {
        open<GiftShopPopup>(playArea(), 99999, kGiftShopTag);
        wait(0.7);
    }

    void visitUntilGolden() {
        store().save(keys::playerLevel(kStage), 2);
        // The limit keeps an unlucky or broken draw from looping for good. FAIL() leaves just this
        // helper, so the calling test still runs on.
        for (int visits = 0; visits < 30; ++visits) {
            visit();
            if (shows("GiftShopGoldenSmallbox.png")) return;
            tapAndWait(kClose, 0.6);
        }
        FAIL() << "the golden box never came";
    }

    /// Of the player who has invented six levels, and had `diamonds` left after paying.
    void expectOneSilverGift(int diamonds) {
        // Six levels invented make the gift 50,000 coins or 10 diamonds. With 0 left after paying,
        // the valid pairs are 50,000 and 0, or 0 and 10.
        EXPECT_THAT(std::pair(coinBalance(kStage), getDiamond()),
                    testing::AnyOf(std::pair(Coins{50'000}, diamonds), std::pair(Coins{0}, diamonds + 10)));
        EXPECT_EQ(game().desktop().takeMessages().size(), 1u);
    }

    void waitForRobot() {
        for (int second = 0; second < 70; ++second) {
            // Looks once a second for up to 70 seconds. Being shown is not enough: the car must
            // also have come below 900 before it is tapped.
            wait(1);
            if (shows("PlayArea_ParkingRobot.png") && shown("PlayArea_ParkingRobot.png").centre().y < 900)
                return;
        }
        FAIL() << "the robot car never came";
    }
};

TEST_F(GiftShop, TheRobotCarSellsASilverBoxAndComesAgain) {
    setDEfDiamond(5);
    waitForRobot();
    tapOn("PlayArea_ParkingRobot.png");
    wait(0.7);
    tapAndWait(kPrice, 1);
    tapAndWait(kClose, 2.1);  // too soon after paying
    EXPECT_TRUE(shows("GiftShopSilverBoxopen.png"));
    expectOneSilverGift(0);

    tapAndWait(kClose, 0.6);
    EXPECT_FALSE(shows("GiftShopPopup"));
    waitForRobot();
}

TEST_F(GiftShop, AGoldenBoxHoldsAnUnlockedBooster) {
    // With Rainbow as the one booster this test unlocks, the content of the golden box can be
    // foretold.
    setIsBoosterOpened(Booster::Rainbow, kStage);
    const int before = getTotalBoosterValue(Booster::Rainbow, kStage);
    setDEfDiamond(10);
    visitUntilGolden();
    tapAndWait(kPrice, 1);
    EXPECT_TRUE(shows("GiftShoprainbow.png"));
    EXPECT_EQ(getTotalBoosterValue(Booster::Rainbow, kStage), before + 1);
    EXPECT_EQ(getDiamond(), 0);
}

TEST_F(GiftShop, AGoldenBoxHoldsOilWhenNoBoosterIsUnlocked) {
    const int before = getTotalBoosterValue(Booster::Oil, kStage);
    visitUntilGolden();
    tapAndWait(kVideo);
    finishVideo();
    wait(1);
    EXPECT_EQ(getTotalBoosterValue(Booster::Oil, kStage), before + 1);
}

TEST_F(GiftShop, AWaitingRewardOpensTheBoxOnOfferAlsoAsAnOlderGameSavedIt) {
    const std::string name = keys::giftShopReward.name();
    // Saves a bool under the name that is now read as a number. It must count as one reward, which
    // opens the box without a tap or a payment.
    store().save(Key<bool>(name), true);
    visit();
    wait(2);
    expectOneSilverGift(0);
    tapAndWait(kClose, 0.6);
    visit();
    wait(2);
    EXPECT_THAT(game().desktop().takeMessages(), testing::IsEmpty()) << "one reward, one box";
    EXPECT_EQ(store().get(keys::giftShopReward), 0);
}

TEST_F(GiftShop, OneBoxOpensAVisit) {
    setDEfDiamond(20);
    visit();
    tapAndWait(kVideo, 1.1);
    tap(kPrice);
    // The diamonds have opened the box by now, so this answer is kept for a later visit. The next
    // tap on the price buys nothing either: 20 - 5 = 15.
    finishVideo();
    wait(3);
    tapAndWait(kPrice, 3);
    expectOneSilverGift(15);
    EXPECT_TRUE(store().get(keys::giftShopReward));
}

TEST_F(GiftShop, ClosingLosesNoGiftAndABoxBoughtWhileItLeavesStillPays) {
    setDEfDiamond(20);
    visit();
    tap(kClose);
    // The box still sells while the popup leaves. From 20 diamonds the price of 5 leaves 15, or 25
    // if the gift is 10 diamonds.
    tapAndWait(kPrice, 1);
    EXPECT_FALSE(shows("GiftShopPopup"));
    EXPECT_THAT(std::pair(coinBalance(kStage), getDiamond()),
                testing::AnyOf(std::pair(Coins{50'000}, 15), std::pair(Coins{0}, 25)));

    // The first half may have paid coins, so both balances start afresh.
    setDEfCoin(0, kStage);
    setDEfDiamond(20);
    visit();
    tapAndWait(kVideo, 1.1);
    // Sent without the pause in finishVideo(), so that the close follows right behind the reward.
    game().callback("getReward");
    tapAndWait(kClose, 0.6);
    expectOneSilverGift(20);
}

TEST_F(GiftShop, TooFewDiamondsPayNothing) {
    setDEfDiamond(4);
    visit();
    tapAndWait(kPrice, 1.5);
    EXPECT_TRUE(shows("Insufficient Diamond"));
    EXPECT_TRUE(shows("GiftShopSilverSmallbox.png"));
    EXPECT_EQ(getDiamond(), 4);
}

}  // namespace
}  // namespace fennimore
