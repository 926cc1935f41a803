#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_number.h"
#include "games/common/card_table.h"
#include "games/common/model/entered_table.h"
#include "games/holdem/model/play_manager_hd.h"
#include "games/holdem/model/result_history_hd.h"
#include "games/holdem/protocol/holdem_records.h"
#include "games/holdem/protocol/holdem_requests.h"
#include "ui/layout.h"

namespace zelk {

class BetManager_Player_HD;
class BetManager_Pot_HD;
class CommunityCard_HD;
class InGameControls_HD;
class InGameUI_HD;
class Player_HD;
class PokerStage;
class Ondra_Deal;
class ParticleManager_PK;
class UI_AnimationManager_PK;
// The table's strong-hand effects are the poker family's, over nine places.
using ParticleManager_HD = ParticleManager_PK;
using UI_AnimationManager_HD = UI_AnimationManager_PK;
class Panel_Blind_HD;
class Panel_BuyInfo_HD;
class Panel_ShowCard_HD;
class Panel_SitOutOption_HD;
class SeatInfo_HD;

// The controller of the Hold'em table. It owns the table's model for as long as the scene lives, takes every record
// of the table into it, and sends the requests that the flow needs without a player's touch: the blind when blinds
// post themselves, the muck when cards are mucked unasked, the return after a buy-in that a failed return asked for,
// the reservation after a refused leave, the end of the result and the table change. It is reached as the open table;
// the views read the model and the figures below. The scene is "GameTable_Holdem".
class InGameManager_HD : public CardTable, private PedigreeEffects_HD {
public:
    InGameManager_HD();

    PlayManager_HD& play() { return play_; }
    const PlayManager_HD& play() const { return play_; }
    bool isSynced() const override { return play_.InGameFinishedSync_; }

    // What the shared layers ask of the open table
    void ClearInGame() override;
    void onBackKey() override;
    bool mayLeaveNow() const override;
    LeaveRequest leaveRequest() const override { return &SendFunctions::HD_GoToLobby; }
    int ownSeatIndex() const override { return play_.isMy(play_.MySeatIndex_) ? play_.MySeatIndex_ : -1; }
    int seatLevel(int seat) const override;
    void putControlsAway(float seconds) override;
    bool isChatOn(int seat) const override { return PlayManager_HD::hasSeat(seat) && play_.ChatOnOff_[seat]; }
    void setChatOn(int seat, bool on) override {
        if (PlayManager_HD::hasSeat(seat)) play_.ChatOnOff_[seat] = on;
    }
    int64_t entryAmount() const override { return play_.MinBuyIn_; }
    bool mayChangeTable() const override;
    void changeTable() override;
    // A player's marks stay with him, so that his seat shows them again whenever it is drawn anew.
    void Make(const SC_USER_MARK_INGAME& record) override;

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
    // The prizes for the great hands, which the mission help lists.
    void Receive_Mission(const SC_HD_MISSION_DATA& missions);
    // The delayed result: pays the pots out as the server divided them, and tells the server when it is over.
    void GameResult();

    // How an action shows over its seat and sounds, by what the seat has left and what it added: a chip's click for
    // the blinds, bets and raises, all in for the last chips, and nothing for an ante.
    struct Announcement {
        std::optional<STRING_NUMBER> word;
        std::optional<SOUND_NUMBER> sound;
        bool chips = false;
        bool allIn = false;
    };
    static Announcement announce(HD_BETTYPE action, int64_t left, int64_t added);

    // Win rates. A card as the calculator reads it: "as", "10h", "kc".
    static std::string Get_CardNameForWinRate(HD_GAMECARD card);
    // The rate of every live hand, when two or more are known; before the board when `IsOnlyHandCard`.
    void Show_HD_WinRate_All_In(bool IsOnlyHandCard);
    // The chances after the deal and each street: every live hand's at an all-in showdown, else the own hand's
    // against any one other (before the flop, its place among the starting hands); none for a folded hand.
    void SetWinRate();
    // After an all-in show: the rates, 0.5 s later, unless they have been shown meanwhile.
    void EM_Check_WinRate_Need();

