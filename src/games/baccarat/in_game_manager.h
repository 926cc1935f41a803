/*
 * Puts a Baccarat table on the screen and keeps it in step with the server. A record is written
 * into the model first, and the widgets are then drawn from it, either at once or by routines that
 * play a phase out over seconds. The player's bets run the other way: model and chips change at
 * once, the full set of bets is sent, and the answer overwrites both. Card nodes live in two maps
 * beside the model's cards, and routines must be stopped before those maps are emptied. The shared
 * table code asks its questions through the private overrides.
 */
#pragma once

#include <map>
#include <optional>

#include "foundation/enums/game_layer.h"
#include "foundation/sounds/sound_number.h"
#include "games/baccarat/model/play_manager.h"
#include "games/baccarat/protocol/baccarat_lobby_records.h"
#include "games/baccarat/view/table_host.h"
#include "games/common/banked_table.h"

namespace zelk {

// The fixed underlying type makes the enum complete here, so repeatBets can take one by value
// without the header that lists the strings.
enum class STRING_NUMBER : int;

class BaseCard;
class CardAnimation;
class ETCInfo;
class InGameControls;
class Panel_Ingame_Things;
class Panel_OpenHand;
class Panel_Result;
class Panel_ScoreBoard_New;
class Table;
class TableView;

// The controller of the scene "GameTable". The server runs the game and its PlayManager, a member, holds its
// numbers; this turns the records into what the player sees. Each group below is a file, in_game_manager_<group>.cpp.
class InGameManager : public BankedTable, public TableHost {
public:
    InGameManager();

    // The scene
    void Receive_ChangeState(const SC_TABLE_STATE& record);
    bool isSynced() const override { return play_.InGameFinishedSync_; }
    PlayManager& play() override { return play_; }
    const PlayManager& play() const override { return play_; }
    // The qualified name passes the question on to BankedTable's own version; without it the
    // function would call itself without end.
    bool IsSubPanelShowing() const override { return BankedTable::IsSubPanelShowing(); }
    void ClearInGame() override;

    // Sync
    void Receive_SyncTable(const SC_TABLE_SYNC_DATA& sync);

    // Betting
    void Receive_StartBet(const SC_START_BET& record);
    void Receive_Player_Bet(const SC_RST_BETTING& record);
    void Receive_Player_Deal(const SC_RST_DEAL& record);
    void Receive_User_Chip(const SC_CHANGE_USER_CHIP& record);
    void Cancel_BetAmount(BET_AREA area) override;
    void ClearSameBet();
    void DoubleBet();
    void Swap();
    void BettingFromUI(BET_AREA area, int64_t chips) override;
    void AniClearSame(bool showclear) override;
    void ShowFingerHand() override;
    void StopTimer();

    // Squeeze
    void Receive_Card_Squeeze(const SC_RST_CARD_OPEN& record);
    // The type is only stored, so a card that is being squeezed is not touched here.
    void Receive_OpenType(const SC_RST_CHANGE_OPEN_TYPE& record) { play_.CARD_OPEN_TYPE_ = record.OpenType_; }
    // nWhere is the open button, 1 or 2.
    void OpenCard(int nWhere) override;
    void OpenUpCard(bool bMyOpen, CARD_STATE card_state, CARD_POSITION card_pos, const SqueezeVector& pos,
                    const SqueezeVector& rot) override;

    // Result
    void Receive_GameResult(const SC_RST_GAME& record);
    void SetRvenue();

    // Shoe
    void Proc_Burning(const SC_BURNNING_INFO& record);
    void Receive_ScoreBoard(const SC_RST_SCOREBOARD& record);
    void Receive_PossibleShuffle(const SC_BC_POSSIBLE_SHUFFLE& record);
    void Receive_ShuffleResult(const SC_BC_RESULT_SHUFFLE& record);

    // Seats
    void Receive_JoinPlayer(const SC_JOIN_PLAYER& record);
    void Receive_LeavePlayer(const SC_LEAVE_PLAYER& record);
    void Receive_Driver_Change(const SC_DRIVER_CHANGE& record);

private:
    using CardObjects = std::map<CARD_POSITION, Ref<Node>>;

