/*
 * Tests two ways in which the play area guides or holds back the player: the hint bubble of the
 * walkthrough and the back key. The bubble tests open a hint, wait for it to pop in and then look
 * at its place, its button or its end. The back key tests check when a press leads to the title
 * and which overlays make it wait.
 */
#include "parking/hud/CommonPlayArea_ScorePanel.h"
#include "parking/popups/CongratulationPopup.h"
#include "parking/popups/PowerupIndicator.h"
#include "playarea/PlayAreaTest.h"

namespace fennimore {
namespace {

constexpr std::string_view kBubble = "WalkThroughHint_TextPopup1.png";

using BubbleTest = PlayAreaTest;
using BackKeyTest = PlayAreaTest;

TEST_F(BubbleTest, StandsClearOfItsTarget) {
    toTrack();
    const struct {
        int step;
        float target, bubble;
    } cases[] = {{lesson::kMerge, 700, 500}, {lesson::kMerge, 568, 768}, {lesson::kSell, 600, 1000}};
    // In the merge lesson the bubble stands 200 away, below a target at 568 and above one at 700
    // in their coordinates; in the sell lesson it stands 400 away, 600 giving 1000.
    for (const auto& [step, target, bubble] : cases) {
        goToLesson(step);
        area().showWalkThrougHintPopup({100, target}, 1, "Let's Go To The Track");
        wait(0.6);
        EXPECT_EQ(shown(kBubble).centre(), Vec2(370, bubble));
    }
}

TEST_F(BubbleTest, StaysAwayWhenHiddenWhilePoppingIn) {
    toTrack();
    area().showWalkThrougHintPopup(kWindowCentre, 1, "Let's Go To The Track");
    // Short of the 0.6 seconds given to it elsewhere, so the hint is hidden while still growing
    // and must not finish its entrance.
    wait(0.2);
    area().hideWalkThroughHintPopup();
    wait(1);
    EXPECT_FALSE(shows(kBubble));
}

TEST_F(BubbleTest, NextDropsOneCarHoweverOftenItIsTapped) {
    toPlayArea();
    const auto parked = [] {
        int cars = 0;
        for (int block = 1; block <= kParkingBlockCount; ++block)
            cars += getCarNumberAtParkingBlock(block, 1) > 0;
        return cars;
    };
    const int before = parked();
    for (const int drops : {1, 2}) {
        area().showWalkThrougHintPopup({321, 164}, 1, "Wait Untill The Box Is Full!!");
        area().showBubbleNextButton();
        wait(0.6);
        constexpr std::string_view kNext = "WalkThroughHint_TextPopup_Next.png";
        EXPECT_NE(shown(kNext).node->tag(), 10);
        tapOn("Next");
        // The first tap sets the tag to 10, which marks the button as used; the second tap must
        // then drop nothing.
        EXPECT_EQ(shown(kNext).node->tag(), 10);
        tapOn("Next");
        wait(2);
        EXPECT_FALSE(shows(kBubble));
        // Both counts run on over the rounds: one drop after the first, two after the second.
        EXPECT_EQ(DC_getTotalBoxBooster(1), drops);
        EXPECT_EQ(parked(), before + drops);
    }
}

TEST_F(BubbleTest, AFirstUseHintShowsOnceAndEndsWithTheBooster) {
    grant(Booster::Rainbow);
    store().save(keys::rainbowHintDone, false);
    toPlayArea();
    EXPECT_FALSE(shows(kBubble)) << "the lot hides the button";

    // Closing the lot uncovers the booster button, and only then does the hint appear and dim the
    // menu.
    area().parkingView().closeCarParkingView();
    wait(0.6);
    EXPECT_TRUE(shows("Use Rainbow To Double The Coins On The Track."));
    EXPECT_TRUE(globals.IsWalkThroughHint);
    EXPECT_EQ(area().hud().menuButton().opacity(), kDimmed);

    tap(kRainbowButton);
    wait(kBannerSeconds);
    EXPECT_FALSE(shows(kBubble));
    EXPECT_FALSE(globals.IsWalkThroughHint);
    EXPECT_EQ(area().hud().menuButton().opacity(), 255);
}

TEST_F(BackKeyTest, LeadsToTheTitleAfterTheFirstSecond) {
    scenes().replace(sceneFactories.playArea());
    wait(0.5);
    game().back();
    // Half a second in, the key is ignored; the next press comes at 1.1 seconds and works.
    ASSERT_TRUE(find<Car_PlayArea1>());
    wait(0.6);
    game().back();
    EXPECT_TRUE(shows("MainScreen"));
    EXPECT_THAT(game().sound().looping(), testing::Not(testing::Contains("car run on main track.mp3")));
}

TEST_F(BackKeyTest, WaitsForPopupsButNotForABanner) {
    toPlayArea();
    // A popup holds the key back wherever it hangs, on the play area itself, the score panel or
    // the lot.
    for (Node* host : std::initializer_list<Node*>{&area(), &area().scorePanel(), &area().parkingView()}) {
        Node* popup = open<CongratulationPopup>(*host, 10000);
        game().back();
        ASSERT_TRUE(find<Car_PlayArea1>());
        popup->removeFromParent();
    }
    // The banner carries the modal tag and still does not stop the key.
    open<PowerupIndicator>(area(), 1000, ModalPopupTag)->PowerAction(Banner::Speed2X);
    game().back();
    EXPECT_FALSE(find<Car_PlayArea1>());
}

}  // namespace
}  // namespace fennimore
