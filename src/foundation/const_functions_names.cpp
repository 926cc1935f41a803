#include <fmt/format.h>

#include <boost/describe/enum_to_string.hpp>
#include <optional>

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/card_shape.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"

namespace zelk::ConstFunctions {
namespace {

constexpr int kLastCardBack = 14;

std::optional<STRING_NUMBER> textOf(REWARD_TYPE type) {
    switch (type) {
        case REWARD_TYPE::CHIP: return STRING_NUMBER::WORD_CHIP_2;
        case REWARD_TYPE::GEM: return STRING_NUMBER::WORD_GEM;
        case REWARD_TYPE::CARD: return STRING_NUMBER::WORD_CARD_BACK;
        case REWARD_TYPE::COUPON_1: return STRING_NUMBER::WORD_COUPON;
        case REWARD_TYPE::VAULT_PERIOD: return STRING_NUMBER::BANK_USE_COUPON;
        case REWARD_TYPE::ZELKPOINT: return STRING_NUMBER::WORD_ZELKPOINT;
        case REWARD_TYPE::CHIP_2: return STRING_NUMBER::WORD_TOKEN;
        case REWARD_TYPE::RANDOM_POCKET: return STRING_NUMBER::ITEM_ETC_INFO_LUCKYBAG;
        case REWARD_TYPE::CHANCE_ITEM: return STRING_NUMBER::WORD_CHANCE_ITEM;
        case REWARD_TYPE::THANKS_COUPON: return STRING_NUMBER::WORD_THANKS_COUPON;
        case REWARD_TYPE::LADDER_COUNT: return STRING_NUMBER::WORD_LADDER;
        case REWARD_TYPE::THANKS_COUPON_USE_COUNT: return STRING_NUMBER::WORD_THANKS_COUPON_USE_COUNT;
        case REWARD_TYPE::GOLDHAMMER: return STRING_NUMBER::WORD_GOLDEN_HAMMER;
        case REWARD_TYPE::LOTTERY: return STRING_NUMBER::WORD_LOTTERY;
        case REWARD_TYPE::CW_REWARD_POINT: return STRING_NUMBER::WORD_REWARD_POINT;
        case REWARD_TYPE::KEY: return STRING_NUMBER::WORD_RANDOM_BOX_KEY;
        case REWARD_TYPE::CARD_COLLECTION: return STRING_NUMBER::WORD_ONDRA_CARD;
        default: return std::nullopt;
    }
}

std::string enumeratorName(REWARD_TYPE type) {
    const char* name = boost::describe::enum_to_string(type, nullptr);
    return name ? name : std::to_string(toInt(type));
}

}  // namespace

std::string GetRewardTypeString(REWARD_TYPE type) {
    const auto text = textOf(type);
    return text ? tr(*text) : enumeratorName(type);
}

std::string GetRewardTypeSpriteName(REWARD_TYPE type) {
    switch (type) {
        case REWARD_TYPE::CHIP: return "Icon_Money";
        case REWARD_TYPE::GEM: return "Icon_Dia";
        case REWARD_TYPE::ZELKPOINT: return "zelk_point";
        case REWARD_TYPE::CHIP_2: return "Icon_Token";
        default: return enumeratorName(type);
    }
}

std::string GetGameName(GAME_TYPE game) {
    switch (game) {
        case GAME_TYPE::BACCARAT: return tr(STRING_NUMBER::WORD_BACCARAT);
        case GAME_TYPE::BLACKJACK: return tr(STRING_NUMBER::WORD_BLACKJACK);
        case GAME_TYPE::POKER: return tr("GAME_NAME_POKER");
        case GAME_TYPE::BADUGI: return tr("GAME_NAME_BADUGI");
        case GAME_TYPE::HOLDEM: return tr("GAME_NAME_HOLDEM");
        case GAME_TYPE::BLACKJACK_SOLO: return tr("GAME_NAME_BLACKJACK_SOLO");
        case GAME_TYPE::GOSTOP: return tr("GAME_NAME_GOSTOP");
        case GAME_TYPE::SLOT: return tr(STRING_NUMBER::WORD_SLOT);
        default: return {};
    }
}

std::string GetCardBackName(int index) {
    // The backs for sale are counted from the one after the standard back.
    return index >= 0 && index < kLastCardBack ? Get_BagItemCardBackName(index + 1) : "";
}

std::string Get_BagItemCardBackName(int index) {
    return index >= 0 && index <= kLastCardBack ? fmt::format("card_Back{:02}", index) : "";
}

std::string CardString(int CardShape, int CardNumber) {
    const bool known = CardShape >= 0 && CardShape < toInt(CARD_SHAPE::COUNT);
    return fmt::format("{}{}", known ? ConstValues::CARD_SHAPE_ARRAY[CardShape] : "?", CardNumber);
}

}  // namespace zelk::ConstFunctions
