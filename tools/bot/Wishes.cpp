/*
 * Decides what to spend on or claim next by comparing the save with the shop tables; it buys
 * nothing itself. Perks, meaning tracks and coupons, are bought in order, so only the next row of
 * each is weighed. Energy packs are wanted just when neither next perk is affordable. Diamonds go
 * to a faster box until it is quick enough, and to cars after that. An empty result means there is
 * nothing to do now.
 */
#include "bot/Wishes.h"

#include <cmath>
#include <limits>
#include <span>

#include "core/state/State.h"
#include "rewards/Upgrades.h"
#include "shops/Catalogue.h"
#include "shops/Purchases.h"
#include "shops/Rules.h"

namespace fennimore::wishes {
namespace {

/// Older cars are a bargain that is not worth the dragging.
constexpr int kLevelsWorthBuying = 4;
/// For exchange offers, which are the best use of diamonds.
constexpr int kDiamondsKept = 10;
/// A faster box would fill the lot quicker than a finger clears it.
constexpr int kWantedBoxSeconds = 7;
constexpr double kMostSecondsOfIncomeForEnergy = 120;
constexpr int kMostPacksForAPerk = 5;

/// The row after the last one bought. A stage whose shop was never opened has bought none.
std::optional<int> nextPerk(std::span<const Perk> perks, const Key<int>& lastBought) {
    const int row = store().contains(lastBought) ? store().get(lastBought) + 1 : 0;
    // In a list of five, a last bought row of 4 gives row 5, which is past the end: nothing is
    // left to buy.
    return row < std::ssize(perks) ? std::optional(row) : std::nullopt;
}

std::optional<int> affordablePerk(std::span<const Perk> perks, const Key<int>& lastBought) {
    const auto row = nextPerk(perks, lastBought);
    return row && perks[*row].energyPrice <= getGrocery() ? row : std::nullopt;
}

// Zero or less means that the next perk is affordable already. A list that is bought out gives the
// largest int, so that it loses the std::min in energyPack.
int energyLackingFor(std::span<const Perk> perks, const Key<int>& lastBought) {
    const auto row = nextPerk(perks, lastBought);
    return row ? perks[*row].energyPrice - getGrocery() : std::numeric_limits<int>::max();
}

}  // namespace

int highestForCoins(int stage) {
    const int invented = getHowManyCarsNumberOpenedInStage(stage);
    int level = invented;
    // Walks down from the newest invention past levels that are locked or cost diamonds. The
    // result is 0 when no level is left.
    while (level > 0 && (carTerms(level, invented) == CarTerms::Locked ||
                         carTerms(level, invented) == CarTerms::ForDiamonds))
        --level;
    return level;
}

std::optional<int> carForCoins(int highest, int stage) {
    // Divides the price by two to the power of the level, so a car counts for twice as much as one
    // a level below. Level 3 at 800 costs 100 a unit and level 4 at 2000 costs 125, so level 3 is
    // the better buy.
    const auto costOfProgress = [stage](int level) {
        return std::ldexp(getStageCarPrice(level, stage), -level);
    };
    int best = highest;
    // If level 10 is the highest for coins, the search goes down to level 7. The level passed as
    // `highest` is a candidate even when it lies below that range, and it wins ties because the
    // comparison is strict.
    for (int level = highest - 1; level > std::max(0, highestForCoins(stage) - kLevelsWorthBuying); --level) {
        if (costOfProgress(level) < costOfProgress(best)) best = level;
    }
    // Only the best level is tested against the purse. If it is too dear the answer is none, not
    // the second best.
    return best > 0 && canPayCoinsForCar(best, stage) ? std::optional(best) : std::nullopt;
}

std::optional<int> carForDiamonds(int stage) {
    const int level = highestForCoins(stage) + 1;
    // The opposite of the test in upgrade, so the two never compete for the same diamonds.
    const bool wanted = getSpeedOfBoxProgress(stage) <= kWantedBoxSeconds &&
                        carTerms(level, getHowManyCarsNumberOpenedInStage(stage)) == CarTerms::ForDiamonds &&
                        getDiamond() >= carDiamondPrice(level) + kDiamondsKept;
    return wanted ? std::optional(level) : std::nullopt;
}

std::optional<int> track(int stage) {
    return affordablePerk(kTracks, keys::currentTrack(stage));
}

std::optional<int> coupon(int stage) {
    return affordablePerk(kCoupons, keys::currentCoupon(stage));
}

std::optional<int> energyPack(int stage) {
    // The perk that is closer to being affordable sets the goal.
    const int lacking = std::min(energyLackingFor(kTracks, keys::currentTrack(stage)),
                                 energyLackingFor(kCoupons, keys::currentCoupon(stage)));
    if (lacking <= 0) return std::nullopt;
    const double smallChange = getStageCarTotalEarningPerSecond(stage) * kMostSecondsOfIncomeForEnergy;
    const Coins budget = std::min(toCoins(smallChange), coinBalance(stage));
    for (int row = 0; const EnergyPack& pack : kEnergyPacks) {
        // Takes the first pack in table order that fits the budget and closes the gap in five
        // purchases or fewer. With 400 lacking, a pack of 100 will do, since five give 500, but a
        // pack of 50 will not.
        if (pack.coins <= budget && lacking <= pack.energy * kMostPacksForAPerk) return row;
        ++row;
    }
    return std::nullopt;
}

std::optional<int> upgrade(int stage) {
    // kUpgrades must hold a FasterBox entry, because the result is used without comparing it with
    // the end.
    const auto* box = std::ranges::find(kUpgrades, Upgrade::Effect::FasterBox, &Upgrade::effect);
    const bool wanted =
        getSpeedOfBoxProgress(stage) > kWantedBoxSeconds && box->canBuy(getDiamond() - kDiamondsKept, stage);
    return wanted ? std::optional<int>(box - kUpgrades.begin()) : std::nullopt;
}

std::optional<int> achievement(int stage) {
    for (int row = 0; row < kAchievementCount; ++row) {
        if (isAchievementReached(row, stage) && !GetAchivmentStatus(row, stage)) return row;
    }
    return std::nullopt;
}

std::optional<int> challenge(int stage) {
    for (int row = 0; row < kChallengeSlotCount; ++row) {
        // The goal is checked for the challenge type in the slot and the stage, but the status is
        // kept by slot alone.
        if (CheckDailyChallange(challengeTypeInSlot(row), stage) && !GetChallangeStatus(row)) return row;
    }
    return std::nullopt;
}

}  // namespace fennimore::wishes
