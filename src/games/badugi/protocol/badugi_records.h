#pragma once

// What the client and the server say to each other at a Badugi table.

#include "foundation/enums/declarations.h"
#include "games/badugi/protocol/badugi_card.h"
#include "games/common/protocol/five_seat_records.h"
#include "games/common/protocol/table_chat_records.h"

namespace zelk {

enum class BD_INGAME_MSG_C2S : uint8_t {
    READY_GAME = 1,
    CHANGE_CARD = 2,
    BETTING = 3,
    FINISH_ANI = 4,
    GOTO_LOBBY = 5,
    RESERVE_OUT = 6,
    CHAT = 7,
    EMOTICON = 8,
    REQ_SYNC = 9,
};

enum class BD_INGAME_MSG_S2C : uint8_t {
    JOIN_PLAYER = 0,
    SYNC_TABLE = 1,
    FIRST_CARD = 2,
    RESULT_CARD_CHANGE = 3,
    CHOOSE_BET = 4,
    CHOOSE_CHANGE_CARD = 5,
    RESULT_BET = 6,
    GAME_RESULT = 7,
    LEAVE_PLAYER = 8,
    RESULT_CHAT = 9,
    RESULT_EMOTICON = 10,
    START_COUNT = 11,
    RESULT_GOTO_LOBBY = 12,
    CANCEL_START = 13,
    RESERVED_EXIT = 14,
    SYNC_TABLE_DATA = 15,  // has no known layout: accepted and dropped
    MISSION_DATA = 16,
};

// The three card changes are named after the times of a day.
enum class BD_TABLE_STATE : uint8_t {
    WAIT = 1,
    READY_TIME,
    DRAW_FIRST_CARD,
    BETTING_EARLY,
    CHANGE_MORNING,
    BETTING_MORNING,
    CHANGE_AFTERNOON,
    BETTING_AFTERNOON,
    CHANGE_EVENING,
    BETTING_EVENING,
    RESULT,
};

enum class BD_PLAY_STATE : uint8_t { NONE, CHOOSE_CARD_CHANGE, CHOOSE_DONE, BET, BET_WAIT, BET_DONE, DIE };

// The hand that a mission asks for.
enum class BadugiMissionHand : uint8_t { None, Golf, Second, Third };

using BD_ACTION = five_seat::Action;
using BD_SEAT_STATE = five_seat::SeatState;
using BD_BET_RESULT = five_seat::BetResult;

using BadugiCards = std::array<BD_GAMECARD, kBadugiHandSize>;
using BD_USER_CARD = five_seat::UserCards<BD_GAMECARD, kBadugiHandSize>;
using BD_USER_NICK = UserNick;
using BD_MISSION_DATA = five_seat::Mission<BadugiMissionHand>;

struct BD_SEAT_INFO : five_seat::Seat<BD_PLAY_STATE> {
    uint8_t ChangeCount_Morning_{};
    uint8_t ChangeCount_Afternoon_{};
    uint8_t ChangeCount_Evening_{};

    bool valid() const {
        return Seat::valid() &&
               std::max({ChangeCount_Morning_, ChangeCount_Afternoon_, ChangeCount_Evening_}) <= kBadugiHandSize;
    }
};
ZELK_RECORD(BD_SEAT_INFO, 253, SeatIndex_, Level_, RankPoint_, WinCount_, LoseCount_, MaxEXP_, CurEXP_, SeatState_,
            PlayState_, UploadPic_, NationCode_, FolderName_, CurChip_, CurGem_, UserName_, UserID_,
            ChangeCount_Morning_, ChangeCount_Afternoon_, ChangeCount_Evening_);

// Requests.

template <BD_INGAME_MSG_C2S Number, class Record = UserOnData>
using BadugiRequest = As<Record, Domain::Badugi, Number>;

using CS_BD_READY_GAME = BadugiRequest<BD_INGAME_MSG_C2S::READY_GAME, CS_READY_INGAME>;
using CS_BD_BET = BadugiRequest<BD_INGAME_MSG_C2S::BETTING, five_seat::BetRequest>;
using CS_BD_FINISH_ANI = BadugiRequest<BD_INGAME_MSG_C2S::FINISH_ANI, CS_FINISH_ANI>;
using CS_BD_GOTO_LOBBY = BadugiRequest<BD_INGAME_MSG_C2S::GOTO_LOBBY>;
using CS_BD_RESERVED_OUT = BadugiRequest<BD_INGAME_MSG_C2S::RESERVE_OUT, five_seat::ReserveExitRequest>;
using CS_BD_CHAT = BadugiRequest<BD_INGAME_MSG_C2S::CHAT, CS_CHAT>;
using CS_BD_EMOTICON = BadugiRequest<BD_INGAME_MSG_C2S::EMOTICON, CS_EMOTICON>;
using CS_BD_REQ_SYNC = BadugiRequest<BD_INGAME_MSG_C2S::REQ_SYNC>;

struct CS_BD_CHOOSE_CARD_CHANGE : BadugiRequest<BD_INGAME_MSG_C2S::CHANGE_CARD> {
    uint8_t ChangeCount_{};     // 0 to stay
    BadugiCards ChangeCard_{};  // the cards given up, then empty slots

