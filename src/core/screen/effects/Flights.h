// What is owed to or by the player is settled here, exactly once and to the stage in which it began:
// rewards and payments that fly to their counter on the HUD, rewards that wait for a moment to be
// shown, and runs of payouts.
#pragma once

#include <functional>

#include "core/state/Iou.h"
#include "engine/scene/Node.h"

namespace fennimore {

/// Credited as the coins set off, which they do after `wait`.
void AddCoinToPanel(Node& parent, Vec2 start, Coins amount, float wait = 0);
/// Credited, or for a negative amount paid, when the flight ends 1.45 s after it sets off, which it
/// does after `wait`.
void AddDimondToPanel(Node& parent, Vec2 start, int amount, float wait = 0);
void AddEnergyToPanel(Node& parent, Vec2 start, int amount, float wait = 0);
/// Credited on arrival, 0.7 s later.
void AddLevelProgressToPanel(Node& parent, Vec2 start, float percent);

/// The balance less the payments still in flight: what a price must be tested against.
int spendableDiamonds();

/// What is owed from the frame of its cause until it is credited. It is credited when it falls due,
/// when its owner leaves, or when the app goes to the background; a game killed first has the next
/// launch credit it. It is a node of the owner, so that stopping the owner's actions loses nothing.
class Debt : public Node {
public:
    /// A run of payouts goes on after the background: only a kill there leaves it to the next launch.
    enum class Kind { Flight, Run };

    Debt(const Owed& owed, int stage, std::function<void()> show, Kind kind = Kind::Flight);
    ~Debt() override;

    Kind kind() const { return kind_; }

    /// For a run of payouts: credits `part` now, and owes `rest` from now on.
    void pay(const Owed& part, const Owed& rest);
    /// Ends it without crediting what is left, as when what would have earned it is gone.
    void forfeit();
    /// Credits what is owed now.
    void settle();

private:
    void end();

    Owed owed_;
    int stage_;
    Kind kind_;
    Iou iou_;
    std::function<void()> show_;
};

/// Books `owed` now and credits it after the delay, or earlier as a `Debt` is. `show` runs just after
/// the credit, to show it; it may use the owner and its children, which have left when
/// `owner.hasLeft()`. The caller states the amount here and nowhere else.
void settleAfter(Node& owner, float seconds, const Owed& owed, std::function<void()> show = {});
/// Books a whole run of payouts, which its holder pays in parts (`Debt::pay`). `settled` runs when
/// what was left is credited without the holder, on the owner's leaving. The background pays none of
/// it: the rest stays owed in the save, and the run goes on when the game comes back.
Debt& owePayouts(Node& owner, const Owed& whole, std::function<void()> settled);
/// Settles now all that is owed but the runs of payouts, as the game goes to the background: diamonds
/// and energy arrive without their sound.
void settleFlights();

}  // namespace fennimore
