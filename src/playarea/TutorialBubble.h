// The mascot's speech bubble and the spotlight that go with every lesson and first-use hint.
#pragma once

#include "engine/scene/Layer.h"

namespace fennimore {

class Label;

class TutorialBubble : public Layer {
public:
    /// Hidden. `onNext` runs a moment after the Next button is tapped.
    explicit TutorialBubble(std::function<void()> onNext);

    /// Translates the text.
    void pointAt(Vec2 target, float spotScale, std::string_view text);
    void dismiss();
    /// Also while it is still popping in.
    bool isShown() const { return scaleX() > 0 || isBusy(); }

    void showNextButton() { next_->setVisible(true); }
    /// Whether the Next button took the touch.
    bool tapNext(const Touch& touch);

private:
    Node* spotlight_;
    Node* bubble_;
    Label* text_;
    Node* next_;
    std::function<void()> onNext_;
};

}  // namespace fennimore
