// The player leaves in the middle of something that pays, counts or takes: a kill at once, a kill after
// the background step, or a kill after leaving the screen. What the next launch shows and pays must be
// the game as it stood just before the input or just after the whole of its effect, never a mix of the
// two. A whole save is not enough for that, so each is judged by a next launch that has settled.
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/Scenes.h"
#include "core/Globals.h"
#include "core/screen/Hosts.h"
#include "core/state/State.h"
#include "driver/Driver.h"
#include "driver/ScreenTree.h"
#include "driver/Staging.h"
#include "driver/TempFolder.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/platform/SaveFile.h"
#include "engine/scene/SceneManager.h"
#include "monkey/Glance.h"
#include "monkey/Invariants.h"
#include "parking/CarSprite.h"
#include "parking/lot/Common_CarParkingView.h"
#include "playarea/Car_PlayArea1.h"
#include "playarea/traffic/TrackPath.h"
#include "rewards/Common_PopupNavigator.h"
#include "shops/GiftShopPopup.h"

namespace fennimore {
namespace {

constexpr LocalTime kFirstLaunch{.year = 2026, .month = 3, .day = 14, .hour = 10};
/// Every next launch comes at the same moment, so that nothing in it depends on when the last one ended.
constexpr LocalTime kNextLaunch{.year = 2026, .month = 3, .day = 14, .hour = 11};
constexpr double kSplashSeconds = 10.1;
/// Long enough for the next launch to pay what it owes and to show what it announces.
constexpr double kSettleSeconds = 8;

enum class Leaving { Kill, Background, BackKey };

/// Levels by block.
using Cars = std::map<int, int>;

/// A first stage with these cars and no other motion: a box too slow to drop and a level bar that
/// cannot fill, and no car on the track.
void park(const Cars& cars, int invented) {
    inventUpTo(invented);
    setSpeedOfBoxProgress(100'000, 1);
    store().save(keys::playerLevel(1), 99);
    DelCarNumberAtParkingBlock(1, 1);
    for (const auto& [block, level] : cars) setCarNumberAtParkingBlock(block, level, 1);
}

/// Launches at that moment, with the same dice each time, and waits out the splash.
void launchAt(Driver& game, const LocalTime& moment) {
    wallClock().set(moment);
    rng().seed(1);
    EXPECT_TRUE(game.launch());
    game.wait(kSplashSeconds);
}

void toPlayArea(Driver& game) {
    globals.WhichStageSelected = 1;
    scenes().replace(sceneFactories.playArea());
    game.wait(1.1);
}

constexpr Vec2 kPageClose{578, 1005};
constexpr Vec2 kOilButton{52, 158};
constexpr Vec2 kSellButton{50, 280};
constexpr Vec2 kJackpotSpin{325, 294};
constexpr Vec2 kMoneyTruckButton{450, 160};
constexpr Vec2 kEnergyCounter{341, 1105};
constexpr Vec2 kDiamondCounter{509, 1103};
constexpr Vec2 kFreeDiamonds{530, 828};
constexpr Vec2 kGiftShopPrice{320, 244};
constexpr Vec2 kGiftShopVideo{320, 344};

Vec2 carOfLevel(int level, size_t index) {
    std::vector<Vec2> found;
    for (const Shown& car : allShown("CarSprite")) {
        if (car.node->ancestor<CarLot>() && car.node->tag() == level) found.push_back(car.centre());
    }
    return found.at(index);
}

void mergeTwo(Driver& game, int level) {
    game.drag(carOfLevel(level, 1), carOfLevel(level, 0));
}

/// The levels of the cars that the lot shows, from the lowest.
std::string lotCars(Driver&) {
    std::vector<int> levels;
    for (const Shown& car : allShown("CarSprite")) {
        if (car.node->ancestor<CarLot>()) levels.push_back(car.node->tag());
    }
    std::ranges::sort(levels);
    return fmt::format("{}", fmt::join(levels, " "));
}

void openJackpot(Driver& game) {
    game.tap(shown("Mechanic").centre());
    game.wait(1.2);
    game.tap(Common_PopupNavigator::hintPointOf(HubTab::Jackpot));
    game.wait(1.2);
}

void askForAJackpotVideo(Driver& game) {
    park({{6, 4}}, 10);
    toPlayArea(game);
    openJackpot(game);
    game.tap(shown("Watch Ad To Spin").centre());
    game.wait(0.5);
}

std::string jackpotOffer(Driver& game) {
    openJackpot(game);
    return shows("Watch Ad To Spin") ? "a video to watch" : "a spin";
}

std::string moneyTruckOnTrack(Driver& game) {
    runningPlayArea()->parkingView().closeCarParkingView();
    game.frame();
    return shows("PlayArea_RacingMoneyTrack.png") ? "the money truck" : "no money truck";
}

std::string dailyGift(Driver&) {
    return shows("Day 1 of Daily Gift") ? "the first day's gift" : "no gift";
}

void tapTheShopButton(Driver& game) {
    game.tap(shown("CommonScore_Panel_CarPlus.png").centre());
    game.wait(0.6);
}

void openShopOnItsVideoRow(Driver& game) {
    for (int visit = 0; visit < 20; ++visit) {
        tapTheShopButton(game);
        if (shows("WATCH AD")) return;
        game.tap(kPageClose);
        game.wait(0.6);
    }
    ADD_FAILURE() << "the shop's toss never fell on the video";
}

/// In the row of a level, while the shop's list is at its top.
Vec2 shopRow(int level) {
    return {530, 926 - 200.f * static_cast<float>(level)};
}

/// With six levels invented, level 3 sells for coins or a video.
void askForTheShopsVideoCar(Driver& game) {
    park({{6, 4}}, 6);
    toPlayArea(game);
    openShopOnItsVideoRow(game);
    game.tap(shopRow(3));
    game.wait(0.4);
}

/// The video row's cars in the lot, after a visit to the shop, which grants a reward that waits for it.
std::string videoCarsAfterAVisit(Driver& game) {
    tapTheShopButton(game);
    game.tap(kPageClose);
    game.wait(0.6);
    size_t cars = 0;
    for (const Shown& car : allShown("CarSprite"))
        cars += car.node->ancestor<CarLot>() && car.node->tag() == 3;
    return fmt::format("{} of level 3", cars);
}

/// The first day's gift, claimed by hand, and then the video row's cars after a visit to the shop.
std::string giftAndVideoCars(Driver& game) {
    const Coins before = coinBalance(1);
    game.tap(shown("Claim").centre());
    game.wait(3.1);  // the payout, and the lock that lets it be watched
    const std::string gift = fmt::format("Claim pays {}", coinBalance(1) - before);
    game.tap(kPageClose);
    game.wait(0.6);
    const std::string cars = videoCarsAfterAVisit(game);
    return fmt::format("{}; {}, {} bought", gift, cars, getTotalCarPurchasedInStage(1));
}

/// With six levels invented, 1 and 2 sell for coins, 3 for coins or a video, and 4 for diamonds.
void openShop(Driver& game) {
    park({{6, 4}}, 6);
    setDEfCoin(1'000'000'000, 1);
    setDEfDiamond(500);
    toPlayArea(game);
    tapTheShopButton(game);
}

/// A level-up is one merge away: the bar is all but full, and the next level opens two boosters and a lane.
void nearlyLevelUp(Driver& game) {
    park({{2, 7}, {12, 7}, {5, 2}}, 10);
    store().save(keys::playerLevel(1), 1);
    store().save(keys::levelProgress(1), kFullLevelProgress - 1);
    toPlayArea(game);
}

struct Flow {
    std::string_view name;
    /// The game up to the moment just before the input.
    void (*setUp)(Driver&);
    void (*input)(Driver&);
    /// When the whole of the input's effect is over.
    double wholeEffect;
    /// Whether the game may be found as before the input, or only as after it: a host's reward has
    /// been earned once it is reported.
    bool mayBeUndone = true;
    /// What the next launch shows of the flow that the save may not tell, where that matters.
    std::string (*look)(Driver&) = nullptr;
    /// What it must show before the input, and after the whole of it.
    std::string_view shownBefore = {};
    std::string_view shownAfter = {};
    /// When the next launch comes. For an effect that runs by the clock, it comes while it still runs.
    LocalTime nextLaunch = kNextLaunch;
    /// What such an effect pays by the second, which a kill cuts short by the seconds it was away, and
    /// what a reward draws by chance, which a kill moves to the next launch and so to other dice.
    std::vector<std::string> unequalByRight = {};
};

const Flow kFlows[] = {
    {.name = "Merge",
     .setUp =
         [](Driver& game) {
             park({{2, 7}, {12, 7}, {5, 2}}, 10);
             toPlayArea(game);
         },
     .input = [](Driver& game) { mergeTwo(game, 7); },
     .wholeEffect = 4,
     .look = lotCars,
     .shownBefore = "2 7 7",
     .shownAfter = "2 8"},
    {.name = "MergeThatInvents",
     .setUp =
         [](Driver& game) {
             park({{2, 3}, {12, 3}, {5, 2}}, 3);
             toPlayArea(game);
         },
     .input = [](Driver& game) { mergeTwo(game, 3); },
     .wholeEffect = 8,
     .look = lotCars,
     .shownBefore = "2 3 3",
     .shownAfter = "2 4"},
    {.name = "Oil",
     .setUp =
         [](Driver& game) {
             park({{6, 4}}, 10);
             grant(Booster::Oil, 1);
             setStageCarRunningScorePerSecond(4, 454, 1);
             toPlayArea(game);
         },
     .input = [](Driver& game) { game.drag(kOilButton, carOfLevel(4, 0)); },
     .wholeEffect = 40},
    {.name = "MergeOfAnOiledCar",
     // Undone, the merge leaves the whole run owed; booked, it has ended the run.
     .setUp =
         [](Driver& game) {
             park({{3, 12}, {4, 12}}, 12);
             grant(Booster::Oil, 1);
             setStageCarRunningScorePerSecond(12, 2270, 1);
             toPlayArea(game);
             game.drag(kOilButton, carOfLevel(12, 0));
             game.wait(2);
         },
     .input = [](Driver& game) { mergeTwo(game, 12); },
     .wholeEffect = 8,
     .look = lotCars,
     .shownBefore = "12 12",
     .shownAfter = "13"},
    {.name = "JackpotReward",
     .setUp = askForAJackpotVideo,
     .input = [](Driver& game) { game.callback("getReward"); },
     .wholeEffect = 1,
     .mayBeUndone = false,
     .look = jackpotOffer,
     .shownAfter = "a spin"},
    {.name = "JackpotSpin",
     .setUp =
         [](Driver& game) {
             askForAJackpotVideo(game);
             game.callback("getReward");
             game.wait(1);
         },
     .input = [](Driver& game) { game.tap(kJackpotSpin); },
     .wholeEffect = 12,
     .look = jackpotOffer},
    {.name = "LevelUp",
     .setUp = nearlyLevelUp,
     .input = [](Driver& game) { mergeTwo(game, 7); },
     .wholeEffect = 8,
     .look = [](Driver&) { return fmt::format("level {}", getStageLevelNumber(1)); },
     .shownAfter = "level 2"},
    {.name = "MoneyTruck",
     .setUp =
         [](Driver& game) {
             park({{6, 4}}, 10);
             grant(Booster::MoneyTruck, 1);
             toPlayArea(game);
             runningPlayArea()->parkingView().closeCarParkingView();
             game.frame();
         },
     .input = [](Driver& game) { game.tap(kMoneyTruckButton); },
     .wholeEffect = 5,
     .look = moneyTruckOnTrack,
     .shownAfter = "the money truck",
     .nextLaunch = {.year = 2026, .month = 3, .day = 14, .hour = 10, .second = 25},
     .unequalByRight = {keys::coins(1).name(), keys::lifetimeCoins(1).name()}},
    {.name = "ShopVideoCar",
     .setUp = askForTheShopsVideoCar,
     .input = [](Driver& game) { game.callback("getReward"); },
     .wholeEffect = 4,
     .mayBeUndone = false},
    {.name = "ShopVideoCarAnsweredInTheBackground",
     // As on a phone, where the video plays over the paused game.
     .setUp =
         [](Driver& game) {
             askForTheShopsVideoCar(game);
             game.background();
         },
     .input = [](Driver& game) { game.callback("getReward"); },
     .wholeEffect = 1,
     .mayBeUndone = false,
     .look = videoCarsAfterAVisit,
     .shownBefore = "0 of level 3",
     .shownAfter = "1 of level 3"},
    {.name = "ShopVideoCarAnsweredTheDayBefore",
     // The daily gift shares the shop's flag, and opens first on the next day.
     .setUp =
         [](Driver& game) {
             askForTheShopsVideoCar(game);
             game.tap(kPageClose);
             game.wait(0.6);
             game.background();
         },
     .input = [](Driver& game) { game.callback("getReward"); },
     .wholeEffect = 1,
     .mayBeUndone = false,
     .look = giftAndVideoCars,
     .shownBefore = "Claim pays 5000; 0 of level 3, 0 bought",
     .shownAfter = "Claim pays 5000; 1 of level 3, 1 bought",
     .nextLaunch = {.year = 2026, .month = 3, .day = 15, .hour = 11}},
    {.name = "DailyGift",
     // The next day's first launch, on its title.
     .setUp =
         [](Driver& game) {
             game.restart();
             launchAt(game, {.year = 2026, .month = 3, .day = 15, .hour = 9});
         },
     .input =
         [](Driver& game) {
             toPlayArea(game);
             game.wait(1);
             game.tap(shown("Claim").centre());
         },
     .wholeEffect = 5,
     .look = dailyGift,
     .shownBefore = "the first day's gift",
     .shownAfter = "no gift",
     .nextLaunch = {.year = 2026, .month = 3, .day = 15, .hour = 11}},
    {.name = "Sale",
     .setUp =
         [](Driver& game) {
             park({{6, 4}, {5, 2}}, 10);
             toPlayArea(game);
         },
     .input = [](Driver& game) { game.drag(carOfLevel(4, 0), kSellButton); },
     .wholeEffect = 2},
    {.name = "ShopCarForCoins",
     .setUp = openShop,
     .input = [](Driver& game) { game.tap(shopRow(1)); },
     .wholeEffect = 2},
    {.name = "ShopCarForDiamonds",
     .setUp = openShop,
     .input = [](Driver& game) { game.tap(shopRow(4)); },
     .wholeEffect = 3},
    {.name = "EnergyForDiamonds",
     .setUp =
         [](Driver& game) {
             park({{6, 4}}, 6);
             setDEfDiamond(500);
             toPlayArea(game);
             game.tap(kEnergyCounter);
             game.wait(0.6);
         },
     .input =
         [](Driver& game) {
             game.tap({530, 788});
         },
     .wholeEffect = 4},
    {.name = "FreeDiamonds",
     .setUp =
         [](Driver& game) {
             park({{6, 4}}, 6);
             toPlayArea(game);
             game.tap(kDiamondCounter);
             game.wait(0.6);
             game.tap(kFreeDiamonds);
             game.wait(1.2);
             game.tap(shown("Sure").centre());
             game.wait(0.5);
         },
     .input = [](Driver& game) { game.callback("getReward"); },
     .wholeEffect = 4,
     .mayBeUndone = false},
    {.name = "GiftShopForDiamonds",
     .setUp =
         [](Driver& game) {
             park({{6, 4}}, 6);
             setDEfDiamond(500);
             toPlayArea(game);
             open<GiftShopPopup>(*runningPlayArea(), 99999, kGiftShopTag);
             game.wait(0.7);
         },
     .input = [](Driver& game) { game.tap(kGiftShopPrice); },
     .wholeEffect = 4},
    {.name = "GiftShopForAVideo",
     .setUp =
         [](Driver& game) {
             park({{6, 4}}, 6);
             toPlayArea(game);
             open<GiftShopPopup>(*runningPlayArea(), 99999, kGiftShopTag);
             game.wait(0.7);
             game.tap(kGiftShopVideo);
             game.wait(1.1);
         },
     .input = [](Driver& game) { game.callback("getReward"); },
     .wholeEffect = 4,
     .mayBeUndone = false},
};

/// Moments after the input, in seconds, at which the player leaves.
constexpr double kMoments[] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.3, 1.6, 2, 3, 4.5, 6, 9, 15, 25};

using Game = std::map<std::string, std::string>;

/// What a save keeps of the moment that it was written, rather than of the game: when the player left,
/// when a countdown began, and where the cars in motion stood.
bool isAMomentsTrace(std::string_view name) {
    for (const std::string_view trace : {"RobotTimer", "StartTimeSeconds", "StartDate", "ControlPoint"}) {
        if (name.find(trace) != std::string_view::npos) return true;
    }
    return false;
}

/// A key never written reads as zero, false or empty, so it is left out as they are.
bool readsAsNothing(const StoredValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return text->empty() || *text == "false";
    return decodeValue<double>(value) == 0;
}

Game gameIn(const std::string& saveFile) {
    Game game;
    for (const auto& [name, value] : SaveFile(saveFile).read()) {
        if (!isAMomentsTrace(name) && !readsAsNothing(value))
            game.emplace(name, decodeValue<std::string>(value));
    }
    return game;
}

std::string differences(const Game& found, const Game& wanted) {
    std::ostringstream text;
    for (const auto& [name, value] : found) {
        const auto other = wanted.find(name);
        if (other == wanted.end()) {
            text << "  " << name << " = " << value << ", not saved there\n";
        } else if (other->second != value) {
            text << "  " << name << " = " << value << " instead of " << other->second << "\n";
        }
    }
    for (const auto& [name, value] : wanted) {
        if (!found.contains(name)) text << "  " << name << " is missing (" << value << ")\n";
    }
    return text.str();
}

/// Plays the flow up to `moment` seconds after its input (no input at all without one), leaves, and
/// gives the game that the next launch settles on.
Game nextLaunchAfter(const Flow& flow, std::optional<double> moment, Leaving leaving) {
    const TempFolder folder;
    Driver game(folder / "save.db");
    launchAt(game, kFirstLaunch);
    flow.setUp(game);
    if (moment) {
        flow.input(game);
        game.wait(*moment);
    }
    if (leaving == Leaving::Background) game.background();
    if (leaving == Leaving::BackKey) game.back();

    game.restart();
    launchAt(game, flow.nextLaunch);
    toPlayArea(game);
    game.wait(kSettleSeconds);
    EXPECT_NO_THROW(Invariants().check());
    std::string shown = flow.look ? flow.look(game) : "";
    Game found = gameIn(folder / "save.db");
    for (const std::string& name : flow.unequalByRight) found.erase(name);
    if (flow.look) found.emplace("(shown)", std::move(shown));
    return found;
}

constexpr std::string_view kLeavings[] = {"Kill", "BackgroundAndKill", "BackKeyAndKill"};

void PrintTo(const Flow& flow, std::ostream* out) {
    *out << flow.name;
}
void PrintTo(Leaving leaving, std::ostream* out) {
    *out << kLeavings[static_cast<int>(leaving)];
}

class KillInAFlow : public testing::TestWithParam<std::tuple<Flow, Leaving>> {};

TEST_P(KillInAFlow, NextLaunchShowsTheGameBeforeTheInputOrAfterAllOfIt) {
    const auto& [flow, leaving] = GetParam();
    const Game before = nextLaunchAfter(flow, std::nullopt, leaving);
    const Game after = nextLaunchAfter(flow, flow.wholeEffect, leaving);
    ASSERT_NE(before, after) << "the input changes nothing that the next launch shows";
    if (!flow.shownBefore.empty()) {
        ASSERT_EQ(before.at("(shown)"), flow.shownBefore);
    }
    if (!flow.shownAfter.empty()) {
        ASSERT_EQ(after.at("(shown)"), flow.shownAfter);
    }
    for (const double moment : kMoments) {
        if (moment >= flow.wholeEffect) break;
        const Game found = nextLaunchAfter(flow, moment, leaving);
        if (found == after || (flow.mayBeUndone && found == before)) continue;
        ADD_FAILURE() << "left " << moment << " s after the input; against the game after it:\n"
                      << differences(found, after)
                      << (flow.mayBeUndone ? "and against the game before it:\n" + differences(found, before)
                                           : "");
    }
}

std::string nameOf(const testing::TestParamInfo<std::tuple<Flow, Leaving>>& info) {
    return fmt::format("{}_{}", std::get<Flow>(info.param).name,
                       kLeavings[static_cast<int>(std::get<Leaving>(info.param))]);
}

INSTANTIATE_TEST_SUITE_P(Flows, KillInAFlow,
                         testing::Combine(testing::ValuesIn(kFlows),
                                          testing::Values(Leaving::Kill, Leaving::Background,
                                                          Leaving::BackKey)),
                         nameOf);

// Two cars of one speed run a second apart, and the game is killed in the foreground: the next launch puts
// each back a little behind where it was, and the two apart, however soon after the second car the kill came.
TEST(KillOnTheTrack, TheNextLaunchPutsEachCarBackNearWhereItWas) {
    constexpr Vec2 kMapButton{581, 998};
    constexpr int kLevel = 12;
    /// Half a second's drive, and a frame.
    constexpr int kMostStridesBehind = 31;
    const auto parkedCar = [] {
        for (const Shown& car : allShown("CarSprite")) {
            if (car.node->ancestor<CarLot>() && car.node->opacity() == 255) return car.centre();
        }
        ADD_FAILURE() << "no car is parked";
        return Vec2{};
    };
    const TrackPath path(circuitOf(1).vertices);

    // The second car sent a second after the first, or at once.
    for (const auto& [gap, moment] : std::vector<std::pair<double, double>>{
             {1, 0}, {1, 0.1}, {1, 0.3}, {1, 0.45}, {1, 0.6}, {1, 1}, {1, 2.5}, {1, 6}, {0, 0}, {0, 0.2}}) {
        SCOPED_TRACE(testing::Message()
                     << "sent " << gap << " s apart, killed " << moment << " s after the second car");
        const TempFolder folder;
        Driver game(folder / "save.db");
        launchAt(game, kFirstLaunch);
        park({{1, kLevel}, {2, kLevel}}, kLevel);
        openLanes(2);
        toPlayArea(game);
        game.drag(parkedCar(), kMapButton);
        game.wait(gap);
        game.drag(parkedCar(), kMapButton);
        game.wait(moment);
        ASSERT_EQ(getTotalRunningCarInStage(1), 2);
        const std::array left{globals.PointToMoveCar[1], globals.PointToMoveCar[2]};
        const int stride = getSpeedOfRunningCarInStage(kLevel, 1);

        game.restart();
        launchAt(game, kNextLaunch);
        globals.WhichStageSelected = 1;
        scenes().replace(sceneFactories.playArea());
        // Where each is drawn in the first frame.
        const std::array back{globals.PointToMoveCar[1], globals.PointToMoveCar[2]};
        EXPECT_NE(back[0], back[1]) << "both cars run on one point";
        for (size_t car = 0; car < back.size(); ++car) {
            const int behind = (left.at(car) - back.at(car) + path.size()) % path.size();
            EXPECT_LE(behind, kMostStridesBehind * stride)
                << "car " << car + 1 << " left at point " << left.at(car) << " comes back at "
                << back.at(car);
        }
        game.wait(1);
        EXPECT_EQ(runningPlayArea()->blockOnSlot(1) + runningPlayArea()->blockOnSlot(2), 3) << "both run";
    }
}

}  // namespace
}  // namespace fennimore
