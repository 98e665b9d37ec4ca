// Nodes that take input, and the window-sized layer that screens are made of.
#pragma once

#include "engine/scene/Node.h"

namespace fennimore {

/// Touches go out in reverse draw order, also to invisible nodes. One that claims a touch gets its
/// moves and then its end or a cancel, even if it is switched off meanwhile.
class Responder : public Node {
public:
    /// Whether it claims the touch.
    virtual bool onTouchesBegan(const Touch&) { return false; }
    virtual void onTouchesMoved(const Touch&) {}
    virtual void onTouchesEnded(const Touch&) {}
    virtual void onTouchesCancelled(const Touch&) {}
    /// The back key, the only key there is. It reaches every responder that has keys switched on.
    virtual void onKeyReleased() {}

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// Whether a touch that it claims goes no further.
    bool swallowsTouches() const { return swallows_; }
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }
    bool areKeysEnabled() const { return keysEnabled_; }
    void setKeysEnabled(bool enabled) { keysEnabled_ = enabled; }

    /// For good: neither it nor any responder inside it hears of a touch or key again. If it swallows
    /// touches it goes on shielding what lies behind it.
    void deafen() { deaf_ = true; }
    bool wasDeafened() const { return deaf_; }
    /// It, or a responder above it, was deafened.
    bool isDeaf() const {
        const auto* above = ancestor<Responder>();
        return deaf_ || (above && above->isDeaf());
    }

private:
    bool deaf_ = false;
    bool touchEnabled_ = false;
    bool swallows_ = false;
    bool keysEnabled_ = false;
};

/// As large as the window, placed by its corner and scaled about its centre.
class Layer : public Responder {
public:
    Layer() {
        setSize(kWindow);
        setAnchor({0.5f, 0.5f});
        placeByCorner();
    }
};

/// The root of what is on screen.
class Scene : public Layer {};

}  // namespace fennimore
