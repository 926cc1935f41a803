/*
 * Fixes the message numbers and record layouts of the solo table's traffic in both directions. A
 * record without fields of its own is an alias of a shared payload, tagged with the solo domain
 * and a number; the others are structs that add fields to such a base. ZELK_RECORD ties each
 * struct to a size and an ordered list of fields, so a new or resized field means changing both
 * along with it. Several replies add a check of their amounts.
 */
#pragma once

// What the client and the server say to each other at the solo Blackjack table. One player plays three boxes, so
// `SeatIndex_` and every array of three go by box.

#include "games/blackjack/protocol/blackjack_round_records.h"

namespace zelk {

// Numbers of the requests, agreed with the server, so one side cannot change a value alone. They
// are independent of the replies' numbers: 9 asks for a shuffle here and marks a table sync in the
// enum below.
enum class INGAME_BJ_SOLO_MSG_C2S : uint8_t {
    READY_GAME = 1,
    BETTING = 2,
    DEAL = 3,
    FINISH_ANI = 4,
    GOTO_LOBBY = 5,
    REQ_SYNC = 6,
    CHOOSE_ACTION = 7,
    CHOOSE_INSURANCE_EVEN = 8,
    REQ_SHUFFLE = 9,
};

// Numbers of the replies and notices, which start from 0 where the requests start from 1. Each has
// its record below and its command in the routes, and a new one needs both.
enum class INGAME_BJ_SOLO_MSG_S2C : uint8_t {
    BURN_CARD = 0,
    START_BET = 1,
    RESULT_BET = 2,
    RESULT_DEAL = 3,
    RESULT_CHOOSE_ACTION = 4,
    RESULT_CHOOSE_INSURANCE_EVEN = 5,
    FIRST_CARD_DRAW = 6,
    ASK_INSURANCE_EVEN = 7,
    ASK_ACTION = 8,
    SYNC_TABLE_DATA = 9,
    RESULT_GAME = 10,
    RESULT_GOTO_LOBBY = 11,
    CHANGE_USER_CHIP = 12,
    GAME_HISTORY = 13,
    CUT_THE_DECK = 14,
    SHOE_STATUS = 15,
    MISSION_DATA = 16,
    RESULT_SHUFFLE = 17,
    POSSIBLE_SHUFFLE = 18,
};

// Tags a payload with the solo domain and a request number, so that a shared payload can serve
// several messages. UserOnData is the default: GOTO_LOBBY sends it as it is, and the structs below
// add their fields to it.
template <INGAME_BJ_SOLO_MSG_C2S Number, class Record = UserOnData>
using SoloRequest = As<Record, Domain::BlackjackSolo, Number>;

// The same for the other direction, with PacketBase2_S as the default payload.
template <INGAME_BJ_SOLO_MSG_S2C Number, class Record = PacketBase2_S>
using SoloReply = As<Record, Domain::BlackjackSolo, Number>;

using SEAT_BET_INFO_BJ_SOLO = banked::Amounts;

// The whole stakes of every box.
using BoxStakes = PerBlackjackSeat<SEAT_BET_INFO_BJ_SOLO>;

// Requests

using CS_BJ_SOLO_READY_GAME = SoloRequest<INGAME_BJ_SOLO_MSG_C2S::READY_GAME, CS_READY_INGAME>;
using CS_BJ_SOLO_FINISH_ANI = SoloRequest<INGAME_BJ_SOLO_MSG_C2S::FINISH_ANI, CS_FINISH_ANI>;
using CS_BJ_SOLO_GOTO_LOBBY = SoloRequest<INGAME_BJ_SOLO_MSG_C2S::GOTO_LOBBY>;
using CS_BJ_SOLO_REQ_SYNC = SoloRequest<INGAME_BJ_SOLO_MSG_C2S::REQ_SYNC>;
using CS_BJ_SOLO_REQ_SHUFFLE = SoloRequest<INGAME_BJ_SOLO_MSG_C2S::REQ_SHUFFLE, banked::ShuffleRequest>;

struct CS_BJ_SOLO_BET : SoloRequest<INGAME_BJ_SOLO_MSG_C2S::BETTING> {
    BoxStakes Bets_{};
};
ZELK_RECORD(CS_BJ_SOLO_BET, 156, Bets_);

struct CS_BJ_SOLO_DEAL : SoloRequest<INGAME_BJ_SOLO_MSG_C2S::DEAL> {
    BET_TYPE BetType_{};
    BoxStakes Bets_{};
};
// One more than the 156 of the bet record, for BetType_, so the size has no room for padding
// before the stakes.
ZELK_RECORD(CS_BJ_SOLO_DEAL, 157, BetType_, Bets_);

struct CS_BJ_SOLO_ACTION : SoloRequest<INGAME_BJ_SOLO_MSG_C2S::CHOOSE_ACTION> {
    // Names the box that acts; the request does not say which of the box's hands is meant.
    uint8_t SeatIndex_{};
    ACTION_BJ Selection_{};
};
ZELK_RECORD(CS_BJ_SOLO_ACTION, 14, SeatIndex_, Selection_);

// One answer for all the boxes that were asked.
struct CS_BJ_SOLO_INSURANCE_EVEN : SoloRequest<INGAME_BJ_SOLO_MSG_C2S::CHOOSE_INSURANCE_EVEN> {
    // A box that was not asked has an entry too, which keeps its zero value unless the caller
    // fills it.
    PerBlackjackSeat<InsuranceChoice> Selection_{};
};
ZELK_RECORD(CS_BJ_SOLO_INSURANCE_EVEN, 15, Selection_);

// Replies and notices

using SC_BJ_SOLO_BURNING = SoloReply<INGAME_BJ_SOLO_MSG_S2C::BURN_CARD>;
using SC_BJ_SOLO_RST_ACTION = SoloReply<INGAME_BJ_SOLO_MSG_S2C::RESULT_CHOOSE_ACTION, blackjack::ActionReply>;
using SC_BJ_SOLO_ASK_INSURANCE_EVEN =
    SoloReply<INGAME_BJ_SOLO_MSG_S2C::ASK_INSURANCE_EVEN, blackjack::InsuranceQuestion>;
using SC_BJ_SOLO_DO_ACTION = SoloReply<INGAME_BJ_SOLO_MSG_S2C::ASK_ACTION, blackjack::Turn>;
using SC_BJ_SOLO_RST_LEAVE_TABLE = SoloReply<INGAME_BJ_SOLO_MSG_S2C::RESULT_GOTO_LOBBY, LeaveTableReply>;
using SC_BJ_SOLO_GAME_HISTORY = SoloReply<INGAME_BJ_SOLO_MSG_S2C::GAME_HISTORY, blackjack::ShoeHistory>;
using SC_BJ_SOLO_CUT_THE_DECK = SoloReply<INGAME_BJ_SOLO_MSG_S2C::CUT_THE_DECK>;
using SC_BJ_SOLO_SHOE_STATUS = SoloReply<INGAME_BJ_SOLO_MSG_S2C::SHOE_STATUS, blackjack::ShoeStatus>;
using SC_BJ_SOLO_MISSION_DATA = SoloReply<INGAME_BJ_SOLO_MSG_S2C::MISSION_DATA, blackjack::Missions>;
using SC_BJ_SOLO_RESULT_SHUFFLE = SoloReply<INGAME_BJ_SOLO_MSG_S2C::RESULT_SHUFFLE, blackjack::ShuffleReply>;
using SC_BJ_SOLO_POSSIBLE_SHUFFLE = SoloReply<INGAME_BJ_SOLO_MSG_S2C::POSSIBLE_SHUFFLE, banked::ShuffleOffer>;

struct SC_BJ_SOLO_START_BETTING : SoloReply<INGAME_BJ_SOLO_MSG_S2C::START_BET> {
    uint8_t Time_{};
    int64_t CurChip_{};
};
// One more than the 18 of SC_BJ_SOLO_CHANGE_USER_CHIP, which has the same CurChip_ but no Time_.
ZELK_RECORD(SC_BJ_SOLO_START_BETTING, 19, Time_, CurChip_);

struct SC_BJ_SOLO_RST_BETTING : SoloReply<INGAME_BJ_SOLO_MSG_S2C::RESULT_BET> {
    BET_RESULT Result_{};
    BoxStakes Bets_{};
    int64_t LeftChip_{};

