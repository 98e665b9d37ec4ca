/*
 * Buys cars, tracks and coupons in the shop by tapping rows, then reads the lot, the balances and
 * the saved counts. Cars for coins or diamonds are settled from the tap, while a video car is
 * asked for first and delivered when the host answers, perhaps after the shop has closed, the
 * stage has changed or the game has restarted. Many tests therefore ask, change something, and
 * then send the answer. The last test follows the tutorial through the three tabs in their
 * required order.
 */
#include "shops/ShopPopup.h"

#include "shops/ShopsTest.h"

namespace fennimore {
namespace {

class Shop : public ShopsTest {
protected:
    void openTab(std::string_view caption) {
        tapOn(caption);
        wait(0.4);
    }
};

TEST_F(Shop, EachCoinPurchaseRaisesThePrice) {
    setStageCarPrice(2, 1000, kStage);
    // Pays for exactly two cars, 1000 + 1800. The third would cost 1800 x 1.8 = 3240.
    setDEfCoin(2800, kStage);
    openShop();

    tap(buttonOfRow(2));
    tapAndWait(buttonOfRow(2));  // too soon after the first
    EXPECT_EQ(parked(2), 1);
    EXPECT_TRUE(shows("1800"));

    tapAndWait(buttonOfRow(2));  // exactly enough
    tapAndWait(buttonOfRow(2));  // nothing left
    EXPECT_EQ(parked(2), 2);
    EXPECT_EQ(getCoin(kStage), 0);
    EXPECT_EQ(shown("3240").node->parent()->opacity(), kDimmed);
    EXPECT_EQ(getTotalCarPurchasedInStage(kStage), 2);
    EXPECT_EQ(getTotalParticularCarPurchasedInStage(2, kStage), 2);
}

TEST_F(Shop, DiamondsBuyACarAndLeaveItsCoinPrice) {
    const double price = getStageCarPrice(4, kStage);
    // One short of two cars at 20 diamonds, so the second tap is refused and 19 remain.
    setDEfDiamond(39);
    openShop();
    tapAndWait(buttonOfRow(4));
    tapAndWait(buttonOfRow(4));

    EXPECT_EQ(parked(4), 1);
    EXPECT_EQ(getDiamond(), 19);
    EXPECT_EQ(getStageCarPrice(4, kStage), price);
    EXPECT_EQ(DC_getTotalPurchaseCarUsingDiamond(kStage), 1);
}

TEST_F(Shop, AFullLotCostsNothing) {
    // Both balances are ample, so it is the full lot that refuses the sales.
    setDEfCoin(1'000'000, kStage);
    setDEfDiamond(100);
    fillLot();
    openShop();
    tapAndWait(buttonOfRow(2));
    tapAndWait(buttonOfRow(4));

    EXPECT_TRUE(shows("No More Space In Parking"));
    EXPECT_EQ(getCoin(kStage), 1'000'000);
    EXPECT_EQ(getDiamond(), 100);
    EXPECT_EQ(getTotalCarPurchasedInStage(kStage), 0);
}

TEST_F(Shop, ItSellsForTheHalfSecondThatItTakesToLeaveAndClosesOnce) {
    setDEfCoin(1'000'000, kStage);
    openShop();
    tap(kPageClose);
    tapAndWait(buttonOfRow(2), 0.2);
    // Clears the sounds of the first close and the sale, so that what follows belongs to the
    // second tap.
    game().sound().takePlayed();
    tap(kPageClose);
    EXPECT_THAT(game().sound().takePlayed(), testing::IsEmpty()) << "a second tap on the close button";

    // Together with the 0.2 seconds above this makes the half second after which the shop is gone.
    wait(0.3);
    EXPECT_FALSE(shows("ShopPopup"));
    EXPECT_EQ(parked(2), 1);
}

TEST_F(Shop, AVideoBuysACar) {
    // The video row appears by chance, so the shop is reopened until it does.
    openWithVideoRow();
    tapAndWait(buttonOfRow(3));
    EXPECT_EQ(parked(3), 0);
    EXPECT_TRUE(reservedVideoCar()) << "while its answer is awaited";

    finishVideo();
    EXPECT_EQ(parked(3), 1);
    EXPECT_EQ(getTotalCarPurchasedInStage(kStage), 1);
    EXPECT_FALSE(store().get(keys::shopCarReward));
    EXPECT_FALSE(reservedVideoCar()) << "owed nothing more, the shop leaves the flag to the daily gift";
}

TEST_F(Shop, AVideoCarLeavesACarInItsReservedBlockAlone) {
    const int reserved = lot().getCarParkingEmptyBlock();
    // Another car takes the block after it was chosen. The delivery has to find a different block
    // and must not overwrite the level 5 car.
    lot().showParkingBlockBox(reserved, 5);
    deliverCar(lot(), {.stage = kStage, .block = reserved, .level = 3}, kStage);
    EXPECT_EQ(getCarNumberAtParkingBlock(reserved, kStage), 5);
    EXPECT_EQ(parked(3), 1);
}

TEST_F(Shop, AVideoCarWaitsForRoomEvenAcrossARestart) {
    openWithVideoRow();
    tapAndWait(buttonOfRow(3));
    // Filled between the request and its answer, so the car is owed but has nowhere to go.
    fillLot();
    const int others = parked(6);
    finishVideo();
    closePage();
    EXPECT_EQ(parked(3), 0);
    EXPECT_EQ(parked(6), others);

    restart();
    toPlayArea();
    wait(12);  // the drop box is full too, and wants the same block
    // Deleting one car frees a single block. The car owed from the video must get it ahead of the
    // drop box.
    game().drag(shown("Stage1_TopCar6.png").centre(), shown("Common_DeleteButton.png").centre());
    wait(1);
    EXPECT_EQ(parked(3), 1);
    EXPECT_EQ(getTotalCarPurchasedInStage(kStage), 1);
}

TEST_F(Shop, ARewardThatNoShopAskedForIsLeftForTheDailyGift) {
    // Only the reward is saved, with no request from the shop behind it, so the shop must neither
    // claim it nor deliver a car.
    store().save(keys::shopCarReward, 1);
    openShop();
    EXPECT_EQ(store().get(keys::shopCarReward), 1);
    EXPECT_EQ(getTotalCarPurchasedInStage(kStage), 0);
    EXPECT_EQ(parked(3), 0);
}

TEST_F(Shop, ADamagedCountThatNoCarOrRequestExplainsIsOneRewardAtMost) {
    store().save(keys::shopCarReward, 5);
    openWithVideoRow();
    tapAndWait(buttonOfRow(3));
    // Delivered before the host has answered, so this car comes from the saved count, of which one
    // is honoured.
    EXPECT_EQ(parked(3), 1) << "the one that waited";
    finishVideo();
    EXPECT_EQ(parked(3), 2) << "and the video's own";

    // A fresh start would bring out whatever was left of the saved 5. No further car may come.
    restart();
    toPlayArea();
    openShop();
    wait(1);
    EXPECT_EQ(parked(3), 2);
    EXPECT_EQ(getTotalCarPurchasedInStage(kStage), 2);
    EXPECT_EQ(store().get(keys::shopCarReward), 0);
}

TEST_F(Shop, EachVideoAskedForBringsItsOwnCar) {
    openWithVideoRow();
    tapAndWait(buttonOfRow(3));
    tapAndWait(buttonOfRow(3));
    // The answers arrive while the game is in the background, where they are counted in the store
    // and delivered on return.
    game().background();
    game().callback("getReward");
    game().callback("getReward");
    game().callback("getReward");
    EXPECT_EQ(store().get(keys::shopCarReward), 2)
        << "two rewards for two requests, and none for a third answer";
    game().foreground();
    wait(0.1);
    EXPECT_EQ(parked(3), 2);
    EXPECT_EQ(getTotalCarPurchasedInStage(kStage), 2);
    EXPECT_EQ(store().get(keys::shopCarReward), 0);
}

TEST_F(Shop, AVideoCarOfAnotherStageWaitsForItsLot) {
    openWithVideoRow();
    tapAndWait(buttonOfRow(3));
    // The shop is gone before the answer comes, so the delivery cannot depend on the popup.
    closePage();
    finishVideo();
    toPlayArea(2);
    openShop();
    // The reward is already used up, yet nothing is counted for stage 2. The car turns up in the
    // first stage's lot on the way back.
    EXPECT_EQ(store().get(keys::shopCarReward), 0);
    EXPECT_EQ(getTotalCarPurchasedInStage(2), 0);
    closePage();
    toPlayArea(kStage);
    EXPECT_EQ(parked(3), 1);
    EXPECT_EQ(getTotalCarPurchasedInStage(kStage), 1);
}

TEST_F(Shop, TracksAreBoughtInOrderAndCompound) {
    setStageCarRunningScorePerSecond(6, 100, kStage);
    // The first two tracks cost 250 together, which leaves 499, one short of the third.
    setDEfGrocery(749);
    openShop();
    openTab("Track");

    tapAndWait(buttonOfRow(2));  // locked
    tapAndWait(buttonOfRow(1));
    tapAndWait(buttonOfRow(1));  // owned
    EXPECT_EQ(getStageCarRunningScorePerSecond(6, kStage), 110);

    closePage();
    openShop();
    openTab("Track");
    tapAndWait(buttonOfRow(2));
    tapAndWait(buttonOfRow(3));  // one short
    // The second track works on the raised score: 110 x 1.2 = 132, where the original 100 would
    // give 120.
    EXPECT_EQ(getStageCarRunningScorePerSecond(6, kStage), 132);
    // Holds the factor of the latest track, not the product 1.32.
    EXPECT_EQ(getCurrentEarningOfCarTrack(kStage), 1.2f);
    EXPECT_EQ(getGrocery(), 499);
    EXPECT_EQ(allShown("Owned").size(), 2u);
}

TEST_F(Shop, CouponsLowerOnlyWhatSellsForCoins) {
    for (int level = 1; level <= 6; ++level) setStageCarPrice(level, 1000, kStage);
    // Covers both coupons exactly, 50 for the first and 500 for the second.
    setDEfGrocery(550);
    // With the video in its row, level 3 does not sell for coins, so the coupons must pass it by.
    openWithVideoRow();
    EXPECT_FALSE(shows("ShopCoupon0.png"));
    openTab("Coupon");
    tapAndWait(buttonOfRow(1));
    tapAndWait(buttonOfRow(2));

    // The coupons apply one after the other: 1000 less 5% is 950, and 950 less 15% is 807.5,
    // rounded up to 808.
    for (int level = 1; level <= 6; ++level)
        EXPECT_EQ(getStageCarPrice(level, kStage), level <= 2 ? 808 : 1000);
    EXPECT_EQ(getGrocery(), 0);
    // The saved discount is that of the last coupon, not a sum of the two.
    EXPECT_EQ(store().get(keys::appliedDiscount(kStage)), 15);
    openTab("Cars");
    EXPECT_EQ(allShown("ShopCoupon1.png").size(), 2u);
}

TEST_F(Shop, ALaterStageSellsItsOwnCarsForItsOwnCoins) {
    constexpr int kLater = 3;
    inventUpTo(6, kLater);
    setStageCarPrice(2, 1000, kLater);
    setDEfCoin(1000, kLater);
    setDEfCoin(5000, kStage);
    // Just enough for the first coupon. It lowers the price to 950, so 1000 coins leave 50.
    setDEfGrocery(50);
    // Kept for comparison, as a coupon bought in stage 3 must not touch the prices of stage 1.
    const double firstStagePrice = getStageCarPrice(2, kStage);
    toPlayArea(kLater);
    openShop();
    openTab("Coupon");
    tapAndWait(buttonOfRow(1));
    openTab("Cars");
    EXPECT_TRUE(shows("Stage3_FrontCar2.png"));
    tapAndWait(buttonOfRow(2));

    EXPECT_EQ(parked(2, kLater), 1);
    EXPECT_EQ(getCoin(kLater), 50);
    EXPECT_EQ(getCoin(kStage), 5000);
    EXPECT_EQ(getStageCarPrice(2, kStage), firstStagePrice);
    EXPECT_FALSE(store().get(keys::couponShopPrepared(kStage)));
}

TEST_F(Shop, TheTutorialLeadsThroughTheThreeTabs) {
    setDEfCoin(1'000'000, kStage);
    setDEfGrocery(100);
    goToLesson(lesson::kShop);
    globals.IsWalkThroughHint = true;
    open<ShopPopup>(dynamic_cast<Node&>(lot()), 10000, ModalPopupTag);
    wait(1);
    // During the lesson neither the close nor another tab may respond, so the hint for buying a
    // car is still shown afterwards.
    closePage();
    openTab("Track");
    EXPECT_TRUE(shows("Tap To Purchase The Car"));

    // Each purchase moves the hint on to the next tab, from car to track to coupon, and the coupon
    // ends the hints.
    tapAndWait(buttonOfRow(1), 1);
    EXPECT_TRUE(shows("Time To Increase The Car Earnings On Track"));
    openTab("Track");
    tapAndWait(buttonOfRow(1), 1);
    EXPECT_TRUE(shows("Get Some Discount Coupon Here!"));
    openTab("Coupon");
    tapAndWait(buttonOfRow(1));
    EXPECT_FALSE(globals.IsWalkThroughHint);

    closePage();
    // The next lesson starts after the shop has closed, back on the play area.
    EXPECT_EQ(getWalkThroughHintStep(), lesson::kTapCharacter);
    EXPECT_TRUE(shows("Here, You Get Your Boosters & Rewards"));
}

}  // namespace
}  // namespace fennimore
