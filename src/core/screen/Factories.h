// How screens make their sprites, labels and buttons, and test them for a tap. Every factory adds its
// node to the parent and returns it.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"

namespace fennimore {

inline constexpr std::string_view kRoundedFont = "ARLRDBD.ttf";
inline constexpr std::string_view kTitleFont = "American Patriot Normal.ttf";
inline constexpr std::string_view kSystemFont = "Arial Rounded MT Bold";

enum class From { Frame, File };

Sprite* createSprite(Node& parent, std::string_view name, Vec2 position, int zOrder = 0,
                     From from = From::Frame);
Sprite* createSprite(Node& parent, std::string_view name, Vec2 position, From from);
Sprite* createSprite(Node& parent, Picture picture, Vec2 position, int zOrder = 0);
/// A frame at the window's centre; the tall one, if given, on a tall screen.
Sprite* createBackground(Node& parent, std::string_view name, std::string_view tallName = {});

/// From an image file.
Button* createButton(Node& parent, std::string_view file, Vec2 position, std::function<void()> action = {});

/// From a frame. It starts empty.
ProgressBar* createProgress(Node& parent, std::string_view frame, Vec2 position,
                            ProgressBar::Fill fill = ProgressBar::Fill::Rightwards);

/// The font file in English, the system font in every other language.
Font& languageFont(std::string_view file);

struct LabelStyle {
    Vec2 at;
    float size = 30;
    Size box;  ///< none by default
    Color color = kWhite;
    std::string_view font = kRoundedFont;
    Overflow overflow = Overflow::Shrink;
    HAlign horizontal = HAlign::Centre;
    VAlign vertical = VAlign::Centre;
    Vec2 anchor{0.5f, 0.5f};
    int zOrder = 0;
    int tag = kNoTag;
};

/// The text as it is: `addLabel(*box, "12", {.at = box->centre(), .size = 50, .box = {50, 35}})`.
Label* addLabel(Node& parent, std::string_view text, const LabelStyle& style);
/// The same with the text translated.
Label* LabelCreate(Node& parent, std::string_view english, const LabelStyle& style);
/// Untranslated and white, aligned left and top, anchored at (0.5, 0.7), at z-order 1.
Label* createLabel(Node& parent, std::string_view text, std::string_view font, Vec2 position, float size,
                   int tag = kNoTag);
/// The same in a system font, whatever the language.
Label* createLabelSystem(Node& parent, std::string_view text, std::string_view fontName, Vec2 position,
                         float size, Color color, int tag = kNoTag);
/// Lowers the font size until the label is no wider than the box.
void wrapText(Label& label, Size box);

/// A printf format with one int.
std::string getFormatedString(std::string_view format, int number);

/// Whether the node is visible and its box, grown by 20 when enlarged, holds the touch.
bool isTapped(const Node* node, const Touch& touch, bool enlarge = false);
/// Whether the node's box holds a point of the reference node's space.
bool isObjectIntersect(Vec2 point, const Node& node, const Node& reference);
/// Whether two nodes are within 80 across and 300 up of each other.
bool isObjectIntersect2(const Node& a, const Node& b, const Node& reference);

}  // namespace fennimore
