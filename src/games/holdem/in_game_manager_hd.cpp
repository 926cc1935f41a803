#include "games/holdem/in_game_manager_hd.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "events/game_count_event_manager.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/game_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/saturating.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/common/view/betting_controls.h"
#include "games/holdem/model/odds_calc.h"
#include "games/holdem/protocol/holdem_lobby_records.h"
#include "games/holdem/view/bet_managers_hd.h"
#include "games/holdem/view/holdem_dialogs.h"
#include "games/holdem/view/in_game_controls_hd.h"
#include "games/holdem/view/in_game_ui_hd.h"
#include "games/holdem/view/player_hd.h"
#include "games/holdem/view/seat_info_hd.h"
#include "lobby/model/room_info_manager.h"
#include "lobby/model/table_list_manager.h"
#include "lobby/navi_manager_manager.h"
#include "lobby/protocol/enter_table.h"
#include "lobby/tables/tried_tables.h"
#include "profile/history/history_info_manager.h"
#include "social/invite_manager.h"
#include "widgets/table/seat_records.h"

namespace zelk {
namespace {

using enum HD_TABLE_STATE;

void hideWaitCircle() {
    if (const auto popups = PopupManager::GetInst()) popups->OnOffWaitCircle(false);
}

// Every other player has folded: the player wins without a showdown.
bool othersAllFolded(const PlayManager_HD& play) {
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        if (seat == play.MySeatIndex_) continue;
        const HD_UserInfo* user = play.GetUserInfo(seat);
        if (user && user->HD_BETTYPE_ != HD_BETTYPE::FOLD) return false;
    }
    return true;
}

}  // namespace

InGameManager_HD::InGameManager_HD()
    : CardTable(TableTraits{.game = GAME_TYPE::HOLDEM,
                            .scene = SCENE_INDEX::INGAME_HOLDEM,
                            .analyticsEvent = "Holdem",
                            .seatCount = PlayManager_HD::kSeatCount,
                            .ownPlace = PlayManager_HD::kOwnPlace,
                            .highlightsOwnChat = false,
                            .logsEmptySeatChat = true}) {}

// The lobby's record of the entered table, as the scene starts: the model is cleared and takes the room's stakes.
void InGameManager_HD::enter(const TableEntry& entry, const TableKeepsake& kept) {
    static_cast<EnteredTable&>(play_) = entry;
    play_.ClearGame();
    play_.InGameFinishedSync_ = false;
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) play_.ChatOnOff_.at(seat) = kept.chatOn.at(seat);
    play_.TakeRoom(RoomInfoManager::Instance().GetTableInfo_HD(play_.MinMaxType_));
    Reserved_TableChange_HD_ = 0;
    bNoChip_ImBack_AutoBuyin_ = false;
    Rvenue_ = 0;
    Old_Chip_ = UserInfoManager::Instance().PHBG_Chip_();
}

void InGameManager_HD::keep(TableKeepsake& kept) const {
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) kept.chatOn.at(seat) = play_.ChatOnOff_.at(seat);
}

const SeatOccupant* InGameManager_HD::playerAt(int seat) const {
    const HD_UserInfo* user = play_.GetSeatTaken(seat) ? play_.GetUserInfo(seat) : nullptr;
    return user ? &user->SeatInfo_ : nullptr;
}

void InGameManager_HD::Make(const SC_USER_MARK_INGAME& record) {
    const int seat = record.SeatIndex_;
    HD_UserInfo* user = PlayManager_HD::hasSeat(seat) && play_.GetSeatTaken(seat) ? play_.GetUserInfo(seat) : nullptr;
    if (!user) return;
    user->Marks_ = record.Marks_;
    if (InGameControls_HD_) seatAt(seat).SetFire_Mark(user->Marks_);
}

const FAMILY_REGI_INFO& InGameManager_HD::familyAt(int seat) const {
    static const FAMILY_REGI_INFO kNone{};
    const HD_UserInfo* user = play_.GetUserInfo(seat);
    return user ? user->Family_Regi_Info_ : kNone;
}

void InGameManager_HD::ClearInGame() {
    stopAllRoutines();
    gathering_ = false;
    held_ = {};
    heldPot_ = {};
    cancelDelayedCalls();
    pSC_HD_GAME_RESULT_.reset();
    OwnTurn_.reset();
    BlindAsked_.reset();
    ShowCardAsked_ = false;
    IsWinRateAll_Need = IsWinRateAll_Showed = false;
    WinRates_ = {};
    IsOn_ShowFoldCard = false;
    play_.InitAfterGame();
    boardShown_ = 0;
    drawn_.valid = false;
}

// Before each sync, the start count and the hand's start: nothing of the last hand stays on the table.
void InGameManager_HD::ClearInGameForReady(bool keepShowdown) {
    const double showdownLeft = showdownUntil_ - gameClock().now();
    ClearInGame();
    if (!InGameUI_HD_) return;
    InGameUI_HD_->Clear();
    InGameControls_HD_->Init();
    stopEffects();
    const bool keeps = keepShowdown && showdownHeld_ && showdownLeft > 0;
    if (keeps) {
        for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) BetManager_Player_HD_->PushUsingChip(place);
        after(showdownLeft, [this] { releaseShowdown(); });
    } else {
        showdownHeld_ = false;
        clearCards();
    }
    for (const Ref<SeatInfo_HD>& widget : seats_) {
        if (!keeps) {
            widget->SetPedigreeText("");
            widget->Card_Clear();
        }
        widget->TimerStop();
        widget->SetBet(0);
        widget->Hide_BettingState();
        widget->SetWinRate(false, 0);
    }
    Set_SeatButton();
    if (Panel_BuddyAllowDeny_) hideSocialWindows();
    Chance_Item_Use(false);
}

void InGameManager_HD::ClearInGameForWaitSync() {
    ClearInGameForReady();
    play_.ClearGameWaitSync();
    for (const Ref<SeatInfo_HD>& widget : seats_) widget->LeaveSeat_HD();
}

// The exit during the own hand reserves sitting out, or cancels that; out of the hand it opens the menu.
void InGameManager_HD::onBackKey() {
    if (InGameControls_HD_) return InGameControls_HD_->OnBTN_Exit();
    if (play_.Reserved_ != 0) {
        askReservation(0, false);
    } else if (!mayLeaveNow()) {
        askReservation(1, true);
    }
}

void InGameManager_HD::askReservation(uint8_t option, bool leave) {
    LeaveReserved_ = option == 1 && leave;
    SendFunctions::HD_Send_Req_SitOutReserve(option);
}

// The own time ran out: the server answers for the player, and the bars go.
void InGameManager_HD::putControlsAway(float /*seconds*/) {
    TimeStopCallback();
}