    // Sitting out after this hand, or cancelling that. The exit during the own hand asks it as a leave, which the own
    // fold then carries out; the sit-out switch asks only to sit out, and the player keeps the seat.
    void askReservation(uint8_t option, bool leave);
    // The player's own decisions, from the controls. An empty seat is asked for only with the room's least buy-in in
    // the money the player plays for; false, with the need-more-chips message, otherwise.
    bool RequestSeat(int seat);
    // A call adds the call; a bet or raise the chosen raise, within the turn's bounds and never beyond the stack.
    void SendBet(HD_BETTYPE action);
    // The own chips go out as the bet is sent; the server's answer settles them.
    void throwOwnChips(int64_t amount);
    // The buy-in dialog, with the range.
    void ShowBuyIn(int seconds, int64_t min, int64_t max);
    bool AvataOnOff();
    // The own folded cards face up and dimmed, with their hand's name and its chances, or out of sight.
    void showOwnFoldedCards(bool shown);
    // A pooled own card showing that card, on the table's layer.
    Node& PlayerCardMake_HD(HD_GAMECARD card);
    // The hand's name over the board, half a second from now.
    void Invoke_SetPedigreeText();
    // The own seat shows the folded own cards, while the player is seated.
    void PutCard_MyFoldOpen();
    Player_HD& hand() const { return *Player_HD_; }
    CommunityCard_HD& board() const { return *CommunityCard_HD_; }
    BetManager_Player_HD& betChips() const { return *BetManager_Player_HD_; }
    BetManager_Pot_HD& potChips() const { return *BetManager_Pot_HD_; }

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
    // The reservation in force was asked as a leave.
    bool LeaveReserved_ = false;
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
    ResultHistory_HD History_;
    bool bAvataShow_ = true;
    bool bAspect_16_9_ = true;
    float GageEffectRate = 1;
    uint8_t MaxUserCount_ = 9;

    Ref<InGameControls_HD> InGameControls_HD_;
    Ref<InGameUI_HD> InGameUI_HD_;
    Ref<Panel_ShowCard_HD> Panel_ShowCard_HD_;
    Ref<Panel_BuyInfo_HD> Panel_BuyInfo_HD_;
    Ref<Panel_Blind_HD> Panel_Blind_HD_;
    Ref<Panel_SitOutOption_HD> Panel_SitOutOption_HD_;

protected:
    bool holdsChanceItemResult() const override { return true; }
    void closeSyncGate() override { play_.InGameFinishedSync_ = false; }
    void ClearInGameForWaitSync() override;
    void sendSyncRequest() override { SendFunctions::HD_Send_Req_Sync(); }
    int placeOf(int seat) const override { return play_.GetScreenSeatIndex(seat); }
    const SeatOccupant* playerAt(int seat) const override;
    const FAMILY_REGI_INFO& familyAt(int seat) const override;
    void storeOwnChips(int64_t chips) override { play_.SetCurChip(ownSeatIndex(), chips); }
    void enter(const TableEntry& entry, const TableKeepsake& kept) override;
    void keep(TableKeepsake& kept) const override;
    void setUpTable() override;

private:
    // A count that comes while the last hand's showdown still lies keeps it for the rest of its time.
    void ClearInGameForReady(bool keepShowdown = false);
    void GamePlayCount();
    void LevelUp(const SC_HD_GAME_RESULT& result);
    void payOut(const SC_HD_GAME_RESULT& result);
    void EM_Receive_LeaveTable();
    void EM_ChangeTable();

