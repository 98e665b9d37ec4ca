/*
 * Compares the saved state with what the running play area shows and reckons, and throws
 * BrokenPromise at the first mismatch. The number ranges of each stage come first, as they need no
 * play area; then the lot, the lanes and the earnings of the open stage are held against the
 * store. The order counts: checkLanes uses saved lanes as array positions, which the range checks
 * have by then proved to fit.
 */
#include "monkey/Invariants.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <set>
#include <utility>

#include "core/Globals.h"
#include "core/state/State.h"
#include "monkey/Glance.h"
#include "parking/CarSprite.h"
#include "parking/lot/Common_CarParkingView.h"
#include "playarea/Car_PlayArea1.h"

namespace fennimore {
namespace {

using Pictures = std::multiset<std::string>;

template <class... Args>
void promise(bool kept, fmt::format_string<Args...> breach, Args&&... args) {
    if (!kept) throw BrokenPromise(fmt::format(breach, std::forward<Args>(args)...));
}

/// Read from the store itself, past any getter that would be lenient.
template <class T>
void checkRange(const Key<T>& key, std::type_identity_t<T> least,
                std::type_identity_t<T> most = std::numeric_limits<T>::max()) {
    // T is deduced from the key alone, so a plain 0 or 1 can bound a key of another number type.
    const T value = store().get(key);
    if (value < least || value > most)
        throw BrokenPromise(fmt::format("{} is {}, outside {} to {}", key.name(), value, least, most));
}

void checkSavedStage(int stage) {
    checkRange(keys::coins(stage), 0);
    for (const Booster booster : kBoosters) checkRange(keys::boosterStock(numberOf(booster), stage), 0);
    // This count and the next are bounds for the checks below, so their own ranges come first.
    checkRange(keys::inventedCars(stage), 1, kCarLevelCount);
    checkRange(keys::openLanes(stage), 1, kLaneCount);

    const int invented = store().get(keys::inventedCars(stage));
    checkRange(keys::boxCarLevel(stage), 1, invented);
    std::set<int> lanes;
    for (int block = 1; block <= kParkingBlockCount; ++block) {
        checkRange(keys::carInBlock(block, stage), 0, invented);
        const int lane = store().get(keys::laneOfBlock(block, stage));
        // Lane 0 means that the block has no car on the track. A block with a lane must hold a
        // car, so level 0 is then out of range.
        if (lane == 0) continue;
        checkRange(keys::laneOfBlock(block, stage), 1, store().get(keys::openLanes(stage)));
        checkRange(keys::carInBlock(block, stage), 1);
        // insert reports false when the lane is taken, as when blocks 2 and 5 both name lane 3.
        promise(lanes.insert(lane).second, "two cars of stage {} are saved on lane {}", stage, lane);
    }
    const int running = store().get(keys::runningCars(stage));
    promise(running == std::ssize(lanes), "stage {} counts {} running cars on lanes {}", stage, running,
            lanes);
}

std::string pictureOfCar(int block, int stage) {
    return fmt::format("Stage{}_TopCar{}.png", stage, store().get(keys::carInBlock(block, stage)));
}

/// The pictures of the visible children of this kind.
template <class Kind>
Pictures picturesOn(const Node& parent) {
    // A multiset, since cars of one level share a picture and their number counts.
    Pictures found;
    for (const auto& child : parent.children()) {
        if (child->isVisible() && dynamic_cast<const Kind*>(child.get())) found.emplace(child->pictureName());
    }
    return found;
}

void checkLot(const Common_CarParkingView& lot) {
    Pictures saved;
    for (int block = 1; block <= kParkingBlockCount; ++block) {
        const int level = store().get(keys::carInBlock(block, lot.stage()));
        promise(lot.carLevelAt(block) == level, "block {} holds level {}, and {} is saved", block,
                lot.carLevelAt(block), level);
        if (level > 0) saved.insert(pictureOfCar(block, lot.stage()));
    }

    Pictures standing;
    for (const auto& layer : lot.children()) standing.merge(picturesOn<CarSprite>(*layer));
    // A car from the box is saved as it takes off, and is a plain sprite until it lands.
    Pictures standingOrFlying = picturesOn<Sprite>(lot);
    standingOrFlying.insert(standing.begin(), standing.end());
    // Both tests need sorted ranges, which multisets give. With levels 1, 1 and 3 saved, a lot
    // that shows 1 and 3 passes only while a second 1 is in flight as a plain sprite. Other plain
    // sprites do no harm, as the second test lets extras through.
    promise(std::ranges::includes(saved, standing) && std::ranges::includes(standingOrFlying, saved),
            "the lot shows {}, and {} are saved", standing, saved);
}

void checkLanes(const Car_PlayArea1& area) {
    const int stage = area.stage();
    std::array<int, kLaneCount> savedBlocks{};
    for (int block = 1; block <= kParkingBlockCount; ++block) {
        // Lane 0 is skipped, as it would index before the array. A lane that no block names keeps
        // its 0, which blockOnSlot must match.
        if (const int lane = store().get(keys::laneOfBlock(block, stage))) savedBlocks.at(lane - 1) = block;
    }
    for (int lane = 1; const int block : savedBlocks) {
        promise(area.blockOnSlot(lane) == block, "lane {} carries block {}, and block {} is saved on it",
                lane, area.blockOnSlot(lane), block);
        ++lane;
    }
    for (const auto& car : area.children()) {
        // A running car's tag is its block number; children with a tag below 1 are passed over.
        if (car->tag() < 1 || !dynamic_cast<const CarSprite*>(car.get())) continue;
        promise(car->pictureName() == pictureOfCar(car->tag(), stage), "{} runs for block {}",
                car->pictureName(), car->tag());
    }
    // The same bound twice asks for equality.
    checkRange(keys::openLanes(stage), globals.TotalCar_CanRunOnTrack, globals.TotalCar_CanRunOnTrack);
}

}  // namespace

void Invariants::check() {
    Car_PlayArea1* area = runningPlayArea();
    stage_ = area ? area->stage() : 0;
    // Nothing is checked until the store is marked as installed.
    if (!store().get(keys::installed)) return;

    checkRange(keys::diamonds, 0);
    checkRange(keys::energy, 0);
    for (int stage = 1; stage <= kStageCount; ++stage) checkSavedStage(stage);
    if (!area) return;
    checkLot(area->parkingView());
    checkLanes(*area);
    checkEarnings(*area);
}

void Invariants::checkEarnings(const Car_PlayArea1& area) {
    // A car earns what its level earns now, also when a track was bought while it ran.
    Coins plain = 0;
    for (int lane = 1; lane <= kLaneCount; ++lane) {
        if (const int block = area.blockOnSlot(lane)) {
            const int level = store().get(keys::carInBlock(block, stage_));
            plain = saturatingAdd(plain, toCoins(store().get(keys::carScore(level, stage_))));
        }
    }
    const bool rainbow = Countdown::ofBooster(Booster::Rainbow, stage_).isRunning();
    // Lanes that earn 10 and 30 make a plain 40, and 80 during a rainbow; the saved total may then
    // be either.
    const Coins earned = saturatingMultiply(plain, rainbow ? 2 : 1);
    promise(globals.TotalEarningPerSecond == earned, "the cars earn {} a second, and the game says {}",
            earned, globals.TotalEarningPerSecond);

    // The start of a rainbow is not saved in the total.
    const double saved = store().get(keys::earningPerSecond(stage_));
    promise(saved == static_cast<double>(earned) || saved == static_cast<double>(plain),
            "the cars earn {} a second, and {} is saved", earned, saved);
}

}  // namespace fennimore
