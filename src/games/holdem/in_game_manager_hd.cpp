#include "games/holdem/in_game_manager_hd.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/holdem/model/odds_calc.h"
#include "games/holdem/protocol/holdem_lobby_records.h"
#include "lobby/model/room_info_manager.h"
#include "lobby/model/table_list_manager.h"
#include "lobby/navi_manager_manager.h"
#include "lobby/protocol/enter_table.h"
#include "lobby/tables/tried_tables.h"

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

void InGameManager_HD::enter(const TableEntry& entry) {
    static_cast<EnteredTable&>(play_) = entry;
    play_.ClearGame();
    play_.InGameFinishedSync_ = false;
    play_.TakeRoom(RoomInfoManager::Instance().GetTableInfo_HD(play_.MinMaxType_));
    Reserved_TableChange_HD_ = 0;
    bNoChip_ImBack_AutoBuyin_ = false;
    Rvenue_ = 0;
    Old_Chip_ = UserInfoManager::Instance().PHBG_Chip_();
}

void InGameManager_HD::ClearInGame() {
    stopAllRoutines();
    cancelDelayedCalls();
    pSC_HD_GAME_RESULT_.reset();
    OwnTurn_.reset();
    BlindAsked_.reset();
    ShowCardAsked_ = false;
    IsWinRateAll_Need = IsWinRateAll_Showed = false;
    WinRates_ = {};
    play_.InitAfterGame();
}

void InGameManager_HD::ClearInGameForReady() {
    ClearInGame();
}

void InGameManager_HD::ClearInGameForWaitSync() {
    ClearInGame();
    play_.ClearGameWaitSync();
}

// The exit during the own hand reserves sitting out, or cancels that.
void InGameManager_HD::onBackKey() {
    if (play_.Reserved_ != 0) {
        SendFunctions::HD_Send_Req_SitOutReserve(0);
    } else if (!mayLeaveNow()) {
        SendFunctions::HD_Send_Req_SitOutReserve(1);
    }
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
    bGamePlayCount_ = true;
}

// Synchronisation

void InGameManager_HD::Receive_SyncTable(const SC_HD_SYNC_DATA& sync) {
    play_.InGameFinishedSync_ = false;
    hideWaitCircle();
    ClearInGameForReady();
    play_.Sync(sync);
    play_.TakeRoom(RoomInfoManager::Instance().GetTableInfo_HD(play_.MinMaxType_));
    // From the deal on, the hand's own sync follows, and only it completes the table.
    if (sync.TableState_ <= BLIND) play_.InGameFinishedSync_ = true;
}

void InGameManager_HD::Receive_SyncGameData(const SC_HD_SYNC_DATA_GAME& game) {
    play_.SyncGame(game);
    GameSeq_ = game.GameSeq_;
    const int own = ownSeatIndex();
    OwnTurn_.reset();
    if (own >= 0 && game.ActionUser_ == own && game.BlindType_ == HD_BETTYPE::FOLD) {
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
    if (own >= 0 && (state < FLOP || state == RESULT))
        Rvenue_ = UserInfoManager::Instance().PHBG_Chip_() + play_.GetCurChip(own) - Old_Chip_;
}

// Seats

void InGameManager_HD::Receive_OpenSeat(const SC_HD_RST_OPEN_SEAT& opened) {
    hideWaitCircle();
    if (!isSynced() || opened.Result_ != HD_SEAT_OPEN_RESULT::SUCCEED) return;
    play_.TakeSeat(opened.UserInfo_[0], opened.Family_Regi_Info_[0], opened.IP_Address_);
}

void InGameManager_HD::Receive_LeavePlayer(const SC_HD_RST_LEAVE_SEAT& left) {
    if (!isSynced() || left.Result_ != HD_SEAT_LEAVE_RESULT::SUCCEED) return;
    const int seat = left.SeatIndex_;
    if (seat == ownSeatIndex()) {
        BuyInOffer_.reset();
        BlindAsked_.reset();
        ShowCardAsked_ = false;
        ImBackShown_ = false;
        OwnTurn_.reset();
        play_.Reserved_ = 0;
    }
    play_.LeaveUser(seat);
}

void InGameManager_HD::Receive_LeaveTable(const LeaveTableReply& reply) {
    if (!isSynced()) return;
    if (reply.Result_ != 0) {
        SendFunctions::HD_Send_Req_SitOutReserve(play_.Reserved_ != 1 ? 1 : 0);
        return;
    }
    UserInfoManager& user = UserInfoManager::Instance();
    user.PHBG_Chip_() = reply.Chip_;
    user.Exp_ = reply.Exp_;
    user.MaxExp_ = reply.MaxExp_;
    user.Level_ = reply.Level_;
    play_.HD_TABLE_STATE_ = WAIT;
    ClearInGameForWaitSync();
    ImBackShown_ = false;
    play_.Reserved_ = 0;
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
        tell(STRING_NUMBER::ROOM_IS_FULL);
        if (const auto navigation = NaviManagerManager::GetInst()) navigation->GotoLobby();
    });
}

