// The three timed boosters of the track: their buttons, their first-use hints, and what their start
// and their end set off.
#pragma once

#include "playarea/traffic/Lanes.h"
#include "playarea/traffic/MoneyTruck.h"

namespace fennimore {

class BoosterButton;

class TrackBoosters {
public:
    /// Picks up the boosters that an earlier visit left running.
    TrackBoosters(StageScreen& screen, HintAnimation& hint, Lanes& lanes, MoneyTruck& truck, int stage);

    void step();
    /// Every second.
    void showHintIdle();
    void onTouch(const Touch& touch);

    struct Kind;

private:
    struct Entry {
        const Kind& kind;
        BoosterButton& button;
    };

    void showFirstUseHint(const Entry& entry);
    void start(const Entry& entry);
    std::function<void()> endOf(Booster booster);

    StageScreen& screen_;
    HintAnimation& hint_;
    Lanes& lanes_;
    MoneyTruck& truck_;
    int stage_;
    std::vector<Entry> entries_;
};

}  // namespace fennimore
