// Duvessa, who stands in a corner of the HUD and opens the rewards hub.
#pragma once

#include "engine/effects/Skeleton.h"

namespace fennimore {

class Mechanic : public Skeleton {
public:
    Mechanic();

    /// Queues her animations again once they have played out.
    void keepMoving();

    bool takesTap(const Touch& touch) const;
    /// She squashes, and takes no other tap until `then` has run.
    void answerTap(std::function<void()> then);
};

}  // namespace fennimore
