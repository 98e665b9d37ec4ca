// What each purchase in the shop does to the saved state. The caller has tested the balance, and parks
// the car.
#pragma once

#include <span>

namespace fennimore {

/// Writes the starting values of each list that the stage has not shown before.
void prepareShop(int stage);

bool canPayCoinsForCar(int level, int stage);
/// Also makes the next car of the level dearer.
void payCoinsForCar(int level, int stage);
void payDiamondsForCar(int level, int stage);

/// Multiplies what every invented level earns already, so tracks compound.
void buyTrack(int index, int stage);
/// Lowers the prices of `levels`, once.
void buyCoupon(int index, std::span<const int> levels, int stage);

}  // namespace fennimore
