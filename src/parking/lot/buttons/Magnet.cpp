/*
 * While the countdown of the button runs, a timer on the lot looks for two parked cars that can
 * merge and hands the first such pair to CarMerge. Starting and resuming both give the button a
 * callback that removes the timer, so the search ends with the run.
 */
#include "parking/lot/buttons/Magnet.h"

#include "parking/lot/LotLessons.h"
#include "parking/lot/LotOrder.h"
#include "parking/lot/cars/CarMerge.h"
#include "parking/popups/PowerupIndicator.h"

namespace fennimore {
namespace {

constexpr BoosterButton::Layout kLayout{.booster = Booster::Magnet,
                                        .picture = "Parking_BoosterMagnet.png",
                                        .position = {171, 160},
                                        .badge = {-20, 30},
                                        .mark = {-25, -15},
                                        .idleSeconds = 26,
                                        .timer = "magnetBoosterTimer"};

constexpr std::string_view kSearchTimer = "magnetBoosterCheck";
constexpr float kSearchSeconds = 2;
constexpr float kResumedSearchSeconds = 5;
// Comes on top of the 0.4 seconds of swinging, so a pulled pair that invents no level has merged
// 0.6 seconds after it was found.
constexpr float kPullSeconds = 0.2f;
constexpr int kBannerTag = 2323;

}  // namespace

Magnet::Magnet(Screen& lot, ParkingBlocks& blocks, CarMerge& merge, LotLessons& lessons)
    : lot_(lot),
      blocks_(blocks),
      merge_(merge),
      lessons_(lessons),
      button_(lot.addChild(std::make_unique<BoosterButton>(kLayout, lot.stage()), lot_order::kButtons)) {
    // A resumed run shows no banner and looks every 5 seconds, where a fresh one looks every 2.
    if (button_->resume([this] { stopSearching(); })) searchEvery(kResumedSearchSeconds);
}

void Magnet::start() {
    button_->start([this] { stopSearching(); });
    searchEvery(kSearchSeconds);
    open<PowerupIndicator>(lot_, lot_order::kBanner, kBannerTag)->PowerAction(Banner::Magnet);
    lessons_.boosterUsed();
}

void Magnet::searchEvery(float seconds) {
    lot_.schedule(kSearchTimer, seconds, [this] { magnetBoosterCheck(); });
}

void Magnet::stopSearching() {
    lot_.unschedule(kSearchTimer);
}

void Magnet::magnetBoosterCheck() {
    for (ParkingBlock& pulled : blocks_) {
        // canMergeWith refuses the block itself and cars that are not parked, so a pair already
        // merging is not pulled again.
        const auto matches = [&pulled](const ParkingBlock& other) { return other.canMergeWith(pulled); };
        if (ParkingBlock* target = blocks_.find(matches))
            return merge_.mergerCarEffect(*target, pulled, kPullSeconds);
    }
}

}  // namespace fennimore
