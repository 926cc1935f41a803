#pragma once

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "events/game_count_event_manager.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/saturating.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "games/common/card_table.h"
#include "games/common/model/bet_reserve.h"
#include "games/common/model/five_seat_play.h"
#include "games/common/view/table_widgets_pk.h"
#include "lobby/model/table_list_manager.h"
#include "lobby/navi_manager_manager.h"
#include "lobby/protocol/enter_table.h"
#include "lobby/tables/tried_tables.h"
#include "profile/history/history_info_manager.h"
#include "social/invite_manager.h"
#include "widgets/table/seat_services.h"

namespace zelk {

// The controller of a five-seat poker table, which seven-card poker and Badugi share: it owns the table's model for
// as long as the scene lives and takes the records of seats, bets, leaving and the table change into it. Each game
// adds its deal. It is reached as the open table.
//
// `Game` names the model (Play) and records (Join, Sync, Result), the game's requests (ReserveOut, GoToLobby, ReqSync,
// Bet, FinishAni), the web log line of a sync that comes before the scene has started (kEarlySync), its first
// betting state (kFirstBetting), its table lists (`tables(money)`, null for money that
// the game is not played for) and where a played hand goes in the player's history (`AddGame`).
template <class Game>
class FiveSeatTable : public CardTable {
public:
    using Play = typename Game::Play;

    bool isSynced() const override { return play_.InGameFinishedSync_; }
    Play& play() { return play_; }
    const Play& play() const { return play_; }
    BetReserve& reserve() { return reserve_; }

    // What the shared layers ask of the open table
    // A new hand, or the table read again: nothing of the last hand stays, no buddy question stays open over the
    // table, and no chance item is marked in use.
    void ClearInGame() override {
        clearDealing();
        reserve_.Clear();
        play_.InitAfterGame();
        closeBuddyPrompt();
        Chance_Item_Use(false);
    }
    // The exit button and the back key: during the own hand they reserve leaving, or cancel that; else the menu.
    void onBackKey() override {
        const int own = play_.MySeatIndex_;
        if (play_.Reserved_ == 0 && (!play_.isGamePlay(own) || play_.isDie(own))) return OnBTN_Exit();
        zelk::playSound(SOUND_NUMBER::CLICK);
        seat_services::hideInGameSlot();
        Game::ReserveOut(play_.Reserved_ != 0 ? 0 : 1);
    }
    // The menu's leave always goes to the server, which refuses it during the own hand; the refusal reserves it.
    bool mayLeaveNow() const override { return true; }
    LeaveRequest leaveRequest() const override { return &Game::GoToLobby; }
    int ownSeatIndex() const override { return play_.MySeatIndex_; }
    bool takesChanceItemNow() const override { return Game::takesChanceItem(play_.state()); }
    int seatLevel(int seat) const override { return play_.GetSeatTaken(seat) ? play_.GetLevel(seat) : 0; }
    bool isChatOn(int seat) const override { return play_.ChatOnOff_.at(seat); }
    void setChatOn(int seat, bool on) override { play_.ChatOnOff_.at(seat) = on; }
    int64_t entryAmount() const override { return play_.MinEnter_; }
    // The change-table button works while the player is out of the hand, or alone at the table.
    bool mayChangeTable() const override {
        const int own = play_.MySeatIndex_;
        return !play_.isGamePlay(own) || play_.isDie(own) || play_.GetPersonCount() == 1;
    }
    void changeTable() override {
        Reserved_TableChange_ = true;
        Game::GoToLobby();
    }

