// The scene graph. A parent owns its children. A node that is removed stops at once but lives until
// the end of the frame, so it may remove itself from its own callback; it cannot be added again.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/actions/Action.h"

namespace fennimore {

class DrawList;
class Task;

inline constexpr int kNoTag = -1;

struct Touch {
    Vec2 location;  ///< on the screen
    Vec2 start;     ///< where the finger went down
};

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Takes the child over. A negative z-order draws behind this node; equal ones draw in the order added.
    template <class T>
    T* addChild(std::unique_ptr<T> child, int zOrder = 0) {
        T* added = child.get();
        adopt(std::move(child), zOrder);
        return added;
    }
    template <class T>
    T* addChild(std::unique_ptr<T> child, int zOrder, int tag) {
        child->setTag(tag);
        return addChild(std::move(child), zOrder);
    }
    /// Constructs a child at z-order 0.
    template <class T, class... Args>
    T* add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    void removeFromParent();
    void removeChildByTag(int tag);

    Node* parent() const { return parent_; }
    /// In draw order.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    /// Among the direct children.
    Node* childByTag(int tag) const;
    /// The nearest node above this one that is a T.
    template <class T>
    T* ancestor() const {
        for (Node* node = parent_; node; node = node->parent_) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }

    bool isInScene() const { return life_ == Life::InScene; }
    /// It, or a node above it, was removed, or its scene was replaced.
    bool hasLeft() const { return life_ == Life::Left; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);
    /// Overrides the tree, for this node alone: higher values draw later and are touched first.
    int globalZOrder() const { return globalZOrder_; }
    void setGlobalZOrder(int zOrder) { globalZOrder_ = zOrder; }

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// Degrees clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The point of the content, in shares of its size, that stands at the position and stays put
    /// under scale and rotation. Children are placed from the content's bottom left corner.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    /// Unscaled.
    virtual Size size() const { return size_; }
    float width() const { return size().width; }
    float height() const { return size().height; }
    /// The middle of the content, as a position for a child.
    Vec2 centre() const { return size().centre(); }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Opacity (0 to 255) and tint do not pass down to children.
    int opacity() const { return color_.a; }
    void setOpacity(int opacity) { color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
    Color color() const { return {color_.r, color_.g, color_.b}; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }

    Transform toParent() const;
    Transform toScreen() const;
    Vec2 toScreen(Vec2 local) const { return toScreen()(local); }
    /// Far from everything when the node, or one above it, is at scale 0.
    Vec2 toLocal(Vec2 onScreen) const;
    /// Where the node's position lies in the space of another node.
    Vec2 positionIn(const Node& space) const;

    /// The content's box in the node's own space.
    virtual Rect bounds() const { return Rect::at({}, size()); }
    /// The content's box in the parent's space.
    Rect boundingBox() const { return toParent()(bounds()); }
    /// Whether the bounding box holds the touch. Visibility plays no part; scale 0, here or above, does.
    bool contains(const Touch& touch) const;
    /// Whether the node can be seen at a point of the screen: not hidden or clipped away, here or above.
    bool isShownAt(Vec2 onScreen) const;
    /// The box, in the node's own space, outside which its children do not show.
    virtual std::optional<Rect> clip() const { return std::nullopt; }

    /// Nothing runs before the node is in the scene.
    void run(Action action, int tag = kNoTag);
    /// This node's own; those of its children go on.
    void stopAllActions();
    /// Whether it runs any action, a bare delay included.
    bool isBusy() const;
    bool isRunning(int actionTag) const;

    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// First after one interval. When the name is already scheduled only its interval changes.
    void schedule(std::string_view name, float interval, std::function<void()> tick);
    void scheduleOnce(std::string_view name, float seconds, std::function<void()> tick);
    bool isScheduled(std::string_view name) const;
    void unschedule(std::string_view name);
    /// The timers and the per-frame step.
    void unscheduleAll();

    /// Runs when the node leaves, however it leaves: after its children, while it still has its parent.
    void whenLeaving(std::function<void()> farewell);

    /// Holds this node's own actions, timers, step and input.
    bool isPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

    /// Adds the node and everything in it to a frame.
    virtual void visit(DrawList& list, const Transform& parentToScreen) const;
    /// What the node shows, for tools and tests.
    virtual std::string_view pictureName() const { return {}; }

protected:
    void setSize(Size size) { size_ = size; }
    /// The position then names the content's corner; scale and rotation still go about the anchor.
    void placeByCorner() { placedByCorner_ = true; }
    /// The tint with the opacity as its alpha.
    Color paint() const { return color_; }

    virtual void update(float /*seconds*/) {}
    /// The node's own content, without its children.
    virtual void draw(DrawList&, const Transform& /*toScreen*/) const {}

private:
    friend class SceneManager;
    friend class Task;
    class FrameStep;

    enum class Life : char { Waiting, InScene, Left };

    void adopt(std::unique_ptr<Node> child, int zOrder);
    std::unique_ptr<Node> release(Node& child);
    void insert(std::unique_ptr<Node> child);
    void enter();
    void leave();
    void begin(std::shared_ptr<Task> task);

    // What every frame reads of every node comes first.
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool paused_ = false;
    Life life_ = Life::Waiting;
    Color color_;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size size_;
    float rotation_ = 0;
    int zOrder_ = 0;
    int globalZOrder_ = 0;
    int tag_ = kNoTag;
    std::vector<std::unique_ptr<Node>> children_;

    Node* parent_ = nullptr;
    unsigned arrival_ = 0;
    unsigned childrenAdded_ = 0;
    std::vector<std::shared_ptr<Task>> tasks_;
    std::vector<std::function<void()>> farewells_;
};

}  // namespace fennimore
