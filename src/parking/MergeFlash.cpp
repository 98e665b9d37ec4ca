/*
 * Plays a numbered run of pictures once at a given place, then moves itself out of sight.
 */
#include "parking/MergeFlash.h"

#include "core/screen/Toolkit.h"

namespace fennimore {
namespace {

// 27 frames of 0.03 seconds make a flash of 0.81 seconds.
constexpr int kFrameCount = 27;
constexpr float kFrameSeconds = 0.03f;

Picture flashFrame(int number) {
    return framePicture(fmt::format("CarMegeEffect_Anim{}.png", number));
}

}  // namespace

MergeFlash::MergeFlash() : Sprite(flashFrame(1)) {
    setPosition(kHiddenPosition);
}

void MergeFlash::playAt(Vec2 position) {
    std::vector<Picture> frames;
    for (int number = 1; number <= kFrameCount; ++number) frames.push_back(flashFrame(number));
    // Otherwise the end of an earlier flash would hide the new one midway.
    stopAllActions();
    setPosition(position);
    run(sequence(animate(std::move(frames), kFrameSeconds), place(kHiddenPosition)));
}

}  // namespace fennimore