    // The whole table, taken whether or not the table has had one; a hand without a number is asked for again.
    void Receive_SyncTable(const typename Game::Sync& sync) {
        play_.InGameFinishedSync_ = false;
        PopupManager::GetInst()->OnOffWaitCircle(false);
        if (!bInit_) {
            QvLogManager::GetInst()->Web_LogError(fmt::format(
                fmt::runtime(Game::kEarlySync), ConstValues::BundleVersion_, DEFINE_VAL::VERSION_CODE, bInit_));
            return;
        }
        ClearInGame();
        play_.MySeatIndex_ = sync.MyIndex_;
        if (!play_.Sync(sync)) return Game::ReqSync();
        GameSeq_ = sync.GameSeq_;
        afterSync();
        play_.InGameFinishedSync_ = true;
        GamePlayCount(false);
        Old_Chip_ = UserInfoManager::Instance().PHBG_Chip_();
        const auto state = play_.state();
        if (state < Game::kFirstBetting || state == Play::TableState::RESULT) Rvenue_ = 0;
        showSync(sync);
    }

    // The result: the model takes the money, places and levels, and the server hears that it has been shown.
    void Receive_GameResult(const typename Game::Result& result) {
        GamePlayCount(false);
        reserve_.Clear();
        play_.TakeResult(result);
        const int own = play_.MySeatIndex_;
        if (play_.isGamePlay(own)) Rvenue_ = saturatingSub(UserInfoManager::Instance().PHBG_Chip_(), Old_Chip_);
        // A folded hand went into the history when it folded.
        if (play_.isGamePlay(own) && !play_.isDie(own))
            Game::AddGame(GameSeq_, result.BetChip_[own], result.GetChip_[own], play_.GetUserInfo(own).GetCardList());
        if (!celebratesLevels()) play_.ApplyLevels();
        UserInfoManager::Instance().WinChip_Daily_ = result.WinChip_Daily_[own];
        showResult(result);
        if (showsResultItself()) return;
        play_.InitAfterGame();
        Game::FinishAni(Play::TableState::RESULT);
    }

    // Seats
    void Receive_JoinPlayer(const typename Game::Join& joined) { play_.JoinUser(joined); }
    void Receive_LeavePlayer(const five_seat::LeavePlayer& left) { play_.LeaveUser(left.SeatIndex_); }
    void Receive_Start_Count(const five_seat::StartCount& count) {
        ClearInGame();
        play_.setState(Play::TableState::READY_TIME);
        for (int seat = 0; seat < Play::kSeatCount; ++seat) {
            play_.ChangeAction(seat, five_seat::Action::ANTE);
            play_.ChangeSeatState(seat, five_seat::SeatState::WAIT);
            play_.ChangePlayState(seat, Play::PlayState::NONE);
        }
        showCountdown(count.LeftCount_);
        bGamePlayCount_ = false;
        GamePlayCount(true);
    }

    // Counts the game once toward the invitation and the game-count events: every started game, or one that the
    // player joined in its course.
    void GamePlayCount(bool bOk) {
        if (!bGamePlayCount_ && (bOk || play_.isGamePlay(play_.MySeatIndex_))) {
            InviteManager::Instance().Add_GamePlayCount();
            GameCountEventManager::Instance().AddGameCount(game());
        }
        bGamePlayCount_ = true;
    }

    // A seat has acted: its word and sounds. The own fold goes into the history, and with leaving reserved it leaves
    // a moment later.
    void Receive_Player_Bet(const five_seat::BetMade& bet) {
        const BetShown shown = play_.TakeBet(bet);
        if (shown.offersReserve) reserve_.bBet_Reserve_ = true;
        if (shown.sound != BetShown::kNoSound) zelk::playSound(shown.sound);
        if (shown.thenSound != BetShown::kNoSound) zelk::playSound(shown.thenSound);
        showBet(bet, shown);
        const int seat = bet.SeatIndex_;
        if (!play_.isOwnSeat(seat)) return;
        reserve_.Clear();
        if (bet.Act_Index_ != five_seat::Action::DIE) return;
        Game::AddGame(GameSeq_, play_.Get_BetChip(seat), 0, play_.GetUserInfo(seat).GetCardList());
        if (play_.Reserved_ == 1) after(kBeforeReservedLeave, [this] { Reserved_GotoLobby(); });
    }
    // The leave that was reserved, once the own hand has folded.
    void Reserved_GotoLobby() { Game::GoToLobby(); }

