#include "rewards/Jackpot_Popup.h"

#include "core/host/demoClass.h"
#include "core/screen/Toolkit.h"
#include "core/screen/effects/Flights.h"
#include "core/screen/effects/Particles.h"
#include "core/screen/widgets/HintAnimation.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "rewards/Reel.h"

namespace fennimore {
namespace {

struct ReelLayout {
    Vec2 window;
    float spinSeconds;
};

constexpr std::array<ReelLayout, 3> kReels{{{{130, 700}, 3}, {{320, 700}, 5}, {{505, 700}, 7}}};

constexpr std::string_view kTimer = "jackPotTimer";
constexpr Vec2 kSpinButton{325, 294};
constexpr Rect kSpinArea = Rect::at(kSpinButton, {}).grown(40);
constexpr int kLightFrames = 7;
constexpr float kSecondsUntilPayout = 9;
constexpr float kSecondsToEnjoyPayout = 2.5f;

int drawBetween(int least, int most) {
    return least + rng().below(most - least + 1);
}

}  // namespace

bool Jackpot_Popup::init() {
    beginPage("Zelvorar : Jackpot_Popup");
    hint_ = HintAnimation::addTo(*this, 100);
    buildMachine();
    buildControls();
    buildReels();
    scheduleUpdate();

    if (Countdown::jackpotRest(stage()).isRunning()) {
        rest();
        jackPotTimer();
    } else {
        awaitVideo();
    }
    teachNextTab(lesson::kOpenJackpot, HubTab::Upgrades, "Here, You Can Purchase Your Boosters!");
    return true;
}

void Jackpot_Popup::buildMachine() {
    createSprite(*this, "JackPot_Machine_BG.png", kWindowCentre + Vec2{0, 100}, From::File);
    createSprite(*this, "Common_DarkTransparent.png", {kWindowCentre.x, -568}, 2, From::File);
    createSprite(*this, "JackPot_Machine_BgTop.png", kWindowCentre - Vec2{0, 30}, 2);

    std::vector<Picture> lights;
    for (int frame = 1; frame <= kLightFrames; ++frame)
        lights.push_back(filePicture(fmt::format("Jackpot_Machine_Light_Anim{}.png", frame)));
    createSprite(*this, lights.front(), {323, 708}, 2)->run(forever(animate(lights, 0.1f)));

    Sprite* box = createSprite(*this, "DailyGiftTitlebox.png", {kWindowCentre.x, 990}, 2, From::File);
    LabelCreate(*box, "JackPot",
                {.at = box->centre() + Vec2{0, 20}, .size = 200, .box = {500, 80}, .font = kTitleFont})
        ->setOutline(kBlack, 2);
}

void Jackpot_Popup::buildControls() {
    spinButton_ = createSprite(*this, "JackPot_Machine_PressButton.png", kSpinButton, 10);
    sign_ = createSprite(*spinButton_, kWatchAd.picture, spinButton_->centre() + Vec2{0, 80}, From::File);
    signLabel_ = addLabel(*sign_, "", {.size = 100});
    signLabel_->setBold();

    timerPlate_ = createSprite(*spinButton_, "JackPot_TimingBack.png", spinButton_->centre(), From::File);
    timerLabel_ =
        addLabel(*timerPlate_, " ",
                 {.at = timerPlate_->centre(), .size = 100, .box = {timerPlate_->width() - 10, 40}});
    timerLabel_->setBold();

    close_ = createSprite(*this, "Common_Popup_Close.png", {578, 1005}, 10);
}

void Jackpot_Popup::buildReels() {
    for (size_t index = 0; index < drums_.size(); ++index) {
        drums_[index] = {.reel = addChild(std::make_unique<Reel>(kReels[index].window), 1),
                         .sparkle = AddParticle(*this, "Prtcl_ItemUnlock.plist", kHiddenPosition,
                                                {.stopped = true, .zOrder = 100})};
    }
}

void Jackpot_Popup::update(float) {
    // The flag stays set until the spin it paid for is booked, so the spin outlives the page and the game.
    if (state_ == State::WaitingForVideo && demoClass::isItemUnlock(keys::jackpotReward)) arm();
}

void Jackpot_Popup::arm() {
    state_ = State::Armed;
    sign_->setVisible(false);
    hint_->ShowTapHintHand(kSpinButton, 0, 0);
}

bool Jackpot_Popup::onTouchesBegan(const Touch& touch) {
    // Claimed even then, or it would reach the menu from which the hub was opened.
    if (globals.isInterStialAdDisplay || globals.IsWalkThroughHint) return true;
    if (close_->contains(touch)) {
        TapEffect(close_);
        closeAfter(0.3f);
    } else if (isOnSpinArea(touch)) {
        pressSpinButton();
    }
    return true;
}

bool Jackpot_Popup::isOnSpinArea(const Touch& touch) const {
    return kSpinArea.contains(toLocal(touch.location)) || isTapped(sign_, touch);
}

void Jackpot_Popup::pressSpinButton() {
    if (isHeldOff() || state_ == State::Spinning || state_ == State::Resting) return;
    holdOffFor(0.65f);
    TapEffect(spinButton_);
    logDebug("JackPot Button1");
    if (state_ == State::WaitingForVideo) {
        logDebug("JackPot Button2");
        requestVideo(keys::jackpotReward);
    } else {
        logDebug("JackPot Button3");
        jackPotMachineAction();
    }
}

void Jackpot_Popup::jackPotMachineAction() {
    state_ = State::Spinning;
    holdFlag(globals.isInterStialAdDisplay);
    hint_->HideHint();
    audio().playEffect("jackpot button press.mp3");

    // What the reels will show is known now, and owed from the frame that uses up the video: a page
    // that leaves, or a game that goes to the background, pays it at once, and a killed game at its
    // next launch.
    Prizes prizes{};
    Owed owed;
    for (size_t index = 0; index < drums_.size(); ++index) {
        prizes[index] = drawPrize(drums_[index].reel->spin(kReels[index].spinSeconds));
        owe(prizes[index], owed);
    }
    takeReward(keys::jackpotReward);
    settleAfter(*this, kSecondsUntilPayout, owed, [this, prizes] { payReels(prizes); });

    run(after(0.2f, [this] { spinButton_->setColor(kGrey); }));
    run(after(kSecondsUntilPayout + kSecondsToEnjoyPayout,
              [this] { releaseFlag(globals.isInterStialAdDisplay); }));
}

Jackpot_Popup::Prize Jackpot_Popup::drawPrize(ReelSymbol symbol) {
    switch (symbol) {
        using enum ReelSymbol;
        case Diamonds:
        case Energy: return {.symbol = symbol, .amount = drawBetween(2, 5)};
        case Coins: return {.symbol = symbol, .amount = drawBetween(10'000, 15'000)};
        default: return {.symbol = symbol, .amount = 1};
    }
}

void Jackpot_Popup::owe(const Prize& prize, Owed& owed) {
    switch (prize.symbol) {
        using enum ReelSymbol;
        case Diamonds: owed.diamonds += prize.amount; return;
        case Energy: owed.energy += prize.amount; return;
        case Coins: owed.coins += static_cast<fennimore::Coins>(prize.amount); return;
        default: ++owed.boosters[numberOf(boosterOf(prize.symbol)) - 1]; return;
    }
}

Booster Jackpot_Popup::boosterOf(ReelSymbol symbol) {
    switch (symbol) {
        using enum ReelSymbol;
        case Magnet: return Booster::Magnet;
        case Speed2X: return Booster::Speed2X;
        case Rainbow: return Booster::Rainbow;
        case MoneyTruck: return Booster::MoneyTruck;
        default: return Booster::Oil;
    }
}

void Jackpot_Popup::payReels(const Prizes& prizes) {
    Countdown::jackpotRest(stage()).start();
    // Settled as the page leaves, it pays without a show.
    const bool shown = !hasLeft();
    if (shown) rest();
    for (size_t index = 0; index < drums_.size(); ++index) {
        const auto& [reel, sparkle] = drums_[index];
        if (shown) {
            audio().playEffect("jackpot and box open sparkle.mp3");
            sparkle->setPosition(reel->window());
            sparkle->restart();
        }
        pay(prizes[index], reel->window());
    }
}

void Jackpot_Popup::pay(const Prize& prize, Vec2 from) {
    switch (prize.symbol) {
        using enum ReelSymbol;
        case Diamonds: return AddDimondToPanel(*this, from, prize.amount);
        case Energy: return AddEnergyToPanel(*this, from, prize.amount);
        case Coins: return INCCoin(static_cast<fennimore::Coins>(prize.amount), stage());
        default: return setTotalBoosterValue(boosterOf(prize.symbol), stage());
    }
}

void Jackpot_Popup::awaitVideo() {
    state_ = State::WaitingForVideo;
    spinButton_->setColor(kWhite);
    timerPlate_->setVisible(false);
    timerLabel_->setText("");
    showSign(kWatchAd);
}

void Jackpot_Popup::rest() {
    state_ = State::Resting;
    spinButton_->setColor(kGrey);
    timerPlate_->setVisible(true);
    showSign(kComeBack);
    schedule(kTimer, 1, [this] { jackPotTimer(); });
}

void Jackpot_Popup::showSign(const Sign& sign) {
    sign_->setFile(sign.picture);
    sign_->setVisible(true);
    signLabel_->setText(MultiLanguage(sign.text));
    signLabel_->setTextColor(sign.color);
    signLabel_->setPosition(sign_->centre() + sign.textOffset);
    signLabel_->setBox({sign_->width() - sign.textMargin, 40});
}

void Jackpot_Popup::jackPotTimer() {
    const auto countdown = Countdown::jackpotRest(stage());
    if (countdown.remaining() > 0) {
        timerLabel_->setText(countdown.text());
        return;
    }
    countdown.clear();
    unschedule(kTimer);
    store().save(keys::jackpotNeedsVideo, true);
    awaitVideo();
}

}  // namespace fennimore
