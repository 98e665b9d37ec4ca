// A node that shows text, anchored at its centre. It is laid out when first measured or drawn after a
// change, so a list may hold hundreds that cost nothing until they scroll into view.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace fennimore {

enum class Overflow { None, Clamp, Shrink, ResizeHeight };
enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

class Label : public Node {
public:
    /// White, without a box, aligned left and top.
    Label(std::string text, Font& font, float fontSize);

    const std::string& text() const { return text_; }
    /// Costs nothing when it is the same text.
    void setText(std::string_view text);

    const Font& font() const { return *font_; }
    float fontSize() const { return fontSize_; }
    void setFontSize(float fontSize);
    /// After shrinking.
    float shownFontSize() const { return layout().fontSize; }

    /// The text wraps at the box's width, and the box is the label's size. A side of 0 follows the text.
    void setBox(Size box);
    void setOverflow(Overflow overflow);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    /// A box, shrink to fit, and an alignment: what most labels want.
    void fit(Size box, HAlign horizontal = HAlign::Centre, VAlign vertical = VAlign::Centre);

    Color textColor() const { return textColor_; }
    void setTextColor(Color color) { textColor_ = color; }
    /// 0 without an outline.
    float outlineWidth() const { return outlineWidth_; }
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset) { shadow_ = {color, offset}; }
    bool isBold() const { return bold_; }
    void setBold();
    void setUnderlined();

    Size size() const override;
    /// What its letters and outlines cover, in its own space: within its box, unless the text overflows.
    Rect inkBounds() const;

private:
    struct Shadow {
        Color color;
        Vec2 offset;
    };
    struct Setting {
        std::vector<Glyph> letters;  // with their boxes in the label's space
        std::vector<Glyph> outlines;
    };

    void changed();
    const TextLayout& layout() const;
    Setting typeset() const;
    void draw(DrawList& list, const Transform& toScreen) const override;

    std::string text_;
    Font* font_;
    float fontSize_;
    Size box_;
    Overflow overflow_ = Overflow::None;
    HAlign horizontal_ = HAlign::Left;
    VAlign vertical_ = VAlign::Top;
    Color textColor_;
    Color outlineColor_;
    float outlineWidth_ = 0;
    std::optional<Shadow> shadow_;
    bool bold_ = false;
    bool underlined_ = false;

    mutable std::optional<TextLayout> layout_;
    mutable std::optional<Setting> setting_;
};

}  // namespace fennimore
