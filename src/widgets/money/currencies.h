#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/enums/reward_type.h"
#include "foundation/user_info_manager.h"

namespace zelk {

// One kind of money that flies to the top bar.
struct FlyingCurrency {
    REWARD_TYPE type;
    // Ends the names of its nodes in the layout, as in "SP_Chip".
    std::string_view name;
    int64_t AccountState::* balance;
    // What the top bar shows, which lags behind the balance until the icons have landed.
    int64_t AccountState::* shown;
};

// In the order in which they fly.
inline constexpr std::array<FlyingCurrency, 4> kFlyingCurrencies{{
    {REWARD_TYPE::ZELKPOINT, "ZelkPoint", &AccountState::ZelkPoint_, &AccountState::REM_ZelkPoint_},
    {REWARD_TYPE::CHIP_2, "Token", &AccountState::Chip2_, &AccountState::REM_Chip2_},
    {REWARD_TYPE::CHIP, "Chip", &AccountState::Chip_, &AccountState::REM_Chip_},
    {REWARD_TYPE::GEM, "Gem", &AccountState::Gem_, &AccountState::REM_Gem_},
}};

// Null for a reward that is no money.
constexpr const FlyingCurrency* flyingCurrency(REWARD_TYPE type) {
    for (const FlyingCurrency& currency : kFlyingCurrencies) {
        if (currency.type == type) return &currency;
    }
    return nullptr;
}

}  // namespace zelk
