/*
 * Stacks the pictures of a closed and an open box in one node and switches between them by
 * visibility. The kind chooses the box pictures and the caller's choice the prize, all of it fixed
 * at construction. Opening is a single step without animation, and there is no way back to closed.
 */
#include "core/screen/widgets/GiftBox.h"

#include <array>

#include "core/screen/Factories.h"
#include "engine/actions/Actions.h"

namespace fennimore {
namespace {

struct Look {
    std::string_view body;
    std::string_view openLid;
    std::string_view lights;
    std::string_view lid;
};

constexpr Look kGolden{.body = "GiftShopGoldenBox.png",
                       .openLid = "GiftShopGoldenopen.png",
                       .lights = "GiftShopGoldenlights.png",
                       .lid = "GiftShopGoldenclose.png"};
constexpr Look kSilver{.body = "GiftShopSilverBox.png",
                       .openLid = "GiftShopSilverBoxopen.png",
                       .lights = "GiftShopSilverBoxlights.png",
                       .lid = "GiftShopSilverBoxclose.png"};

/// In the order of `kBoosters`.
constexpr std::array<std::string_view, kBoosters.size()> kBoosterPictures{
    "GiftShopoil.png", "GiftShopmagnet.png", "GiftShopspeed2X.png", "GiftShoprainbow.png",
    "GiftShopcoin-truck.png"};

}  // namespace

GiftBox* GiftBox::addGolden(Node& parent, Booster booster) {
    // Boosters are numbered from 1 and the pictures from 0. The picture list has the length of
    // `kBoosters` and must keep its order, or a box would show the wrong prize.
    return parent.addChild(std::make_unique<GiftBox>(Kind::Golden, kBoosterPictures[numberOf(booster) - 1]),
                           kZOrder);
}

GiftBox* GiftBox::addSilver(Node& parent, std::string_view prizePicture) {
    return parent.addChild(std::make_unique<GiftBox>(Kind::Silver, prizePicture), kZOrder);
}

GiftBox::GiftBox(Kind kind, std::string_view prizePicture) {
    const Look& look = kind == Kind::Golden ? kGolden : kSilver;
    body_ = createSprite(*this, look.body, kPosition);
    openLid_ = createSprite(*this, look.openLid, {283, 606});
    lights_ = createSprite(*this, look.lights, kPosition);
    lid_ = createSprite(*this, look.lid, kPosition);
    prize_ = createSprite(*this, prizePicture, kPosition);
    // These three stay hidden until `open`, which shows them together and hides the lid.
    for (Sprite* inside : {openLid_, lights_, prize_}) inside->setVisible(false);
}

void GiftBox::squash() {
    // Body and lid run the same three steps of 0.1 s, so the lid keeps fitting. Both end at scale
    // 1, and the hidden parts are left alone.
    for (Sprite* outside : {body_, lid_}) {
        outside->run(sequence(scaleTo(0.1f, 1, 0.9f), scaleTo(0.1f, 0.9f, 1), scaleTo(0.1f, 1)));
    }
}

void GiftBox::open() {
    for (Sprite* inside : {openLid_, lights_, prize_}) inside->setVisible(true);
    lid_->setVisible(false);
}

}  // namespace fennimore
