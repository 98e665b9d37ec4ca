// Short-lived signs that remove themselves.
#pragma once

#include "engine/scene/Node.h"

namespace fennimore {

/// A name box that slides in from the left (side 1), right (2), top (3) or bottom (4).
void showItemLabel(Node& parent, std::string_view text, Vec2 position, int side, float holdSeconds);
/// A "no space" sign on the node, or beside it on its parent.
void noSpaceShow(Node& node, bool beside, int kind);
/// Darkens for a second and clears for another.
void SceneTransitionFade(Node& parent);

}  // namespace fennimore
