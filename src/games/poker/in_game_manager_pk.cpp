#include "games/poker/in_game_manager_pk.h"

#include "foundation/user_info_manager.h"

namespace zelk {
namespace {

using enum PK_TABLE_STATE;

// Each added card is followed by a betting round, whose state comes next.
bool isDealtCardState(PK_TABLE_STATE state) {
    return state == DRAW_CARD_4 || state == DRAW_CARD_5 || state == DRAW_CARD_6 || state == DRAW_CARD_7;
}

}  // namespace

void InGameManager_PK::clearDealing() {
    bFirstCardDraw_ = bChooseCardDraw_ = bChooseCardOpen_ = false;
    sentDiscard_.reset();
    sentOpen_.reset();
}

const std::map<int, TableDataInfo_PK>* SevenCardTable::tables(REWARD_TYPE money) {
    TableListManager& lists = TableListManager::Instance();
    if (money == REWARD_TYPE::CHIP) return &lists.TableList_PK_;
    return money == REWARD_TYPE::CHIP_2 ? &lists.TableList_PK_Token_ : nullptr;
}

// A hand under way is as good as dealt, and the own choices as made, once its cards are on the table; a player who
// watches has nothing to wait for.
void InGameManager_PK::afterSync() {
    constexpr int kDrawnFrom = 3;
    const int own = play_.MySeatIndex_;
    if (play_.GetSeatTaken(own) && play_.GetUserInfo(own).CardCount() >= kDrawnFrom)
        bFirstCardDraw_ = bChooseCardDraw_ = bChooseCardOpen_ = true;
    if (!play_.isGamePlay(own)) bFirstCardDraw_ = bChooseCardDraw_ = bChooseCardOpen_ = true;
}

void InGameManager_PK::Receive_FirstCard(const SC_PK_FIRST_CARD& first) {
    clearDealing();
    play_.TakeFirstCard(first);
    reserve_.Clear();
    GameSeq_ = first.GameSeq_;
    dealFirstCards(first);
    constexpr int kDealSeconds = 6;
    if (first.Bet_Chip_[play_.MySeatIndex_] > 0)
        ShowChooseCardTimer(first.ChooseTime_ > kDealSeconds ? first.ChooseTime_ - kDealSeconds : 0);
}

void InGameManager_PK::dealFirstCards(const SC_PK_FIRST_CARD& first) {
    constexpr int kFirstCards = 4;
    for (int round = 0; round < kFirstCards; ++round) {
        for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
            if (first.Bet_Chip_[seat] > 0) play_.GetUserInfo(seat).AddCard(play_.FirstCardOf(first, seat, round));
        }
    }
    const int own = play_.MySeatIndex_;
    for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
        if (seat != own && first.Bet_Chip_[seat] > 0) play_.ApplyKeptChoices(seat);
    }
    bFirstCardDraw_ = true;
    if (play_.isGamePlay(own)) reserve_.bBet_Reserve_ = true;
}

void InGameManager_PK::Receive_ChooseCardDraw(const SC_PK_RST_CHOOSE_CARD_DRAW& discard) {
    constexpr int kBeforeTheDiscard = 4;
    const int seat = discard.SeatIndex_;
    if (!play_.GetSeatTaken(seat)) return;
    play_.ChangePlayState(seat, PK_PLAY_STATE::CHOOSE_CARD_OPEN);
    PK_UserInfo& user = play_.GetUserInfo(seat);
    const PK_GAMECARD card = discard.DrwaCard_[0];
    if (!bFirstCardDraw_) {
        user.SetDrwaCard(card);
        return;
    }
    if (play_.isOwnSeat(seat)) {
        bChooseCardDraw_ = true;
        user.RemoveCard(card);
    } else {
        play_.FillFaceDown(seat, kBeforeTheDiscard);
        user.RemoveCard(0);
    }
    user.Clear_DrwaCard();
}

void InGameManager_PK::Receive_ChooseCardOpen(const SC_PK_RST_CHOOSE_CARD_OPEN& open) {
    constexpr int kAfterTheDiscard = 3;
    constexpr int kShownSlot = 2;
    const int seat = open.SeatIndex_;
    if (!play_.GetSeatTaken(seat)) return;
    play_.ChangePlayState(seat, PK_PLAY_STATE::CHOOSE_DONE);
    PK_UserInfo& user = play_.GetUserInfo(seat);
    const PK_GAMECARD card = open.OpenCard_[0];
    if (!bFirstCardDraw_) {
        user.SetOpenCard(card);
        return;
    }
    if (play_.isOwnSeat(seat)) {
        bChooseCardOpen_ = true;
    } else {
        play_.FillFaceDown(seat, kAfterTheDiscard);
        user.ChangeCardValue(kShownSlot, card);
    }
    play_.AddZelkCard(open.SeatIndex_, card);
    user.Clear_OpenCard();
}

void InGameManager_PK::Receive_Card_Add(const SC_PK_CARD_ADD& added) {
    if (!bChooseCardDraw_ || !bChooseCardOpen_ || GameSeq_ == 0) return resynchronise();
    play_.TakeCardAdd(added);
    reserve_.Clear();
    play_.TakeFirstLead();
    if (added.TableState_ != DRAW_CARD_7) play_.ZelkIndex_ = added.ZelkIndex_;
    if (isDealtCardState(added.TableState_)) SendFunctions::PK_Send_FinishAni(added.TableState_);
    play_.ClearRoundBets();
    if (play_.isGamePlay(play_.MySeatIndex_)) reserve_.bBet_Reserve_ = true;
}

void InGameManager_PK::Receive_ChooseBet(const SC_PK_CHOOSE_BET& turn) {
    play_.TakeChooseBet(turn);
    takeTurn(turn);
}

}  // namespace zelk
