/*
 * Gives nodes their short movements for taps, purchases and popups. Target scales and positions
 * are worked out when an effect is called, not as it plays, so a node should be at rest then. The
 * action tags let one effect find out whether another is still running.
 */
#include "core/screen/effects/Effects.h"

#include "core/screen/effects/Sounds.h"
#include "engine/actions/Actions.h"

namespace fennimore {
namespace {

constexpr int kMoveActionTag = 5555;
constexpr int kPulseActionTag = 5556;
constexpr int kSquashActionTag = 5557;
constexpr int kPopInActionTag = 5558;
constexpr float kSquashStepSeconds = 0.1f;

/// Wider and flatter by `amount` than the node is now.
Action squash(const Node& node, float amount) {
    // The result is an absolute scale. `TapEffect` on a node at scale 1 therefore goes to 1.1 by
    // 0.9, then 0.9 by 1.1, and back to 1 by 1, in 0.3 s.
    return scaleTo(kSquashStepSeconds, node.scaleX() + amount, node.scaleY() - amount);
}

Action pulse(const Node& node, float halfSeconds) {
    // The 0.1 is added, not multiplied: a node at 0.5 swells to 0.6 and returns to 0.5.
    return sequence(scaleTo(halfSeconds, node.scaleX() + 0.1f, node.scaleY() + 0.1f),
                    scaleTo(halfSeconds, node.scaleX(), node.scaleY()));
}

void popIn(Node& node, float delaySeconds, float stepSeconds, std::function<void()> sound) {
    // The node is hidden by its scale during the delay, then jumps to 2 and settles at 1, whatever
    // its scale was before.
    node.setScale(0);
    node.run(sequence(delay(delaySeconds), scaleTo(0, 2), call(std::move(sound)), scaleTo(stepSeconds, 0.9f),
                      scaleTo(stepSeconds, 1.1f), scaleTo(stepSeconds, 1)),
             kPopInActionTag);
}

}  // namespace

void TapEffect(Node* node) {
    node->run(sequence(squash(*node, 0.1f), squash(*node, -0.1f), squash(*node, 0)), kSquashActionTag);
}

bool isReshaping(const Node& node) {
    return node.isRunning(kSquashActionTag) || node.isRunning(kPopInActionTag);
}

void PurchaseEffect(Node* node) {
    audio().playEffect("car purchase.mp3");
    TapEffect(node);
}

void ItemEffect1(Node* node) {
    TapEffect(node);
}

void ItemEffect2(Node* node) {
    node->run(sequence(repeat(2, sequence(squash(*node, -0.1f), squash(*node, 0.1f))), squash(*node, 0)));
}

void ItemVibrateEffect(Node* node) {
    // Both ends are fixed here, so the node is drawn back to this spot if something else moves it.
    node->run(forever(moveTo(0.1f, node->position() - Vec2{1, 1}), moveTo(0.1f, node->position())));
}

void TapEffectWrong(Node* node) {
    node->run(sequence(tintTo(0.2f, kGrey), tintTo(0.2f, kWhite)));
}

void ScaleInOutEffect(Node* node) {
    // A pulse would take a squashed scale for the one it returns to, for good.
    if (node->isRunning(kSquashActionTag)) {
        // Waits out the three squash steps and asks again. The wait bears the pulse tag, so the
        // delayed overload counts it as a pulse.
        node->run(after(3 * kSquashStepSeconds, [node] { ScaleInOutEffect(node); }), kPulseActionTag);
        return;
    }
    node->run(forever(pulse(*node, 0.5f)), kPulseActionTag);
}

void ScaleInOutEffect(Node* node, float delaySeconds) {
    if (node->isRunning(kPulseActionTag)) return;
    // The pulse is built before the delay begins, and returns to the scale the node has now.
    node->run(sequence(delay(delaySeconds), forever(pulse(*node, 0.5f))), kPulseActionTag);
}

void ScaleInOutEffectOnce(Node* node) {
    node->run(pulse(*node, 0.2f), kPulseActionTag);
}

void PopupObjectEntryEffect(Node* node, float delaySeconds) {
    popIn(*node, delaySeconds, 0.05f, PopupObjectEntryEffectSFX);
}

void PopupItemEffect(Node* node, float delaySeconds, float stepSeconds, bool withSound) {
    popIn(*node, delaySeconds, stepSeconds, [withSound] {
        if (withSound) PopupItemSound();
    });
}

void MoveToPositionEffect(Node* node, Vec2 target, float delaySeconds) {
    node->run(sequence(delay(delaySeconds), easeBackOut(moveTo(1, target))), kMoveActionTag);
}

void ToolBackToPositionEffect(Node* tool, Node* resting, Vec2 target, float delaySeconds) {
    // The move takes 1 s, after which the tool is put far out of sight.
    tool->run(sequence(delay(delaySeconds), easeSineOut(moveTo(1, target)), place({200000, 200000})),
              kMoveActionTag);
    // Shows the resting node at the moment the tool arrives: with a delay of 0.5, both happen at
    // 1.5 s.
    resting->run(sequence(delay(delaySeconds + 1), show()));
}

}  // namespace fennimore
