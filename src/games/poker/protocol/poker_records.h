#pragma once

// What the client and the server say to each other at a seven-card table.

#include "games/common/model/poker_hand_rank.h"
#include "games/common/protocol/five_seat_records.h"
#include "games/common/protocol/table_chat_records.h"

namespace zelk {

enum class PK_INGAME_MSG_C2S : uint8_t {
    READY_GAME = 1,
    CHOOSE_CARD_DRAW = 2,
    CHOOSE_CARD_OPEN = 3,
    BETTING = 4,
    FINISH_ANI = 5,
    GOTO_LOBBY = 6,
    RESERVE_OUT = 7,
    CHAT = 8,
    EMOTICON = 9,
    REQ_SYNC = 10,
};

enum class PK_INGAME_MSG_S2C : uint8_t {
    JOIN_PLAYER = 0,
    SYNC_TABLE = 1,
    FIRST_CARD_INFO = 2,
    RESULT_CHOOSE_CARD_DRAW = 3,
    RESULT_CHOOSE_CARD_OPEN = 4,
    CHOOSE_BET = 5,
    RESULT_BET = 6,
    CARD_4 = 7,
    CARD_5 = 8,
    CARD_6 = 9,
    CARD_HIDDEN = 10,
    GAME_RESULT = 11,
    LEAVE_PLAYER = 12,
    RESULT_CHAT = 13,
    RESULT_EMOTICON = 14,
    START_COUNT = 15,
    RESULT_GOTO_LOBBY = 16,
    CANCEL_START = 17,
    RESERVED_EXIT = 18,
    SYNC_TABLE_DATA = 19,  // has no known layout: accepted and dropped
    MISSION_DATA = 20,
};

enum class PK_TABLE_STATE : uint8_t {
    WAIT = 1,
    READY_TIME,
    WAIT_CHOOSE_CARD,  // four cards are dealt; each player discards one and picks one to show
    DRAW_CARD_4,
    BETTING_4,
    DRAW_CARD_5,
    BETTING_5,
    DRAW_CARD_6,
    BETTING_6,
    DRAW_CARD_7,
    BETTING_7,
    RESULT,
};

enum class PK_PLAY_STATE : uint8_t {
    NONE,
    CHOOSE_CARD_DRAW,
    CHOOSE_CARD_OPEN,
    CHOOSE_DONE,
    BET,
    BET_WAIT,
    BET_DONE,
    DIE
};

using PK_ACTION = five_seat::Action;
using PK_SEAT_STATE = five_seat::SeatState;
using PK_BET_RESULT = five_seat::BetResult;

using PK_GAMECARD = PlayingCard;
using PK_USER_CARD = five_seat::UserCards<PK_GAMECARD, 7>;
using PK_USER_NICK = UserNick;
using PK_MISSION_DATA = five_seat::Mission<HandClass>;

struct PK_SEAT_INFO : five_seat::Seat<PK_PLAY_STATE> {};
ZELK_RECORD(PK_SEAT_INFO, 250, SeatIndex_, Level_, RankPoint_, WinCount_, LoseCount_, MaxEXP_, CurEXP_, SeatState_,
            PlayState_, UploadPic_, NationCode_, FolderName_, CurChip_, CurGem_, UserName_, UserID_);

// Requests.

template <PK_INGAME_MSG_C2S Number, class Record = UserOnData>
using PokerRequest = As<Record, Domain::Poker, Number>;

using CS_PK_READY_GAME = PokerRequest<PK_INGAME_MSG_C2S::READY_GAME, CS_READY_INGAME>;
using CS_PK_BET = PokerRequest<PK_INGAME_MSG_C2S::BETTING, five_seat::BetRequest>;
using CS_PK_FINISH_ANI = PokerRequest<PK_INGAME_MSG_C2S::FINISH_ANI, CS_FINISH_ANI>;
using CS_PK_GOTO_LOBBY = PokerRequest<PK_INGAME_MSG_C2S::GOTO_LOBBY>;
using CS_PK_RESERVED_OUT = PokerRequest<PK_INGAME_MSG_C2S::RESERVE_OUT, five_seat::ReserveExitRequest>;
using CS_PK_CHAT = PokerRequest<PK_INGAME_MSG_C2S::CHAT, CS_CHAT>;
using CS_PK_EMOTICON = PokerRequest<PK_INGAME_MSG_C2S::EMOTICON, CS_EMOTICON>;
using CS_PK_REQ_SYNC = PokerRequest<PK_INGAME_MSG_C2S::REQ_SYNC>;

struct CS_PK_CHOOSE_CARD_DRAW : PokerRequest<PK_INGAME_MSG_C2S::CHOOSE_CARD_DRAW> {
    std::array<PK_GAMECARD, 1> DrawCard_{};  // the card to discard
};
ZELK_RECORD(CS_PK_CHOOSE_CARD_DRAW, 14, DrawCard_);

struct CS_PK_CHOOSE_CARD_OPEN : PokerRequest<PK_INGAME_MSG_C2S::CHOOSE_CARD_OPEN> {
    std::array<PK_GAMECARD, 1> OpenCard_{};  // the card to show
};
ZELK_RECORD(CS_PK_CHOOSE_CARD_OPEN, 14, OpenCard_);

// Replies and notices.

template <PK_INGAME_MSG_S2C Number, class Record = PacketBase2_S>
using PokerReply = As<Record, Domain::Poker, Number>;

using SC_PK_JOIN_PLAYER = PokerReply<PK_INGAME_MSG_S2C::JOIN_PLAYER, five_seat::JoinPlayer<PK_SEAT_INFO>>;
// The wire has seven rows of cards for the five seats; the last two are unread.
using SC_PK_SYNC_DATA = PokerReply<PK_INGAME_MSG_S2C::SYNC_TABLE,
                                   five_seat::SyncData<PK_TABLE_STATE, PK_SEAT_INFO, std::array<PK_USER_CARD, 7>>>;
using SC_PK_CHOOSE_BET = PokerReply<PK_INGAME_MSG_S2C::CHOOSE_BET, five_seat::ChooseBet<PK_TABLE_STATE>>;
using SC_PK_RST_BET = PokerReply<PK_INGAME_MSG_S2C::RESULT_BET, five_seat::BetMade>;
using SC_PK_GAME_RESULT = PokerReply<PK_INGAME_MSG_S2C::GAME_RESULT, five_seat::GameResult<PK_USER_CARD>>;
using SC_PK_LEAVE_PLAYER = PokerReply<PK_INGAME_MSG_S2C::LEAVE_PLAYER, five_seat::LeavePlayer>;
using SC_PK_START_COUNT = PokerReply<PK_INGAME_MSG_S2C::START_COUNT, five_seat::StartCount>;
using SC_PK_RST_LEAVE_TABLE = PokerReply<PK_INGAME_MSG_S2C::RESULT_GOTO_LOBBY, LeaveTableReply>;
using SC_PK_CANCEL_START = PokerReply<PK_INGAME_MSG_S2C::CANCEL_START>;
using SC_PK_RESERVED_OUT = PokerReply<PK_INGAME_MSG_S2C::RESERVED_EXIT, five_seat::ExitReserved>;
using SC_PK_RST_CHAT = FromSeat<SC_RST_CHAT, Domain::Poker, PK_INGAME_MSG_S2C::RESULT_CHAT, five_seat::kSeatCount>;
using SC_PK_RST_EMOTICON =
    FromSeat<SC_RST_EMOTICON, Domain::Poker, PK_INGAME_MSG_S2C::RESULT_EMOTICON, five_seat::kSeatCount>;

static_assert(SizeHelper::SizeOf<SC_PK_JOIN_PLAYER>() == 336);
static_assert(SizeHelper::SizeOf<SC_PK_SYNC_DATA>() == 1823);
static_assert(SizeHelper::SizeOf<SC_PK_CHOOSE_BET>() == 69);
static_assert(SizeHelper::SizeOf<SC_PK_GAME_RESULT>() == 705);

// A hand starts: the antes are taken and four cards dealt.
struct SC_PK_FIRST_CARD : PokerReply<PK_INGAME_MSG_S2C::FIRST_CARD_INFO> {
    uint8_t ChooseTime_{};  // seconds for the discard and the show together
    std::array<PK_GAMECARD, 4> MyCard_{};
    five_seat::PerSeat<int64_t> Bet_Chip_{};  // a seat with a positive ante plays this hand
    five_seat::PerSeat<int64_t> User_Chip_{};
    int64_t GameSeq_{};

