/*
 * Points the player to a spot with four markers, two hands, a ring and an arrow, which are made
 * once and reused. Showing a marker first stops what it was doing, so the newest hint wins on that
 * marker while the others go on. Hiding stops a marker and moves it far off the screen instead of
 * removing it. The first hand serves blinks and drags, so these replace each other.
 */
#include "core/screen/widgets/HintAnimation.h"

#include <array>

#include "core/screen/Factories.h"
#include "core/screen/Screen.h"
#include "engine/actions/Actions.h"

namespace fennimore {
namespace {

constexpr Vec2 kDragOffset{50, 0};
// Out of sight: where the hand and the ring are made, and where each marker waits once hidden.
constexpr Vec2 kMadeAway{1000000, 1000000};
constexpr Vec2 kHandAway{10000, 100000};
constexpr Vec2 kArrowAway{10000, 10000};
// Indexed by `direction`: down, up, right, left, then the four diagonals.
constexpr std::array<Vec2, 8> kNudges{
    {{0, -15}, {0, 15}, {15, 0}, {-15, 0}, {-15, -15}, {15, 15}, {15, -15}, {-15, 15}}};

// The actions stop first, or an old move would carry the marker away from its new place. Opacity
// and scale stay as the last hint left them, so callers set what they rely on.
void restart(Node& marker, Vec2 position, float degrees = 0) {
    marker.stopAllActions();
    marker.setRotation(degrees);
    marker.setPosition(position);
    marker.setVisible(true);
}

void park(Node& marker, Vec2 away) {
    marker.stopAllActions();
    marker.setPosition(away);
}

}  // namespace

HintAnimation::HintAnimation()
    : hand_(createSprite(*this, "IndicationHand.png", kMadeAway)),
      ring_(createSprite(*this, "Common_Indication_Round.png", kMadeAway)),
      tapHand_(createSprite(*this, "IndicationHand.png", {})),
      arrow_(createSprite(*this, "Common_ArrowIndication.png", kArrowAway, 20)) {
    hand_->setAnchor({0.23f, 1});
    hand_->setOpacity(0);
    ring_->setOpacity(0);
    tapHand_->setAnchor({0, 1});
    tapHand_->setVisible(false);
}

std::unique_ptr<Scene> HintAnimation::scene() {
    auto scene = std::make_unique<Scene>();
    addTo(*scene, 0);
    return scene;
}

void HintAnimation::BlinkHint(Vec2 position, int count) {
    restart(*hand_, position);
    hand_->setScale(1);  // a delayed blink may have been stopped at scale 0
    // One blink takes 1.5 s, so a count of 3 lasts 4.5 s.
    hand_->run(repeat(count, sequence(fadeIn(0.5f), delay(0.5f), fadeOut(0.3f), delay(0.2f))));
}

void HintAnimation::BlinkHint(Vec2 position, float delaySeconds, int count) {
    restart(*hand_, position);
    // Scale 0 keeps the hand out of sight during the delay, whatever opacity the last hint left;
    // the scaling of 0 s then brings it back at once.
    hand_->setScale(0);
    hand_->run(sequence(delay(delaySeconds), scaleTo(0, 1),
                        repeat(count, sequence(fadeIn(0.3f), delay(0.5f), fadeOut(0.2f), delay(0.2f)))));
}

void HintAnimation::OneWayHintAnimation(float delaySeconds, Vec2 from, Vec2 to, int count, float seconds) {
    restart(*hand_, from + kDragOffset);
    hand_->setScale(1);
    // The hand jumps back to the start while hidden, so only the way there is seen. With `seconds`
    // 1, each round takes 1.2 s. After the last round the hand is moved off the screen.
    hand_->run(sequence(delay(delaySeconds), fadeIn(0),
                        repeat(count, sequence(moveTo(seconds, to + kDragOffset), hide(),
                                               place(from + kDragOffset), delay(0.2f), show())),
                        place(kArrowAway)));
}

void HintAnimation::TwoWayHintAnimation(float delaySeconds, Vec2 from, Vec2 to, int count, float seconds) {
    restart(*hand_, from);
    hand_->setScale(1);
    // One round is there and back, twice `seconds`. The hand then stays visible at `from` until it
    // is hidden or used again.
    hand_->run(sequence(delay(delaySeconds), fadeIn(0),
                        repeat(count, sequence(moveTo(seconds, to), moveTo(seconds, from)))));
}

void HintAnimation::ShowTapHintHand(Vec2 position, float degrees, float delaySeconds) {
    restart(*tapHand_, position, degrees);
    // Undoes the showing in `restart`, so that the hand appears only after the delay.
    tapHand_->setVisible(false);
    tapHand_->run(sequence(delay(delaySeconds), show(),
                           forever(scaleTo(0.3f, 0.8f), delay(0.1f), scaleTo(0.3f, 1), delay(0.3f))));
}

void HintAnimation::ShowTapHintArrow(Vec2 position, float degrees, float delaySeconds) {
    restart(*arrow_, position, degrees);
    arrow_->setVisible(false);
    // Hangs the arrow by its top middle, around which it also turns and scales. `HideHint` sets
    // the anchor back to the centre; `HideArrowHint` does not.
    arrow_->setAnchor({0.5f, 1});
    arrow_->run(sequence(delay(delaySeconds), show(), forever(scaleTo(0.3f, 0.8f), scaleTo(0.3f, 1))));
}

void HintAnimation::ShowArrowHint(Vec2 position, float degrees, float delaySeconds, int direction) {
    // Direction 2 at (100, 200) swings between (115, 200) and (100, 200). A direction outside 0 to
    // 7 gives no nudge, and the arrow stands still.
    const Vec2 nudge = direction >= 0 && direction < std::ssize(kNudges) ? kNudges[direction] : Vec2{};
    // Keeps its present position until the delay is over, so an arrow already in sight doesn't
    // jump early.
    restart(*arrow_, arrow_->position(), degrees);
    arrow_->run(sequence(delay(delaySeconds), place(position),
                         forever(moveTo(0.5f, position + nudge), moveTo(0.5f, position))));
}

void HintAnimation::RoundHint_small(Vec2 position, float delaySeconds) {
    ring_->setScale(0.5f);
    pulseRing(position, delaySeconds, 0.4f, 0.1f);
}

void HintAnimation::pulseRing(Vec2 position, float delaySeconds, float large, float small) {
    restart(*ring_, position);
    ring_->setZOrder(100000);
    ring_->run(sequence(delay(delaySeconds), fadeIn(0.01f), scaleTo(0, large)));
    // Runs beside the delayed fade-in, not after it, so the ring is already pulsing when it
    // appears. One pulse takes 1.02 s.
    ring_->run(forever(scaleTo(0.5f, small), delay(0.01f), scaleTo(0.5f, large), delay(0.01f)));
}

void HintAnimation::HideHint() {
    park(*hand_, kHandAway);
    hand_->setOpacity(0);
    HideRoundHint();
    HideArrowHint();
    arrow_->setAnchor({0.5f, 0.5f});
    park(*tapHand_, kArrowAway);
}

void HintAnimation::HideArrowHint() {
    park(*arrow_, kArrowAway);
}

void HintAnimation::HideRoundHint() {
    park(*ring_, kHandAway);
    ring_->setOpacity(0);
}

void HintAnimation::setScalingEffect(Node& node) {
    // Keeps a second call from stacking two pulses. It also stops every other action of the node
    // and resets its scale to 1.
    StopScalingEffect(node);
    node.run(forever(scaleTo(0.3f, 1.1f), scaleTo(0.3f, 1)));
}

void HintAnimation::StopScalingEffect(Node& node) {
    node.stopAllActions();
    node.setScale(1);
}

}  // namespace fennimore