    bool valid() const { return countFits(ChangeCount_, ChangeCard_); }
};
ZELK_RECORD(CS_BD_CHOOSE_CARD_CHANGE, 25, ChangeCount_, ChangeCard_);

// Replies and notices.

template <BD_INGAME_MSG_S2C Number, class Record = PacketBase2_S>
using BadugiReply = As<Record, Domain::Badugi, Number>;

using SC_BD_JOIN_PLAYER = BadugiReply<BD_INGAME_MSG_S2C::JOIN_PLAYER, five_seat::JoinPlayer<BD_SEAT_INFO>>;
using SC_BD_SYNC_DATA =
    BadugiReply<BD_INGAME_MSG_S2C::SYNC_TABLE,
                five_seat::SyncData<BD_TABLE_STATE, BD_SEAT_INFO, five_seat::PerSeat<BD_USER_CARD>>>;
using SC_BD_CHOOSE_BET = BadugiReply<BD_INGAME_MSG_S2C::CHOOSE_BET, five_seat::ChooseBet<BD_TABLE_STATE>>;
using SC_BD_RST_BET = BadugiReply<BD_INGAME_MSG_S2C::RESULT_BET, five_seat::BetMade>;
using SC_BD_GAME_RESULT = BadugiReply<BD_INGAME_MSG_S2C::GAME_RESULT, five_seat::GameResult<BD_USER_CARD>>;
using SC_BD_LEAVE_PLAYER = BadugiReply<BD_INGAME_MSG_S2C::LEAVE_PLAYER, five_seat::LeavePlayer>;
using SC_BD_START_COUNT = BadugiReply<BD_INGAME_MSG_S2C::START_COUNT, five_seat::StartCount>;
using SC_BD_RST_LEAVE_TABLE = BadugiReply<BD_INGAME_MSG_S2C::RESULT_GOTO_LOBBY, LeaveTableReply>;
using SC_BD_CANCEL_START = BadugiReply<BD_INGAME_MSG_S2C::CANCEL_START>;
using SC_BD_RESERVED_OUT = BadugiReply<BD_INGAME_MSG_S2C::RESERVED_EXIT, five_seat::ExitReserved>;
using SC_BD_RST_CHAT = FromSeat<SC_RST_CHAT, Domain::Badugi, BD_INGAME_MSG_S2C::RESULT_CHAT, five_seat::kSeatCount>;
using SC_BD_RST_EMOTICON =
    FromSeat<SC_RST_EMOTICON, Domain::Badugi, BD_INGAME_MSG_S2C::RESULT_EMOTICON, five_seat::kSeatCount>;

static_assert(SizeHelper::SizeOf<SC_BD_JOIN_PLAYER>() == 339);
static_assert(SizeHelper::SizeOf<SC_BD_SYNC_DATA>() == 1800);
static_assert(SizeHelper::SizeOf<SC_BD_CHOOSE_BET>() == 69);
static_assert(SizeHelper::SizeOf<SC_BD_GAME_RESULT>() == 695);

// A hand starts: the antes are taken and four cards dealt.
struct SC_BD_FIRST_CARD : BadugiReply<BD_INGAME_MSG_S2C::FIRST_CARD> {
    uint8_t ChooseTime_{};  // unread
    uint8_t ZelkIndex_{};   // the lead seat; above 4: none
    BadugiCards MyCard_{};
    five_seat::PerSeat<int64_t> Bet_Chip_{};  // a seat with a positive ante plays this hand
    five_seat::PerSeat<int64_t> User_Chip_{};
    int64_t GameSeq_{};
    REWARD_TYPE RewardType_{};  // of a mission prize won with these cards
    int64_t RewardValue_{};

    bool valid() const { return allValid(MyCard_) && five_seat::antesFit(Bet_Chip_); }
};
ZELK_RECORD(SC_BD_FIRST_CARD, 121, ChooseTime_, ZelkIndex_, MyCard_, Bet_Chip_, User_Chip_, GameSeq_, RewardType_,
            RewardValue_);

// A seat is to choose the cards to change.
struct SC_BD_CHOOSE_CHANGE_CARD : BadugiReply<BD_INGAME_MSG_S2C::CHOOSE_CHANGE_CARD> {
    BD_TABLE_STATE TableStatus_{};
    uint8_t SecBet_{};
    uint8_t SeatIndex_{};

    bool valid() const { return TableStatus_ <= BD_TABLE_STATE::RESULT && SeatIndex_ < five_seat::kSeatCount; }
};
ZELK_RECORD(SC_BD_CHOOSE_CHANGE_CARD, 13, TableStatus_, SecBet_, SeatIndex_);

// A seat has changed cards, or stayed.
struct SC_BD_RST_CHOOSE_CARD_CHANGE : BadugiReply<BD_INGAME_MSG_S2C::RESULT_CARD_CHANGE> {
    uint8_t SeatIndex_{};
    uint8_t ChangeCount_{};
    BadugiCards NewCard_{};  // the own whole hand after the change; unchecked, as it may be anything for another seat
    REWARD_TYPE RewardType_{};  // of a mission prize won by the change
    int64_t RewardValue_{};

    bool valid() const { return SeatIndex_ < five_seat::kSeatCount && countFits(ChangeCount_, NewCard_); }
};
ZELK_RECORD(SC_BD_RST_CHOOSE_CARD_CHANGE, 33, SeatIndex_, ChangeCount_, NewCard_, RewardType_, RewardValue_);

struct SC_BD_MISSION_DATA : BadugiReply<BD_INGAME_MSG_S2C::MISSION_DATA> {
    std::array<BD_MISSION_DATA, 1> MissionData_{};
};
ZELK_RECORD(SC_BD_MISSION_DATA, 20, MissionData_);

}  // namespace zelk
