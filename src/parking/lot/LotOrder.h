// What the lot draws over what, from the back to the front.
#pragma once

namespace fennimore::lot_order {

// On the deck, above its road.
inline constexpr int kCar = 5;
inline constexpr int kBoxMarker = 10;
inline constexpr int kRobotCar = 10;
inline constexpr int kTrackGate = 51;
inline constexpr int kDraggedCar = 60;
inline constexpr int kMergeFlash = 100;

// On the lot.
inline constexpr int kDeck = 50;
inline constexpr int kBoxCar = 60;
inline constexpr int kRecalledCar = 100;
inline constexpr int kButtons = 1000;
inline constexpr int kOilCan = 1001;
inline constexpr int kHint = 1050;
inline constexpr int kBanner = 1100;
inline constexpr int kShop = 10000;

// On the play area.
inline constexpr int kGiftShop = 99999;
inline constexpr int kNewCarPopup = 1000000;
inline constexpr int kMessage = 1000000;

}  // namespace fennimore::lot_order
