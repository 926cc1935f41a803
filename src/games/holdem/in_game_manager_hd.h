#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/common/model/entered_table.h"
#include "games/holdem/model/play_manager_hd.h"
#include "games/holdem/protocol/holdem_records.h"
#include "games/holdem/protocol/holdem_requests.h"
#include "net/active_table.h"

namespace zelk {

// The controller of the Hold'em table. It owns the table's model for as long as the scene lives, takes every record
// of the table into it, and sends the requests that the flow needs without a player's touch: the blind when blinds
// post themselves, the muck when cards are mucked unasked, the return after a buy-in that a failed return asked for,
// the reservation after a refused leave, the end of the result and the table change. It is reached as the open table;
// the views read the model and the figures below.
class InGameManager_HD : public ActiveTable {
public:
    // One line of the result history.
    struct ResultLine {
        int64_t seq = 0;
        std::string name;
        bool tie = false;
        int64_t won = 0;
    };

    PlayManager_HD& play() { return play_; }
    const PlayManager_HD& play() const { return play_; }
    bool isSynced() const { return play_.InGameFinishedSync_; }

    // The lobby's record of the entered table, as the scene starts: the model is cleared and takes the room's stakes.
    void enter(const TableEntry& entry);

    // What the shared layers ask of the open table
    void ClearInGame() override;
    void onBackKey() override;
    bool mayLeaveNow() const override;
    LeaveRequest leaveRequest() const override { return &SendFunctions::HD_GoToLobby; }
    int ownSeatIndex() const override { return play_.isMy(play_.MySeatIndex_) ? play_.MySeatIndex_ : -1; }
    int seatLevel(int seat) const override;
    bool isChatOn(int seat) const override { return PlayManager_HD::hasSeat(seat) && play_.ChatOnOff_[seat]; }
    void setChatOn(int seat, bool on) override {
        if (PlayManager_HD::hasSeat(seat)) play_.ChatOnOff_[seat] = on;
    }
    void Make(const SC_USER_MARK_INGAME& /*record*/) override {}
    int64_t entryAmount() const override { return play_.MinBuyIn_; }
    bool mayChangeTable() const override;
    void changeTable() override;

    // Synchronisation
    void Receive_SyncTable(const SC_HD_SYNC_DATA& sync);
    void Receive_SyncGameData(const SC_HD_SYNC_DATA_GAME& game);

    // Seats, buying in, sitting out and leaving
    void Receive_OpenSeat(const SC_HD_RST_OPEN_SEAT& opened);
    void Receive_LeavePlayer(const SC_HD_RST_LEAVE_SEAT& left);
    void Receive_LeaveTable(const LeaveTableReply& reply);
    void Receive_BuyinInfo(const SC_HD_RST_BUYIN_INFO& info);
    void Receive_Buyin(const SC_HD_RST_BUYIN& buyin);
    void Receive_SitOut(const SC_HD_RST_SIT_OUT& sitOut);
    void Receive_ImBack(const SC_HD_RST_IM_BACK& back);
    void Receive_SetAutoRebuy(const SC_HD_RST_SET_AUTOREBUY& autoRebuy);
    void Receive_Receive_SitOutReserve(const SC_HD_RST_SIT_OUT_RESERVE& reserve);

    // The start of a hand, the blinds and the deal
    void Receive_GameStartWill(const SC_HD_GAME_START_WILL& will);
    void Receive_GameStart(const SC_HD_GAME_START& start);
    void Receive_CancelStart();
    void Receive_ChooseBlind(const SC_HD_CHOOSE_BLIND& ask);
    void Receive_Player_Blind(const SC_HD_RST_BLIND& blind);
    void Receive_PocktCard(const SC_HD_POCKETCARD& dealt);
    void Receive_FlopCard(const SC_HD_FLOPCARD& flop);
    void Receive_TurnCard(const SC_HD_TURNCARD& turn);
    void Receive_RiverCard(const SC_HD_RIVERCARD& river);

