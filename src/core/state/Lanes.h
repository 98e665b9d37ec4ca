// What is saved of a stage's track: its lanes and what they earn.
#pragma once

#include "core/state/Amounts.h"

namespace fennimore {

int getTotalCarTrackOpenInStage(int stage);
/// Opens one more lane, in `globals.TotalCar_CanRunOnTrack` too.
void setTotalCarTrackOpenInStage(int stage);

int getTotalRunningCarInStage(int stage);
void INCTotalRunningCarInStage(int stage);
void DECTotalRunningCarInStage(int stage);
void setDefTotalRunningCarInStage(int stage);  ///< back to 0

/// Where on the path the lane's car was last saved.
int getControlPointOfCarRunning(int lane, int stage);
void setControlPointOfCarRunning(int lane, int pathIndex, int stage);

/// What all the cars on the track earn together.
double getStageCarTotalEarningPerSecond(int stage);
void setStageCarTotalEarningPerSecond(Coins earning, int stage);

/// The earning factor of the track last bought.
float getCurrentEarningOfCarTrack(int stage);
void setCurrentEarningOfCarTrack(float factor, int stage);

}  // namespace fennimore
