// The header of the full-screen popups.
#pragma once

#include "engine/scene/Sprite.h"

namespace fennimore {

/// At z-order 2, with the title translated.
Sprite* addTitleBox(Node& popup, std::string_view title, Vec2 position, float fontSize = 60,
                    Size textBox = {300, 60}, Vec2 textOffset = {0, 20});

}  // namespace fennimore
