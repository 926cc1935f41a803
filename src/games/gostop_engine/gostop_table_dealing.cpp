/*
 * Takes the table from a start request to the first question of a game. Proc_StartGame() deals and
 * waits in FIRST_CARD_DRAW; when the deal has been shown or its time is up, beginPlay() either
 * handles a whole month dealt at once or asks the first player to play. If the seats are not
 * ready, the start is cancelled and the table returns to WAIT.
 */
#include <algorithm>

#include "games/gostop_engine/card_lists.h"
#include "games/gostop_engine/gostop_table.h"

namespace zelk {

// Leaves NagariCount_ alone, so drawn games in a row carry over from one deal to the next.
void GoStop_Table::GameStartInit() {
    Board_.Shoe_.Shuffle();
    Board_.Clear_ForGame();
    GameSeq_ = 0;
    WinnerIndex_ = kNoSeat;
    DrawCardCount_ = 0;
    GameResult_ = GOSTOP_GAME_RESULT::NORMAL;
    RoundInit();
}

void GoStop_Table::Proc_StartGame() {
    if (!IsPossibleStartGame()) {
        Proc_GameCancel();
        return;
    }
    GameStartInit();
    for (GoStop_Record& record : Record_) record.InitForGame();
    // A lead that is already set is kept; only a missing one falls to the local seat.
    if (!isGoStopSeat(FirstUserIndex_)) FirstUserIndex_ = localSeat_;

    // The deal draws in a fixed order: the floor, then one card per pass to seat 0 and seat 1,
    // then replacements for floor bonus cards. Cards put on top with stack() must be listed in
    // that order.
    dealToFloor(DEFINE_VAL::GOSTOP_BOARD_CARD_COUNT);
    for (int pass = 0; pass < DEFINE_VAL::GOSTOP_HAND_CARD_COUNT; ++pass) {
        for (GoStop_Record& record : Record_) record.Cards_Hand_.AddCard_Hand(Board_.Shoe_.DrawCard_P().value());
    }
    const FlowerCards bonusCards = replaceFloorBonusCards();
    // Bonus cards from the floor go to the first player's pile before any turn is played.
    for (const FLOWER_CARD& card : bonusCards) Record_[FirstUserIndex_].AddCard_Got(card);

    Change_TableStatus(GOSTOP_TABLE_STATUS::FIRST_CARD_DRAW);
    ActionUserIndex_ = FirstUserIndex_;

    SC_GOSTOP_START_GAME deal{.FirstActionIndex_ = static_cast<uint8_t>(FirstUserIndex_),
                              .CardCount_ = static_cast<uint8_t>(Board_.Shoe_.GetCardCount()),
                              .GameSeq_ = GameSeq_,
                              .NagariCount_ = static_cast<uint8_t>(std::min(NagariCount_, 255))};
    fillCards(deal.BoardCards_, Board_.Copy_BoardCard());
    fillCards(deal.BonusCards_, bonusCards);
    fillCards(deal.MyHandCard_, Record_[localSeat_].Cards_Hand_.CopyCard_Hand());
    reports_.post(&GoStopListener::Receive_StartGame, deal);
    // Posted after the deal, so the listener hears of the new game first.
    if (!bothPeople_) Proc_Change_To_AutoPlay(GetOtherIndex(localSeat_), 1);
}

void GoStop_Table::dealToFloor(std::size_t count) {
    for (std::size_t dealt = 0; dealt < count; ++dealt) Board_.AddCard(Board_.Shoe_.DrawCard_P().value());
}

// Returns the bonus cards taken off the floor. A replacement may be one itself.
FlowerCards GoStop_Table::replaceFloorBonusCards() {
    FlowerCards removed;
    // Repeats until no bonus card lies on the floor. With two there, two cards are dealt; if one
    // of those is a bonus card, it is removed and one more dealt. Three cards are returned and the
    // floor is back at its full count.
    while (Board_.HowManyCard(FLOWER_CARD_NUMBER::BONUS) > 0) {
        const FlowerCards found = Board_.Get_Same_Number(FLOWER_CARD_NUMBER::BONUS);
        Board_.RemoveAll(FLOWER_CARD_NUMBER::BONUS);
        card_lists::append(removed, found);
        dealToFloor(found.size());
    }
    return removed;
}

void GoStop_Table::beginPlay() {
    if (!Proc_Check_ChongTong()) Proc_Notify_Draw(true);
}

// Whether a whole month was dealt to the floor or to a hand; the game is then over, or its holder is being asked.
bool GoStop_Table::Proc_Check_ChongTong() {
    const int first = FirstUserIndex_;
    const int second = GetOtherIndex(first);
    const FLOWER_CARD_NUMBER firstMonth = Record_[first].IsChongTong();
    const FLOWER_CARD_NUMBER secondMonth = Record_[second].IsChongTong();

    // The floor is tested first, so a whole month there gives the first player the game whatever
    // the hands hold. A whole month in both hands also goes to the first player; a single holder
    // is asked instead.
    if (isMonth(Board_.Get_ChongTong_Card_Number())) {
        winByChongTong(GOSTOP_CHONGTONG_TYPE::CHONGTONG_BOARD, first);
    } else if (isMonth(firstMonth) && isMonth(secondMonth)) {
        winByChongTong(GOSTOP_CHONGTONG_TYPE::CHONGTONG_TWO, first);
    } else if (isMonth(firstMonth)) {
        Proc_Notify_Choose_ChongTong(first, firstMonth);
    } else if (isMonth(secondMonth)) {
        Proc_Notify_Choose_ChongTong(second, secondMonth);
    } else {
        return false;
    }
    return true;
}

void GoStop_Table::Proc_GameCancel() {
    clearGame();
    // WAIT has no time limit, so the table rests here until another start.
    Change_TableStatus(GOSTOP_TABLE_STATUS::WAIT);
    reports_.post(&GoStopListener::Receive_CancelStart);
}

void GoStop_Table::Proc_Notify_Choose_Card_For_FirstUser() {
    Change_TableStatus(GOSTOP_TABLE_STATUS::CHOOSE_CARD);
}

// Against the robot no cards are drawn for the lead: the player has it.
void GoStop_Table::_DO_Choose_Card_For_First() {
    FirstUserIndex_ = localSeat_;
    // When this status runs out after 3 seconds, TimerProcess() starts the game with the lead set
    // here.
    Change_TableStatus(GOSTOP_TABLE_STATUS::WAIT_SHAKE_CARD);
}

}  // namespace zelk
