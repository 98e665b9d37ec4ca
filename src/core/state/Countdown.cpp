/*
 * Saves when a stage's timer began and works out the time left from the clock at each look, so
 * nothing has to tick. A `Rule` gives each timer its keys, length and behaviour at midnight, and a
 * `Countdown` joins a rule to a stage. Boosters also keep their seconds run in `globals`, which
 * `start` zeroes, `keepUp` refreshes and `remaining` falls back on when the clock is set back.
 */
#include "core/state/Countdown.h"

#include <fmt/core.h>

#include <algorithm>
#include <cassert>
#include <optional>

#include "core/Globals.h"
#include "core/state/Days.h"
#include "core/state/Keys.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Store.h"

namespace fennimore {

// Handles keep a pointer to their rule, so a rule must outlive them; the ones below are constants
// that last for the whole program.
struct Countdown::Rule {
    enum class Kind { CrossesMidnight, CoolDown, WholeDay };

    keys::Timer keys;
    int length;
    Kind kind;
    // The shortest whole length shown with minutes. A length of 60 needs the limit at 60 to begin
    // as "01:00"; with 61 it would begin as "00".
    int minutesShownFrom = 61;
    std::optional<Booster> booster = {};
};

namespace {

using Rule = Countdown::Rule;
using enum Rule::Kind;

constexpr int kHoursShownFrom = 3601;

constexpr Rule kSpeed2X{.keys = keys::speed2xTimer,
                        .length = 120,
                        .kind = CrossesMidnight,
                        .minutesShownFrom = 60,
                        .booster = Booster::Speed2X};
constexpr Rule kRainbow{.keys = keys::rainbowTimer,
                        .length = 7200,
                        .kind = CrossesMidnight,
                        .minutesShownFrom = 60,
                        .booster = Booster::Rainbow};
constexpr Rule kMoneyTruck{.keys = keys::moneyTruckTimer,
                           .length = 60,
                           .kind = CrossesMidnight,
                           .minutesShownFrom = 60,
                           .booster = Booster::MoneyTruck};
constexpr Rule kMagnet{
    .keys = keys::magnetTimer, .length = 180, .kind = CrossesMidnight, .booster = Booster::Magnet};
constexpr Rule kJackpotRest{.keys = keys::jackpotTimer, .length = 300, .kind = CoolDown};
constexpr Rule kFreeDiamondWait{.keys = keys::freeDiamondTimer, .length = 180, .kind = CoolDown};
constexpr Rule kDailyChallenges{.keys = keys::challengeTimer, .length = kSecondsPerDay, .kind = WholeDay};

/// Lives in memory alone, and only for the boosters.
int& secondsRun(const Rule& rule, int stage) {
    assert(rule.booster && stage >= 1 && stage <= kStageCount);
    return globals.boosterSecondsRun[numberOf(*rule.booster)][stage];
}

/// A start of 0 means "not running", so the stroke of midnight is saved as 24:00:00 of the day before.
void saveStart(const Rule& rule, int stage, std::int64_t second) {
    std::int64_t day = second / kSecondsPerDay;
    std::int64_t ofDay = second % kSecondsPerDay;
    if (ofDay == 0 && rule.kind == CrossesMidnight) {
        // The instant stays the same: second 0 of day 5 becomes second 86400 of day 4, and adding
        // date and start gives the same sum.
        --day;
        ofDay = kSecondsPerDay;
    }
    store().set(rule.keys.start(stage), static_cast<int>(ofDay));
    store().set(rule.keys.date(stage), dateNumberOfDay(day));
}

/// Saves from before the date was kept: the seconds of the day alone, in 64 bits since they can be
/// anything.
int secondsLeftByTimeOfDay(const Rule& rule, std::int64_t start, std::int64_t length, int now) {
    std::int64_t elapsed = now - start;
    // A booster begun at 86000 and seen at 600 has run -85400 + 86400 = 1000 seconds.
    if (rule.kind == CrossesMidnight && elapsed < 0) elapsed += kSecondsPerDay;
    const std::int64_t left = length - elapsed;
    // More left than the full length means that the start lies later in the day than now, so
    // midnight has passed or the clock was set back. A rest of 300 begun at 86000 and seen at 600
    // would have 85700 left, and is over.
    if (rule.kind == CoolDown && left > rule.length) return 0;
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, kSecondsPerDay));
}

}  // namespace

Countdown Countdown::ofBooster(Booster booster, int stage) {
    assert(booster != Booster::Oil);
    switch (booster) {
        case Booster::Speed2X: return {kSpeed2X, stage};
        case Booster::Rainbow: return {kRainbow, stage};
        case Booster::MoneyTruck: return {kMoneyTruck, stage};
        default: return {kMagnet, stage};
    }
}