void InGameManager_HD::TimeStopCallback() {
    OwnTurn_.reset();
    if (!InGameControls_HD_) return;
    InGameControls_HD_->ShowHide_Actions(false, kActionSlide);
    InGameControls_HD_->ShowHide_Reserve(false, kReserveSlide);
    // On the river the time that runs out is the hand given up.
    if (play_.HD_TABLE_STATE_ == RIVER && ownSeatIndex() >= 0)
        seatAt(ownSeatIndex()).SetStatus(static_cast<int>(STRING_NUMBER::WORD_FOLD));
}

bool InGameManager_HD::mayLeaveNow() const {
    const int own = ownSeatIndex();
    return own < 0 || !play_.isGamePlay(own) || play_.isDie(own);
}

int InGameManager_HD::seatLevel(int seat) const {
    const HD_UserInfo* user = play_.GetUserInfo(seat);
    return user ? user->SeatInfo_.Level_ : 0;
}

bool InGameManager_HD::mayChangeTable() const {
    return mayLeaveNow();
}

void InGameManager_HD::changeTable() {
    Reserved_TableChange_HD_ = 1;
    SendFunctions::HD_GoToLobby();
}

void InGameManager_HD::GamePlayCount() {
    if (!bGamePlayCount_ && play_.isGamePlay(ownSeatIndex())) {
        InviteManager::Instance().Add_GamePlayCount();
        GameCountEventManager::Instance().AddGameCount(GAME_TYPE::HOLDEM);
    }
    bGamePlayCount_ = true;
}

// Synchronisation

void InGameManager_HD::Receive_SyncTable(const SC_HD_SYNC_DATA& sync) {
    play_.InGameFinishedSync_ = false;
    hideWaitCircle();
    ClearInGameForReady();
    play_.Sync(sync);
    play_.TakeRoom(RoomInfoManager::Instance().GetTableInfo_HD(play_.MinMaxType_));
    for (const Ref<SeatInfo_HD>& widget : seats_) widget->LeaveSeat_HD();
    // From the deal on, the hand's own sync follows, and only it completes the table.
    if (sync.TableState_ <= BLIND) {
        play_.InGameFinishedSync_ = true;
        moveDealer(true);
    }
    if (!InGameControls_HD_) return;
    const int own = ownSeatIndex();
    InGameControls_HD_->ChipAdd_Button_OnOff(own >= 0);
    const HD_UserInfo* mine = play_.MyGetUserInfo();
    ImBackShown_ = mine && mine->SeatInfo_.SeatState_ == HD_SEAT_STATE::SIT_OUT;
    InGameControls_HD_->ImBack_Button_OnOff(ImBackShown_);
    redraw();
    Set_IP_Type();
}

void InGameManager_HD::Receive_SyncGameData(const SC_HD_SYNC_DATA_GAME& game) {
    play_.SyncGame(game);
    boardShown_ = play_.CommunityCard_.size();
    GameSeq_ = game.GameSeq_;
    const int own = ownSeatIndex();
    OwnTurn_.reset();
    // The own decision that runs, with the time it has left: a bet, not a blind.
    const HD_UserInfo* mine = play_.MyGetUserInfo();
    if (mine && game.ActionUser_ == own && game.LeftSec_ != 0 && play_.isGamePlay(own) &&
        mine->PlayState_ == HD_PLAY_STATE::BET) {
        OwnTurn_ = SC_HD_CHOOSE_BET{};
        OwnTurn_->TableState_ = play_.HD_TABLE_STATE_;
        OwnTurn_->SecBet_ = game.LeftSec_;
        OwnTurn_->SeatIndex_ = static_cast<uint8_t>(own);
        OwnTurn_->Call_Amount_ = game.CallAmount_;
        OwnTurn_->Min_Raise_ = game.MinRaise_;
        OwnTurn_->Max_Raise_ = game.MaxRaise_;
        OwnTurn_->CurChip_ = play_.GetCurChip(own);
    }
    play_.InGameFinishedSync_ = true;
    GamePlayCount();
    const HD_TABLE_STATE state = play_.HD_TABLE_STATE_;
    // Wraps rather than overflows on balances that no server sends.
    if (own >= 0 && (state < FLOP || state == RESULT))
        Rvenue_ = static_cast<int64_t>(static_cast<uint64_t>(UserInfoManager::Instance().PHBG_Chip_()) +
                                       static_cast<uint64_t>(play_.GetCurChip(own)) - static_cast<uint64_t>(Old_Chip_));
    showSyncGame(game);
}

// Seats

void InGameManager_HD::Receive_OpenSeat(const SC_HD_RST_OPEN_SEAT& opened) {
    hideWaitCircle();
    if (!isSynced() || opened.Result_ != HD_SEAT_OPEN_RESULT::SUCCEED) return;
    const bool own = PlayManager_HD::isMy(std::string_view(opened.UserInfo_[0].UserID_));
    play_.TakeSeat(opened.UserInfo_[0], opened.Family_Regi_Info_[0], opened.IP_Address_);
    if (!InGameControls_HD_) return;
    if (own) {
        // Every place turns round the own seat.
        deal_.stop();
        for (const Ref<SeatInfo_HD>& widget : seats_) widget->LeaveSeat_HD();
        InGameControls_HD_->ChipAdd_Button_OnOff(true);
        drawn_.valid = false;
        if (!gathering_) putBetChips();
        moveDealer(false);
    }
    redraw();
    Set_IP_Type();
}

void InGameManager_HD::Receive_LeavePlayer(const SC_HD_RST_LEAVE_SEAT& left) {
    if (!isSynced() || left.Result_ != HD_SEAT_LEAVE_RESULT::SUCCEED) return;
    const int seat = left.SeatIndex_;
    const bool own = seat == ownSeatIndex();
    if (own) {
        BuyInOffer_.reset();
        BlindAsked_.reset();
        ShowCardAsked_ = false;
        ImBackShown_ = false;
        OwnTurn_.reset();
        play_.Reserved_ = 0;
        LeaveReserved_ = false;
        if (InGameControls_HD_) {
            Panel_BuyInfo_HD_->Hide();
            Panel_Blind_HD_->Hide();
            InGameControls_HD_->ShowHide_ShowCard(false, 0);
            InGameControls_HD_->ShowHide_Actions(false, 0);
            InGameControls_HD_->ShowHide_Reserve(false, 0);
            Panel_SitOutOption_HD_->Hide();
            Panel_SitOutOption_HD_->Clear();
            InGameControls_HD_->ImBack_Button_OnOff(false);
            InGameControls_HD_->ChipAdd_Button_OnOff(false);
            InGameControls_HD_->Reserved_Out_Icon(0);
        }
    }
    if (InGameControls_HD_) {
        seatAt(seat).LeaveSeat_HD();
        BetManager_Player_HD_->PushUsingChip(placeOf(seat));
    }
    play_.LeaveUser(seat);
    if (!InGameControls_HD_) return;
    if (own) {
        deal_.stop();
        for (const Ref<SeatInfo_HD>& widget : seats_) widget->LeaveSeat_HD();
        if (!gathering_) putBetChips();
        moveDealer(false);
    }
    drawn_.valid = false;
    redraw();
    Set_IP_Type();
}

