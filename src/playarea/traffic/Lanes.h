// The ten lanes of a stage, with the saved count of their cars and what these earn together.
#pragma once

#include "playarea/traffic/Lane.h"

namespace fennimore {

class Lanes {
public:
    Lanes(StageScreen& screen, const Course& course);

    /// Null for a number that is no slot.
    Lane* find(int slot);
    int blockOn(int slot) const;

    /// Does nothing when the track is full or the slot is taken. Counts a car on rent.
    void add(int slot, int block, int level);
    /// The same for a car that was already on the track when the screen was left: it is no new rental.
    void putBack(int slot, int block, int level);
    void remove(int slot);
    void step(Till& till);
    /// Where each car is, with the keys of the background step: as the screen is left, as cars come and go,
    /// and now and then while they run.
    void savePlaces() const;

    /// On the HUD and in `TotalEarningPerSecond`.
    void showEarnings();
    /// The same, and in the save without the rainbow, from which idle earnings and Time Travel pay.
    void saveEarnings();

private:
    bool isSlot(int slot) const { return slot >= 1 && slot <= std::ssize(lanes_); }
    /// Summed anew each time, so that it cannot drift from the cars.
    Coins carsEarnings() const;
    /// The same, doubled while the rainbow runs.
    Coins earnings() const;
    bool place(int slot, int block, int level);
    void carsChanged();

    StageScreen& screen_;
    int stage_;
    std::vector<Lane> lanes_;
    /// As last shown, to see when a track bought or a booster changes what the cars earn.
    Coins shownEarnings_ = 0;
};

}  // namespace fennimore
