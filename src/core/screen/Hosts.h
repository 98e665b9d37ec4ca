// How screens reach what stands on a higher floor. A popup finds these along its parent chain; hosted
// elsewhere it finds none and does nothing:
//
//     if (auto* lot = ancestor<CarLot>()) ...
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"

namespace fennimore {

class HintAnimation;

/// Where bought cars go.
class CarLot {
public:
    /// A free block, picked at random; 0 when there is none.
    virtual int getCarParkingEmptyBlock() = 0;
    virtual bool isBlockFree(int block) const = 0;
    virtual void showParkingBlockBox(int block, int level) = 0;
    /// The red message, translated.
    virtual void createLabelNoSpace(std::string_view text, Vec2 position, float seconds) = 0;
    /// Has the robot car pass every minute again.
    virtual void scheduleRobotCar() = 0;
    virtual void CarUpdateAd() = 0;

protected:
    ~CarLot() = default;
};

/// What popups use of the head-up display.
class Hud {
public:
    virtual HintAnimation& hintLayer() = 0;
    virtual Node& character() = 0;
    virtual Node& menuButton() = 0;

protected:
    ~Hud() = default;
};

/// The screen of a stage, with the tutorial's speech bubble.
class PlayArea {
public:
    virtual CarLot& lot() = 0;
    virtual Hud& hud() = 0;
    /// Translates the text.
    virtual void showWalkThrougHintPopup(Vec2 target, float spotScale, std::string_view text) = 0;
    virtual void hideWalkThroughHintPopup() = 0;
    /// Works out afresh what the cars on the track earn, and shows and saves it, whatever else has stopped.
    virtual void refreshEarnings() = 0;

protected:
    ~PlayArea() = default;
};

/// The scenes that lower floors start. `installScenes` fills it in.
struct SceneFactories {
    std::function<std::unique_ptr<Scene>()> title;
    std::function<std::unique_ptr<Scene>()> playArea;
    /// The large pictures that each opens with, by stage, for the splash to get ready while it waits.
    std::function<std::vector<std::string>(int stage)> titlePictures;
    std::function<std::vector<std::string>(int stage)> playAreaPictures;
    /// Gets what a stage's play area shows first ready, on other threads and over the next frames, for it to
    /// be built in a moment.
    std::function<void(int stage)> readyPlayArea;
};

inline SceneFactories sceneFactories;

}  // namespace fennimore