void InGameManager_HD::Receive_LeaveTable(const LeaveTableReply& reply) {
    if (!isSynced()) return;
    if (reply.Result_ != 0) {
        askReservation(play_.Reserved_ != 1 ? 1 : 0, true);
        return;
    }
    settleUp(reply);
    play_.HD_TABLE_STATE_ = WAIT;
    ClearInGameForWaitSync();
    ImBackShown_ = false;
    play_.Reserved_ = 0;
    LeaveReserved_ = false;
    if (InGameControls_HD_) {
        InGameControls_HD_->ImBack_Button_OnOff(false);
        InGameControls_HD_->ChipAdd_Button_OnOff(false);
        Panel_SitOutOption_HD_->Hide();
        Panel_SitOutOption_HD_->Clear();
        InGameControls_HD_->Reserved_Out_Icon(0);
    }
    // Left: nothing of this table may be taken until the next one has been read.
    play_.InGameFinishedSync_ = false;
    EM_Receive_LeaveTable();
}

// To another table when a change was asked for, else to the lobby, behind the navigation's block.
void InGameManager_HD::EM_Receive_LeaveTable() {
    if (const auto navigation = NaviManagerManager::GetInst()) navigation->ShowBlock();
    if (Reserved_TableChange_HD_ == 1) {
        after(kBeforeTableChange, [this] { EM_ChangeTable(); });
    } else {
        after(kBeforeLobby, [] {
            if (const auto navigation = NaviManagerManager::GetInst()) navigation->GotoLobby();
        });
    }
}

// Another table of the same room, from the list of the money the player plays for: the fullest untried one with
// company, else any with a free seat. Without an answer in time the room is full.
void InGameManager_HD::EM_ChangeTable() {
    UserInfoManager& user = UserInfoManager::Instance();
    TableListManager& lists = TableListManager::Instance();
    const REWARD_TYPE money = user.REWARD_TYPE_PHBG_;
    const auto& tables = money == REWARD_TYPE::CHIP_2 ? lists.TableList_HD_Token_ : lists.TableList_HD_;
    std::map<int, TableDataInfo_HD> candidates;
    const bool mayPlayUnlimited = !ConstValues::IsKoreanEdition() || money == REWARD_TYPE::CHIP_2;
    // The tables tried before this one, by the lobby or by earlier changes, are skipped too.
    TriedTables& tried = TriedTables::Instance();
    const std::vector<int>& triedBefore = tried.indexes(GAME_TYPE::HOLDEM);
    for (const auto& [index, table] : tables) {
        const bool triedAlready = std::ranges::count(triedBefore, index) > 0;
        if ((table.BetLimit_ != 0 || mayPlayUnlimited) && !triedAlready) candidates.emplace(index, table);
    }
    if (const TableDataInfo_HD* chosen = play_.ChooseChangeTable(candidates, user.SelectTableType_)) {
        const TableDataInfo_HD& listed = tables.at(chosen->TableIndex_);
        SendFunctions::Enter_Table_New(user.GAME_TYPE_(), 1, static_cast<uint8_t>(listed.RoomType_),
                                       static_cast<uint16_t>(listed.TableIndex_));
        play_.Rem_InTableIndex(listed);
        tried.Rem_InTableIndex(GAME_TYPE::HOLDEM, {.TableIndex_ = listed.TableIndex_,
                                                   .RoomType_ = listed.RoomType_,
                                                   .PlayerCount_ = listed.PlayerCount_,
                                                   .seats = listed.Player_,
                                                   .BetLimit_ = listed.BetLimit_});
    }
    after(kTableChangeTimeout, [] {
        log::error("방 입장 실패. 로비로 보냄");
        // The way back clears every popup, so the notice waits for the arrival.
        if (const auto navigation = NaviManagerManager::GetInst())
            navigation->GotoLobby([] { tell(STRING_NUMBER::ROOM_IS_FULL); });
    });
}

void InGameManager_HD::Receive_BuyinInfo(const SC_HD_RST_BUYIN_INFO& info) {
    if (!isSynced()) return;
    play_.MinBuyIn_ = info.BuyInChip_Min_;
    play_.MaxBuyIn_ = info.BuyInChip_Max_;
    if (info.Result_ != HD_BUYIN_INFO_RESULT::POSSIBLE) return;
    ShowBuyIn(static_cast<uint8_t>(info.DecideSec_ - 1), info.BuyInChip_Min_, info.BuyInChip_Max_);
}

void InGameManager_HD::ShowBuyIn(int seconds, int64_t min, int64_t max) {
    BuyInOffer_ = BuyInOffer{.seconds = seconds, .min = min, .max = max};
    if (Panel_BuyInfo_HD_) Panel_BuyInfo_HD_->Show(seconds, min, max);
}

void InGameManager_HD::Receive_Buyin(const SC_HD_RST_BUYIN& buyin) {
    hideWaitCircle();
    if (!isSynced() || buyin.Result_ != HD_BUYIN_RESULT::SUCCEED) return;
    const int seat = buyin.SeatIndex_;
    if (!play_.GetSeatTaken(seat)) return;
    const bool own = seat == ownSeatIndex();
    if (own) {
        UserInfoManager::Instance().PHBG_Chip_() = buyin.ResultGameMoney_;
        BuyInOffer_.reset();
    }
    play_.SetCurChip(seat, buyin.ResultTableChip_);
    if (InGameControls_HD_) seatAt(seat).SetMoney(buyin.ResultTableChip_);
    // Only the own buy-in answers a return that failed for lack of chips.
    if (own && std::exchange(bNoChip_ImBack_AutoBuyin_, false)) SendFunctions::HD_Send_Req_ImBack();
}

void InGameManager_HD::Receive_SitOut(const SC_HD_RST_SIT_OUT& sitOut) {
    if (!isSynced()) return;
    const int seat = sitOut.SeatIndex_;
    play_.ChangeSeatState(seat, HD_SEAT_STATE::SIT_OUT);
    if (InGameControls_HD_ && PlayManager_HD::hasSeat(seat))
        seatAt(seat).SetStatus(static_cast<int>(STRING_NUMBER::WORD_SITOUT));
    if (seat != ownSeatIndex()) return;
    BlindAsked_.reset();
    ImBackShown_ = true;
    play_.Reserved_ = 0;
    LeaveReserved_ = false;
    if (!InGameControls_HD_) return;
    Panel_SitOutOption_HD_->Clear();
    Panel_Blind_HD_->Hide();
    InGameControls_HD_->ImBack_Button_OnOff(true);
    Panel_SitOutOption_HD_->SitOutReserve(0);
    InGameControls_HD_->Reserved_Out_Icon(0);
}

