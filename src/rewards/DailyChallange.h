// The hub's page of the day's three challenges, as they stood when it opened, and the time until the
// next ones, which take its place at midnight.
#pragma once

#include "core/state/Challenges.h"
#include "rewards/HubPage.h"

namespace fennimore {

class Label;
class ProgressBar;

class DailyChallange : public ScreenOf<DailyChallange, HubPage> {
public:
    bool init() override;

private:
    struct Row {
        const Challenge* challenge = nullptr;
        Sprite* icon = nullptr;
        Label* description = nullptr;
        Sprite* barBack = nullptr;
        ProgressBar* bar = nullptr;
        Sprite* diamond = nullptr;
        Label* reward = nullptr;
        Button* button = nullptr;
        Label* buttonLabel = nullptr;
    };

    void createDailyChallange();
    Row buildRow(Node& list, int slot, float y);
    static void showClaimed(const Row& row);

    void DailyChallangeActionPressed(int slot);
    void dailyChallengeTimer();
    /// Whether the page has been replaced, because the set it shows is no longer the day's.
    bool giveWayToNewSet();

    std::array<Row, kChallengeSlotCount> rows_;
    Label* countdown_ = nullptr;
    int shownSet_ = 0;
};

}  // namespace fennimore
