/*
 * Builds the whole box in the constructor, out of child nodes. plate() computes the card and the
 * button pixel by pixel, and paragraph() makes the title and the text. The rows are created first,
 * because their heights decide the height of the card, and are then placed from the top down.
 * button_ keeps the button's sprite for isOnButton(); acting on a press is left to the caller.
 */
#include "engine/desktop/MessageBox.h"

#include <limits>

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace fennimore {
namespace {

constexpr int kAboveEverything = std::numeric_limits<int>::max();
constexpr float kCardWidth = 540;
constexpr float kMargin = 36;
constexpr float kTallestText = 640;
constexpr Size kButton{220, 76};
constexpr Color kInk = Color::hex(0x1b2140);

/// A rounded, outlined plate, shaded from top to bottom.
Picture plate(Size size, Color top, Color bottom) {
    constexpr float kPixelsPerPoint = 2, kRadius = 28, kOutline = 5;
    // Turns a depth in points into a blend share that runs over one pixel: 0.5 on the edge itself,
    // 1 from a quarter point inside, 0 from a quarter point outside.
    const auto coverage = [](float depth) { return std::clamp(depth * kPixelsPerPoint + 0.5f, 0.f, 1.f); };

    Image image{static_cast<int>(size.width * kPixelsPerPoint),
                static_cast<int>(size.height * kPixelsPerPoint)};
    for (int y = 0; y < image.height; ++y) {
        const Color fill = mix(top, bottom, static_cast<float>(y) / static_cast<float>(image.height));
        for (int x = 0; x < image.width; ++x) {
            const Vec2 offset = Vec2{x + 0.5f, y + 0.5f} * (1 / kPixelsPerPoint) - size.centre();
            // How far the pixel lies beyond a core that is kRadius smaller on each side, and 0
            // along an axis where it is within. On the 220 by 76 button the offset (100, 30) gives
            // (18, 20), of length 26.9, so the depth is 1.1 and the pixel belongs to the 5-point
            // outline.
            const Vec2 intoRim{std::max(std::abs(offset.x) - size.width / 2 + kRadius, 0.f),
                               std::max(std::abs(offset.y) - size.height / 2 + kRadius, 0.f)};
            const float depth = kRadius - intoRim.length();
            image.pixels.push_back(
                mix(Color{0, 0, 0, 0}, mix(kInk, fill, coverage(depth - kOutline)), coverage(depth)));
        }
    }
    const auto texture = std::make_shared<Texture>(std::move(image));
    return std::make_shared<PictureData>(PictureData{"", texture, texture->region(texture->box()), size});
}

std::unique_ptr<Label> paragraph(const std::string& text, float fontSize) {
    constexpr float kWidth = kCardWidth - 2 * kMargin;
    auto label = std::make_unique<Label>(text, fonts().system(""), fontSize);
    label->setTextColor(kInk);
    label->setAlignment(HAlign::Centre);
    label->setBox({kWidth, 0});
    if (label->height() > kTallestText) label->fit({kWidth, kTallestText});
    return label;
}

}  // namespace

MessageBox::MessageBox(const std::string& text, const std::string& title) {
    auto* dim = add<Sprite>(plainPicture(kWindow));
    dim->setPosition(kWindowCentre);
    dim->setColor(kBlack);
    dim->setOpacity(150);
    // Added ahead of the rows, but given its picture only when their heights are known.
    auto* card = add<Sprite>();

    // Top to bottom.
    std::vector<Node*> rows;
    if (title.find_first_not_of(' ') != title.npos) {
        auto* heading = addChild(paragraph(title, 38));
        heading->setBold();
        rows.push_back(heading);
    }
    rows.push_back(addChild(paragraph(text, 30)));
    rows.push_back(button_ = add<Sprite>(plate(kButton, Color::hex(0x8fe04a), Color::hex(0x36a530))));

    // One margin above the first row and one below each: rows of 40, 100 and 76 make 36 + 76 + 136
    // + 112 = 360.
    float height = kMargin;
    for (const Node* row : rows) height += row->height() + kMargin;
    card->setPicture(plate({kCardWidth, std::round(height)}, Color::hex(0xfffdf5), Color::hex(0xf6e3bd)));
    card->setPosition(kWindowCentre);
    float top = kWindowCentre.y + height / 2 - kMargin;
    for (Node* row : rows) {
        row->setPosition({kWindowCentre.x, top - row->height() / 2});
        top -= row->height() + kMargin;
    }

    auto* ok = add<Label>("OK", fonts().system(""), 36);
    ok->setOutline(kInk, 3);
    ok->setPosition(button_->position());
    // Has to come last, since it reaches only the children added so far.
    for (const auto& child : children()) child->setGlobalZOrder(kAboveEverything);
}

}  // namespace fennimore