void InGameManager_HD::Receive_ImBack(const SC_HD_RST_IM_BACK& back) {
    if (!isSynced()) return;
    if (back.Result_ == HD_IMBACK_RESULT::SUCCEED && InGameControls_HD_ && PlayManager_HD::hasSeat(back.SeatIndex_))
        seatAt(back.SeatIndex_).Hide_BettingState();
    if (back.SeatIndex_ != ownSeatIndex()) return;
    hideWaitCircle();
    ImBackShown_ = false;
    if (InGameControls_HD_) InGameControls_HD_->ImBack_Button_OnOff(false);
    if (back.Result_ == HD_IMBACK_RESULT::NO_CHIP) {
        constexpr int kBuyInSeconds = 10;
        bNoChip_ImBack_AutoBuyin_ = true;
        ShowBuyIn(kBuyInSeconds, play_.MinBuyIn_, play_.MaxBuyIn_);
    }
}

void InGameManager_HD::Receive_SetAutoRebuy(const SC_HD_RST_SET_AUTOREBUY& autoRebuy) {
    if (!isSynced()) return;
    if (Panel_BuyInfo_HD_) Panel_BuyInfo_HD_->AutoBuyInAmount_ = autoRebuy.AutoBuyInAmount_;
}

// Taken even while the table waits for its sync: the sync keeps the reservation and does not tell it again, so an
// answer dropped there would leave one that the server no longer holds.
void InGameManager_HD::Receive_Receive_SitOutReserve(const SC_HD_RST_SIT_OUT_RESERVE& reserve) {
    play_.Reserved_ = reserve.Option_;
    if (play_.Reserved_ != 1) LeaveReserved_ = false;
    if (!InGameControls_HD_) return;
    InGameControls_HD_->Reserved_Out_Icon(play_.Reserved_);
    Panel_SitOutOption_HD_->SitOutReserve(reserve.Option_);
}

// The start of a hand

void InGameManager_HD::Receive_GameStartWill(const SC_HD_GAME_START_WILL& will) {
    if (!isSynced()) return;
    // The last hand's showdown stays into the count, for as long as it would have stayed.
    ClearInGameForReady(true);
    StartCount_ = will.LeftCount_;
    play_.HD_TABLE_STATE_ = WAIT;
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) play_.ChangePlayState(seat, HD_PLAY_STATE::NONE);
    if (!InGameUI_HD_) return;
    InGameUI_HD_->ShowOpenTimer(will.LeftCount_);
    // The count clears every seat's word; those who sit out stay greyed through it.
    markSittingOut();
}

void InGameManager_HD::markSittingOut() {
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        const HD_UserInfo* user = play_.GetSeatTaken(seat) ? play_.GetUserInfo(seat) : nullptr;
        if (user && user->SeatInfo_.SeatState_ == HD_SEAT_STATE::SIT_OUT)
            seatAt(seat).SetStatus(static_cast<int>(STRING_NUMBER::WORD_SITOUT));
    }
}

void InGameManager_HD::Receive_GameStart(const SC_HD_GAME_START& start) {
    hideWaitCircle();
    if (!isSynced()) return;
    ClearInGameForReady();
    play_.TakeGameStart(start);
    GameSeq_ = start.GameSeq_;
    bGamePlayCount_ = false;
    GamePlayCount();
    StartCount_ = 0;
    if (!InGameUI_HD_) return;
    InGameUI_HD_->SetSequence(GameSeq_);
    InGameControls_HD_->reserve().bBet_Reserve_ = ownSeatIndex() >= 0;
    // Those who sit out stay greyed through the hand they are not dealt.
    markSittingOut();
    // A dealer beyond the seats puts no marker on the table.
    if (PlayManager_HD::hasSeat(start.DealerIndex_)) {
        moveDealer(false);
    } else {
        InGameUI_HD_->ShowHide_Zelk(-1, Vec3(0), 0, false);
    }
}

void InGameManager_HD::Receive_CancelStart() {
    if (!isSynced()) return;
    ClearInGameForReady();
    StartCount_ = 0;
    play_.HD_TABLE_STATE_ = WAIT;
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) play_.ChangePlayState(seat, HD_PLAY_STATE::NONE);
    // The marker stays where the cancelled hand had put it.
    moveDealer(true);
}

void InGameManager_HD::Receive_ChooseBlind(const SC_HD_CHOOSE_BLIND& ask) {
    if (!isSynced()) return;
    play_.HD_TABLE_STATE_ = BLIND;
    if (!play_.GetSeatTaken(ask.SeatIndex_)) return;
    if (InGameControls_HD_) {
        stopTimers();
        if (ask.SeatIndex_ != ownSeatIndex()) {
            seatAt(ask.SeatIndex_).SetTimer(ask.SecBet_);
            seatAt(ask.SeatIndex_).SetStatus(kNoWord);
        }
    }
    if (ask.SeatIndex_ != ownSeatIndex()) return;
    if (!Panel_SitOutOption_HD_ || Panel_SitOutOption_HD_->bBlind_Auto_) {
        SendFunctions::HD_Send_Blind(BlindChoice::Post, ask.BlindType_);
    } else {
        BlindAsked_ = ask;
        Panel_Blind_HD_->Show(ask.SecBet_, ask.BlindType_, ask.BlindChip_);
    }
}

void InGameManager_HD::Receive_Player_Blind(const SC_HD_RST_BLIND& blind) {
    if (!isSynced()) return;
    if (blind.Result_ == HD_BLIND_RESULT::SUCCEED && blind.SeatIndex_ == ownSeatIndex()) BlindAsked_.reset();
    play_.TakeBlind(blind);
    if (!InGameControls_HD_ || blind.Result_ != HD_BLIND_RESULT::SUCCEED || !play_.GetUserInfo(blind.SeatIndex_))
        return;
    SeatInfo_HD& widget = seatAt(blind.SeatIndex_);
    widget.TimerStop();
    BetManager_Player_HD_->DrawChip(placeOf(blind.SeatIndex_), blind.BlindChip_);
    holdSeat(blind.SeatIndex_, kBlindShown, true);
    // The blinds name themselves over the seat with a chip's click; an ante goes in silently.
    std::optional<STRING_NUMBER> word;
    switch (blind.BlindType_) {
        case HD_BETTYPE::BLIND_SB: word = STRING_NUMBER::WORD_SMALL_BLIND; break;
        case HD_BETTYPE::BLIND_BB: word = STRING_NUMBER::WORD_BIG_BLIND; break;
        case HD_BETTYPE::BLIND_LSB:
        case HD_BETTYPE::BLIND_LBB:
        case HD_BETTYPE::BLIND_LSBB: word = STRING_NUMBER::WORD_MISSED_BLIND; break;
        default: break;
    }
    if (word) {
        widget.SetStatus(static_cast<int>(*word));
        playOneOf(SOUND_NUMBER::PK_CHIP_2, SOUND_NUMBER::PK_CHIP_5);
    }
    redraw();
}

