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

/// What a reel pays for its symbol: an amount drawn from `least` to `most`, of one kind of thing.
struct Prize {
    int least = 1;
    int most = 1;
    /// Credited as the reels stop.
    Owed (*owed)(int amount) = nullptr;
    /// Or else a flight to the counter, which is credited on arriving.
    void (*fly)(Node& parent, Vec2 start, int amount, float wait) = nullptr;
};

template <Booster kBooster>
Owed unitsOf(int units) {
    return Owed::ofBooster(kBooster, units);
}

/// By symbol, from 1.
constexpr std::array kPrizes{
    Prize{.least = 2, .most = 5, .fly = AddDimondToPanel},
    Prize{.owed = unitsOf<Booster::Oil>},
    Prize{.owed = unitsOf<Booster::Magnet>},
    Prize{.owed = unitsOf<Booster::Speed2X>},
    Prize{
        .least = 10'000, .most = 15'000, .owed = [](int n) { return Owed{.coins = static_cast<Coins>(n)}; }},
    Prize{.owed = unitsOf<Booster::Rainbow>},
    Prize{.owed = unitsOf<Booster::MoneyTruck>},
    Prize{.least = 2, .most = 5, .fly = AddEnergyToPanel},
};

const Prize& prizeOf(ReelSymbol symbol) {
    return kPrizes.at(static_cast<size_t>(symbol) - 1);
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
                                                {.stopped = true, .zOrder = 100}),
                         .spinSeconds = kReels[index].spinSeconds};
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
    // next launch. The rest that the payout begins is saved now too, from the moment it is due.
    Owed atStop;
    for (const Drum& drum : drums_) {
        const Prize& prize = prizeOf(drum.reel->spin(drum.spinSeconds));
        const int amount = drawBetween(prize.least, prize.most);
        if (prize.fly) {
            prize.fly(*this, drum.reel->window(), amount, kSecondsUntilPayout);
        } else {
            atStop += prize.owed(amount);
        }
    }
    Countdown::jackpotRest(stage()).start(static_cast<int>(kSecondsUntilPayout));
    takeReward(keys::jackpotReward);
    settleAfter(*this, kSecondsUntilPayout, atStop, [this] { payReels(); });

    run(after(0.2f, [this] { spinButton_->setColor(kGrey); }));
    run(after(kSecondsUntilPayout + kSecondsToEnjoyPayout,
              [this] { releaseFlag(globals.isInterStialAdDisplay); }));
}

void Jackpot_Popup::payReels() {
    // Paid early, as the page leaves or the game goes to the background, the rest begins then.
    Countdown::jackpotRest(stage()).start();
    if (hasLeft()) return;
    rest();
    for (const Drum& drum : drums_) {
        audio().playEffect("jackpot and box open sparkle.mp3");
        drum.sparkle->setPosition(drum.reel->window());
        drum.sparkle->restart();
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
