// The mid-game save that the measurements play: written between the first install (the title) and the
// play area, as the driver's shortcuts are.
#pragma once

#include "core/state/Keys.h"
#include "core/state/State.h"
#include "driver/Staging.h"

namespace fennimore {

/// Cars up to level 30, every lane open and a full lot, no two cars alike so that the magnet leaves them
/// there, ten of them on the track.
inline void stageBusyLot(int stagesOpen = 1) {
    inventUpTo(30);
    if (stagesOpen > 1) store().save(keys::unlockedStages, stagesOpen);
    openLanes(kLaneCount);
    for (int block = 1; block <= kParkingBlockCount; ++block) {
        setCarNumberAtParkingBlock(block, 18 + block, 1);
        setCarParkingBlocksCarRunningOnWhichTrack(block, block <= kLaneCount ? block : 0, 1);
    }
}

}  // namespace fennimore