    // The scene (in_game_manager_hd_scene.cpp)
    void awake() override;
    void update() override;
    void InitTable();
    void _SetMinMax();
    void _SetTableNumber();
    void SetPotMoney(int64_t value);
    SeatInfo_HD& seatAt(int seat) const;
    SeatInfo_HD& widgetAt(int place) const { return *seats_.at(place); }
    // Draws the seats, their bets and cards, the pots, the board and the own cards as the model has them.
    void redraw();
    void drawSeat(int seat);
    void UpDateSeatInfo();
    // Place 4 shows the own-seat widget while the player is seated, the ordinary one otherwise.
    void Set_MySeatInfo(int ScreenSeatIndex, bool bMy);
    // What the model holds against what was drawn last; true when it has changed.
    bool noteChange();
    void drawOwnCards();
    void SetPedigreeText();
    void My_PutCard(std::span<const HD_GAMECARD> cards);
    void My_PutCard_Fold(std::span<const HD_GAMECARD> cards);
    // The board as the model has it, without movement, when it holds other cards than those shown.
    void PutCommunity_Card_HD(std::span<const HD_GAMECARD> cards);
    void DrawCard_HD(bool bMySeatOpen, HD_GAMECARD cd, int ScreenSeatIndex);
    // Every card and chip of the table back to the pools; the pot's heap too, unless its flights are still out.
    void clearCards(bool keepPot = false);
    // The hands, their names and the board of a hand just paid stay on the table beside the winners' frames and
    // amounts, until the next hand starts or a few seconds have passed; then they go.
    void releaseShowdown();
    // The round's bets and the pot as the model has them, without movement.
    void putChips();
    void putBetChips();
    // The round's bets fly into the pots, which the interface shows when they have landed.
    Routine EM_Receive_PotInfo(SC_HD_POT_INFO pots);
    Routine EM_PotInfo_PutChip(int64_t ChipValue, double fWait);
    // A pot's chips fly to its winners, each as far as his winnings still to be shown reach.
    void payOutChips(const HD_POT_INFO& pot, PerHoldemSeat<int64_t>& left);
    Routine EM_GameResult(SC_HD_GAME_RESULT result);
    static std::string historyCards(std::span<const PlayingCard> cards);
    void recordOwnHand(int64_t won);
    // The dealer's hands as the street's cards leave them: three passes for the flop, one for the turn and the river.
    void dealBoard(HD_TABLE_STATE street);
    // The dealer knocks, deals the street, and then the hand's name, the mission prize and the chances follow.
    Routine EM_FlopCard(SC_HD_FLOPCARD flop);
    Routine EM_TurnCard(SC_HD_TURNCARD turn);
    Routine EM_RiverCard(SC_HD_RIVERCARD river);
    void afterStreet(const StreetNotice& street);
    // A mission prize that came with a street, for a player still in the hand.
    Routine EM_Mission_Reward(REWARD_TYPE type, int64_t value);
    // The board as far as the dealer has laid it.
    std::span<const HD_GAMECARD> shownBoard() const;
    // A strong hand's badge and bursts, and their end when the table clears.
    void cheer() override;
    void particle(int screenPlace, int number) override;
    void animation(int number) override;
    void sound(SOUND_NUMBER id) override;
    void stopEffects();
    void Set_SeatButton();
    void Set_IP_Type();
    void moveDealer(bool bSync);
    void stopTimers();
    void takeTurn(const SC_HD_CHOOSE_BET& turn);
    Routine answerOwnTurn(bool afterPause);
    void offerReserve();
    void showSyncGame(const SC_HD_SYNC_DATA_GAME& game);
    void showStatus(int seat, const Announcement& said);
    // A hand shown on the board names itself half a second after the cards turn.
    Routine EM_Receive_ShowCard(int SeatIndex);
    // Another seat's shown hand over the board, with its effect when it is new.
    void showHandName(int seat);
    // Every shown hand's, as a street is laid.
    void showHandNames();
    // The deal of the hole cards, a card at a time round the table from the seat after the dealer, twice.
    Routine EM_PocktCard(PerHoldemSeat<uint8_t> dealt);
    void showWinRates();
    void TimeStopCallback();
    // The main pot's label where the table's camera draws the room between the heap and the board on this screen.
    void placePotLabel();
    // The places' round bets over the amounts that the seats show.
    void placeBetSpots();

