/*
 * Numbers the messages of the Blackjack domain and gives each its record. The alias templates bind
 * a number to a layout, either a shared one or one declared here, and ZELK_RECORD states a
 * record's size and its fields. The valid() methods check seat indices and amounts, which matters
 * because the models use such an index directly on their per-seat arrays. The sync and join
 * records feed PlayManager_BJ's Sync and JoinUser.
 */
#pragma once

// What the client and the server say to each other at a shared Blackjack table.

#include "games/blackjack/protocol/blackjack_round_records.h"
#include "games/common/protocol/table_chat_records.h"

namespace zelk {

// The values are what goes over the wire, so they are written out and must not shift when an entry
// is added or dropped.
enum class INGAME_BJ_MSG_C2S : uint8_t {
    READY_GAME = 1,
    BETTING = 2,
    DEAL = 3,
    FINISH_ANI = 4,
    GOTO_LOBBY = 5,
    CHAT = 6,
    EMOTICON = 7,
    REQ_SYNC = 8,
    CHOOSE_ACTION = 9,
    CHOOSE_INSURANCE = 10,
    CHOOSE_EVENMONEY = 11,
    // Never sent: the solo table has a domain of its own.
    BETTING_SOLO = 12,
    CHOOSE_ACTION_SOLO = 13,
    CHOOSE_INSURANCE_SOLO = 14,
    CHOOSE_EVENMONEY_SOLO = 15,

