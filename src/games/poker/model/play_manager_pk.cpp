/*
 * Applies the server's records to the seats of a seven-card table and decides which effects a
 * hand's class sets off. After the first deal the shown cards gather in a sorted list, whose front
 * names the first lead seat. A later card record adds cards and clears the round's bets; a turn
 * record sets the call price and the seat to act. Effects evaluate the seat's hand first, since
 * its rank is read from that evaluation.
 */
#include "games/poker/model/play_manager_pk.h"

#include <algorithm>

#include "foundation/strings/string_manager.h"

namespace zelk {
namespace {

using enum PK_TABLE_STATE;

// The first lead seat is named by the open cards; a single one names nobody.
constexpr size_t kFewestToLead = 2;

}  // namespace

bool PlayManager_PK::Sync(const SC_PK_SYNC_DATA& sync) {
    if (!FiveSeatPlay::Sync(sync)) return false;
    ZelkCard_List_.clear();
    return true;
}

void PlayManager_PK::PlaySound_Pedigree(PK_RANK pedigree_num) const {
    if (effects_ && pedigree_num < PK_RANK::COUNT) effects_->playHandName(pedigree_num);
}

bool PlayManager_PK::Play_Pedigree_Effect(bool bSoundPlay, int SeatIndex, bool bResult) {
    return isOwnSeat(SeatIndex) ? Play_UI_Animation(bSoundPlay, SeatIndex, bResult)
                                : Play_Pedigree_Particle(bSoundPlay, SeatIndex);
}

bool PlayManager_PK::Play_UI_Animation(bool bSoundPlay, int SeatIndex, bool bResult) {
    constexpr int kFirstAnimated = static_cast<int>(PK_RANK::THREE_OF_A_KIND);
    constexpr int kFullHouse = static_cast<int>(PK_RANK::FULL_HOUSE) - kFirstAnimated;
    if (!GetSeatTaken(SeatIndex)) return false;
    PK_UserInfo& user = GetUserInfo(SeatIndex);
    if (!user.isPedigree()) return false;
    // isPedigree() has renewed rank and name by now. bResult lets an unchanged hand through, which
    // the particle of another seat has no way to do.
    if (!user.isPedigreeChange() && !bResult) return false;

    int effect = user.GetPedigreeEffect();
    if (effect >= kFirstAnimated) {
        effect -= kFirstAnimated;
        if (effects_) effects_->animation(effect);
    }
    // A hand below three of a kind arrives here as -1, the others counted from three of a kind as
    // 0. Below a full house the answer without bSoundPlay is false, even when an animation was
    // started above.
    if (effect < kFullHouse && !bSoundPlay) return false;
    if (effect >= kFullHouse && effects_) effects_->cheer();
    PlaySound_Pedigree(user.GetPedigree());
    return true;
}

bool PlayManager_PK::Play_Pedigree_Particle(bool bSoundPlay, int SeatIndex) {
    if (!GetSeatTaken(SeatIndex)) return false;
    PK_UserInfo& user = GetUserInfo(SeatIndex);
    if (!user.isPedigree() || !user.isPedigreeChange()) return false;

    const int number = user.GetPedigreeEffect();
    if (number >= static_cast<int>(PK_RANK::THREE_OF_A_KIND)) {
        if (effects_) {
            // The particle takes the class number as it is, unlike animation(), which counts from
            // three of a kind.
            effects_->particle(screenPlaceOf(SeatIndex), number);
            effects_->cheer();
        }
    } else if (!bSoundPlay) {
        return false;
    }
    PlaySound_Pedigree(user.GetPedigree());
    return true;
}

void PlayManager_PK::TakeFirstCard(const SC_PK_FIRST_CARD& first) {
    takeAntes(first, WAIT_CHOOSE_CARD, PK_PLAY_STATE::CHOOSE_CARD_DRAW);
    ZelkCard_List_.clear();
}

PlayManager_PK::KeptChoices PlayManager_PK::ApplyKeptChoices(int SeatIndex) {
    PK_UserInfo& user = GetUserInfo(SeatIndex);
    KeptChoices applied;
    // Number_ 0 means that no choice was kept. The discard goes first because the 2 below counts
    // in the shortened hand: four cards less one leave places 0 to 2. The kept cards are not reset
    // here, so a second call would remove another card.
    if (user.GetDrwaCard().Number_ != 0) {
        user.RemoveCard(0);
        applied.discarded = true;
    }
    if (user.GetOpenCard().Number_ != 0) {
        user.ChangeCardValue(2, user.GetOpenCard());
        applied.opened = true;
    }
    return applied;
}

int PlayManager_PK::CardCustomSort(const OpenCardChoice& a, const OpenCardChoice& b) {
    const auto compare = [](int x, int y) { return x < y ? -1 : (x > y ? 1 : 0); };
    // The swapped arguments put high numbers first: a 14 against b 13 gives compare(13, 14) = -1,
    // so a leads. Equal numbers go by the lower Shape_.
    const int byNumber = compare(b.Number_, a.Number_);
    return byNumber != 0 ? byNumber : compare(a.Shape_, b.Shape_);
}

void PlayManager_PK::AddZelkCard(uint8_t SeatIndex, PK_GAMECARD card) {
    ZelkCard_List_.push_back({.SeatIndex_ = SeatIndex, .Number_ = card.Number_, .Shape_ = card.Shape_});
    ZelkCardSort();
}

void PlayManager_PK::ZelkCardSort() {
    for (OpenCardChoice& choice : ZelkCard_List_) {
        // Raised in the list itself, so that an ace sorts ahead of a king; sorting again leaves
        // the 14 as it is.
        if (choice.Number_ == PlayingCard::kAce) choice.Number_ = PlayingCard::kHighAce;
    }
    if (ZelkCard_List_.size() > 1) {
        std::ranges::stable_sort(
            ZelkCard_List_, [](const OpenCardChoice& a, const OpenCardChoice& b) { return CardCustomSort(a, b) < 0; });
    }
}

bool PlayManager_PK::TakeFirstLead() {
    if (ZelkCard_List_.size() < kFewestToLead) return false;
    ZelkIndex_ = ZelkCard_List_.front().SeatIndex_;
    // With the list emptied, a second call returns false and leaves ZelkIndex_ alone.
    ZelkCard_List_.clear();
    return true;
}

void PlayManager_PK::TakeCardAdd(const SC_PK_CARD_ADD& added) {
    PK_TABLE_STATE_ = added.TableState_;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!GetSeatTaken(seat)) continue;
        PK_UserInfo& user = GetUserInfo(seat);
        const PK_GAMECARD card = added.AddCard_[seat];
        if (card.isKnown()) {
            user.AddCard(user.CardCount(), card);
        } else if (card.isHidden()) {
            user.AddCard(user.CardCount(), kFaceDown);
        }
    }
    ClearRoundBets();
}