void InGameManager_HD::Receive_PocktCard(const SC_HD_POCKETCARD& dealt) {
    if (!isSynced()) return;
    BlindAsked_.reset();
    play_.TakePocketCards(dealt);
    if (!InGameControls_HD_) return;
    Panel_Blind_HD_->Hide();
    stopTimers();
    deal_.stop();
    deal_ = startRoutine(EM_PocktCard(dealt.PlayUser_));
}

// The streets: the model knows the flop at once, the turn and the river only when the dealer lays them.
void InGameManager_HD::Receive_FlopCard(const SC_HD_FLOPCARD& flop) {
    if (!isSynced()) return;
    play_.TakeBoard(flop.FlopCards_, FLOP);
    boardShown_ = 0;
    startRoutine(EM_FlopCard(flop));
}

void InGameManager_HD::Receive_TurnCard(const SC_HD_TURNCARD& turn) {
    if (!isSynced()) return;
    play_.TakeBoard({}, TURN);
    startRoutine(EM_TurnCard(turn));
}

void InGameManager_HD::Receive_RiverCard(const SC_HD_RIVERCARD& river) {
    if (!isSynced()) return;
    play_.TakeBoard({}, RIVER);
    startRoutine(EM_RiverCard(river));
}

// Betting

void InGameManager_HD::Receive_ChooseBet(const SC_HD_CHOOSE_BET& turn) {
    if (!isSynced()) return;
    play_.TakeChooseBet(turn);
    if (turn.SeatIndex_ == ownSeatIndex()) {
        OwnTurn_ = turn;
        // Asked to bet, the player sees the own cards, squeezed or not.
        if (Player_HD_) Player_HD_->OnDragEnd();
    } else {
        OwnTurn_.reset();
    }
    if (InGameControls_HD_) takeTurn(turn);
}

// A refused bet changes nothing: the own chips stay as the model has them.
void InGameManager_HD::Receive_Player_Bet(const SC_HD_RST_BET& bet) {
    if (!isSynced()) return;
    if (!play_.TakeBet(bet)) {
        // Refused: the own chips go back to what the model has.
        drawn_.valid = false;
        const int own = ownSeatIndex();
        if (BetManager_Player_HD_ && own >= 0) {
            BetManager_Player_HD_->PushUsingChip(placeOf(own));
            BetManager_Player_HD_->PutChip(placeOf(own), play_.Get_BetChip(own));
        }
        // The turn still runs: the player chooses again.
        if (OwnTurn_ && InGameControls_HD_) InGameControls_HD_->Buttons_Action();
        return;
    }
    if (InGameControls_HD_ && play_.GetUserInfo(bet.SeatIndex_)) {
        SeatInfo_HD& widget = seatAt(bet.SeatIndex_);
        widget.TimerStop();
        const Announcement said = announce(bet.Act_Index_, bet.Left_Chip_, bet.Bet_Chip_);
        showStatus(bet.SeatIndex_, said);
        if (bet.Bet_Chip_ > 0 && bet.SeatIndex_ != ownSeatIndex())
            BetManager_Player_HD_->DrawChip(placeOf(bet.SeatIndex_), bet.Bet_Chip_);
        // The bet and the pot labels follow the chips as they land.
        if (bet.Bet_Chip_ > 0) {
            const double shown = bet.SeatIndex_ == ownSeatIndex() ? kOwnBetShown : kBetShown;
            holdSeat(bet.SeatIndex_, shown, false);
            holdPot(shown);
        }
        const bool raised = bet.Act_Index_ == HD_BETTYPE::BET || bet.Act_Index_ == HD_BETTYPE::RAISE;
        // A raise that leaves its seat chips offers the choices ahead again; one all in does not.
        if (raised && bet.Left_Chip_ > 0 && bet.SeatIndex_ != ownSeatIndex())
            InGameControls_HD_->reserve().bBet_Reserve_ = true;
        if (bet.Act_Index_ == HD_BETTYPE::FOLD && bet.SeatIndex_ != ownSeatIndex())
            widget.Play_Flod(placeOf(bet.SeatIndex_));
        if (bet.Act_Index_ == HD_BETTYPE::FOLD && bet.SeatIndex_ == ownSeatIndex()) Player_HD_->Card_Fold();
        if (said.allIn && bet.SeatIndex_ == ownSeatIndex()) InGameControls_HD_->AllInEffect_Show();
        redraw();
        // One player fewer in the hand: the own chance past the deal is against those left.
        if (bet.Act_Index_ == HD_BETTYPE::FOLD && bet.SeatIndex_ != ownSeatIndex() && !IsWinRateAll_Need &&
            play_.CommunityCard_.size() >= 3)
            SetWinRate();
    }
    if (bet.SeatIndex_ != ownSeatIndex()) return;
    OwnTurn_.reset();
    // Answered, by the player or by the server for him: the actions go.
    if (InGameControls_HD_) InGameControls_HD_->ShowHide_Actions(false, kActionSlide);
    if (bet.Act_Index_ == HD_BETTYPE::FOLD) recordOwnHand(0);
    // Only a leave goes after the fold: one who asked to sit out keeps the seat, and the server sits him out.
    if (bet.Act_Index_ == HD_BETTYPE::FOLD && play_.Reserved_ == 1 && LeaveReserved_) {
        after(0.7, [] { SendFunctions::HD_GoToLobby(); });
    }
}

bool InGameManager_HD::RequestSeat(int seat) {
    if (!PlayManager_HD::hasSeat(seat) || play_.GetSeatTaken(seat)) return false;
    if (UserInfoManager::Instance().PHBG_Chip_() < play_.MinBuyIn_) {
        if (const auto popups = PopupManager::GetInst())
            popups->AddPopupVOID(BUTTON_TYPE::NORMAL,
                                 tr(STRING_NUMBER::NEED_MORE_CHIP, ConstFunctions::GetStringWith3Dot(play_.MinBuyIn_)));
        return false;
    }
    if (const auto popups = PopupManager::GetInst()) popups->OnOffWaitCircle(true, 60);
    SendFunctions::HD_Send_SeatOpen(static_cast<uint8_t>(seat));
    return true;
}

