/*
 * Swaps two scenes behind a black sprite that fades in for half the time and out for the other
 * half; the last step only sets a flag, which SceneManager::settle() acts on.
 */
#include "engine/scene/Transition.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace fennimore {

void Transition::swapScenes() {
    outgoing_->setVisible(false);
    incoming_->setVisible(true);
}

void FadeTransition::play() {
    auto* curtain = add<Sprite>(plainPicture(kWindow));
    curtain->setPosition(kWindowCentre);
    curtain->setColor(kBlack);
    curtain->setOpacity(0);
    curtain->run(sequence(fadeIn(halfTime()), call([this] { swapScenes(); }), fadeOut(halfTime()),
                          call([this] { finish(); })));
}

}  // namespace fennimore
