/*
 * Checks the HUD over the play area: its figures, the screens its buttons open, the daily gift,
 * the stage tabs and the leaderboard. Buttons on the bar are tapped at fixed points, so a change
 * of layout has to be followed in the constants below. Several are tapped twice in a row, because
 * the second tap must not open another screen, switch a further stage or ask for another ad.
 */
#include "parking/hud/HudTest.h"
#include "parking/hud/TopBar.h"

#include "core/screen/CarPictures.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Texture.h"

namespace fennimore {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr Vec2 kMenu{31, 1105};
constexpr Vec2 kEnergyBox{399, 1105};
constexpr Vec2 kDiamondBox{565, 1105};
constexpr Vec2 kMechanic{67, 960};
constexpr Vec2 kMapButton{581, 998};
constexpr Vec2 kLeftTab{32, 568};
constexpr Vec2 kRightTab{608, 568};

TEST_F(HudTest, FollowsTheBalances) {
    toPlayArea();
    EXPECT_THAT(texts(), IsSupersetOf({"500", "100", "10", "0/sec"}));

    // 500 + 123,000 = 123,500 is shown as 123K, and the coins of stage 2 leave it alone. 100 - 58
    // leaves 42, and 10 + 7 makes 17.
    INCCoin(123'000, 1);
    INCCoin(5'000'000, 2);
    INCDiamond(7);
    DECGrocery(58);
    wait(0.1);
    EXPECT_THAT(texts(), IsSupersetOf({"123K", "42", "17"}));
}

TEST_F(HudTest, EachButtonOpensItsScreenOnceAndTheHudStepsBack) {
    const struct {
        Vec2 button;
        const char* screen;
        int tag;
    } cases[] = {{kMenu, "Popup_Menu", HudPopupTag},
                 {kEnergyBox, "PurchaseStore", kStoreTag},
                 {kDiamondBox, "PurchaseStore", kStoreTag},
                 {kMechanic, "AchivementPopup", ModalPopupTag}};
    toPlayArea();
    for (const auto& [button, screen, tag] : cases) {
        SCOPED_TRACE(screen);
        tap(button);
        tap(button);
        wait(1);
        ASSERT_EQ(allShown(screen).size(), 1u);
        EXPECT_EQ(hud().menuButton().opacity(), kDimmed);
        // Only the store takes the plus signs away; behind the other screens they stay.
        EXPECT_EQ(shows("CommonScore_Panel_PlusSign.png"), tag != kStoreTag);
        EXPECT_FALSE(shows("LevelGauge") || shows("Common_Stage_Button2_2.png"));
        EXPECT_THAT(game().sound().looping(), IsEmpty());

        // The tag finds the opened screen among the HUD's children; its removal alone must bring
        // the HUD and the track's sound back.
        hud().removeChildByTag(tag);
        wait(0.1);
        EXPECT_EQ(hud().menuButton().opacity(), 255);
        EXPECT_TRUE(shows("LevelGauge") && shows("Common_Stage_Button2_2.png"));
        EXPECT_THAT(game().sound().looping(), ElementsAre("car run on main track.mp3"));
    }
}

TEST_F(HudTest, IgnoresTapsUnderAnInterstitial) {
    toPlayArea();
    globals.isInterStialAdDisplay = true;
    tap(kDiamondBox);
    EXPECT_FALSE(shows("PurchaseStore"));
}

TEST_F(HudTest, TheDailyGiftStaysDueUntilClaimedOrTurnedDown) {
    for (const std::string_view button : {"Claim", "GiftShopClose.png"}) {
        SCOPED_TRACE(button);
        makeDailyGiftDue(wallClock().now());
        toPlayArea();
        // Entering a second time without an answer shows that the gift remains due.
        toPlayArea();
        ASSERT_TRUE(shows("DailyGiftPopup"));
        tapOn(button);
        wait(0.1);
        ASSERT_TRUE(shows("DailyGiftPopup"));
        EXPECT_FALSE(shows("CommonScore_Panel_LevelProgressBack.png"))
            << "the small coin counter stands in for the level bar while the gift is shown";
        // Claiming leads on to a page that has to be closed; turning the gift down has no such
        // step.
        if (button == "Claim") {
            wait(3);
            closePage();
        }
        wait(0.6);
        EXPECT_TRUE(shows("CommonScore_Panel_LevelProgressBack.png"));
        toPlayArea();
        EXPECT_FALSE(shows("DailyGiftPopup"));
    }
}

TEST_F(HudTest, TheMapButtonCountsTheCarsAndLeadsBackToTheLot) {
    // Blocks 1 to 11 of 12 are filled, and the free one is left for the drop box.
    for (int block = 1; block < kParkingBlockCount; ++block) setCarNumberAtParkingBlock(block, 1, 1);
    toPlayArea();
    EXPECT_FALSE(shows("MapButton"));

    tapOn("CarParking_GoToTrackButton_Stage1.png");
    wait(1);
    EXPECT_TRUE(shows("11/12"));
    EXPECT_FALSE(shows("Common_Stage_Button2_2.png"));

    wait(12);  // for the drop box
    EXPECT_TRUE(shows("Full"));
    EXPECT_EQ(shown("Common_MapButton_Glow.png").node->color(), kRed);

    tap(kMapButton);
    EXPECT_TRUE(globals.ISParkingViewOpen);
    EXPECT_FALSE(shows("MapButton"));
}

TEST_F(HudTest, ALockedStageSaysHowToUnlockIt) {
    toPlayArea();
    tap(kRightTab);
    wait(0.5);
    EXPECT_THAT(texts(), Contains("Merge 2 Y Level Cars In Road Ways To Unlock Racing Arena"));
    wait(3);
    setTotalUnlockGameStage();
    // With one more stage unlocked, the left tab still leads from stage 1 round to a locked one,
    // whose condition names a different arena.
    tap(kLeftTab);
    wait(0.5);
    EXPECT_THAT(texts(), Contains("Merge 2 Y Level Cars In Racing Arena To Unlock Vintage Street"));
    EXPECT_EQ(globals.WhichStageSelected, 1);
}

TEST_F(HudTest, TheTabsLeadRoundTheStages) {
    store().save(keys::unlockedStages, kStageCount);
    toPlayArea();
    // The steps wrap at both ends: right from 3 leads to 1, and left from 1 leads to 3.
    for (const auto& [tab, stage] :
         {std::pair{kRightTab, 2}, {kRightTab, 3}, {kRightTab, 1}, {kLeftTab, 3}, {kLeftTab, 2}}) {
        game().host().takeCalls();
        tap(tab);
        tap(tab);
        wait(1.5);
        EXPECT_EQ(hud().stage(), stage);
        EXPECT_THAT(game().host().takeCalls(), Contains("showInterstitialAd").Times(1));
        EXPECT_THAT(game().sound().looping(), ElementsAre("car run on main track.mp3"));
    }
}

// A game that draws begins to decode the next stage's sheet as its button is tapped.
TEST_F(HudTest, TheTitleLetsGoOfTheSheetOfAStageSwitchCutShort) {
    game().draw();
    setTotalUnlockGameStage();
    toPlayArea();
    // Holding the textures here keeps the objects alive, so they can still be asked about their
    // pixels after the title has let go.
    const std::shared_ptr<Texture> first = spriteFrames().picture(showcaseFrame(1, 1))->texture;
    const std::shared_ptr<Texture> second = spriteFrames().picture(showcaseFrame(1, 2))->texture;
    tap(kRightTab);
    // Going back at once cuts the switch short while the second sheet may still be decoding; the
    // loop below waits for that to end before the release is checked.
    game().back();
    ASSERT_TRUE(shows("MainScreen"));
    ASSERT_TRUE(second->holdsPixels());
    while (second->isDecoding()) game().frame();
    wait(0.2);
    EXPECT_FALSE(second->holdsPixels());
    EXPECT_TRUE(first->holdsPixels());
}

TEST_F(HudTest, ABarThatFillsDuringAStageSwitchRaisesItsOwnStageOnReturn) {
    setTotalUnlockGameStage();
    toPlayArea();
    setLevelProgress(kFullLevelProgress, 1);
    // The tab is tapped at once, before the popup for the full bar has come up. Stage 2 must then
    // neither show it nor gain a level.
    tap(kRightTab);
    wait(2);
    EXPECT_FALSE(shows("LevelUpPopup"));
    EXPECT_EQ(getStageLevelNumber(2), 1);

    tap(kLeftTab);
    wait(2);
    EXPECT_EQ(allShown("LevelUpPopup").size(), 1u);
    EXPECT_EQ(getStageLevelNumber(1), 2);
    EXPECT_EQ(getLevelProgress(1), 0);
}

TEST_F(HudTest, TheMechanicLeadsTheTutorialOnToTheRewards) {
    toPlayArea();
    goToLesson(lesson::kTapCharacter);
    // The tap itself moves the step from the character lesson to the achievements, and the
    // tutorial goes on.
    tap(kMechanic);
    EXPECT_EQ(getWalkThroughHintStep(), lesson::kOpenAchievements);
    EXPECT_TRUE(globals.IsWalkThroughHint);
}

// The badge marks the portrait, which stands out of sight; the mechanic carries none.
TEST_F(HudTest, ARewardToClaimShowsNoMarkOnTheHud) {
    toPlayArea();
    store().save(keys::merges(1), 25);
    wait(0.1);
    // Without a reward to claim, the missing marks would prove nothing.
    ASSERT_TRUE(isAchivmentAvailable(1));
    EXPECT_TRUE(shows("Mechanic"));
    for (const Shown& mark : allShown("Common_ExclamationMark.png"))
        EXPECT_FALSE(mark.node->ancestor<CommonPlayArea_ScorePanel>()) << "at " << mark.centre().x;
}

TEST_F(HudTest, TheLeaderboardButtonSignsInFirstAndThenSubmitsTheStagesLevel) {
    store().save(keys::playerLevel(2), 7);
    toPlayArea(2);
    // The ids go by stage, so stage 2 submits its level 7 under the second one.
    globals.LeaderboardId = {"first", "second", "third"};
    find<TopBar>()->leaderboardButton().setPosition({320, 1040});
    const auto callsAfterTap = [this] {
        game().host().takeCalls();
        tapOn("LearboardButton.png");
        wait(0.4);
        return game().host().takeCalls();
    };
    // Signed out, the tap only asks to sign in. The flag is then set by hand, and the score must
    // go in before the board is shown.
    EXPECT_THAT(callsAfterTap(), ElementsAre("signin"));
    globals.isSignIn = true;
    EXPECT_THAT(callsAfterTap(), ElementsAre("submitScore second 7", "showLeaderboard second"));
}

}  // namespace
}  // namespace fennimore
