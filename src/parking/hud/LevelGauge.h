// The player's level on its badge, and the bar that fills towards the next.
#pragma once

#include "engine/scene/Sprite.h"

namespace fennimore {

class Label;
class ProgressBar;

class LevelGauge : public Sprite {
public:
    explicit LevelGauge(int stage);

    /// Lets the bar follow the saved progress.
    void refresh();
    /// Only once the bar has been seen to fill.
    bool isFull() const;
    /// Saves the next level and empties the bar.
    void raiseLevel();

private:
    int stage_;
    float shownProgress_;
    ProgressBar* bar_;
    Label* level_;
};

}  // namespace fennimore
