// Setting the table up, clearing it, and what the rest of the game asks of it.

#include "games/blackjack/blackjack_table.h"

#include "engine/core/log.h"
#include "events/panel_collection_mission.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/saturating.h"
#include "foundation/sounds/sound_manager.h"
#include "games/blackjack/view/in_game_controls_bj.h"
#include "games/blackjack/view/in_game_ui_bj.h"
#include "games/blackjack/view/panel_effect_shuffle.h"
#include "games/blackjack/view/panel_result_bj.h"
#include "games/blackjack/view/panel_score_board_bj.h"
#include "games/blackjack/view/player_bj.h"
#include "games/blackjack/view/table_view_bj.h"
#include "lobby/model/room_info_manager.h"
#include "lobby/navi_manager_manager.h"
#include "social/buddy_manager.h"
#include "social/panel_buddy_allow_deny.h"
#include "ui/layout.h"
#include "widgets/grids/number_min_max.h"
#include "widgets/pools/instance_manager.h"
#include "widgets/table/timer_button_shuffle.h"

namespace zelk {
namespace {

// Handed to the view in place of a table index when the model is not in multiplayer.
constexpr int kNoTableNumber = -1;
// Place of the main bet in the room's lists of lowest and highest bets.
constexpr int kMainBet = toInt(BET_AREA_BJ::BET);

}  // namespace

BlackjackTable::BlackjackTable(GAME_TYPE game, SCENE_INDEX scene, std::string_view analyticsEvent,
                               BlackjackModel& model)
    : BankedTable({.game = game,
                   .scene = scene,
                   .analyticsEvent = analyticsEvent,
                   .seatCount = kBoxCount,
                   .ownPlace = kOwnPlace,
                   .plainLevelUp = "Level UP"}),
      model_(model) {}

// Creates the views that the rest of the class uses without testing them, so this has to run
// before any other call here. The seats are loaded early but bound last.
void BlackjackTable::awake() {
    view_ = node().createChild("TableView_BJ").add<TableView_BJ>();
    const ui::Layout seats = ui::Layout::load(node().createChild("Seats"), "blackjack/seats");
    InGameUI_BJ_ = node().createChild("InGameUI_BJ_").add<InGameUI_BJ>();
    InGameControls_BJ_ = node().createChild("InGameControls_BJ_").add<InGameControls_BJ>();
    Panel_Result_BJ_ = node().createChild("Panel_Result_BJ_").add<Panel_Result_BJ>();
    Panel_ScoreBoard_BJ_ = node().createChild("Panel_ScoreBoard_BJ_").add<Panel_ScoreBoard_BJ>();
    adoptWindow(*Panel_ScoreBoard_BJ_);
    bindTable(seats);
}

// Prepares the cards and the model, then looks up the room. InitTable reads its limits and texture
// from room_, so the copy must be made first, and the ready message goes out after both.
void BlackjackTable::setUpTable() {
    InstanceManager::GetInst()->MakeCard();
    InstanceManager::GetInst()->BendCardPush();
    model_.ClearGame();

    const TABLE_INFO_BJ* room = RoomInfoManager::Instance().GetTableInfo_BJ(model_.MinMaxType_);
    if (!room) {
        log::warning("Blackjack has no room {}", model_.MinMaxType_);
        // The first call yields the leave request and the second runs it. The return below then
        // keeps a table without a room from being set up or reported ready.
        leaveRequest()();
        NaviManagerManager::GetInst()->GotoLobby();
        return;
    }
    room_ = *room;
    InitTable();

    InGameUI_BJ_->Clear();
    Panel_Result_BJ_->Hide();
    sendReady();
    PlayBMG();
    InGameControls_BJ_->Timer_Button_Shuffle_->Hide();
    InGameControls_BJ_->Timer_Button_Shuffle_->IsShuffleDone = false;
    view_->Panel_Effect_Shuffle_->Hide();
}

void BlackjackTable::InitTable() {
    Panel_CollectionMission_->SetData_Collection(model_.MinMaxType_, room_.MinBets_[kMainBet]);
    InGameControls_BJ_->SavePos();
    InGameControls_BJ_->SetChipSprite();
    OnOffFreeChip(false);
    // The solo table has no request for emoticons.
    if (isSolo()) SeatInfo_.at(kOwnPlace)->Emotion_Off();
    model_.SetMinMax(room_.MinBets_, room_.MaxBets_);

    view_->_SetTableTexture(room_.Type_);
    _SetMinMax();
    _SetTableNumber();

    OnOffBlockMask_CollectionMission(false);
    Panel_ScoreBoard_BJ_->Init();
    Chance_Item_Use(false);
    // The baseline for the revenue: catchUpRevenue later counts what the wallet has moved since
    // this point.
    Old_Chip_ = wallet();
    InGameUI_BJ_->SetRvenue(Rvenue_);
}

void BlackjackTable::_SetMinMax() {
    view_->Min_->setNumber(room_.MinBets_[kMainBet]);
    view_->Max_->setNumber(room_.MaxBets_[kMainBet]);
}

void BlackjackTable::_SetTableNumber() {
    view_->showTableNumber(model_.IsMultiPlay_ != 0 ? model_.TableIndex_ : kNoTableNumber);
}

// A sequence that is still running has nothing left to show, and would go on to clear the next round's stakes.
void BlackjackTable::ClearInGameForReady() {
    stopAllRoutines();
    // Outcomes not yet booked are settled now, as the routines have just been stopped. Booking
    // comes before catchUpRevenue, which compares the wallet with the last balance counted.
    if (!unbooked_.empty()) {
        for (const SeatOutcome& outcome : bookResult()) celebrateLevel(outcome.seat, outcome.progress);
        catchUpRevenue();
    }
    Panel_Result_BJ_->Hide();
    parkBanner();
    clearFelt();
    InGameControls_BJ_->Init();
    InGameControls_BJ_->ChangeSameBetOrClear(true);
    Panel_BuddyAllowDeny_->Hide();
    BuddyManager::Instance().BuddyCount_Button_Refesh();
}

// Clears the cards, the chips of every box and the round's texts, then the model's round data. The
// seats stay taken; emptying them is left to ClearInGameForWaitSync.
void BlackjackTable::clearFelt() {
    PushUsingCard();
    for (int box = 0; box < kBoxCount; ++box) boxView(box).ClearAllChip();
    InGameUI_BJ_->Clear();
    model_.InitAfterGame();
}

void BlackjackTable::ClearInGameForWaitSync() {
    // The sync or the leave reply will tell the balance.
    unbooked_.clear();
    // With the list emptied first, this call skips both the booking and the revenue step.
    ClearInGameForReady();
    model_.ClearGame();
    stopSeatTimers();
    for (const Ref<SeatInfo>& widget : SeatInfo_) widget->LeaveSeat();
}

// Adds the value to the revenue despite its name, and a loss comes in as a negative value. The
// sums stop at the limits of the type and do not wrap round.
void BlackjackTable::SetRvenue(int64_t value) {
    Rvenue_ = saturatingAdd(Rvenue_, value);
    // So that a sync does not count the same win again.
    Old_Chip_ = saturatingAdd(Old_Chip_, value);
    InGameUI_BJ_->SetRvenue(Rvenue_);
}

// With 1,000 counted last and 1,300 in the wallet, 300 is added to the revenue and the baseline
// becomes 1,300, so a second call adds 0.
void BlackjackTable::catchUpRevenue() {
    SetRvenue(saturatingSub(wallet(), Old_Chip_));
}

// Null for an empty seat. Otherwise it points into the model, so it shows later changes there and
// must not outlive it.
const SeatOccupant* BlackjackTable::playerAt(int seat) const {
    return model_.SeatTaken_.at(seat) ? &model_.SeatInfo_[seat] : nullptr;
}

Player_BJ& BlackjackTable::boxView(int box) const {
    // The views are ordered by place on the screen, so the box number has to go through placeOf
    // first.
    return *view_->Player_BJ_.at(placeOf(box));
}

// The player can hold several boxes; they come in rising order, and the list is empty when there
// are none.
std::vector<int> BlackjackTable::ownBoxes() const {
    std::vector<int> boxes;
    for (int box = 0; box < kBoxCount; ++box) {
        if (model_.isOwnBox(box)) boxes.push_back(box);
    }
    return boxes;
}

// A box whose first hand has no card is not dealt. With cards, an own box counts in any state,
// while another player's must also be taken and in the DEAL state.
bool BlackjackTable::isDealt(int box) const {
    if (handAt(box, 0).CardCount() == 0) return false;
    return model_.isOwnBox(box) || (model_.SeatTaken_[box] && model_.GetSeatState(box) == SEAT_STATE_BJ::DEAL);
}

// Updates the model and the seat's display but not the wallet; changeChips does that as well for
// the own seat.
void BlackjackTable::showChips(int seat, int64_t chips) {
    model_.SetCurChip(seat, chips);
    seatWidget(seat).SetMoney(chips);
}

void BlackjackTable::changeChips(int seat, int64_t chips) {
    showChips(seat, chips);
    // The wallet is written through the reference it returns, so this is the balance that
    // catchUpRevenue will compare.
    if (isOwnSeat(seat)) wallet() = chips;
    OnOffFreeChip(false);
}

bool BlackjackTable::mayLeaveNow() const {
    switch (model_.TABLE_STATE_BJ_) {
        case TABLE_STATE_BJ::BETTING:
        case TABLE_STATE_BJ::SHUFFLE:
        case TABLE_STATE_BJ::RESULT: return true;
        // In any other state a stake holds the player: with 500 bet the answer is false, with
        // nothing bet it is true.
        default: return model_.ownTotalBet() <= 0;
    }
}

void BlackjackTable::onBackKey() {
    // While the upper controls are hidden the back key does nothing.
    if (InGameControls_BJ_->isUpperShown()) OnBTN_Exit();
}

void BlackjackTable::selectWalletChip(int index) {
    InGameControls_BJ_->SelectChip(index);
}

void BlackjackTable::OnBTN_Advice() {
    Node& advice = *InGameUI_BJ_->Advice_OnOff_;
    advice.setActive(!advice.activeSelf());
}

void BlackjackTable::ShowRefill() {
    PopupManager::GetInst()->ShowHideRefill();
}

void BlackjackTable::OnOffFreeChip(bool bShow) {
    InGameControls_BJ_->OnOffFreeChip(bShow);
}

void BlackjackTable::Receive_Game_History(const blackjack::ShoeHistory& history) {
    Panel_ScoreBoard_BJ_->showHistory(history);
}

void BlackjackTable::Receive_Game_History_Clear() {
    Panel_ScoreBoard_BJ_->Clear();
}

void BlackjackTable::Receive_ShoeStatus(const blackjack::ShoeStatus& status) {
    // Stores the shoe's figures without redrawing anything.
    CardTotal_ = status.Total_;
    CardPos_ = status.CardPos_;
}

void BlackjackTable::Receive_Mission(const blackjack::Missions& missions) {
    InGameControls_BJ_->MissionData(missions);
}

void BlackjackTable::Receive_PossibleShuffle(const banked::ShuffleOffer& offer) {
    InGameControls_BJ_->Timer_Button_Shuffle_->Show(offer.LeftSec_);
}

void BlackjackTable::Receive_ShuffleResult(const blackjack::ShuffleReply& reply) {
    if (reply.Result_ == RESULT_SHUFFLE_TYPE::RST_SUCCEED) {
        // A shuffle of the ST_LEFTCOUNT type keeps the score board; any other successful one
        // empties it.
        if (reply.ShuffleType_ != SHUFFLE_TYPE::ST_LEFTCOUNT) Panel_ScoreBoard_BJ_->Clear();
        view_->Panel_Effect_Shuffle_->Show();
    }
    // Outside the success branch, so that a refused shuffle is announced too.
    announceShuffle(reply.Result_, reply.ShuffleType_);
}

}  // namespace zelk
