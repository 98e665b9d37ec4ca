// What the upgrades page sells for diamonds, and what each purchase does.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/state/Terms.h"

namespace fennimore {

struct Upgrade {
    enum class Effect { BoosterUnit, TimeTravel, DoubleBalance, DoubleForever, FasterBox };

    std::string_view name;
    std::string_view description;
    int price;
    Effect effect = Effect::BoosterUnit;
    std::optional<Booster> booster = {};

    /// A booster is sold only in a stage that has unlocked it.
    bool isLocked(int stage) const;
    /// Whether another purchase would change nothing, for good.
    bool isSoldOut(int stage) const;
    /// Whether a purchase would change nothing now: sold out, or coins to be had from nothing.
    bool addsNothing(int stage) const;
    bool canBuy(int diamonds, int stage) const;
    /// The effect alone: nothing is paid or counted.
    void apply(int stage) const;

private:
    /// By the coin rows.
    Coins coinsAdded(int stage) const;
};

/// In the order of the list, which also numbers their pictures.
inline constexpr std::array kUpgrades{
    Upgrade{.name = "Money Truck",
            .description = "Put It On The Track And Tap Tap For Coins",
            .price = 10,
            .booster = Booster::MoneyTruck},
    Upgrade{.name = "Oil", .description = "Fill The Oil Get The Coins", .price = 5, .booster = Booster::Oil},
    Upgrade{.name = "Rainbow",
            .description = "Double The Coins On The Track",
            .price = 50,
            .booster = Booster::Rainbow},
    Upgrade{.name = "Speed 2X",
            .description = "Double The Speed Of Cars",
            .price = 30,
            .booster = Booster::Speed2X},
    Upgrade{.name = "Magnet", .description = "Auto Merge The Cars", .price = 20, .booster = Booster::Magnet},
    Upgrade{.name = "Time Travel",
            .description = "Get 3 Days Worth Of Coins, Right Now!!",
            .price = 500,
            .effect = Upgrade::Effect::TimeTravel},
    Upgrade{.name = "Double the coin",
            .description = "Instantly Double The Coins You Have!!",
            .price = 800,
            .effect = Upgrade::Effect::DoubleBalance},
    Upgrade{.name = "2X Coin",
            .description = "Double The Coins On The Track, Forever!!",
            .price = 1000,
            .effect = Upgrade::Effect::DoubleForever},
    Upgrade{.name = "Box Timer",
            .description = "Reduce The Drop Box Time",
            .price = 20,
            .effect = Upgrade::Effect::FasterBox},
};

}  // namespace fennimore