void InGameManager_HD::Receive_BuyinInfo(const SC_HD_RST_BUYIN_INFO& info) {
    if (!isSynced()) return;
    play_.MinBuyIn_ = info.BuyInChip_Min_;
    play_.MaxBuyIn_ = info.BuyInChip_Max_;
    if (info.Result_ != HD_BUYIN_INFO_RESULT::POSSIBLE) return;
    BuyInOffer_ = BuyInOffer{
        .seconds = static_cast<uint8_t>(info.DecideSec_ - 1), .min = info.BuyInChip_Min_, .max = info.BuyInChip_Max_};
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
    // Only the own buy-in answers a return that failed for lack of chips.
    if (own && std::exchange(bNoChip_ImBack_AutoBuyin_, false)) SendFunctions::HD_Send_Req_ImBack();
}

void InGameManager_HD::Receive_SitOut(const SC_HD_RST_SIT_OUT& sitOut) {
    if (!isSynced()) return;
    const int seat = sitOut.SeatIndex_;
    play_.ChangeSeatState(seat, HD_SEAT_STATE::SIT_OUT);
    if (seat != ownSeatIndex()) return;
    BlindAsked_.reset();
    ImBackShown_ = true;
    play_.Reserved_ = 0;
}

void InGameManager_HD::Receive_ImBack(const SC_HD_RST_IM_BACK& back) {
    if (!isSynced() || back.SeatIndex_ != ownSeatIndex()) return;
    hideWaitCircle();
    ImBackShown_ = false;
    if (back.Result_ == HD_IMBACK_RESULT::NO_CHIP) {
        constexpr int kBuyInSeconds = 10;
        BuyInOffer_ = BuyInOffer{.seconds = kBuyInSeconds, .min = play_.MinBuyIn_, .max = play_.MaxBuyIn_};
        bNoChip_ImBack_AutoBuyin_ = true;
    }
}

void InGameManager_HD::Receive_SetAutoRebuy(const SC_HD_RST_SET_AUTOREBUY& autoRebuy) {
    if (!isSynced()) return;
    AutoBuyInAmount_ = autoRebuy.AutoBuyInAmount_;
}

void InGameManager_HD::Receive_Receive_SitOutReserve(const SC_HD_RST_SIT_OUT_RESERVE& reserve) {
    if (!isSynced()) return;
    play_.Reserved_ = reserve.Option_;
}

// The start of a hand

void InGameManager_HD::Receive_GameStartWill(const SC_HD_GAME_START_WILL& will) {
    if (!isSynced()) return;
    ClearInGameForReady();
    StartCount_ = will.LeftCount_;
    play_.HD_TABLE_STATE_ = WAIT;
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) play_.ChangePlayState(seat, HD_PLAY_STATE::NONE);
}

void InGameManager_HD::Receive_GameStart(const SC_HD_GAME_START& start) {
    hideWaitCircle();
    if (!isSynced()) return;
    ClearInGameForReady();
    play_.TakeGameStart(start);
    GameSeq_ = start.GameSeq_;
    bGamePlayCount_ = false;
    StartCount_ = 0;
}

void InGameManager_HD::Receive_CancelStart() {
    if (!isSynced()) return;
    ClearInGameForReady();
    StartCount_ = 0;
    play_.HD_TABLE_STATE_ = WAIT;
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) play_.ChangePlayState(seat, HD_PLAY_STATE::NONE);
}

