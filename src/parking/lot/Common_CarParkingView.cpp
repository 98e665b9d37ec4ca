/*
 * Runs the parking lot: builds the road, the blocks, the buttons and the drag logic as one set of
 * parts, and passes frames, idle seconds and touches on to them. A touch may catch the robot, or
 * else lift a car or press a button; moving it drags the car or the oil can, and its end tells a
 * tap from a drop. Opening and closing set a flag in globals that the HUD and the engine sound
 * follow. A closed lot is scaled to nothing, but its update goes on.
 */
#include "parking/lot/Common_CarParkingView.h"

#include <utility>

#include "core/host/demoClass.h"
#include "core/screen/Toolkit.h"
#include "engine/assets/TextureCache.h"
#include "engine/platform/Log.h"
#include "parking/StageScreen.h"
#include "parking/hud/CarSound.h"
#include "parking/hud/CommonPlayArea_ScorePanel.h"
#include "parking/lot/LotLessons.h"
#include "parking/lot/LotOrder.h"
#include "parking/lot/RedMessage.h"
#include "parking/lot/Road.h"
#include "parking/lot/RobotCar.h"
#include "parking/lot/TrackReminder.h"
#include "parking/lot/buttons/Magnet.h"
#include "parking/lot/buttons/Oil.h"
#include "parking/lot/buttons/SellButton.h"
#include "parking/lot/buttons/ShopButton.h"
#include "parking/lot/buttons/TrackGate.h"
#include "parking/lot/cars/CarDrag.h"
#include "parking/lot/cars/CarMerge.h"
#include "parking/lot/cars/DropBox.h"
#include "parking/lot/cars/IdleMotion.h"
#include "shops/GiftShopPopup.h"
#include "shops/shop/CarDelivery.h"

namespace fennimore {
namespace {

constexpr float kSettlingSeconds = 0.5f;
constexpr int kTutorialBlock = 2;

bool isPressedAt(const BoosterButton& button, Vec2 finger) {
    return button.boundingBox().contains(finger) && button.isVisible() && button.isReady() &&
           !button.isBusy();
}

/// Shows the button once its booster is unlocked and the popup that says so has been closed.
bool offer(BoosterButton& button, int stage) {
    // Refreshed even while the button is still locked and out of sight.
    button.refresh();
    if (globals.IsLevelUpOpen || !getIsBoosterOpened(button.booster(), stage)) return false;
    button.setVisible(true);
    return true;
}

}  // namespace

/// Each part is built from those above it.
struct Common_CarParkingView::Parts {
    explicit Parts(Common_CarParkingView& view) : lot(view) {}

    Common_CarParkingView& lot;

    Layer& deck = *lot.addChild(std::make_unique<Layer>(), lot_order::kDeck);
    Road& road = *deck.add<Road>(lot.stage());
    RobotCar& robot = *deck.addChild(std::make_unique<RobotCar>(), lot_order::kRobotCar);
    ParkingBlocks blocks{deck, lot.stage()};
    IdleMotion idleMotion;
    TrackReminder reminder{lot.hintLayer(), blocks, lot.stage()};

    SellButton sale{lot};
    ShopButton shop{lot};
    TrackGate gate{lot, deck, reminder};
    LotLessons lessons{lot, lot.hintLayer(), blocks, {sale.node(), shop.node(), gate.node()}};