    // The unsent solo entries keep 12 to 15 occupied, which is why this one is 16.
    REQ_SHUFFLE = 16,
};

// Counts apart from the requests: 1 is START_BET here and READY_GAME there. It starts at 0, so a
// number left at zero reads as BURN_CARD.
enum class INGAME_BJ_MSG_S2C : uint8_t {
    BURN_CARD = 0,
    START_BET = 1,
    RESULT_BET = 2,
    RESULT_DEAL = 3,
    RESULT_CHOOSE_ACTION = 4,
    RESULT_CHOOSE_INSURANCE = 5,
    RESULT_CHOOSE_EVENMONEY = 6,
    FIRST_CARD_DRAW = 7,
    ASK_INSURANCE = 8,
    ASK_ACTION = 9,
    SYNC_TABLE_DATA = 10,
    JOIN_PLAYER = 11,
    LEAVE_PLAYER = 12,
    RESULT_GAME = 13,
    RESULT_GOTO_LOBBY = 14,
    RESULT_CHAT = 15,
    RESULT_EMOTICON = 16,
    CHANGE_USER_CHIP = 17,
    GAME_HISTORY = 18,
    CUT_THE_DECK = 19,
    // This and RESULT_DEAL_SOLO do have records below, unlike the solo requests in the other enum.
    RESULT_BET_SOLO = 20,
    RESULT_DEAL_SOLO = 21,
    SHOE_STATUS = 22,
    MISSION_DATA = 23,
    RESULT_SHUFFLE = 24,
    POSSIBLE_SHUFFLE = 25,
};

// A request that carries nothing of its own, such as REQ_SYNC, leaves Record at UserOnData.
template <INGAME_BJ_MSG_C2S Number, class Record = UserOnData>
using BlackjackRequest = As<Record, Domain::Blackjack, Number>;

template <INGAME_BJ_MSG_S2C Number, class Record = PacketBase2_S>
using BlackjackReply = As<Record, Domain::Blackjack, Number>;

// Also hands the number of seats to FromSeat. Record has no default, so each use has to name its
// layout.
template <INGAME_BJ_MSG_S2C Number, class Record>
using FromBlackjackSeat = FromSeat<Record, Domain::Blackjack, Number, DEFINE_VAL::SEAT_COUNT_BJ>;

namespace blackjack {

// Serves the insurance and the even money answer alike; the message number alone tells them apart.
struct YesOrNo : UserOnData {
    uint8_t Selection_{};  // 1 takes the offer, 0 declines
};
// One byte of answer on top of the 12 that UserOnData takes.
ZELK_RECORD(YesOrNo, 13, Selection_);

using BetReply = banked::BetReply<DEFINE_VAL::SEAT_COUNT_BJ>;
using DealReply = banked::DealReply<DEFINE_VAL::SEAT_COUNT_BJ>;

}  // namespace blackjack

// Requests

using CS_BJ_READY_GAME = BlackjackRequest<INGAME_BJ_MSG_C2S::READY_GAME, CS_READY_INGAME>;
using CS_BJ_BET = BlackjackRequest<INGAME_BJ_MSG_C2S::BETTING, banked::BetRequest>;
using CS_BJ_DEAL = BlackjackRequest<INGAME_BJ_MSG_C2S::DEAL, banked::DealRequest>;
using CS_BJ_FINISH_ANI = BlackjackRequest<INGAME_BJ_MSG_C2S::FINISH_ANI, CS_FINISH_ANI>;
using CS_BJ_GOTO_LOBBY = BlackjackRequest<INGAME_BJ_MSG_C2S::GOTO_LOBBY>;
using CS_BJ_CHAT = BlackjackRequest<INGAME_BJ_MSG_C2S::CHAT, CS_CHAT>;
using CS_BJ_EMOTICON = BlackjackRequest<INGAME_BJ_MSG_C2S::EMOTICON, CS_EMOTICON>;
using CS_BJ_REQ_SYNC = BlackjackRequest<INGAME_BJ_MSG_C2S::REQ_SYNC>;
using CS_BJ_INSURANCE = BlackjackRequest<INGAME_BJ_MSG_C2S::CHOOSE_INSURANCE, blackjack::YesOrNo>;
using CS_BJ_EVENMONEY = BlackjackRequest<INGAME_BJ_MSG_C2S::CHOOSE_EVENMONEY, blackjack::YesOrNo>;
using CS_BJ_REQ_SHUFFLE = BlackjackRequest<INGAME_BJ_MSG_C2S::REQ_SHUFFLE, banked::ShuffleRequest>;

// Adds the chosen action and nothing else: there is no field here for the hand it is meant for.
struct CS_BJ_ACTION : BlackjackRequest<INGAME_BJ_MSG_C2S::CHOOSE_ACTION> {
    ACTION_BJ Selection_{};
};
ZELK_RECORD(CS_BJ_ACTION, 13, Selection_);

// Replies and notices

using SC_BJ_BURNING = BlackjackReply<INGAME_BJ_MSG_S2C::BURN_CARD>;
using SC_BJ_RST_BETTING = BlackjackReply<INGAME_BJ_MSG_S2C::RESULT_BET, blackjack::BetReply>;
using SC_BJ_RST_DEAL = BlackjackReply<INGAME_BJ_MSG_S2C::RESULT_DEAL, blackjack::DealReply>;
using SC_BJ_RST_ACTION = BlackjackReply<INGAME_BJ_MSG_S2C::RESULT_CHOOSE_ACTION, blackjack::ActionReply>;
using SC_BJ_ASK_INSURANCE = BlackjackReply<INGAME_BJ_MSG_S2C::ASK_INSURANCE, blackjack::InsuranceQuestion>;
using SC_BJ_DO_ACTION = BlackjackReply<INGAME_BJ_MSG_S2C::ASK_ACTION, blackjack::Turn>;
using SC_BJ_LEAVE_PLAYER = FromBlackjackSeat<INGAME_BJ_MSG_S2C::LEAVE_PLAYER, banked::SeatLeft>;
using SC_BJ_RST_LEAVE_TABLE = BlackjackReply<INGAME_BJ_MSG_S2C::RESULT_GOTO_LOBBY, LeaveTableReply>;
using SC_BJ_RST_CHAT = FromBlackjackSeat<INGAME_BJ_MSG_S2C::RESULT_CHAT, SC_RST_CHAT>;
using SC_BJ_RST_EMOTICON = FromBlackjackSeat<INGAME_BJ_MSG_S2C::RESULT_EMOTICON, SC_RST_EMOTICON>;
using SC_BJ_GAME_HISTORY = BlackjackReply<INGAME_BJ_MSG_S2C::GAME_HISTORY, blackjack::ShoeHistory>;
using SC_BJ_CUT_THE_DECK = BlackjackReply<INGAME_BJ_MSG_S2C::CUT_THE_DECK>;
using SC_BJ_RST_BETTING_SOLO = BlackjackReply<INGAME_BJ_MSG_S2C::RESULT_BET_SOLO, blackjack::BetReply>;
using SC_BJ_SHOE_STATUS = BlackjackReply<INGAME_BJ_MSG_S2C::SHOE_STATUS, blackjack::ShoeStatus>;
using SC_BJ_MISSION_DATA = BlackjackReply<INGAME_BJ_MSG_S2C::MISSION_DATA, blackjack::Missions>;
using SC_BJ_RESULT_SHUFFLE = BlackjackReply<INGAME_BJ_MSG_S2C::RESULT_SHUFFLE, blackjack::ShuffleReply>;
using SC_BJ_POSSIBLE_SHUFFLE = BlackjackReply<INGAME_BJ_MSG_S2C::POSSIBLE_SHUFFLE, banked::ShuffleOffer>;

struct SC_BJ_START_BETTING : BlackjackReply<INGAME_BJ_MSG_S2C::START_BET> {
    uint8_t Time_{};
    PerBlackjackSeat<int64_t> CurChip_{};
};
// A reply's header takes 10 bytes, so with 1 for Time_ and three chip counts of 8 the record has
// 35.
ZELK_RECORD(SC_BJ_START_BETTING, 35, Time_, CurChip_);

struct SC_BJ_RST_INSURANCE : BlackjackReply<INGAME_BJ_MSG_S2C::RESULT_CHOOSE_INSURANCE> {
    uint8_t SeatIndex_{};
    InsuranceChoice Selection_{};
    int64_t InsuranceChip_{};
    int64_t LeftChip_{};