void InGameManager_HD::Receive_ChooseBlind(const SC_HD_CHOOSE_BLIND& ask) {
    if (!isSynced()) return;
    play_.HD_TABLE_STATE_ = BLIND;
    if (ask.SeatIndex_ != ownSeatIndex()) return;
    if (bBlind_Auto_) {
        SendFunctions::HD_Send_Blind(BlindChoice::Post, ask.BlindType_);
    } else {
        BlindAsked_ = ask;
    }
}

void InGameManager_HD::Receive_Player_Blind(const SC_HD_RST_BLIND& blind) {
    if (!isSynced()) return;
    if (blind.Result_ == HD_BLIND_RESULT::SUCCEED && blind.SeatIndex_ == ownSeatIndex()) BlindAsked_.reset();
    play_.TakeBlind(blind);
}

void InGameManager_HD::Receive_PocktCard(const SC_HD_POCKETCARD& dealt) {
    if (!isSynced()) return;
    BlindAsked_.reset();
    play_.TakePocketCards(dealt);
}

// While every live hand is known, its rates follow each street.
void InGameManager_HD::Receive_FlopCard(const SC_HD_FLOPCARD& flop) {
    if (!isSynced()) return;
    play_.TakeBoard(flop.FlopCards_, FLOP);
    if (IsWinRateAll_Need) Show_HD_WinRate_All_In(false);
}

void InGameManager_HD::Receive_TurnCard(const SC_HD_TURNCARD& turn) {
    if (!isSynced()) return;
    play_.TakeBoard(turn.TurnCards_, TURN);
    if (IsWinRateAll_Need) Show_HD_WinRate_All_In(false);
}

void InGameManager_HD::Receive_RiverCard(const SC_HD_RIVERCARD& river) {
    if (!isSynced()) return;
    play_.TakeBoard(river.RiverCards_, RIVER);
    if (IsWinRateAll_Need) Show_HD_WinRate_All_In(false);
}

// Betting

void InGameManager_HD::Receive_ChooseBet(const SC_HD_CHOOSE_BET& turn) {
    if (!isSynced()) return;
    play_.TakeChooseBet(turn);
    if (turn.SeatIndex_ == ownSeatIndex()) {
        OwnTurn_ = turn;
    } else {
        OwnTurn_.reset();
    }
}

// A refused bet changes nothing: the own chips stay as the model has them.
void InGameManager_HD::Receive_Player_Bet(const SC_HD_RST_BET& bet) {
    if (!isSynced()) return;
    if (!play_.TakeBet(bet)) return;
    if (bet.SeatIndex_ != ownSeatIndex()) return;
    OwnTurn_.reset();
    if (bet.Act_Index_ == HD_BETTYPE::FOLD && play_.Reserved_ == 1) {
        after(0.7, [] { SendFunctions::HD_GoToLobby(); });
    }
}

bool InGameManager_HD::RequestSeat(int seat) {
    if (!PlayManager_HD::hasSeat(seat) || play_.GetSeatTaken(seat)) return false;
    if (UserInfoManager::Instance().PHBG_Chip_() < play_.MinBuyIn_) return false;
    if (const auto popups = PopupManager::GetInst()) popups->OnOffWaitCircle(true);
    SendFunctions::HD_Send_SeatOpen(static_cast<uint8_t>(seat));
    return true;
}