void InGameManager_HD::SendBet(HD_BETTYPE action) {
    if (!OwnTurn_) return;
    int64_t amount = 0;
    if (action == HD_BETTYPE::CALL) amount = play_.Chip_Call_;
    if (action == HD_BETTYPE::BET || action == HD_BETTYPE::RAISE) {
        const int64_t chosen = std::clamp(play_.Chip_Raise_, play_.Chip_Min_Raise_,
                                          std::max(play_.Chip_Min_Raise_, play_.Chip_Max_Raise_));
        amount = std::min(chosen, play_.Get_MyCurChip());
    }
    SendFunctions::HD_Send_Bet(action, amount);
}

void InGameManager_HD::Receive_Mission(const SC_HD_MISSION_DATA& missions) {
    Missions_ = missions.MissionData_;
    if (InGameControls_HD_) InGameControls_HD_->MissionData(Missions_);
}

// The pots come whether or not the table has had its sync: they are the only word on them.
void InGameManager_HD::Receive_PotInfo(const SC_HD_POT_INFO& pots) {
    // The labels still held show the bets that are about to be gathered.
    if (InGameControls_HD_) {
        for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
            const HD_UserInfo* user = play_.GetUserInfo(seat);
            if (user && heldAt(seat)) seatAt(seat).SetBet(user->Bet_Chip_);
        }
    }
    held_ = {};
    play_.TakePots(pots);
    if (!InGameControls_HD_) return;
    if (!isSynced()) {
        // At once: the pots, the pot's heap as the model has it, and no bets before the seats.
        for (int slot = 0; slot < DEFINE_VAL::MAX_POT_COUNT; ++slot) InGameUI_HD_->SetPot(slot, play_.Pots_.at(slot));
        for (const Ref<SeatInfo_HD>& widget : seats_) widget->SetBet(0);
        SetPotMoney(play_.Chip_Pot_);
        putChips();
        return;
    }
    startRoutine(EM_Receive_PotInfo(pots));
    playChipSound();
    InGameControls_HD_->reserve().bBet_Reserve_ = ownSeatIndex() >= 0;
    InGameControls_HD_->ShowHide_Reserve(false, kReserveSlide);
    redraw();
}

void InGameManager_HD::Receive_ReturnOverBetChip(const SC_HD_RETURN_OVERBET_CHIP& returned) {
    if (!isSynced()) return;
    play_.TakeOverbetReturn(returned);
    // A round bet given back whole takes its chips off the table; a part leaves them as they stand.
    const HD_UserInfo* user = play_.GetUserInfo(returned.SeatIndex_);
    if (BetManager_Player_HD_ && user && user->Bet_Chip_ <= 0) {
        BetManager_Player_HD_->ChipShadowClear(placeOf(returned.SeatIndex_));
        BetManager_Player_HD_->PushUsingChip(placeOf(returned.SeatIndex_));
    }
    redraw();
}

void InGameManager_HD::Receive_ChooseShowCard(const SC_HD_CHOOSE_SHOW_CARD& ask) {
    if (!isSynced() || ask.SeatIndex_ != ownSeatIndex()) return;
    bFoldWin_ = othersAllFolded(play_);
    // The squeeze is over once the hand is to be shown or not.
    if (Player_HD_) Player_HD_->OpenHandAni_Hide();
    const bool mucks = !Panel_SitOutOption_HD_ || Panel_SitOutOption_HD_->bFold_Card_Muck_;
    if (!bFoldWin_ && mucks) {
        SendFunctions::HD_Send_ShowCard(HD_SHOW_CARD_OPTION::MUCK);
        return;
    }
    ShowCardAsked_ = true;
    if (!InGameControls_HD_) return;
    Panel_ShowCard_HD_->bFoldWin_ = bFoldWin_;
    InGameControls_HD_->ShowHide_ShowCard(true, kReserveSlide);
}

void InGameManager_HD::Receive_ShowCard(const SC_HD_RST_SHOW_CARD& shown) {
    if (!isSynced()) return;
    play_.TakeShowCard(shown);
    if (shown.SeatIndex_ == ownSeatIndex()) {
        if (Player_HD_ && !Player_HD_->isOpen()) {
            // Cards shown unlooked-at after an all-in or a win by folds skip the good-hand flourish.
            const HD_UserInfo* mine = play_.MyGetUserInfo();
            const bool allIn = (mine && mine->PlayState_ == HD_PLAY_STATE::ALL_IN) || othersAllFolded(play_);
            Player_HD_->PlayAni_Deal_Open(allIn, shown.ShowOption_);
        } else if (Player_HD_ && ShowCardAsked_) {
            Player_HD_->PlayAni_Card_Open(shown.ShowOption_);
        }
        ShowCardAsked_ = false;
        if (InGameControls_HD_) InGameControls_HD_->ShowHide_ShowCard(false, kReserveSlide);
    }
    const HD_UserInfo* user = play_.GetUserInfo(shown.SeatIndex_);
    if (InGameControls_HD_ && user && shown.SeatIndex_ != ownSeatIndex() && user->CardCount() == 2) {
        const HD_SHOW_CARD_OPTION option = shown.ShowOption_;
        seatAt(shown.SeatIndex_)
            .Play_Open(user->GameCards_, option, placeOf(shown.SeatIndex_), option == HD_SHOW_CARD_OPTION::ALLIN_SHOW);
        drawn_.valid = false;
        const bool both = option == HD_SHOW_CARD_OPTION::SHOW_BOTH || option == HD_SHOW_CARD_OPTION::ALLIN_SHOW;
        if (both && play_.CommunityCard_.size() >= 3) startRoutine(EM_Receive_ShowCard(shown.SeatIndex_));
    }
    // Cards kept hidden say so over the seat.
    if (InGameControls_HD_ && user && PlayManager_HD::hasSeat(shown.SeatIndex_)) {
        if (shown.ShowOption_ == HD_SHOW_CARD_OPTION::DONT_SHOW)
            seatAt(shown.SeatIndex_).SetStatus(static_cast<int>(STRING_NUMBER::DONT_SHOW));
        if (shown.ShowOption_ == HD_SHOW_CARD_OPTION::MUCK)
            seatAt(shown.SeatIndex_).SetStatus(static_cast<int>(STRING_NUMBER::WORD_MUCK));
    }
    if (shown.ShowOption_ == HD_SHOW_CARD_OPTION::ALLIN_SHOW) {
        IsWinRateAll_Need = true;
        EM_Check_WinRate_Need();
    }
}

void InGameManager_HD::EM_Check_WinRate_Need() {
    constexpr double kWinRateDelay = 0.5;
    after(kWinRateDelay, [this] {
        if (IsWinRateAll_Need && !IsWinRateAll_Showed) Show_HD_WinRate_All_In(true);
    });
}

