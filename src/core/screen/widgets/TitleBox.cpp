/*
 * Makes the signs and pulsing buttons that popups share. `addTitleBox` places a sign and passes it
 * to `addTitle`, which makes the label a child of the sign, so that the two move together. The
 * buttons come back without any tap handling; the caller keeps the pointer and tests touches
 * itself.
 */
#include "core/screen/widgets/TitleBox.h"

#include "core/Text.h"
#include "core/screen/Factories.h"
#include "core/screen/effects/Effects.h"

namespace fennimore {

Label* addTitle(Sprite& sign, std::string_view title, float fontSize, Size textBox, Vec2 textOffset) {
    Label* label =
        createLabel(sign, MultiLanguage(title), kTitleFont, sign.centre() + textOffset, fontSize, 1);
    label->setShadow(kBlack, {2, -2});
    label->fit(textBox);
    return label;
}

Sprite* addTitleBox(Node& popup, std::string_view title, Vec2 position, float fontSize, Size textBox,
                    Vec2 textOffset) {
    Sprite* box = createSprite(popup, "DailyGiftTitlebox.png", position, 2, From::File);
    addTitle(*box, title, fontSize, textBox, textOffset);
    return box;
}

Sprite* addCloseButton(Node& popup, Vec2 position) {
    Sprite* button = createSprite(popup, "GiftShopClose.png", position, 5);
    ScaleInOutEffect(button);
    return button;
}

Sprite* addGotItButton(Node& popup, Vec2 position) {
    Sprite* button = createSprite(popup, "ShopPurchasebtn.png", position, 1000, From::File);
    // The caption goes straight into the label, without the `MultiLanguage` call that `addTitle`
    // makes.
    Label* caption = button->addChild(std::make_unique<Label>("Got it", fonts().file(kRoundedFont), 30.f), 1);
    caption->setPosition(button->centre());
    caption->setTextColor(kBlack);
    ScaleInOutEffect(button);
    return button;
}

}  // namespace fennimore
