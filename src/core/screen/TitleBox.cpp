#include "core/screen/TitleBox.h"

#include "core/Text.h"
#include "core/screen/Factories.h"

namespace fennimore {

Sprite* addTitleBox(Node& popup, std::string_view title, Vec2 position, float fontSize) {
    Sprite* box = createSprite(popup, "DailyGiftTitlebox.png", position, 2, From::File);
    Label* label = createLabel(*box, MultiLanguage(title), kTitleFont, box->centre() + Vec2{0, 20}, fontSize, 1);
    label->setShadow(kBlack, {2, -2});
    label->fit({300, 60});
    return box;
}

}  // namespace fennimore
