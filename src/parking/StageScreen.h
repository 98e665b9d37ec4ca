// What the lot, the HUD and their popups use of the play area above them.
#pragma once

#include "core/screen/Hosts.h"

namespace fennimore {

class Common_CarParkingView;
class CommonPlayArea_ScorePanel;

class StageScreen : public PlayArea {
public:
    /// The play area as the parent of popups.
    virtual Node& layer() = 0;
    /// The HUD is built first: its creation step cannot ask for the lot.
    virtual Common_CarParkingView& parkingView() = 0;
    virtual CommonPlayArea_ScorePanel& scorePanel() = 0;

    virtual void addCarToTrack(int slot, int block, int level) = 0;
    virtual void removeCarToTrack(int slot, int level) = 0;
    /// The parking block of the car that runs on a slot; 0 while the slot is free.
    virtual int blockOnSlot(int slot) const = 0;
    /// As it is left: the next screen of the stage puts each car back where it was.
    virtual void saveCarPlaces() = 0;

    virtual bool isBubbleShown() const = 0;
    virtual void showBubbleNextButton() = 0;

protected:
    ~StageScreen() = default;
};

}  // namespace fennimore
