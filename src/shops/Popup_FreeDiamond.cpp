/*
 * Asks a question with two answers, each a button and a caption that change colour together.
 * Agreeing requests a video under `freeDiamondReward` and leaves the popup open; declining hides
 * it. The reward does not come back here: `PurchaseStore` claims it in its `update` and then
 * removes the popup by tag.
 */
#include "shops/Popup_FreeDiamond.h"

#include "core/screen/Toolkit.h"

namespace fennimore {
namespace {

constexpr std::string_view kPlainButton = "CommonButton_Popup_Brown.png";
constexpr std::string_view kChosenButton = "CommonButton_Popup_Green.png";

}  // namespace

bool Popup_FreeDiamond::init() {
    beginScreen("Zelvorar : Popup_FreeDiamond", Touches::Swallow);
    buildFrame("Free Diamond", Look::Card);

    Sprite* television = createSprite(panel(), "FD_Popup_VideoImage.png", {319, 615}, From::File);
    createSprite(*television, "Common_Popup_Diamond_Image.png", {214, 61});
    LabelCreate(panel(), "Would you like to watch a short video to earn free diamond?",
                {.at = {323, 412}, .size = 40, .box = {600, 174}})
        ->setBold();
    sure_ = buildAnswer("Sure", {155, 240});
    notNow_ = buildAnswer("Not now", {487, 240});

    ShowPopup();
    return true;
}

Popup_FreeDiamond::Answer Popup_FreeDiamond::buildAnswer(std::string_view text, Vec2 position) {
    Sprite* button = createSprite(panel(), kPlainButton, position);
    const Answer answer{
        .button = button,
        .caption = LabelCreate(*button, text, {.at = button->centre(), .size = 50, .box = {187, 63}})};
    answer.setChosen(false);
    return answer;
}

// Const because it recolours the nodes that the answer points to, not the pointers.
void Popup_FreeDiamond::Answer::setChosen(bool chosen) const {
    button->setFrame(chosen ? kChosenButton : kPlainButton);
    caption->setTextColor(chosen ? Color{35, 155, 86} : Color{117, 69, 14});
    caption->setShadow(chosen ? Color{20, 90, 50} : kBlack, {1, 1});
}

void Popup_FreeDiamond::onTap(const Touch& touch) {
    // While this button is busy a second tap on it makes no further request; the touch is still
    // tried on the other answer.
    if (!sure_.button->isBusy() && press(sure_.button, touch)) {
        sure_.setChosen(true);
        // The store that opened the popup grants the diamonds, and removes it.
        backdrop().run(after(0.3f, [this] { requestVideo(keys::freeDiamondReward); }));
    } else if (press(notNow_.button, touch)) {
        notNow_.setChosen(true);
        // An earlier tap on the first answer may have left it green.
        sure_.setChosen(false);
        HidePopup();
    }
}

}  // namespace fennimore
