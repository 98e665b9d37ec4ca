// What heads a popup, and the buttons that close it.
#pragma once

#include "engine/scene/Sprite.h"

namespace fennimore {

class Label;

/// On any sign, translated, at an offset from the sign's centre.
Label* addTitle(Sprite& sign, std::string_view title, float fontSize, Size textBox = {300, 60},
                Vec2 textOffset = {0, 20});
/// The header of the full-screen popups. At z-order 2, with the title translated.
Sprite* addTitleBox(Node& popup, std::string_view title, Vec2 position, float fontSize = 60,
                    Size textBox = {300, 60}, Vec2 textOffset = {0, 20});

/// The round one, pulsing, at z-order 5.
Sprite* addCloseButton(Node& popup, Vec2 position);
/// Pulsing, at z-order 1000. In English, whatever the language.
Sprite* addGotItButton(Node& popup, Vec2 position);

}  // namespace fennimore