    // Looks at the stakes alone; Result_ and LeftChip_ are taken as they come.
    bool valid() const { return allValid(Bets_); }
};
ZELK_RECORD(SC_BJ_SOLO_RST_BETTING, 163, Result_, Bets_, LeftChip_);

struct SC_BJ_SOLO_RST_DEAL : SoloReply<INGAME_BJ_SOLO_MSG_S2C::RESULT_DEAL> {
    BET_RESULT Result_{};
    BET_TYPE BetType_{};
    BoxStakes Bets_{};
    int64_t LeftChip_{};

    // As in the bet reply, only the stakes are checked, and BetType_ is not.
    bool valid() const { return allValid(Bets_); }
};
ZELK_RECORD(SC_BJ_SOLO_RST_DEAL, 164, Result_, BetType_, Bets_, LeftChip_);

struct SC_BJ_SOLO_RST_INSURANCE_EVEN : SoloReply<INGAME_BJ_SOLO_MSG_S2C::RESULT_CHOOSE_INSURANCE_EVEN> {
    uint8_t SeatIndex_{};  // unread
    PerBlackjackSeat<InsuranceChoice> Selection_{};
    // By box, like Selection_, whereas LeftChip_ is a single balance for the player.
    PerBlackjackSeat<int64_t> InsuranceChip_{};
    int64_t LeftChip_{};

