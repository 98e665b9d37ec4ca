// A node that plays a skeleton's animations. Its root bone stands at its position; it has no size,
// and its box is the skeleton's bounds.
#pragma once

#include <deque>
#include <map>

#include "engine/effects/SkeletonData.h"
#include "engine/scene/Node.h"

namespace fennimore {

class Skeleton : public Node {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(std::string_view jsonFile, std::string_view atlasFile)
        : Skeleton(SkeletonData::load(jsonFile, atlasFile)) {}

    const SkeletonData& data() const { return *data_; }

    /// In place of all that the track plays or has queued. Higher tracks lie over lower ones.
    void setAnimation(int track, std::string_view name, bool loop);
    /// After what the track already has. The last animation of a track holds its final pose.
    void addAnimation(int track, std::string_view name, bool loop);
    /// Empty when the track has none.
    std::string_view currentAnimation(int track) const;
    /// Also shows every slot again.
    void setToSetupPose();

    void setSlotAlpha(size_t slot, float alpha) { slots_.at(slot).alpha = alpha; }
    /// From the bone's space to this node's.
    std::optional<Transform> bone(std::string_view name) const;

    Rect bounds() const override { return data_->bounds; }

private:
    struct Track {
        struct Entry {
            const SkeletonData::Animation* animation;
            bool loop;
        };
        std::deque<Entry> queue;
        float time = 0;

        void advance(float seconds);
    };
    struct Slot {
        const PictureData* picture = nullptr;
        float alpha = 1;
    };

    void update(float seconds) override;
    void draw(DrawList& list, const Transform& toScreen) const override;
    void pose();
    void apply(const SkeletonData::Animation& animation, float time);

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
    std::vector<SkeletonData::Pose> poses_;
    std::vector<Transform> bones_;
    std::vector<Slot> slots_;
};

}  // namespace fennimore
