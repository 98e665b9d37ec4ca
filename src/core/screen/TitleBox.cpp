/*
 * Puts a translated title on a header picture; the label is the picture's child, so it goes where
 * the picture goes.
 */
#include "core/screen/TitleBox.h"

#include "core/Text.h"
#include "core/screen/Factories.h"

namespace fennimore {

Sprite* addTitleBox(Node& popup, std::string_view title, Vec2 position, float fontSize, Size textBox,
                    Vec2 textOffset) {
    Sprite* box = createSprite(popup, "DailyGiftTitlebox.png", position, 2, From::File);
    // The offset counts from the middle of the box, not of the popup.
    Label* label =
        createLabel(*box, MultiLanguage(title), kTitleFont, box->centre() + textOffset, fontSize, 1);
    label->setShadow(kBlack, {2, -2});
    label->fit(textBox);
    return box;
}

}  // namespace fennimore
