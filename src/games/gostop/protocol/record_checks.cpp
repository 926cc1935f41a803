// The range checks that every Go-Stop reply passes before its command runs.

#include "games/common/protocol/record_checks.h"

#include <algorithm>
#include <span>

#include "games/gostop/model/const_values_gs.h"
#include "games/gostop/protocol/room_records.h"
#include "games/gostop/protocol/table_records.h"
#include "games/gostop/protocol/turn_records.h"

namespace zelk {
namespace {

using namespace DEFINE_VAL;

// Seat fields in a game sync use values from here up for "no seat".
constexpr int kFirstValueForNoSeat = 5;
constexpr int kLargestDeck = GOSTOP_BASE_CARD_COUNT + GOSTOP_BONUS_CARD_COUNT;
// 8 floor cards and two hands of 10 make 28.
constexpr int kCardsDealt = GOSTOP_BOARD_CARD_COUNT + GOSTOP_SEAT_COUNT * GOSTOP_HAND_CARD_COUNT;

// Stops at the first list that holds an invalid card.
template <class... Lists>
bool cardsValid(const Lists&... lists) {
    return (allValid(lists) && ...);
}

// 0 and 1 pass as seats and 5 to 255 as no seat, while 2 to 4 are refused.
bool isSeatOrNone(uint8_t seatIndex) {
    return isGoStopSeat(seatIndex) || seatIndex >= kFirstValueForNoSeat;
}

bool fitInHand(const PerGoStopSeat<uint8_t>& counts) {
    return std::ranges::max(counts) <= GOSTOP_HAND_CARD_COUNT;
}

}  // namespace

bool FLOWER_CARD::valid() const {
    // A zeroed card passes, since NONE is below COUNT, so padded lists are accepted. Code that
    // uses a card still has to test isEmpty().
    return Identifier_ <= ConstValues_GS::BOMB_Identifier_ && Number_ < FLOWER_CARD_NUMBER::COUNT &&
           InSide_Number_ < GOSTOP_CARD_SHAPE_COUNT;
}

bool SC_GOSTOP_RST_TABLE_INFO::valid() const {
    return std::ranges::all_of(firstEntries(Count_, TableInfoArray_), [](const GOSTOP_TABLE_INFO& room) {
        // Room types start at 1, so a zeroed type is refused.
        return room.Type_ >= 1 && room.Type_ <= TABLE_TYPE_COUNT;
    });
}

bool SC_GOSTOP_JOIN_PLAYER::valid() const {
    return isGoStopSeat(SeatInfos_.SeatIndex_);
}

bool SC_GOSTOP_SYNC::valid() const {
    // An entry in state NONE may carry any SeatIndex_; PlayManager_GS::Sync skips such entries by
    // the same test.
    return isGoStopSeat(MyIndex_) && std::ranges::all_of(SeatInfo_, [](const SEAT_INFO_GOSTOP& seat) {
               return seat.SeatState_ == GOSTOP_SEAT_STATUS::NONE || isGoStopSeat(seat.SeatIndex_);
           });
}

bool SC_GOSTOP_SYNC_GAME::valid() const {
    // The seats may be absent here, unlike in the start record, and TakeSyncGame maps an absent
    // one to kNoSeat.
    return isSeatOrNone(FirstUserIndex_) && isSeatOrNone(ActionUserIndex_) && fitInHand(DrawCount_) &&
           fitInHand(Cur_Empty_) &&
           cardsValid(MyHandCard_, BoardCard_, ThisTurn_DrawCards_, ThisTurn_TurnCards_, ThisTurn_Choose_Cards_Draw_,
                      ThisTurn_Choose_Cards_Trun_, GotCard_, GotCard_Other_);
}

bool SC_GOSTOP_ASK_CHOOSE_CARD::valid() const {
    return CardCount_ <= kLargestDeck;
}

bool SC_GOSTOP_RST_CHOOSE_FIRST::valid() const {
    return isGoStopSeat(SeatIndex_) && Card_.valid();
}

bool SC_GOSTOP_START_GAME::valid() const {
    // The deck must cover the deal and not exceed 48 + 4 = 52 cards: 27 is refused, 28 and 52
    // pass.
    return isGoStopSeat(FirstActionIndex_) && CardCount_ >= kCardsDealt && CardCount_ <= kLargestDeck &&
           cardsValid(BoardCards_, BonusCards_, MyHandCard_);
}

bool SC_GOSTOP_GAME_RESULT::valid() const {
    // A drawn game has no winner, so its WinnerIndex_ goes unchecked. Test isDrawnGame before
    // using it as an index.
    return isDrawnGame(GameResult_) || isGoStopSeat(WinnerIndex_);
}

bool SC_GOSTOP_MISSION_START::valid() const {
    return cardsValid(Mission_.NeedCards_, HaveCards_0_, HaveCards_1_);
}

bool SC_GOSTOP_RST_DRAW_CARD_BONUS::valid() const {
    // Each of the three cards may be empty and still pass.
    return isGoStopSeat(SeatIndex_) && NewCard_.valid() && DrawCard_.valid() && StealCard_.valid();
}

bool SC_GOSTOP_RST_CHOOSE_CHONGTONG::valid() const {
    return isGoStopSeat(WinIndex_) && cardsValid(Card_);
}

bool SC_GOSTOP_RST_FIRST_FUCK::valid() const {
    return isGoStopSeat(SeatIndex_) && Card_.valid();
}

bool SC_GOSTOP_MISSION_UPDATE::valid() const {
    // TakeMissionUpdate relies on this seat check when it indexes its per-seat arrays.
    return isGoStopSeat(SeatIndex_) && cardsValid(HaveCards_);
}

bool SC_GOSTOP_RST_DRAW_CARD::valid() const {
    // Lists shorter than their arrays pass, because the padding counts as valid; the same holds
    // for the card lists in the checks below.
    return isGoStopSeat(SeatIndex_) && cardsValid(DrawCard_, TurnCard_, GotCard_, StealCard_, AddBoardCard_);
}

bool SC_GOSTOP_ASK_CHOOSE_CARD_TWO::valid() const {
    return isGoStopSeat(SeatIndex_) && cardsValid(DrawCard_, TurnCard_, TwoCards1_, TwoCards2_);
}

bool SC_GOSTOP_RST_CHOOSE_CARD_TWO::valid() const {
    return isGoStopSeat(SeatIndex_) && cardsValid(ChooseCard_, GotCard_, StealCard_, DelBoardCard_);
}

bool SC_GOSTOP_RST_SHAKE::valid() const {
    return isGoStopSeat(SeatIndex_) && cardsValid(Cards_);
}

bool SC_GOSTOP_ASK_CHOOSE_CHONGTONG::valid() const {
    // The seat is tested first, so the cards are looked at only when it exists.
    return isGoStopSeat(SeatIndex_) && cardsValid(Card_);
}

}  // namespace zelk
