#include "parking/BoosterButton.h"

#include "core/screen/Toolkit.h"

namespace fennimore {
namespace {

constexpr int kUnavailable = 100;
constexpr std::string_view kCountdownTimer = "countdown";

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
        default: return {DC_setTotalMoneyTruck, setTotalMoneyTruckBoosterUsed};
    }
}

}  // namespace

BoosterButton::BoosterButton(const Layout& layout, int stage)
    : Sprite(framePicture(layout.picture)),
      booster_(layout.booster),
      stage_(stage),
      patience_(layout.idleSeconds) {
    setPosition(layout.position);
    setVisible(false);

    mark_ = createSprite(*this, "Common_ExclamationMark.png", Vec2{width(), height()} + layout.mark, 5);
    mark_->setVisible(false);
    ScaleInOutEffect(mark_);

    badge_ = createSprite(*this, "BoosterValueRound.png", Vec2{width(), 0} + layout.badge);
    stock_ = addLabel(*badge_, "",
                      {.at = badge_->centre(),
                       .size = 50,
                       .box = {badge_->width() - 15, badge_->height() - 20},
                       .color = kBlack});
    showStock();

    timer_ = addLabel(*this, " ", {.at = centre(), .size = 100, .box = {width() - 30, 40}});
    timer_->setBold();
    timer_->setOutline(kBlack, 2);
}

bool BoosterButton::isRunning() const {
    return booster_ != Booster::Oil && countdown().isRunning();
}

void BoosterButton::refresh() {
    showStock();
    if (isRunning()) return;
    setOpacity(getTotalBoosterValue(booster_, stage_) > 0 ? 255 : kUnavailable);
    badge_->setOpacity(opacity());
}

void BoosterButton::showStock() {
    stock_->setText(std::to_string(getTotalBoosterValue(booster_, stage_)));
}

void BoosterButton::countIdleSecond() {
    if (!isReady() || ++idleSeconds_ < patience_) return;
    mark_->setVisible(true);
    resetIdleCount();
}

void BoosterButton::dismissMark() {
    mark_->setVisible(false);
    resetIdleCount();
}

void BoosterButton::spendOne() {
    DecTotalBoosterValue(booster_, stage_);
    showStock();
}

void BoosterButton::start(std::function<void()> onEnd) {
    globals.IsWalkThroughHint = false;
    dismissMark();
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
    tick();
    return isRunning();
}

void BoosterButton::runCountdown(std::function<void()> onEnd) {
    onEnd_ = std::move(onEnd);
    setOpacity(kUnavailable);
    schedule(kCountdownTimer, 1, [this] { tick(); });
}

void BoosterButton::tick() {
    if (countdown().remaining() > 0) return timer_->setText(countdown().text());
    timer_->setText("");
    countdown().clear();
    unschedule(kCountdownTimer);
    refresh();
    onEnd_();
}

}  // namespace fennimore
