// A node's place in the tree and on the screen. What it runs is in NodeTasks.cpp.
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"

namespace fennimore {
namespace {

constexpr Vec2 kNowhere{-1e9f, -1e9f};

/// A copy of the list, for walks during which children come and go.
std::vector<Node*> childrenOf(const Node& node) {
    std::vector<Node*> children;
    children.reserve(node.children().size());
    for (const auto& child : node.children()) children.push_back(child.get());
    return children;
}

}  // namespace

Node::Node() = default;

// The copied pointer keeps a task alive until its `end` returns, even if the list drops it
// meanwhile.
Node::~Node() {
    while (!tasks_.empty()) std::shared_ptr(tasks_.back())->end();
}

void Node::adopt(std::unique_ptr<Node> child, int zOrder) {
    Node& added = *child;
    added.parent_ = this;
    added.zOrder_ = zOrder;
    added.arrival_ = childrenAdded_++;
    insert(std::move(child));
    // Under a parent that is still waiting, the child waits too. Under one that has left, it
    // leaves at once, so its farewells still run.
    if (isInScene()) added.enter();
    if (hasLeft()) added.leave();
}

// Keeps the children sorted by z-order, then by arrival. With (0, 0), (0, 1) and (5, 2) present, a
// new (0, 3) goes in before (5, 2).
void Node::insert(std::unique_ptr<Node> child) {
    const auto order = [](const auto& node) { return std::pair(node->zOrder_, node->arrival_); };
    const auto place = std::ranges::upper_bound(children_, order(child), {}, order);
    children_.insert(place, std::move(child));
}

// The child must be one of this node's, as the result of the search is used unchecked.
std::unique_ptr<Node> Node::release(Node& child) {
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    auto released = std::move(*place);
    children_.erase(place);
    return released;
}

void Node::removeFromParent() {
    if (!parent_ || hasLeft()) return;
    // Leaving comes before the release, because farewells may still use the parent.
    leave();
    scenes().keepUntilFrameEnds(std::exchange(parent_, nullptr)->release(*this));
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag)) child->removeFromParent();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int zOrder) {
    // `release` searches by address and not by order, so it finds the node although its z-order
    // has already changed. The arrival number stays, so going back to an old z-order also restores
    // the old place among equals.
    if (std::exchange(zOrder_, zOrder) != zOrder && parent_) parent_->insert(parent_->release(*this));
}

void Node::enter() {
    life_ = Life::InScene;
    // Tasks begun while the node was waiting reach the scheduler only now.
    for (const auto& task : tasks_) Scheduler::current().add(task);
    for (const auto& child : children_) child->enter();
}

void Node::leave() {
    if (hasLeft()) return;
    // Set first, so that a callback below that removes this node again finds it already gone, and
    // a farewell added from now on runs at once.
    life_ = Life::Left;
    stopAllActions();
    unscheduleAll();
    for (Node* child : childrenOf(*this)) child->leave();
    for (const auto& farewell : std::exchange(farewells_, {})) farewell();
}

void Node::whenLeaving(std::function<void()> farewell) {
    if (hasLeft()) return farewell();
    farewells_.push_back(std::move(farewell));
}

// Moves the origin from the pivot to the content's corner. A 100 by 40 node anchored at its middle
// and placed at (200, 100) has its corner at (150, 80), or at (100, 60) when scaled by 2. Placed
// by corner and unscaled, it has it at (200, 100).
Transform Node::toParent() const {
    const Size content = size();
    const Vec2 pivot{anchor_.x * content.width, anchor_.y * content.height};
    Transform transform = Transform::of(placedByCorner_ ? position_ + pivot : position_, rotation_, scale_);
    transform.origin = transform(pivot * -1);
    return transform;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

Vec2 Node::toLocal(Vec2 onScreen) const {
    const Transform transform = toScreen();
    // A collapsed transform has no inverse.
    return transform.collapsed() ? kNowhere : transform.inverse()(onScreen);
}

// A position is in the parent's space, so it goes to the screen through the parent and not through
// this node's own transform.
Vec2 Node::positionIn(const Node& space) const {
    return space.toLocal(parent_ ? parent_->toScreen(position_) : position_);
}

bool Node::contains(const Touch& touch) const {
    return boundingBox().contains(parent_ ? parent_->toLocal(touch.location) : touch.location);
}

bool Node::isShownAt(Vec2 onScreen) const {
    if (!bounds().contains(toLocal(onScreen))) return false;
    for (const Node* node = this; node; node = node->parent_) {
        // Each clip is tested in the space of the node that sets it, so it holds under rotation
        // and scale as well. The node's own clip counts too.
        const auto window = node->clip();
        if (!node->visible_ || (window && !window->contains(node->toLocal(onScreen)))) return false;
    }
    return true;
}

void Node::visit(DrawList& list, const Transform& parentToScreen) const {
    if (!visible_ || scale_.x == 0 || scale_.y == 0) return;
    const Transform transform = parentToScreen * toParent();

    // The children are sorted, so one iterator serves both loops: those below zero go behind the
    // node's content, the rest over it.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->visit(list, transform);
    // An opacity of 0 hides this node's content but not its children. While a mask is being
    // written, the node draws regardless.
    if (color_.a > 0 || list.region().masking == Masking::Write) {
        // Set right before drawing, since the children visited above may have set layers of their
        // own.
        list.setLayer(globalZOrder_);
        draw(list, transform);
    }
    for (; child != children_.end(); ++child) (*child)->visit(list, transform);
}

}  // namespace fennimore
