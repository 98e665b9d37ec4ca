// What is on screen, as a list that a script or a test can search.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace fennimore {

struct Shown {
    Node* node;  ///< good until the next frame
    std::string className;
    std::string picture;
    std::optional<std::string> text;
    Rect box;  ///< on the screen

    Vec2 centre() const { return box.centre(); }
    std::string json() const;
};

/// In draw order, without the nodes that are hidden, at scale 0, clipped away or wholly off the screen.
std::vector<Shown> screenTree();

/// What is on screen with this picture, text or class name, back to front.
std::vector<Shown> allShown(std::string_view name);
inline bool shows(std::string_view name) {
    return !allShown(name).empty();
}
/// The frontmost. Throws when there is none.
Shown shown(std::string_view name);

}  // namespace fennimore
