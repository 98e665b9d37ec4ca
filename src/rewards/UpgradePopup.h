// The hub's page that sells boosters, coins and lasting upgrades for diamonds.
#pragma once

#include "rewards/HubPage.h"
#include "rewards/Upgrades.h"

namespace fennimore {

class Label;

// Pairs each entry of kUpgrades with a Row of the same index.
class UpgradePopup : public ScreenOf<UpgradePopup, HubPage> {
public:
    bool init() override;

    // A row's effect, free of charge.
    void setMoneyTruckValue() const { kUpgrades[0].apply(stage()); }
    // The number is a position in kUpgrades, so moving an entry there changes what these setters
    // do. They go straight to apply(), which checks neither price nor lock, and they leave the
    // row's labels as they are.
    void setOilValue() const { kUpgrades[1].apply(stage()); }
    void setRainbowValue() const { kUpgrades[2].apply(stage()); }
    void setSpeed2xValue() const { kUpgrades[3].apply(stage()); }
    void setMagnetValue() const { kUpgrades[4].apply(stage()); }
    void setTimetravelValue() const { kUpgrades[5].apply(stage()); }
    void setDoublecoinValue() const { kUpgrades[6].apply(stage()); }
    /// Only the look of the row.
    void set2xcoinValue() const { showSoldOut(rows_[7]); }
    void setBoxTimerValue() const { kUpgrades[8].apply(stage()); }

private:
    // Filled by buildRow(). The price hangs on the diamond, and the diamond on the button.
    struct Row {
        Sprite* image = nullptr;
        Label* name = nullptr;
        Label* description = nullptr;
        Button* button = nullptr;
        Sprite* diamond = nullptr;
        Label* price = nullptr;
        Label* stock = nullptr;  ///< boosters only
    };

    void update(float seconds) override;
    bool mayClose() const override;

    void createUpgradePopup();
    Row buildRow(Node& list, size_t index, float y);
    // Can be const because it changes the nodes behind the pointers, not the Row itself.
    void refreshRow(size_t index) const;
    static void showSoldOut(const Row& row);

    void UpgradeActionPressed(size_t index);

    // Sized by kUpgrades, so a new entry there gets its row without a change here. The pointers
    // are null until init() has built the list.
    std::array<Row, kUpgrades.size()> rows_;
};

}  // namespace fennimore
