/*
 * Keeps a skeleton in motion by queueing a routine of three animations, and uses its tag as the
 * latch for taps.
 */
#include "parking/hud/Mechanic.h"

#include "core/screen/Toolkit.h"
#include "core/screen/effects/Skeletons.h"

namespace fennimore {
namespace {

constexpr std::array<std::string_view, 3> kRoutine{"Happy", "Idle", "Idle_EB"};
constexpr int kRoutineTrack = 1;
constexpr int kReadyTag = 1;

}  // namespace

Mechanic::Mechanic() : Skeleton("Duvessa Girl.json", "Duvessa Girl.atlas") {
    setPosition({67, 902});
    setScale(-0.8f, 0.8f);

    Sprite* rays = createSprite(*this, "LS_rays.png", centre() + Vec2{0, 75}, -1, From::File);
    rays->setScale(0.5f);
    rays->run(forever(rotateBy(2, -360)));
}

void Mechanic::keepMoving() {
    // Called every frame; without this check three more animations would join the queue each time.
    if (isBusy()) return;
    float seconds = 0;
    for (const std::string_view animation : kRoutine) {
        addAnimation(kRoutineTrack, animation, false);
        seconds += GetAnimationDuration(*this, animation);
    }
    // Does nothing but keep her busy until the queue has played out: 2, 3 and 1 seconds make 6.
    run(delay(seconds));
}

bool Mechanic::takesTap(const Touch& touch) const {
    return contains(touch) && tag() != kTappedLatchTag && isVisible() && opacity() == 255;
}

void Mechanic::answerTap(std::function<void()> then) {
    // Latched at once, so that a second tap during the 0.3 seconds cannot run `then` twice.
    setTag(kTappedLatchTag);
    TapEffect(this);
    run(after(0.3f, [this, then = std::move(then)] {
        setTag(kReadyTag);
        then();
    }));
}

}  // namespace fennimore