std::vector<int> PlayManager_PK::DealOrder(const SC_PK_CARD_ADD& added) const {
    std::vector<int> order;
    for (const int seat : SeatsFromLead()) {
        const PK_GAMECARD card = added.AddCard_[seat];
        if (isGamePlay(seat) && !isDie(seat) && (card.isKnown() || card.isHidden())) order.push_back(seat);
    }
    return order;
}

double PlayManager_PK::TurnSeconds(PK_TABLE_STATE state) {
    constexpr double kTurn = 7;
    constexpr double kLastTurn = 10;
    return state == BETTING_7 ? kLastTurn : kTurn;
}

double PlayManager_PK::TakeChooseBet(const SC_PK_CHOOSE_BET& turn) {
    PK_TABLE_STATE_ = turn.TableState_;
    const int64_t call = five_seat::priceOf(turn.Bet_Amount_, PK_ACTION::CALL);
    Chip_Call_ = std::max<int64_t>(call, 0);
    Cur_Act_Index_ = turn.SeatIndex_;
    ChangePlayState(turn.SeatIndex_, PK_PLAY_STATE::BET);
    return TurnSeconds(turn.TableState_);
}

std::vector<ResultLine_PK> PlayManager_PK::ResultHistory(const SC_PK_GAME_RESULT& result) const {
    return resultLines(result, [](const std::vector<PK_GAMECARD>& cards) {
        // A fresh hand for each list of cards, so that none carries over from one seat to the
        // next; a hand without a rank gets an empty name.
        PokerHand_PK hand;
        for (const PK_GAMECARD& card : cards) hand.PutCard(card);
        return hand.Estimate() ? hand.GetJokboString() : std::string();
    });
}

}  // namespace zelk
