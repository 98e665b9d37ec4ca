/*
 * Leads a new player through the lot, one lesson at a time. Two shared values say where the
 * tutorial stands: the flag that it is running and the saved step. Each report from the lot can
 * complete just one lesson; if that lesson is the present one, the step moves on and the next hint
 * appears, and otherwise the report leaves the step alone. Buttons are dimmed at the start and lit
 * again as their lessons come up. A saved step is resumed from whatever cars the blocks hold now.
 */
#include "parking/lot/LotLessons.h"

#include "core/screen/Toolkit.h"
#include "parking/BoosterHint.h"
#include "parking/hud/CommonPlayArea_ScorePanel.h"
#include "parking/lot/cars/DropBox.h"

namespace fennimore {
namespace {

constexpr float kWideSpot = 3.5f;

/// Moves on to the next lesson if this is the present one.
bool completes(int lesson) {
    // The test and the step belong together: a report that comes again after its lesson is over
    // fails here and cannot skip the next one.
    if (!isTeaching(lesson)) return false;
    setWalkThroughHintStep();
    return true;
}

}  // namespace

// The step alone is not enough, since a saved one can be read while the tutorial is not running.
bool isTeaching(int lesson) {
    return globals.IsWalkThroughHint && getWalkThroughHintStep() == lesson;
}

// The lot must already hang below its StageScreen here. Without one area_ stays null, which is why
// it is tested before each use.
LotLessons::LotLessons(Screen& lot, HintAnimation& hint, ParkingBlocks& blocks, Buttons buttons)
    : lot_(lot), area_(lot.ancestor<StageScreen>()), hint_(hint), blocks_(blocks), buttons_(buttons) {
    if (isTeaching(lesson::kFinished)) {
        // The player walked out on a hint. Its screen is gone, so nothing else would ever end it.
        globals.IsWalkThroughHint = false;
        if (area_) area_->scorePanel().restoreButtonsAfterTutorial();
    }
    // Comes after the test above, which may just have ended the tutorial; the buttons must not be
    // dimmed for one that is over.
    if (globals.IsWalkThroughHint) dimWaysOut();
}

void LotLessons::dimWaysOut() {
    buttons_.shop.setOpacity(kDimmed);
    buttons_.goToTrack.setOpacity(kDimmed);
}

void LotLessons::begin(DropBox& box) {
    const int step = getWalkThroughHintStep();
    // kTapCharacter is named apart so that it resumes even if its number does not lie above
    // kNotStarted.
    if (step > lesson::kNotStarted || step == lesson::kTapCharacter) {
        resume(step, box);
    } else if (completes(lesson::kNotStarted)) {
        // Given on a fresh start only; a resumed waiting lesson goes straight to its hint.
        box.giveHeadStart();
        buttons_.sell.setOpacity(kDimmed);
        teachWaiting(box);
    }
}

void LotLessons::resume(int step, const DropBox& box) {
    // begin comes here on the saved step alone, so the flag may still be off, and without it no
    // report would complete a lesson.
    globals.IsWalkThroughHint = true;
    dimWaysOut();
    // Relies on the order of the lesson numbers: from kSell onwards the button has already been
    // taught.
    buttons_.sell.setOpacity(step >= lesson::kSell ? 255 : kDimmed);

    const ParkingBlock* first = firstCar();
    switch (step) {
        case lesson::kWaitForBox: teachWaiting(box); break;
        case lesson::kMerge:
            // Without any car, first is null and excludes nothing, so this search fails too and
            // *first is not read. With a single car there is no hint either, and the step stays.
            if (const ParkingBlock* second = firstCar(first)) teachMerge(*second, *first);
            break;
        case lesson::kSendToTrack:
            if (first) teachSendToTrack(*first);
            break;
        case lesson::kGoToTrack: teachGoToTrack(); break;
        case lesson::kRecall:
            if (const ParkingBlock* away = blocks_.find(&ParkingBlock::isOnTrack)) teachRecall(*away);
            break;
        case lesson::kSell:
            if (first) teachSell(*first, "Sell The Car & Earn Coins");
            break;
        case lesson::kShop: teachShop(); break;
        case lesson::kTapCharacter: teachCharacter(); break;
        default: break;
    }
}

// Does not move the step on. That is left to carArrived, once the car has come out of the box.
void LotLessons::boxIsFull() {
    if (area_ && isTeaching(lesson::kWaitForBox)) area_->showBubbleNextButton();
}

void LotLessons::carArrived(const ParkingBlock& block) {
    if (!completes(lesson::kWaitForBox)) return;
    // The step has moved on by now even if no second car is found; only the hint is then left out.
    if (const ParkingBlock* partner = firstCar(&block)) teachMerge(block, *partner);
}

void LotLessons::carIsMoving() {
    if (globals.IsWalkThroughHint) hint_.HideHint();
}

// Completes no lesson. It draws the arrow again that carIsMoving took away, so that a drag which
// led to nothing leaves the player with a hint.
void LotLessons::carPutDown(const ParkingBlock& block, bool whereDropped) {
    const int step = getWalkThroughHintStep();
    if (step == lesson::kSendToTrack) {
        hint_.OneWayHintAnimation(0.3f, block.home(), buttons_.goToTrack.position());
    } else if (step == lesson::kSell) {
        showWayToSale(whereDropped ? firstCar()->car().position() : block.home());
    } else if (globals.IsWalkThroughHint) {
        if (const ParkingBlock* other = firstCar(&block))
            hint_.OneWayHintAnimation(0.2f, block.home(), other->car().position());
    }
}

void LotLessons::carsMerged(const ParkingBlock& block) {
    if (completes(lesson::kMerge)) teachSendToTrack(block);
}

void LotLessons::carSentToTrack() {
    if (completes(lesson::kSendToTrack)) teachGoToTrack();
}

void LotLessons::leavingForTrack() {
    if (!globals.IsWalkThroughHint || !area_) return;
    // The HUD's way back to the lot appears in the same corner.
    const Vec2 corner = buttons_.goToTrack.position();
    // Dimmed again because its lesson, which lit it, is over once the player follows it.
    buttons_.goToTrack.setOpacity(kDimmed);
    // Drawn on the HUD's own layer, since the lot is about to close and its hints with it.
    area_->hud().hintLayer().BlinkHint(corner - Vec2{40, 0}, 1, HintAnimation::kForever);
    area_->hideWalkThroughHintPopup();
    // The flag is read when the second is over, not now: a player who is already back in the lot
    // is not told to go there.
    lot_.run(after(1, [this, corner] {
        if (!globals.ISParkingViewOpen) say(corner, 1, "Now Let's Head To Parking");
    }));
}

void LotLessons::carRecalled(const ParkingBlock& block) {
    if (completes(lesson::kRecall)) teachSell(block, "Sell The Car And Earn Coins");
}

void LotLessons::carSold() {
    if (completes(lesson::kSell)) teachShop();
}

// The only way on from here is the bubble's Next button.
void LotLessons::teachWaiting(const DropBox& box) {
    say(box.position(), 1, "Wait Untill The Box Is Full!!");
}

void LotLessons::teachMerge(const ParkingBlock& dragged, const ParkingBlock& target) {
    hint_.OneWayHintAnimation(0.2f, dragged.car().position(), target.car().position());
    say(dragged.car().position() - Vec2{50, 0}, 1.5f, "Merge The Car & Invent A New One");
}

void LotLessons::teachSendToTrack(const ParkingBlock& block) {
    hint_.OneWayHintAnimation(0.3f, block.car().position(), buttons_.goToTrack.position());
    // The spot takes only its height from the car and stays in the middle across, so that at this
    // width it covers the row.
    say({kWindowCentre.x, block.car().y()}, kWideSpot, "Drag The Car On The Track For Rent");
}

// Lights the button that dimWaysOut dimmed, whether the lesson was reached by play or resumed.
void LotLessons::teachGoToTrack() {
    buttons_.goToTrack.setOpacity(255);
    hint_.BlinkHint(buttons_.goToTrack.position() - Vec2{20, 0});
    say(buttons_.goToTrack.position(), 1, "Let's Go To The Track");
}

void LotLessons::teachRecall(const ParkingBlock& block) {
    hint_.BlinkHint(block.car().position());
    say(block.car().position(), 1, "Tap To Get Back Your Car From The Track");
}

void LotLessons::teachSell(const ParkingBlock& block, std::string_view text) {
    buttons_.sell.setOpacity(255);
    showWayToSale(block.car().position());
    say(kWindowCentre, kWideSpot, text);
}

void LotLessons::teachShop() {
    buttons_.shop.setOpacity(255);
    pointSidewaysAt(hint_, buttons_.shop);
    say(buttons_.shop.position(), 1, "Come On! Let's Buy Something");
}

// Ends the running tutorial: with the flag off, later reports complete nothing. Flag and step are
// set before the area is tested, so they change even where no hint can be shown.
void LotLessons::teachCharacter() {
    globals.IsWalkThroughHint = false;
    goToLesson(lesson::kCloseShop);
    if (!area_) return;
    const Vec2 character = area_->hud().character().position();
    area_->hud().hintLayer().BlinkHint(character);
    say(character + Vec2{0, 40}, 1, "Here, You Get Your Boosters & Rewards");
    area_->scorePanel().restoreButtonsAfterTutorial();
}

void LotLessons::introduceMagnet(const Node& button) {
    if (!beginIntroduction(keys::magnetHintDone)) return;
    pointSidewaysAt(hint_, button);
    say(button.position(), 1, "Use Magnet Booster & Auto Merge The Cars.");
}

void LotLessons::introduceOil(const Node& button) {
    if (!beginIntroduction(keys::oilHintDone)) return;
    // With no car to point at, the text still comes, without the arrow.
    if (const ParkingBlock* block = firstCar())
        hint_.OneWayHintAnimation(0.2f, button.position(), block->car().position());
    say(kWindowCentre - Vec2{0, 50}, 4, "Drag The Oil Can On The Car For More Coins.");
}

// The order matters: while the lot is closed or has no stage, beginBoosterHint is not called, so
// the introduction is not begun where nobody would see it.
bool LotLessons::beginIntroduction(const Key<bool>& given) {
    return area_ && globals.ISParkingViewOpen && beginBoosterHint(*area_, given);
}

void LotLessons::boosterUsed() {
    if (area_) endBoosterHint(*area_, hint_);
}

// Blocks are told apart by address, so except must point into the same ParkingBlocks. Null
// excludes none.
const ParkingBlock* LotLessons::firstCar(const ParkingBlock* except) const {
    return blocks_.find([except](const ParkingBlock& block) { return block.showsCar() && &block != except; });
}

void LotLessons::showWayToSale(Vec2 car) {
    hint_.OneWayHintAnimation(0.1f, car + Vec2{10, 0}, buttons_.sell.position());
}

void LotLessons::say(Vec2 target, float spotScale, std::string_view text) {
    if (area_) area_->showWalkThrougHintPopup(target, spotScale, text);
}

}  // namespace fennimore
