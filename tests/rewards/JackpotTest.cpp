#include <map>
#include <set>

#include "rewards/RewardsTest.h"

namespace fennimore {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class JackpotTest : public RewardsTest {
protected:
    static constexpr Vec2 kSpinButton{325, 294};

    void watchVideo() {
        tap(kSpinButton);
        game().callback("getReward");
        wait(0.7);
    }

    /// How often each symbol stands exactly in a window.
    static std::map<int, int> result() {
        std::map<int, int> counts;
        for (const Shown& each : screenTree()) {
            if (each.picture.starts_with("Jackpot_Item") && each.centre().y == 700)
                ++counts[each.node->tag()];
        }
        return counts;
    }

    static void emptyPockets() {
        setDEfDiamond(0);
        setDEfGrocery(0);
        setDEfCoin(0, 1);
        for (const Booster booster : kBoosters) store().save(keys::boosterStock(numberOf(booster), 1), 0);
    }
};

TEST_F(JackpotTest, AVideoBuysOneSpinThatHoldsTheGameAndEndsInARest) {
    openHub(HubTab::Jackpot);
    tapOn("Watch Ad To Spin");
    EXPECT_EQ(store().get(keys::pendingReward), "JackPotVideoDone");
    wait(1);
    EXPECT_FALSE(globals.isInterStialAdDisplay) << "no spin without the reward";

    watchVideo();
    EXPECT_FALSE(shows("Watch Ad To Spin"));
    tap(kSpinButton);
    wait(8.8);
    EXPECT_FALSE(Countdown::jackpotRest(1).isRunning());
    tap(kPageClose);
    tapTab(HubTab::Upgrades);
    wait(2.5);
    EXPECT_TRUE(globals.isInterStialAdDisplay);
    wait(0.3);
    EXPECT_FALSE(globals.isInterStialAdDisplay);
    EXPECT_TRUE(shows("Come Back To Re-spin"));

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
        ASSERT_LT(spins, 40);
        emptyPockets();
        Countdown::jackpotRest(1).clear();
        openHub(HubTab::Jackpot);
        watchVideo();
        tap(kSpinButton);
        wait(11.6);

        auto won = result();
        int reels = 0;
        for (const auto& [symbol, count] : won) {
            seen.insert(symbol);
            reels += count;
        }
        EXPECT_EQ(reels, 3);
        EXPECT_THAT(getDiamond(), AllOf(Ge(2 * won[1]), Le(5 * won[1])));
        EXPECT_THAT(getCoin(1), AllOf(Ge(10'000 * won[5]), Le(15'000 * won[5])));
        EXPECT_THAT(getGrocery(), AllOf(Ge(2 * won[8]), Le(5 * won[8])));
        for (const auto& [symbol, booster] : {std::pair{2, Booster::Oil},
                                              {3, Booster::Magnet},
                                              {4, Booster::Speed2X},
                                              {6, Booster::Rainbow},
                                              {7, Booster::MoneyTruck}})
            EXPECT_EQ(getTotalBoosterValue(booster, 1), won[symbol]);
        closePage();
    }
}

TEST_F(JackpotTest, TheRestRunsOnWhileThePageIsClosed) {
    setClock(14, 12, 0);
    Countdown::jackpotRest(1).start();
    setClock(14, 12, 2);
    openHub(HubTab::Jackpot);
    EXPECT_TRUE(shows("03:00"));
    closePage();

    setClock(14, 12, 5);
    openHub(HubTab::Jackpot);
    EXPECT_TRUE(shows("Watch Ad To Spin"));
    EXPECT_FALSE(Countdown::jackpotRest(1).isRunning());
}

TEST_F(JackpotTest, ARewardThatArrivesWhileClosingWaitsForTheNextOpening) {
    openHub(HubTab::Jackpot);
    tap(kSpinButton);
    tap(kPageClose);
    game().callback("getReward");
    wait(0.5);
    openHub(HubTab::Jackpot);
    EXPECT_FALSE(shows("Watch Ad To Spin"));

    closePage();
    openHub(HubTab::Jackpot);
    EXPECT_TRUE(shows("Watch Ad To Spin")) << "an unused spin is forfeited";
}

TEST_F(JackpotTest, RemovedInMidSpinItGivesTheGameItsTouchesBack) {
    openHub(HubTab::Jackpot);
    watchVideo();
    tapTab(HubTab::Upgrades);
    tap(kSpinButton);
    ASSERT_TRUE(globals.isInterStialAdDisplay);
    wait(0.6);
    EXPECT_TRUE(shows("UpgradePopup"));
    EXPECT_FALSE(globals.isInterStialAdDisplay);
}

}  // namespace
}  // namespace fennimore
