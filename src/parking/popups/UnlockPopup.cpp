/*
 * Plays the arrival of a new car in two steps. createCarUnlockPopup lays out bars, cars and texts
 * with everything that belongs to the new car shrunk to nothing or hidden, and one second later
 * CarAction sets it all moving. Both rely on init, which builds the background and the two
 * buttons. CarAction times its effects from one shared start, with kCrashSeconds as the moment
 * when the old cars meet and the new one takes over.
 */
#include "parking/popups/UnlockPopup.h"

#include "core/host/demoClass.h"
#include "core/screen/CarPictures.h"
#include "core/screen/Toolkit.h"
#include "core/screen/widgets/TitleBox.h"
#include "parking/MergeFlash.h"
#include "parking/popups/Confetti.h"
#include "parking/popups/Invention.h"

namespace fennimore {
namespace {

constexpr Vec2 kCarPosition{324, 741};
// Counted from init, this outlasts the show: CarAction starts about 1 s after opening and the
// close button is fully grown 0.85 s later, so taps count only from a finished picture.
constexpr float kSecondsBeforeClosable = 2.5f;
constexpr float kCrashSeconds = 0.3f;

// The car backs off for 0.15 s and returns in another 0.15 s. The way back is an absolute move, so
// both cars end exactly on kCarPosition whatever their distance was.
Action takeRunUp(float distance) {
    return sequence(moveBy(kCrashSeconds / 2, {distance, 0}), moveTo(kCrashSeconds / 2, kCarPosition),
                    fadeOut(0.1f));
}

// Works only on a node whose scale was set to 0 beforehand; otherwise it would be visible during
// the wait.
Action growAfter(float seconds) {
    return sequence(delay(seconds), easeBackOut(scaleTo(0.15f, 1)));
}

}  // namespace

bool UnlockPopup::init() {
    beginScreen("Zelvora : UnlockPopup", Touches::Swallow);
    createSprite(*this, "PlayArea1_IpadBg.png", kWindowCentre, From::File);
    holdOffFor(kSecondsBeforeClosable);
    addTitleBox(*this, "Unlocked", {320, 1075});

    close_ = createSprite(*this, "GiftShopClose.png", {578, 1081}, 5);
    close_->setScale(0);
    createSprite(*this, "Unlockline.png", {320, 563}, 2, From::File);

    gotIt_ = addGotItButton(*this, {kWindowCentre.x, 155});
    return true;
}

void UnlockPopup::createCarUnlockPopup(int level) {
    fireConfetti(*this);
    // The merge that made the car saves the level, with these figures, as it ends.
    const CarFigures figures = figuresOf(level, stage());

    buildBar("Speed:", 150, 399, figures.speed);
    buildBar("Earning:", 170, 331, carConfig(stage(), level).earningPercentage);
    buildCars(level);
    buildDetails(level, figures.scorePerSecond);
    scheduleOnce("CarAction", 1, [this] { CarAction(); });
}

void UnlockPopup::buildBar(std::string_view caption, float captionWidth, float y, int percent) {
    Sprite* back = createSprite(*this, "UnlockProgressBack.png", {400, y}, 2);
    ProgressBar* bar = createProgress(*back, "UnlockProgress.png", back->centre());
    bar->run(sequence(delay(0.2f), progressTo(0.5f, static_cast<float>(percent))));
    LabelCreate(*this, caption,
                {.at = {242, y + 5}, .size = 40, .box = {captionWidth, 70}, .anchor = {1, 0.5f}});
}

void UnlockPopup::buildCars(int level) {
    shade_ = createSprite(*this, "UnlockyellowShade.png", {318, 692}, 2);
    // The ray and the star picture are children of the shade, so they stay invisible with it and
    // grow with it in CarAction.
    shade_->setScale(0);
    createSprite(*shade_, "Unlockray.png", shade_->centre(), 2, From::File)->run(forever(rotateBy(5, 360)));
    createSprite(*shade_, "Unlockstarparticle.png", shade_->centre(), 2, From::File);

    const auto addCar = [this](int carLevel) {
        return createSprite(*this, showcaseFrame(carLevel, stage()), kCarPosition, 2);
    };
    // A car of level 7 comes from two of level 6. Both parents wait on the same spot and look like
    // one car until they part.
    leftCar_ = addCar(level - 1);
    rightCar_ = addCar(level - 1);
    newCar_ = addCar(level);
    newCar_->setScale(0);

    flash_ = addChild(std::make_unique<MergeFlash>(), 2);
    flash_->setScale(3);
}

void UnlockPopup::buildDetails(int level, Coins scorePerSecond) {
    Label* name = LabelCreate(*this, carConfig(stage(), level).name,
                              {.at = {328, 965}, .size = 60, .box = {200, 70}, .color = kGreen, .zOrder = 4});
    name->setOutline(kBlack, 4);

    Label* earnings =
        addLabel(*this, fmt::format("+ {}", scorePerSecond),
                 {.at = {273, 256}, .box = {200, 70}, .horizontal = HAlign::Left, .anchor = {0, 0.5f}});
    details_ = {name, earnings, createSprite(*this, "Unlockcoin.png", {246, 256}, 2)};

    // The highest level has no successor, so the silhouette and its texts are left out there.
    if (level < kCarLevelCount) {
        Sprite* next = createSprite(*this, silhouetteFrame(level + 1, stage()), {551, 515}, 2);
        next->setScale(0.3f);
        addLabel(*next, "?", {.at = next->centre(), .size = 100, .box = {1000, 170}});
        LabelCreate(*next, "Next", {.at = {236.5f, -36.17f}, .size = 100, .box = {1000, 170}});
        details_.push_back(next);
    }
    // CarAction shows exactly the nodes in details_, so whatever is to appear with the new car
    // must be added before this loop.
    for (Node* detail : details_) detail->setVisible(false);
}

void UnlockPopup::CarAction() {
    audio().playEffect("car unlock sparkle.mp3");
    // Fires at 0.15 s, when the cars turn back towards each other, ahead of their meeting at 0.3
    // s.
    run(after(kCrashSeconds / 2, [this] { flash_->playAt(kCarPosition - Vec2{0, 20}); }));
    leftCar_->run(takeRunUp(-360));
    rightCar_->run(takeRunUp(360));
    newCar_->run(growAfter(kCrashSeconds));
    shade_->run(growAfter(kCrashSeconds));
    for (Node* detail : details_) detail->run(sequence(delay(kCrashSeconds), show()));
    // The pulsing starts only once the growth is over, so that two actions don't set the button's
    // scale at the same time.
    close_->run(sequence(growAfter(0.7f), call([this] { ScaleInOutEffect(close_); })));
}

// Refuses the touch while an interstitial is up and claims it in every other case, including the
// hold-off and taps beside the buttons. Both buttons do the same thing.
bool UnlockPopup::onTouchesBegan(const Touch& touch) {
    if (globals.isInterStialAdDisplay) return false;
    if (isHeldOff()) return true;
    for (Sprite* button : {close_, gotIt_}) {
        if (!button->contains(touch)) continue;
        TapSound();
        TapEffect(button);
        demoClass::ShowFullScreenAd();
        closeAfter(0.5f);
    }
    return true;
}

}  // namespace fennimore
