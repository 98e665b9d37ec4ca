/*
 * Offers one gift box a visit, for diamonds or a video. init() picks the golden or the silver
 * offer and builds the counter from it. Both ways of paying lead to sellBox(): payDiamonds() calls
 * it at once, update() when the video's reward can be claimed. sellBox() draws the prize, arranges
 * its award and has GiftAction() show it. Its sold_ flag shuts off the two paying buttons for the
 * rest of the visit, while the close button still works.
 */
#include "shops/GiftShopPopup.h"

#include "core/screen/Toolkit.h"
#include "core/screen/effects/Flights.h"
#include "core/screen/effects/Particles.h"
#include "core/screen/widgets/GiftBox.h"
#include "core/screen/widgets/HintAnimation.h"
#include "core/screen/widgets/TitleBox.h"
#include "engine/platform/Random.h"
#include "shops/Insufficient_Popup.h"
#include "shops/Prizes.h"
#include "shops/Rules.h"

namespace fennimore {

// What differs between the two boxes. offer_ points to one of the two constants below, which last
// as long as the program, so nobody has to free it.
struct GiftShopPopup::Offer {
    GiftBox::Kind kind;
    int diamonds;
    std::string_view box;
    std::string_view lid;
    // The silver box has the wider caption, 125 against 100, and its icon sits farther right to
    // match, at 173.5 against 166.5.
    float videoCaptionWidth;
    float videoIconX;
};

namespace {

constexpr GiftShopPopup::Offer kGolden{.kind = GiftBox::Kind::Golden,
                                       .diamonds = 10,
                                       .box = "GiftShopGoldenSmallbox.png",
                                       .lid = "GiftShopGoldenSmallclose.png",
                                       .videoCaptionWidth = 100,
                                       .videoIconX = 166.5f};
constexpr GiftShopPopup::Offer kSilver{.kind = GiftBox::Kind::Silver,
                                       .diamonds = 5,
                                       .box = "GiftShopSilverSmallbox.png",
                                       .lid = "GiftShopSilverSmallclose.png",
                                       .videoCaptionWidth = 125,
                                       .videoIconX = 173.5f};

/// The box is squashed before it opens.
constexpr float kSecondsToOpen = 0.3f;

Booster boosterIn(const Owed& prize) {
    for (const Booster booster : kBoosters) {
        // Boosters are numbered from 1 and the array from 0, hence the - 1. The first one with a
        // positive count wins.
        if (prize.boosters[numberOf(booster) - 1] > 0) return booster;
    }
    // Reached only if the prize holds no booster at all.
    return Booster::Oil;
}

/// One visit in three, from the player level at which there are boosters.
bool drawsGolden(int stage) {
    // The level is tested first, so below level 2 no random number is drawn.
    return getStageLevelNumber(stage) > 1 && rng().below(3) == 1;
}

}  // namespace

bool GiftShopPopup::init() {
    beginScreen("Zelvora : GiftShopPopup", Touches::Swallow);
    // Has to be set before buildOffer(), which reads the pictures, the price and the layout
    // through it.
    offer_ = drawsGolden(stage()) ? &kGolden : &kSilver;
    buildShop();
    buildOffer();

    hint_ = HintAnimation::addTo(*this, 1000);
    // Marked as done as soon as it is shown, so the hint doesn't come back even if the player
    // leaves without buying.
    if (!store().get(keys::giftShopHintDone)) {
        hint_->BlinkHint(priceButton_->position());
        store().save(keys::giftShopHintDone, true);
    }

    setScale(0);
    run(sequence(scaleTo(0.3f, 1.1f), scaleTo(0.3f, 1)));
    scheduleUpdate();
    return true;
}

void GiftShopPopup::buildShop() {
    createSprite(*this, "Common_DarkTransparent.png", kWindowCentre, From::File)->setOpacity(150);
    createSprite(*this, "GiftShopPopup.png", {320, 477}, 1, From::File);
    addTitle(*createSprite(*this, "GiftShopTitlePanel.png", {320, 849}, 2), "Robot Shop", 45);
    close_ = addCloseButton(*this, {578, 880});
}

void GiftShopPopup::buildOffer() {
    // The box and both buttons share this layer, so that GiftAction() can make them vanish
    // together by scaling it to 0. The opened box is added to the popup itself and stays visible.
    counter_ = addChild(std::make_unique<Layer>(), 1);
    Sprite* box = createSprite(*counter_, offer_->box, {kWindowCentre.x, 617});
    createSprite(*box, offer_->lid, box->centre());

    videoButton_ = buildButton(344, MultiLanguage("Watch Ad To Open Box"), offer_->videoCaptionWidth);
    createSprite(*videoButton_, "ShopPurchasevideo.png", {offer_->videoIconX, 51}, From::File);
    priceButton_ = buildButton(244, std::to_string(offer_->diamonds), 100);
    createSprite(*priceButton_, "DailyGiftDiamond.png", {166.5f, 51});
}

Sprite* GiftShopPopup::buildButton(float y, std::string_view caption, float captionWidth) {
    Sprite* button = createSprite(*counter_, "GiftShopButton.png", {kWindowCentre.x, y});
    addLabel(
        *button, caption,
        {.at = button->centre() - Vec2{30, 0}, .size = 40, .box = {captionWidth, 70}, .color = {118, 71, 22}})
        ->setBold();
    return button;
}

bool GiftShopPopup::onTouchesBegan(const Touch& touch) {
    // Stops the close button too: for a second after a video request or a lack of diamonds, and
    // for three after a purchase.
    if (isHeldOff()) return true;
    // isBusy() turns down a second tap while an action, such as the wait in askForVideo(), still
    // runs on the button.
    const auto takes = [&](Sprite* button) { return !sold_ && button->contains(touch) && !button->isBusy(); };
    const auto acknowledge = [this](Sprite* button) {
        hint_->HideHint();
        TapSound();
        TapEffect(button);
    };

    if (takes(videoButton_)) {
        acknowledge(videoButton_);
        askForVideo();
    } else if (takes(priceButton_)) {
        acknowledge(priceButton_);
        payDiamonds();
    } else if (close_->tag() != kTappedLatchTag && close_->contains(touch)) {
        // The tag latches the first tap, so close() runs once and the robot car isn't scheduled
        // twice.
        close_->setTag(kTappedLatchTag);
        acknowledge(close_);
        close();
    }
    return true;
}

void GiftShopPopup::askForVideo() {
    videoButton_->run(after(0.2f, [this] { requestVideo(keys::giftShopReward); }));
    // Outlasts the 0.2 seconds before the request, so no other button can be used in between.
    holdOffFor(1);
}

void GiftShopPopup::update(float) {
    // A reward that comes after this visit's box has been sold waits for the next visit.
    if (!sold_ && claimReward(keys::giftShopReward)) sellBox(0.2f);
}

void GiftShopPopup::payDiamonds() {
    if (spendableDiamonds() < offer_->diamonds) {
        Insufficient_Popup::tell(*this, Insufficient_Popup::kDiamond);
        holdOffFor(1);
        return;
    }
    DECDiamond(offer_->diamonds);
    sellBox(0.5f);
    // Covers the 0.5 seconds until the box appears and the 0.3 until it opens, so the player can't
    // close the shop before that.
    holdOffFor(3);
}

void GiftShopPopup::close() {
    // Without a PlayArea above the popup there is no lot to schedule the car in, and the popup
    // just leaves.
    if (auto* playArea = ancestor<PlayArea>()) playArea->lot().scheduleRobotCar();
    leaveAfter(0.5f);
}

void GiftShopPopup::sellBox(float opensAfter) {
    sold_ = true;
    hint_->HideHint();
    // What the box holds is drawn, and owed, in the frame of the sale, whatever paid for it; opening the
    // box only shows it.
    const Owed prize = drawPrize();
    // The moment at which the lid opens: 0.5 + 0.3 = 0.8 seconds after paying diamonds, 0.2 + 0.3
    // = 0.5 after a video.
    const float paysAfter = opensAfter + kSecondsToOpen;
    // GiftAction() tests diamonds and coins in the same order, so the box shown matches what is
    // paid out.
    if (prize.diamonds > 0) {
        awardDiamonds(*this, GiftBox::kPosition, prize.diamonds, paysAfter);
    } else if (prize.coins > 0) {
        awardCoins(*this, GiftBox::kPosition, prize.coins, paysAfter);
    } else {
        settleAfter(*this, opensAfter, prize);  // the golden box's booster, as it appears
    }
    // The prize is captured by copy, because the local is gone by the time the box appears.
    run(after(opensAfter, [this, prize] { GiftAction(prize); }));
}

Owed GiftShopPopup::drawPrize() const {
    if (offer_->kind == GiftBox::Kind::Golden) return Owed::ofBooster(drawRandomBooster(stage()));
    const SilverGift& gift = silverGift(getHowManyCarsNumberOpenedInStage(stage()));
    // An even draw that fills in only one of the two amounts. The tests in sellBox() and
    // GiftAction() depend on that to tell the prizes apart.
    return rng().below(2) == 1 ? Owed{.diamonds = gift.diamonds} : Owed{.coins = gift.coins};
}

void GiftShopPopup::GiftAction(const Owed& prize) {
    counter_->setScale(0);
    Sprite* rays = createSprite(*this, "GiftShopRays.png", GiftBox::kPosition, GiftBox::kZOrder, From::File);
    rays->run(forever(rotateBy(5, 360)));
    // The rays already turn but stay hidden until the lid opens.
    rays->setVisible(false);

    GiftBox* box = prize.diamonds > 0 ? GiftBox::addSilver(*this, "GiftShopDiamond.png")
                   : prize.coins > 0  ? GiftBox::addSilver(*this, "GiftShopCoin.png")
                                      : GiftBox::addGolden(*this, boosterIn(prize));
    box->squash();
    // The same wait that sellBox() adds to paysAfter, so coins or diamonds are awarded just as the
    // box opens.
    run(after(kSecondsToOpen, [this, rays, box] {
        audio().playEffect("jackpot and box open sparkle.mp3");
        AddParticle(*this, "BoxOpenPrtcl.plist", GiftBox::kPosition,
                    {.autoRemove = true, .zOrder = GiftBox::kZOrder});
        rays->setVisible(true);
        box->open();
    }));
}

}  // namespace fennimore
