// Where the words on the screen stand against the edges of the screen and of the pictures they are written
// on. The pictures' edges are told from drawings of the screen with the words and the pictures changed: no GL
// is read but the screen's pixels.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Text.h"
#include "core/screen/widgets/HintAnimation.h"
#include "driver/Driver.h"
#include "driver/Tour.h"
#include "engine/text/Label.h"

namespace fennimore {
namespace {

/// Farther than this from the edge, a caption has room enough.
constexpr float kAmpleRoom = 40;
/// Of one colour channel, out of 255: less is the rounding of blending.
constexpr int kVisibleChange = 16;
/// How near the letters that show must come to the letters' box for a text to show whole.
constexpr float kWholeText = 2;

/// The pixels in which two drawings of the screen differ.
class Changes {
public:
    Changes(const Image& one, const Image& other) : width_(one.width), changed_(one.pixels.size()) {
        const auto apart = [](std::uint8_t a, std::uint8_t b) { return std::abs(int{a} - int{b}); };
        for (size_t i = 0; i < changed_.size(); ++i) {
            const Color a = one.pixels[i];
            const Color b = other.pixels[i];
            changed_[i] = std::max({apart(a.r, b.r), apart(a.g, b.g), apart(a.b, b.b)}) > kVisibleChange;
        }
    }

    Changes& operator|=(const Changes& other) {
        for (size_t i = 0; i < changed_.size(); ++i) changed_[i] = changed_[i] || other.changed_[i];
        return *this;
    }

    /// At a point of the screen, whose origin is at the bottom left.
    bool at(Vec2 point) const {
        const auto x = static_cast<int>(std::floor(point.x));
        const auto y = height() - 1 - static_cast<int>(std::floor(point.y));
        return x >= 0 && y >= 0 && x < width_ && y < height() &&
               changed_[static_cast<size_t>(y) * width_ + x];
    }

    /// The smallest box around the changes within a box.
    Rect extentWithin(const Rect& box) const {
        Rect extent;
        const auto from = [](float edge) { return static_cast<int>(std::floor(edge)); };
        for (int y = from(box.bottom); static_cast<float>(y) < box.top; ++y) {
            for (int x = from(box.left); static_cast<float>(x) < box.right; ++x) {
                const Rect pixel = Rect::at({static_cast<float>(x), static_cast<float>(y)}, {1, 1});
                if (at(pixel.centre())) extent = extent.empty() ? pixel : extent.united(pixel);
            }
        }
        return extent;
    }

private:
    int height() const { return static_cast<int>(changed_.size()) / width_; }

    int width_;
    std::vector<bool> changed_;
};

/// From the edge of the letters, away from them by `step` (a point across or up): how far the picture goes
/// on, or, below 0, how far back under the letters it begins.
float roomFrom(const std::function<bool(Vec2)>& picture, Vec2 edge, Vec2 step) {
    const auto shows = [&](float points) { return picture(edge + step * (points + 0.5f)); };
    float points = 0;
    if (shows(0)) {
        while (points < kAmpleRoom && shows(points + 1)) ++points;
        return points + 1;
    }
    while (points < kAmpleRoom && !shows(-points - 1)) ++points;
    return -points;
}

/// Whether the lists that a node scrolls in show the whole of it.
bool isWhole(const Node& node) {
    const Rect box = node.toScreen()(node.bounds());
    for (const Node* each = node.parent(); each; each = each->parent()) {
        if (const auto clip = each->clip(); clip && !each->toScreen()(*clip).contains(box)) return false;
    }
    return true;
}

/// Whether a picture drawn later covers all of it, as the dark backdrop of a popup does.
bool isCovered(const Shown& node, const std::vector<Shown>& tree) {
    bool later = false;
    for (const Shown& each : tree) {
        if (later && !each.picture.empty() && each.node->opacity() > 0 && each.box.contains(node.box))
            return true;
        later = later || each.node == node.node;
    }
    return false;
}

/// A part of a tutorial's hint, which comes and goes over everything.
bool isHint(const Node& node) {
    for (const Node* each = &node; each; each = each->parent()) {
        if (dynamic_cast<const HintAnimation*>(each)) return true;
    }
    return false;
}

/// A node at opacity 0 is not drawn, but its children are.
void leaveOut(Node& node) {
    node.setOpacity(0);
}

void blacken(Node& node) {
    node.setColor({0, 0, 0});
}

struct Written {
    const Label* label;
    Rect ink;
};

/// The screen drawn with some nodes changed, which are then put back.
class Drawings {
public:
    Drawings(Driver& game, std::vector<Node*> hints, std::vector<Node*> texts, std::vector<Node*> pictures)
        : game_(game), hints_(std::move(hints)), texts_(std::move(texts)), pictures_(std::move(pictures)) {}

