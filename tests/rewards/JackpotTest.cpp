/*
 * Checks the jackpot from the video that buys a spin to the rest that follows it. The reward is
 * kept in the save until it is spun, and the result of a spin until it is paid, so closing the
 * page or killing the game loses neither. A spin pays about 9 seconds after its tap and gives the
 * touches back between 11.3 and 11.6, which explains the waits. The reels stop at random, so the
 * tests read the windows and compare the balances with them.
 */
#include <map>
#include <set>

#include "rewards/Jackpot_Popup.h"
#include "rewards/RewardsTest.h"

namespace fennimore {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// find and game are made public for the functions in kInterruptions, which are not members of the
// fixture.
class JackpotTest : public RewardsTest {
public:
    using GameTest::find;
    using GameTest::game;

protected:
    static constexpr Vec2 kSpinButton{325, 294};

    // The tap asks for the video and the callback reports it as watched. The wait lets the page
    // turn its button into one that spins, so a tap straight after this starts a reel and not
    // another video.
    void watchVideo() {
        tap(kSpinButton);
        game().callback("getReward");
        wait(0.7);
    }

    /// How often each symbol stands exactly in a window.
    static std::map<int, int> result() {
        std::map<int, int> counts;
        // The tag tells the symbol. A picture that is not centred at 700 is above or below the
        // window, or still moving, and is left out.
        for (const Shown& each : screenTree()) {
            if (each.picture.starts_with("Jackpot_Item") && each.centre().y == 700)
                ++counts[each.node->tag()];
        }
        return counts;
    }

    // Must run before the spin, since expectPaid takes the whole balance as winnings.
    static void emptyPockets() {
        setDEfDiamond(0);
        setDEfGrocery(0);
        setDEfCoin(0, 1);
        for (const Booster booster : kBoosters) store().save(keys::boosterStock(numberOf(booster), 1), 0);
    }

    /// What the pockets, emptied before the spin, hold once it has paid what the windows show.
    static void expectPaid(std::map<int, int> won) {
        int reels = 0;
        // A sum of 3 shows that every reel had stopped in its window; fewer would make the amounts
        // below meaningless.
        for (const auto& [symbol, count] : won) reels += count;
        EXPECT_EQ(reels, 3);
        // Each reel pays on its own, so two of symbol 1 allow 4 to 10 diamonds. A symbol that did
        // not come up reads as 0, which makes both bounds 0 and demands an empty pocket.
        EXPECT_THAT(getDiamond(), AllOf(Ge(2 * won[1]), Le(5 * won[1])));
        EXPECT_THAT(getCoin(1), AllOf(Ge(10'000 * won[5]), Le(15'000 * won[5])));
        EXPECT_THAT(getGrocery(), AllOf(Ge(2 * won[8]), Le(5 * won[8])));
        for (const auto& [symbol, booster] : {std::pair{2, Booster::Oil},
                                              {3, Booster::Magnet},
                                              {4, Booster::Speed2X},
                                              {6, Booster::Rainbow},
                                              {7, Booster::MoneyTruck}})
            EXPECT_EQ(getTotalBoosterValue(booster, 1), won[symbol]);
    }

    /// Kills the game and launches it again on the same save, back on a bare scene.
    void relaunch() {
        // What an interrupted spin still owes is paid in the course of these steps, before any hub
        // is opened.
        restart();
        toTitle();
        scenes().replace(std::make_unique<Scene>());
        game().frame();
    }

