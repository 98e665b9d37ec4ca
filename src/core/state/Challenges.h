// The daily challenges: three slots, shared by all stages, each holding a challenge type whose counter
// is kept by stage.
#pragma once

#include <array>
#include <string_view>

#include "core/Globals.h"
#include "core/state/Keys.h"
#include "engine/platform/Clock.h"

namespace fennimore {

inline constexpr int kChallengeSlotCount = 3;
inline constexpr int kChallengeTypeCount = 15;

struct Challenge {
    std::string_view text;
    keys::PerStage<int> counter;
    int target;
    int diamonds;

    int count(int stage) const;
    /// 0..100, truncated.
    int percent(int stage) const;
};

/// By challenge type. The last two are never drawn.
inline constexpr std::array<Challenge, kChallengeTypeCount> kChallenges{{
    {"Watch 3 Video Ad & Get Rewards In A Day", keys::dailyVideos, 3, 5},
    {"Merge 200 Cars In A Day", keys::dailyMerges, 200, 3},
    {"Use 3 Different Boosters In A Day", keys::dailyBoosterUses, 3, 2},
    {"Use Magnet Booster 3 Times In A Day", keys::dailyMagnetUses, 3, 1},
    {"Use Money Truck Booster 3 Times In A Day", keys::dailyMoneyTruckUses, 3, 3},
    {"Use Oil Booster 3 Times In A Day", keys::dailyOilUses, 3, 5},
    {"Use Rainbow Booster 3 Times In A Day", keys::dailyRainbowUses, 2, 4},
    {"Use Nitro Speed Booster 3 Times In A Day", keys::dailySpeed2xUses, 3, 3},
    {"Use Box Power Up 3 Times In A Day", keys::dailyBoxDeliveries, 3, 2},
    {"Purchase 5 Cars Using Diamonds In A Day", keys::dailyDiamondCars, 5, 3},
    {"Purchase 2 Boosters Using Diamonds In A Day", keys::dailyDiamondBoosters, 2, 4},
    {"Put 200 Cars On The Rent In A Day", keys::dailyRentals, 200, 5},
    {"Claim Any 2 Achievement In A Day", keys::dailyAchievements, 2, 1},
    {"Use 4X Booster 3 Times In A Day", keys::dailyBooster4xUses, 3, 1},
    {"Use 2X Booster 3 Times In A Day", keys::dailyBooster2xUses, 3, 2},
}};

/// Fills `globals.DC_LowerNumber`, once a launch.
void setDC_DefValue();

/// Draws a new set, unless one is drawn. It zeroes the selected stage's counters only.
void resetDailyChallenge();
/// Ends the drawn set with its claims and every stage's counters, so that the next draw starts afresh.
void endDailyChallenges();
/// On the first look at a later day than the set's, at a start or at midnight in a running game, ends
/// the set and draws today's. Whether it did. The launch has it done before every frame and touch.
bool renewDailyChallenges(const LocalTime& today);
/// The `dateNumber` of the day for which the set was drawn: it names the set.
int dateOfDailyChallenges();

/// Always an index of `kChallenges`, whatever was saved: a slot of a type that the game does not know
/// looks like the video challenge's.
int challengeTypeInSlot(int slot);
/// Whether the slot holds a type that the game knows. One that it does not counts nothing.
bool holdsKnownChallenge(int slot);
/// Whether the type's counter has reached its target; false for an unknown type.
bool CheckDailyChallange(int type, int stage = globals.WhichStageSelected);
/// Whether the slot's challenge has reached its target; never for a slot of an unknown type.
bool isSlotComplete(int slot, int stage);
/// Whether a finished challenge waits to be claimed.
bool isDailyChallangeCompleted(int stage = globals.WhichStageSelected);

/// Whether the slot's reward was claimed.
bool GetChallangeStatus(int slot);
void SetChallangeStatus(int slot);

}  // namespace fennimore
