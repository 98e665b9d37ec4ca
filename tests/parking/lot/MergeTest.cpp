/*
 * Merges pairs by hand and by magnet, and checks when the lot and the save change. Between the
 * drop and the booking the save still holds both cars: about 0.4 s for a plain merge, and up to
 * 4.8 s for one that invents a level. The tests look just before and just after that moment, or
 * cut the wait short by a kill, the background or the back key. Cars, counts, card, achievements
 * and progress have to change together and once.
 */
#include "parking/lot/LotTest.h"

namespace fennimore {
namespace {

using MergeTest = LotTest;

TEST_F(MergeTest, TwoCarsBecomeOneOfTheNextLevel) {
    prepare({{2, 7}, {12, 7}});
    // Replaces the level 99 that prepare() saves, at which the bar stays empty; a merge into level
    // 8 now brings 10.
    store().save(keys::playerLevel(1), 3);
    toPlayArea();
    merge(7);
    // The checks at 0.3 and 0.45 s enclose the booking at 0.4 s.
    wait(0.3);
    EXPECT_EQ(saved(), (Cars{{2, 7}, {12, 7}}));
    wait(0.15);
    EXPECT_EQ(saved(), (Cars{{2, 8}}));
    EXPECT_TRUE(shows("Stage1_TopCar8.png"));
    EXPECT_EQ(lot().carCount(), 1);

    wait(1);
    EXPECT_EQ(getLevelProgress(1), 10);
    EXPECT_EQ(getTotalTimesParticularCarMergedInStage(7, 1), 1);
    EXPECT_EQ(DC_getTotalMergeCard(1), 1);
    EXPECT_FALSE(shows("UnlockPopup"));
}

TEST_F(MergeTest, UnequalCarsAndTopCarsArePutDown) {
    // Level 50 has no successor, and the other two cars differ, so neither drag may merge
    // anything.
    begin({{1, 50}, {4, 50}, {9, 2}, {12, 3}}, 50);
    const Cars before = saved();
    merge(50);
    drag(at(2), at(3));
    grant(Booster::Magnet);
    wait(0.1);
    tap(kMagnetButton);
    wait(8);
    // The magnet is spent although it finds no pair.
    EXPECT_EQ(getTotalMagnetBoosterUsed(1), 1);
    EXPECT_EQ(saved(), before);
}

// Both times count from the drop of the car.
struct Invention {
    int level;  ///< of the two cars, the highest invented
    double popupSeconds;
    double changeSeconds;
};

void PrintTo(const Invention& invention, std::ostream* out) {
    *out << "level " << invention.level;
}

class NewLevel : public LotTest, public testing::WithParamInterface<Invention> {};

// The popup shows the new car while the lot still holds the two old ones, which become one only later.
TEST_P(NewLevel, TheLotChangesWellAfterThePopupHasOpened) {
    const auto [level, popupSeconds, changeSeconds] = GetParam();
    const Cars before{{2, level}, {12, level}};
    begin(before, level);
    merge(level);
    // Each moment is checked 0.05 s before and after. For level 3 the popup is looked for at 1.25
    // and 1.35 s, and the lot at 4.75 and 4.85 s.
    wait(popupSeconds - 0.05);
    EXPECT_FALSE(shows("UnlockPopup"));
    wait(0.1);
    EXPECT_TRUE(shows("UnlockPopup"));
    wait(changeSeconds - popupSeconds - 0.1);
    EXPECT_EQ(carsOf(level).size(), 2u);
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(getHowManyCarsNumberOpenedInStage(1), level);
    EXPECT_EQ(getTotalCarMergedInStage(1), 0);

    wait(0.1);
    EXPECT_EQ(carsOf(level).size(), 0u);
    EXPECT_EQ(carsOf(level + 1).size(), 1u);
    EXPECT_EQ(saved(), (Cars{{2, level + 1}}));
    EXPECT_EQ(getHowManyCarsNumberOpenedInStage(1), level + 1);
    EXPECT_EQ(getTotalCarMergedInStage(1), 1);
    // The score of the new level has to be in the save as soon as the level counts as invented.
    EXPECT_EQ(toCoins(getStageCarRunningScorePerSecond(level + 1, 1)), carConfig(1, level + 1).score);
}

INSTANTIATE_TEST_SUITE_P(Timeline, NewLevel,
                         testing::Values(Invention{.level = 1, .popupSeconds = 0.3, .changeSeconds = 0.7},
                                         Invention{.level = 3, .popupSeconds = 1.3, .changeSeconds = 4.8}));

TEST_F(MergeTest, TheNewCarsPopupCanBeClosedBeforeTheLotChanges) {
    begin({{2, 3}, {12, 3}}, 3);
    merge(3);
    wait(4);
    tapOn("Got it");
    // Closing the popup neither hastens nor cancels the merge: at 4.6 s both cars are still there,
    // at 5.1 s they are one.
    wait(0.6);
    EXPECT_FALSE(shows("UnlockPopup"));
    EXPECT_EQ(saved(), (Cars{{2, 3}, {12, 3}}));
    wait(0.5);
    EXPECT_EQ(saved(), (Cars{{2, 4}}));
    EXPECT_EQ(carsOf(4).size(), 1u);
    EXPECT_EQ(getHowManyCarsNumberOpenedInStage(1), 4);
}

// The second pair merges while the first still waits for its moment: it invents nothing more.
TEST_F(MergeTest, APairThatMergesWhileAnotherInventsFollowsIt) {
    // The magnet takes the first pair at 2 s and the second at 4 s, while the first is not booked
    // before 6.8 s.
    begin({{2, 3}, {12, 3}, {5, 3}, {7, 3}}, 3);
    grant(Booster::Magnet);
    wait(0.1);
    tap(kMagnetButton);
    shown("PowerupIndicator").node->removeFromParent();
    size_t popups = 0;
    for (int frame = 0; frame < 450; ++frame) {  // 7.5 s: until the first pair has become one
        game().frame();
        // Keeps the largest number seen in a single frame, so even a brief second popup would be
        // noticed.
        popups = std::max(popups, allShown("UnlockPopup").size());
    }
    EXPECT_EQ(popups, 1u);
    EXPECT_EQ(carsOf(4).size(), 2u);
    EXPECT_EQ(saved().size(), 2u);
    EXPECT_EQ(getHowManyCarsNumberOpenedInStage(1), 4);
    EXPECT_EQ(getTotalCarMergedInStage(1), 2);
}

TEST_F(MergeTest, TheMagnetPassesOverAPairThatIsMerging) {
    begin({{2, 3}, {12, 3}}, 3);
    grant(Booster::Magnet);
    wait(0.1);
    tap(kMagnetButton);
    shown("PowerupIndicator").node->removeFromParent();
    wait(1.5);
    merge(3);  // the magnet looks for pairs 2 s after its start, while these two are merging
    // The merge lasts from 1.5 to 6.3 s, so the looks at 2, 4 and 6 s all fall into it and must
    // start no second merge of the pair.
    wait(6);
    EXPECT_EQ(saved(), (Cars{{2, 4}}));
    EXPECT_EQ(getTotalCarMergedInStage(1), 1);
    EXPECT_EQ(allShown("UnlockPopup").size(), 1u);
}

TEST_F(MergeTest, NoLevelIsInventedBehindTheShop) {
    prepare({{1, 2}, {2, 2}, {3, 5}, {4, 5}}, 5);
    grant(Booster::Magnet);
    // Started before the lot opens, so the magnet is already running when the shop covers the lot.
    Countdown::ofBooster(Booster::Magnet, 1).start();
    toPlayArea();
    tapOn("CommonScore_Panel_CarPlus.png");
    wait(12);
    // Level 3 is known, so that pair merges behind the shop; the fives would invent level 6 and
    // have to wait.
    EXPECT_EQ(saved(), (Cars{{2, 3}, {3, 5}, {4, 5}}));

    shown("ShopPopup").node->removeFromParent();
    wait(10);
    EXPECT_EQ(saved(), (Cars{{2, 3}, {4, 6}}));
}

TEST_F(MergeTest, AnOutgoingLotKeepsToItsOwnStage) {
    begin({{2, 3}, {12, 3}}, 3);
    merge(3);
    // Changes the selected stage while the merge is pending; the booking must go to the stage for
    // which the lot was built.
    globals.WhichStageSelected = 2;
    wait(6);
    EXPECT_EQ(saved(1), (Cars{{2, 4}}));
    EXPECT_EQ(saved(2), (Cars{{1, 1}}));
    EXPECT_EQ(getHowManyCarsNumberOpenedInStage(2), 1);
}

enum class Ending { Kill, BackgroundThenKill, BackThenKill, Back };

struct Moment {
    bool invents;
    double seconds;  ///< after the drop
    Ending ending;
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << (moment.invents ? "inventing, " : "plain, ") << moment.seconds << " s, ending "
         << static_cast<int>(moment.ending);
}

class MergeEnding : public LotTest, public testing::WithParamInterface<Moment> {
protected:
    // Pairs of level 4 invent level 5; pairs of level 3 become a level that is already known.
    static constexpr int kInvented = 4;