    // A seat is the server's index, a place is a spot on the screen. The player's chips lie at
    // place 2 whatever SeatIndex_ is. Chips from records go through placeOf and chips from taps
    // straight to this constant, so placeOf must give 2 for the player's own seat.
    static constexpr int kOwnPlace = 2;
    // Where the shoe stands: burned cards come from there, and played ones go there.
    static constexpr Vec3 kShoeSpot{-3.5f, 0, -5.5f};

    // What the shared layers ask
    int ownSeatIndex() const override { return play_.SeatIndex_; }
    const SeatOccupant* playerAt(int seat) const override;
    const FAMILY_REGI_INFO& familyAt(int seat) const override { return play_.Family_Regi_Info_.at(seat); }
    // Changes the seat's figure in the model alone; neither the wallet nor the number on the seat
    // follows by itself.
    void storeOwnChips(int64_t chips) override { play_.SetCurChip(play_.SeatIndex_, chips); }
    // The own seat shows what is left to bet, the bets on the table aside: bought chips add to it.
    void takeBoughtChips(int64_t bought) override;
    // at() throws for an index outside the table, whereas the brackets used on SeatTaken_ do not
    // check.
    bool isChatOn(int seat) const override { return play_.ChatOnOff_.at(seat); }
    void setChatOn(int seat, bool on) override { play_.ChatOnOff_.at(seat) = on; }
    // Follows the table state alone, so it turns true in Receive_StartBet and false as soon as
    // another state is stored, whatever the seat timers show.
    bool isTakingBets() const override { return play_.TABLE_STATE_ == TABLE_STATE::TS_BETTING; }
    bool takesChanceItemNow() const override { return isTakingBets(); }
    void closeSyncGate() override { play_.awaitSync(); }
    void sendSyncRequest() override;
    LeaveRequest leaveRequest() const override;
    bool mayLeaveNow() const override;
    void onBackKey() override;
    void selectWalletChip(int index) override;
    void putControlsAway(float seconds) override;

    // The scene
    void awake() override;
    // The entry goes to the model, and what was kept from before is not used by this table.
    void enter(const TableEntry& entry, const TableKeepsake& /*kept*/) override { play_.enter(entry); }
    void setUpTable() override;
    void InitTable();
    void _SetMinMax(const TABLE_INFO& room);
    void SetTableNumber();
    // Needs BlockMask_, which awake looks up, so it cannot be called before that.
    void OnOffBlackMask(bool on) { BlockMask_->setActive(on); }
    void ReadyGame();
    void InitTable_BeforeGame();
    void ClearInGameForWaitSync() override;
    void returnCards();

    // Sync
    void syncSeat(int seat, int secondsLeft);
    void syncDrivers(int secondsLeft);
    void syncControls();
    void _SyncCards();
    void resumeCard(CARD_POSITION position);
    void _SyncBets();

    // Betting
    void Proc_Betting(int GivenTime);
    void clearOwnBets();
    // Places the last game's bets again, multiplied by times. The caller has already worked out in
    // possible whether they can be placed; tooPoor is the text to show if not.
    void repeatBets(int times, PlayManager::Repeat possible, STRING_NUMBER tooPoor);
    void showBets(int seat, const AreaAmounts& bets, int64_t chipsLeft);
    void takeRefusal(BET_RESULT result, const AreaAmounts& bets, int64_t chipsLeft);
    void reportOwnBets();
    void Refresh_UI_BetChipAmount();
    int64_t ownBet(BET_AREA area) const { return play_.GetBetAmount(play_.SeatIndex_, area); }
    // More than a sum: whether it is above 0 decides if the bet buttons clear or repeat, if the
    // upper controls are put away, and if the player may leave in mid-game.
    int64_t ownTotalBet() const { return play_.GetTotalBet(play_.SeatIndex_); }

