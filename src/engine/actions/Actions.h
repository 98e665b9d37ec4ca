// The vocabulary of actions: `sequence(delay(0.5f), easeBackOut(scaleTo(0.2f, 1.1f)), call(...))`.
// Durations come first, in seconds. A change starts from the state its node has when its turn comes.
#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/actions/Action.h"

namespace fennimore {

/// A delay of 0 lasts until the next frame.
Action delay(float seconds);
Action call(std::function<void()> function);
/// Like `call`, with the node that runs the action.
Action callOn(std::function<void(Node&)> function);
/// `sequence(delay(seconds), call(function))`
Action after(float seconds, std::function<void()> function);

Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Degrees clockwise, the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);

/// Any other change: `begin` reads the node and returns what applies a share (0 to 1) of it.
using Change = std::function<void(float share)>;
Action tween(float seconds, std::function<Change(Node&)> begin);

/// Time left over from one step carries into the next.
Action sequence(std::vector<Action> steps);
/// All at once, until the longest has ended.
Action together(std::vector<Action> steps);
/// A negative count is for ever.
Action repeat(long long count, Action body);
Action forever(Action body);

template <class... Steps>
std::vector<Action> listOf(Steps... steps) {
    std::vector<Action> list;
    list.reserve(sizeof...(steps));
    (list.emplace_back(std::move(steps)), ...);
    return list;
}

template <class... Rest>
Action sequence(Action first, Action second, Rest... rest) {
    return sequence(listOf(std::move(first), std::move(second), std::move(rest)...));
}

template <class... Rest>
Action together(Action first, Action second, Rest... rest) {
    return together(listOf(std::move(first), std::move(second), std::move(rest)...));
}

/// `forever(sequence(...))`
template <class... Rest>
Action forever(Action first, Action second, Rest... rest) {
    return forever(sequence(std::move(first), std::move(second), std::move(rest)...));
}

/// Each eases every change inside the action.
Action eased(Ease ease, Action action);
Action easeSineOut(Action action);
Action easeQuinticOut(Action action);
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBackInOut(Action action);
Action easeBounceOut(Action action);
Action easeBounceInOut(Action action);

}  // namespace fennimore
