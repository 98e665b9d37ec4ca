// Greets the first car of a new level. The merge that made it books the level as invented.
#pragma once

#include "core/screen/Screen.h"
#include "core/state/Terms.h"

namespace fennimore {

class MergeFlash;
class Sprite;

class UnlockPopup : public ScreenOf<UnlockPopup> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;

    /// The opener calls it once, right after opening.
    void createCarUnlockPopup(int level);
    /// Two cars of the level before crash together into the new one.
    void CarAction();

private:
    void buildBar(std::string_view caption, float captionWidth, float y, int percent);
    void buildCars(int level);
    void buildDetails(int level, Coins scorePerSecond);

    Sprite* close_ = nullptr;
    Sprite* gotIt_ = nullptr;
    Sprite* shade_ = nullptr;
    Sprite* leftCar_ = nullptr;
    Sprite* rightCar_ = nullptr;
    Sprite* newCar_ = nullptr;
    MergeFlash* flash_ = nullptr;
    std::vector<Node*> details_;  // hidden until the new car appears
};

}  // namespace fennimore
