/*
 * Puts up sprites whose action sequences end by removing them, so the caller keeps no pointer and
 * has nothing to clean up. Two of them lie above everything else in their parent.
 */
#include "core/screen/effects/Notices.h"

#include <array>

#include "core/screen/Factories.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"

namespace fennimore {
namespace {

constexpr int kAboveEverything = 10000000;

struct Entrance {
    Vec2 anchor;
    Vec2 offset;
};
// Indexed by side - 1. The anchor is the edge that faces the side of entry, so the box comes to
// rest with that edge on the target.
constexpr std::array kEntrances{Entrance{{0, 0.5f}, {-500, 0}}, Entrance{{1, 0.5f}, {500, 0}},
                                Entrance{{0.5f, 1}, {0, 500}}, Entrance{{0.5f, 0}, {0, -500}}};

}  // namespace

void showItemLabel(Node& parent, std::string_view text, Vec2 position, int side, float holdSeconds) {
    Sprite* box = createSprite(parent, "ItemNameBox.png", {}, kAboveEverything);
    addLabel(*box, text,
             {.at = {143, 40},
              .size = 40,
              .box = {box->width() - 50, box->height() - 30},
              .color = {72, 22, 14},
              .vertical = VAlign::Top})
        ->setShadow(kBlack, {2, -2});
    // Side 1 with a target of (512, 384) starts at (12, 384). With a side outside 1 to 4 the box
    // keeps its default anchor and slides in from the parent's origin.
    if (side >= 1 && side <= std::ssize(kEntrances)) {
        box->setAnchor(kEntrances[side - 1].anchor);
        box->setPosition(position + kEntrances[side - 1].offset);
    }
    box->run(sequence(moveTo(0.2f, position), delay(holdSeconds), removeSelf()));
}

void noSpaceShow(Node& node, bool beside, int kind) {
    audio().playEffect("wrong tap.mp3");
    const char* picture = kind == 1 ? "CommonPanel_ItemNoSpace.png" : "CommonPanel_ItemNoSpace2.png";
    // A node without a parent gets the sign on itself, even when `beside` is asked for.
    Sprite* sign = beside && node.parent() ? createSprite(*node.parent(), picture, node.position(), 10)
                                           : createSprite(node, picture, node.centre(), 10);
    sign->setGlobalZOrder(1);
    sign->run(sequence(delay(0.2f), removeSelf()));
}

void SceneTransitionFade(Node& parent) {
    Sprite* dark =
        createSprite(parent, "Common_DarkTransparent.png", {512, 384}, kAboveEverything, From::File);
    dark->setOpacity(0);
    dark->run(sequence(fadeTo(1, 250), fadeOut(1), removeSelf()));
}

}  // namespace fennimore