    CarMerge merge{lot, deck, lessons, reminder};
    CarDrag drag{lot, blocks, lessons, {merge, gate, sale}};
    Oil oil{lot, blocks, lessons};
    Magnet magnet{lot, blocks, merge, lessons};
    DropBox box{lot, blocks, lessons};
};

// Defined here, where Parts is complete, because the pointer that owns it must be able to destroy
// it.
Common_CarParkingView::Common_CarParkingView() = default;
Common_CarParkingView::~Common_CarParkingView() = default;

bool Common_CarParkingView::init() {
    beginScreen("Zelvorar : Common_CarParkingView", Touches::Share);
    // Must come before the parts are built, since several of them are handed the hint layer.
    hint_ = HintAnimation::addTo(*this, lot_order::kHint);
    createCarParkingLayer();

    schedule("showGoToTrackHintIdle", 1, [this] { showGoToTrackHintIdle(); });
    scheduleUpdate();
    // Later than the 0.1 seconds after which the message line is added, so that it exists when the
    // lessons begin.
    run(after(0.2f, [this] { parts_->lessons.begin(parts_->box); }));
    return true;
}

void Common_CarParkingView::createCarParkingLayer() {
    parts_ = std::make_unique<Parts>(*this);
    // Added once the play area is complete, so that it lies above the tutorial's bubble.
    run(after(0.1f, [this] {
        // A child of the parent, not of the lot, so that it does not shrink away when the lot
        // closes.
        message_ = parent()->addChild(std::make_unique<RedMessage>(), lot_order::kMessage);
    }));
}

void Common_CarParkingView::openCarParkingView() {
    setOpen(true);
    if (auto* area = ancestor<StageScreen>()) area->scorePanel().hideMapButton();
}

void Common_CarParkingView::closeCarParkingView() {
    // Done while the lot still counts as open: onTouchesEnded ignores a closed lot, so a car or
    // can held now would not be let go later.
    emptyHands();
    setOpen(false);
}

void Common_CarParkingView::setOpen(bool open) {
    textures().clear();
    // The waits for the reminder and the button marks begin anew, so seconds counted before the
    // switch do not set off a hint right after it.
    parts_->reminder.restart();
    parts_->shop.mark().restartWait();
    parts_->oil.button().mark().restartWait();
    parts_->magnet.button().mark().restartWait();
    parts_->road.rewind();

    setScale(open ? 1 : 0);
    globals.ISParkingViewOpen = open;
    run(delay(kSettlingSeconds));  // a busy lot takes no touch
    // Picks the loop by the flag set above, so it has to come after it.
    restartCarSound(stage());
}

void Common_CarParkingView::update(float) {
    parkWaitingCar(*this, stage());  // first, so that it gets a freed block ahead of a full drop box
    parts_->box.increaseBoxProgress();
    offerBoosters();
    parts_->shop.refreshPriceTag();
    parts_->road.scroll();

    for (ParkingBlock& block : parts_->blocks) {
        if (!globals.IsWalkThroughHint && block.isAtRest()) {
            parts_->oil.pay(block);
            parts_->idleMotion.stir(block);
        }
        // Outside the condition, so that the markers also follow a car that is not at rest, and
        // during the tutorial.
        block.keepMarkersUnderCar();
    }
}

void Common_CarParkingView::offerBoosters() {
    BoosterButton& magnet = parts_->magnet.button();
    BoosterButton& oil = parts_->oil.button();
    // Reached in every frame in which the booster is on offer, not just when its button first
    // appears.
    if (offer(magnet, stage())) parts_->lessons.introduceMagnet(magnet);
    if (offer(oil, stage())) parts_->lessons.introduceOil(oil);
}

void Common_CarParkingView::showGoToTrackHintIdle() {
    // Neither the tutorial nor time spent with the lot closed counts as idling.
    if (globals.IsWalkThroughHint || !isOpen()) return;
    parts_->reminder.tick(goToTrackButton().position());
    parts_->shop.mark().countIdleSecond();
    parts_->oil.button().countIdleSecond();
    parts_->magnet.button().countIdleSecond();
}

bool Common_CarParkingView::onTouchesBegan(const Touch& touch) {
    if (globals.isInterStialAdDisplay) return false;
    if (!isOpen() || isBusy()) return true;

    const Vec2 finger = toLocal(touch.location);
    // The robot goes first: a touch on it neither lifts a car nor presses a button that lies
    // beneath.
    if (parts_->robot.boundingBox().contains(finger)) {
        parts_->robot.catchIt();
        // The HUD finds the gift shop by this tag and hides its coins and character while it is
        // open.
        open<GiftShopPopup>(*parent(), lot_order::kGiftShop, kGiftShopTag);
    } else {
        parts_->drag.pickUp(finger);
        pressButtonAt(finger);
    }
    return true;
}

void Common_CarParkingView::pressButtonAt(Vec2 finger) {
    if (parts_->shop.isPressedAt(finger)) {
        hint_->HideHint();
        parts_->shop.openShop();
    }
    if (parts_->gate.isPressedAt(finger)) goToTrack();
    if (isPressedAt(parts_->oil.button(), finger)) parts_->oil.pickUpCan(finger);
    if (isPressedAt(parts_->magnet.button(), finger)) parts_->magnet.start();
}

void Common_CarParkingView::goToTrack() {
    parts_->lessons.leavingForTrack();
    TapSound();
    // Also empties the hands, so a car that this same touch has just picked up is put back before
    // the lot disappears.
    closeCarParkingView();
    if (auto* area = ancestor<StageScreen>()) area->scorePanel().showMapButton();
}

void Common_CarParkingView::onTouchesMoved(const Touch& touch) {
    const Vec2 finger = toLocal(touch.location);
    parts_->drag.follow(finger);
    parts_->oil.follow(finger);
}

void Common_CarParkingView::onTouchesEnded(const Touch& touch) {
    if (isOpen()) {
        const Vec2 finger = toLocal(touch.location);
        // Compares just the two ends of the touch, so a finger that wanders off and returns to its
        // start still counts as a tap.
        const bool tapped = distance(touch.start, touch.location) < kTapReach;
        parts_->oil.dropCan();
        // Asked before the drop below, while the drag still knows whether it holds a car. A touch
        // that lifted a car is therefore not taken as a recall.
        if (tapped && !isBusy() && !parts_->drag.holdsCar()) recallCarAt(finger);
        parts_->drag.drop(finger, tapped);
        parts_->sale.setGlowing(false);
    }
    logDebug("Vec2(POSX*{:.0f},POSY*{:.0f})", touch.location.x, touch.location.y);
}

void Common_CarParkingView::onTouchesCancelled(const Touch&) {
    emptyHands();
}

void Common_CarParkingView::emptyHands() {
    // Has to be asked before the cancel, after which no car is held and the glow would stay on.
    if (parts_->drag.holdsCar()) parts_->sale.setGlowing(false);
    parts_->drag.cancel();
    parts_->oil.putCanAway();
}

void Common_CarParkingView::recallCarAt(Vec2 finger) {
    ParkingBlock* block =
        parts_->blocks.find([finger](const ParkingBlock& each) { return each.hasCarAt(finger); });
    // A tap on a car that stands parked ends here; just one that is out on the track can be called
    // back.
    if (!block || !block->isOnTrack()) return;
    parts_->gate.recall(*block);
    parts_->lessons.carRecalled(*block);
}

int Common_CarParkingView::getCarParkingEmptyBlock() {
    const ParkingBlock* block = parts_->blocks.pickFree();
    // A result of 0 means that the lot is full.
    return block ? block->number() : 0;
}

bool Common_CarParkingView::isBlockFree(int block) const {
    const ParkingBlock* found = parts_->blocks.numbered(block);
    // A number that belongs to no block counts as not free.
    return found && found->isFree();
}

void Common_CarParkingView::showParkingBlockBox(int block, int level) {
    ParkingBlock* free = parts_->blocks.pickFree(block);
    // With no free block the car is not parked, and the caller learns of it from the log alone.
    if (!free) return logError("The lot has no room for a car of level {}", level);
    free->park(level);
    // The lessons get the block that the car really went to.
    parts_->lessons.carArrived(*free);
}

void Common_CarParkingView::addCarInParkingBlock() {
    ParkingBlock* block = parts_->blocks.pickFree();
    if (!block) return createLabelNoSpace("No More Space In Parking", kWindowCentre, 1);
    block->park(getStageCarOpenInBox(stage()));
    block->pulse();
    // Charged last, so that a full lot, which returns above with a message, costs the player
    // nothing.
    parts_->shop.chargeForBoxCar();
}

void Common_CarParkingView::dropTutorialCar() {
    // Without a free block no box falls.
    if (ParkingBlock* block = parts_->blocks.pickFree(kTutorialBlock)) parts_->box.boxFallEffect(*block);
}

void Common_CarParkingView::createLabelNoSpace(std::string_view text, Vec2 position, float seconds) {
    // The message line is missing for the first 0.1 seconds, and announcements made then are
    // dropped.
    if (message_) message_->announce(text, position, seconds);
}

void Common_CarParkingView::scheduleRobotCar() {
    parts_->robot.schedulePasses();
}

void Common_CarParkingView::CarUpdateAd() {
    const auto announce = [this] {
        // The exchange clears the remembered block, so that the same merge is not announced again.
        // The level is read a second after the ad was asked for, not when this method is called.
        const int level = carLevelAt(std::exchange(rememberedBlock_, 0));
        // A car of level 4 opens the popup for level 5. Level 0 means that no car was found, and
        // the last level has no next one to show.
        if (0 < level && level < kCarLevelCount) parts_->merge.openNewCarPopup(level + 1);
    };
    run(sequence(after(0, [] { demoClass::ShowFullScreenAd(); }), after(1, announce)));
}

int Common_CarParkingView::carLevelAt(int block) const {
    const ParkingBlock* found = parts_->blocks.numbered(block);
    return found ? found->level() : 0;
}

// The map button compares this with the number of opened blocks to tell whether the lot is full.
int Common_CarParkingView::carCount() const {
    return static_cast<int>(std::ranges::count_if(parts_->blocks, &ParkingBlock::showsCar));
}

std::optional<Vec2> Common_CarParkingView::firstCarOnTrack() const {
    const ParkingBlock* block = parts_->blocks.find(&ParkingBlock::isOnTrack);
    // An empty result tells teachRecall to leave out its hint.
    return block ? std::optional(block->car().position()) : std::nullopt;
}

void Common_CarParkingView::refreshTrackCount() {
    parts_->gate.refreshCount();
}

Node& Common_CarParkingView::goToTrackButton() {
    return parts_->gate.node();
}

Node& Common_CarParkingView::shopButton() {
    return parts_->shop.node();
}

}  // namespace fennimore
