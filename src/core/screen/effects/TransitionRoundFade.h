// The game's own change of scene: a circle closes over the old one and opens over the new one.
#pragma once

#include "engine/scene/Transition.h"

namespace fennimore {

inline constexpr int RoundFadePictureTag = static_cast<int>(0xFADEFADE);

class TransitionRoundFade : public Transition {
public:
    static constexpr std::string_view kCircle = "CCTransitionRoundFade.png";

    using Transition::Transition;

    /// The picture alone decides the look; a colour makes no difference.
    static std::unique_ptr<Scene> create(float seconds, std::unique_ptr<Scene> incoming, Color = kBlack) {
        return std::make_unique<TransitionRoundFade>(seconds, std::move(incoming));
    }

private:
    void play() override;
};

}  // namespace fennimore