    // The choices and LeftChip_ are not looked at.
    bool valid() const { return banked::amountsFit(InsuranceChip_); }
};
ZELK_RECORD(SC_BJ_SOLO_RST_INSURANCE_EVEN, 46, SeatIndex_, Selection_, InsuranceChip_, LeftChip_);

struct SC_BJ_SOLO_FIRST_CARD_INFO : SoloReply<INGAME_BJ_SOLO_MSG_S2C::FIRST_CARD_DRAW, blackjack::FirstCards> {
    int64_t CurChip_{};  // unread
};
// CurChip_, the struct's own field, stands between inherited ones here, an order that the
// declarations could not give. Keep the list as it is when fields are moved in the struct.
ZELK_RECORD(SC_BJ_SOLO_FIRST_CARD_INFO, 39, IsPlay_, Cards_, RedCardPos_, CurChip_, PlayerPairType_);

struct SC_BJ_SOLO_TABLE_SYNC_DATA : SoloReply<INGAME_BJ_SOLO_MSG_S2C::SYNC_TABLE_DATA, blackjack::RoundSync> {
    SEAT_INFO_BJ SeatInfos_{};

    // The seat and the boxes are checked only if the seat is taken. With an empty seat their
    // content does not matter, because the model's Sync loads them under the same condition.
    bool valid() const {
        return RoundSync::valid() && (!SeatInfos_.isTaken() || (SeatInfos_.valid() && allValid(GameInfos_)));
    }
};
// SeatInfos_ is placed among the inherited fields, between CurHandIndex_ and DealerHand_.
ZELK_RECORD(SC_BJ_SOLO_TABLE_SYNC_DATA, 1163, Status_, BetLeftTime_, MyIndex_, CurActionIndex_, CurHandIndex_,
            SeatInfos_, DealerHand_, DealerHandState_, GameInfos_, RedCardPos_, SelectingInsEven_);

// The player's chips after the round are the `LeftChip_` of box 0.
struct SC_BJ_SOLO_GAME_RESULT : SoloReply<INGAME_BJ_SOLO_MSG_S2C::RESULT_GAME, blackjack::RoundResult> {
    int64_t ResultGem_{};
    REWARD_TYPE RewardType_{};  // of a level-up
    int64_t LevelUpReward_{};
    uint8_t ResultLevel_{};
    int32_t ResultExp_{};
    int32_t MaxExp_{};
    int64_t WinChip_Daily_{};
};
// The inherited ResultChip_, DealerCards_, RedCardPos_ and GameSeq_ are woven in among the
// struct's own fields. Swapping two entries would leave the size at 695, so the size alone does
// not reveal a wrong order.
ZELK_RECORD(SC_BJ_SOLO_GAME_RESULT, 695, ResultChip_, ResultGem_, RewardType_, LevelUpReward_, ResultLevel_, ResultExp_,
            MaxExp_, DealerCards_, RedCardPos_, WinChip_Daily_, GameSeq_);

// Carries no seat or box; the table applies it to the own seat.
struct SC_BJ_SOLO_CHANGE_USER_CHIP : SoloReply<INGAME_BJ_SOLO_MSG_S2C::CHANGE_USER_CHIP> {
    int64_t CurChip_{};
};
ZELK_RECORD(SC_BJ_SOLO_CHANGE_USER_CHIP, 18, CurChip_);

}  // namespace zelk
