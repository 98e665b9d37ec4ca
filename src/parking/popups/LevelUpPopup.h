// Celebrates a new player level. Its rewards are credited as it opens; closing it credits nothing.
#pragma once

#include "core/screen/widgets/PagePopup.h"

namespace fennimore {

struct LevelReward;

class LevelUpPopup : public ScreenOf<LevelUpPopup, PagePopup> {
public:
    bool init() override;

private:
    /// Not before the lot has been told of a new lane.
    bool mayClose() const override { return !isBusy(); }
    void onClosing() override;

    void buildLevelNumber(int level);
    void buildLevelBar(int level);
    void showReward(const LevelReward& reward);
    void addRewardIcon(std::string_view picture, float x, std::string_view amount);
};

}  // namespace fennimore
