// A scene that stands between two others. Both run underneath it, and neither gets any input.
#pragma once

#include <optional>

#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"

namespace fennimore {

class Transition : public Scene {
public:
    Transition(float seconds, std::unique_ptr<Scene> incoming) {
        initWithDuration(seconds, std::move(incoming));
    }

    /// Only before it runs.
    void initWithDuration(float seconds, std::unique_ptr<Scene> incoming) {
        seconds_ = seconds;
        incoming_ = std::move(incoming);
    }

protected:
    /// Starts the show; its actions call `swapScenes` and then `finish`.
    virtual void play() = 0;

    float halfTime() const { return seconds_ / 2; }
    /// Hides the outgoing scene and shows the incoming one.
    void swapScenes();
    void finish() { finished_ = true; }

private:
    friend class SceneManager;

    float seconds_ = 0;
    std::unique_ptr<Scene> incoming_;
    std::unique_ptr<Scene> outgoing_;
    std::optional<InputLock> lock_;
    bool finished_ = false;
};

/// Through black.
class FadeTransition : public Transition {
public:
    using Transition::Transition;

private:
    void play() override;
};

}  // namespace fennimore
