// The hint that introduces a booster the first time it is on offer, on the lot or on the track. It holds
// up the game as a lesson does, until a booster is used.
#pragma once

#include "core/screen/widgets/HintAnimation.h"
#include "engine/platform/Key.h"
#include "parking/StageScreen.h"

namespace fennimore {

/// Whether the hint saved under `given` is due. If so it is marked as given and the other buttons are
/// dimmed; the caller shows the hand and the bubble.
bool beginBoosterHint(StageScreen& screen, const Key<bool>& given);
/// At every use of a booster.
void endBoosterHint(StageScreen& screen, HintAnimation& hint);

/// For the buttons along the bottom edge, where an upright hand would leave the screen.
void pointSidewaysAt(HintAnimation& hint, const Node& button);

}  // namespace fennimore
