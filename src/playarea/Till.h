// Credits what the track earns, and shows it: rising amounts, and coins that fly to the HUD.
#pragma once

#include "core/state/Terms.h"
#include "parking/StageScreen.h"

namespace fennimore {

class ParticleSystem;

class Till {
public:
    explicit Till(StageScreen& screen);

    void payAtGate(Coins amount, Vec2 gate);
    void payFromTruck(Coins amount, const Node& truck);
    /// The open lot hides the track, so its earnings come out of the way there.
    void flyCoinOverLot(float seconds);

    void createLabelCarCoin(Coins amount, Vec2 position);
    void coinAddEffect(Vec2 position, float seconds, int zOrder);

private:
    void creditInInstalments(Coins amount, float interval, const std::function<void()>& withEach);

    StageScreen& screen_;
    /// Holds the instalments still due, which are paid at the latest when it leaves with the screen.
    Node* pending_;
    ParticleSystem* gateBurst_;
};

}  // namespace fennimore
