// What is saved of each car level of a stage. The figures start from the configuration when the level
// is invented, and change with play from there.
#pragma once

#include "core/state/Amounts.h"

namespace fennimore {

/// The highest level invented.
int getHowManyCarsNumberOpenedInStage(int stage);
void setHowManyCarsNumberOpenedInStage(int stage);  ///< adds one

double getStageCarPrice(int level, int stage);
void setStageCarPrice(int level, Coins price, int stage);

/// What one car of the level earns on the track.
double getStageCarRunningScorePerSecond(int level, int stage);
void setStageCarRunningScorePerSecond(int level, Coins score, int stage);

/// In path points a frame.
int getSpeedOfRunningCarInStage(int level, int stage);
void setSpeedOfRunningCarInStage(int level, int speed, int stage);
void DECSpeedOfRunningCarInStage(int level, int stage);

int getTotalTimesParticularCarMergedInStage(int level, int stage);
/// Counts a merge of two cars of `level`, under the level and in the stage's total.
void setTotalTimesParticularCarMergedInStage(int level, int stage);
int getTotalCarMergedInStage(int stage);
void setTotalCarMergedInStage(int stage);  ///< adds one

int getTotalParticularCarPurchasedInStage(int level, int stage);
void setTotalParticularCarPurchasedInStage(int level, int stage);  ///< adds one, under the level only
int getTotalCarPurchasedInStage(int stage);
void setTotalCarPurchasedInStage(int stage);  ///< adds one

}  // namespace fennimore
