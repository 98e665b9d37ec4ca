// The banner on which the mascot says why something cannot be done.
#pragma once

#include "engine/scene/Sprite.h"

namespace fennimore {

class Label;

class RedMessage : public Sprite {
public:
    RedMessage();

    /// Translates the text. It is dropped while an earlier one still shows.
    void announce(std::string_view text, Vec2 position, float seconds);

private:
    Label* label_ = nullptr;
};

}  // namespace fennimore