// The own hand in the player's play history: what it put in, what it won, its cards and the board.
void InGameManager_HD::recordOwnHand(int64_t won) {
    const HD_UserInfo* mine = play_.MyGetUserInfo();
    if (!mine) return;
    const int64_t seq = InGameUI_HD_ ? InGameUI_HD_->GetSequence() : GameSeq_;
    HistoryInfoManager::Instance().AddGame_HD(seq, mine->Total_Bet_Chip_, won, mine->GameCards_, play_.CommunityCard_);
}

std::string InGameManager_HD::Get_CardNameForWinRate(HD_GAMECARD card) {
    static constexpr std::array<std::string_view, 4> kSuits{"s", "d", "h", "c"};
    std::string name;
    switch (card.Number_) {
        case 1: name = "a"; break;
        case 11: name = "j"; break;
        case 12: name = "q"; break;
        case 13: name = "k"; break;
        default: name = std::to_string(card.Number_); break;
    }
    if (card.Shape_ < kSuits.size()) name += kSuits[card.Shape_];
    return name;
}

void InGameManager_HD::Show_HD_WinRate_All_In(bool IsOnlyHandCard) {
    std::string board;
    if (!IsOnlyHandCard) {
        for (const HD_GAMECARD& card : play_.CommunityCard_) board += Get_CardNameForWinRate(card);
    }
    std::vector<std::string> hands(PlayManager_HD::kSeatCount);
    std::string dead;
    int live = 0;
    bool includeOwn = true;
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        const HD_UserInfo* user = play_.GetUserInfo(seat);
        if (!user || user->CardCount() != 2) continue;
        const bool own = seat == ownSeatIndex();
        if (own) {
            includeOwn = user->PlayState_ != HD_PLAY_STATE::FOLDED &&
                         (!IsOn_ShowFoldCard || user->PlayState_ != HD_PLAY_STATE::RESULT);
        }
        // Two equal cards are the placeholders of a hand nobody has seen.
        if (user->GameCards_[0] == user->GameCards_[1]) continue;
        const std::string cards =
            Get_CardNameForWinRate(user->GameCards_[0]) + Get_CardNameForWinRate(user->GameCards_[1]);
        if ((own && !includeOwn) || (!own && user->PlayState_ == HD_PLAY_STATE::FOLDED)) {
            dead += cards;
        } else {
            hands[seat] = cards;
            ++live;
        }
    }
    if (live < 2) return;
    IsWinRateAll_Showed = true;
    if (includeOwn && ownSeatIndex() >= 0 && !hands[ownSeatIndex()].empty()) dead.clear();
    const std::vector<float> rates = OddsCalc::Holdem_OddsCalc(hands, dead, board);
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        const HD_UserInfo* user = play_.GetUserInfo(seat);
        using enum HD_PLAY_STATE;
        const HD_PLAY_STATE state = user ? user->PlayState_ : NONE;
        const bool inPlay = state == BET || state == BET_DONE || state == ALL_IN ||
                            (state == RESULT && user->HD_BETTYPE_ != HD_BETTYPE::FOLD);
        const bool shows =
            user && (seat != ownSeatIndex() || includeOwn) && inPlay && static_cast<size_t>(seat) < rates.size();
        WinRates_[seat] = shows ? std::optional<float>(rates[seat]) : std::nullopt;
    }
    showWinRates();
}

void InGameManager_HD::Receive_GameResult(const SC_HD_GAME_RESULT& result) {
    if (!isSynced()) return;
    GamePlayCount();
    play_.HD_TABLE_STATE_ = RESULT;
    OwnTurn_.reset();
    // The stacks show what they showed until the result sequence pays the pots out.
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        if (play_.isGamePlay(seat)) holdSeat(seat, kResultDelay + kResultSteps, true);
    }
    // The result's own seat and money, before the model takes the stacks.
    play_.TakeResult(result);
    // A hand kept from sight that wins is opened with the result: it no longer says it was mucked.
    for (int seat = 0; seat < PlayManager_HD::kSeatCount && InGameControls_HD_; ++seat) {
        constexpr int kMucked = static_cast<int>(STRING_NUMBER::WORD_MUCK);
        if (result.GetChip_[seat] > 0 && play_.GetUserInfo(seat) && seatAt(seat).shownStatus() == kMucked)
            seatAt(seat).Hide_BettingState();
    }
    const int own = ownSeatIndex();
    if (own >= 0) {
        const int64_t now = saturatingAdd(UserInfoManager::Instance().PHBG_Chip_(), play_.GetCurChip(own));
        Rvenue_ = saturatingSub(now, Old_Chip_);
    }
    // A result that follows one still waiting takes its place, at the time already set.
    // The calls already due (a reserved leave after the own fold, the all-in rates) still run: the delayed result
    // cancels what is left of them when it starts.
    const bool waiting = std::exchange(pSC_HD_GAME_RESULT_, result).has_value();
    if (!waiting) resultCall_ = after(kResultDelay, [this] { GameResult(); });
    if (!InGameControls_HD_) return;
    stopTimers();
    InGameControls_HD_->ShowHide_Actions(false, kActionSlide);
    InGameControls_HD_->ShowHide_Reserve(false, kReserveSlide);
    InGameControls_HD_->ShowHide_ShowCard(false, kReserveSlide);
    InGameControls_HD_->Clear_Reserve();
}

void InGameManager_HD::GameResult() {
    if (!pSC_HD_GAME_RESULT_) return;
    const SC_HD_GAME_RESULT result = *std::exchange(pSC_HD_GAME_RESULT_, std::nullopt);
    cancelDelayedCalls();
    stopAllRoutines();
    gathering_ = false;
    IsWinRateAll_Need = IsWinRateAll_Showed = false;
    WinRates_ = {};
    if (InGameControls_HD_) {
        for (const Ref<SeatInfo_HD>& widget : seats_) widget->SetWinRate(false, 0);
        SeatInfo_My_->SetWinRate(false, 0);
    }
    startRoutine(EM_GameResult(result));
}

