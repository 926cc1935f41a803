#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

#include "foundation/enums/declarations.h"
#include "foundation/enums/enum_numbers.h"

namespace zelk {

// Numbered from 0 to 39 in this order. CHIP_2 is tokens. COUNT is the number of kinds and never travels.
BOOST_DEFINE_FIXED_ENUM_CLASS(REWARD_TYPE, uint8_t, NONE, CHIP, GEM, REAL, CARD, COUPON_1, VAULT_PERIOD, MEMBERSHIP,
                              EMOTICON, SPECIAL_MISSION, SPECIAL_MISSION_DAILY, ZELKPOINT, CHIP_2, CHIP_DAILY,
                              CHIP2_DAILY, GEM_DAILY, NAME_CHANGE, RANDOM_POCKET, SLOT_FREE_SPIN, CHANGE_GOOD,
                              CHANCE_ITEM, THANKS_COUPON, LADDER_COUNT, THANKS_COUPON_USE_COUNT, USER_BOUGHT_CASH,
                              VAULT_CHIP, VAULT_CHIP2, VAULT_GEM, GOLDHAMMER, LOTTERY, JACKPOTWORD_TICKET, CW_SOLDIER,
                              CW_CITYGOLD, CW_REWARD_POINT, EVENT_APPLY_POINT, LUCKY_TICKET, INAPP_BONUS_COUPON, KEY,
                              CARD_COLLECTION, COMMISSION_DISCOUNT, COUNT)
static_assert(toInt(REWARD_TYPE::CHIP_2) == 12 && toInt(REWARD_TYPE::COMMISSION_DISCOUNT) == 39 &&
              toInt(REWARD_TYPE::COUNT) == 40);

}  // namespace zelk
