// A card that drops in from above, with an icon on turning rays and one button. Its popup adds the texts.
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace fennimore {

class NoticeCard : public Layer {
public:
    /// Translates the caption. The card waits above the screen.
    NoticeCard(std::string_view icon, std::string_view button, std::string_view caption);

    void setIcon(std::string_view icon);
    /// Takes a second, and then the button pops in.
    void drop();

    /// Whether the touch is on the button while that is at rest, which then squashes.
    bool press(const Touch& touch);

private:
    Sprite* icon_;
    Sprite* rays_;
    Sprite* button_;
};

}  // namespace fennimore
