// The saved counts behind the achievements and the daily challenges. Each is called with the stage:
// `DC_setTotalMergeCard(stage)` counts one more, `DC_getTotalMergeCard(stage)` reads the count.
#pragma once

#include <string_view>

#include "core/state/Keys.h"
#include "engine/platform/Store.h"

namespace fennimore {

// Both saturate, and flush.
void increase(const Key<int>& key, int amount = 1);
// The lower end is that of `int`, not 0, so taking one from 0 saves -1.
void decrease(const Key<int>& key, int amount = 1);

/// For a number that sizes, names or indexes something: a save can hold anything, and stays as it is.
int readWithin(const Key<int>& key, int least, int most);

// Holds only a family of keys; the stage given at the call picks the key. One type can so serve
// every counter below as a constant. Each call saves and flushes at once.
struct CountOne {
    keys::PerStage<int> key;
    void operator()(int stage) const { increase(key(stage)); }
};

// Gives the saved number as it is, also a negative or huge one; where it is to index or size
// something, use `readWithin`.
struct ReadCount {
    keys::PerStage<int> key;
    int operator()(int stage) const { return store().get(key(stage)); }
};

// Over the life of the install.
inline constexpr CountOne setTotalMagnetBoosterUsed{keys::magnetUses};
// A pair works only while both constants name the same key; otherwise the count would rise and the
// reader would not see it.
inline constexpr ReadCount getTotalMagnetBoosterUsed{keys::magnetUses};
inline constexpr CountOne setTotalMoneyTruckBoosterUsed{keys::moneyTruckUses};
inline constexpr ReadCount getTotalMoneyTruckBoosterUsed{keys::moneyTruckUses};
inline constexpr CountOne setTotalOilBoosterUsed{keys::oilUses};
inline constexpr ReadCount getTotalOilBoosterUsed{keys::oilUses};
inline constexpr CountOne setTotalRainbowBoosterUsed{keys::rainbowUses};
inline constexpr ReadCount getTotalRainbowBoosterUsed{keys::rainbowUses};
inline constexpr CountOne setTotalSpeed2xBoosterUsed{keys::speed2xUses};
inline constexpr ReadCount getTotalSpeed2xBoosterUsed{keys::speed2xUses};
inline constexpr CountOne setTotalBoxPowerBoosterUsed{keys::boxDeliveries};
inline constexpr ReadCount getTotalBoxPowerBoosterUsed{keys::boxDeliveries};
// A different key from `speed2xUses` above: the two counts do not add up or replace each other.
inline constexpr CountOne setTotal2XBoosterUsed{keys::booster2xUses};
inline constexpr ReadCount getTotal2XBoosterUsed{keys::booster2xUses};
inline constexpr CountOne setTotal4XBoosterUsed{keys::booster4xUses};
inline constexpr ReadCount getTotal4XBoosterUsed{keys::booster4xUses};

// Since the daily challenges were drawn.
inline constexpr CountOne DC_setTotalVideoWatched{keys::dailyVideos};
// The daily keys are also the `counter` fields in `kChallenges`, so a key changed here must change
// there too, or its challenge would stand still. `endDailyChallenges` zeroes them through that
// table; the lifetime counts are not in it and stay.
inline constexpr ReadCount DC_getTotalVideoWatched{keys::dailyVideos};
// Counts for one stage alone: 200 calls with stage 2 complete the merge challenge there and leave
// stage 1 where it was.
inline constexpr CountOne DC_setTotalMergeCard{keys::dailyMerges};
inline constexpr ReadCount DC_getTotalMergeCard{keys::dailyMerges};
// Counts calls and does not know which booster was used, so whether a use is of a different
// booster must be settled before the call.
inline constexpr CountOne DC_setTotalUseanyBooster{keys::dailyBoosterUses};
inline constexpr ReadCount DC_getTotalUseanyBooster{keys::dailyBoosterUses};
// Leaves the lifetime count `magnetUses` alone, so a use that belongs in both needs both calls.
inline constexpr CountOne DC_setTotalMagnetuse{keys::dailyMagnetUses};
inline constexpr ReadCount DC_getTotalMagnetuse{keys::dailyMagnetUses};
inline constexpr CountOne DC_setTotalMoneyTruck{keys::dailyMoneyTruckUses};
inline constexpr ReadCount DC_getTotalMoneyTruck{keys::dailyMoneyTruckUses};
inline constexpr CountOne DC_setTotalOilBooster{keys::dailyOilUses};
inline constexpr ReadCount DC_getTotalOilBooster{keys::dailyOilUses};
inline constexpr CountOne DC_setTotalRainBowBooster{keys::dailyRainbowUses};
inline constexpr ReadCount DC_getTotalRainBowBooster{keys::dailyRainbowUses};
// Nitro is counted under `dailySpeed2xUses`, apart from `dailyBooster2xUses` at the end of this
// list.
inline constexpr CountOne DC_setTotalNitroBooster{keys::dailySpeed2xUses};
inline constexpr ReadCount DC_getTotalNitroBooster{keys::dailySpeed2xUses};
inline constexpr CountOne DC_setTotalBoxBooster{keys::dailyBoxDeliveries};
inline constexpr ReadCount DC_getTotalBoxBooster{keys::dailyBoxDeliveries};
inline constexpr CountOne DC_setTotalPurchaseCarUsingDiamond{keys::dailyDiamondCars};
inline constexpr ReadCount DC_getTotalPurchaseCarUsingDiamond{keys::dailyDiamondCars};
inline constexpr CountOne DC_setTotalPurchaseBoosterUsingDiamond{keys::dailyDiamondBoosters};
inline constexpr ReadCount DC_getTotalPurchaseBoosterUsingDiamond{keys::dailyDiamondBoosters};
inline constexpr CountOne DC_setTotalCarOnRent{keys::dailyRentals};
inline constexpr ReadCount DC_getTotalCarOnRent{keys::dailyRentals};
inline constexpr CountOne DC_setTotalAchievementComplete{keys::dailyAchievements};
inline constexpr ReadCount DC_getTotalAchievementComplete{keys::dailyAchievements};
// The 4X and 2X counts belong to types 13 and 14, which a draw does not offer.
inline constexpr CountOne DC_setTotal4XBoosterUsed{keys::dailyBooster4xUses};
inline constexpr ReadCount DC_getTotal4XBoosterUsed{keys::dailyBooster4xUses};
inline constexpr CountOne DC_setTotal2XBoosterUsed{keys::dailyBooster2xUses};
inline constexpr ReadCount DC_getTotal2XBoosterUsed{keys::dailyBooster2xUses};

// Counters outside the catalogue, by name. A `number` other than 0 is appended to the name.
int GETValueOfUserDef(std::string_view name, int number);
// Amount comes before number, and the compiler cannot tell them apart: ("abc", 5, 2) adds 5 to
// "abc2", while ("abc", 2, 5) adds 2 to "abc5".
void INCValueOfUserDef(std::string_view name, int amount, int number);
int GetValueForKey(std::string_view name);
// Changes the same count that `GETValueOfUserDef` reads with number 0.
void IncrementItem(std::string_view name);
void DecrementItem(std::string_view name);

}  // namespace fennimore
