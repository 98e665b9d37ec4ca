/*
 * Plays the magnet and the oil can on the lot and checks stock, timing and coins. The oil tests
 * rest on one sum: a run is thirty payouts, each a fifth of the car's score per second with the
 * fraction dropped. Two parameterized suites interrupt a run by background, back key or restart,
 * and compare the final balance with that sum. Both then restart once more, to show that nothing
 * is paid twice.
 */
#include "parking/lot/LotTest.h"

namespace fennimore {
namespace {

class LotBoostersTest : public LotTest {
protected:
    // Cars and stock are saved before the play area opens, so the lot is built with both in place.
    void beginWith(Booster booster, int stock, const Cars& cars) {
        prepare(cars);
        grant(booster, stock);
        toPlayArea();
    }
};

TEST_F(LotBoostersTest, TheMagnetMergesOnePairEveryTwoSeconds) {
    beginWith(Booster::Magnet, 2, {{1, 3}, {2, 3}, {4, 3}, {5, 6}, {6, 6}});
    tap(kMagnetButton);
    // The magnet acts at 2 s and a plain merge is booked about 0.4 s later, so 2.7 s sees one pair
    // done and 4.7 s sees two.
    wait(2.7);
    EXPECT_EQ(saved(), (Cars{{2, 4}, {4, 3}, {5, 6}, {6, 6}}));
    wait(2);
    EXPECT_EQ(saved(), (Cars{{2, 4}, {4, 3}, {6, 7}}));

    // A tap while the magnet runs must not spend another: two were granted and one remains.
    tap(kMagnetButton);
    EXPECT_EQ(getTotalBoosterValue(Booster::Magnet, 1), 1);
}

TEST_F(LotBoostersTest, TheMagnetRunsItsThreeMinutesAcrossMidnightAndARestart) {
    beginWith(Booster::Magnet, 1, {{1, 3}});
    // A minute before midnight, so the date changes during the run of 180 s.
    wallClock().set({.year = 2026, .month = 3, .day = 14, .hour = 23, .minute = 59});
    tap(kMagnetButton);
    wait(30);
    toPlayArea();
    wait(130);
    // About 160 s have gone by since the tap, so the magnet still has time to merge this pair
    // after the lot was rebuilt.
    lot().showParkingBlockBox(2, 3);
    wait(6);
    EXPECT_EQ(saved(), (Cars{{2, 4}}));

    wait(15);
    EXPECT_FALSE(Countdown::ofBooster(Booster::Magnet, 1).isRunning());
    // Now over 180 s: the new level-4 car makes a pair with block 2, and the pair must stay
    // unmerged.
    lot().showParkingBlockBox(1, 4);
    wait(6);
    EXPECT_EQ(saved(), (Cars{{1, 4}, {2, 4}}));
}

TEST_F(LotBoostersTest, TheMagnetLeavesADragAloneAndDoesNotStrandIt) {
    beginWith(Booster::Magnet, 1, {{1, 2}, {3, 2}, {10, 5}});
    tap(kMagnetButton);
    shown("PowerupIndicator").node->removeFromParent();
    // One car of the level-2 pair is held over the track when the magnet looks for pairs at 2 s,
    // so nothing may merge.
    hold(at(2), kTrack);
    wait(3);
    EXPECT_EQ(getTotalCarMergedInStage(1), 0);

    // Gives the magnet a level-5 pair for its look at 4 s. The finger is then lifted while that
    // merge has touch switched off, and the held car must still reach its lane.
    lot().showParkingBlockBox(12, 5);
    wait(1.1);
    ASSERT_FALSE(lot().isTouchEnabled());
    game().up(kTrack);
    EXPECT_EQ(laneOf(1), 1);
    wait(4);
    EXPECT_EQ(saved(), (Cars{{1, 2}, {3, 2}, {12, 6}}));
}

TEST_F(LotBoostersTest, OilIsSpentOnlyOnAnUnoiledCarAndPaysThirtyTimes) {
    beginWith(Booster::Oil, 2, {{6, 4}});
    // A fifth of 54 is 10.8, so a payout is 10 coins and the run brings 300.
    setStageCarRunningScorePerSecond(4, 54, 1);
    // The can is dropped on empty ground, on the car, and on the car again while it is oiled. The
    // stock falls by one, although getTotalOilBoosterUsed() counts all three drops.
    for (const bool onCar : {false, true, true}) {
        drag(kOilButton, onCar ? at(4) : Vec2{320, 900});
        wait(0.4);
    }
    wait(20);
    EXPECT_EQ(coinBalance(1), 500u + 30 * 10);
    EXPECT_EQ(getTotalBoosterValue(Booster::Oil, 1), 1);
    EXPECT_EQ(getTotalOilBoosterUsed(1), 3);
    EXPECT_EQ(DC_getTotalOilBooster(1), 1);
    EXPECT_EQ(allShown("Parking_BoosterOil.png").size(), 1u);
}

TEST_F(LotBoostersTest, AMergeOrASaleEndsTheOilAndTheNextCanIsFull) {
    beginWith(Booster::Oil, 3, {{2, 4}, {12, 4}});
    setStageCarRunningScorePerSecond(5, 50, 1);
    // Returns what the balance gained while the given time passed, so 0 means that no run is
    // paying.
    const auto earnedIn = [this](double seconds) {
        const Coins before = coinBalance(1);
        wait(seconds);
        return coinBalance(1) - before;
    };

    drag(kOilButton, at(4));
    EXPECT_GT(earnedIn(2), 0u);
    merge(4);
    EXPECT_EQ(earnedIn(3), 0u);

    drag(kOilButton, at(5));
    EXPECT_GT(earnedIn(2), 0u);
    drag(at(5), kBin);
    // The new car has the level and the block of the one just sold, so a run still tied to either
    // would show up as earnings.
    lot().showParkingBlockBox(2, 5);
    EXPECT_EQ(earnedIn(3), 0u);

    const Coins before = coinBalance(1);
    drag(kOilButton, at(5));
    wait(20);
    // The earlier runs were cut short after about 2 s, yet this one pays all thirty times: nothing
    // of their progress carries over.
    EXPECT_EQ(coinBalance(1) - before, 30u * 10);
}

TEST_F(LotBoostersTest, APayoutRisesFromItsCarWithItsCoinBesideTheDigits) {
    beginWith(Booster::Oil, 4, {{1, 1}, {5, 2}, {8, 3}, {10, 4}});
    const struct {
        int level;
        Coins payout;
    } cases[] = {{1, 0}, {2, 7}, {3, 1'500'000'000}, {4, 1'000'000'000'000'000}};
    // Multiplying by five undoes the division in the payout. The amounts run from one digit to
    // sixteen, so the label's width varies widely.
    for (const auto& [level, payout] : cases) setStageCarRunningScorePerSecond(level, payout * 5, 1);

    for (const auto& [level, payout] : cases) {
        wait(0.5);  // for the oil button to be ready again
        drag(kOilButton, at(level));
        const std::string text = fmt::format("+{}", payout);
        // Gives the label up to a second to appear and stops at its first frame, before it has
        // risen far from the car.
        for (int frame = 0; frame < 60 && !shows(text); ++frame) wait(1.0 / 60);
        const Shown label = shown(text);
        const auto coins = allShown("ForParticle_Coin.png");
        // Finds the coin whose parent is this label, because other coins may be on screen.
        const auto coin =
            std::ranges::find(coins, label.node, [](const Shown& each) { return each.node->parent(); });
        ASSERT_NE(coin, coins.end()) << text;
        // The digits alone are centred on the car; the coin hangs to their right and does not
        // shift them.
        EXPECT_NEAR(label.centre().x, at(level).x, 0.5) << text;
        EXPECT_NEAR(coin->centre().x, label.box.right + 10, 0.5) << text;
        EXPECT_NEAR(coin->centre().y, label.centre().y, 0.5) << text;
        EXPECT_LE(label.box.right, coin->box.left + 0.01) << text;
    }
}

// nameOf() uses these values as indexes into its list of names, so both must keep the same order.
enum class Ending { Kill, BackgroundThenKill, BackThenKill, Back, BackgroundThenForeground };

struct OilMoment {
    double seconds;  ///< after the drop of the can
    Ending ending;
};

// GoogleTest calls this to describe a parameter; without it a failure would show the raw bytes of
// the struct.
void PrintTo(const OilMoment& moment, std::ostream* out) {
    *out << moment.seconds << " s, ending " << static_cast<int>(moment.ending);
}

class OilEnding : public LotBoostersTest, public testing::WithParamInterface<OilMoment> {
protected:
    /// Waits frame by frame, and counts the frames in which the balance rose.
    int payoutsIn(double seconds) {
        int payouts = 0;
        // The game is stepped at 60 frames a second; rounding keeps a product just below a whole
        // number from losing a frame.
        for (auto frames = std::llround(seconds * 60); frames > 0; --frames) {
            const Coins before = coinBalance(1);
            game().frame();
            // The comparison adds 0 or 1, so a frame counts once however much it paid.
            payouts += coinBalance(1) > before;
        }
        return payouts;
    }
};

// 30 payouts of a fifth of 2,270 coins a second.
TEST_P(OilEnding, PaysTheWholeRunOnce) {
    const auto [seconds, ending] = GetParam();
    constexpr Coins kRun = 30 * 454;
    beginWith(Booster::Oil, 1, {{6, 4}});
    setStageCarRunningScorePerSecond(4, 2270, 1);
    const Coins before = coinBalance(1);
    drag(kOilButton, at(4));
    int payouts = (coinBalance(1) > before) + payoutsIn(seconds);  // the drop's frame pays the first

    if (ending == Ending::BackgroundThenKill || ending == Ending::BackgroundThenForeground) {
        const Coins paid = coinBalance(1);
        game().background();
        wait(3);
        EXPECT_EQ(coinBalance(1), paid) << "the background pays nothing of the run";
    }
    if (ending == Ending::BackThenKill || ending == Ending::Back) game().back();
    if (ending == Ending::BackgroundThenForeground) {
        game().foreground();
        payouts += payoutsIn(20);
        EXPECT_EQ(payouts, 30) << "the run goes on after the return";
    } else {
        // Back alone leaves the process running; the other endings here lose everything that was
        // not saved.
        if (ending != Ending::Back) restart();
        toPlayArea();
        wait(20);
    }
    // Killed at 0 s, the run has paid 454 of its 13'620 coins, and the rest must still arrive
    // after the return.
    EXPECT_EQ(coinBalance(1), before + kRun);
    EXPECT_THAT(texts(), testing::Contains(valueConverter(before + kRun)));
    // A debt left here would be paid again at the next launch, which the second restart below
    // would reveal.
    EXPECT_EQ(store().get(keys::owedCoins(1)), 0);
    EXPECT_EQ(getTotalBoosterValue(Booster::Oil, 1), 0);

    restart();
    toPlayArea();
    wait(5);
    EXPECT_EQ(coinBalance(1), before + kRun);
}

std::vector<OilMoment> momentsAfterOiling() {
    std::vector<OilMoment> moments;
    for (const double seconds : {0.0, 1.0, 8.0}) {
        for (const Ending ending : {Ending::Kill, Ending::BackgroundThenKill, Ending::BackThenKill,
                                    Ending::Back, Ending::BackgroundThenForeground})
            moments.push_back({seconds, ending});
    }
    return moments;
}

// GoogleTest allows only letters, digits and underscores in these names, hence milliseconds: 1.0 s
// with Back becomes "At1000msBack".
std::string nameOf(const testing::TestParamInfo<OilMoment>& info) {
    constexpr std::array kEndings{"Kill", "BackgroundThenKill", "BackThenKill", "Back",
                                  "BackgroundThenForeground"};
    return fmt::format("At{}ms{}", std::lround(info.param.seconds * 1000),
                       kEndings.at(static_cast<size_t>(info.param.ending)));
}

INSTANTIATE_TEST_SUITE_P(AfterTheDrop, OilEnding, testing::ValuesIn(momentsAfterOiling()), nameOf);

/// A moment in the merge of a level-12 car, oiled 2 s before, with the other, which invents level 13 and so
/// is booked 4.8 s after it begins.
struct OiledMerge {
    std::string_view name;
    /// After the merge begins; the frame in which it is booked when negative.
    double seconds;
    Ending ending;
    // The target is the car in block 3, the dragged one that in block 4. The run has to end with
    // the merge whichever of them carries it.
    bool oilsTheTarget;
    /// Whether the next launch finds the new car, and the run ended with the merge.
    bool stands;
};

void PrintTo(const OiledMerge& merge, std::ostream* out) {
    *out << merge.name;
}

class MergeOfAnOiledCar : public LotBoostersTest, public testing::WithParamInterface<OiledMerge> {};

TEST_P(MergeOfAnOiledCar, EndsTheRunOnlyWithTheMergeThatTheNextLaunchFinds) {
    const OiledMerge& merge = GetParam();
    constexpr Coins kPayout = 454;
    // Twelve is the highest level invented, so this merge takes the long way with the popup.
    prepare({{3, 12}, {4, 12}}, 12);
    grant(Booster::Oil, 1);
    setStageCarRunningScorePerSecond(12, 5 * kPayout, 1);
    toPlayArea();
    const Coins before = coinBalance(1);
    drag(kOilButton, at(12, merge.oilsTheTarget ? 0 : 1));
    wait(2);
    drag(at(12, 1), at(12, 0));
    // Taken right after the drop, because the run pays nothing while the merge is under way. If
    // the merge stands, this stays the final balance.
    const Coins beforeTheMerge = coinBalance(1);
    ASSERT_GT(beforeTheMerge, before);
    if (merge.seconds >= 0) {
        wait(merge.seconds);
    } else {
        // Steps single frames so that the kill falls right after the save changes; the assertion
        // below catches a loop that ran out after 10 s.
        for (int frame = 0; frame < 600 && saved() != Cars{{3, 13}}; ++frame) game().frame();
        ASSERT_EQ(saved(), (Cars{{3, 13}}));
    }
    if (merge.ending == Ending::BackgroundThenForeground) {
        game().background();
        wait(3);
        game().foreground();
        wait(10);
        EXPECT_EQ(coinBalance(1), beforeTheMerge)
            << "the merge was booked in the background, and ended the run";
    }
    // Leaving the screen books the merge at once, so it stands even though the kill comes 1 s
    // after the drop.
    if (merge.ending == Ending::BackThenKill) game().back();
    restart();
    toPlayArea();
    wait(10);

    // A merge that was lost gives the oiled car back with its run, and all thirty payouts count
    // from before the can was dropped.
    const Coins paid = merge.stands ? beforeTheMerge : before + 30 * kPayout;
    EXPECT_EQ(saved(), (merge.stands ? Cars{{3, 13}} : Cars{{3, 12}, {4, 12}}));
    EXPECT_EQ(getTotalCarMergedInStage(1), merge.stands ? 1 : 0);
    EXPECT_EQ(coinBalance(1), paid);
    EXPECT_THAT(texts(), testing::Contains(valueConverter(paid)));
    EXPECT_EQ(store().get(keys::owedCoins(1)), 0);

    restart();
    toPlayArea();
    wait(5);
    EXPECT_EQ(coinBalance(1), paid);
}

// Name, moment, ending, whether the target is the oiled car, whether the merge stands.
const OiledMerge kOiledMerges[] = {
    {"KilledAsItBegins", 0, Ending::Kill, true, false},
    {"KilledWhileThePopupShows", 1.4, Ending::Kill, true, false},
    {"KilledJustBeforeItIsBooked", 4.7, Ending::Kill, true, false},
    {"KilledAsItIsBooked", -1, Ending::Kill, true, true},
    {"KilledAfter", 6, Ending::Kill, true, true},
    {"DraggedCarOiledKilledMidway", 1.4, Ending::Kill, false, false},
    {"DraggedCarOiledKilledAsItIsBooked", -1, Ending::Kill, false, true},
    {"AwayAndBackMidway", 1.4, Ending::BackgroundThenForeground, true, true},
    {"ScreenLeftMidway", 1, Ending::BackThenKill, true, true},
};

INSTANTIATE_TEST_SUITE_P(Moments, MergeOfAnOiledCar, testing::ValuesIn(kOiledMerges),
                         [](const testing::TestParamInfo<OiledMerge>& info) {
                             // The names become parts of test names, so they have to be unique and
                             // free of spaces.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace fennimore
