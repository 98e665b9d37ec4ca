// The five-day cycle of login gifts, through which the streak of days moves (Days.h).
#pragma once

#include <array>
#include <string_view>

#include "core/state/Days.h"

namespace fennimore {

struct DailyGift {
    enum class Kind { Coins, Diamonds, GoldenBox };

    Kind kind;
    int amount = 0;
    std::string_view amountText = {};
};

inline constexpr int kGiftCycleDays = 5;

inline constexpr std::array<DailyGift, kGiftCycleDays> kDailyGifts{{
    {.kind = DailyGift::Kind::Coins, .amount = 5000, .amountText = "5000"},
    {.kind = DailyGift::Kind::Diamonds, .amount = 3, .amountText = "3"},
    {.kind = DailyGift::Kind::Coins, .amount = 100'000, .amountText = "1,00,000"},
    {.kind = DailyGift::Kind::Diamonds, .amount = 10, .amountText = "10"},
    {.kind = DailyGift::Kind::GoldenBox},
}};

/// The index in `kDailyGifts` of a day of the streak, which counts from 1.
constexpr int giftSlotOf(int streakDay) {
    return (streakDay - 1) % kGiftCycleDays;
}

}  // namespace fennimore
