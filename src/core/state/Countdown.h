// A stage's saved countdown. It is kept as a date, a time of day and a length, so it runs on while its
// screen, or the game, is closed. The object is only a handle on those keys.
#pragma once

#include <string>

#include "core/state/Terms.h"

namespace fennimore {

class Countdown {
public:
    /// Any booster but the oil, which is not timed. It runs its whole length, also across midnight and
    /// when the clock is set back.
    static Countdown ofBooster(Booster booster, int stage);
    // The two cool-downs end at midnight at the latest, and when the clock is set back.
    static Countdown jackpotRest(int stage);
    static Countdown freeDiamondWait(int stage);
    /// The time until midnight, in every stage.
    static Countdown dailyChallenges(int stage);

    /// Now, or a few seconds from now for one that begins when something under way is over.
    void start(int inSeconds = 0) const;
    void clear() const;

    /// From `start` until `clear`: whoever sees `remaining` reach 0 ends what ran, and clears it. Not
    /// for the daily challenges, which start at second 0.
    bool isRunning() const;
    /// In seconds; never negative. It only reads: a clock set back is taken up by `keepUp`.
    int remaining() const;
    /// For whoever shows a running booster, before each look at it: a clock set back since the last call
    /// moves the saved start with it, so that what was paid for runs on from where it was. A game that
    /// was not running meanwhile knows no such place, and the booster takes up from its start.
    void keepUp() const;
    /// "01:59:07", "02:59" or "07": the fields follow the whole length, not the time left.
    std::string text() const;

    struct Rule;

private:
    Countdown(const Rule& rule, int stage) : rule_(&rule), stage_(stage) {}

    const Rule* rule_;
    int stage_;
};

}  // namespace fennimore
