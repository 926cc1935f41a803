/*
 * Keeps the face-up cards in slots indexed by card number, with bonus cards in a slot of their
 * own, and turns cards from the deck. A turned card is on no slot until the caller adds it.
 * Lookups go through at(), so a number beyond the slots throws.
 */
#include "games/gostop_engine/gostop_board.h"

#include "games/gostop/protocol/limits.h"
#include "games/gostop_engine/card_lists.h"

namespace zelk {

GoStop_Board::GoStop_Board(RandomRange random) : Shoe_(std::move(random)) {}

void GoStop_Board::Init() {
    // The deck comes back full but unshuffled; Shoe_.Shuffle() is a separate step.
    Shoe_.Init();
    Clear_ForGame();
}

void GoStop_Board::Clear_ForGame() {
    Card_Slots_ = {};
}

bool GoStop_Board::AddCard(const FLOWER_CARD& card) {
    return card_lists::addOnce(slot(card.Number_).Cards_, card);
}

bool GoStop_Board::DelCard(const FLOWER_CARD& card) {
    return card_lists::remove(slot(card.Number_).Cards_, card.Identifier_);
}

void GoStop_Board::RemoveAll(FLOWER_CARD_NUMBER number) {
    // Resets the whole slot, so the ppeok's maker goes back to kNobody along with the cards.
    slot(number) = {};
}

FlowerCards GoStop_Board::TurnCard() {
    FlowerCards turned;
    // Two bonus cards followed by a month card give a list of three. If the deck runs out first,
    // the list holds bonus cards alone or is empty, so callers cannot count on a month card at the
    // end.
    while (const auto card = Shoe_.DrawCard_P()) {
        turned.push_back(*card);
        if (!isBonus(*card)) break;
    }
    return turned;
}

const FlowerCards& GoStop_Board::Get_Same_Number(FLOWER_CARD_NUMBER number) const {
    return slot(number).Cards_;
}

int GoStop_Board::HowManyCard(FLOWER_CARD_NUMBER number) const {
    return static_cast<int>(slot(number).Cards_.size());
}

int GoStop_Board::GetCardCount() const {
    std::size_t count = 0;
    for (const GoStop_Slot& each : Card_Slots_) count += each.Cards_.size();
    return static_cast<int>(count);
}

FlowerCards GoStop_Board::Copy_BoardCard() const {
    FlowerCards cards;
    for (const GoStop_Slot& each : Card_Slots_) card_lists::append(cards, each.Cards_);
    return cards;
}

FlowerCards GoStop_Board::Find_Belong_Bonus(FLOWER_CARD_NUMBER number) const {
    FlowerCards cards = Get_Same_Number(FLOWER_CARD_NUMBER::BONUS);
    // Belong_ carries the number of the month that a bonus card is stuck on; the filter works on a
    // copy, so the floor keeps its cards.
    std::erase_if(cards, [number](const FLOWER_CARD& card) { return card.Belong_ != static_cast<uint8_t>(number); });
    return cards;
}

FLOWER_CARD_NUMBER GoStop_Board::Get_ChongTong_Card_Number() const {
    for (const GoStop_Slot& each : Card_Slots_) {
        if (each.Cards_.size() == DEFINE_VAL::GOSTOP_CARD_SHAPE_COUNT) return each.Cards_.front().Number_;
    }
    return FLOWER_CARD_NUMBER::NONE;
}

void GoStop_Board::Set_Fuck(FLOWER_CARD_NUMBER number, int seatIndex) {
    slot(number).Fuck_Seat_Index_ = seatIndex;
}

int GoStop_Board::WhoMade_Fuck(FLOWER_CARD_NUMBER number) const {
    return slot(number).Fuck_Seat_Index_;
}

}  // namespace zelk