    // The answer to the own leave: refused during the own hand, which then reserves leaving or cancels that.
    void Receive_LeaveTable(const LeaveTableReply& reply) {
        if (reply.Result_ != 0) {
            Game::ReserveOut(play_.Reserved_ != 1 ? 1 : 0);
            return;
        }
        settleUp(reply);
        ClearInGameForWaitSync();
        // Left: nothing of this table may be taken until the next one has been read.
        play_.InGameFinishedSync_ = false;
        const auto navigation = NaviManagerManager::GetInst();
        if (navigation) navigation->ShowBlock();
        if (std::exchange(Reserved_TableChange_, false)) {
            after(kBeforeTableChange, [this] { enterAnotherTable(); });
        } else {
            after(kBeforeLobby, [] {
                if (const auto navigation = NaviManagerManager::GetInst()) navigation->GotoLobby();
            });
        }
    }
    void Receive_Reserved_OUT(const five_seat::ExitReserved& reserved) {
        if (reserved.Reserved_ <= 1) play_.Reserved_ = reserved.Reserved_;
    }

    // The user's table money as the hand began, for the result's net change.
    int64_t Old_Chip_ = 0;
    int64_t Rvenue_ = 0;
    // The number of the hand on the table; 0 before the first.
    int64_t GameSeq_ = 0;
    bool Reserved_TableChange_ = false;
    // The game under way has been counted.
    bool bGamePlayCount_ = false;

protected:
    bool holdsChanceItemResult() const override { return true; }
    bool holdsBonus() const override { return true; }
    explicit FiveSeatTable(TableTraits traits) : CardTable(traits) {}

    // The lobby's records of the table, and the seats the player muted at the last one.
    void enter(const TableEntry& entry, const TableKeepsake& kept) override {
        static_cast<EnteredTable&>(play_) = entry;
        for (int seat = 0; seat < Play::kSeatCount; ++seat) play_.ChatOnOff_.at(seat) = kept.chatOn.at(seat);
    }
    void keep(TableKeepsake& kept) const override {
        for (int seat = 0; seat < Play::kSeatCount; ++seat) kept.chatOn.at(seat) = play_.ChatOnOff_.at(seat);
    }
    const SeatOccupant* playerAt(int seat) const override {
        return play_.GetSeatTaken(seat) ? &play_.GetUserInfo(seat).SeatInfo_ : nullptr;
    }
    const FAMILY_REGI_INFO& familyAt(int seat) const override { return play_.GetUserInfo(seat).Family_Regi_Info_; }
    void storeOwnChips(int64_t chips) override { play_.SetCurChip(play_.MySeatIndex_, chips); }
    // The model has taken a sync that it accepted: the scene shows the turn and the timers it names.
    virtual void showSync(const typename Game::Sync& /*sync*/) {}
    // The next hand begins in that many seconds.
    virtual void showCountdown(int /*seconds*/) {}
    // The result has been taken, and the hands are still in the model: the scene shows it.
    virtual void showResult(const typename Game::Result& /*result*/) {}
    // True when the scene clears the hand and tells the server itself, once it has shown the result.
    virtual bool showsResultItself() const { return false; }
    // True when the scene shows the result's new levels and then takes them into the model itself.
    virtual bool celebratesLevels() const { return false; }
    // The model has taken a seat's bet, which shows as `shown` says; its sounds have been played.
    virtual void showBet(const five_seat::BetMade& /*bet*/, const BetShown& /*shown*/) {}

    // The game's flags of the deal go back to the start of a hand.
    virtual void clearDealing() {}
    // The model has just taken a sync.
    virtual void afterSync() {}

    void closeSyncGate() override { play_.InGameFinishedSync_ = false; }
    void ClearInGameForWaitSync() override {
        ClearInGame();
        play_.ClearGame();
    }
    void sendSyncRequest() override { Game::ReqSync(); }

