// The burst of light in which two cars become one, on the lot and in the new-car popup.
#pragma once

#include "engine/scene/Sprite.h"

namespace fennimore {

/// Out of sight until it plays.
class MergeFlash : public Sprite {
public:
    MergeFlash();

    /// Starts over when it is still playing.
    void playAt(Vec2 position);
};

}  // namespace fennimore