    // SeatIndex_ is unsigned, so the upper bound is the only one to test. The insurance stake must
    // also pass the limit on amounts.
    bool valid() const { return SeatIndex_ < DEFINE_VAL::SEAT_COUNT_BJ && banked::amountFits(InsuranceChip_); }
};
ZELK_RECORD(SC_BJ_RST_INSURANCE, 28, SeatIndex_, Selection_, InsuranceChip_, LeftChip_);

struct SC_BJ_RST_EVENMONEY : BlackjackReply<INGAME_BJ_MSG_S2C::RESULT_CHOOSE_EVENMONEY> {
    uint8_t SeatIndex_{};
    uint8_t Selection_{};  // unread

    bool valid() const { return SeatIndex_ < DEFINE_VAL::SEAT_COUNT_BJ; }
};
ZELK_RECORD(SC_BJ_RST_EVENMONEY, 12, SeatIndex_, Selection_);

struct SC_BJ_FIRST_CARD_INFO : BlackjackReply<INGAME_BJ_MSG_S2C::FIRST_CARD_DRAW, blackjack::FirstCards> {
    PerBlackjackSeat<int64_t> CurChip_{};
};
// CurChip_ stands between the inherited RedCardPos_ and PlayerPairType_, so this list does not
// follow the order of declaration. Keep its order when fields are changed.
ZELK_RECORD(SC_BJ_FIRST_CARD_INFO, 55, IsPlay_, Cards_, RedCardPos_, CurChip_, PlayerPairType_);

struct SC_BJ_TABLE_SYNC_DATA : BlackjackReply<INGAME_BJ_MSG_S2C::SYNC_TABLE_DATA, blackjack::RoundSync> {
    PerBlackjackSeat<SEAT_INFO_BJ> SeatInfos_{};
    PerBlackjackSeat<FAMILY_REGI_INFO> Family_Regi_Info_{};
    PerBlackjackSeat<uint8_t> UseCardIndex_{};  // unread
    PerBlackjackSeat<IP_ADDRESS_INFO> IP_Address_Info_{};

