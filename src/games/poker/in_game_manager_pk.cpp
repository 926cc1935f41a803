#include "games/poker/in_game_manager_pk.h"

#include "foundation/const_values.h"
#include "foundation/user_info_manager.h"
#include "games/poker/protocol/poker_requests.h"
#include "lobby/navi_manager_manager.h"
#include "lobby/protocol/enter_table.h"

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
}

void InGameManager_PK::ClearInGame() {
    clearDealing();
    reserve_.Clear();
    play_.InitAfterGame();
}

void InGameManager_PK::ClearInGameForWaitSync() {
    ClearInGame();
    play_.ClearGame();
}

void InGameManager_PK::sendSyncRequest() {
    SendFunctions::PK_Send_Req_Sync();
}

// The exit: during the own hand it reserves leaving, or cancels that; otherwise the player may go.
void InGameManager_PK::onBackKey() {
    const int own = play_.MySeatIndex_;
    if (play_.Reserved_ != 0) {
        SendFunctions::PK_Send_Reserved_Out(0);
    } else if (play_.isGamePlay(own) && !play_.isDie(own)) {
        SendFunctions::PK_Send_Reserved_Out(1);
    }
}

bool InGameManager_PK::mayLeaveNow() const {
    const int own = play_.MySeatIndex_;
    return !play_.isGamePlay(own) || play_.isDie(own);
}

ActiveTable::LeaveRequest InGameManager_PK::leaveRequest() const {
    return &SendFunctions::PK_GoToLobby;
}

// The change-table button of the own seat works while the player is out of the hand, or alone at the table.
bool InGameManager_PK::mayChangeTable() const {
    return mayLeaveNow() || play_.GetPersonCount() == 1;
}

void InGameManager_PK::changeTable() {
    Reserved_TableChange_PK_ = true;
    SendFunctions::PK_GoToLobby();
}

void InGameManager_PK::Receive_SyncTable(const SC_PK_SYNC_DATA& sync) {
    play_.InGameFinishedSync_ = false;
    ClearInGame();
    play_.MySeatIndex_ = sync.MyIndex_;
    if (!play_.Sync(sync)) {
        SendFunctions::PK_Send_Req_Sync();
        return;
    }
    GameSeq_ = sync.GameSeq_;
    restoreChoices();
    play_.InGameFinishedSync_ = true;

    Old_Chip_ = UserInfoManager::Instance().PHBG_Chip_();
    if (play_.PK_TABLE_STATE_ < BETTING_4 || play_.PK_TABLE_STATE_ == RESULT) Rvenue_ = 0;
}

// A hand under way is as good as dealt, and the own choices as made, once its cards are on the table; a player who
// watches has nothing to wait for.
void InGameManager_PK::restoreChoices() {
    constexpr int kDrawnFrom = 3;
    const int own = play_.MySeatIndex_;
    if (play_.GetSeatTaken(own) && play_.GetUserInfo(own).CardCount() >= kDrawnFrom)
        bFirstCardDraw_ = bChooseCardDraw_ = bChooseCardOpen_ = true;
    if (!play_.isGamePlay(own)) bFirstCardDraw_ = bChooseCardDraw_ = bChooseCardOpen_ = true;
}

void InGameManager_PK::Receive_JoinPlayer(const SC_PK_JOIN_PLAYER& joined) {
    play_.JoinUser(joined);
}

void InGameManager_PK::Receive_LeavePlayer(const SC_PK_LEAVE_PLAYER& left) {
    play_.LeaveUser(left.SeatIndex_);
}

void InGameManager_PK::Receive_Start_Count(const SC_PK_START_COUNT& /*count*/) {
    ClearInGame();
    play_.PK_TABLE_STATE_ = READY_TIME;
    for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
        if (!play_.GetSeatTaken(seat)) continue;
        play_.ChangeAction(seat, PK_ACTION::ANTE);
        play_.ChangeSeatState(seat, PK_SEAT_STATE::WAIT);
        play_.ChangePlayState(seat, PK_PLAY_STATE::NONE);
    }
}

