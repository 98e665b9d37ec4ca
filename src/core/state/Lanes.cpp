/*
 * Reads and writes the lanes, running cars and earnings of a stage, each under a key of its own.
 * The values are independent here: changing the count of running cars does not touch the earnings,
 * so the caller keeps them in step.
 */
#include "core/state/Lanes.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/state/Counters.h"

namespace fennimore {

int getTotalCarTrackOpenInStage(int stage) {
    return readWithin(keys::openLanes(stage), 0, kLaneCount);
}

void setTotalCarTrackOpenInStage(int stage) {
    increase(keys::openLanes(stage));
    // One count serves all stages, so it rises whichever stage is passed.
    ++globals.TotalCar_CanRunOnTrack;
}

int getTotalRunningCarInStage(int stage) {
    return store().get(keys::runningCars(stage));
}

void INCTotalRunningCarInStage(int stage) {
    increase(keys::runningCars(stage));
}

void DECTotalRunningCarInStage(int stage) {
    decrease(keys::runningCars(stage));
}

void setDefTotalRunningCarInStage(int stage) {
    store().save(keys::runningCars(stage), 0);
}

int getControlPointOfCarRunning(int lane, int stage) {
    // A negative saved index reads as 0. The upper end depends on the path, so it is the caller's
    // to check.
    return std::max(store().get(keys::lanePosition(lane, stage)), 0);
}

void setControlPointOfCarRunning(int lane, int pathIndex, int stage) {
    store().save(keys::lanePosition(lane, stage), pathIndex);
}

double getStageCarTotalEarningPerSecond(int stage) {
    return store().get(keys::earningPerSecond(stage));
}

void setStageCarTotalEarningPerSecond(Coins earning, int stage) {
    // The key's type is part of the save format, hence the double.
    store().save(keys::earningPerSecond(stage), static_cast<double>(earning));
}

float getCurrentEarningOfCarTrack(int stage) {
    return store().get(keys::trackFactor(stage));
}

void setCurrentEarningOfCarTrack(float factor, int stage) {
    store().save(keys::trackFactor(stage), factor);
}

}  // namespace fennimore