    // Whose turn the server names: the other seats' rings stop and its own runs for that long. The own turn answers
    // what was chosen ahead after a pause, and only then starts its ring, or opens the buttons; only the last round's
    // own turn says the fold when it runs out, since in the other rounds the server's bet does. Another seat's turn
    // takes the buttons away and may offer the answers ahead.
    void takeTurnOf(int seat, const five_seat::ActionPrices& prices, float seconds, bool lastRound) {
        for (int other = 0; other < Play::kSeatCount; ++other) {
            if (other != seat) bettingState(placeOf(other)).OnTimer(0, false, {});
        }
        const Turn turn{.seat = seat, .seconds = seconds, .lastRound = lastRound};
        if (!play_.isOwnSeat(seat)) {
            hideActions();
            offerReserve(false);
            return startTurnRing(turn);
        }
        const int64_t call = five_seat::priceOf(prices, five_seat::Action::CALL);
        if (reserve_.isReserve_Send(call, play_.GetCurChip(play_.MySeatIndex_)))
            return void(startRoutine(answerAfterPause(prices, turn)));
        showActions(prices);
        startTurnRing(turn);
        hideReserve();
    }
    // The own turn has been answered: the buttons go, and its timer can no longer run out and say the fold.
    void endOwnTurn() {
        hideActions();
        hideReserve();
        bettingState(ownPlace()).OnTimer(0, false, {});
    }
    // The own turn of the last round has run out: the buttons go and the seat says the fold.
    void TimeStopCallback() {
        hideActions();
        bettingState(placeOf(play_.MySeatIndex_)).Show(static_cast<int>(STRING_NUMBER::WORD_DIE), 1);
    }

    // The turn's pieces, which each game's overlay and buttons hold.
    virtual BettingState_PK& bettingState(int place) = 0;
    // The own turn's buttons for these prices, over the rows of answers ahead.
    virtual void showActions(const five_seat::ActionPrices& prices) = 0;
    virtual void hideActions() = 0;
    virtual void hideReserve() = 0;
    // The answers ahead, when they may be chosen now; `afterBet` after a seat's bet.
    virtual void offerReserve(bool afterBet) = 0;

    // Fires a reserved answer at the own turn; false when none was sent.
    bool answerOwnTurn(const five_seat::ActionPrices& prices) {
        const int own = play_.MySeatIndex_;
        const int64_t call = five_seat::priceOf(prices, five_seat::Action::CALL);
        const auto action = reserve_.Buttons_Reserve_Event(call, play_.GetCurChip(own));
        if (action) Game::Bet(*action);
        return action.has_value();
    }

    // At a table that celebrates levels itself: the seats that this result raises a level, kept as the result comes
    // until the pot has gone to the winners, when they are celebrated and every seat takes its new level.
    void keepLevelUps() {
        levelUps_.clear();
        for (const int seat : play_.LevelledUp()) {
            levelUps_.emplace_back(seat,
                                   SeatProgress{.level = play_.GetLevel_New(seat),
                                                .exp = play_.GetCurEXP_New(seat),
                                                .maxExp = play_.GetMaxEXP_New(seat),
                                                .rewardType = static_cast<REWARD_TYPE>(play_.GetRewardType_New(seat)),
                                                .reward = play_.GetLevelUpReward_New(seat)});
        }
    }
    // A result cut short celebrates nothing, and its seats still take their new levels.
    void cutLevelUpsShort(bool resultShown) {
        if (resultShown) play_.ApplyLevels();
        levelUps_.clear();
    }
    void celebrateLevelUps() {
        for (const auto& [seat, progress] : levelUps_) celebrateLevel(seat, progress);
        levelUps_.clear();
        play_.ApplyLevels();
    }
    // The own result is heard, when the own hand was still in it: a gain above the stake cheers, a loss groans,
    // getting the stake back is silent.
    void playOwnResult(const typename Game::Result& result, bool wasPlaying) {
        const int own = play_.MySeatIndex_;
        if (!wasPlaying || result.Rank_[own] == 0) return;
        const int64_t won = result.GetChip_[own];
        const int64_t staked = result.BetChip_[own];
        if (won > staked) {
            zelk::playSound(SOUND_NUMBER::LEVEL_UP);
        } else if (won < staked || (won <= 0 && staked > 0)) {
            zelk::playSound(SOUND_NUMBER::MAN_ANGRY1);
        }
    }

