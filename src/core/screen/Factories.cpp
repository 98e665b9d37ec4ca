/*
 * Builds nodes straight onto a parent and tests points against their boxes. The sprite overloads
 * all end in the one that takes a `Picture`, and the label makers in `addLabel` or `hangLabel`.
 * The parent owns what is made, so a returned pointer is good only while the node lives.
 */
#include "core/screen/Factories.h"

#include <fmt/printf.h>

#include "core/Globals.h"
#include "core/Text.h"

namespace fennimore {
namespace {

constexpr float kTapEnlargement = 20;

// The position marks a point 0.7 along the label's height, not its middle: of a label 50 high, 35
// lie on one side and 15 on the other.
Label* hangLabel(Node& parent, std::string_view text, Font& font, Vec2 position, float size, int tag) {
    Label* label = parent.addChild(std::make_unique<Label>(std::string(text), font, size), 1, tag);
    label->setAnchor({0.5f, 0.7f});
    label->setPosition(position);
    return label;
}

}  // namespace

Sprite* createSprite(Node& parent, Picture picture, Vec2 position, int zOrder) {
    Sprite* sprite = parent.addChild(std::make_unique<Sprite>(std::move(picture)), zOrder);
    sprite->setPosition(position);
    return sprite;
}

Sprite* createSprite(Node& parent, std::string_view name, Vec2 position, int zOrder, From from) {
    return createSprite(parent, from == From::Frame ? framePicture(name) : filePicture(name), position,
                        zOrder);
}

Sprite* createSprite(Node& parent, std::string_view name, Vec2 position, From from) {
    return createSprite(parent, name, position, 0, from);
}

Sprite* createBackground(Node& parent, std::string_view name, std::string_view tallName) {
    return createSprite(parent, globals.isIphone5 && !tallName.empty() ? tallName : name, kWindowCentre);
}

Button* createButton(Node& parent, std::string_view file, Vec2 position, std::function<void()> action) {
    auto* button = parent.add<Button>(filePicture(file), std::move(action));
    button->setPosition(position);
    return button;
}

ProgressBar* createProgress(Node& parent, std::string_view frame, Vec2 position, ProgressBar::Fill fill) {
    auto* bar = parent.add<ProgressBar>(framePicture(frame), fill);
    bar->setPosition(position);
    return bar;
}

Font& languageFont(std::string_view file) {
    // The language is read at the call, so a label keeps the font that suited the language when it
    // was made.
    return globals.LanguageID == kEnglish ? fonts().file(file) : fonts().system(kSystemFont);
}

Label* addLabel(Node& parent, std::string_view text, const LabelStyle& style) {
    Label* label =
        parent.addChild(std::make_unique<Label>(std::string(text), languageFont(style.font), style.size),
                        style.zOrder, style.tag);
    label->setPosition(style.at);
    label->setAnchor(style.anchor);
    label->setBox(style.box);
    label->setTextColor(style.color);
    label->setAlignment(style.horizontal, style.vertical);
    label->setOverflow(style.overflow);
    return label;
}

Label* LabelCreate(Node& parent, std::string_view english, const LabelStyle& style) {
    return addLabel(parent, MultiLanguage(english), style);
}

Label* createLabel(Node& parent, std::string_view text, std::string_view font, Vec2 position, float size,
                   int tag) {
    return hangLabel(parent, text, languageFont(font), position, size, tag);
}

Label* createLabelSystem(Node& parent, std::string_view text, std::string_view fontName, Vec2 position,
                         float size, Color color, int tag) {
    Label* label = hangLabel(parent, text, fonts().system(fontName), position, size, tag);
    label->setTextColor(color);
    return label;
}

void wrapText(Label& label, Size box) {
    // Width follows the font size, so one step is enough: a label 250 wide at size 40, in a box
    // 200 wide, goes to 32. The box's height plays no part.
    if (label.width() > box.width)
        label.setFontSize(std::trunc(label.fontSize() * box.width / label.width()));
}

std::string getFormatedString(std::string_view format, int number) {
    return fmt::sprintf(format, number);
}

bool isTapped(const Node* node, const Touch& touch, bool enlarge) {
    // An empty box is turned away before it can grow, or a node without size could be tapped when
    // enlarged. The parent is needed because the box lies in its space, and the touch is converted
    // to that space.
    if (!node || !node->isVisible() || !node->parent() || node->boundingBox().empty()) return false;
    return node->boundingBox()
        .grown(enlarge ? kTapEnlargement : 0)
        .contains(node->parent()->toLocal(touch.location));
}

bool isObjectIntersect(Vec2 point, const Node& node, const Node& reference) {
    if (node.parent() == &reference) return node.boundingBox().contains(point);
    // Under any other parent the bounding box lies in the wrong space, so a box is rebuilt around
    // the node's position as the reference sees it.
    return Rect::at(node.positionIn(reference) - node.centre(), node.size()).contains(point);
}

bool isObjectIntersect2(const Node& a, const Node& b, const Node& reference) {
    // Only positions count, not sizes, and the limits are included: 80 across is still a hit, 81
    // is not.
    const Vec2 apart = a.positionIn(reference) - b.positionIn(reference);
    return std::abs(apart.x) <= 80 && std::abs(apart.y) <= 300;
}

}  // namespace fennimore
