#include "core/state/Countdown.h"

#include <fmt/core.h>

#include <algorithm>
#include <cassert>

#include "core/state/Keys.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Store.h"

namespace fennimore {

struct Countdown::Rule {
    enum class Kind { CrossesMidnight, CoolDown, WholeDay };

    keys::Timer keys;
    int length;
    Kind kind;
    int minutesShownFrom = 61;
};

namespace {

using Rule = Countdown::Rule;
using enum Rule::Kind;

constexpr int kHoursShownFrom = 3601;

constexpr Rule kSpeed2X{
    .keys = keys::speed2xTimer, .length = 120, .kind = CrossesMidnight, .minutesShownFrom = 60};
constexpr Rule kRainbow{
    .keys = keys::rainbowTimer, .length = 7200, .kind = CrossesMidnight, .minutesShownFrom = 60};
constexpr Rule kMoneyTruck{
    .keys = keys::moneyTruckTimer, .length = 60, .kind = CrossesMidnight, .minutesShownFrom = 60};
constexpr Rule kMagnet{.keys = keys::magnetTimer, .length = 180, .kind = CrossesMidnight};
constexpr Rule kJackpotRest{.keys = keys::jackpotTimer, .length = 300, .kind = CoolDown};
constexpr Rule kFreeDiamondWait{.keys = keys::freeDiamondTimer, .length = 180, .kind = CoolDown};
constexpr Rule kDailyChallenges{.keys = keys::challengeTimer, .length = kSecondsPerDay, .kind = WholeDay};

int savedStart(const Rule& rule, int now) {
    if (rule.kind == WholeDay) return 0;
    // A start of 0 means "not running", so the stroke of midnight is saved as 24:00:00.
    return rule.kind == CrossesMidnight && now == 0 ? kSecondsPerDay : now;
}

/// In 64 bits, since the saved numbers can be anything.
int secondsLeft(const Rule& rule, std::int64_t start, std::int64_t length, int now) {
    std::int64_t elapsed = now - start;
    if (rule.kind == CrossesMidnight && elapsed < 0) elapsed += kSecondsPerDay;
    const std::int64_t left = length - elapsed;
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

void Countdown::start() const {
    store().set(rule_->keys.start(stage_), savedStart(*rule_, wallClock().now().secondsOfDay()));
    store().save(rule_->keys.length(stage_), rule_->length);
}

void Countdown::clear() const {
    store().set(rule_->keys.start(stage_), 0);
    store().save(rule_->keys.length(stage_), 0);
}

bool Countdown::isRunning() const {
    return store().get(rule_->keys.start(stage_)) >= 1;
}

int Countdown::remaining() const {
    return secondsLeft(*rule_, store().get(rule_->keys.start(stage_)),
                       store().get(rule_->keys.length(stage_)), wallClock().now().secondsOfDay());
}

std::string Countdown::text() const {
    const int length = store().get(rule_->keys.length(stage_));
    const int left = remaining();
    const int minutes = left % 3600 / 60;
    const int seconds = left % 60;
    if (length >= kHoursShownFrom) return fmt::format("{:02}:{:02}:{:02}", left / 3600, minutes, seconds);
    if (length >= rule_->minutesShownFrom) return fmt::format("{:02}:{:02}", minutes, seconds);
    return fmt::format("{:02}", seconds);
}

}  // namespace fennimore
