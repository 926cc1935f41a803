#include "games/badugi/in_game_manager_bd.h"

#include "engine/core/log.h"

namespace zelk {

const std::map<int, TableDataInfo_BD>* BadugiTable::tables(REWARD_TYPE money) {
    TableListManager& lists = TableListManager::Instance();
    if (money == REWARD_TYPE::CHIP) return &lists.TableList_BD_;
    return money == REWARD_TYPE::CHIP_2 ? &lists.TableList_BD_Token_ : nullptr;
}

// Four rounds from the lead seat, a card to each seat that paid the ante.
void InGameManager_BD::Receive_FirstCard(const SC_BD_FIRST_CARD& first) {
    constexpr int kFirstCards = 4;
    play_.TakeFirstCard(first);
    reserve_.Clear();
    GameSeq_ = first.GameSeq_;
    for (int round = 0; round < kFirstCards; ++round) {
        for (const int seat : play_.SeatsFromLead()) {
            if (first.Bet_Chip_[seat] > 0) play_.GetUserInfo(seat).AddCard(play_.FirstCardOf(first, seat, round));
        }
    }
    const int own = play_.MySeatIndex_;
    if (play_.GetSeatTaken(own) && first.Bet_Chip_[own] > 0) play_.EstimateInBaduckyRule(own);
    if (play_.isGamePlay(own)) reserve_.bBet_Reserve_ = true;
}

void InGameManager_BD::Receive_ChooseChangeCard(const SC_BD_CHOOSE_CHANGE_CARD& call) {
    play_.TakeChooseChangeCard(call);
    play_.ClearRoundBets();
    reserve_.Clear();
}

void InGameManager_BD::Receive_CardChange(const SC_BD_RST_CHOOSE_CARD_CHANGE& change) {
    if (!play_.GetSeatTaken(change.SeatIndex_)) {
        log::debug("자리에 아무도 없당 !!!!  ");
        return;
    }
    play_.TakeCardChange(change);
    if (play_.isOwnSeat(change.SeatIndex_)) play_.EstimateInBaduckyRule(change.SeatIndex_);
}

void InGameManager_BD::Receive_ChooseBet(const SC_BD_CHOOSE_BET& turn) {
    play_.TakeChooseBet(turn);
    takeTurn(turn);
}

}  // namespace zelk
