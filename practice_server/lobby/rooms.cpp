#include "practice_server/lobby/rooms.h"

#include <algorithm>
#include <array>

#include "foundation/enums/card_open_type.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "games/baccarat/protocol/baccarat_types.h"
#include "games/blackjack/protocol/blackjack_types.h"

namespace zelk::practice {
namespace {

constexpr int64_t kNoCeiling = 1'000'000'000'000'000;
constexpr int64_t kBetLimitInStakes = 500;
// A Go-Stop room's most to bring, in its least: also what the robot sits down with.
constexpr int64_t kGoStopCeilingInEntries = 200;

// Baccarat and Blackjack: a room's wallet holds five of these in a row, and the first is its least bet.
constexpr std::array<int64_t, kRoomCount + 4> kChips{1'000,   5'000,     10'000,    50'000,     100'000,
                                                     500'000, 1'000'000, 5'000'000, 10'000'000, 50'000'000};
// No room asks for more, so that a new player may try them all.
constexpr int64_t kDearestEntry = 2'000'000;

// The other games: each room's ante, big blind or price of a point. Every other amount is a multiple of it.
constexpr std::array<int64_t, kRoomCount> kStakes{1'000, 2'000, 4'000, 6'000, 10'000, 20'000};

int64_t stakeOf(uint8_t type) {
    return kStakes.at(type - 1);
}

bool isSideBet(GAME_TYPE game, int area) {
    return area >= (game == GAME_TYPE::BACCARAT ? toInt(BET_AREA::BA_TIE) : toInt(BET_AREA_BJ::PAIR_PP));
}

std::vector<LobbyTable> baccaratKinds() {
    std::vector<LobbyTable> kinds;
    for (const bool super6 : {false, true}) {
        for (const auto openType : {CARD_OPEN_TYPE::SQUEEZE, CARD_OPEN_TYPE::SLIDE, CARD_OPEN_TYPE::AUTO}) {
            kinds.push_back({.seats = 5, .openType = openType, .super6 = super6});
        }
    }
    return kinds;
}

// The Korean editions offer only tables with a bet limit.
std::vector<LobbyTable> pokerKinds(uint8_t roomType, std::initializer_list<uint8_t> sizes) {
    const int64_t limit = stakeOf(roomType) * kBetLimitInStakes;
    std::vector<LobbyTable> kinds;
    for (const REWARD_TYPE money : {REWARD_TYPE::CHIP, REWARD_TYPE::CHIP_2}) {
        for (const uint8_t seats : sizes) {
            for (const int64_t betLimit : {limit, limit, int64_t{0}})
                kinds.push_back({.seats = seats, .money = money, .betLimit = betLimit});
        }
    }
    return kinds;
}

std::vector<LobbyTable> tableKinds(GAME_TYPE game, uint8_t roomType) {
    switch (game) {
        case GAME_TYPE::BACCARAT: return baccaratKinds();
        case GAME_TYPE::BLACKJACK:
            return {
                {.seats = 3, .decks = 6}, {.seats = 3, .decks = 3}, {.seats = 3, .decks = 6}, {.seats = 3, .decks = 3}};
        case GAME_TYPE::POKER:
        case GAME_TYPE::BADUGI: return pokerKinds(roomType, {5});
        case GAME_TYPE::HOLDEM: return pokerKinds(roomType, {9, 6});
        default: return {};
    }
}

}  // namespace

banked::Room bankedRoom(GAME_TYPE game, uint8_t type) {
    const int64_t stake = kChips.at(type - 1);
    banked::Room room{
        .GameType_ = game, .Type_ = type, .MinMoney_ = std::min(stake * 10, kDearestEntry), .MaxMoney_ = kNoCeiling};
    std::copy_n(kChips.begin() + type - 1, room.BetChipValues_.size(), room.BetChipValues_.begin());
    room.MinBets_.fill(stake);
    for (int area = 0; int64_t& most : room.MaxBets_)
        most = stake * (isSideBet(game, area++) ? 100 : kBetLimitInStakes);
    return room;
}

AnteRoom anteRoom(uint8_t type) {
    return {.Type_ = type, .MinEnter_ = stakeOf(type) * 100, .MaxEnter_ = kNoCeiling, .Ante_ = stakeOf(type)};
}

HD_TABLE_INFO holdemRoom(uint8_t type) {
    const int64_t stake = stakeOf(type);
    return {.Type_ = type, .SB_ = stake / 2, .BB_ = stake, .MinBuyIn_ = stake * 50, .MaxBuyIn_ = stake * 200};
}

GOSTOP_TABLE_INFO goStopRoom(uint8_t type) {
    const int64_t least = stakeOf(type) * 100;
    return {.Type_ = type, .MinEnter_ = least, .MaxEnter_ = least * kGoStopCeilingInEntries, .Jum_ = stakeOf(type)};
}

int64_t leastMoney(GAME_TYPE game, uint8_t type) {
    switch (game) {
        case GAME_TYPE::POKER:
        case GAME_TYPE::BADUGI: return anteRoom(type).MinEnter_;
        case GAME_TYPE::HOLDEM: return holdemRoom(type).MinBuyIn_;
        case GAME_TYPE::GOSTOP: return goStopRoom(type).MinEnter_;
        default: return bankedRoom(game, type).MinMoney_;
    }
}

std::vector<LobbyTable> openingTables(GAME_TYPE game) {
    std::vector<LobbyTable> tables;
    for (uint8_t roomType = 1; roomType <= kRoomCount; ++roomType) {
        for (LobbyTable table : tableKinds(game, roomType)) {
            table.index = static_cast<uint16_t>(tables.size() + 1);
            table.roomType = roomType;
            // Uneven, but always with company and with a free seat.
            table.players = static_cast<uint8_t>(table.seats - 1 - (table.index + roomType) % ((table.seats + 1) / 2));
            tables.push_back(table);
        }
    }
    return tables;
}

}  // namespace zelk::practice
