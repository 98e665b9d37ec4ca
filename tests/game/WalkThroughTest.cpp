// The whole tutorial, across the lot, the HUD, the shop and the hub.
#include "bot/Sight.h"
#include "support/GameTest.h"

namespace fennimore {
namespace {

class WalkThrough : public GameTest {
protected:
    // Several bubbles share one step (six checks in a row expect kShop), so the number alone would
    // not show which one is up. Neither check ends the test; a failure names the bubble and the
    // walk goes on.
    void expectLesson(int step, std::string_view bubble) {
        wait(3);
        EXPECT_EQ(getWalkThroughHintStep(), step) << bubble;
        EXPECT_TRUE(shows(bubble)) << bubble;
    }

    // A fresh Sight at each call gives the car's place at that moment. at() throws when there are
    // too few cars.
    static Vec2 car(size_t index = 0) { return Sight().cars().at(index).centre(); }
    // value() throws if the first row has no such button, which ends the test there.
    void tapFirstRow() { tap(Sight().inRow(0, "ShopPurchasebtn.png").value()); }

    /// The new car's popup, and the new level's if that follows.
    void closePopups() {
        wait(3);
        while (const auto close = Sight().closeButton()) {
            tap(*close);
            wait(1);
            // The count is a member and is not reset between calls, so the fifth popup of the
            // whole test fails it. The assertion leaves only this function, not the test.
            ASSERT_LT(++popupsClosed_, 5);
        }
    }

private:
    int popupsClosed_ = 0;
};

TEST_F(WalkThrough, LeadsByTouchesFromTheBoxToTheDailyChallenges) {
    // Every launch marks the tutorial as finished, so it is rewound behind the title.
    toTitle();
    goToLesson(lesson::kNotStarted);
    globals.IsWalkThroughHint = true;
    wait(6);
    tapOn("Ms_Play.png");
    wait(3);

    expectLesson(lesson::kWaitForBox, "Wait Untill The Box Is Full!!");
    tapOn("Next");
    expectLesson(lesson::kMerge, "Merge The Car & Invent A New One");
    // Index 1 has to exist, so two cars must stand in the lot by now.
    game().drag(car(1), car(0));
    closePopups();
    expectLesson(lesson::kSendToTrack, "Drag The Car On The Track For Rent");
    game().drag(car(), globals.Point_PositonMap);
    expectLesson(lesson::kGoToTrack, "Let's Go To The Track");
    tapOn("CarParking_GoToTrackButton_Stage1.png");
    expectLesson(lesson::kGoToTrack, "Now Let's Head To Parking");
    tapOn("Common_MapButton_Parking.png");
    expectLesson(lesson::kRecall, "Tap To Get Back Your Car From The Track");
    tap(car());
    expectLesson(lesson::kSell, "Sell The Car And Earn Coins");
    game().drag(car(), shown("Common_DeleteButton.png").centre());
    expectLesson(lesson::kShop, "Come On! Let's Buy Something");

    tapOn("CommonScore_Panel_CarPlus.png");
    expectLesson(lesson::kShop, "Tap To Purchase The Car");
    tapFirstRow();
    expectLesson(lesson::kShop, "Time To Increase The Car Earnings On Track");
    tapOn("Track");
    expectLesson(lesson::kShop, "Tap To Puchase");
    tapFirstRow();
    expectLesson(lesson::kShop, "Get Some Discount Coupon Here!");
    tapOn("Coupon");
    expectLesson(lesson::kShop, "Tap To Puchase");
    tapFirstRow();
    // Only the number is checked for this step, and straight after the tap, so the purchase itself
    // has to move the tutorial on without any waiting.
    EXPECT_EQ(getWalkThroughHintStep(), lesson::kCloseShop);
    wait(1);
    tapOn("GiftShopClose.png");
    expectLesson(lesson::kTapCharacter, "Here, You Get Your Boosters & Rewards");

    tapOn("Mechanic");
    expectLesson(lesson::kOpenJackpot, "Here, You Will Get Free Rewards!");
    tapOn("AchivementJackpotBtn.png");
    expectLesson(lesson::kOpenUpgrades, "Here, You Can Purchase Your Boosters!");
    tapOn("AchivementSpeed2xBtn.png");
    // The step already counts as finished while the last bubble is still up. The hint flag is
    // checked only after the tap that follows.
    expectLesson(lesson::kFinished, "Here, You Will Get Your Daily Challenges");
    tapOn("AchivementDailyChallangeBtn.png");
    wait(1);
    EXPECT_EQ(Sight().screen(), "DailyChallange");
    EXPECT_FALSE(globals.IsWalkThroughHint);

    // The game is handed over with all its buttons, and the box delivers again.
    closePopups();
    for (const char* button : {"Mechanic", "CommonScore_Panel_Setting.png", "CommonScore_Panel_CarPlus.png",
                               "Common_DeleteButton.png", "CarParking_GoToTrackButton_Stage1.png"})
        EXPECT_TRUE(Sight().button(button)) << button;
    wait(11);
    // A single car could be the one bought in the shop, so there must be more than one to show a
    // delivery.
    EXPECT_GT(Sight().cars().size(), 1u);
}

}  // namespace
}  // namespace fennimore
