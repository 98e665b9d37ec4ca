/*
 * Holds a tab for each stage and shows the two around the current one, going round from the last
 * stage to the first. Full opacity marks an open stage and a dimmed tab a locked one.
 */
#include "parking/hud/StageButtons.h"

#include "core/screen/Toolkit.h"

namespace fennimore {
namespace {

constexpr int kButtonTag = 1;
constexpr float kFromEdge = 32;

}  // namespace

StageButtons::StageButtons() {
    int stage = 0;
    for (Sprite*& tab : buttons_) {
        tab = createSprite(*this, fmt::format("Common_Stage_Button{}_1.png", ++stage), kHiddenPosition);
        tab->setTag(kButtonTag);
    }
}

void StageButtons::showAround(int stage) {
    // Whoever plays the last stage has opened them all.
    const int opened = stage == kStageCount ? kStageCount : getTotalUnlockGameStage();
    // With three stages, stage 3 gives 1 as next and 2 as previous, and stage 1 gives 2 and 3.
    // Stepping on from next to reach previous works for three stages alone.
    const int next = stage % kStageCount + 1;
    const int previous = next % kStageCount + 1;
    button(stage).setVisible(false);
    show(next, Edge::Right, next <= opened);
    show(previous, Edge::Left, previous <= opened);
}

void StageButtons::show(int stage, Edge edge, bool open) {
    Sprite& tab = button(stage);
    tab.setVisible(true);
    tab.setOpacity(open ? 255 : kDimmed);

    const Vec2 place{edge == Edge::Left ? kFromEdge : kWindow.width - kFromEdge, kWindowCentre.y};
    // The picture depends on the edge, so it is changed just when the tab moves: at first from its
    // hidden position, later from one edge to the other.
    if (tab.position() == place) return;
    tab.setPosition(place);
    tab.setFrame(fmt::format("Common_Stage_Button{}_{}.png", stage, static_cast<int>(edge)));
}

void StageButtons::hideAll() {
    for (Sprite* tab : buttons_) tab->setVisible(false);
}

std::optional<int> StageButtons::stageAt(const Touch& touch) const {
    for (int stage = 1; stage <= kStageCount; ++stage) {
        if (isTapped(&button(stage), touch) && !button(stage).isBusy()) return stage;
    }
    return std::nullopt;
}

}  // namespace fennimore
