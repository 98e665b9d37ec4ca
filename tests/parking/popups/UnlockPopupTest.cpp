/*
 * Covers the invention of a new car, both the booking that saves its figures and the popup that
 * presents it. Booking is tested through the saved values alone, while the popup tests enter the
 * play area, open the popup over it and let time pass until its parts have appeared. The two are
 * kept apart: the popup displays figures that must match what a later booking stores.
 */
#include "parking/popups/UnlockPopup.h"

#include "engine/effects/ParticleSystem.h"

#include "parking/hud/HudTest.h"
#include "parking/popups/Invention.h"

namespace fennimore {
namespace {

class UnlockPopupTest : public HudTest {
protected:
    static void unlock(int level) {
        // The popup hangs on the HUD's parent, so the play area must be open before this is
        // called.
        open<UnlockPopup>(*hud().parent(), 1000000, ModalPopupTag)->createCarUnlockPopup(level);
    }
};

TEST(Invention, ScoresAreRoundedToSinglePrecision) {
    // 7 x 1.5 is 10.5 and comes out as 10. A float holds 24 significant bits, so 16,777,217 turns
    // into 16,777,216.
    EXPECT_EQ(scoreOnTrack(7, 1.5f), 10u);
    EXPECT_EQ(scoreOnTrack(16'777'217, 1), 16'777'216u);
}

TEST_F(UnlockPopupTest, EveryLevelIsBookedOnce) {
    std::vector<int> raisedTheBox;
    for (int level = 2; level <= 27; ++level) {
        const int box = getStageCarOpenInBox(1);
        bookInvention(level, 1);
        // The second booking of the same level must leave the counts as they are.
        bookInvention(level, 1);
        EXPECT_EQ(getHowManyCarsNumberOpenedInStage(1), level);
        EXPECT_EQ(getTotalUnlockGameStage(), level < 26 ? 1 : 2);
        // A level is listed once for each step it adds to the box, so a rise of two would show as
        // a duplicate.
        raisedTheBox.insert(raisedTheBox.end(), static_cast<size_t>(getStageCarOpenInBox(1) - box), level);
    }
    EXPECT_THAT(raisedTheBox, testing::ElementsAre(6, 9, 11, 13, 15, 17, 19, 21, 22, 23, 24, 25, 26, 27));
}

// It shows what booking the level will save, and books nothing itself: the merge does that as it ends.
TEST_F(UnlockPopupTest, ShowsTheFiguresThatBookingSavesInItsOwnStage) {
    setCurrentEarningOfCarTrack(2, 2);
    toPlayArea(2);
    // The selected stage is changed after stage 2 is on screen, so a popup that read the global
    // would show stage 3's figures.
    globals.WhichStageSelected = 3;
    unlock(2);
    wait(2);
    const CarConfig car = carConfig(2, 2);
    EXPECT_TRUE(shows(fmt::format("+ {}", 2 * car.score)));
    EXPECT_EQ(getHowManyCarsNumberOpenedInStage(2), 1);

    bookInvention(2, 2);
    EXPECT_EQ(toCoins(getStageCarRunningScorePerSecond(2, 2)), 2 * car.score);
    EXPECT_EQ(toCoins(getStageCarPrice(2, 2)), car.price);
    EXPECT_EQ(getSpeedOfRunningCarInStage(2, 2), car.speed);
    EXPECT_EQ(figuresOf(2, 2).speed, car.speed);
    EXPECT_EQ(getHowManyCarsNumberOpenedInStage(3), 1);
}

TEST_F(UnlockPopupTest, RevealsTheCarBeforeItCanBeClosedAndAsksForOneAdvert) {
    toPlayArea();
    unlock(2);
    wait(0.9);
    EXPECT_FALSE(shows("Stage1_FrontCar2.png"));
    wait(1.2);
    EXPECT_TRUE(shows("Stage1_FrontCar2.png") && shows(carConfig(1, 2).name) &&
                shows("ShopLockedStage1Car2.png"));

    // Empties the log, so that only adverts asked for from here on are counted.
    game().host().takeCalls();
    tapOn("Got it");
    wait(1);
    // The tap 2.1 seconds after opening came too early to close it; a second later two closing
    // taps in a row still ask for one advert.
    ASSERT_TRUE(shows("UnlockPopup"));
    tapOn("Got it");
    tapOn("GiftShopClose.png");
    wait(0.6);
    EXPECT_FALSE(shows("UnlockPopup"));
    EXPECT_THAT(game().host().takeCalls(), testing::Contains("showInterstitialAd").Times(1));
}

TEST_F(UnlockPopupTest, TheLastCarShowsItsWholeEarningsAndNoSuccessor) {
    inventUpTo(kCarLevelCount);
    // The amount does not fit in 32 bits and must appear with all its digits.
    setStageCarRunningScorePerSecond(kCarLevelCount, 123'456'789'012, 1);
    toPlayArea();
    unlock(kCarLevelCount);
    wait(2);
    EXPECT_TRUE(shows("+ 123456789012"));
    EXPECT_FALSE(shows("Next"));
}

TEST_F(UnlockPopupTest, ItsConfettiBurstsTenShortOfTheirFilesFromBothCorners) {
    toPlayArea();
    unlock(2);
    game().frame();
    std::map<std::string, std::vector<size_t>> bursts;
    for (const auto& child : find<UnlockPopup>()->children()) {
        if (const auto* confetti = dynamic_cast<const ParticleSystem*>(child.get()))
            bursts[std::string(confetti->pictureName())].push_back(confetti->particleCount());
    }
    ASSERT_EQ(bursts.size(), 6u);
    for (int kind = 1; kind <= 6; ++kind) {
        const std::string file = fmt::format("ComParticleLeft{}.plist", kind);
        const size_t expected =
            kind == 2 || kind == 4 ? 0 : ParticleRecipes::current().recipe(file).burst - 10;
        // Each kind has two emitters, one for each corner, with equal counts; kinds 2 and 4 must
        // hold no particles.
        EXPECT_THAT(bursts[file], testing::ElementsAre(expected, expected)) << file;
    }
}

}  // namespace
}  // namespace fennimore
