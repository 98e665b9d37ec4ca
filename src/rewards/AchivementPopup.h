// The first page of the rewards hub, and its entrance: the stage's achievements as they stood when the
// page opened.
#pragma once

#include "core/state/State.h"
#include "rewards/HubPage.h"

namespace fennimore {

class Label;

// Reads the state of its rows once in init(), so an achievement reached while the page is open
// shows as complete only after it is opened again.
class AchivementPopup : public ScreenOf<AchivementPopup, HubPage> {
public:
    bool init() override;

    // The stage's counters; the argument plays no part.
    int Achivement_HowManyCarInvent(int) const { return getHowManyCarsNumberOpenedInStage(stage()); }
    int Achivement_HowManyCarMerged(int) const { return getTotalCarMergedInStage(stage()); }
    int Achivement_HowManyMagnetUsed(int) const { return getTotalMagnetBoosterUsed(stage()); }
    int Achivement_HowManyMoneyTruckUsed(int) const { return getTotalMoneyTruckBoosterUsed(stage()); }
    int Achivement_HowManyOilBoosterUsed(int) const { return getTotalOilBoosterUsed(stage()); }
    int Achivement_HowManyRainbowBoosterUsed(int) const { return getTotalRainbowBoosterUsed(stage()); }
    int Achivement_HowMany2XSpeedBoosterUsed(int) const { return getTotalSpeed2xBoosterUsed(stage()); }
    int Achivement_HowManyBoxPowerupBoosterUsed(int) const { return getTotalBoxPowerBoosterUsed(stage()); }
    // Returned as a double, which holds whole numbers exactly only up to 2 to the power of 53, so
    // very large totals are rounded.
    double Achivement_HowManyEarnCoins(int) const {
        return static_cast<double>(getTotalEarningCoin(stage()));
    }
    // Takes no stage, unlike its neighbours: the count is for the whole game.
    int Achivement_HowManyTrackUnock(int) const { return getTotalUnlockGameStage(); }
    int Achivement_HowMany2XBoosterUsed(int) const { return getTotal2XBoosterUsed(stage()); }
    int Achivement_HowMany4XBoosterUsed(int) const { return getTotal4XBoosterUsed(stage()); }

private:
    // What a row must remember after it is built. The pointers are null until buildRow() sets
    // them, and a claim later uses them to change the row.
    struct Row {
        int percent = 0;
        bool complete = false;
        Button* button = nullptr;
        Label* buttonLabel = nullptr;
        Sprite* diamond = nullptr;
    };

    bool mayClose() const override;

    void setValue();
    void SetTaskCmplt();
    void createAchievement();
    void buildRow(int index);
    void buildGauge(int percent, Vec2 position);
    // Used both for rows already claimed when the page is built and for one claimed just now.
    static void showAchieved(const Row& row);

    void AchievementActionPressed(int index);

    RowList* list_ = nullptr;
    // Indexed by achievement number, the same index as in kAchievements and in the saved claim
    // status.
    std::array<Row, kAchievementCount> rows_;
};

}  // namespace fennimore
