/*
 * Each call gives one car a short tremble about its home, or, on every 150th call, a glide of one
 * second to a new home.
 */
#include "parking/lot/cars/IdleMotion.h"

#include "engine/actions/Actions.h"
#include "engine/platform/Random.h"
#include "parking/lot/cars/ParkingBlock.h"

namespace fennimore {
namespace {

constexpr std::uint64_t kMovementsPerWander = 150;
constexpr int kShortestWander = 80;
constexpr int kLongestWander = 110;
constexpr Vec2 kTremor{0.5f, 0};

// Ends where it began, so trembling never moves a car. A fraction of 0.5 makes each of the four
// moves 0.04 seconds long, 0.16 in all.
Action jiggleAt(Vec2 home) {
    const float seconds = 0.03f + 0.02f * rng().fraction();
    return sequence(moveTo(seconds, home + kTremor), moveTo(seconds, home), moveTo(seconds, home - kTremor),
                    moveTo(seconds, home));
}

}  // namespace

void IdleMotion::stir(ParkingBlock& block) {
    if (++movements_ % kMovementsPerWander != 0) return block.car().run(jiggleAt(block.home()));

    // The + 1 brings the longest step within reach: 80 plus 0 to 30 gives 80 to 110.
    block.shiftHome(static_cast<float>(kShortestWander + rng().below(kLongestWander - kShortestWander + 1)));
    block.car().run(moveTo(1, block.home()));
}

}  // namespace fennimore
