/*
 * Builds a short waiting screen: a car circling a ring above a word whose three dots appear in
 * turn. The constructor lays out the pictures and leaves the dots hidden; `dotCycle` then makes
 * the action that shows them. `AddLoadingScreen` runs one cycle and lets the overlay remove
 * itself, while `RemoveLoadingScreen` can take it away sooner by its tag.
 */
#include "core/screen/widgets/LoadingOverlay.h"

#include "core/screen/Toolkit.h"
#include "core/screen/effects/Particles.h"

namespace fennimore {
namespace {

constexpr Vec2 kRingCentre{314, 752};
constexpr float kDotGap = 10;
// The least space left between the word's right edge and the window's; a word that would leave
// less is moved left.
constexpr float kRoomForDots = 60;

}  // namespace

LoadingOverlay::LoadingOverlay(float wordX) {
    createSprite(*this, "PlayArea1_IpadBg.png", kWindowCentre, From::File);
    buildCar();
    buildWord(wordX);
}

void LoadingOverlay::buildCar() {
    createSprite(*this, "LoadingRoad.png", kRingCentre, 1);
    Sprite* car = createSprite(*this, "LoadingCar.png", kRingCentre, 1);
    car->setAnchor({-0.2f, 1});  // outside the car, so that turning drives it round the ring
    car->run(forever(rotateBy(3, -360)));
    createSprite(*car, "LoadingCarDriftLine.png", {-41.4f, 92}, -1);
    AddParticle(*car, "LoadingCarSmoke.plist", {5.6f, 25}, {.zOrder = -1});
}

void LoadingOverlay::buildWord(float x) {
    const float size = globals.LanguageID == kEnglish ? 53 : 35;
    Label* word = LabelCreate(*this, "Loading", {.size = size, .font = kTitleFont});
    word->setPosition({std::min(x, kWindow.width - kRoomForDots - word->width() / 2), 215});

    // Each dot is placed from the right edge of the one before it, the first from the word, so the
    // dots follow whatever width the word takes.
    const Node* before = word;
    for (Node*& dot : dots_) {
        dot = createSprite(*this, "Loading_Dot.png", {before->boundingBox().right + kDotGap, word->y() - 10});
        dot->setVisible(false);
        before = dot;
    }
}

Action LoadingOverlay::dotCycle() {
    const auto showDot = [this](size_t i) { return [this, i] { dots_[i]->setVisible(true); }; };
    const auto hideDots = [this] {
        for (Node* dot : dots_) dot->setVisible(false);
    };
    // The waits add up: the dots show at 0.5, 0.9 and 1.3 s, and all are hidden again at 2 s.
    return sequence(after(0.5f, showDot(0)), after(0.4f, showDot(1)), after(0.4f, showDot(2)),
                    after(0.7f, hideDots));
}

void AddLoadingScreen(Node& parent) {
    auto* overlay = parent.addChild(std::make_unique<LoadingOverlay>(522), 100, kLoadingOverlayTag);
    overlay->run(sequence(overlay->dotCycle(), removeSelf()));
}

void RemoveLoadingScreen(Node& parent) {
    for (const int tag : {kLoadingOverlayTag, 7778, 7779}) parent.removeChildByTag(tag);
}

}  // namespace fennimore