    // Betting, pots, show cards and the result
    void Receive_ChooseBet(const SC_HD_CHOOSE_BET& turn);
    void Receive_Player_Bet(const SC_HD_RST_BET& bet);
    void Receive_PotInfo(const SC_HD_POT_INFO& pots);
    void Receive_ReturnOverBetChip(const SC_HD_RETURN_OVERBET_CHIP& returned);
    void Receive_ChooseShowCard(const SC_HD_CHOOSE_SHOW_CARD& ask);
    void Receive_ShowCard(const SC_HD_RST_SHOW_CARD& shown);
    void Receive_GameResult(const SC_HD_GAME_RESULT& result);
    void Receive_BetAnte(const SC_HD_BET_ANTE& /*ante*/) {}
    void Receive_Mission(const SC_HD_MISSION_DATA& missions) { Missions_ = missions.MissionData_; }
    // The delayed result: pays the pots out as the server divided them, and tells the server when it is over.
    void GameResult();

    // Win rates. A card as the calculator reads it: "as", "10h", "kc".
    static std::string Get_CardNameForWinRate(HD_GAMECARD card);
    // The rate of every live hand, when two or more are known; before the board when `IsOnlyHandCard`.
    void Show_HD_WinRate_All_In(bool IsOnlyHandCard);
    // After an all-in show: the rates, 0.5 s later, unless they have been shown meanwhile.
    void EM_Check_WinRate_Need();

    // The player's own decisions, from the controls. An empty seat is asked for only with the room's least buy-in in
    // the money the player plays for; false otherwise.
    bool RequestSeat(int seat);
    // A call adds the call; a bet or raise the chosen raise, within the turn's bounds and never beyond the stack.
    void SendBet(HD_BETTYPE action);
    // The raise at that fraction of the slider.
    void ChooseRaise(float fraction);

    // The options of the sit-out dialog
    bool bBlind_Auto_ = false;
    bool bFold_Card_Muck_ = false;
    // The buy-in dialog's auto-rebuy amount; 0 is off.
    int64_t AutoBuyInAmount_ = 0;
    // The buy-in dialog, while it is open: its range and decision time.
    struct BuyInOffer {
        int seconds = 0;
        int64_t min = 0;
        int64_t max = 0;
    };
    std::optional<BuyInOffer> BuyInOffer_;
    // The blind the player is asked for, while the question stands.
    std::optional<SC_HD_CHOOSE_BLIND> BlindAsked_;
    // The own turn, while it lasts; the show-card choice likewise, and whether every other player folded.
    std::optional<SC_HD_CHOOSE_BET> OwnTurn_;
    bool ShowCardAsked_ = false;
    bool bFoldWin_ = false;
    bool ImBackShown_ = false;
    uint8_t StartCount_ = 0;

    bool bNoChip_ImBack_AutoBuyin_ = false;
    uint8_t Reserved_TableChange_HD_ = 0;
    bool bGamePlayCount_ = false;
    bool IsWinRateAll_Need = false;
    bool IsWinRateAll_Showed = false;
    // The own widget's toggle that shows the player's folded cards.
    bool IsOn_ShowFoldCard = false;
    // The rate that each seat's widget shows; none where it shows no rate.
    PerHoldemSeat<std::optional<float>> WinRates_{};
    int64_t GameSeq_ = 0;
    int64_t Old_Chip_ = 0;
    int64_t Rvenue_ = 0;
    std::optional<SC_HD_GAME_RESULT> pSC_HD_GAME_RESULT_;
    std::array<HD_MISSION_DATA, 5> Missions_{};
    std::vector<ResultLine> History_;

protected:
    void closeSyncGate() override { play_.InGameFinishedSync_ = false; }
    void ClearInGameForWaitSync() override;
    void sendSyncRequest() override { SendFunctions::HD_Send_Req_Sync(); }

private:
    void ClearInGameForReady();
    void GamePlayCount();
    void payOut(const SC_HD_GAME_RESULT& result);
    void EM_Receive_LeaveTable();
    void EM_ChangeTable();

    static constexpr double kResultDelay = 3.5;
    static constexpr double kBeforeTableChange = 1;
    static constexpr double kBeforeLobby = 0.6;
    static constexpr double kTableChangeTimeout = 6;

    PlayManager_HD play_;
    RoutineHandle resultCall_;
};

}  // namespace zelk
