/*
 * Draws the day's challenges, tracks counts and claims in the saved store, and replaces the set
 * when the date moves on. `renewDailyChallenges` ends the old set, draws the next and saves its
 * date. Counts are kept by stage, while types and claims are kept by slot for all stages.
 * `setDC_DefValue` must run before a known type is checked, since its target is looked up in
 * `globals.DC_LowerNumber`.
 */
#include "core/state/Challenges.h"

#include <algorithm>
#include <numeric>

#include "core/state/Countdown.h"
#include "core/state/Days.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"

namespace fennimore {
namespace {

constexpr int kVideoChallenge = 0;
constexpr int kDrawableTypes = 12;

bool isKnownType(int type) {
    return type >= 0 && type < kChallengeTypeCount;
}

void zeroCounters(int stage) {
    for (const auto& challenge : kChallenges) store().set(challenge.counter(stage), 0);
}

/// Saves from before the set's date was kept drew it at their last start of a day.
int dateOfOldSet(const LocalTime& today) {
    if (store().contains(keys::lastStartDate)) return store().get(keys::lastStartDate);
    // A 0 stands for a day before today, which makes the caller renew the set.
    return store().get(keys::lastStartDay) == today.day ? dateNumber(today) : 0;
}

}  // namespace

int Challenge::count(int stage) const {
    return store().get(counter(stage));
}

int Challenge::percent(int stage) const {
    // The count is capped at the target first, so 250 of 200 gives 100, and 133 of 200 gives 66.
    return std::clamp(count(stage), 0, target) * 100 / target;
}

void setDC_DefValue() {
    for (const auto& challenge : kChallenges) globals.DC_LowerNumber.push_back(challenge.target);
}

void resetDailyChallenge() {
    if (store().get(keys::challengesDrawn)) return;
    const Store::Transaction wholeDraw;
    store().set(keys::challengesDrawn, true);
    Countdown::dailyChallenges(globals.WhichStageSelected).start();
    zeroCounters(globals.WhichStageSelected);

    std::array<int, kDrawableTypes> types{};
    std::iota(types.begin(), types.end(), 1);
    rng().shuffle(types);
    // The video challenge takes the first slot and drops whichever type was shuffled there: 7, 3,
    // 11 becomes 0, 3, 11. The other slots differ from each other because they come from one
    // shuffled run of 1 to 12.
    types.front() = kVideoChallenge;
    for (int slot = 0; slot < kDrawableTypes; ++slot) store().set(keys::challengeType(slot), types[slot]);
    store().flush();
}

void endDailyChallenges() {
    store().set(keys::challengesDrawn, false);
    for (int slot = 0; slot < kChallengeSlotCount; ++slot) store().set(keys::challengeClaimed(slot), false);
    for (int stage = 1; stage <= kStageCount; ++stage) zeroCounters(stage);
    store().flush();
}

bool renewDailyChallenges(const LocalTime& today) {
    const int date = dateNumber(today);
    const bool dated = store().contains(keys::challengesDate);
    if (!dated && !store().contains(keys::lastStartDay)) {
        // The first start of the install: nothing to end.
        resetDailyChallenge();
        store().save(keys::challengesDate, date);
        return true;
    }
    if (const int drawnOn = dated ? store().get(keys::challengesDate) : dateOfOldSet(today);
        drawnOn >= date) {
        // Also a clock set back: the set stands.
        if (!dated) store().save(keys::challengesDate, drawnOn);
        resetDailyChallenge();
        return false;
    }
    const Store::Transaction wholeRenewal;
    // Must come before the draw: it takes back `challengesDrawn`, without which
    // `resetDailyChallenge` would return at once and keep the old types.
    endDailyChallenges();
    resetDailyChallenge();
    store().save(keys::challengesDate, date);
    return true;
}

int dateOfDailyChallenges() {
    return store().get(keys::challengesDate);
}

int challengeTypeInSlot(int slot) {
    return holdsKnownChallenge(slot) ? store().get(keys::challengeType(slot)) : kVideoChallenge;
}

bool holdsKnownChallenge(int slot) {
    return isKnownType(store().get(keys::challengeType(slot)));
}

bool CheckDailyChallange(int type, int stage) {
    // The type is checked first because it indexes both tables.
    return isKnownType(type) && kChallenges[type].count(stage) >= globals.DC_LowerNumber.at(type);
}

bool isSlotComplete(int slot, int stage) {
    // Passes the saved type as it is; `challengeTypeInSlot` would turn an unknown one into the
    // video challenge, which could then count as complete.
    return CheckDailyChallange(store().get(keys::challengeType(slot)), stage);
}

bool isDailyChallangeCompleted(int stage) {
    for (int slot = 0; slot < kChallengeSlotCount; ++slot) {
        if (isSlotComplete(slot, stage) && !GetChallangeStatus(slot)) return true;
    }
    return false;
}

bool GetChallangeStatus(int slot) {
    return store().get(keys::challengeClaimed(slot));
}

void SetChallangeStatus(int slot) {
    store().save(keys::challengeClaimed(slot), true);
}

}  // namespace fennimore
