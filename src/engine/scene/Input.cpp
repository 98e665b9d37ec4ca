/*
 * Finds the responders of the running scene from front to back and offers them each new touch.
 * Those that claim it are kept in `claimants_` and hear of its moves until it ends or is
 * cancelled. The list holds plain pointers, so `dismissDeparted` has to run before a claimant that
 * has left is destroyed.
 */
#include "engine/scene/Input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/SceneManager.h"

namespace fennimore {
namespace {

// The mirror image of `Node::visit`: children at z-orders -1, 0 and 2 give 2, 0, the node itself,
// then -1.
void gatherFrontToBack(Node& node, std::vector<Responder*>& found) {
    auto child = node.children().rbegin();
    const auto end = node.children().rend();
    for (; child != end && (*child)->zOrder() >= 0; ++child) gatherFrontToBack(**child, found);
    if (auto* responder = dynamic_cast<Responder*>(&node)) found.push_back(responder);
    for (; child != end; ++child) gatherFrontToBack(**child, found);
}

std::vector<Responder*> respondersFrontToBack() {
    std::vector<Responder*> found;
    if (Scene* scene = scenes().running()) gatherFrontToBack(*scene, found);
    // Stable, so that responders with equal global z-order keep their order from the tree.
    std::ranges::stable_sort(found, std::greater{}, &Node::globalZOrder);
    return found;
}

/// Asked at each one's turn, since an earlier handler may have removed or paused it.
bool listens(const Responder& responder) {
    return responder.isInScene() && !responder.isPaused() && !responder.isDeaf();
}

}  // namespace

void Input::touch(TouchPhase phase, Vec2 location) {
    dismissDeparted();
    touch_.location = location;
    // With a single finger, a new touch means that the last one is over, even if its end never
    // arrived. A lock also cancels a touch under way.
    if (phase == TouchPhase::Began || phase == TouchPhase::Cancelled || isLocked()) {
        finish(&Responder::onTouchesCancelled);
    }
    if (phase == TouchPhase::Began && !isLocked()) begin();
    if (phase == TouchPhase::Ended) finish(&Responder::onTouchesEnded);
    if (phase == TouchPhase::Moved) {
        for (Responder* claimant : claimants_) {
            if (!claimant->hasLeft()) claimant->onTouchesMoved(touch_);
        }
    }
}

void Input::begin() {
    touch_.start = touch_.location;
    for (Responder* responder : respondersFrontToBack()) {
        // A deafened shield ends the search without claiming, so nothing behind it hears of the
        // touch.
        if (responder->wasDeafened() && responder->swallowsTouches() && responder->isInScene()) break;
        if (!listens(*responder) || !responder->isTouchEnabled() || !responder->onTouchesBegan(touch_))
            continue;
        claimants_.push_back(responder);
        if (responder->swallowsTouches()) break;
    }
}

void Input::finish(void (Responder::*handler)(const Touch&)) {
    // The list is emptied before any handler runs, so a handler that leads back here finds no
    // claimants and nobody is told twice. A claimant that was paused or deafened meanwhile gets a
    // cancel in place of the end.
    for (Responder* claimant : std::exchange(claimants_, {})) {
        (claimant->*(listens(*claimant) ? handler : &Responder::onTouchesCancelled))(touch_);
    }
}

void Input::dismissDeparted() {
    // From the start each time, since one claimant's cancel may remove another.
    while (true) {
        const auto place = std::ranges::find_if(claimants_, &Node::hasLeft);
        if (place == claimants_.end()) return;
        Responder* departed = *place;
        // Erased before the call, so a nested call cannot cancel it again.
        claimants_.erase(place);
        departed->onTouchesCancelled(touch_);
    }
}

void Input::backKey() {
    if (isLocked()) return;
    for (Responder* responder : respondersFrontToBack()) {
        if (listens(*responder) && responder->areKeysEnabled()) responder->onKeyReleased();
    }
}

}  // namespace fennimore
