#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "foundation/enums/declarations.h"

namespace zelk {

// A calendar moment, in UTC unless its maker says local.
struct DateTime {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace zelk

// Small helpers for every feature. A game adds its own geometry to this namespace from its folder; the helpers that
// need nodes are in node_functions.h.
namespace zelk::ConstFunctions {

// Amounts. Every division truncates.
std::string GetStringWith3Dot(int64_t value);                               // 1,234,567
std::string GetStringWith3DotSigned(int64_t value);                         // +1,234,567
std::string GetStringWith3DotMoney(int64_t value);                          // $1,234,567
std::string GetChipsString(int64_t nChip);                                  // K from 10,000,000, M from 1,000,000,000
std::string GetChipsString_BBCode(int64_t nChip, std::string_view BBCode);  // the same, with markup before the unit
std::string GetChipsString_K(int64_t nChip);                                // K from 100,000
std::string GetChipsShortStringForMark(int64_t nChip);                      // K, M and B; empty when negative
std::string GetChipsShortStringForMark_M(int64_t nChip);                    // K and M; empty when negative
std::string GetChips_Shop_KR(int64_t nChip);                                // 1억2천만345만6천789
std::string GetString_UnderZeroRate(double value);                          // 12.5%

// Time.
uint32_t UnixTimeNow();
DateTime UnixTime(double unixTimeStamp);
DateTime UnixTimeStampToDateTime(double unixTimeStamp);           // local
std::string GetDateStringFromUnixTime(uint32_t unixtime);         // 2021/1/13
std::string GetStringTime_Second(int64_t seconds, int maxUnits);  // "1h 1m "
std::string GetStringTime_Second_DD(int64_t seconds);             // "01:01:40", or "2day "
std::string GetLeftTimeString(int64_t seconds);                   // "2day 1h 1m"; empty below a minute

// Addresses.
std::string GetUserPicURL(std::string_view userid, int PhotoFolder);
std::string GetFamilyMarkURL(std::string_view prefix, int64_t familyId);
std::string GetNoticePicURL(int NoticeID);
std::string GetEventViewPicURL(std::string_view folder, int page, bool isLobby);
std::string GetEventViewSubPicURL(std::string_view folder, int page);
std::string GetGameCountEventPicURL(std::string_view folder, int number);
// A mail to support, at the server's address when it sent one, else at the edition's.
std::string GetMailString(std::string_view serverAddress = {});

// What a player typed.
bool CheckEmail(std::string_view str_email);
bool CheckPassword(std::string_view str_pw);
bool CheckNickName(std::string_view str_nickname);
bool IsUTF3Byte(std::string_view str);
bool IsValidStr(std::string_view text);
// The player's identity was verified within so many days.
bool IsAuthOK(int Day);

// Names. The sprite names are empty for an index that has none.
std::string GetRewardTypeString(REWARD_TYPE type);
std::string GetRewardTypeSpriteName(REWARD_TYPE type);
std::string GetGameName(GAME_TYPE game);
std::string GetCardBackName(int index);
std::string Get_BagItemCardBackName(int index);
std::string CardString(int CardShape, int CardNumber);

// Where a seat is drawn, when the own seat is drawn at `ownPlace`.
constexpr int screenPlace(int seat, int ownSeat, int seatCount, int ownPlace) {
    return ((seat + ownPlace - ownSeat) % seatCount + seatCount) % seatCount;
}
constexpr int GetScreenPos(int ab_pos, int myseat) {
    return screenPlace(ab_pos, myseat, 5, 2);
}
constexpr int GetScreenPos_BJ(int ab_pos, int myseat) {
    return screenPlace(ab_pos, myseat, 3, 1);
}
constexpr int GetScreenPos_PK(int ab_pos, int myseat) {
    return GetScreenPos(ab_pos, myseat);
}
constexpr int GetScreenPos_BD(int ab_pos, int myseat) {
    return GetScreenPos(ab_pos, myseat);
}
constexpr int GetScreenPos_HD(int ab_pos, int myseat) {
    return screenPlace(ab_pos, myseat, 9, 4);
}
// The seat drawn at a screen place of a five-seat table: the inverse of GetScreenPos.
constexpr int GetAnotherIndex(int screen_pos, int myseat) {
    return screenPlace(screen_pos, 2, 5, myseat);
}
constexpr int GetAnotherIndex_PK(int screen_pos, int myseat) {
    return GetAnotherIndex(screen_pos, myseat);
}
constexpr int GetAnotherIndex_BD(int screen_pos, int myseat) {
    return GetAnotherIndex(screen_pos, myseat);
}

// Colours, from channels of 0 to 255.
constexpr Color GetColorFromRGBA(float r, float g, float b, float a) {
    return {r / 255, g / 255, b / 255, a / 255};
}
constexpr Color GetColorFromRGB(float r, float g, float b) {
    return GetColorFromRGBA(r, g, b, 255);
}

// Tabs and buttons that are tinted by code.
Color GetChoice_Color_Text();
Color GetChoice_No_Color_Text();
Color GetChoice_Color_Botton();
Color GetChoice_No_Color_Botton();
Color GetDisable_Color_Text();
Color Get_Botton_Color_Normal();
Color Get_Botton_Color_Choise();
Color Get_Botton_Color_Disable();
Color GetChoice_Color_Text_NEW();
Color GetDisable_Color_Text_NEW();
Color GetChoice_No_Color_Botton_NEW();
Color GetDisable_Color_Botton_NEW();

}  // namespace zelk::ConstFunctions
