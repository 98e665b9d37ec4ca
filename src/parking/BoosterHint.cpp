/*
 * Starts and ends the one-time hint for a booster, using a saved key to know whether it was given
 * and a global flag to mark that it is on.
 */
#include "parking/BoosterHint.h"

#include "core/screen/Toolkit.h"
#include "parking/hud/CommonPlayArea_ScorePanel.h"

namespace fennimore {
namespace {

constexpr int kStageWithHints = 1;

}  // namespace

bool beginBoosterHint(StageScreen& screen, const Key<bool>& given) {
    if (stageOf(screen.layer()) != kStageWithHints || store().get(given)) return false;
    // Saved as the hint begins, so leaving halfway does not bring it back.
    store().save(given, true);
    globals.IsWalkThroughHint = true;
    screen.scorePanel().dimButtonsForHint();
    return true;
}

void endBoosterHint(StageScreen& screen, HintAnimation& hint) {
    globals.IsWalkThroughHint = false;
    // This runs at every use, so without a bubble there is nothing to undo beyond the flag.
    if (!screen.isBubbleShown()) return;
    hint.HideHint();
    screen.hideWalkThroughHintPopup();
    screen.scorePanel().restoreButtonsAfterHint();
}

void pointSidewaysAt(HintAnimation& hint, const Node& button) {
    hint.BlinkHint(button.position());
    hint.hand().setRotation(-90);
}

}  // namespace fennimore
