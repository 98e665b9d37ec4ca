// Much is credited or paid a moment after the tap that earned it, when its animation ends. Meanwhile an
// IOU stands for it in the save, so that a game killed in that moment neither loses a reward nor dodges
// a price: the next launch honours what it finds.
#pragma once

#include "core/state/Terms.h"

namespace fennimore {

/// To the player; negative diamonds are owed by the player.
struct Owed {
    int diamonds = 0;
    int energy = 0;
    Coins coins = 0;
    float levelProgress = 0;
    /// Boxes whose booster is drawn as they are credited. Only saves from before the booster was drawn
    /// with its box still hold any.
    int goldenBoxes = 0;
    /// Units of each booster, by its number less one.
    std::array<int, kBoosters.size()> boosters{};

    static Owed ofBooster(Booster booster, int units = 1) {
        Owed owed;
        owed.boosters[numberOf(booster) - 1] = units;
        return owed;
    }
    Owed& operator+=(const Owed& more);
    bool operator==(const Owed&) const = default;
};

/// Pays what is owed, to the stage or, for diamonds and energy, to the player. What settles a debt and
/// what honours one after a kill both come here.
void credit(const Owed& owed, int stage);

class Iou {
public:
    Iou(const Owed& owed, int stage);
    /// Leaves the save as it is, as a kill would.
    ~Iou();
    Iou(const Iou&) = delete;
    Iou& operator=(const Iou&) = delete;

    /// In the frame in which the holder pays part of what it stood for: it stands for the rest from now on.
    void owe(const Owed& owed);
    /// In the frame in which the holder pays what it stood for.
    void tearUp();

    /// What the IOUs that stand will take from the player.
    static int diamondsToPay();
    /// At the launch: pays those that the last run left in the save.
    static void honourSaved();

private:
    static void saveTotals();

    Owed owed_;
    int stage_;
};

}  // namespace fennimore
