// Which scene runs, and whether the game runs at all.
#pragma once

#include <memory>
#include <vector>

#include "engine/Service.h"
#include "engine/scene/Layer.h"

namespace fennimore {

class Transition;

class SceneManager : public Service<SceneManager> {
public:
    SceneManager();
    ~SceneManager();

    /// The scene, or the transition to one, takes over when the current frame or event is done.
    void replace(std::unique_ptr<Scene> scene);
    /// The transition while one runs; null before the first scene.
    Scene* running() const { return running_.get(); }
    /// Back to front.
    std::vector<Scene*> onScreen() const;

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Asks the main loop to end the game.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void keepUntilFrameEnds(std::unique_ptr<Node> node) { departed_.push_back(std::move(node)); }
    /// Between frames: changes scenes as asked, and destroys the nodes that have left.
    void settle();

private:
    Transition* transition() const;
    void finishTransition();
    void retire(std::unique_ptr<Scene> scene);
    void takeOver(std::unique_ptr<Scene> scene);

    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> next_;
    std::vector<std::unique_ptr<Node>> departed_;
    bool paused_ = false;
    bool quitRequested_ = false;
};

inline SceneManager& scenes() {
    return SceneManager::current();
}

}  // namespace fennimore
