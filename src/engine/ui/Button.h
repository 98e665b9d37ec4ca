// A picture that acts when the finger is lifted on it. In a scroll view a drag scrolls the view and
// presses nothing.
#pragma once

#include "engine/assets/Picture.h"
#include "engine/scene/Layer.h"

namespace fennimore {

class ScrollView;

class Button : public Responder {
public:
    explicit Button(Picture picture, std::function<void()> action = {});

    void setAction(std::function<void()> action) { action_ = std::move(action); }
    void setPicture(Picture picture);
    std::string_view pictureName() const override { return picture_->name; }

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchesCancelled(const Touch& touch) override;

private:
    void draw(DrawList& list, const Transform& toScreen) const override;

    Picture picture_;
    std::function<void()> action_;
    ScrollView* list_ = nullptr;
    bool pressed_ = false;
};

}  // namespace fennimore
