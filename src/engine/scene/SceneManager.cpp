/*
 * Changes scenes between frames. A requested scene waits in next_ until settle() makes it
 * running_, and scenes taken off are kept in departed_ until settle() clears it. A transition runs
 * as a scene that owns the outgoing and incoming ones, and hands its place to the incoming one
 * when it finishes or another request cuts it short.
 */
#include "engine/scene/SceneManager.h"

#include <utility>

#include "engine/scene/Input.h"
#include "engine/scene/Transition.h"

namespace fennimore {

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

void SceneManager::replace(std::unique_ptr<Scene> scene) {
    retire(std::move(next_));
    next_ = std::move(scene);
}

Transition* SceneManager::transition() const {
    return dynamic_cast<Transition*>(running_.get());
}

std::vector<Scene*> SceneManager::onScreen() const {
    if (Transition* between = transition())
        return {between->outgoing_.get(), between->incoming_.get(), between};
    if (running_) return {running_.get()};
    return {};
}

void SceneManager::settle() {
    if (const Transition* between = transition(); between && (between->finished_ || next_))
        finishTransition();
    if (next_) takeOver(std::move(next_));
    // Must precede clear(), while the departed nodes still exist.
    input().dismissDeparted();
    departed_.clear();
}

void SceneManager::finishTransition() {
    Transition& between = *transition();
    // A transition cut short may not have swapped yet, which would leave the incoming scene
    // hidden.
    between.swapScenes();
    // The incoming scene is moved out first, so retire() finds only the outgoing one inside the
    // transition.
    retire(std::exchange(running_, std::move(between.incoming_)));
}

void SceneManager::takeOver(std::unique_ptr<Scene> scene) {
    auto outgoing = std::move(running_);
    running_ = std::move(scene);
    if (Transition* between = transition()) {
        // An empty scene stands in when nothing ran before, since swapScenes() dereferences
        // outgoing_.
        between->outgoing_ = outgoing ? std::move(outgoing) : std::make_unique<Scene>();
        between->lock_.emplace();
        between->incoming_->setVisible(false);
        between->incoming_->enter();
        between->play();
    } else {
        retire(std::move(outgoing));
    }
    running_->enter();
}

void SceneManager::retire(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    if (auto* between = dynamic_cast<Transition*>(scene.get())) {
        retire(std::move(between->outgoing_));
        retire(std::move(between->incoming_));
    }
    scene->leave();
    keepUntilFrameEnds(std::move(scene));
}

}  // namespace fennimore
