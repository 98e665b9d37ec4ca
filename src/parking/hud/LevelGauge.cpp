/*
 * Draws a stage's saved progress as an animated bar. The value last sent to the bar is remembered,
 * so a refresh in every frame starts one animation per change.
 */
#include "parking/hud/LevelGauge.h"

#include "core/screen/Toolkit.h"

namespace fennimore {

LevelGauge::LevelGauge(int stage)
    : Sprite(framePicture("CommonScore_Panel_LevelProgressBack.png")),
      stage_(stage),
      shownProgress_(getLevelProgress(stage)) {
    setPosition({229, 1105});
    bar_ = createProgress(*this, "CommonScore_Panel_LevelProgres.png", centre());
    bar_->setPercentage(shownProgress_);

    Sprite* badge = createSprite(*this, "CommonScore_Panel_LevelUpBack.png", {7, height() / 2});
    level_ = addLabel(*badge, std::to_string(getStageLevelNumber(stage)),
                      {.at = badge->centre(), .size = 40, .box = {54, 50}});
}

void LevelGauge::refresh() {
    const float progress = getLevelProgress(stage_);
    if (progress == shownProgress_) return;
    shownProgress_ = progress;
    bar_->run(progressTo(0.2f, progress));
}

bool LevelGauge::isFull() const {
    // The shown value jumps ahead of the animation, hence the wait for the bar to come to rest.
    return shownProgress_ >= kFullLevelProgress && !bar_->isBusy();
}

void LevelGauge::raiseLevel() {
    shownProgress_ = 0;
    setLevelProgress(-kFullLevelProgress, stage_);
    bar_->setPercentage(0);

    // Worked out before the saved number goes up: level 4 gives 5 here, but would give 6 after the
    // increment.
    globals.CurrentLevel = getStageLevelNumber(stage_) + 1;
    INCStageLevelNumber(stage_);
    level_->setText(std::to_string(globals.CurrentLevel));
}

}  // namespace fennimore
