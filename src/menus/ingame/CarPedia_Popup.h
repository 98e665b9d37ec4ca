// The encyclopaedia: a carousel of the stage's cars, with the name and earnings of the one in the middle.
#pragma once

#include <vector>

#include "core/screen/Screen.h"

namespace fennimore {

class Label;
class ScrollView;

class CarPedia_Popup : public ScreenOf<CarPedia_Popup> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;
    void ActionPressed() {}

private:
    void update(float seconds) override;

    void buildCarousel();
    /// Returns the label for the value.
    Label* addFact(std::string_view caption, float y);
    void describe(int level);

    ScrollView* carousel_ = nullptr;
    std::vector<Node*> cards_;  ///< by level - 1
    int describedLevel_ = 0;
    Label* name_ = nullptr;
    Label* earnings_ = nullptr;
    Node* close_ = nullptr;
};

}  // namespace fennimore
