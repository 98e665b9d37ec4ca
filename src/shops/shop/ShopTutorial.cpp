/*
 * Leads the player through the shop as the shop reports its events: opening, a car, the tracks, a
 * track, the coupons, a coupon, closing. Until the coupon is bought each method goes by the
 * walk-through flag; buying it clears the flag, so closed goes by the lesson step instead.
 */
#include "shops/shop/ShopTutorial.h"

#include "core/screen/Toolkit.h"
#include "core/screen/widgets/HintAnimation.h"

namespace fennimore {

ShopTutorial::ShopTutorial(Node& shop, const Controls& controls)
    : shop_(shop),
      controls_(controls),
      hint_(HintAnimation::addTo(shop, 100)),
      playArea_(shop.ancestor<PlayArea>()) {}

void ShopTutorial::opened(Vec2 firstButton) {
    if (!globals.IsWalkThroughHint) return;
    controls_.close.setOpacity(0);
    controls_.trackTab.setOpacity(kDimmed);
    controls_.couponTab.setOpacity(kDimmed);
    hint_->BlinkHint(firstButton);
    // The hint blinks at once and the text follows 0.2 seconds later.
    shop_.run(after(0.2f, [this, firstButton] { say(firstButton, "Tap To Purchase The Car"); }));
}

void ShopTutorial::carBought() {
    if (globals.IsWalkThroughHint) leadTo(controls_.trackTab, "Time To Increase The Car Earnings On Track");
}

void ShopTutorial::perkListShown(Vec2 firstButton) {
    if (!globals.IsWalkThroughHint) return;
    hint_->BlinkHint(firstButton);
    say(firstButton, "Tap To Puchase");
}

void ShopTutorial::trackBought() {
    if (globals.IsWalkThroughHint) leadTo(controls_.couponTab, "Get Some Discount Coupon Here!");
}

void ShopTutorial::couponBought() {
    if (!globals.IsWalkThroughHint) return;
    hint_->HideHint();
    controls_.close.setOpacity(255);
    // From here on the purchase methods do nothing. The step set below is what closed waits for.
    globals.IsWalkThroughHint = false;
    if (playArea_) {
        playArea_->hud().character().setOpacity(255);
        playArea_->hideWalkThroughHintPopup();
    }
    goToLesson(lesson::kCloseShop);
}

void ShopTutorial::closed() {
    // Moving on to the next lesson at the end keeps later closings of the shop from repeating this
    // one.
    if (getWalkThroughHintStep() != lesson::kCloseShop || !playArea_) return;
    const Vec2 character = playArea_->hud().character().position() + Vec2{0, 40};
    playArea_->hud().hintLayer().BlinkHint(character, 0.5f, HintAnimation::kForever);
    say(character, "Here, You Get Your Boosters & Rewards");
    goToLesson(lesson::kTapCharacter);
}

void ShopTutorial::leadTo(Node& tab, std::string_view text) {
    tab.setOpacity(255);
    hint_->HideHint();
    hint_->BlinkHint(tab.position());
    say(tab.position(), text);
}

void ShopTutorial::say(Vec2 target, std::string_view text) {
    if (playArea_) playArea_->showWalkThrougHintPopup(target, 1, text);
}

}  // namespace fennimore
