#include "driver/Tour.h"

#include <cmath>

#include "core/SplashScreen.h"
#include "core/state/State.h"
#include "driver/Driver.h"
#include "driver/Staging.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollView.h"
#include "playarea/traffic/TrackPath.h"

namespace fennimore {
namespace {

constexpr int kCarsOnTrack = 4;
/// A fifth of a lap between cars: at a quarter two would meet where the figure eight crosses itself.
constexpr int kGapsInALap = 5;

/// Apart on the track, as cars that went on one after another come back after a launch.
void spreadCarsOnTrack(int stage) {
    const int pathLength = TrackPath(circuitOf(stage).vertices).size();
    for (int lane = 1; lane <= kCarsOnTrack; ++lane) {
        setCarParkingBlocksCarRunningOnWhichTrack(lane, lane, stage);
        setControlPointOfCarRunning(lane, (lane - 1) * pathLength / kGapsInALap, stage);
    }
}

/// The same game every time. Its first stage has cars left to invent; the others have them all.
void stageGame(Driver& game, int language) {
    wallClock().set({.year = 2026, .month = 3, .day = 14, .hour = 10});
    rng().seed(1);
    if (!game.launch()) throw std::runtime_error("the launch failed");
    game.wait(SplashScreen::kSeconds + 0.1);

    globals.LanguageID = language;
    store().save(keys::language, language);
    globals.isRewardAvailable = false;
    setDEfDiamond(120);
    setDEfGrocery(300);
    for (int stage = 1; stage <= kStageCount; ++stage) {
        inventUpTo(stage == 1 ? 12 : kCarLevelCount, stage);
        openLanes(6, stage);
        stockBoosters(2, stage);
        setDEfCoin(250'000, stage);
        for (int block = 1; block <= 7; ++block) setCarNumberAtParkingBlock(block, block + 3, stage);
        spreadCarsOnTrack(stage);
        SetAchivmentStatus(0, stage);
    }
}

/// The frontmost list that a finger could scroll.
ScrollView* listOnScreen() {
    ScrollView* found = nullptr;
    for (const Shown& shown : screenTree()) {
        auto* list = dynamic_cast<ScrollView*>(shown.node);
        if (list && list->isTouchEnabled()) found = list;
    }
    return found;
}

}  // namespace

void takeTour(Driver& game, int language, const std::function<void(const std::string&)>& look) {
    stageGame(game, language);
    for (const TourStop& stop : tourStops()) {
        stop.bringUp(game);
        ScrollView* list = stop.coversAList ? nullptr : listOnScreen();
        look(stop.name);
        if (!list) continue;

        const Node& rows = list->inner();
        const float turns =
            std::ceil(std::max(rows.height() / list->height(), rows.width() / list->width())) - 1;
        for (int page = 1; page <= turns; ++page) {
            list->jumpToShare(page / turns);
            game.frame();
            look(fmt::format("{}+{}", stop.name, page));
        }
    }
}

}  // namespace fennimore
