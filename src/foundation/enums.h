#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <optional>
#include <type_traits>

// The enumerations that every feature shares. Their numbers travel in records and stored preferences.
namespace zelk {

// The number behind an enumerator, as an index or for a form field.
template <class Enum>
    requires std::is_enum_v<Enum>
constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}

// The enumerator for a number from outside, if it lies from first to last.
template <class Enum>
constexpr std::optional<Enum> enumBetween(int64_t number, Enum first, Enum last) {
    if (number < toInt(first) || number > toInt(last)) return std::nullopt;
    return static_cast<Enum>(number);
}

enum class GAME_TYPE : uint8_t { BACCARAT, BLACKJACK, POKER, BADUGI, HOLDEM, BLACKJACK_SOLO, GOSTOP, SLOT, COUNT };

enum class SCENE_INDEX : uint8_t {
    INTRO,
    LOBBY,
    INGAME_BACCARAT,
    INGAME_BLACKJACK,
    INGAME_POKER,
    INGAME_BADUGI,
    INGAME_HOLDEM,
    INGAME_BLACKJACK_SOLO,
    INGAME_GOSTOP,
    INGAME_DOVOVOR,  // the reel slot machine
};

// The edition of the app.
BOOST_DEFINE_FIXED_ENUM_CLASS(CLIENT_TYPE, uint8_t, UNKNOWN, KOREAN, ASIA, Selvar, Drellon, Pastrel, Vorrik, ZIDADO,
                              DEZEDI, Quindle)

// The store that the client buys through.
BOOST_DEFINE_FIXED_ENUM_CLASS(OPEN_MARKET_TYPE, uint8_t, UNKNOWN, M_ANDROID, M_IOS, M_ONESTORE, M_FACEBOOK, M_ZIDADO,
                              M_DEZEDI, M_PAYAPP, M_RE2)

// The kind of device that the client presents itself as.
BOOST_DEFINE_FIXED_ENUM_CLASS(RuntimePlatform, uint8_t, Android, IPhone, WebPlayer, Desktop)

enum class LOGIN_TYPE : uint8_t { NONE, GUEST, EMAIL, FACEBOOK, GOOGLE, NAVER, ZIDADO, APPLE };

// The login route that waits for the server's version answer.
enum class LOGINSTATE : uint8_t {
    LS_LOGOUT,
    LS_AUTOLOGIN,
    LS_CREATE_GUEST,
    LS_CREATE_USER,
    LS_CREATE_FACEBOOK_USER,
    LS_CREATE_GOOGLE_USER,
    LS_CREATE_APPLE_USER,
    LS_CREATE_NAVER_USER,
    LS_CREATE_ZIDADO_USER,
    LS_LOGIN,
    LS_LOGIN_FINISHED,
};

enum class LANGUAGE_TYPE : uint8_t { KOREAN = 1, ENGLISH, CHINESE, JAPANESE, INDONESIAN, THAI };

// Numbered from 0 to 39 in this order. CHIP_2 is tokens.
BOOST_DEFINE_FIXED_ENUM_CLASS(REWARD_TYPE, uint8_t, NONE, CHIP, GEM, REAL, CARD, COUPON_1, VAULT_PERIOD, MEMBERSHIP,
                              EMOTICON, SPECIAL_MISSION, SPECIAL_MISSION_DAILY, ZELKPOINT, CHIP_2, CHIP_DAILY,
                              CHIP2_DAILY, GEM_DAILY, NAME_CHANGE, RANDOM_POCKET, SLOT_FREE_SPIN, CHANGE_GOOD,
                              CHANCE_ITEM, THANKS_COUPON, LADDER_COUNT, THANKS_COUPON_USE_COUNT, USER_BOUGHT_CASH,
                              VAULT_CHIP, VAULT_CHIP2, VAULT_GEM, GOLDHAMMER, LOTTERY, JACKPOTWORD_TICKET, CW_SOLDIER,
                              CW_CITYGOLD, CW_REWARD_POINT, EVENT_APPLY_POINT, LUCKY_TICKET, INAPP_BONUS_COUPON, KEY,
                              CARD_COLLECTION, COMMISSION_DISCOUNT)
static_assert(toInt(REWARD_TYPE::CHIP_2) == 12 && toInt(REWARD_TYPE::COMMISSION_DISCOUNT) == 39);

enum class MEMBERSHIP_TYPE : uint8_t { NONE, ECONOMIE, BUSINESS, FIRSTCLASS, WELCCOME };

// Indexes of the server's feature switches.
enum class FUNCTION_METHOD_TYPE : uint8_t { METHOD_RANK, METHOD_USERINFO, METHOD_LOSELIMITMAX };

// How the lobby lists a game's tables.
enum class NODE_E_SHOW_TABLE_TYPE : uint8_t { ESTT_SHOW_CATEGORY_WITH_PLAYERCOUNT, ESTT_SHOW_CATEGORY, ESTT_SHOW_ROOM };

enum class NOTICE_TYPE : uint8_t { NONE, TEXT, PHOTO };

enum class CARD_SHAPE : uint8_t { SPADE, DIAMOND, HEART, CLOVER, COUNT };

// Layers of nodes. A table's camera takes GAME_MAIN; whatever no camera takes is drawn as interface.
enum class GAME_LAYER : uint8_t {
    LOBBY_UI = 1,
    INGAME_UI = 2,
    GAME_MAIN = 8,
    BASE_UI = 10,
    ANIMATION_UI,
    UPPER_UI,
    CARD_UI,
    SQUEEZECARD,
    POPUP_LAYER,
};

// How a Baccarat card is turned over.
enum class CARD_OPEN_TYPE : uint8_t { NONE, AUTO, SLIDE, SQUEEZE };

}  // namespace zelk
