// Measures the game on its busiest screens and prints the figures beside their targets.
#include <GLES2/gl2.h>

#include "BusyGame.h"
#include "Memory.h"
#include "Reference.h"
#include "Road.h"
#include "SameScene.h"
#include "Soak.h"
#include "Timings.h"
#include "Ways.h"
#include "core/SplashScreen.h"
#include "core/screen/Toolkit.h"
#include "driver/Driver.h"
#include "driver/Staging.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "menus/Popup_Menu.h"
#include "menus/ingame/CarPedia_Popup.h"
#include "menus/ingame/Popup_Setting.h"
#include "menus/ingame/Popup_Stats.h"
#include "parking/popups/CongratulationPopup.h"
#include "parking/popups/LevelUpPopup.h"
#include "parking/popups/PopupCarRobotNonStop.h"
#include "parking/popups/UnlockPopup.h"
#include "rewards/AchivementPopup.h"
#include "rewards/DailyChallange.h"
#include "rewards/DailyGiftPopup.h"
#include "rewards/Jackpot_Popup.h"
#include "rewards/UpgradePopup.h"
#include "shops/ExchangeOffer_Popup.h"
#include "shops/GiftShopPopup.h"
#include "shops/Insufficient_Popup.h"
#include "shops/Popup_FreeDiamond.h"
#include "shops/PurchaseStore.h"
#include "shops/ShopPopup.h"

