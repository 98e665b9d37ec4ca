/*
 * Plays animations on numbered tracks and draws the slots that hang on the bones. update() moves
 * the clock of each track on, and pose() then rebuilds everything from the setup pose: the tracks
 * in ascending order first, the bone transforms after them. draw() only reads the outcome in
 * bones_ and slots_. Slot alphas are outside this cycle and last until they are set again or
 * setToSetupPose() is called.
 */
#include "engine/effects/Skeleton.h"

#include "engine/platform/Log.h"
#include "engine/render/DrawList.h"

namespace fennimore {
namespace {

Vec2 sample(const SkeletonData::Curve& curve, float time, Vec2 whenEmpty) {
    if (curve.empty()) return whenEmpty;
    // Finds the first key later than time, so the two keys around it differ in time even where
    // keys share one, and the division below is never by zero. Before the first key and after the
    // last, the nearest value holds.
    const auto next = std::ranges::upper_bound(curve, time, {}, &SkeletonData::Key<Vec2>::time);
    if (next == curve.begin()) return next->value;
    const auto last = next - 1;
    if (next == curve.end()) return last->value;
    const float t = (time - last->time) / (next->time - last->time);
    // Eases in and out: a quarter of the way from 0 to 10, the weight is 0.0625 * 2.5 = 0.156 and
    // the result 1.56.
    return mix(last->value, next->value, t * t * (3 - 2 * t));
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      poses_(data_->bones.size()),
      bones_(data_->bones.size()),
      slots_(data_->slots.size()) {
    pose();
    scheduleUpdate();
}

void Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    tracks_.erase(track);
    addAnimation(track, name, loop);
}

void Skeleton::addAnimation(int track, std::string_view name, bool loop) {
    // A track comes into being only together with an entry, and advance() leaves the last one in
    // place. That is why front() can be used elsewhere without a check. After setAnimation(), an
    // unknown name leaves the track absent.
    if (const auto* animation = data_->animation(name)) {
        tracks_[track].queue.push_back({animation, loop});
    } else {
        logDebug("the skeleton has no animation {}", name);
    }
}

std::string_view Skeleton::currentAnimation(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? std::string_view() : found->second.queue.front().animation->name;
}

void Skeleton::setToSetupPose() {
    std::ranges::fill(slots_, Slot{});
    pose();
}

std::optional<Transform> Skeleton::bone(std::string_view name) const {
    const auto found = std::ranges::find(data_->bones, name, &SkeletonData::Bone::name);
    if (found == data_->bones.end()) return std::nullopt;
    return bones_[found - data_->bones.begin()];
}

void Skeleton::Track::advance(float seconds) {
    time += seconds;
    // An entry with a successor gives way at the end of its duration, even if it loops. The
    // surplus carries over: 1.1 s into a 1 s animation is 0.1 s into the next.
    for (; queue.size() > 1 && time >= queue.front().animation->duration; queue.pop_front()) {
        time -= queue.front().animation->duration;
    }
    const auto& [animation, loop] = queue.front();
    time = loop ? std::fmod(time, animation->duration) : std::min(time, animation->duration);
}

void Skeleton::update(float seconds) {
    for (auto& [number, track] : tracks_) track.advance(seconds);
    pose();
}

void Skeleton::pose() {
    for (size_t i = 0; i < poses_.size(); ++i) poses_[i] = data_->bones[i].setup;
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].picture = data_->slots[i].picture.get();
    for (const auto& [number, track] : tracks_) apply(*track.queue.front().animation, track.time);
    for (size_t i = 0; i < bones_.size(); ++i) {
        const int parent = data_->bones[i].parent;
        // Needs the parent's transform from this same pass, so parents have to precede their
        // children in the list; SkeletonData's reader sees to that.
        bones_[i] = (parent == SkeletonData::kNoBone ? Transform{} : bones_[parent]) * poses_[i].transform();
    }
}

void Skeleton::apply(const SkeletonData::Animation& animation, float time) {
    for (const auto& motion : animation.bones) {
        const SkeletonData::Pose& setup = data_->bones[motion.bone].setup;
        const Vec2 scale = sample(motion.scale, time, {1, 1});
        // Starts from the setup pose, not from what a lower track left, so the higher track takes
        // over the whole bone, even where one of its curves is empty.
        poses_[motion.bone] = {setup.position + sample(motion.move, time, {}),
                               setup.rotation + sample(motion.rotate, time, {}).x,
                               {setup.scale.x * scale.x, setup.scale.y * scale.y}};
    }
    for (const auto& motion : animation.slots) {
        for (const auto& key : motion.pictures) {
            // The last listed key that is due wins. Before the first one, the picture from the
            // setup or a lower track stays.
            if (key.time <= time) slots_[motion.slot].picture = key.value.get();
        }
    }
}

void Skeleton::draw(DrawList& list, const Transform& toScreen) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        const auto& [picture, alpha] = slots_[i];
        if (!picture || alpha <= 0) continue;
        const SkeletonData::Slot& slot = data_->slots[i];
        list.add(*picture->texture, picture->region, toScreen * bones_[slot.bone] * slot.offset.transform(),
                 Rect::at(picture->size.centre() * -1, picture->size), paint().faded(alpha));
    }
}

}  // namespace fennimore
