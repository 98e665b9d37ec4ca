/*
 * Runs the screen of one stage. init loads the stage, opens the HUD and the parking lot, builds
 * the track and puts the saved cars back on it; from then on update steps boosters, displays, cars
 * and truck once a frame. The globals and the saved state are shared with the other screens, so
 * the frame work, the timed saving and the adding and removing of cars stop as soon as another
 * stage is selected. Touches go to the bubble first, then to the lot, and only then to the track.
 */
#include "playarea/Car_PlayArea1.h"

#include "core/screen/CarPictures.h"
#include "core/screen/Toolkit.h"
#include "core/screen/effects/TransitionRoundFade.h"
#include "core/screen/widgets/HintAnimation.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/SceneManager.h"
#include "parking/hud/CommonPlayArea_ScorePanel.h"
#include "parking/lot/Common_CarParkingView.h"
#include "parking/lot/Road.h"
#include "parking/popups/PowerupIndicator.h"
#include "playarea/BoughtTrack.h"
#include "playarea/LaneGauge.h"
#include "playarea/Scenery.h"
#include "playarea/TutorialBubble.h"

namespace fennimore {
namespace {

constexpr int kLotZ = 100;
constexpr int kHudZ = 100'000;
constexpr int kBubbleZ = 1'000'000;
/// A kill leaves no moment to save in, so the cars' places are also saved as they run: after one, every car
/// comes back as it was at most this long before.
constexpr float kSecondsBetweenPlaceSaves = 0.5f;

constexpr std::array<std::string_view, kStageCount> kMusic{"play area music.mp3", "play area 2 music.mp3",
                                                           "play area 3 music.mp3"};

}  // namespace

std::vector<std::string> Car_PlayArea1::firstPictures(int stage) {
    return {backdropOf(stage), roadTrackOf(stage), Road::tileOf(stage)};
}

void Car_PlayArea1::getReady(int stage) {
    for (const std::string& file : firstPictures(stage)) textures().loadAhead(file);
    spriteFrames().decodeSheetOf(showcaseFrame(1, stage));
}

bool Car_PlayArea1::init() {
    beginScreen("Zelvorar : Car_PlayArea1", Touches::Share);
    loadStage();

    hud_ = open<CommonPlayArea_ScorePanel>(*this, kHudZ, kHudTag);
    lot_ = open<Common_CarParkingView>(*this, kLotZ, kParkingLotTag);
    lot_->closeCarParkingView();
    lot_->openCarParkingView();
    // Must exist before buildTrack, which passes it to the boosters by reference.
    hint_ = HintAnimation::addTo(*this, kLotZ);
    buildTrack();
    bubble_ = addChild(std::make_unique<TutorialBubble>([this] { finishBoxLesson(); }), kBubbleZ);

    // Needs the lot for the cars' levels and the lanes to put them on, so it follows both.
    restoreRunningCars();
    refreshDisplays();
    // Each call counts one idle second on every booster button, so the period has to stay at one
    // second.
    schedule("showHintIdle", 1, [this] { boosters_->showHintIdle(); });
    schedule("saveCarPlaces", kSecondsBetweenPlaceSaves, [this] {
        if (isSelected()) saveCarPlaces();
    });
    scheduleUpdate();
    if (!globals.isIphone5) setScale(0.75f, 1);
    return true;
}

void Car_PlayArea1::loadStage() {
    globals.IsPlayTap = false;
    spriteFrames().chooseSheetOf(showcaseFrame(1, stage()));
    textures().clear();
    // The back key opens the title at once, and the stage buttons go through the circle.
    std::vector<std::string> ahead{std::string(TransitionRoundFade::kCircle)};
    if (sceneFactories.titlePictures)
        std::ranges::copy(sceneFactories.titlePictures(stage()), back_inserter(ahead));
    textures().keepReady(ahead);
    // A saved level number below 1 is raised to 1.
    globals.CurrentLevel = std::max(1, getStageLevelNumber(stage()));
    globals.TotalCar_CanRunOnTrack = getTotalCarTrackOpenInStage(stage());
    globals.TotalEarningPerSecond = 0;
    // The cars are counted again as they are put back.
    setDefTotalRunningCarInStage(stage());
    // The check keeps the index inside kMusic; for a stage outside the range no music is started.
    if (stage() >= 1 && stage() <= kStageCount) PlayBackGroundMusic(kMusic[stage() - 1]);
}

// The order matters: each part takes references to those made before it. The header declares the
// optionals in the same order, so they are destroyed in reverse and none outlives what it refers
// to.
void Car_PlayArea1::buildTrack() {
    buildScenery(*this, stage());
    gauge_ = add<LaneGauge>();
    course_.emplace(stage());
    till_.emplace(*this);
    lanes_.emplace(*this, *course_);
    truck_.emplace(*this, *course_, *till_);
    boosters_.emplace(*this, *hint_, *lanes_, *truck_, stage());
    boughtTrack_ = add<BoughtTrack>(stage());
}

// Blocks count from 1. If block 3 is saved as running on slot 2 and holds a car of level 5, that
// car returns to slot 2; a block without a slot or without a car is skipped.
void Car_PlayArea1::restoreRunningCars() {
    for (int block = 1; block <= getHowManyCarParkingBlocksOpened(stage()); ++block) {
        const int slot = getCarParkingBlocksCarRunningOnWhichTrack(block, stage());
        const int level = lot_->carLevelAt(block);
        if (slot >= 1 && level >= 1) lanes_->putBack(slot, block, level);
    }
}

void Car_PlayArea1::finishBoxLesson() {
    DC_setTotalBoxBooster(stage());
    lot_->dropTutorialCar();
}

bool Car_PlayArea1::isSelected() const {
    return stage() == globals.WhichStageSelected;
}

// The elapsed seconds are ignored: everything advances by one step a frame, in keeping with the
// circuits, which give speeds in path points a frame.
void Car_PlayArea1::update(float) {
    if (!isSelected()) return;
    boosters_->step();
    refreshDisplays();
    lanes_->step(*till_);
    truck_->step();
}

void Car_PlayArea1::refreshDisplays() {
    gauge_->showCount(getTotalRunningCarInStage(stage()), globals.TotalCar_CanRunOnTrack);
    boughtTrack_->refresh();
}

void Car_PlayArea1::addCarToTrack(int slot, int block, int level) {
    if (isSelected()) lanes_->add(slot, block, level);
}

void Car_PlayArea1::removeCarToTrack(int slot, int /*level*/) {
    if (isSelected()) lanes_->remove(slot);
}

void Car_PlayArea1::saveCarPlaces() {
    lanes_->savePlaces();
}

void Car_PlayArea1::refreshEarnings() {
    lanes_->saveEarnings();
}

void Car_PlayArea1::changeCarLight(int slot, int level) {
    // A slot without a lane is passed over silently.
    if (Lane* lane = lanes_->find(slot)) lane->changeCarLight(level);
}

bool Car_PlayArea1::onTouchesBegan(const Touch& touch) {
    if (globals.isInterStialAdDisplay) return false;
    // An open lot covers the track, so the touch ends here and can't start a booster or reach the
    // truck beneath.
    if (bubble_->tapNext(touch) || lot_->isOpen()) return true;
    boosters_->onTouch(touch);
    truck_->onTouch(touch);
    return true;
}

// The HUD and the lot are screens themselves but stay for good, so they don't count as popups; the
// search goes inside them instead. A popup opened on the lot is therefore found as well. The
// booster banner doesn't count either, as it leaves by itself.
bool Car_PlayArea1::hasPopupOn(const Node& host) const {
    return std::ranges::any_of(host.children(), [this](const auto& owned) {
        const Node* child = owned.get();
        if (child == hud_ || child == lot_) return hasPopupOn(*child);
        return dynamic_cast<const Screen*>(child) && !dynamic_cast<const PowerupIndicator*>(child);
    });
}

// Goes back to the title, unless a popup is open anywhere on the screen; then the key does nothing
// here.
void Car_PlayArea1::onKeyReleased() {
    if (hasPopupOn(*this)) return;
    audio().stopAllEffects();
    // Saved before the scene is replaced, or the distance driven since the last timed save would
    // be lost.
    saveCarPlaces();
    beginClosing();
    scenes().replace(sceneFactories.title());
}

CarLot& Car_PlayArea1::lot() {
    return *lot_;
}

Hud& Car_PlayArea1::hud() {
    return *hud_;
}

void Car_PlayArea1::showWalkThrougHintPopup(Vec2 target, float spotScale, std::string_view text) {
    bubble_->pointAt(target, spotScale, text);
}

void Car_PlayArea1::hideWalkThroughHintPopup() {
    bubble_->dismiss();
}

bool Car_PlayArea1::isBubbleShown() const {
    return bubble_->isShown();
}

void Car_PlayArea1::showBubbleNextButton() {
    bubble_->showNextButton();
}

}  // namespace fennimore
