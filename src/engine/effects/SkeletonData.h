// A skeleton with its animations, from a JSON and an atlas file; docs/assets.md has both formats.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Picture.h"

namespace fennimore {

struct SkeletonData {
    static constexpr int kNoBone = -1;

    /// In the parent bone's space; degrees anticlockwise.
    struct Pose {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};

        Transform transform() const { return Transform::of(position, -rotation, scale); }
    };
    struct Bone {
        std::string name;
        int parent = kNoBone;
        Pose setup;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        Pose offset;
        Picture picture;
    };

    template <class Value>
    struct Key {
        float time;
        Value value;
    };
    using Curve = std::vector<Key<Vec2>>;
    struct BoneMotion {
        int bone;
        Curve rotate;  ///< the angle is x
        Curve move;
        Curve scale;
    };
    struct SlotMotion {
        int slot;
        std::vector<Key<Picture>> pictures;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneMotion> bones;
        std::vector<SlotMotion> slots;
    };

    Rect bounds;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Animation> animations;

    /// Files that are missing or malformed are reported, and give a skeleton without bones.
    static std::shared_ptr<const SkeletonData> load(std::string_view jsonFile, std::string_view atlasFile);

    const Animation* animation(std::string_view name) const;
};

}  // namespace fennimore
