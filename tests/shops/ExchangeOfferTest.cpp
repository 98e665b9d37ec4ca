/*
 * Checks the popup that offers a bigger car in place of the one being bought, and the popup that
 * tells the player what is short. The fixture stops with the offer open and nothing paid; each of
 * its tests then answers by closing, video or diamonds. expectOnePurchaseOf() checks that,
 * whatever the answer, one car arrives and the coins are taken once.
 */
#include "shops/Insufficient_Popup.h"
#include "shops/ShopsTest.h"

namespace fennimore {
namespace {

constexpr Vec2 kClose{589, 933};
constexpr Vec2 kVideo{175, 277};
constexpr Vec2 kDiamonds{493, 279};

/// Level 2 is being bought for 1000 coins, and level 4 is on offer.
class ExchangeOffer : public ShopsTest {
protected:
    void SetUp() override {
        ShopsTest::SetUp();
        // The offer comes due at a count that is a multiple of ten, so ten earlier purchases bring
        // it up with the next one.
        store().save(keys::purchases(kStage), 10);
        setStageCarPrice(2, 1000, kStage);
        setDEfCoin(5000, kStage);
        setDEfDiamond(5);
        openShop();
        tapAndWait(buttonOfRow(2), 3);
        tapAndWait(kClose, 1.1);  // still being presented
        ASSERT_TRUE(shows("ExchangeOffer_Popup"));
        // The 1000 coins must stay untouched while the offer waits for its answer.
        ASSERT_EQ(getCoin(kStage), 5000);
    }

    // The bigger car costs the same coins as the chosen one: 5000 - 1000 = 4000. The price that
    // rises is still that of level 2, 1000 x 1.8 = 1800, and the sum over both levels rules out a
    // second car.
    void expectOnePurchaseOf(int level) {
        wait(2.2);
        EXPECT_FALSE(shows("ExchangeOffer_Popup"));
        EXPECT_EQ(parked(level), 1);
        EXPECT_EQ(parked(2) + parked(4), 1);
        EXPECT_EQ(getCoin(kStage), 4000);
        EXPECT_EQ(getStageCarPrice(2, kStage), 1800);
        EXPECT_EQ(getTotalCarPurchasedInStage(kStage), 11);
    }
};

TEST_F(ExchangeOffer, DecliningBuysTheChosenCar) {
    tap(kClose);
    // Follows the close at once, while the popup is leaving, and must neither take diamonds nor
    // change the car.
    tap(kDiamonds);
    expectOnePurchaseOf(2);
    EXPECT_EQ(getDiamond(), 5);
}

TEST_F(ExchangeOffer, AVideoBuysTheBiggerCar) {
    tapAndWait(kVideo);
    finishVideo();
    expectOnePurchaseOf(4);
    EXPECT_EQ(getDiamond(), 5);
}

TEST_F(ExchangeOffer, DiamondsBuyTheBiggerCarAndALateVideoNoSecond) {
    EXPECT_EQ(shown("x5").node->tag(), 5);  // the price, as the popup reads it
    tapAndWait(kVideo);
    tap(kDiamonds);
    // The answer arrives after the diamonds have already settled the offer.
    finishVideo();
    expectOnePurchaseOf(4);
    EXPECT_EQ(getDiamond(), 0);
}

TEST_F(ExchangeOffer, NothingIsTakenWhenTheLotHasFilledUp) {
    // The lot fills after the offer has opened, so room has to be checked again at the moment of
    // paying.
    fillLot();
    tapAndWait(kDiamonds, 2.2);
    EXPECT_FALSE(shows("ExchangeOffer_Popup"));
    EXPECT_EQ(getDiamond(), 5);
    EXPECT_EQ(getCoin(kStage), 5000);
}

TEST_F(ExchangeOffer, TooFewDiamondsLeadToOneStoreAndBack) {
    setDEfDiamond(4);
    tapAndWait(kDiamonds, 1.3);
    EXPECT_TRUE(shows("Insufficient Diamond"));

    const Vec2 storeButton = shown("Store").centre();
    tapAndWait(storeButton, 0.29);
    // A repeated tap 0.29 seconds later must not stack a second store on the first.
    tapAndWait(storeButton, 1);
    EXPECT_EQ(allShown("DIAMOND SHOP").size(), 1u);
    EXPECT_FALSE(shows("Insufficient_Popup"));

    closePage();
    // The offer is still there beneath the closed store and can be declined as usual.
    tap(kClose);
    expectOnePurchaseOf(2);
    EXPECT_EQ(getDiamond(), 4);
}

using Insufficient = ShopsTest;

TEST_F(Insufficient, TheStoreButtonOpensThePageThatSellsWhatIsShort) {
    const auto goToStore = [this](Insufficient_Popup::Kind kind) {
        Insufficient_Popup::tell(playArea(), kind);
        wait(1.3);
        tapOn("Store");
        wait(0.9);
        EXPECT_FALSE(shows("Insufficient_Popup"));
    };
    goToStore(Insufficient_Popup::kCoin);
    EXPECT_FALSE(shows("PurchaseStore"));
    goToStore(Insufficient_Popup::kEnergy);
    EXPECT_TRUE(shows("ENERGY SHOP"));
}

TEST_F(Insufficient, ItsButtonsAreNotWhereTheyWillLandWhileItDrops) {
    Insufficient_Popup::tell(playArea(), Insufficient_Popup::kDiamond);
    // The spot where the close button comes to rest. The same tap does nothing during the drop and
    // closes the popup two seconds later.
    tapAndWait({590, 870}, 2);
    EXPECT_TRUE(shows("Insufficient_Popup"));
    tapAndWait({590, 870});
    EXPECT_FALSE(shows("Insufficient_Popup"));
}

}  // namespace
}  // namespace fennimore
