/*
 * Mirrors one stage's saved track purchase. The constructor builds the nodes and ends with
 * refresh, which reads the saved state anew on each call and so can run every frame.
 */
#include "playarea/BoughtTrack.h"

#include "core/screen/Toolkit.h"
#include "shops/Catalogue.h"

namespace fennimore {

BoughtTrack::BoughtTrack(int stage)
    : stage_(stage), icon_(createSprite(*this, "ShopTrack0.png", {587, 196})) {
    icon_->setScale(0.5f);
    Sprite* coin = createSprite(*this, "Unlockcoin.png", icon_->position() + Vec2{-20, -60});
    factor_ = addLabel(*coin, "",
                       {.at = {coin->width(), coin->height() / 2},
                        .size = 20,
                        .horizontal = HAlign::Left,
                        .anchor = {0, 0.5f}});
    refresh();
}

void BoughtTrack::refresh() {
    // A value of -1 means that there is no track to show, and hides the icon and the factor
    // together.
    const int track = readWithin(keys::currentTrack(stage_), -1, static_cast<int>(kTracks.size()) - 1);
    setVisible(track >= 0);
    // The tag remembers the track shown, so the frame is looked up only when it changes.
    if (track >= 0 && track != icon_->tag()) {
        icon_->setFrame(fmt::format("ShopTrack{}.png", track));
        icon_->setTag(track);
    }
    factor_->setText(fmt::format("{:.2f}", getCurrentEarningOfCarTrack(stage_)));
}

}  // namespace fennimore
