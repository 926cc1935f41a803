/*
 * Applies the server's Badugi records to the table and turns a hand's pedigree into sound,
 * particles and text. The Take methods update the table state, the seats' play states and the
 * cards, and some return what the caller needs next, such as the seconds of a turn or the number
 * of cards changed. The effect methods work from the pedigree number already found for the seat,
 * so the hand must be evaluated first. Without effects set they show nothing, but
 * Play_Pedigree_Effect still gives the same answer.
 */
#include "games/badugi/model/play_manager_bd.h"

#include <fmt/format.h>

namespace zelk {

void PlayManager_BD::PlaySound_Pedigree(int SeatIndex) const {
    const BadugiPedigree number = GetPedigreeNumber(SeatIndex);
    if (!effects_ || number == BadugiPedigree::None) return;
    // Third, second and golf share one sound; only a plain made hand has its own.
    effects_->playSound(number == BadugiPedigree::Made ? SOUND_NUMBER::BADUGI_MADE : SOUND_NUMBER::BADUGI_GOLF01);
}

bool PlayManager_BD::Play_Pedigree_Effect(int SeatIndex) {
    const BadugiPedigree number = GetPedigreeNumber(SeatIndex);
    // This relies on None being the lowest enumerator.
    if (number < BadugiPedigree::Made) return false;
    if (!isOwnSeat(SeatIndex)) {
        if (effects_) effects_->particle(number, screenPlaceOf(SeatIndex));
        return true;
    }
    // On the own seat a plain made hand gets the same particle as at any other seat, and the
    // answer is false although something was shown. Only third, second and golf go on to the
    // effect that starts from a card.
    if (number == BadugiPedigree::Made) {
        if (effects_) effects_->particle(number, screenPlaceOf(SeatIndex));
        return false;
    }
    const BD_UserInfo& user = GetUserInfo(SeatIndex);
    // Where no last card is known the first of the list stands in, so the list must not be empty
    // here.
    const auto& card = user.Last_Card() ? *user.Last_Card() : user.GetCardList().front();
    if (effects_) effects_->particleMy(number, card);
    return true;
}

void PlayManager_BD::TakeFirstCard(const SC_BD_FIRST_CARD& first) {
    takeAntes(first, BD_TABLE_STATE::DRAW_FIRST_CARD, BD_PLAY_STATE::CHOOSE_CARD_CHANGE);
    ZelkIndex_ = first.ZelkIndex_;
}

double PlayManager_BD::TakeChooseChangeCard(const SC_BD_CHOOSE_CHANGE_CARD& call) {
    state_ = call.TableStatus_;
    ChangePlayState(call.SeatIndex_, BD_PLAY_STATE::CHOOSE_CARD_CHANGE);
    Set_CurBetChip(call.SeatIndex_, 0);
    return call.SecBet_;
}

int PlayManager_BD::TakeCardChange(const SC_BD_RST_CHOOSE_CARD_CHANGE& change) {
    const int seat = change.SeatIndex_;
    if (!GetSeatTaken(seat)) return 0;
    BD_UserInfo& user = GetUserInfo(seat);
    const int count = change.ChangeCount_;
    if (!isOwnSeat(seat)) {
        for (int card = 0; card < count; ++card) user.RemoveCard(0);
        // CardCount is read after the removals. With four cards and a change of 2, two are left,
        // and 2 + 2 asks for a hand of four again.
        FillFaceDown(seat, user.CardCount() + count);
        return count;
    }
    user.RemoveCard(change.NewCard_);
    for (const BD_GAMECARD& card : change.NewCard_) {
        // Cards kept through the change are still held, and isCard stops them from being added
        // twice. The record's own check does not cover NewCard_, so slots without a known card are
        // skipped here.
        if (card.isKnown() && !user.isCard(card)) user.AddCard(user.CardCount(), card);
    }
    return count;
}

double PlayManager_BD::TakeChooseBet(const SC_BD_CHOOSE_BET& turn) {
    state_ = turn.TableState_;
    // A negative price for the call is stored as 0.
    Chip_Call_ = std::max<int64_t>(five_seat::priceOf(turn.Bet_Amount_, BD_ACTION::CALL), 0);
    Cur_Act_Index_ = turn.SeatIndex_;
    ChangePlayState(turn.SeatIndex_, BD_PLAY_STATE::BET);
    return turn.SecBet_;
}

std::vector<ResultLine> PlayManager_BD::ResultHistory(const SC_BD_GAME_RESULT& result) const {
    // The evaluator sorts and marks the cards it is given, so it works on a copy, and a local one
    // leaves the ranks of the seated hands alone. Anything but four cards gives an empty text.
    return resultLines(result, [](std::vector<BD_GAMECARD> cards) {
        Pedigree_BD evaluator;
        return evaluator.EstimateInBaduckyRule(cards) ? evaluator.GetJokboString() : std::string();
    });
}

int pedigreeLineOf_BD(const PokerHandRankBadugi* rank) {
    constexpr int kMadeLine = 4;
    if (!rank) return 0;
    using Numbers = decltype(rank->m_minor_rank);
    switch (rank->m_major_rank) {
        case BD_RANK::FOUR_BASE:
            if (rank->m_minor_rank == Numbers{4, 3, 2, 1}) return 1;
            if (rank->m_minor_rank == Numbers{5, 3, 2, 1}) return 2;
            if (rank->m_minor_rank == Numbers{5, 4, 2, 1}) return 3;
            return kMadeLine;
        case BD_RANK::THREE_BASE: return kMadeLine + 1;
        case BD_RANK::TWO_BASE: return kMadeLine + 2;
        case BD_RANK::ONE_BASE: return kMadeLine + 3;
        case BD_RANK::COUNT: break;
    }
    return 0;
}

std::array<std::string, 7> pedigreeLines_BD(const PokerHandRankBadugi* rank) {
    // The order must match the numbers of pedigreeLineOf_BD, as line n takes word n - 1. A marked
    // line of 0 equals none of 1 to 7, so every line stays white.
    static constexpr std::array kWords{
        STRING_NUMBER::WORD_GOLF,      STRING_NUMBER::WORD_SECOND,  STRING_NUMBER::WORD_THRID, STRING_NUMBER::WORD_MADE,
        STRING_NUMBER::WORD_THREEBASE, STRING_NUMBER::WORD_TWOBASE, STRING_NUMBER::WORD_BASE};
    const int marked = pedigreeLineOf_BD(rank);
    std::array<std::string, 7> lines;
    for (int line = 1; line <= static_cast<int>(lines.size()); ++line) {
        lines.at(line - 1) =
            fmt::format("[{}]{}. {}", line == marked ? "0cff00" : "FFFFFF", line, tr(kWords.at(line - 1)));
    }
    return lines;
}

}  // namespace zelk
