// What the game's frames are measured against: a bare GL loop, with nothing of the engine in it, that
// blends 3 full-screen pictures and 600 sprites of 48 x 48.
#pragma once

#include <array>

#include "engine/Geometry.h"

namespace fennimore {

/// Its GL objects go with the current context.
class Reference {
public:
    static constexpr int kBackdrops = 3;
    static constexpr int kSprites = 600;
    static constexpr int kSpriteSide = 48;
    /// Every pixel of its pictures, premultiplied.
    static constexpr Color kGrey{128, 128, 128, 128};

    /// The lower left corner of a sprite, in design points.
    static Vec2 cornerOf(int sprite);

    Reference();
    /// Returns when the frame is finished. The sprites are drawn in that many runs, each from another of
    /// four pictures alike: the texture changes that a scene drawn from several sheets must make.
    void draw(int runs = 1) const;

private:
    unsigned program_;
    unsigned backdrop_;
    std::array<unsigned, 4> sprites_;
    unsigned vertices_ = 0;
};

}  // namespace fennimore