    /// Everything that can be owned or owed, to tell that a second launch pays nothing more.
    static std::vector<double> pockets() {
        std::vector<double> all{static_cast<double>(getDiamond()), static_cast<double>(getGrocery()),
                                static_cast<double>(getCoin(1))};
        for (const Booster booster : kBoosters) all.push_back(getTotalBoosterValue(booster, 1));
        return all;
    }
};

/// Ways in which a spin can be cut short after its reels have stopped but before they have paid.
struct Interruption {
    std::string_view name;
    // A plain function pointer, so the lambdas can capture nothing and get the test as an
    // argument.
    void (*interrupt)(JackpotTest&);
};

TEST_F(JackpotTest, AVideoBuysOneSpinThatHoldsTheGameAndEndsInARest) {
    openHub(HubTab::Jackpot);
    tapOn("Watch Ad To Spin");
    EXPECT_EQ(store().get(keys::pendingReward), "JackPotVideoDone");
    wait(1);
    // The flag also marks a running spin, and while it is set the page ignores taps.
    EXPECT_FALSE(globals.isInterStialAdDisplay) << "no spin without the reward";

    watchVideo();
    EXPECT_FALSE(shows("Watch Ad To Spin"));
    tap(kSpinButton);
    wait(8.8);
    EXPECT_FALSE(shows("Come Back To Re-spin")) << "the rest begins with the payout";
    // Neither the close button nor a tab may act in mid-spin; the page is still there to show the
    // rest below.
    tap(kPageClose);
    tapTab(HubTab::Upgrades);
    // 11.3 seconds after the tap the touches are still held, and 0.3 later they are free.
    wait(2.5);
    EXPECT_TRUE(globals.isInterStialAdDisplay);
    wait(0.3);
    EXPECT_FALSE(globals.isInterStialAdDisplay);
    EXPECT_TRUE(shows("Come Back To Re-spin"));

    // Empties the record, so that the next look shows just what the tap on the resting machine
    // asks of the host.
    game().host().takeCalls();
    tap(kSpinButton);
    EXPECT_THAT(game().host().takeCalls(), testing::IsEmpty());
    EXPECT_FALSE(globals.isInterStialAdDisplay);
    wait(300);
    EXPECT_TRUE(shows("Watch Ad To Spin"));
}

TEST_F(JackpotTest, EveryReelPaysTheSymbolInItsWindow) {
    std::set<int> seen;
    for (int spins = 0; seen.size() < 8; ++spins) {
        // Chance decides when all eight symbols have been seen; 40 spins of three reels are the
        // limit before the test gives up.
        ASSERT_LT(spins, 40);
        emptyPockets();
        // Without this the rest begun by the spin before would refuse the next one.
        Countdown::jackpotRest(1).clear();
        openHub(HubTab::Jackpot);
        watchVideo();
        tap(kSpinButton);
        wait(11.6);

        const auto won = result();
        for (const auto& [symbol, count] : won) seen.insert(symbol);
        expectPaid(won);
        closePage();
    }
}

TEST_F(JackpotTest, TheRestRunsOnWhileThePageIsClosed) {
    setClock(14, 12, 0);
    Countdown::jackpotRest(1).start();
    // Two of the five minutes have passed with no page to count them, so the time left comes from
    // the clock.
    setClock(14, 12, 2);
    openHub(HubTab::Jackpot);
    EXPECT_TRUE(shows("03:00"));
    closePage();

    setClock(14, 12, 5);
    openHub(HubTab::Jackpot);
    EXPECT_TRUE(shows("Watch Ad To Spin"));
    // Opening the page after the rest has run out also ends the countdown itself.
    EXPECT_FALSE(Countdown::jackpotRest(1).isRunning());
}

TEST_F(JackpotTest, ARewardThatArrivesWhileClosingOrClosedWaitsForTheNextOpening) {
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "closing");
        // Drops the reward kept by the pass before, which would let the second pass succeed
        // without its callback.
        store().save(keys::jackpotReward, 0);
        openHub(HubTab::Jackpot);
        tap(kSpinButton);
        tap(kPageClose);
        if (closed) wait(0.5);
        // The page that asked for the video is leaving or gone, so the reward has to reach the
        // save without it.
        game().callback("getReward");
        wait(0.5);
        openHub(HubTab::Jackpot);
        EXPECT_FALSE(shows("Watch Ad To Spin"));
        closePage();
    }
}

TEST_F(JackpotTest, APaidSpinWaitsThroughClosesAndKillsAndIsSpunOnce) {
    openHub(HubTab::Jackpot);
    watchVideo();
    closePage();
    openHub(HubTab::Jackpot);
    // Killed with the page open and the spin still paid for.
    relaunch();
    openHub(HubTab::Jackpot);
    EXPECT_FALSE(shows("Watch Ad To Spin")) << "no second video is asked for";
    EXPECT_TRUE(shows("IndicationHand.png"));

    game().host().takeCalls();
    emptyPockets();
    tap(kSpinButton);
    wait(11.6);
    EXPECT_THAT(game().host().takeCalls(),
                testing::Not(testing::Contains(testing::HasSubstr("showVideoAd"))));
    expectPaid(result());

    // Otherwise the rest would hide whether a paid spin is left over.
    Countdown::jackpotRest(1).clear();
    closePage();
    openHub(HubTab::Jackpot);
    EXPECT_TRUE(shows("Watch Ad To Spin")) << "the video paid for one spin";
}

class InterruptedSpin : public JackpotTest, public testing::WithParamInterface<Interruption> {};

TEST_P(InterruptedSpin, PaysWhatTheReelsShowExactlyOnce) {
    openHub(HubTab::Jackpot);
    watchVideo();
    // After the video and before the spin, so the pockets hold nothing but this spin's winnings.
    emptyPockets();
    tap(kSpinButton);
    wait(8);  // the last reel has stopped, and the payout is a second away
    // Read before the interruption, because the reels do not outlive it.
    const auto won = result();
    GetParam().interrupt(*this);
    relaunch();
    expectPaid(won);

    // The first launch has settled the debt; a second one must find nothing owed and leave every
    // balance as it was.
    const auto paid = pockets();
    relaunch();
    EXPECT_EQ(pockets(), paid);
    openHub(HubTab::Jackpot);
    EXPECT_TRUE(shows("Come Back To Re-spin")) << "the spin is spent, and the machine rests";
    wait(300);
    EXPECT_TRUE(shows("Watch Ad To Spin")) << "for five minutes from the payout";
}

// The first entry does nothing, since the relaunch that follows is the kill.
const Interruption kInterruptions[] = {
    {.name = "Killed", .interrupt = [](JackpotTest&) {}},
    {.name = "SentToTheBackgroundAndKilled",
     .interrupt = [](JackpotTest& test) { test.game().background(); }},
    // As when whatever holds the hub goes.
    {.name = "TakenAwayAndKilled",
     .interrupt = [](JackpotTest&) { JackpotTest::find<Jackpot_Popup>()->removeFromParent(); }},
};

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(, InterruptedSpin, testing::ValuesIn(kInterruptions),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(JackpotTest, RemovedInMidSpinItGivesTheGameItsTouchesBack) {
    openHub(HubTab::Jackpot);
    watchVideo();
    // The tab replaces the page half a second later, which leaves time to start a spin on it
    // first.
    tapTab(HubTab::Upgrades);
    tap(kSpinButton);
    ASSERT_TRUE(globals.isInterStialAdDisplay);
    wait(0.6);
    EXPECT_TRUE(shows("UpgradePopup"));
    // The removed page has to clear the flag itself, or the game would ignore touches from then
    // on.
    EXPECT_FALSE(globals.isInterStialAdDisplay);
}

}  // namespace
}  // namespace fennimore
