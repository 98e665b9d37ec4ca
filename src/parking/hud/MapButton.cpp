/*
 * One sprite serves for both directions: its tag holds where the next tap leads, and the picture
 * changes with it. The count starts hidden, is revealed by the first count, and is then redrawn
 * when the number of cars changes.
 */
#include "parking/hud/MapButton.h"

#include "core/screen/Toolkit.h"
#include "parking/hud/CurrencyCounters.h"

namespace fennimore {
namespace {

constexpr int kToTrackTag = 1;
constexpr int kToLotTag = 2;
constexpr int kGlowTag = 121;

}  // namespace

MapButton::MapButton() {
    // Comes first, because the label and the glow are placed by the size that this picture gives
    // the button.
    setLeadsToLot(true);
    setPosition({581, 998});

    count_ = addLabel(*this, "",
                      {.at = {width() / 2 - 20, -30},
                       .size = 80,
                       .box = {60, 40},
                       .horizontal = HAlign::Left,
                       .anchor = {0, 0.5f}});
    count_->setOutline(kInk, 2);
    count_->setVisible(false);

    glow_ = createSprite(*this, "Common_MapButton_Glow.png", centre(), -1);
    glow_->setTag(kGlowTag);
    glow_->run(forever(fadeTo(0.4f, 150), fadeTo(0.4f, 255)));
}

bool MapButton::leadsToLot() const {
    return tag() == kToLotTag;
}

void MapButton::setLeadsToLot(bool toLot) {
    setFrame(toLot ? "Common_MapButton_Parking.png" : "Common_MapButton.png");
    setTag(toLot ? kToLotTag : kToTrackTag);
}

void MapButton::showFirstCount(int cars, int blocks) {
    cars_ = cars;
    count_->setText(fmt::format("{}/{}", cars, blocks));
    count_->setVisible(true);
}

void MapButton::showCount(int cars, int blocks) {
    if (!count_->isVisible() || cars == cars_) return;
    cars_ = cars;
    // With 4 blocks, 3 cars read 3/4 under a white glow, and a fourth car turns the text to Full
    // and the glow red.
    const bool full = cars >= blocks;
    count_->setText(full ? MultiLanguage("Full") : fmt::format("{}/{}", cars, blocks));
    glow_->setColor(full ? kRed : kWhite);
}

}  // namespace fennimore
