// Conveniences for skeletal animations.
#pragma once

#include "engine/effects/Skeleton.h"
#include "engine/scene/Sprite.h"

namespace fennimore {

Skeleton* createSkeletonAnimation(Node& parent, std::string_view jsonFile, std::string_view atlasFile,
                                  float scale, Vec2 position, int zOrder);
/// Already playing "Idle".
Skeleton* createSkeletonAnimationWithData(Node& parent, std::shared_ptr<const SkeletonData> data, float scale,
                                          Vec2 position, int zOrder);

/// 0 when there is no animation of exactly that name.
float GetAnimationDuration(const Skeleton& skeleton, std::string_view name);
bool CompareRunningAnimation(const Skeleton& skeleton, std::string_view name);
/// One whose name holds "tap" in any case, or "NOTFOUND".
std::string GetRandomTapAnimation(const Skeleton& skeleton);

void HideSlot(Skeleton& skeleton, std::string_view name);
void ShowSlot(Skeleton& skeleton, std::string_view name);
/// Every slot whose name holds the text.
void HideSlotSubStr(Skeleton& skeleton, std::string_view text);
void ShowSlotSubStr(Skeleton& skeleton, std::string_view text);

inline void PrintAllAnimation(const Skeleton&) {}
inline void PrintAllSlots(const Skeleton&) {}
inline void PrintAllBones(const Skeleton&) {}
inline void PrintAllBonesPosition(const Skeleton&) {}

/// A sprite that rides on a bone. Add it to the skeleton.
class BoneFollowerSprite : public Sprite {
public:
    struct Offsets {
        Vec2 position;
        float rotation = 0;
        Vec2 scale;
    };

    BoneFollowerSprite(std::string_view file, const Skeleton& skeleton)
        : Sprite(filePicture(file)), skeleton_(skeleton) {}

    void AttachBone(std::string name, const Offsets& offsets);
    void AttachBone(std::string name) { AttachBone(std::move(name), {}); }

    bool CanUpdatePosition = true;
    bool CanUpdateRotation = true;
    bool CanUpdateScaling = true;

private:
    void update(float seconds) override;

    const Skeleton& skeleton_;
    std::string bone_;
    Offsets offsets_;
};

}  // namespace fennimore
