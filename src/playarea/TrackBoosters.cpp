/*
 * Makes one button for each row of kKinds and links it to what the booster does on the track. The
 * constructor resumes boosters whose time is still running, step reveals unlocked buttons and
 * their first-use hints, and onTouch starts a booster that is ready. Resuming and starting both
 * hand the button the callback from endOf, so a booster ends in the same way whichever of the two
 * began it.
 */
#include "playarea/TrackBoosters.h"

#include "core/screen/Toolkit.h"
#include "parking/BoosterButton.h"
#include "parking/BoosterHint.h"
#include "parking/lot/Common_CarParkingView.h"
#include "parking/popups/PowerupIndicator.h"

namespace fennimore {

// What sets one booster apart from the next. A new one needs a row in kKinds and, if it acts on
// the lanes or the truck, a branch in both start and endOf.
struct TrackBoosters::Kind {
    BoosterButton::Layout layout;
    Banner banner;
    Key<bool> hintDone;
    std::string_view hint;
};

namespace {

// Above the parking lot at 100 and below the HUD at 100,000.
constexpr int kBannerZ = 1000;

constexpr auto kKinds = std::to_array<TrackBoosters::Kind>({
    {.layout = {.booster = Booster::Speed2X,
                .picture = "Common_Booster_SpeedDouble.png",
                .position = {90, 160},
                .badge = {0, 10},
                .mark = {-10, -5},
                .idleSeconds = 19,
                .timer = "DoubleSpeedBoosterTimer"},
     .banner = Banner::Speed2X,
     .hintDone = keys::speed2xHintDone,
     .hint = "Double The Speed Of Cars By Using 2X Booster."},
    {.layout = {.booster = Booster::Rainbow,
                .picture = "Common_Booster_Rainbow.png",
                .position = {270, 160},
                .badge = {-5, 35},
                .mark = {-10, -5},
                .idleSeconds = 13,
                .timer = "RainbowBoosterTimer"},
     .banner = Banner::Rainbow,
     .hintDone = keys::rainbowHintDone,
     .hint = "Use Rainbow To Double The Coins On The Track."},
    {.layout = {.booster = Booster::MoneyTruck,
                .picture = "Common_Booster_MoneyTruck.png",
                .position = {450, 160},
                .badge = {-5, 35},
                .mark = {-15, -15},
                .idleSeconds = 13,
                .timer = "MoneyTruckBoosterTimer"},
     .banner = Banner::MoneyTruck,
     .hintDone = keys::moneyTruckHintDone,
     .hint = "Put Money Truck On Track For Extra Coins."},
});

}  // namespace

TrackBoosters::TrackBoosters(StageScreen& screen, HintAnimation& hint, Lanes& lanes, MoneyTruck& truck,
                             int stage)
    : screen_(screen), hint_(hint), lanes_(lanes), truck_(truck), stage_(stage) {
    for (const Kind& kind : kKinds) {
        auto* button = screen.layer().add<BoosterButton>(kind.layout, stage);
        entries_.push_back({kind, *button});
        // A truck that was paid for drives again for the rest of its time, from the start of the track.
        if (button->resume(endOf(button->booster())) && button->booster() == Booster::MoneyTruck)
            truck_.start();
    }
}

void TrackBoosters::step() {
    for (const Entry& entry : entries_) {
        // Checked on every frame, so a booster unlocked during play appears without reopening the
        // screen. Nothing here hides a button again.
        if (getIsBoosterOpened(entry.button.booster(), stage_)) {
            entry.button.setVisible(true);
            showFirstUseHint(entry);
        }
        entry.button.refresh();
    }
}

void TrackBoosters::showFirstUseHint(const Entry& entry) {
    // The lot is asked first: while it is open, beginBoosterHint isn't even called, so the hint
    // waits until the track can be seen.
    if (screen_.parkingView().isOpen() || !beginBoosterHint(screen_, entry.kind.hintDone)) return;
    pointSidewaysAt(hint_, entry.button);
    screen_.showWalkThrougHintPopup(entry.button.position(), 1, entry.kind.hint);
}

void TrackBoosters::showHintIdle() {
    for (const Entry& entry : entries_) entry.button.countIdleSecond();
}

void TrackBoosters::onTouch(const Touch& touch) {
    for (const Entry& entry : entries_) {
        // A tap on a button that isn't ready has no effect here.
        if (isTapped(&entry.button, touch) && entry.button.isReady()) start(entry);
    }
}

// Speed2X has no branch of its own: for it, only the button, the banner and the hint are dealt
// with here.
void TrackBoosters::start(const Entry& entry) {
    const Booster booster = entry.button.booster();
    entry.button.start(endOf(booster));
    if (booster == Booster::Rainbow) lanes_.showEarnings();
    if (booster == Booster::MoneyTruck) truck_.start();
    open<PowerupIndicator>(screen_.layer(), kBannerZ, ModalPopupTag)->PowerAction(entry.kind.banner);
    // Called at every start, whether or not a hint led the player to the button.
    endBoosterHint(screen_, hint_);
}

// Undoes what start began: the rainbow's end has the lanes save their earnings, and the truck is
// stopped. The callback keeps `this`, so the object must stay at its address and outlive any
// button that may still call it.
std::function<void()> TrackBoosters::endOf(Booster booster) {
    return [this, booster] {
        if (booster == Booster::Rainbow) lanes_.saveEarnings();
        if (booster == Booster::MoneyTruck) truck_.stop();
    };
}

}  // namespace fennimore