    bool valid() const { return allValid(MyCard_) && five_seat::antesFit(Bet_Chip_); }
};
ZELK_RECORD(SC_PK_FIRST_CARD, 107, ChooseTime_, MyCard_, Bet_Chip_, User_Chip_, GameSeq_);

struct SC_PK_RST_CHOOSE_CARD_DRAW : PokerReply<PK_INGAME_MSG_S2C::RESULT_CHOOSE_CARD_DRAW> {
    uint8_t SeatIndex_{};
    std::array<PK_GAMECARD, 1> DrwaCard_{};

    bool valid() const { return SeatIndex_ < five_seat::kSeatCount && allValid(DrwaCard_); }
};
ZELK_RECORD(SC_PK_RST_CHOOSE_CARD_DRAW, 13, SeatIndex_, DrwaCard_);

struct SC_PK_RST_CHOOSE_CARD_OPEN : PokerReply<PK_INGAME_MSG_S2C::RESULT_CHOOSE_CARD_OPEN> {
    uint8_t SeatIndex_{};
    std::array<PK_GAMECARD, 1> OpenCard_{};

    bool valid() const { return SeatIndex_ < five_seat::kSeatCount && allValid(OpenCard_); }
};
ZELK_RECORD(SC_PK_RST_CHOOSE_CARD_OPEN, 13, SeatIndex_, OpenCard_);

// One more card for every seat in the hand. It comes under four numbers; the round is read from TableState_.
struct SC_PK_CARD_ADD : PacketBase2_S {
    PK_TABLE_STATE TableState_{};
    uint8_t ZelkIndex_{};       // the lead seat of the coming round; above 4: none
    REWARD_TYPE RewardType_{};  // of a mission prize won with this card
    int64_t RewardValue_{};
    five_seat::PerSeat<PK_GAMECARD> AddCard_{};  // known, hidden, or anything else for no card

    bool valid() const { return TableState_ <= PK_TABLE_STATE::RESULT; }
};
ZELK_RECORD(SC_PK_CARD_ADD, 31, TableState_, ZelkIndex_, RewardType_, RewardValue_, AddCard_);

using SC_PK_CARD_4 = PokerReply<PK_INGAME_MSG_S2C::CARD_4, SC_PK_CARD_ADD>;
using SC_PK_CARD_5 = PokerReply<PK_INGAME_MSG_S2C::CARD_5, SC_PK_CARD_ADD>;
using SC_PK_CARD_6 = PokerReply<PK_INGAME_MSG_S2C::CARD_6, SC_PK_CARD_ADD>;
using SC_PK_CARD_HIDDEN = PokerReply<PK_INGAME_MSG_S2C::CARD_HIDDEN, SC_PK_CARD_ADD>;

struct SC_PK_MISSION_DATA : PokerReply<PK_INGAME_MSG_S2C::MISSION_DATA> {
    std::array<PK_MISSION_DATA, 3> MissionData_{};
};
ZELK_RECORD(SC_PK_MISSION_DATA, 40, MissionData_);

}  // namespace zelk
