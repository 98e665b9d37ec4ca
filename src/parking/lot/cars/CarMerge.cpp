#include "parking/lot/cars/CarMerge.h"

#include "core/screen/Toolkit.h"
#include "core/screen/effects/Flights.h"
#include "engine/platform/Random.h"
#include "parking/MergeFlash.h"
#include "parking/lot/LotLessons.h"
#include "parking/lot/LotOrder.h"
#include "parking/lot/LotRules.h"
#include "parking/lot/TrackReminder.h"
#include "parking/popups/Invention.h"
#include "parking/popups/UnlockPopup.h"

namespace fennimore {
namespace {

constexpr float kUntouchableSeconds = 0.6f;
constexpr float kSwingSeconds = 0.2f;
constexpr float kSwingWidth = 60;
constexpr std::array<std::string_view, 3> kCheers{"bravo.mp3", "excellent.mp3", "good job.mp3"};

/// Out to one side and back, with a full spin.
Action swing(Vec2 home, float sideways) {
    return sequence(together(moveTo(kSwingSeconds, home + Vec2{sideways, 0}), rotateBy(kSwingSeconds, 180)),
                    together(moveTo(kSwingSeconds, home), rotateBy(kSwingSeconds, 180)));
}

}  // namespace

CarMerge::CarMerge(Screen& lot, Node& deck, LotLessons& lessons, TrackReminder& reminder)
    : lot_(lot),
      lessons_(lessons),
      reminder_(reminder),
      flash_(deck.addChild(std::make_unique<MergeFlash>(), lot_order::kMergeFlash)) {}

void CarMerge::mergerCarEffect(ParkingBlock& target, ParkingBlock& other, float approachSeconds) {
    const int level = target.level();
    const bool invents = level == getHowManyCarsNumberOpenedInStage(lot_.stage()) && inventing_ != level + 1;
    if (invents && isPopupOpen()) return;

    if (reminder_.isDue()) reminder_.restart();
    target.beginMerge();
    other.beginMerge();
    lot_.Touch_Method(kUntouchableSeconds);
    flash_->playAt(target.car().position());
    cheer();

    const Action meet = moveTo(approachSeconds, target.car().position());
    target.car().run(sequence(meet, swing(target.home(), -kSwingWidth)));
    other.car().run(sequence(meet, swing(target.home(), kSwingWidth)));

    float holdSeconds = 0;
    if (invents) {
        const Reveal reveal = revealOf(level + 1);
        inventing_ = level + 1;
        holdSeconds = reveal.holdSeconds;
        // Until the popup opens the lot is busy, and so takes no touch; the old cars stay until the end.
        lot_.run(after(reveal.popupSeconds, [this, level] { openNewCarPopup(level + 1); }));
    }
    // On the lot, which its deck leaves after: a lot left meanwhile books the merge, and so ends an oiled
    // car's run, before that run could be paid out as its car leaves.
    settleAfter(lot_, approachSeconds + 2 * kSwingSeconds + holdSeconds, Owed{},
                [this, &target, &other, invents] { complete(target, other, invents); });
}

bool CarMerge::isPopupOpen() const {
    const Node* hud = lot_.parent()->childByTag(kHudTag);
    return lot_.childByTag(ModalPopupTag) || (hud && hud->childByTag(ModalPopupTag));
}

void CarMerge::cheer() {
    // On every second merge of the stage, this one included.
    if (getTotalCarMergedInStage(lot_.stage()) % 2 == 0 && globals.ISParkingViewOpen)
        audio().playEffect(kCheers[rng().below(kCheers.size())]);
    audio().playEffect("car merge on track.mp3");
}

void CarMerge::openNewCarPopup(int level) {
    lot_.Touch_Enable();
    open<UnlockPopup>(*lot_.parent(), lot_order::kNewCarPopup, ModalPopupTag)->createCarUnlockPopup(level);
}

void CarMerge::complete(ParkingBlock& target, ParkingBlock& other, bool invents) {
    const int stage = lot_.stage();
    const int level = target.level();
    if (invents) inventing_ = 0;
    setTotalTimesParticularCarMergedInStage(level, stage);
    DC_setTotalMergeCard(stage);
    bookInvention(level + 1, stage);  // also when a pair that followed the inventing one ends first
    other.vacate();
    target.promote();

    if (Node* hud = lot_.parent()->childByTag(kHudTag)) {
        const int progress = progressForMerge(target.level(), getStageLevelNumber(stage));
        AddLevelProgressToPanel(*hud, target.car().position(), static_cast<float>(progress));
    }
    lessons_.carsMerged(target);
}

}  // namespace fennimore
