/*
 * Wraps sounds, skeleton animations and changes to a node as steps that a sequence can run in
 * turn. The skeleton steps keep a reference, so the skeleton must outlive the action.
 */
#include "core/screen/effects/CustomActions.h"

#include "engine/actions/Actions.h"
#include "engine/effects/Skeleton.h"
#include "engine/scene/Sprite.h"

namespace fennimore {

void SoundAction::start(Node&) {
    // Restarting the watch gives an action that is run again its full time.
    watch_.restart();
    id_ = audio().playEffect(file_, loop_ != 0);
}

Step::Leftover SoundAction::advance(const Performance&, double seconds) {
    const Leftover leftover = watch_.advance(seconds);
    // A leftover means the time is up: the effect is stopped, even a looping one, and the unused
    // time is handed back.
    if (leftover) interrupt();
    return leftover;
}

Action AddAnimationAction(Skeleton& skeleton, std::string name, bool loop) {
    return call([&skeleton, name = std::move(name), loop] { skeleton.addAnimation(0, name, loop); });
}

Action SetAnimationAction(Skeleton& skeleton, std::string name, bool loop) {
    return call([&skeleton, name = std::move(name), loop] {
        // Clears what the previous animation left posed before the new one starts.
        skeleton.setToSetupPose();
        skeleton.setAnimation(0, name, loop);
    });
}

Action ImageChangeAction(std::string_view file, float delaySeconds) {
    return sequence(delay(delaySeconds), animate({filePicture(file)}, 0));
}

Action TagChangeAction(int tag) {
    return callOn([tag](Node& node) { node.setTag(tag); });
}

Action GlobalZOrderAction(int zOrder) {
    return callOn([zOrder](Node& node) { node.setGlobalZOrder(zOrder); });
}

Action LocalZOrderAction(int zOrder) {
    return callOn([zOrder](Node& node) { node.setZOrder(zOrder); });
}

}  // namespace fennimore