namespace fennimore {
namespace {

constexpr int kFrames = 300;
constexpr Vec2 kNextStageTab{608, 568};

// `glFinish` returns only when GL has done all it was asked, so a timing around this counts the
// drawing itself and not just its queueing.
void finishFrame(Driver& game) {
    game.frame();
    game.draw();
    glFinish();
}

void finishLoading(Driver& game) {
    while (Renderer::current().isPreparing()) finishFrame(game);
}

// The clock and the seed are set before the launch, so that each game starts at the same hour with
// the same random numbers. The wait ends half a second short of the splash's length, and callers
// wait one second more to pass its end, which lets `measureLoading` start its timing in between.
void launchToSplash(Driver& game) {
    wallClock().set({.year = 2026, .month = 3, .day = 14, .hour = 10});
    rng().seed(1);
    game.draw();
    game.launch();
    finishFrame(game);
    game.wait(SplashScreen::kSeconds - 0.5);
}

/// The busy lot, with boosters to spend.
void stageBusyGame(int stagesOpen = 1) {
    stageBusyLot(stagesOpen);
    stockBoosters(99);
}

// The state is staged only once the first loading is over, and before the play area is made, so
// that the scene is built with the busy lot already in place.
void enterBusyGame(Driver& game, int stagesOpen = 1) {
    launchToSplash(game);
    game.wait(1);
    finishLoading(game);
    stageBusyGame(stagesOpen);
    scenes().replace(sceneFactories.playArea());
    game.wait(1.5);
    finishLoading(game);
}

Vec2 placeOf(std::string_view picture) {
    return shown(picture).centre();
}

// Takes the node tagged `kHudTag` under the scene's first child as present, so call it only while
// the play area is running.
Node& hud() {
    return *scenes().running()->children().front()->childByTag(kHudTag);
}

void startLotBoosters(Driver& game) {
    // A touch meant for a booster would catch the passing robot car, whose shop then covers the lot.
    while (shows("PlayArea_ParkingRobot.png")) game.wait(1);
    game.tap(placeOf("Parking_BoosterMagnet.png"));
    game.wait(4);
    // Levels 19 to 30 are the twelve cars of the scenario's name, each given oil by a drag of its
    // own.
    for (int level = 19; level <= 30; ++level) {
        game.drag(placeOf("Parking_BoosterOil.png"), placeOf(fmt::format("Stage1_TopCar{}.png", level)));
        game.wait(0.2);
    }
}

void startTrackBoosters(Driver& game) {
    game.tap(placeOf("CarParking_GoToTrackButton_Stage1.png"));
    for (const auto* button :
         {"Common_Booster_SpeedDouble.png", "Common_Booster_Rainbow.png", "Common_Booster_MoneyTruck.png"}) {
        game.tap(placeOf(button));
        game.wait(4);
    }
}

void spinJackpot(Driver& game) {
    globals.PopupCurrentNavigation = 2;
    store().save(keys::jackpotReward, 1);
    open<Jackpot_Popup>(hud(), 100, ModalPopupTag);
    game.wait(2);
    game.tap(placeOf("JackPot_Machine_PressButton.png"));
}

// `bringUp` is a plain function pointer, so a lambda in the table below can capture nothing. It
// runs once in each of a scenario's two games, outside the timings.
struct Scenario {
    std::string_view name;
    void (*bringUp)(Driver&);
};

constexpr std::array kScenarios{
    Scenario{"lot: 12 cars, magnet, oil", startLotBoosters},
    Scenario{"track: 10 cars, 3 boosters", startTrackBoosters},
    Scenario{"shop", [](Driver& game) { game.tap(placeOf("CommonScore_Panel_CarPlus.png")); }},
    Scenario{"achievements", [](Driver&) { open<AchivementPopup>(hud(), 100, ModalPopupTag); }},
    Scenario{"jackpot, spinning", spinJackpot},
};

/// The same seconds are played twice: once without GL, once drawn in turn with the reference.
void measureFrames(const Scenario& scenario) {
    // Each call makes a new game and brings it to the same point. The frame finished before the
    // loop keeps work left over from that out of the first timing.
    const auto play = [&scenario](auto eachFrame) {
        Driver game;
        enterBusyGame(game);
        scenario.bringUp(game);
        finishFrame(game);
        const Reference reference;
        for (int frame = 0; frame < kFrames; ++frame) eachFrame(game, reference);
    };
    Timings own, whole, bare;
    size_t drawCalls = 0;
    play([&](Driver& game, const Reference&) {
        own.time([&] {
            game.frame();
            // Composing is timed too, but its batches are not drawn in this round. The count kept
            // is the highest of any one frame, not a median.
            drawCalls = std::max(drawCalls, game.engine().compose().batches().size());
        });
    });
    // Taking turns frame by frame lets a change in the machine's pace fall on both alike, as a
    // ratio of their medians needs.
    play([&](Driver& game, const Reference& reference) {
        whole.time([&] { finishFrame(game); });
        bare.time([&] { reference.draw(); });
    });
    fmt::print("| {:27} | {:5.3f} / {:5.3f} | {:5.2f} / {:5.2f} | {:9.2f} | {:5.2f} | {:5} |\n",
               scenario.name, own.median(), own.percentile(99), whole.median(), whole.percentile(99),
               bare.median(), whole.median() / bare.median(), drawCalls);
}

template <class Popup>
void openPlain(Node& host) {
    open<Popup>(host);
}

struct Opening {
    std::string_view name;
    void (*open)(Node& host);
};

constexpr std::array kOpenings{
    Opening{"shop", openPlain<ShopPopup>},
    Opening{"store", [](Node& host) { open<PurchaseStore>(host)->setValue(PurchaseStore::kEnergyPage); }},
    Opening{"free diamonds", openPlain<Popup_FreeDiamond>},
    Opening{"not enough", [](Node& host) { Insufficient_Popup::tell(host, Insufficient_Popup::kDiamond); }},
    Opening{"exchange offer", [](Node& host) { ExchangeOffer_Popup::offer(host, 1); }},
    Opening{"robot shop", openPlain<GiftShopPopup>},
    Opening{"achievements", openPlain<AchivementPopup>},
    Opening{"jackpot", openPlain<Jackpot_Popup>},
    Opening{"upgrades", openPlain<UpgradePopup>},
    Opening{"challenges", openPlain<DailyChallange>},
    Opening{"daily gift", openPlain<DailyGiftPopup>},
    Opening{"menu", openPlain<Popup_Menu>},
    Opening{"encyclopaedia", openPlain<CarPedia_Popup>},
    Opening{"settings", openPlain<Popup_Setting>},
    Opening{"statistics", openPlain<Popup_Stats>},
    Opening{"new car", [](Node& host) { open<UnlockPopup>(host)->createCarUnlockPopup(31); }},
    Opening{"level up", openPlain<LevelUpPopup>},
    Opening{"idle earnings", openPlain<PopupCarRobotNonStop>},
    Opening{"congratulation", openPlain<CongratulationPopup>},
};

// Sets the target beside the value and compares nothing: a figure over its target does not fail
// the run.
void printFigure(std::string_view name, double value, std::string_view unit, int target) {
    fmt::print("| {:52} | {:6.1f} {} | {:3} {} |\n", name, value, unit, target, unit);
}

/// The median of three tries, each in a game of its own, so that none finds its pictures and glyphs left
/// by another.
double millisecondsToOpen(const Opening& opening) {
    Timings tries;
    for (int attempt = 0; attempt < 3; ++attempt) {
        Driver game;
        enterBusyGame(game);
        finishFrame(game);
        globals.PopupCurrentNavigation = 1;
        // Covers the building of the popup and the first frame with it, drawn to the end; the way
        // into the lot is left out.
        tries.time([&] {
            opening.open(hud());
            finishFrame(game);
        });
    }
    return tries.median();
}

void measureOpenings() {
    // Pairs compare by their milliseconds first, so the name travels with the slowest time and
    // decides only between equal ones.
    std::pair<double, std::string_view> slowest;
    for (const Opening& opening : kOpenings)
        slowest = std::max(slowest, {millisecondsToOpen(opening), opening.name});
    printFigure(fmt::format("opening the slowest of {} popups ({})", kOpenings.size(), slowest.second),
                slowest.first, "ms", 33);
}

void measureLoading() {
    Driver game;
    launchToSplash(game);
    const double sheets = millisecondsOf([&] {
        game.wait(1);
        finishLoading(game);
    });
    stageBusyGame();
    // There is no further wait or `finishLoading` here, unlike in `enterBusyGame`: the figure is
    // for making the scene and finishing one frame.
    const double playArea = millisecondsOf([&] {
        scenes().replace(sceneFactories.playArea());
        finishFrame(game);
    });
    printFigure("loading the sheets, until all are on the GPU", sheets, "ms", 500);
    printFigure("building the play area, to its first frame", playArea, "ms", 100);
}

/// Runs first, so that the peak is that of one game: an hour in the busy lot with its boosters, then a switch
/// to the second stage, all with the music playing through the mixer.
void measureMemory() {
    Driver game({}, FENNIMORE_ASSETS, Driver::Sound::Heard);
    enterBusyGame(game, 2);
    for (int minute = 0; minute < 60; ++minute) {
        // Minutes 0, 5 and so on to 55 start the boosters. That takes at least 4 + 12 * 0.2 = 6.4
        // seconds in waits alone, so 52 seconds follow it in place of 60.
        if (minute % 5 == 0) startLotBoosters(game);
        game.wait(minute % 5 == 0 ? 52 : 60);
        finishFrame(game);
        game.host().takeCalls();  // the recordings are the driver's memory, not the game's
    }
    game.tap(kNextStageTab);
    game.wait(3);
    finishLoading(game);
    // A tap that missed would give the peak of a game that never left the first stage, so the run
    // fails instead of printing it.
    if (globals.WhichStageSelected != 2) throw std::runtime_error("memory: the second stage is not shown");
    game.wait(10);
    finishFrame(game);
    // `VmHWM` is the most resident memory the process has held since it began. Freeing memory does
    // not lower it, so a game played earlier would count as well.
    printFigure("peak memory, music playing, stage 2 switch (no JVM)", megabytes("VmHWM:"), "MB", 400);
}

void printSameScene() {
    fmt::print("\n| ms a frame, median / 99th   | drawn         | bare loop     | ratio       | calls |\n");
    fmt::print("|---|---|---|---|---|\n");
    fmt::print("| target                      |               |               | 1.05 / 1.05 |       |\n");
    measureSameScene();
}

}  // namespace
}  // namespace fennimore

