/*
 * Shrinks a picture from scale 17 to 1, swaps the scenes at its smallest, then grows it back and
 * finishes; each way takes half of the transition's time.
 */
#include "core/screen/effects/TransitionRoundFade.h"

#include "core/screen/Factories.h"
#include "engine/actions/Actions.h"

namespace fennimore {

void TransitionRoundFade::play() {
    constexpr float kWideOpen = 17;
    Sprite* circle = createSprite(*this, kCircle, kWindowCentre, 2, From::File);
    circle->setTag(RoundFadePictureTag);
    circle->setScale(kWideOpen);
    circle->run(sequence(scaleTo(halfTime(), 1), call([this] { swapScenes(); }),
                         scaleTo(halfTime(), kWideOpen), call([this] { finish(); })));
}

}  // namespace fennimore