Countdown Countdown::jackpotRest(int stage) {
    return {kJackpotRest, stage};
}

Countdown Countdown::freeDiamondWait(int stage) {
    return {kFreeDiamondWait, stage};
}

Countdown Countdown::dailyChallenges(int stage) {
    return {kDailyChallenges, stage};
}

void Countdown::start(int inSeconds) const {
    if (rule_->kind == WholeDay) {
        store().set(rule_->keys.start(stage_), 0);
    } else {
        // Seconds left over from an earlier run would otherwise shorten this one if the clock is
        // set back.
        if (rule_->booster) secondsRun(*rule_, stage_) = 0;
        saveStart(*rule_, stage_, secondCount(wallClock().now()) + inSeconds);
    }
    // The length is written last, with `save`, which also flushes the values set before it.
    store().save(rule_->keys.length(stage_), rule_->length);
}

void Countdown::clear() const {
    store().set(rule_->keys.start(stage_), 0);
    if (rule_->kind != WholeDay) {
        if (rule_->booster) secondsRun(*rule_, stage_) = 0;
        store().set(rule_->keys.date(stage_), 0);
    }
    store().save(rule_->keys.length(stage_), 0);
}

bool Countdown::isRunning() const {
    return store().get(rule_->keys.start(stage_)) >= 1;
}

int Countdown::remaining() const {
    const LocalTime now = wallClock().now();
    // Taken from the clock alone, whatever is saved: 86400 at midnight, down to 1 in the day's
    // last second, and so not 0.
    if (rule_->kind == WholeDay) return kSecondsPerDay - now.secondsOfDay();

    const std::int64_t start = store().get(rule_->keys.start(stage_));
    const std::int64_t length = store().get(rule_->keys.length(stage_));
    const auto date = dateOf(store().get(rule_->keys.date(stage_)));
    // Without a usable date or start only the time of day can be compared. A cleared countdown
    // also comes this way, and its length of 0 gives 0.
    if (!date || start < 1 || start > kSecondsPerDay)
        return secondsLeftByTimeOfDay(*rule_, start, length, now.secondsOfDay());

    // Counted across dates: a booster of 7200 begun at 23:30 has run 3600 seconds at 00:30, and
    // 3600 are left.
    std::int64_t elapsed = secondCount(now) - (secondCount(*date) + start);
    // Both cool-downs end at midnight, and when the clock is set back.
    if (rule_->kind == CoolDown) {
        // A rest of 300 begun at 23:58 is over at 00:00, although 180 seconds would be left.
        if (elapsed < 0 || dateNumber(now) != dateNumber(*date)) return 0;
        return static_cast<int>(std::clamp<std::int64_t>(length - elapsed, 0, rule_->length));
    }
    // A clock set back that `keepUp` has yet to take up.
    if (elapsed < 0) elapsed = secondsRun(*rule_, stage_);
    // The saved length can be anything, so the result is held to a day, which also makes the
    // narrowing cast fit.
    return static_cast<int>(std::clamp<std::int64_t>(length - elapsed, 0, kSecondsPerDay));
}

void Countdown::keepUp() const {
    if (!rule_->booster) return;
    const std::int64_t start = store().get(rule_->keys.start(stage_));
    const auto date = dateOf(store().get(rule_->keys.date(stage_)));
    if (!date || start < 1 || start > kSecondsPerDay) return;

    const std::int64_t now = secondCount(wallClock().now());
    const std::int64_t elapsed = now - (secondCount(*date) + start);
    int& run = secondsRun(*rule_, stage_);
    // With 50 seconds run at the last call and the clock then set back an hour, the start becomes
    // now - 50, so a booster of 120 still has 70 left.
    if (elapsed < 0) {
        // The clock was set back: the start goes back with it.
        saveStart(*rule_, stage_, now - run);
        // `saveStart` only sets its values, so the moved start needs this flush.
        store().flush();
    } else {
        run = static_cast<int>(std::min<std::int64_t>(elapsed, kSecondsPerDay));
    }
}

std::string Countdown::text() const {
    // The whole-day rule uses its own length because a draw starts the timer in the selected stage
    // only; another stage may have no length saved.
    const int length = rule_->kind == WholeDay ? rule_->length : store().get(rule_->keys.length(stage_));
    const int left = remaining();
    const int minutes = left % 3600 / 60;
    const int seconds = left % 60;
    if (length >= kHoursShownFrom) return fmt::format("{:02}:{:02}:{:02}", left / 3600, minutes, seconds);
    if (length >= rule_->minutesShownFrom) return fmt::format("{:02}:{:02}", minutes, seconds);
    return fmt::format("{:02}", seconds);
}

}  // namespace fennimore
