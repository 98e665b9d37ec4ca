/*
 * Checks what a player gains by levelling up: the diamonds, lanes and boosters granted for a
 * level, and the popup that reports them. The first tests call the reward functions directly and
 * compare saved balances before and after each grant. The later ones open the play area, trigger a
 * level-up and read the result from the screen tree. Saved values must be set before the play area
 * is entered, since the screens are built from them.
 */
#include "core/screen/Factories.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "parking/hud/HudTest.h"
#include "parking/popups/LevelRewards.h"

namespace fennimore {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;

using LevelUpPopupTest = HudTest;

// A total over the booster kinds in stage 1, useful only as a difference: a grant of two of one
// kind and one each of two kinds look alike.
int boostersHeld() {
    int held = 0;
    for (const Booster booster : kBoosters) held += getTotalBoosterValue(booster, 1);
    return held;
}

TEST(LevelRewards, DiamondsFollowTheCarsInvented) {
    const struct {
        int cars;
        std::uint32_t roll;
        int diamonds;
    } cases[] = {{1, 0, 3},   {6, 2, 5},   {6, 3, 3},   {7, 0, 6},    {15, 2, 10}, {16, 5, 15},
                 {25, 0, 15}, {26, 6, 20}, {40, 5, 35}, {41, 10, 45}, {50, 11, 35}};
    // The roll is passed in, so a random choice becomes repeatable: 6 cars pay 5 diamonds at roll
    // 2 but 3 at roll 3.
    for (const auto& [cars, roll, diamonds] : cases)
        EXPECT_EQ(milestoneDiamonds(cars, roll), diamonds) << cars;
}

TEST_F(LevelUpPopupTest, TheBarShowsTenLevelsAtATime) {
    const auto bar = [](int level) {
        return std::pair{advanceLevelWindow(level, 1), levelBarPercent(level)};
    };
    // Each level fills a tenth and the marker sits in its middle: level 4 gives 3 x 10 + 5 = 35,
    // and level 11 opens a new window at 5.
    EXPECT_THAT(bar(4), Pair(1, 35));
    EXPECT_THAT(bar(10), Pair(1, 95));
    EXPECT_THAT(bar(11), Pair(11, 5));
}

TEST_F(LevelUpPopupTest, LanesComeFirstThenBoostersWithDiamondsAtTheMilestones) {
    std::string lanes, diamonds;
    std::vector<int> boosters;
    for (int level = 2; level <= 14; ++level) {
        const int lanesBefore = getTotalCarTrackOpenInStage(1);
        const int diamondsBefore = getDiamond();
        const int boostersBefore = boostersHeld();
        grantLevelReward(level, 1);
        lanes += getTotalCarTrackOpenInStage(1) > lanesBefore ? 'L' : '.';
        diamonds += getDiamond() > diamondsBefore ? 'D' : '.';
        boosters.push_back(boostersHeld() - boostersBefore);
    }
    // The first character is level 2, so lanes stop after level 10 and diamonds fall on levels 4,
    // 7, 10 and 14.
    EXPECT_EQ(lanes, "LLLLLLLLL....");
    EXPECT_EQ(diamonds, "..D..D..D...D");
    EXPECT_THAT(boosters, ElementsAre(2, 1, 1, 0, 1, 0, 0, 0, 0, 1, 1, 1, 0));
    for (const Booster booster : kBoosters) EXPECT_TRUE(getIsBoosterOpened(booster, 1));
}

TEST_F(LevelUpPopupTest, ShowsWhatItCreditedAndClosesOnceTheLotKnows) {
    store().save(keys::playerLevel(1), 3);
    toPlayArea();
    levelUp();
    EXPECT_EQ(getStageLevelNumber(1), 4);
    EXPECT_TRUE(getIsBoosterOpened(Booster::Magnet, 1));
    EXPECT_THAT(texts(), IsSupersetOf({"Lv.1", "Lv.4", "Lv.7", "Lv.10", "+1"}));
    const auto* badge = find<Label>(shown("LevelupUnlockdiamond.png").node);
    EXPECT_EQ(badge->text(), std::to_string(getDiamond() - 10));

    tapOn("GiftShopClose.png");
    wait(0.6);
    // The first tap leaves the level-up open; only the second clears the flag, at once, while the
    // popup itself is gone a little later.
    EXPECT_TRUE(globals.IsLevelUpOpen);
    EXPECT_TRUE(shows("0/2"));

    tapOn("GiftShopClose.png");
    EXPECT_FALSE(globals.IsLevelUpOpen);
    wait(0.6);
    EXPECT_FALSE(shows("LevelUpPopup"));
}

// The marks at the bar's ends have boxes that reach past the screen's edges.
TEST_F(LevelUpPopupTest, TheBarsMarksStayWholeOnTheScreenInALongLanguage) {
    globals.LanguageID = 19;  // German
    store().save(keys::levelUpWindowStart(1), 91);
    toPlayArea();
    levelUp();
    game().engine().compose();
    int marks = 0;
    for (const Shown& each : screenTree()) {
        const auto* label = dynamic_cast<const Label*>(each.node);
        if (!label || !label->text().starts_with("Lv.")) continue;
        ++marks;
        const float width = TextLayout::wrapped(languageFont(kRoundedFont), decodeUtf8(label->text()),
                                                label->shownFontSize(), 0)
                                .extent.width;
        EXPECT_GE(each.centre().x - width / 2, 0) << label->text();
        EXPECT_LE(each.centre().x + width / 2, kWindow.width) << label->text();
    }
    // Without this count the loop would pass even if it found no marks.
    EXPECT_EQ(marks, 4);
}

}  // namespace
}  // namespace fennimore