void InGameManager_PK::Receive_CancelStart() {
    play_.ClearZelkCards();
}

void InGameManager_PK::Receive_FirstCard(const SC_PK_FIRST_CARD& first) {
    clearDealing();
    play_.TakeFirstCard(first);
    reserve_.Clear();
    GameSeq_ = first.GameSeq_;
    dealFirstCards(first);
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
    const int own = play_.MySeatIndex_;
    if (turn.SeatIndex_ != own) return;
    const int64_t call = five_seat::priceOf(turn.Bet_Amount_, PK_ACTION::CALL);
    if (const auto action = reserve_.Buttons_Reserve_Event(call, play_.GetCurChip(own)))
        SendFunctions::PK_Send_Bet(*action);
}

void InGameManager_PK::Receive_Player_Bet(const SC_PK_RST_BET& bet) {
    const BetShown_PK shown = play_.TakeBet(bet);
    if (shown.offersReserve) reserve_.bBet_Reserve_ = true;
    if (!play_.isOwnSeat(bet.SeatIndex_)) return;
    reserve_.Clear();
    if (bet.Act_Index_ == PK_ACTION::DIE && play_.Reserved_ == 1) SendFunctions::PK_GoToLobby();
}

void InGameManager_PK::Receive_GameResult(const SC_PK_GAME_RESULT& result) {
    reserve_.Clear();
    play_.TakeResult(result);
    const int own = play_.MySeatIndex_;
    if (play_.isGamePlay(own)) Rvenue_ = UserInfoManager::Instance().PHBG_Chip_() - Old_Chip_;
    play_.ApplyLevels();
    UserInfoManager::Instance().WinChip_Daily_ = result.WinChip_Daily_[own];
    play_.InitAfterGame();
    SendFunctions::PK_Send_FinishAni(RESULT);
}

void InGameManager_PK::Receive_LeaveTable(const SC_PK_RST_LEAVE_TABLE& reply) {
    if (reply.Result_ != 0) {
        SendFunctions::PK_Send_Reserved_Out(play_.Reserved_ != 1 ? 1 : 0);
        return;
    }
    UserInfoManager& user = UserInfoManager::Instance();
    user.PHBG_Chip_() = reply.Chip_;
    user.Exp_ = reply.Exp_;
    user.MaxExp_ = reply.MaxExp_;
    user.Level_ = reply.Level_;
    play_.ClearGame();
    // Left: nothing of this table may be taken until the next one has been read.
    play_.InGameFinishedSync_ = false;
    if (std::exchange(Reserved_TableChange_PK_, false)) {
        enterAnotherTable();
    } else if (const auto navigation = NaviManagerManager::GetInst()) {
        navigation->GotoLobby();
    }
}

// Another table of the same room; the lobby's navigation opens it when the server lets the player in.
void InGameManager_PK::enterAnotherTable() {
    const UserInfoManager& user = UserInfoManager::Instance();
    TableListManager& lists = TableListManager::Instance();
    const REWARD_TYPE money = user.REWARD_TYPE_PHBG_;
    const auto* tables = money == REWARD_TYPE::CHIP     ? &lists.TableList_PK_
                         : money == REWARD_TYPE::CHIP_2 ? &lists.TableList_PK_Token_
                                                        : nullptr;
    if (!tables) return;
    const bool mayPlayUnlimited = !ConstValues::IsKoreanEdition() || money == REWARD_TYPE::CHIP_2;
    const TableDataInfo_PK* table = play_.ChooseChangeTable(*tables, user.SelectTableType_, mayPlayUnlimited);
    if (!table) return;
    SendFunctions::Enter_Table_New(user.GAME_TYPE_(), 1, static_cast<uint8_t>(table->RoomType_),
                                   static_cast<uint16_t>(table->TableIndex_));
    play_.Rem_InTableIndex(*table);
}

void InGameManager_PK::Receive_Reserved_OUT(const SC_PK_RESERVED_OUT& reserved) {
    if (reserved.Reserved_ <= 1) play_.Reserved_ = reserved.Reserved_;
}

}  // namespace zelk