/// With `same-scene` it measures only the engine against the bare loop, with `road` only the main road, with
/// `window` only the ways in a real window, with `memory` only the peak and with `soak` only the hours idle
/// in the lot.
int main(int argc, char** argv) try {
    using namespace fennimore;
    // The music is played into nothing, at the pace of a sound card.
    setenv("SDL_AUDIODRIVER", "disk", 0);
    // The last argument, 0, keeps a variable that is already set, so another driver or file can be
    // chosen from outside.
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
    const std::string_view only = argc > 1 ? argv[1] : "";
    if (only == "same-scene") {
        printSameScene();
        return 0;
    }
    fmt::print("| {:52} | measured  | target |\n|---|---|---|\n", "figure");
    using Measure = std::pair<std::string_view, void (*)()>;
    // The first entry spells out `Measure` and so fixes the type of the list, which could not be
    // deduced from the bare braces after it.
    for (const auto& [name, measure] : {Measure{"memory", measureMemory},
                                        {"soak", measureSoak},
                                        {"road", measureRoad},
                                        {"window", measureWays}}) {
        // A word that matches no name falls through, and everything is measured as if none had
        // been given.
        if (only == name) {
            measure();
            return 0;
        }
    }
    measureMemory();
    measureSoak();
    measureLoading();
    measureRoad();
    measureWays();
    measureOpenings();

    fmt::print(
        "\n| ms a frame, median / 99th   | own work      | drawn         | reference | ratio | calls |\n");
    fmt::print("|---|---|---|---|---|---|\n");
    fmt::print(
        "| target                      | 0.250 / 1.000 |       / 16.70 |           |  1.25 |    60 |\n");
    for (const Scenario& scenario : kScenarios) measureFrames(scenario);
    printSameScene();
} catch (const std::exception& error) {
    // A measure that throws ends the whole run here: the rows printed so far stand, the message
    // goes to standard error, apart from the table, and the status is 1.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
