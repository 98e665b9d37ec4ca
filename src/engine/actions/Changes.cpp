// The actions that change a node, and their eases.
#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace fennimore {
namespace {

// The step behind every gradual change here. `begin_` reads the node and returns a `Change` that
// remembers the starting values; `advance` then calls that change with the eased share of the
// time.
class Tween : public StepOf<Tween> {
public:
    Tween(float seconds, std::function<Change(Node&)> begin) : watch_(seconds), begin_(std::move(begin)) {}

    void start(Node& node) override {
        watch_.restart();
        // Read anew at each start, so a repeated `moveBy` goes on from where the last round ended.
        change_ = begin_(node);
    }

    Leftover advance(const Performance&, double seconds) override {
        const Leftover leftover = watch_.advance(seconds);
        // The last call passes exactly 1 and skips the ease, so rounding cannot leave the node
        // short of its target. A duration of 0 finishes at once, and `share` never divides by it.
        // A leftover of 0 still counts as finished, since the optional holds a value.
        change_(leftover ? 1 : ease_(watch_.share()));
        return leftover;
    }

    void setEase(Ease ease) override { ease_ = ease; }

private:
    Stopwatch watch_;
    std::function<Change(Node&)> begin_;
    Change change_;
    Ease ease_ = [](float t) { return t; };
};

/// `jumps` parabolas of the given height on top of a straight move.
Change travel(Node& node, Vec2 target, float height, int jumps) {
    return [&node, from = node.position(), target, height, jumps](float share) {
        // The fraction of the current jump that has passed. `4 * arc * (1 - arc)` is 0 at both
        // ends and 1 in the middle: with two jumps, a share of 0.25 is at full height and 0.5 is
        // back on the straight line. At 1 the fraction is 0, so the move ends on its target.
        const float arc = std::fmod(share * static_cast<float>(jumps), 1.f);
        node.setPosition(mix(from, target, share) + Vec2{0, 4 * height * arc * (1 - arc)});
    };
}

Change turn(Node& node, float from, float to) {
    return [&node, from, to](float share) { node.setRotation(mix(from, to, share)); };
}

constexpr float kOvershoot = 1.70158f;

float backIn(float t, float overshoot) {
    // Runs backwards before it goes forward: with `kOvershoot`, t = 0.5 gives about -0.088, and t
    // = 1 gives 1.
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A ball that is dropped, and bounces three times.
float bounceOut(float t) {
    // The floor is at 1, and `apex` is the value at the top of a bounce. Neighbouring arcs meet at
    // the floor: at t = 1 / 2.75 the first gives 1, and the second gives 0.25 + 0.75.
    const auto arc = [t](float apexAt, float apex) { return 7.5625f * (t - apexAt) * (t - apexAt) + apex; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

/// An ease for the first half, and its mirror image for the second.
float inAndOut(Ease in, float t) {
    // The halves meet at 0.5, provided that `in` takes 1 to 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

Action tween(float seconds, std::function<Change(Node&)> begin) {
    return Tween(seconds, std::move(begin));
}

Action show() {
    return callOn([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callOn([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return callOn([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return callOn([](Node& node) { node.removeFromParent(); });
}

Action moveTo(float seconds, Vec2 position) {
    return jumpTo(seconds, position, 0);
}

Action moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0);
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, [=](Node& node) { return travel(node, position, height, jumps); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    // The target is worked out when the action starts, not when it is built.
    return tween(seconds, [=](Node& node) { return travel(node, node.position() + offset, height, jumps); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, fromX = node.scaleX(), fromY = node.scaleY()](float share) {
            node.setScale(mix(fromX, scaleX, share), mix(fromY, scaleY, share));
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // A half turn goes the way that the two angles, taken within one turn, suggest.
        const float apart = degrees - std::fmod(node.rotation(), 360.f);
        // Replaces the present angle by an equal one within half a turn of the target, so the node
        // ends at exactly `degrees`. From 350 to 10, `apart` is -340, its remainder is 20, and the
        // turn runs from -10 to 10.
        return turn(node, degrees - std::remainder(apart, 360.f), degrees);
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        const float from = std::fmod(node.rotation(), 360.f);  // or an endless spin loses its precision
        return turn(node, from, from + degrees);
    });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.opacity()](float share) { node.setOpacity(mix(from, opacity, share)); };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.color()](float share) {
            // Eases such as `easeBackOut` leave 0..1, which the bytes of a colour cannot follow.
            node.setColor(mix(from, color, std::clamp(share, 0.f, 1.f)));
        };
    });
}

Action eased(Ease ease, Action action) {
    // A tween holds one ease, so an outer ease replaces an inner one instead of combining with it.
    action->setEase(ease);
    return action;
}

Action easeSineOut(Action action) {
    return eased([](float t) { return std::sin(t * std::numbers::pi_v<float> / 2); }, std::move(action));
}

Action easeQuinticOut(Action action) {
    return eased([](float t) { return 1 - std::pow(1 - t, 5.f); }, std::move(action));
}

Action easeBackIn(Action action) {
    return eased([](float t) { return backIn(t, kOvershoot); }, std::move(action));
}

Action easeBackOut(Action action) {
    // `backIn` run backwards, so it shoots past the target and returns: t = 0.5 gives about 1.088.
    return eased([](float t) { return 1 - backIn(1 - t, kOvershoot); }, std::move(action));
}

Action easeBackInOut(Action action) {
    // A constant, so the lambda below can use it without a capture; a lambda that captures does
    // not convert to the plain function pointer `Ease`.
    constexpr Ease kIn = [](float t) { return backIn(t, kOvershoot * 1.525f); };
    return eased([](float t) { return inAndOut(kIn, t); }, std::move(action));
}

Action easeBounceOut(Action action) {
    return eased(bounceOut, std::move(action));
}

Action easeBounceInOut(Action action) {
    // The bounce played backwards, with the small hops first; `inAndOut` mirrors it for the second
    // half.
    constexpr Ease kIn = [](float t) { return 1 - bounceOut(1 - t); };
    return eased([](float t) { return inAndOut(kIn, t); }, std::move(action));
}

}  // namespace fennimore
