// Celebrates a new player level. Its rewards are credited as it opens; closing it credits nothing.
#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class Sprite;
struct LevelReward;

class LevelUpPopup : public ScreenOf<LevelUpPopup> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    void buildLevelNumber(int level);
    void buildLevelBar(int level);
    void showReward(const LevelReward& reward);
    void addRewardIcon(std::string_view picture, float x, std::string_view amount);

    Sprite* close_ = nullptr;
};

}  // namespace fennimore
