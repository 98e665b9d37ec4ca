// An on/off switch with a title above it and an icon for a handle.
#pragma once

#include "engine/scene/Sprite.h"

namespace fennimore {

class Label;

class Toggle : public Sprite {
public:
    struct Layout {
        std::string_view title;
        std::string_view icon;
        Vec2 position;
        float titleWidth = 300;
    };

    Toggle(const Layout& layout, bool on);

    void show(bool on);

private:
    Sprite* handle_;
    Label* state_;
};

}  // namespace fennimore
