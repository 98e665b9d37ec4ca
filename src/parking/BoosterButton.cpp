/*
 * Shows a booster's stock and remaining time, and carries a use from the tap to the end of its
 * countdown. A use goes through start, or through resume for one begun earlier; both hand over to
 * runCountdown, whose timer calls tick each second until the time is up. The button's opacity is
 * also its state: 255 means ready, and refresh must leave it alone while a countdown runs.
 */
#include "parking/BoosterButton.h"

#include "core/screen/Toolkit.h"

namespace fennimore {
namespace {

// Any value other than 255 makes isReady false, so this both dims the button and blocks it.
constexpr int kUnavailable = 100;

struct UseCounters {
    CountOne daily;
    CountOne lifetime;
};

constexpr UseCounters countersOf(Booster booster) {
    switch (booster) {
        case Booster::Oil: return {DC_setTotalOilBooster, setTotalOilBoosterUsed};
        case Booster::Magnet: return {DC_setTotalMagnetuse, setTotalMagnetBoosterUsed};
        case Booster::Speed2X: return {DC_setTotalNitroBooster, setTotalSpeed2xBoosterUsed};
        case Booster::Rainbow: return {DC_setTotalRainBowBooster, setTotalRainbowBoosterUsed};
        // Catches every booster not named above, so a new one needs its own case or its uses are
        // added to the money truck's.
        default: return {DC_setTotalMoneyTruck, setTotalMoneyTruckBoosterUsed};
    }
}

}  // namespace

BoosterButton::BoosterButton(const Layout& layout, int stage)
    : Sprite(framePicture(layout.picture)), booster_(layout.booster), stage_(stage), timer_(layout.timer) {
    setPosition(layout.position);
    setVisible(false);

    mark_ = addChild(
        std::make_unique<ReminderMark>(Vec2{width(), height()} + layout.mark, layout.idleSeconds), 5);
    badge_ = createSprite(*this, "BoosterValueRound.png", Vec2{width(), 0} + layout.badge);
    stock_ = addLabel(*badge_, "",
                      {.at = badge_->centre(),
                       .size = 50,
                       .box = {badge_->width() - 15, badge_->height() - 20},
                       .color = kBlack});
    showStock();

    timeLeft_ = addLabel(*this, " ", {.at = centre(), .size = 100, .box = {width() - 30, 40}});
    timeLeft_->setBold();
}

bool BoosterButton::isRunning() const {
    // The oil has no countdown, so the test on it comes first and none is looked up.
    return booster_ != Booster::Oil && countdown().isRunning();
}

void BoosterButton::refresh() {
    showStock();
    // Without this, a running booster with 3 left in stock would go back to 255 and seem ready in
    // mid-countdown.
    if (isRunning()) return;
    setOpacity(getTotalBoosterValue(booster_, stage_) > 0 ? 255 : kUnavailable);
    badge_->setOpacity(opacity());
}

void BoosterButton::showStock() {
    stock_->setText(std::to_string(getTotalBoosterValue(booster_, stage_)));
}

void BoosterButton::countIdleSecond() {
    // Seconds without stock or during a countdown do not count towards the reminder.
    if (isReady()) mark_->countIdleSecond();
}

void BoosterButton::spendOne() {
    DecTotalBoosterValue(booster_, stage_);
    showStock();
}

void BoosterButton::start(std::function<void()> onEnd) {
    mark_->dismiss();
    TapSound();
    TapEffect(this);

    const UseCounters counters = countersOf(booster_);
    DC_setTotalUseanyBooster(stage_);
    counters.daily(stage_);
    counters.lifetime(stage_);
    spendOne();
    countdown().start();
    runCountdown(std::move(onEnd));
}

bool BoosterButton::resume(std::function<void()> onEnd) {
    if (!isRunning()) return false;
    badge_->setOpacity(kUnavailable);
    runCountdown(std::move(onEnd));
    // Shows the time at once instead of a second later. It may also find the time over, and then
    // onEnd has run before this returns false.
    tick();
    return isRunning();
}

void BoosterButton::runCountdown(std::function<void()> onEnd) {
    // Stored before the timer starts, as tick calls it unchecked. An empty function would throw
    // there.
    onEnd_ = std::move(onEnd);
    setOpacity(kUnavailable);
    schedule(timer_, 1, [this] { tick(); });
}

void BoosterButton::tick() {
    countdown().keepUp();
    if (countdown().remaining() > 0) return timeLeft_->setText(countdown().text());
    timeLeft_->setText("");
    // Cleared before refresh, which returns early while the countdown runs and would leave the
    // button dimmed. The owner's callback comes last and so finds the button up to date.
    countdown().clear();
    unschedule(timer_);
    refresh();
    onEnd_();
}

}  // namespace fennimore