    // Another table of the same room; the lobby's navigation opens it when the server lets the player in, which ends
    // this scene. Without one in time the player is told that the room is full, in the lobby.
    void enterAnotherTable() {
        const UserInfoManager& user = UserInfoManager::Instance();
        const REWARD_TYPE money = user.REWARD_TYPE_PHBG_;
        const bool mayPlayUnlimited = !ConstValues::IsKoreanEdition() || money == REWARD_TYPE::CHIP_2;
        const auto* tables = Game::tables(money);
        // The tables tried before this one, by the lobby or by earlier changes, are skipped: the table's own model
        // goes with each scene.
        TriedTables& tried = TriedTables::Instance();
        std::remove_cvref_t<decltype(*tables)> untried;
        if (tables) {
            for (const auto& [index, listed] : *tables) {
                if (std::ranges::count(tried.indexes(game()), index) == 0) untried.emplace(index, listed);
            }
        }
        if (const auto* chosen = play_.ChooseChangeTable(untried, user.SelectTableType_, mayPlayUnlimited)) {
            const auto& table = tables->at(chosen->TableIndex_);
            SendFunctions::Enter_Table_New(user.GAME_TYPE_(), 1, static_cast<uint8_t>(table.RoomType_),
                                           static_cast<uint16_t>(table.TableIndex_));
            play_.Rem_InTableIndex(table);
            tried.Rem_InTableIndex(game(), {.TableIndex_ = table.TableIndex_,
                                            .RoomType_ = table.RoomType_,
                                            .PlayerCount_ = table.PlayerCount_,
                                            .BetLimit_ = table.BetLimit_});
        }
        after(kTableChangeTimeout, [] {
            log::error("방 입장 실패. 로비로 보냄");
            // The way back clears every popup, so the notice waits for the arrival.
            if (const auto navigation = NaviManagerManager::GetInst())
                navigation->GotoLobby([] { tell(STRING_NUMBER::ROOM_IS_FULL); });
        });
    }

    // The pause before an answer chosen ahead goes.
    static constexpr double kReservePause = 0.5;
    static constexpr double kBeforeReservedLeave = 0.7;
    static constexpr double kBeforeTableChange = 1;
    static constexpr double kBeforeLobby = 0.6;
    static constexpr double kTableChangeTimeout = 6;

    Play play_;
    BetReserve reserve_;

private:
    // A choice taken back during the pause leaves the turn to the buttons.
    struct Turn {
        int seat = 0;
        float seconds = 0;
        bool lastRound = false;
    };
    // The seat's ring runs, and the turn is heard. The ring of the own place hurries the player as it runs low, and
    // in the last round says the fold when it runs out.
    void startTurnRing(const Turn& turn) {
        const int place = placeOf(turn.seat);
        const bool atOwnPlace = place == ownPlace();
        Delegate_PK::CallBack expired;
        if (atOwnPlace && turn.lastRound) expired = [this](Node& /*timer*/) { TimeStopCallback(); };
        bettingState(place).OnTimer(turn.seconds, atOwnPlace, std::move(expired));
        zelk::playSound(SOUND_NUMBER::TURN_CHANGE);
    }
    Routine answerAfterPause(five_seat::ActionPrices prices, Turn turn) {
        co_await engine::seconds(kReservePause);
        if (!answerOwnTurn(prices)) showActions(prices);
        startTurnRing(turn);
        hideReserve();
    }

    std::vector<std::pair<int, SeatProgress>> levelUps_;
};

}  // namespace zelk