    ui::Layout stage_;
    Ref<PokerStage> Stage_;
    Ref<Player_HD> Player_HD_;
    Ref<CommunityCard_HD> CommunityCard_HD_;
    Ref<BetManager_Player_HD> BetManager_Player_HD_;
    Ref<BetManager_Pot_HD> BetManager_Pot_HD_;
    // While the round's bets are gathered, the seats and the interface keep what they showed.
    bool gathering_ = false;
    // The last hand's cards and names still lie on the table after its result.
    bool showdownHeld_ = false;
    double showdownUntil_ = 0;
    static constexpr double kShowdownStays = 4.5;
    // A seat's bet label, and after a blind its money, show what they showed until a moment after the record; the pot
    // label likewise after a bet.
    struct Held {
        double until = 0;
        int64_t bet = 0;
        // The first hold's bet stands until its own end; a longer hold that joins it shows the bet as it then was.
        double betUntil = 0;
        std::optional<int64_t> later;
        std::optional<int64_t> money;
    };
    PerHoldemSeat<Held> held_{};
    Held heldPot_;
    const Held* heldAt(int seat) const;
    bool potHeld() const;
    void holdSeat(int seat, double seconds, bool money);
    void holdPot(double seconds);
    ui::Layout view_;
    std::array<Ref<SeatInfo_HD>, DEFINE_VAL::HD_SEAT_COUNT> seats_{};
    Ref<SeatInfo_HD> SeatInfo_My_;
    Ref<SeatInfo_HD> SeatInfo_5_;
    Ref<Ondra_Deal> Ondra_Deal_;
    Ref<ParticleManager_HD> ParticleManager_HD_;
    Ref<UI_AnimationManager_HD> UI_AnimationManager_HD_;
    // What was drawn last, to draw again only on a change.
    struct DrawnSeat {
        std::string UserID_;
        int64_t CurChip_ = 0;
        int64_t Bet_Chip_ = 0;
        HD_PLAY_STATE PlayState_{};
        HD_SEAT_STATE SeatState_{};
        HD_SHOW_CARD_OPTION ShowOption_{};
        HD_BETTYPE HD_BETTYPE_{};
        std::array<HD_GAMECARD, DEFINE_VAL::HD_POCKET_CARD_COUNT> cards_{};
        size_t cardCount_ = 0;
        bool taken_ = false;
        bool held_ = false;
    };
    struct Drawn {
        bool valid = false;
        HD_TABLE_STATE state{};
        int MySeatIndex_ = -1;
        int64_t Chip_Pot_ = 0;
        size_t boardCount = 0;
        uint8_t Reserved_ = 0;
        bool potHeld = false;
        std::array<DrawnSeat, DEFINE_VAL::HD_SEAT_COUNT> seats{};
    };
    Drawn drawn_;
    // How many of the board's cards the dealer has laid: the flop is known before it is dealt.
    size_t boardShown_ = 0;

    static constexpr float kActionSlide = 0.4f;
    static constexpr float kReserveSlide = 0.7f;
    static constexpr double kResultDelay = 3.5;
    // A seat's status without a word: a turn's ring shows alone.
    static constexpr int kNoWord = -1;
    // Longer than the result sequence's steps before it shows the money, with nine pots.
    static constexpr double kResultSteps = 2;
    // A posted blind's bet and money show after this; a bet's bet and the pot after the own or another's throw.
    static constexpr double kBlindShown = 0.5;
    static constexpr double kOwnBetShown = 0.3;
    static constexpr double kBetShown = 0.7;
    static constexpr double kBeforeTableChange = 1;
    static constexpr double kBeforeLobby = 0.6;
    static constexpr double kTableChangeTimeout = 6;

    // Each seat whose player sits out shows it.
    void markSittingOut();

    PlayManager_HD play_;
    RoutineHandle resultCall_;
    RoutineHandle deal_;
    // The deal has given every card, and waits only to show the own rate.
    bool cardsDealt_ = false;
};

}  // namespace zelk
