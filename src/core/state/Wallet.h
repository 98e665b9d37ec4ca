// Coins (a purse for each stage), diamonds and energy (shared by all stages), and each stage's player
// level. Debits have no floor: the screens test the balance first.
#pragma once

#include "core/state/Amounts.h"

namespace fennimore {

double getCoin(int stage);
/// The purse in whole coins.
Coins coinBalance(int stage);
/// Credits the purse and the stage's lifetime total.
void INCCoin(Coins amount, int stage);
void DECCoin(Coins amount, int stage);
void setDEfCoin(Coins value, int stage);

Coins getTotalEarningCoin(int stage);
/// Adds to the lifetime total alone.
void setTotalEarningCoin(Coins amount, int stage);

int getDiamond();
void INCDiamond(int amount);
void DECDiamond(int amount);
void setDEfDiamond(int value);

// Energy is saved under the word "Grocery".
int getGrocery();
void INCGrocery(int amount);
void DECGrocery(int amount);
void setDEfGrocery(int value);

inline constexpr float kFullLevelProgress = 100;

/// Percent towards the next player level.
float getLevelProgress(int stage);
/// Adds `delta`, within 0..100: progress beyond a full bar is lost.
void setLevelProgress(float delta, int stage);

int getStageLevelNumber(int stage);
/// Saves `globals.CurrentLevel`, which the caller has raised.
void INCStageLevelNumber(int stage);

}  // namespace fennimore