// A tenth of a second apart: the winners, each pot to its winners, money and history, then the table clears and the
// server hears that the result is over.
Routine InGameManager_HD::EM_GameResult(SC_HD_GAME_RESULT result) {
    constexpr double kStep = 0.1;
    // A folded hand went into the play history at the fold.
    const int own = ownSeatIndex();
    if (own >= 0 && play_.isGamePlay(own) && !play_.isDie(own)) recordOwnHand(result.GetChip_[own]);
    if (InGameControls_HD_) stopTimers();
    co_await seconds(kStep);
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        if (InGameControls_HD_ && result.Rank_[seat] == 1 && play_.GetUserInfo(seat)) seatAt(seat).PlayWinner();
    }
    co_await seconds(kStep);
    PerHoldemSeat<int64_t> left{};
    std::ranges::copy(result.GetChip_, left.begin());
    for (int entry = DEFINE_VAL::MAX_POT_COUNT - 1; entry >= 0; --entry) {
        const HD_POT_INFO& pot = result.PotInfo_[entry];
        if (pot.PotChip_ <= 0) continue;
        if (BetManager_Pot_HD_) payOutChips(pot, left);
        // The model's pot is paid out with the label, so that no redraw brings it back.
        if (pot.Priority_ < play_.Pots_.size()) play_.Pots_.at(pot.Priority_) = 0;
        if (InGameUI_HD_) InGameUI_HD_->SetPot(pot.Priority_, 0);
        co_await seconds(kStep);
    }
    co_await seconds(kStep);
    // The heap goes once the last flights have landed.
    constexpr double kLanded = 1;
    if (BetManager_Pot_HD_) after(kLanded, [this] { BetManager_Pot_HD_->PushUsingChip_All(); });
    payOut(result);
    if (InGameUI_HD_ && own >= 0) InGameUI_HD_->SetRvenue(Rvenue_);
    if (Panel_SitOutOption_HD_) Panel_SitOutOption_HD_->ShowList();
    co_await seconds(kStep);

    if (InGameControls_HD_) {
        // The round's chips go; the hands, their names and the board stay beside the amounts won a while longer.
        for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) BetManager_Player_HD_->PushUsingChip(place);
        InGameUI_HD_->Clear();
        InGameUI_HD_->SetSequence(GameSeq_);
        showdownHeld_ = true;
        showdownUntil_ = gameClock().now() + kShowdownStays;
        after(kShowdownStays, [this] { releaseShowdown(); });
    }
    play_.InitAfterGame();
    if (InGameControls_HD_) {
        for (const Ref<SeatInfo_HD>& widget : seats_) {
            widget->TimerStop();
            widget->SetBet(0);
            widget->Hide_BettingState();
        }
        markSittingOut();
        if (own < 0 && Panel_SitOutOption_HD_) Panel_SitOutOption_HD_->Clear();
        drawn_.valid = false;
    }
    showHeldChanceItemResult();
    play_.HD_TABLE_STATE_ = WAIT_START;
    SendFunctions::HD_Send_FinishAni(RESULT);
    if (own >= 0) UserInfoManager::Instance().WinChip_Daily_ = result.WinChip_Daily_.at(static_cast<size_t>(own));
}

void InGameManager_HD::releaseShowdown() {
    if (!std::exchange(showdownHeld_, false) || !InGameControls_HD_) return;
    clearCards(true);
    for (const Ref<SeatInfo_HD>& widget : seats_) {
        widget->SetPedigreeText("");
        widget->Card_Clear();
    }
    drawn_.valid = false;
}

// A winning hand's five cards for the history: each its suit in red or grey, then its rank.
std::string InGameManager_HD::historyCards(std::span<const PlayingCard> cards) {
    constexpr size_t kShown = 5;
    std::string text;
    for (const PlayingCard& card : cards.first(std::min(cards.size(), kShown))) {
        const bool red = card.Shape_ == 1 || card.Shape_ == 2;
        const std::string_view suit = card.Shape_ < ConstValues::CARD_SHAPE_ARRAY.size()
                                          ? ConstValues::CARD_SHAPE_ARRAY.at(card.Shape_)
                                          : std::string_view();
        const std::string_view colour = red ? "[e73535]" : "[5e5e5e]";
        switch (card.Number_) {
            case 1: text += fmt::format("{0}{1}[-][a9a9a9]A[-]", colour, suit); break;
            case 11: text += fmt::format("{0}{1}[-][a9a9a9]J[-]", colour, suit); break;
            case 12: text += fmt::format("{0}{1}[-][a9a9a9]Q[-]", colour, suit); break;
            case 13: text += fmt::format("{0}{1}[-][a9a9a9]K[-]", colour, suit); break;
            default:
                text += fmt::format("{0}{1}[-][a9a9a9]{2}[-]", colour, suit, static_cast<int>(card.Number_));
                break;
        }
    }
    return text;
}

// Money, levels and the history line of each seat that won; a pot that names no winner moves nothing.
// Every seat in the hand takes its level after the hand: a level gained is celebrated, the own at the centre and
// another's over his seat.
void InGameManager_HD::LevelUp(const SC_HD_GAME_RESULT& result) {
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        if (!play_.isGamePlay(seat)) continue;
        const SeatProgress progress{
            .level = result.ResultLevel_[seat], .exp = result.ResultExp_[seat], .maxExp = result.MaxExp_[seat]};
        applyProgress(seat, progress);
        if (seat == ownSeatIndex()) {
            UserInfoManager& user = UserInfoManager::Instance();
            user.Level_ = progress.level;
            user.Exp_ = progress.exp;
            user.MaxExp_ = progress.maxExp;
        }
    }
}

void InGameManager_HD::payOut(const SC_HD_GAME_RESULT& result) {
    held_ = {};
    LevelUp(result);
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        if (!play_.isGamePlay(seat)) continue;
        play_.SetCurChip(seat, result.CurChip_[seat]);
        if (InGameControls_HD_) {
            if (result.GetChip_[seat] > 0) seatAt(seat).SetResultChipText(0, result.GetChip_[seat]);
            seatAt(seat).RefreshLevel_HD();
        }
    }
    std::array<int, 10> places{};
    for (const uint8_t rank : result.Rank_) {
        if (rank > 0 && rank < places.size()) ++places[rank];
    }
    const int live = play_.GetLiveCount(result.Rank_);
    const bool showdown = live >= 2 && play_.CommunityCard_.size() == DEFINE_VAL::HD_COMMUNITY_CARD_COUNT;
    bool anyLine = false;
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        HD_UserInfo* user = play_.GetUserInfo(seat);
        if (!user || !play_.isGamePlay(seat)) continue;
        const uint8_t place = user->Rank_;
        if (user->Get_Chip_ <= 0 || place < 1 || place > 9) continue;
        const bool tie = showdown && places[place] >= 2;
        const std::string pot = fmt::format("[FFCC00]{0}[-] [00FF0C]{1}[-]", tr(STRING_NUMBER::WORD_POT),
                                            tr(tie ? STRING_NUMBER::WORD_WIN_TIE : STRING_NUMBER::WORD_WIN));
        std::string hand;
        if (showdown) {
            const std::string name = user->GetPedigreeStr(play_.CommunityCard_);
            hand = fmt::format("{0} ({1})", name, historyCards(user->PokerHand_HD_.card_use_list()));
        }
        History_.Add(GameSeq_, std::string(user->SeatInfo_.UserName_), pot, user->Get_Chip_, hand);
        anyLine = true;
    }
    if (anyLine) History_.AddEnd();
    for (auto& [id, user] : play_.User_) {
        if (user.PlayState_ == HD_PLAY_STATE::RESULT) user.PlayState_ = HD_PLAY_STATE::NONE;
    }
    play_.Chip_Pot_ = 0;
}

}  // namespace zelk
