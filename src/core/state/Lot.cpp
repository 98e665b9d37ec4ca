/*
 * Reads and writes a stage's blocks and drop box, holding the counts and car levels to their
 * ranges as they are read, not as they are written.
 */
#include "core/state/Lot.h"

#include "core/state/Counters.h"

namespace fennimore {

int getHowManyCarParkingBlocksOpened(int stage) {
    return readWithin(keys::openBlocks(stage), 0, kMostBlocks);
}

void setHowManyCarParkingBlocksOpened(int stage) {
    increase(keys::openBlocks(stage));
}

int getCarNumberAtParkingBlock(int block, int stage) {
    return readWithin(keys::carInBlock(block, stage), 0, kCarLevelCount);
}

void setCarNumberAtParkingBlock(int block, int level, int stage) {
    store().save(keys::carInBlock(block, stage), level);
}

// Level 0 marks the block as empty. The block's lane has its own key and stays as it was.
void DelCarNumberAtParkingBlock(int block, int stage) {
    setCarNumberAtParkingBlock(block, 0, stage);
}

int getCarParkingBlocksCarRunningOnWhichTrack(int block, int stage) {
    return store().get(keys::laneOfBlock(block, stage));
}

void setCarParkingBlocksCarRunningOnWhichTrack(int block, int lane, int stage) {
    store().save(keys::laneOfBlock(block, stage), lane);
}

int getSpeedOfBoxProgress(int stage) {
    return store().get(keys::boxInterval(stage));
}

void setSpeedOfBoxProgress(int seconds, int stage) {
    store().save(keys::boxInterval(stage), seconds);
}

int getStageCarOpenInBox(int stage) {
    // The lower limit is 1, not 0 as for a block, since a delivery needs a car: a saved 0 reads as
    // level 1.
    return readWithin(keys::boxCarLevel(stage), 1, kCarLevelCount);
}

void setStageCarOpenInBox(int stage) {
    increase(keys::boxCarLevel(stage));
}

}  // namespace fennimore
