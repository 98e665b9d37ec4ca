// The pointing hand and the other markers of the tutorial. A screen that gives hints keeps one of
// these layers for life; each operation first stops what its marker was doing.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace fennimore {

class HintAnimation : public Layer {
public:
    /// As a count: until the hint is hidden.
    static constexpr int kForever = -1;

    HintAnimation();
    static HintAnimation* addTo(Node& parent, int zOrder) {
        return parent.addChild(std::make_unique<HintAnimation>(), zOrder);
    }
    static std::unique_ptr<Scene> scene();

    /// Callers may turn it once a hint has been started.
    Sprite& hand() const { return *hand_; }

    void BlinkHint(Vec2 position, int count = kForever);
    void BlinkHint(Vec2 position, float delaySeconds, int count);
    /// The hand drags, a little to the right of the two points.
    void OneWayHintAnimation(float delaySeconds, Vec2 from, Vec2 to, int count = kForever, float seconds = 1);
    void TwoWayHintAnimation(float delaySeconds, Vec2 from, Vec2 to, int count, float seconds);
    void ShowTapHintHand(Vec2 position, float degrees, float delaySeconds);
    void ShowTapHintArrow(Vec2 position, float degrees, float delaySeconds);
    /// Nudges down, up, right or left (0 to 3), or diagonally (4 to 7).
    void ShowArrowHint(Vec2 position, float degrees, float delaySeconds, int direction);
    void RoundHint(Vec2 position, float delaySeconds) { pulseRing(position, delaySeconds, 0.8f, 0.3f); }
    void RoundHint_small(Vec2 position, float delaySeconds);

    void HideHint();
    void HideArrowHint();
    void HideRoundHint();

    static void setScalingEffect(Node& node);
    static void StopScalingEffect(Node& node);

private:
    void pulseRing(Vec2 position, float delaySeconds, float large, float small);

    Sprite* hand_;
    Sprite* ring_;
    Sprite* tapHand_;
    Sprite* arrow_;
};

}  // namespace fennimore
