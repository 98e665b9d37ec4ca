// Holding and releasing whole branches of the scene, for popups that freeze what lies under them.
#pragma once

#include "engine/scene/Node.h"

namespace fennimore {

inline void pauseRecursive(Node& node, bool pause) {
    node.setPaused(pause);
    for (const auto& child : node.children()) pauseRecursive(*child, pause);
}

/// Everything under the node's grandparent, or under its parent when that is the root.
inline void pauseSurroundings(Node& node, bool pause) {
    Node* parent = node.parent();
    if (parent) pauseRecursive(parent->parent() ? *parent->parent() : *parent, pause);
}

}  // namespace fennimore
