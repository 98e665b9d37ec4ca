/*
 * Shows the chosen car beside a bigger one and completes the purchase when the player declines,
 * watches a video or pays diamonds. offer() puts both levels into globals before opening the
 * popup, and init() reads them from there. Each of the three ways calls addCarToParking(), which
 * parks a car of levelDelivered() for the coin price of levelPaidFor(), and then slideAway().
 * Actions on content_ double as a lock: while one runs, touches are swallowed without effect.
 */
#include "shops/ExchangeOffer_Popup.h"

#include "core/screen/CarPictures.h"
#include "core/screen/Toolkit.h"
#include "core/screen/effects/Flights.h"
#include "core/screen/widgets/PopupFrame.h"
#include "shops/Insufficient_Popup.h"
#include "shops/Purchases.h"
#include "shops/Rules.h"

namespace fennimore {
namespace {

/// Kept as the price label's tag, where the popup reads it.
constexpr int kDiamondPrice = 5;

// The level whose coin price is charged, whichever car is delivered. It returns a reference so
// that offer() can write through it.
int& levelPaidFor() {
    return globals.WhichCarToExchange[1];
}

// Holds the bigger car's level from offer() on, until decline() sets it back to the level paid
// for.
int& levelDelivered() {
    return globals.WhichCarToExchange[2];
}

void acknowledge(Node* button) {
    audio().playEffect("tool tap common.mp3");
    TapEffect(button);
}

}  // namespace

void ExchangeOffer_Popup::offer(Node& shop, int level) {
    // Both levels have to be set before open(), because init() draws the two cars from them.
    levelPaidFor() = level;
    levelDelivered() = level + kExchangeLevelGain;
    open<ExchangeOffer_Popup>(shop, 10000);
}

bool ExchangeOffer_Popup::init() {
    beginScreen("duvessa : ExchangeOffer_Popup", Touches::Swallow);
    content_ = add<Layer>();
    createSprite(*content_, "Common_DarkTransparent.png", kWindowCentre, From::File)->setOpacity(200);
    close_ = PopupFrame::dressPanel(*content_, "Exchange Offer", PopupFrame::Look::Card).close;
    chosen_ = buildShowpiece(levelPaidFor(), {145, 652});
    createSprite(*content_, "Exchange_CarArrow.png", {358, 652}, From::File);
    offered_ = buildShowpiece(levelDelivered(), {503, 649});
    LabelCreate(*content_, "Grab The Bigger Level Car Now",
                {.at = {320, 400}, .size = 100, .box = {400, 100}})
        ->setBold();
    videoButton_ = buildButton({175, 277}, "DC_ChallangeIcon0.png", 0.6f);
    addCaption(*videoButton_, MultiLanguage("Watch Ad To Exchange Free"));
    diamondButton_ = buildButton({493, 279}, "Exchange_Diamond.png", 1);
    price_ = addCaption(*diamondButton_, fmt::format("x{}", kDiamondPrice), kDiamondPrice);

    audio().playEffect("popup open (main).mp3");
    // The pause after presentOffer() keeps content_ busy, about four seconds in all, so taps do
    // nothing while the cars and buttons make their entry.
    content_->run(sequence(after(1, [this] { presentOffer(); }), delay(3)));
    scheduleUpdate();
    return true;
}

ExchangeOffer_Popup::Showpiece ExchangeOffer_Popup::buildShowpiece(int level, Vec2 position) {
    Sprite* car = createSprite(*content_, showcaseFrame(level, stage()), position, 1);
    car->setScale(0.5f);
    Sprite* rays = createSprite(*content_, "Exchange_CarRays.png", position, From::File);
    rays->run(forever(rotateBy(3, 360)));
    rays->setVisible(false);
    return {.car = car, .rays = rays};
}

Sprite* ExchangeOffer_Popup::buildButton(Vec2 position, std::string_view icon, float iconScale) {
    Sprite* button = createSprite(*content_, "Exchange_Button.png", position, From::File);
    // Not to be seen until presentOffer() runs the entry effect.
    button->setScale(0);
    createSprite(*button, icon, {button->centre().x, button->height() - 40}, From::File)->setScale(iconScale);
    return button;
}

Label* ExchangeOffer_Popup::addCaption(Sprite& button, std::string_view text, int tag) {
    Label* caption = addLabel(button, text,
                              {.at = {button.centre().x, 40},
                               .size = 100,
                               .box = {button.width() - 20, 60},
                               .color = {118, 71, 22},
                               .tag = tag});
    caption->setBold();
    return caption;
}

void ExchangeOffer_Popup::Showpiece::present(float delaySeconds) const {
    // After the delay the car swells from 0.5 to 0.8, dips to 0.4 and settles at 0.5, which takes
    // 0.3 + 0.3 + 0.2 = 0.8 seconds. Only then do its rays appear.
    car->run(sequence(delay(delaySeconds), scaleTo(0.3f, 0.8f), scaleTo(0.3f, 0.4f), scaleTo(0.2f, 0.5f),
                      call([glory = rays] { glory->setVisible(true); })));
}

void ExchangeOffer_Popup::presentOffer() {
    // The start times are staggered: the chosen car's rays show after 0.9 seconds, the offered
    // car's after 1.1.
    chosen_.present(0.1f);
    offered_.present(0.3f);
    PopupObjectEntryEffect(videoButton_, 0.7f);
    PopupObjectEntryEffect(diamondButton_, 1);
}

bool ExchangeOffer_Popup::onTouchesBegan(const Touch& touch) {
    // Also covers the slide out, so a second tap can't buy or pay again while the popup is
    // leaving.
    if (content_->isBusy()) return true;
    if (close_->contains(touch)) {
        decline();
    } else if (videoButton_->contains(touch)) {
        askForVideo();
    } else if (diamondButton_->contains(touch)) {
        payDiamonds();
    }
    return true;
}

void ExchangeOffer_Popup::decline() {
    acknowledge(close_);
    // Has to come before addCarToParking(), which reads this level, or the player would get the
    // bigger car for declining.
    levelDelivered() = levelPaidFor();
    addCarToParking();
    slideAway(after(0.2f, [] { audio().playEffect("popup close (main).mp3"); }));
}

void ExchangeOffer_Popup::askForVideo() {
    acknowledge(videoButton_);
    // The short wait runs on content_ and so blocks further taps until the request is made. The
    // reward is picked up in update().
    content_->run(after(0.2f, [this] { requestVideo(keys::exchangeOfferReward); }));
}

void ExchangeOffer_Popup::update(float) {
    if (!claimReward(keys::exchangeOfferReward)) return;
    videoButton_->setOpacity(kDimmed);
    addCarToParking();
    slideAway(delay(1));
}

int ExchangeOffer_Popup::price() const {
    return price_->tag();
}

void ExchangeOffer_Popup::payDiamonds() {
    if (spendableDiamonds() < price()) {
        // An empty pause, there only to keep content_ busy and so ignore taps for half a second.
        content_->run(delay(0.5f));
        Insufficient_Popup::tell(*this, Insufficient_Popup::kDiamond);
        return;
    }
    acknowledge(diamondButton_);
    // Diamonds are charged only for a car that was really parked. Otherwise the popup leaves with
    // neither diamonds nor coins spent.
    if (addCarToParking()) AddDimondToPanel(*this, diamondButton_->position(), -price());
    slideAway(delay(1));
}

bool ExchangeOffer_Popup::addCarToParking() {
    chosen_.rays->setVisible(false);
    offered_.rays->run(scaleTo(0.2f, offered_.rays->scaleX() + 0.2f));
    offered_.car->run(sequence(scaleTo(0.2f, offered_.car->scaleX() + 0.2f), rotateTo(0.2f, -3),
                               rotateTo(0.4f, 3), rotateTo(0.2f, 0)));

    auto* lot = ancestor<CarLot>();
    // 0 stands for no free block, and also for a popup that has no CarLot above it.
    const int block = lot ? lot->getCarParkingEmptyBlock() : 0;
    // Tests the price of the same level that is charged below, and before the box is shown, so
    // that no car is parked unpaid.
    if (block == 0 || !canPayCoinsForCar(levelPaidFor(), stage())) return false;
    lot->showParkingBlockBox(block, levelDelivered());
    payCoinsForCar(levelPaidFor(), stage());
    return true;
}

void ExchangeOffer_Popup::slideAway(Action pause) {
    beginClosing();
    // Removal comes last in the sequence, as the popup and content_ have to exist until the slide
    // is over.
    content_->run(sequence(std::move(pause), easeBackInOut(moveTo(1, {0, 1500})),
                           call([this] { removeFromParent(); })));
}

void ExchangeOffer_Popup::Tap_Sound() {
    audio().playEffect("Other button.mp3");
}

}  // namespace fennimore
