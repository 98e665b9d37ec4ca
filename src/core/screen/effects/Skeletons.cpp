/*
 * Creates skeletons, answers questions about their animations, shows or hides their slots, and
 * lets a sprite ride on a bone. Both ways of creating a skeleton share one placing step and differ
 * in where the data comes from and whether "Idle" starts. The slot functions share one loop that
 * matches names and sets the alpha.
 */
#include "core/screen/effects/Skeletons.h"

#include <cctype>

#include "engine/platform/Random.h"

namespace fennimore {
namespace {

Skeleton* placeSkeleton(Node& parent, std::shared_ptr<const SkeletonData> data, float scale, Vec2 position,
                        int zOrder) {
    Skeleton* skeleton = parent.addChild(std::make_unique<Skeleton>(std::move(data)), zOrder);
    skeleton->setScale(scale);
    skeleton->setPosition(position);
    return skeleton;
}

enum class Match { Whole, Anywhere };

void setSlotsAlpha(Skeleton& skeleton, std::string_view text, Match match, float alpha) {
    // Slots are addressed by their place in the data, so the index must advance past those that
    // don't match too. With `Anywhere`, an empty text matches every slot.
    for (size_t index = 0; const auto& slot : skeleton.data().slots) {
        if (match == Match::Whole ? slot.name == text : slot.name.find(text) != std::string::npos) {
            skeleton.setSlotAlpha(index, alpha);
        }
        ++index;
    }
}

}  // namespace

Skeleton* createSkeletonAnimation(Node& parent, std::string_view jsonFile, std::string_view atlasFile,
                                  float scale, Vec2 position, int zOrder) {
    return placeSkeleton(parent, SkeletonData::load(jsonFile, atlasFile), scale, position, zOrder);
}

Skeleton* createSkeletonAnimationWithData(Node& parent, std::shared_ptr<const SkeletonData> data, float scale,
                                          Vec2 position, int zOrder) {
    Skeleton* skeleton = placeSkeleton(parent, std::move(data), scale, position, zOrder);
    skeleton->setAnimation(0, "Idle", true);
    return skeleton;
}

float GetAnimationDuration(const Skeleton& skeleton, std::string_view name) {
    const auto* animation = skeleton.data().animation(name);
    return animation ? animation->duration : 0;
}

bool CompareRunningAnimation(const Skeleton& skeleton, std::string_view name) {
    // An empty name never counts as running, even if track 0 reports an empty one.
    return !name.empty() && skeleton.currentAnimation(0) == name;
}

std::string GetRandomTapAnimation(const Skeleton& skeleton) {
    // Takes the character as unsigned, because `tolower` is undefined for negative values other
    // than EOF.
    const auto sameLetter = [](unsigned char any, char lower) { return std::tolower(any) == lower; };
    std::vector<std::string> taps;
    for (const auto& animation : skeleton.data().animations) {
        if (std::ranges::search(animation.name, std::string_view("tap"), sameLetter))
            taps.push_back(animation.name);
    }
    // The empty case is caught first, as a remainder by zero is undefined. With three names, a
    // draw of 7 picks the one at index 1.
    return taps.empty() ? "NOTFOUND" : taps[rng().next() % taps.size()];
}

void HideSlot(Skeleton& skeleton, std::string_view name) {
    setSlotsAlpha(skeleton, name, Match::Whole, 0);
}

void ShowSlot(Skeleton& skeleton, std::string_view name) {
    setSlotsAlpha(skeleton, name, Match::Whole, 1);
}

void HideSlotSubStr(Skeleton& skeleton, std::string_view text) {
    setSlotsAlpha(skeleton, text, Match::Anywhere, 0);
}

void ShowSlotSubStr(Skeleton& skeleton, std::string_view text) {
    setSlotsAlpha(skeleton, text, Match::Anywhere, 1);
}

// Following starts with this call; a further call changes the bone and the offsets.
void BoneFollowerSprite::AttachBone(std::string name, const Offsets& offsets) {
    bone_ = std::move(name);
    offsets_ = offsets;
    scheduleUpdate();
}

void BoneFollowerSprite::update(float) {
    const auto bone = skeleton_.bone(bone_);
    // With no such bone the sprite stays as it is, and the lookup is tried again at the next
    // update.
    if (!bone) return;
    if (CanUpdatePosition) setPosition(bone->origin + offsets_.position);
    // The bone's angle is subtracted: an x axis of (0, 1) is at 90 degrees, which turns the sprite
    // to its offset less 90.
    if (CanUpdateRotation)
        setRotation(offsets_.rotation - std::atan2(bone->xAxis.y, bone->xAxis.x) / kRadiansPerDegree);
    // The scale offset is added, not multiplied: an axis of length 1 and an offset of 0.2 give
    // 1.2.
    if (CanUpdateScaling)
        setScale(bone->xAxis.length() + offsets_.scale.x, bone->yAxis.length() + offsets_.scale.y);
}

}  // namespace fennimore