void InGameManager_HD::ChooseRaise(float fraction) {
    play_.Chip_Raise_ = amountAt(play_.Chip_Min_Raise_, play_.Chip_Max_Raise_, play_.BB_, fraction);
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

// The pots come whether or not the table has had its sync: they are the only word on them.
void InGameManager_HD::Receive_PotInfo(const SC_HD_POT_INFO& pots) {
    play_.TakePots(pots);
}

void InGameManager_HD::Receive_ReturnOverBetChip(const SC_HD_RETURN_OVERBET_CHIP& returned) {
    if (isSynced()) play_.TakeOverbetReturn(returned);
}

void InGameManager_HD::Receive_ChooseShowCard(const SC_HD_CHOOSE_SHOW_CARD& ask) {
    if (!isSynced() || ask.SeatIndex_ != ownSeatIndex()) return;
    bFoldWin_ = othersAllFolded(play_);
    if (!bFoldWin_ && bFold_Card_Muck_) {
        SendFunctions::HD_Send_ShowCard(HD_SHOW_CARD_OPTION::MUCK);
        return;
    }
    ShowCardAsked_ = true;
}

void InGameManager_HD::Receive_ShowCard(const SC_HD_RST_SHOW_CARD& shown) {
    if (!isSynced()) return;
    play_.TakeShowCard(shown);
    if (shown.SeatIndex_ == ownSeatIndex()) ShowCardAsked_ = false;
    if (shown.ShowOption_ == HD_SHOW_CARD_OPTION::ALLIN_SHOW) {
        IsWinRateAll_Need = true;
        EM_Check_WinRate_Need();
    }
}

void InGameManager_HD::EM_Check_WinRate_Need() {
    constexpr double kWinRateDelay = 0.5;
    after(kWinRateDelay, [this] {
        if (!IsWinRateAll_Showed) Show_HD_WinRate_All_In(true);
    });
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
}

void InGameManager_HD::Receive_GameResult(const SC_HD_GAME_RESULT& result) {
    if (!isSynced()) return;
    GamePlayCount();
    play_.HD_TABLE_STATE_ = RESULT;
    OwnTurn_.reset();
    // The result's own seat and money, before the model takes the stacks.
    play_.TakeResult(result);
    const int own = ownSeatIndex();
    if (own >= 0) Rvenue_ = UserInfoManager::Instance().PHBG_Chip_() + play_.GetCurChip(own) - Old_Chip_;
    pSC_HD_GAME_RESULT_ = result;
    cancelDelayedCalls();
    resultCall_ = after(kResultDelay, [this] { GameResult(); });
}

void InGameManager_HD::GameResult() {
    if (!pSC_HD_GAME_RESULT_) return;
    const SC_HD_GAME_RESULT result = *std::exchange(pSC_HD_GAME_RESULT_, std::nullopt);
    stopAllRoutines();
    IsWinRateAll_Need = IsWinRateAll_Showed = false;
    WinRates_ = {};
    payOut(result);
    // The sequence's steps: winners, each pot, money and history, clearing.
    constexpr double kStep = 0.1;
    const auto pots = std::ranges::count_if(result.PotInfo_, [](const HD_POT_INFO& pot) { return pot.PotChip_ > 0; });
    after(kStep * (4 + static_cast<double>(pots)), [this] {
        play_.InitAfterGame();
        play_.HD_TABLE_STATE_ = WAIT_START;
        SendFunctions::HD_Send_FinishAni(RESULT);
    });
}

// Each pot goes to its winners as the server divided it; a pot that names no winner moves nothing.
void InGameManager_HD::payOut(const SC_HD_GAME_RESULT& result) {
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        if (!play_.isGamePlay(seat)) continue;
        play_.SetCurChip(seat, result.CurChip_[seat]);
        if (HD_UserInfo* user = play_.GetUserInfo(seat)) {
            user->SeatInfo_.Level_ = result.ResultLevel_[seat];
            user->SeatInfo_.CurEXP_ = result.ResultExp_[seat];
            user->SeatInfo_.MaxEXP_ = result.MaxExp_[seat];
        }
    }
    std::array<int, 10> places{};
    for (const uint8_t rank : result.Rank_) {
        if (rank > 0 && rank < places.size()) ++places[rank];
    }
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        const HD_UserInfo* user = play_.GetUserInfo(seat);
        if (!user || !play_.isGamePlay(seat)) continue;
        const uint8_t place = user->Rank_;
        if (user->Get_Chip_ <= 0 || place < 1 || place > 9) continue;
        History_.push_back(
            {.seq = GameSeq_, .name = user->SeatInfo_.UserName_, .tie = places[place] >= 2, .won = user->Get_Chip_});
    }
    for (auto& [id, user] : play_.User_) {
        if (user.PlayState_ == HD_PLAY_STATE::RESULT) user.PlayState_ = HD_PLAY_STATE::NONE;
    }
    play_.Chip_Pot_ = 0;
}

}  // namespace zelk
