// The car that the shop asked a rewarded video for. The shop and the daily gift share a reward flag, and
// this record tells whose a waiting reward is: while a car is reserved, every reward under the flag is the
// shop's, since the gift's own offer of a video is out of the player's reach. The shop ends it once it is
// owed nothing more, so that it stands across closed shops, kills and days exactly as long as a car does.
#pragma once

#include <optional>

namespace fennimore {

struct Reservation {
    int stage;
    int block;  ///< free when the video was asked for
    int level;
};

/// Replaces the reservation of the last video asked for.
void reserveVideoCar(const Reservation& car);
std::optional<Reservation> reservedVideoCar();
void endVideoCarReservation();

}  // namespace fennimore
