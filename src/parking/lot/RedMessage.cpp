/*
 * Puts the mascot and a balloon with a label on one banner, which waits at its hidden position
 * until announce fills it, pops it up and hides it again.
 */
#include "parking/lot/RedMessage.h"

#include "core/screen/Toolkit.h"

namespace fennimore {

RedMessage::RedMessage() : Sprite(filePicture("NoSpace_Transparent.png")) {
    setPosition(kHiddenPosition);
    createSprite(*this, "NoSpace_Char.png", {200, height() / 2}, From::File);
    Sprite* balloon = createSprite(*this, "NoSpace_CharBack.png", {500, height() / 2}, From::File);
    label_ = addLabel(*balloon, " ",
                      {.at = balloon->centre() + Vec2{20, 0}, .size = 40, .box = {350, 110}, .color = kRed});
    label_->setBold();
}

void RedMessage::announce(std::string_view text, Vec2 position, float seconds) {
    // Tested first, so that a refused call leaves the text and place of the showing message alone.
    if (isBusy()) return;
    label_->setText(MultiLanguage(text));
    setPosition(position);
    setScale(0);
    setVisible(true);
    run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 1), delay(seconds), hide()));
}

}  // namespace fennimore
