#pragma once

// The notices that both Blackjack tables receive, each under its own numbers, and the parts that their other notices
// have in common. Code that serves both tables takes these.

#include "games/blackjack/protocol/blackjack_types.h"

namespace zelk::blackjack {

// The first deal. The dealer's hole card is not sent.
struct FirstCards : PacketBase2_S {
    PerBlackjackSeat<uint8_t> IsPlay_{};
    std::array<GAMECARD_BJ, 2 * DEFINE_VAL::SEAT_COUNT_BJ + 1> Cards_{};
    // Before which card the cut card comes out: 1 to 3 the seats' first, 4 the hole card, 5 to 7 the seats' second,
    // 8 the dealer's open card; 0 for none.
    uint8_t RedCardPos_{};
    PerBlackjackSeat<PairType> PlayerPairType_{};

    const GAMECARD_BJ& firstCard(int seat) const { return Cards_.at(seat); }
    const GAMECARD_BJ& secondCard(int seat) const { return Cards_.at(DEFINE_VAL::SEAT_COUNT_BJ + seat); }
    const GAMECARD_BJ& dealerCard() const { return Cards_.back(); }
    bool valid() const;
};

struct InsuranceQuestion : PacketBase2_S {
    PerBlackjackSeat<InsuranceChoice> Selection_{};
    uint8_t Time_{};

    // The client tells insurance from even money by the hand, not by the offer.
    bool isAsked(int seat) const {
        return Selection_.at(seat) == InsuranceChoice::Insurance || Selection_.at(seat) == InsuranceChoice::EvenMoney;
    }
};
ZELK_RECORD(InsuranceQuestion, 14, Selection_, Time_);

// It is this hand's turn.
struct Turn : PacketBase2_S {
    uint8_t SeatIndex_{};
    uint8_t HandSeq_{};
    uint8_t SecAction_{};

    bool valid() const;
};
ZELK_RECORD(Turn, 13, SeatIndex_, HandSeq_, SecAction_);

struct ActionReply : PacketBase2_S {
    uint8_t SeatIndex_{};
    uint8_t Result_{};  // anything but 0: the other fields mean nothing
    ACTION_BJ Selection_{};
    uint8_t HandSeq_{};
    HAND_STATE_BJ HandState_{};           // after the action, unless that is a split
    std::array<GAMECARD_BJ, 2> Cards_{};  // the card drawn; after a split, one for each hand
    int64_t AddChips_{};                  // of either sign: the added stake, or what a surrender returns
    int64_t LeftChip_{};
    uint8_t IsRedCard_{};            // before which of the new cards the cut card comes out, from 1; 0 for none
    BJ_MISSION_TYPE MissionType_{};  // unread
    REWARD_TYPE RewardType_{};       // of a mission that the action completed
    int64_t RewardValue_{};

    bool valid() const;
};
ZELK_RECORD(ActionReply, 46, SeatIndex_, Result_, Selection_, HandSeq_, HandState_, Cards_, AddChips_, LeftChip_,
            IsRedCard_, MissionType_, RewardType_, RewardValue_);

// The round in progress, on entering and on resuming.
struct RoundSync : PacketBase2_S {
    TABLE_STATE_BJ Status_{};
    int32_t BetLeftTime_{};  // of whichever timer runs
    uint8_t MyIndex_{};
    uint8_t CurActionIndex_{};  // in range only while a hand is asked for its action
    uint8_t CurHandIndex_{};
    HandSlots DealerHand_{};  // the hole card first, which may be any placeholder until the result
    HAND_STATE_BJ DealerHandState_{};
    PerBlackjackSeat<GAME_INFO_BJ> GameInfos_{};
    int32_t RedCardPos_{};                          // unread
    PerBlackjackSeat<uint8_t> SelectingInsEven_{};  // 1: has yet to answer the insurance question

    bool namesTurn() const;
    // Leaves the seats and their hands to the table's own record.
    bool valid() const;
};

struct RoundResult : PacketBase2_S {
    PerBlackjackSeat<CHIP_INFO_BJ> ResultChip_{};
    HandSlots DealerCards_{};
    uint8_t RedCardPos_{};  // the dealer's card before which the cut card comes out; below 2 for none
    int64_t GameSeq_{};

    bool valid() const { return allValid(ResultChip_) && allKnown(dealtCards(DealerCards_)); }
};

// A round whose dealer total is 0 was not played.
struct ShoeHistory : PacketBase2_S {
    uint8_t CurGameIndex_{};  // unread
    GAME_HISTORY_BJ History_Dealer_{};
    PerBlackjackSeat<GAME_HISTORY_BJ> History_Player_{};
};
ZELK_RECORD(ShoeHistory, 411, CurGameIndex_, History_Dealer_, History_Player_);

struct ShoeStatus : PacketBase2_S {
    uint8_t Deck_{};  // unread
    int32_t Total_{};
    int32_t CardPos_{};  // cards dealt so far
};
ZELK_RECORD(ShoeStatus, 19, Deck_, Total_, CardPos_);

struct Missions : PacketBase2_S {
    std::array<BJ_MISSION_DATA, DEFINE_VAL::MISSION_COUNT_BJ> MissionData_{};
};
ZELK_RECORD(Missions, 100, MissionData_);

using ShuffleReply = banked::ShuffleReply<DEFINE_VAL::SEAT_COUNT_BJ>;
static_assert(SizeHelper::SizeOf<ShuffleReply>() == 46);

}  // namespace zelk::blackjack
