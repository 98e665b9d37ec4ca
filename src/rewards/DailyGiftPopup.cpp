/*
 * Shows the five cards of the gift cycle and pays the one that is due, either plain on a tap of
 * the claim button or doubled once a video's reward is found. Both ways end in give(), which marks
 * the gift as given, ends it for the day and hands the amount to settleAfter together with the
 * animation that shows it. The state shared by touches, update() and onClosing() keeps the gift
 * from being paid or ended twice.
 */
#include "rewards/DailyGiftPopup.h"

#include "core/host/demoClass.h"
#include "core/screen/Toolkit.h"
#include "core/screen/effects/Flights.h"
#include "core/screen/widgets/GiftBox.h"
#include "core/state/VideoCar.h"

namespace fennimore {
namespace {

// Indexed by slot, like kDailyGifts: four cards in a row and the last one centred below.
constexpr std::array<Vec2, kGiftCycleDays> kSlotPositions{
    {{90, 715}, {242, 715}, {395, 715}, {550, 715}, {319, 422}}};

/// The heap from which coins and diamonds leave, in this order.
constexpr std::array<Vec2, 13> kHeap{{{371, 498},
                                      {341, 467},
                                      {366, 470},
                                      {337, 488},
                                      {317, 468},
                                      {312, 505},
                                      {302, 472},
                                      {345, 524},
                                      {305, 500},
                                      {317, 529},
                                      {268, 473},
                                      {271, 508},
                                      {289, 533}}};

constexpr Color kButtonInk{118, 71, 22};
constexpr float kSecondsToWatchPayout = 3;

// A positive rise moves the text up from the button's centre, so that two captions fit one above
// the other, as with 20 and -30 on the double button.
void addCaption(Sprite& button, std::string_view text, float size, float width, float rise) {
    LabelCreate(
        button, text,
        {.at = button.centre() + Vec2{0, rise}, .size = size, .box = {width, 70}, .color = kButtonInk})
        ->setBold();
}

}  // namespace

bool DailyGiftPopup::init() {
    beginScreen("Zelvora : DailyGiftPopup", Touches::Swallow);
    // Read first, because the title and the cards are worked out from it.
    streakDay_ = dueGiftStreakDay();
    buildFrame({.title = fmt::format("Day {} of Daily Gift", streakDay_),
                .titleSize = 45,
                .titleWidth = 400,
                .backdropAt = kWindowCentre - Vec2{0, 100}});
    buildButtons();
    for (int slot = 0; slot < kGiftCycleDays; ++slot) buildSlot(slot);
    scheduleUpdate();
    return true;
}

void DailyGiftPopup::buildButtons() {
    claimButton_ = createSprite(*this, "DailyGiftbutton.png", {kWindowCentre.x, 165}, 5);
    addCaption(*claimButton_, "Claim", 60, 300, 7);

    // The offer to double the gift is kept out of sight.
    doubleButton_ = createSprite(*this, "DailyGiftbutton.png", {150, 16500}, 5);
    addCaption(*doubleButton_, "Watch Ad To Double", 50, 300, 20);
    addCaption(*doubleButton_, "Your Reward", 45, 200, -30);
}

// Numbers the cards around today's. On day 7 of the streak today is slot 1, so slot 0 reads Day 6
// and slot 4 reads Day 10.
void DailyGiftPopup::buildSlot(int slot) {
    const DailyGift& gift = kDailyGifts[slot];
    const int today = giftSlotOf(streakDay_);
    const bool boxed = gift.kind == DailyGift::Kind::GoldenBox;

    Sprite* card =
        createSprite(*this, boxed ? "DailyGiftPopup2.png" : "DailyGiftPopup1.png", kSlotPositions[slot], 5);
    const Vec2 centre = card->centre();
    LabelCreate(*card, fmt::format("Day {}", saturatingAdd(streakDay_, slot - today)),
                {.at = {centre.x, card->height() - 17}, .size = 30, .box = {200, 70}});
    if (boxed) {
        createSprite(*card, "DailyGiftBox.png", centre, 1);
    } else {
        Sprite* rays = createSprite(*card, "DailyGiftRays.png", centre, 1);
        rays->setVisible(slot == today);
        rays->run(forever(rotateBy(5, 360)));
        createSprite(*card, fmt::format("DailyGiftRewardIcon{}.png", slot + 1), centre, 1);
        LabelCreate(*card, gift.amountText, {.at = {centre.x, 30}, .size = 30, .box = {200, 70}});
    }

    if (slot == today) return;
    card->setColor(kGrey);
    for (const auto& part : card->children()) part->setColor(kGrey);
}

// The buttons act only while the gift is still offered, so a second tap on either pays nothing
// more. The base class gets the touch afterwards, even when a button took it.
bool DailyGiftPopup::onTouchesBegan(const Touch& touch) {
    if (state_ == State::Offered && claimButton_->contains(touch)) {
        choose(*claimButton_);
        give(1, 0.5f);
    } else if (state_ == State::Offered && doubleButton_->contains(touch)) {
        choose(*doubleButton_);
        state_ = State::WaitingForVideo;
        requestVideo(keys::dailyGiftReward);
    }
    return PagePopup::onTouchesBegan(touch);
}

void DailyGiftPopup::choose(Sprite& button) {
    TapEffect(&button);
    TapSound();
}

// When the state is Given, give() has already ended the gift. Closing while a video is awaited
// counts as unclaimed too.
void DailyGiftPopup::onClosing() {
    // Closed unclaimed, the day's gift is forfeit.
    if (state_ != State::Given) endDailyGift();
}

// Polls for the video's reward. One that is already waiting while the gift is merely offered also
// pays double, without a tap. claimReward stands last in the test, so it is not called once the
// gift is given.
void DailyGiftPopup::update(float) {
    // The car shop uses the same flag. While it has a car reserved, a waiting reward is the shop's: this
    // popup's own button for a video is out of reach.
    if (state_ != State::Given && !reservedVideoCar() && claimReward(keys::dailyGiftReward)) give(2, 0);
}

void DailyGiftPopup::give(int multiplier, float delaySeconds) {
    // Set before anything is paid, so that later touches, frames and the closing leave the gift
    // alone.
    state_ = State::Given;
    // In the frame that saves what it owes.
    endDailyGift();
    claimButton_->setOpacity(kDimmed);
    doubleButton_->setOpacity(kDimmed);
    lockInputFor(kSecondsToWatchPayout);
    const DailyGift& gift = kDailyGifts[giftSlotOf(streakDay_)];
    const int amount = gift.amount * multiplier;
    switch (gift.kind) {
        case DailyGift::Kind::Coins:
            return settleAfter(*this, delaySeconds, {.coins = toCoins(amount)}, [this] { CoinAction(); });
        case DailyGift::Kind::Diamonds:
            return settleAfter(*this, delaySeconds, {.diamonds = amount}, [this] { DiamondAction(); });
        case DailyGift::Kind::GoldenBox: {
            // Drawn before the delay, so that the booster owed and the one in the box are the
            // same.
            const Booster booster = drawRandomBooster(stage());
            return settleAfter(*this, delaySeconds, Owed::ofBooster(booster),
                               [this, booster] { GiftAction(booster); });
        }
    }
}

void DailyGiftPopup::CoinAction() {
    pour("DailyGiftCoin.png", {321, 811});
}

void DailyGiftPopup::DiamondAction() {
    pour("DailyGiftDiamond.png", {507, 1102});
}

void DailyGiftPopup::GiftAction(Booster booster) {
    GiftBox* box = GiftBox::addGolden(*this, booster);
    box->run(after(0.5f, [box] { box->open(); }));
}

// Sends the pieces off 0.2 seconds apart: the thirteenth leaves after 0.2 * 12 = 2.4 seconds and
// arrives at 2.75.
void DailyGiftPopup::pour(std::string_view picture, Vec2 target) {
    for (size_t index = 0; index < kHeap.size(); ++index) {
        createSprite(*this, picture, kHeap[index], 100)
            ->run(sequence(delay(0.2f * static_cast<float>(index)), moveTo(0.35f, target), hide()));
    }
}

}  // namespace fennimore