    /// Without the hints, with or without the texts, and with the pictures changed.
    Image draw(bool withTexts, void (*changePicture)(Node&)) {
        struct Before {
            Node* node;
            Color color;
            int opacity;
        };
        std::vector<Before> before;
        const auto change = [&before](Node& node, void (*how)(Node&)) {
            before.push_back({&node, node.color(), node.opacity()});
            how(node);
        };
        for (Node* hint : hints_) change(*hint, leaveOut);
        if (!withTexts) {
            for (Node* text : texts_) change(*text, leaveOut);
        }
        if (changePicture) {
            for (Node* picture : pictures_) change(*picture, changePicture);
        }
        Image drawn = game_.screenshot();
        for (const Before& each : before) {
            each.node->setColor(each.color);
            each.node->setOpacity(each.opacity);
        }
        return drawn;
    }

private:
    Driver& game_;
    std::vector<Node*> hints_;
    std::vector<Node*> texts_;
    std::vector<Node*> pictures_;
};

/// A text shown whole and uncovered, apart from a tutorial's hint.
bool isReadable(const Shown& shown, const std::vector<Shown>& tree) {
    return !isHint(*shown.node) && shown.node->opacity() > 0 && isWhole(*shown.node) &&
           !isCovered(shown, tree);
}

/// Whether a text is the translation of `english` with a number in place of "{}". Only the translation with 1
/// is looked up: a text that the table lacks would be logged as untranslated.
bool translates(std::string_view text, std::string_view english) {
    const std::string one = MultiLanguage(fmt::format(fmt::runtime(english), 1));
    const size_t at = one.find('1');
    if (at == std::string::npos) return false;
    const std::string_view before = std::string_view(one).substr(0, at);
    const std::string_view after = std::string_view(one).substr(at + 1);
    if (text.size() <= before.size() + after.size() || !text.starts_with(before) || !text.ends_with(after))
        return false;
    const std::string_view number = text.substr(before.size(), text.size() - before.size() - after.size());
    return std::ranges::all_of(number, [](unsigned char each) { return std::isdigit(each); });
}

}  // namespace

bool Caption::isCramped(std::string_view stop) const {
    for (const LayoutRoom& layout : kLayoutRooms) {
        if (layout.stop == stop && (text == layout.english || translates(text, layout.english)))
            return room < layout.room;
    }
    return room < kLeastRoom * size;
}

std::vector<TextOnScreen> textsOnScreen() {
    const std::vector<Shown> tree = screenTree();
    std::vector<TextOnScreen> texts;
    for (const Shown& each : tree) {
        const auto* label = dynamic_cast<const Label*>(each.node);
        if (!label || !isReadable(each, tree)) continue;
        const Rect ink = label->toScreen()(label->inkBounds());
        if (ink.empty()) continue;
        const float room = std::min({ink.left - kWindowRect.left, kWindowRect.right - ink.right,
                                     ink.bottom - kWindowRect.bottom, kWindowRect.top - ink.top});
        texts.push_back({label->text(), room});
    }
    return texts;
}

std::vector<Caption> captionsOnPictures(Driver& game) {
    const std::vector<Shown> tree = screenTree();
    const auto isShown = [&tree](const Node* node) {
        return std::ranges::any_of(tree, [node](const Shown& each) { return each.node == node; });
    };
    std::vector<Node*> hints;
    std::vector<Node*> texts;
    std::vector<Node*> pictures;
    std::vector<Written> written;
    for (const Shown& each : tree) {
        if (isHint(*each.node)) {
            hints.push_back(each.node);
            continue;
        }
        const auto* label = dynamic_cast<const Label*>(each.node);
        if (!label) continue;
        texts.push_back(each.node);
        Node* picture = label->parent();
        const Rect ink = label->toScreen()(label->inkBounds());
        if (ink.empty() || label->opacity() == 0 || picture->pictureName().empty() || !isShown(picture) ||
            !isWhole(*picture) || isCovered(each, tree)) {
            continue;
        }
        written.push_back({label, ink});
        if (std::ranges::find(pictures, picture) == pictures.end()) pictures.push_back(picture);
    }
    if (written.empty()) return {};

    // Where a picture is covered, neither leaving it out nor blackening it changes the screen. Where it
    // shows, one of the two does, unless it is as black as what lies under it.
    Drawings drawings(game, std::move(hints), std::move(texts), std::move(pictures));
    const Image wordless = drawings.draw(false, nullptr);
    const Changes letters(drawings.draw(true, nullptr), wordless);
    Changes shownOfPictures(wordless, drawings.draw(false, leaveOut));
    shownOfPictures |= Changes(wordless, drawings.draw(false, blacken));

    std::vector<Caption> captions;
    for (const auto& [label, ink] : written) {
        const Node& picture = *label->parent();
        const Rect area = picture.toScreen()(picture.bounds());
        const auto onPicture = [&](Vec2 point) { return area.contains(point) && shownOfPictures.at(point); };
        if (!onPicture(ink.centre())) continue;  // a text beside its picture, such as a name under it
        const Rect shown = letters.extentWithin(ink);
        if (shown.empty() || shown.left > ink.left + kWholeText || shown.right < ink.right - kWholeText ||
            shown.bottom > ink.bottom + kWholeText || shown.top < ink.top - kWholeText) {
            continue;  // partly under something else
        }
        // Beside the letters on three rows, and above and below them on three columns.
        float room = kAmpleRoom;
        for (const float share : {0.25f, 0.5f, 0.75f}) {
            const float x = mix(ink.left, ink.right, share);
            const float y = mix(ink.bottom, ink.top, share);
            room = std::min({room, roomFrom(onPicture, {ink.left, y}, {-1, 0}),
                             roomFrom(onPicture, {ink.right, y}, {1, 0}),
                             roomFrom(onPicture, {x, ink.bottom}, {0, -1}),
                             roomFrom(onPicture, {x, ink.top}, {0, 1})});
        }
        const float size = label->shownFontSize() * std::abs(label->toScreen().xAxis.x);
        captions.push_back({label->text(), std::string(picture.pictureName()), room, size});
    }
    return captions;
}

}  // namespace fennimore
