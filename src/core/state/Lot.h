// What is saved of a stage's parking lot: its blocks and its drop box.
#pragma once

#include "core/state/Terms.h"

namespace fennimore {

int getHowManyCarParkingBlocksOpened(int stage);
void setHowManyCarParkingBlocksOpened(int stage);  ///< adds one

/// The level of the car in the block, or 0.
int getCarNumberAtParkingBlock(int block, int stage);
void setCarNumberAtParkingBlock(int block, int level, int stage);
void DelCarNumberAtParkingBlock(int block, int stage);

/// The lane on which the block's car runs, or 0 while it is parked.
int getCarParkingBlocksCarRunningOnWhichTrack(int block, int stage);
void setCarParkingBlocksCarRunningOnWhichTrack(int block, int lane, int stage);

/// Seconds between two deliveries of the drop box.
int getSpeedOfBoxProgress(int stage);
void setSpeedOfBoxProgress(int seconds, int stage);

/// The car level that the drop box delivers.
int getStageCarOpenInBox(int stage);
void setStageCarOpenInBox(int stage);  ///< adds one

}  // namespace fennimore