    // Only taken seats are checked, which matches Sync: it skips the others and never reads their
    // hands.
    bool valid() const {
        for (int seat = 0; seat < DEFINE_VAL::SEAT_COUNT_BJ; ++seat) {
            if (SeatInfos_[seat].isTaken() && !(SeatInfos_[seat].valid() && GameInfos_[seat].valid())) return false;
        }
        // The qualified name is needed, because this method hides the inherited one and a bare
        // valid() would call itself.
        return RoundSync::valid();
    }
};
// Mixes inherited and own fields: the seats come before the dealer's cards, and the families after
// the rest of the round.
ZELK_RECORD(SC_BJ_TABLE_SYNC_DATA, 1889, Status_, BetLeftTime_, MyIndex_, CurActionIndex_, CurHandIndex_, SeatInfos_,
            DealerHand_, DealerHandState_, GameInfos_, RedCardPos_, SelectingInsEven_, Family_Regi_Info_, UseCardIndex_,
            IP_Address_Info_);

struct SC_BJ_JOIN_PLAYER : BlackjackReply<INGAME_BJ_MSG_S2C::JOIN_PLAYER> {
    // One seat in spite of the plural name; its SeatIndex_ tells JoinUser where the player sits.
    SEAT_INFO_BJ SeatInfos_{};
    FAMILY_REGI_INFO Family_Regi_Info_{};
    uint8_t UseCardIndex_{};  // unread
    Text<DEFINE_VAL::MAX_IP_STRING_LENGTH> IP_Address_{};

    // The seat index is the part that JoinUser relies on, so the check is left to the seat record.
    bool valid() const { return SeatInfos_.valid(); }
};
ZELK_RECORD(SC_BJ_JOIN_PLAYER, 335, SeatInfos_, Family_Regi_Info_, UseCardIndex_, IP_Address_);

// Each array has one entry per seat, in seat order, beside the fields inherited from RoundResult.
struct SC_BJ_GAME_RESULT : BlackjackReply<INGAME_BJ_MSG_S2C::RESULT_GAME, blackjack::RoundResult> {
    PerBlackjackSeat<int64_t> ResultGem_{};
    PerBlackjackSeat<REWARD_TYPE> RewardType_{};  // of a level-up
    PerBlackjackSeat<int64_t> LevelUpReward_{};
    PerBlackjackSeat<uint8_t> ResultLevel_{};
    PerBlackjackSeat<int32_t> ResultExp_{};
    PerBlackjackSeat<int32_t> MaxExp_{};
    PerBlackjackSeat<int64_t> WinChip_Daily_{};
};
// The inherited ResultChip_, DealerCards_, RedCardPos_ and GameSeq_ are spread among the fields
// added here, so a new field has to be placed by its position in this list.
ZELK_RECORD(SC_BJ_GAME_RESULT, 763, ResultChip_, ResultGem_, RewardType_, LevelUpReward_, ResultLevel_, ResultExp_,
            MaxExp_, DealerCards_, RedCardPos_, WinChip_Daily_, GameSeq_);

struct SC_BJ_CHANGE_USER_CHIP : BlackjackReply<INGAME_BJ_MSG_S2C::CHANGE_USER_CHIP> {
    uint8_t SeatIndex_{};
    int64_t CurChip_{};

    // Seats 0 to 2 pass; SetCurChip would throw on a higher index.
    bool valid() const { return SeatIndex_ < DEFINE_VAL::SEAT_COUNT_BJ; }
};
ZELK_RECORD(SC_BJ_CHANGE_USER_CHIP, 19, SeatIndex_, CurChip_);

// One seat has dealt or passed on three boxes.
struct SC_BJ_RST_DEAL_SOLO : BlackjackReply<INGAME_BJ_MSG_S2C::RESULT_DEAL_SOLO> {
    BET_RESULT Result_{};
    uint8_t SeatIndex_{};
    BET_TYPE BetType_{};
    // One set of stakes for each box. Each takes 48 bytes, so the three make 144, and with the
    // header's 10, three single bytes and 8 for LeftChip_ the record comes to 165.
    AreaAmounts BetChip0_{};
    AreaAmounts BetChip1_{};
    AreaAmounts BetChip2_{};
    int64_t LeftChip_{};

    bool valid() const {
        // One amount out of range in any of the three boxes makes the whole record invalid, not
        // just that box.
        return SeatIndex_ < DEFINE_VAL::SEAT_COUNT_BJ && banked::amountsFit(BetChip0_) &&
               banked::amountsFit(BetChip1_) && banked::amountsFit(BetChip2_);
    }
};
ZELK_RECORD(SC_BJ_RST_DEAL_SOLO, 165, Result_, SeatIndex_, BetType_, BetChip0_, BetChip1_, BetChip2_, LeftChip_);

}  // namespace zelk
