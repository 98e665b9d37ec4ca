// One place in the lot: its car as shown and as saved. Every change goes through here, so the two agree.
#pragma once

#include <memory>

#include "core/screen/effects/Flights.h"
#include "engine/scene/Sprite.h"
#include "parking/CarSprite.h"

namespace fennimore {

class Label;
class ParticleSystem;

class ParkingBlock {
public:
    /// With the car that is saved for it.
    ParkingBlock(Node& deck, int stage, int number, Vec2 home);

    int number() const { return number_; }
    /// Of the car that stands here, or is flying here; 0 when there is none.
    int level() const { return level_; }
    Sprite& car() const { return *car_; }
    Picture carPicture() const;
    /// Where the car comes to rest. It moves as the car wanders or is put down.
    Vec2 home() const { return home_; }

    bool isFree() const;
    bool showsCar() const { return car_->isVisible(); }
    bool hasCarAt(Vec2 point) const { return showsCar() && car_->boundingBox().contains(point); }
    /// Only a parked car is within reach of the finger and the magnet.
    bool isParked() const { return state_ == State::Parked; }
    bool isOnTrack() const { return state_ == State::OnTrack; }
    bool isMerging() const { return state_ == State::Merging; }
    /// Between two movements, and wanted by nobody.
    bool isAtRest() const;
    bool canMergeWith(const ParkingBlock& other) const;

    /// A box car is on its way. It is saved at once, which holds the block and outlives any interruption.
    void await(int level, int boxPicture);
    /// A new car, with nothing left of the one that was here before.
    void park(int level);
    void vacate();
    void pulse();

    void lift();
    void release();
    void hopTo(Vec2 newHome);
    /// Moves the home sideways, the way that the car is drifting.
    void shiftHome(float step);
    /// Marks the car as a match for the one being dragged.
    void showRing(bool shown) { ring_->setVisible(shown); }
    /// Every frame.
    void keepMarkersUnderCar();

    void beginMerge();
    void promote();

    void leaveForTrack(int lane);
    /// The car is saved as parked, but stays out of reach until `finishReturn`.
    void beginReturn();
    void finishReturn() { enter(State::Parked); }

    // An oiled car's payouts are owed from the drop of the can, so that a kill loses none of them: what
    // is left is paid as the lot leaves, or else by the next launch. The background only pauses them.
    // A sale ends them, and so does a merge, as it is booked; until then the merge only holds them.
    bool isOiled() const { return oilRun_ != nullptr; }
    /// Each payout is worth `payout` for now.
    void oil(Coins payout);
    /// Credits the next payout.
    void payOil(Coins payout);
    Label& payoutLabel() const { return *payoutLabel_; }

private:
    enum class State { Empty, Awaiting, Parked, Dragged, Merging, OnTrack, Returning };

    void enter(State state);
    void showLevel(int level);
    void saveCar(int level);
    void calmDown();
    void endOil();

    int stage_;
    int number_;
    Vec2 home_;
    State state_ = State::Empty;
    int level_ = 0;
    int driftDirection_ = 0;
    int oilPayoutsLeft_ = 0;
    Debt* oilRun_ = nullptr;

    Sprite* tile_;
    CarSprite* car_;
    Sprite* arrow_;
    Label* payoutLabel_;
    Sprite* ring_;
    Sprite* boxMarker_;
    ParticleSystem* burst_;
};

}  // namespace fennimore