    // Dealing
    Routine Proc_CardDraw1();
    Routine _Proc_CardDraw_Player_Second();
    Routine _Proc_CardDraw_Banker_Second();
    Routine drawThirdCard(CARD_POSITION position, SOUND_NUMBER call);
    void dealCard(CARD_POSITION position, SOUND_NUMBER call);
    Routine ShowRedCard();
    Routine openFirstCards(BET_AREA side);
    void Proc_Open_DownCard(CARD_POSITION position);
    void scoreOpenedCard(CARD_POSITION position);
    void CheckPPBBAndEffect(CARD_POSITION position);
    Routine showSideBetEffect(BET_AREA area);
    Routine ShowNineEffect_NEW(CARD_POSITION position);
    // Empty for a place that holds no card.
    Ref<Node> makeCard(CARD_POSITION position, Vec3 at, bool bendable = false, bool raised = false);
    // Dereferenced without a check, as in faceOf: the card must not be empty and must carry the
    // component.
    static CardAnimation& animationOf(const Ref<Node>& card);
    static BaseCard& faceOf(const Ref<Node>& card);
    // The model's Status_ decides and not the picture, so the answer does not wait for the turning
    // animation. A place without a card is not open.
    bool isOpen(CARD_POSITION position) const;
    bool areOpen(std::span<const CARD_POSITION> positions) const;
    // Any side but the player's gives the banker's number.
    int scoreOf(BET_AREA side) const;

    // Squeeze
    Routine _Proc_Set_Squeeze_Card(int OpenUser, int GivenTime);
    bool CardRefresh();
    Routine CardUp(bool bImediatly);
    void SetSqueezeCard(int OpenUserIndex);
    void SetUpCardToPos(CARD_POSITION position, bool isMyOpen);
    Routine SlideCard_Rot(CARD_POSITION position);
    void Proc_Open_UpCard(CARD_POSITION position);
    void dropRaisedCopy(CARD_POSITION position);
    void HideOpenButton(CARD_POSITION position);
    // The card comes by value because a coroutine keeps such a parameter in its own frame; a
    // reference could dangle by the time the wait is over.
    static Routine _Change_Layer(Ref<Node> card, GAME_LAYER layer, float fWaitTime);

    // Result
    void takeSeatResult(int seat, const SC_RST_GAME& record);
    void bookOwnResult(const SC_RST_GAME& record);
    Routine _Proc_Result();
    Routine callHands();
    bool earnsDragon() const;
    Routine announceWinner();
    Routine collectCards();
    void payOut(int seat);
    void levelUp(int seat);
    std::vector<int> seatsInGame() const;
    Routine OnOffWinMark();
    void OnOffAllWinMark(bool on);
    void lightWinMarks(bool on);

    // Shoe
    Routine burnCards();

    // Seats
    void moveDriverButton(BET_AREA side, int seat, float seconds);

    // Held by value, so it lives exactly as long as the controller. The references that play()
    // gives out must not be kept longer.
    PlayManager play_;
    // Table_, ETCInfo_, Panel_Ingame_Things_ and Panel_OpenHand_ are copies of its fields; the
    // widgets declared after it that are not among them come from the interface layout.
    Ref<TableView> tableView_;
    Ref<Table> Table_;
    Ref<ETCInfo> ETCInfo_;
    Ref<InGameControls> InGameControls_;
    Ref<Panel_Ingame_Things> Panel_Ingame_Things_;
    Ref<Panel_OpenHand> Panel_OpenHand_;
    Ref<Panel_Result> Panel_Result_;
    Ref<Panel_ScoreBoard_New> Panel_ScoreBoard_New_;
    Ref<Node> BlockMask_;

    // Proc_CardDraw1 fills it with every card the model knows, so a third card has its hidden node
    // here before it is dealt. A missing key means that no such card is played. Test with
    // contains() first, since the brackets would insert an empty reference.
    CardObjects List_Card_;
    // The copies that are lifted to be squeezed or slid.
    CardObjects Open_List_Card_;
    RoutineHandle blinking_;

    // The player's net result since the scene started.
    int64_t Rvenue_ = 0;
    // From the game's record, which a player who sat down or resumed in mid-game has not had.
    std::optional<int64_t> WinChip_Daily_;
};

}  // namespace zelk