    // Carries out the interruption and comes back to the play area, so that the checks see what a
    // new lot makes of the save.
    void end(Ending ending) {
        if (ending == Ending::BackgroundThenKill) game().background();
        if (ending == Ending::BackThenKill || ending == Ending::Back) game().back();
        if (ending == Ending::Back) wait(6);  // on the screen that the back key left, or under the popup
        if (ending != Ending::Back) restart();
        toPlayArea();
        wait(1);  // for the level progress to arrive
    }

    // Counts only cars inside the lot, since a car sprite can also be shown elsewhere, as in the
    // popup.
    static std::vector<int> shownLevels() {
        std::vector<int> levels;
        for (const Shown& car : allShown("CarSprite")) {
            if (car.node->ancestor<CarLot>()) levels.push_back(car.node->tag());
        }
        return levels;
    }

    // isAchievementReached() takes an index, so the title is first looked up in the table.
    static bool reached(std::string_view title) {
        const auto found = std::ranges::find(kAchievements, title, &Achievement::title);
        return isAchievementReached(static_cast<int>(found - kAchievements.begin()), 1);
    }
};

// After the merge, the player has 25 merges and, when it invents, 5 cars: each earns an achievement.
TEST_P(MergeEnding, LeavesBothCarsOrTheWholeMergeCountedOnce) {
    const auto [invents, seconds, ending] = GetParam();
    const int level = invents ? kInvented : kInvented - 1;
    prepare({{2, level}, {12, level}}, kInvented);
    // At level 1 a merge brings five times the new car's level: 20 for the plain pair, 25 for the
    // inventing one.
    store().save(keys::playerLevel(1), 1);
    // One short of 25, so a merge that is lost or counted twice shows in the total.
    store().save(keys::merges(1), 24);
    toPlayArea();
    merge(level);
    wait(seconds);
    end(ending);

    const bool popupOpen = invents && seconds >= 1.3;  // it keeps the back key to itself
    const bool leftFirst =
        ending == Ending::BackgroundThenKill || (ending == Ending::BackThenKill && !popupOpen);
    // Leaving the lot books the merge early, and Ending::Back waits long enough in any case. With
    // an inventing pair, back and a kill at 1.2 s leave one car; at 1.5 s the popup takes the key,
    // and the kill leaves two.
    const bool merged = ending == Ending::Back || leftFirst || seconds >= (invents ? 4.8 : 0.4);
    EXPECT_FALSE(shows("UnlockPopup"));
    const Cars before{{2, level}, {12, level}};
    const Cars after{{2, level + 1}};
    const std::vector<int> shownAfter{level + 1};
    // The parentheses make two cars of this level; braces would list the numbers 2 and level.
    EXPECT_EQ(shownLevels(), merged ? shownAfter : std::vector(2, level));
    EXPECT_EQ(saved(), merged ? after : before);
    EXPECT_EQ(getTotalCarMergedInStage(1), merged ? 25 : 24);
    EXPECT_EQ(getTotalTimesParticularCarMergedInStage(level, 1), merged ? 1 : 0);
    EXPECT_EQ(DC_getTotalMergeCard(1), merged ? 1 : 0);
    EXPECT_EQ(getHowManyCarsNumberOpenedInStage(1), merged && invents ? 5 : 4);
    EXPECT_EQ(reached("Beginner"), merged);
    EXPECT_EQ(reached("Let's Invent"), merged && invents);
    EXPECT_EQ(getLevelProgress(1), merged ? 5 * (level + 1) : 0);

    // A lost merge must leave a pair that can merge again, and the totals below are then the same
    // as for one that went through.
    if (!merged) {
        merge(level);
        wait(6);
    }
    EXPECT_EQ(saved(), after);
    EXPECT_EQ(getTotalCarMergedInStage(1), 25);
    EXPECT_EQ(DC_getTotalMergeCard(1), 1);
    EXPECT_EQ(getHowManyCarsNumberOpenedInStage(1), invents ? 5 : 4);
    EXPECT_EQ(getLevelProgress(1), 5 * (level + 1));
}

// The times lie on both sides of the changes at 0.4, 1.3 and 4.8 s. Two kinds of merge, seven
// times and four endings give 56 cases.
std::vector<Moment> momentsAfterDrops() {
    std::vector<Moment> moments;
    for (const bool invents : {false, true}) {
        for (const double seconds : {0.1, 0.35, 0.5, 1.2, 1.5, 4.5, 5.0}) {
            for (const Ending ending :
                 {Ending::Kill, Ending::BackgroundThenKill, Ending::BackThenKill, Ending::Back})
                moments.push_back({invents, seconds, ending});
        }
    }
    return moments;
}

std::string nameOf(const testing::TestParamInfo<Moment>& info) {
    constexpr std::array kEndings{"Kill", "BackgroundThenKill", "BackThenKill", "Back"};
    const auto& [invents, seconds, ending] = info.param;
    // Rounding matters, as 0.35 s may come out just under 350 ms; with Back an inventing pair is
    // named "InventingAt350msBack".
    return fmt::format("{}At{}ms{}", invents ? "Inventing" : "Plain", std::lround(seconds * 1000),
                       kEndings.at(static_cast<size_t>(ending)));
}

INSTANTIATE_TEST_SUITE_P(AfterTheDrop, MergeEnding, testing::ValuesIn(momentsAfterDrops()), nameOf);

}  // namespace
}  // namespace fennimore
