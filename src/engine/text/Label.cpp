/*
 * Lays out and draws styled text through two caches built on demand. layout_ holds the broken
 * lines and their font size, and setting_ holds the glyphs placed in the label's own coordinates.
 * Setters that affect either go through changed(), which drops both. Drawing then only applies the
 * screen transform and the colours to the finished setting.
 */
#include "engine/text/Label.h"

#include "engine/render/DrawList.h"

namespace fennimore {
namespace {

// In ems. The baseline lies so far below the middle of its line that capitals look centred.
constexpr float kBaselineBelowMiddle = 0.35f;
constexpr float kPlainGrowth = 0.011f;  // the open fonts are a little light beside the art
constexpr float kBoldGrowth = 0.026f;
constexpr float kUnderlineDepth = 0.14f;
constexpr float kUnderlineThickness = 0.07f;

/// Shrunk text stays this share of its box's width, so that it never touches what frames it.
constexpr float kFittedWidth = 0.94f;

/// 0, a half or all of the room that is left, for either kind of alignment.
float indent(auto alignment, float room) {
    // Relies on the enumerators' values 0, 1 and 2. A room of 30 gives 0, 15 or 30; a negative
    // room of -10, when centred, gives -5, so the text sticks out equally on both sides.
    return static_cast<float>(alignment) * room / 2;
}

}  // namespace

Label::Label(std::string text, Font& font, float fontSize)
    : text_(std::move(text)), font_(&font), fontSize_(fontSize) {
    setAnchor({0.5f, 0.5f});
}

// Both go together because the setting is derived from the layout.
void Label::changed() {
    layout_.reset();
    setting_.reset();
}

void Label::setText(std::string_view text) {
    // Setting the same text again keeps the caches.
    if (text == text_) return;
    text_ = text;
    changed();
}

void Label::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    changed();
}

void Label::setBox(Size box) {
    box_ = box;
    changed();
}

void Label::setOverflow(Overflow overflow) {
    overflow_ = overflow;
    changed();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    changed();
}

void Label::fit(Size box, HAlign horizontal, VAlign vertical) {
    setBox(box);
    setOverflow(Overflow::Shrink);
    setAlignment(horizontal, vertical);
}

void Label::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
    changed();
}

void Label::setBold() {
    bold_ = true;
    changed();
}

void Label::setUnderlined() {
    underlined_ = true;
    changed();
}

// A box side of 0 means unset and is taken from the layout. ResizeHeight takes the height from
// there even if the box has one.
Size Label::size() const {
    const bool fixedHeight = box_.height > 0 && overflow_ != Overflow::ResizeHeight;
    return {box_.width > 0 ? box_.width : layout().extent.width,
            fixedHeight ? box_.height : layout().extent.height};
}

Rect Label::inkBounds() const {
    if (!setting_) setting_ = typeset();
    Rect ink;
    for (const auto* glyphs : {&setting_->letters, &setting_->outlines}) {
        // The first box replaces the empty rectangle instead of being united with it, so the
        // origin does not count as ink.
        for (const Glyph& glyph : *glyphs) ink = ink.empty() ? glyph.box : ink.united(glyph.box);
    }
    return ink;
}

const TextLayout& Label::layout() const {
    if (!layout_) {
        const std::u32string text = decodeUtf8(text_);
        // Keeps the requested size at 1 or more, as sizes are later used as divisors.
        const float fontSize = std::max(fontSize_, 1.f);
        layout_ = overflow_ == Overflow::Shrink
                      ? TextLayout::fitted(*font_, text, fontSize, {box_.width * kFittedWidth, box_.height})
                      : TextLayout::wrapped(*font_, text, fontSize, box_.width);
    }
    return *layout_;
}

Label::Setting Label::typeset() const {
    const TextLayout& text = layout();
    const Size box = size();
    // The layout's size, not fontSize_, because shrinking may have reduced it.
    const float em = text.fontSize;
    const float lineHeight = font_->lineHeight() * em;
    const float growth = (bold_ ? kBoldGrowth : kPlainGrowth) * em;

    Setting setting;
    const auto set = [em, this](std::vector<Glyph>& glyphs, char32_t character, float grow, Vec2 pen) {
        const Glyph& glyph = font_->glyph(character, em, grow);
        // Blanks are not stored; the pen still moves on for them in the loop below.
        if (glyph.texture)
            glyphs.push_back({glyph.texture, glyph.region, Transform::of(pen, 0, {em, em})(glyph.box)});
    };
    // Heights count upwards, so lines are placed from `top` down. With a box of 100, text of 40
    // and an alignment of value 1, the first line's top is at 70.
    float top = box.height - indent(vertical_, box.height - text.extent.height);
    for (const TextLayout::Line& line : text.lines) {
        // Clamping drops whole lines, with one unit of tolerance. In a box of 50 with lines of 20
        // starting at its top, the third would span 10 to -10 and is left out.
        const bool clamped = overflow_ == Overflow::Clamp && (top - lineHeight < -1 || top > box.height + 1);
        // With a line height of 24 and an em of 20, the baseline lies 12 + 7 = 19 below the line's
        // top.
        const Vec2 start{indent(horizontal_, box.width - line.width * em),
                         top - lineHeight / 2 - kBaselineBelowMiddle * em};
        // Moves down before the skip, so that a dropped line still takes up its place.
        top -= lineHeight;
        if (clamped) continue;

        Vec2 pen = start;
        for (const char32_t character : line.text) {
            set(setting.letters, character, growth, pen);
            // Outlines are larger copies of the letters at the same pen position; only their rim
            // shows once draw() has painted the letters over them.
            if (outlineWidth_ > 0) set(setting.outlines, character, growth + outlineWidth_, pen);
            pen.x += font_->advance(character) * em;
        }
        if (!underlined_) continue;
        // The bar runs from the line's start to where the pen stopped, spaces included.
        if (const Glyph& bar = font_->glyph('_', em, 1); bar.texture) {
            // The solid middle of an underscore, stretched.
            setting.letters.push_back({bar.texture, Rect::at(bar.region.centre(), {}),
                                       Rect::at(start - Vec2{0, (kUnderlineDepth + kUnderlineThickness) * em},
                                                {pen.x - start.x, kUnderlineThickness * em})});
        }
    }
    return setting;
}

void Label::draw(DrawList& list, const Transform& toScreen) const {
    // Accents, outlines and overflowing lines may reach a little beyond the box.
    if (!list.shows(toScreen(bounds().grown(fontSize_ / 2)))) return;
    if (!setting_) setting_ = typeset();

    const auto paintAll = [&](const std::vector<Glyph>& glyphs, const Transform& transform, Color color) {
        for (const Glyph& glyph : glyphs)
            list.add(*glyph.texture, glyph.region, transform, glyph.box, color * paint());
    };
    // Painted first to lie underneath. It uses the outlines, if there are any, because they are
    // the wider shape.
    if (shadow_) {
        paintAll(outlineWidth_ > 0 ? setting_->outlines : setting_->letters,
                 toScreen * Transform{.origin = shadow_->offset}, shadow_->color);
    }
    paintAll(setting_->outlines, toScreen, outlineColor_);
    paintAll(setting_->letters, toScreen, textColor_);
}

}  // namespace fennimore
