#pragma once

#include <functional>
#include <optional>

#include "foundation/enums/game_type.h"
#include "games/blackjack/model/blackjack_model.h"
#include "games/blackjack/protocol/blackjack_lobby_records.h"
#include "games/common/banked_table.h"

namespace zelk {

enum class STRING_NUMBER : int;

class CardAnimator_BJ;
class InGameControls_BJ;
class InGameUI_BJ;
class Panel_Result_BJ;
class Panel_ScoreBoard_BJ;
class Player_BJ;
class ScoreInfoManager_BJ;
class TableView_BJ;

// A controller's play model, made before the controller's other bases so that they may be given it:
// `class InGameManagerBJ : private OwnPlayModel<PlayManager_BJ>, public BlackjackTable`.
template <class Model>
struct OwnPlayModel {
    Model play_;
};

// What the shared and the solo Blackjack table have in common, which is nearly everything. A "box" is where one seat's
// hands and stakes lie; alone, the player has one seat and all three boxes. See docs/banked-games.md.
class BlackjackTable : public BankedTable {
public:
    // Screen positions.
    static constexpr int kOwnPlace = 1;
    static constexpr int kDealerPlace = 3;

    bool isSolo() const { return game() == GAME_TYPE::BLACKJACK_SOLO; }
    BlackjackModel& model() const { return model_; }
    const TABLE_INFO_BJ& room() const { return room_; }
    // The rounds of the shoe, which the scoreboard holds.
    const ScoreInfoManager_BJ& scores() const;
    using CardTable::placeOf;
    // The seat or box at a screen position.
    int seatAt(int place) const { return (place - kOwnPlace + model_.MySeatIndex_ + kBoxCount) % kBoxCount; }
    // Whether the box at a screen position is the player's. Known before the sync.
    bool isOwnPlace(int place) const { return place == kOwnPlace || (isSolo() && place >= 0 && place < kBoxCount); }

    // Draws the model's stakes and sends them: as they stand, or to end the player's betting.
    void SendBet(bool isDeal, BET_TYPE BetType);
    // With a stake on the table both clear it; with none they repeat or double the last round's.
    void ClearSameBet();
    void DoubleBet();
    // For the hand whose turn it is.
    virtual void sendAction(ACTION_BJ action) = 0;
    using ShuffleRequest = void (*)(bool isShuffleAll);
    virtual ShuffleRequest shuffleRequest() const = 0;

    // Adds a round's net to what the player has won at this table.
    void SetRvenue(int64_t value);
    void OnBTN_Advice();
    void ShowRefill();
    void OnOffFreeChip(bool bShow);

    // The notices that are the same at both tables.
    void Receive_Burning();
    void Receive_Ask_Action(const blackjack::Turn& turn);
    void Receive_Action(const blackjack::ActionReply& reply);
    void Receive_Game_History(const blackjack::ShoeHistory& history);
    void Receive_Game_History_Clear();
    void Receive_ShoeStatus(const blackjack::ShoeStatus& status);
    void Receive_Mission(const blackjack::Missions& missions);
    void Receive_PossibleShuffle(const banked::ShuffleOffer& offer);
    void Receive_ShuffleResult(const blackjack::ShuffleReply& reply);

    bool isSynced() const override { return model_.InGameFinishedSync_; }
    void ClearInGame() override { ClearInGameForWaitSync(); }
    void onBackKey() override;
    bool mayLeaveNow() const override;
    int ownSeatIndex() const override { return model_.MySeatIndex_; }
    bool isChatOn(int seat) const override { return model_.ChatOnOff_.at(seat); }
    void putControlsAway(float slideSeconds) override;
    bool takesChanceItemNow() const override { return model_.TABLE_STATE_BJ_ <= TABLE_STATE_BJ::BETTING; }
    bool isTakingBets() const override { return model_.TABLE_STATE_BJ_ == TABLE_STATE_BJ::BETTING; }
    void selectWalletChip(int index) override;

    Ref<InGameControls_BJ> InGameControls_BJ_;
    Ref<InGameUI_BJ> InGameUI_BJ_;

protected:
    static constexpr int kBoxCount = DEFINE_VAL::SEAT_COUNT_BJ;

    // What a round leaves a seat with.
    struct SeatOutcome {
        int seat = 0;
        int64_t chips = 0;
        int64_t gems = 0;
        int64_t wonToday = 0;
        SeatProgress progress;
    };

    // The model is the controller's, held in an OwnPlayModel that comes first among its bases.
    BlackjackTable(GAME_TYPE game, SCENE_INDEX scene, std::string_view analyticsEvent, BlackjackModel& model);

    virtual void sendReady() = 0;
    // The model's stakes.
    virtual void sendStakes(bool isDeal, BET_TYPE betType) = 0;
    virtual void sendFinished(TABLE_STATE_BJ shown) = 0;
    // What one of the player's boxes held in the last round that was dealt.
    virtual AreaAmounts& previousStakes(int box) = 0;

    // The steps of which each table's own handlers are made, in the order of a round.
    virtual void ClearInGameForReady();
    void ClearInGameForWaitSync() override;
    // After the model's Sync.
    void showSynced(const blackjack::RoundSync& sync);
    // In the model and on the seat's widget.
    void showChips(int seat, int64_t chips);
    void _Proc_Betting(int bettingSeconds);
    void explainBetResult(BET_RESULT result);
    // A box's stakes as the server holds them.
    void showStakes(int box, const AreaAmounts& stakes);
    void stackStakes(int box, const AreaAmounts& stakes);
    void confirmStakes(int box, const AreaAmounts& stakes);
    void seatDealt(int seat);
    void seatPassed(int seat);
    void endSeatBetting(int seat, int64_t leftChips);
    // The deal bar and the wallet.
    void showBettingBars(bool show, float slideSeconds = kSlideSeconds);
    void dealFirstCards(const blackjack::FirstCards& cards);
    void askInsurance(const blackjack::InsuranceQuestion& question);
    void insure(int box, int64_t stake);
    void closeQuestion(int box);
    void showResult(const blackjack::RoundResult& result, std::vector<SeatOutcome> outcomes);
    // A refill or a purchase.
    void changeChips(int seat, int64_t chips);

    Player_BJ& boxView(int box) const;

private:
    // Stands for the hole card until the result tells it.
    static constexpr GAMECARD_BJ kHoleCard{.Shape_ = 1, .Number_ = 1};

    void awake() override;
    const SeatOccupant* playerAt(int seat) const override;
    const FAMILY_REGI_INFO& familyAt(int seat) const override { return model_.Family_Regi_Info_.at(seat); }
    void storeOwnChips(int64_t chips) override { model_.SetCurChip(ownSeatIndex(), chips); }
    void enter(const TableEntry& entry, const TableKeepsake& kept) override { model_.enter(entry, kept); }
    void keep(TableKeepsake& kept) const override { model_.keep(kept); }
    void setUpTable() override;
    void InitTable();
    void _SetMinMax();
    void _SetTableNumber();
    void closeSyncGate() override { model_.InGameFinishedSync_ = false; }
    void clearFelt();
    // For rounds whose result was not seen to its end.
    void catchUpRevenue();

    // The seat whose money lies on the box.
    int ownerOf(int box) const { return model_.isOwnBox(box) ? ownSeatIndex() : box; }
    std::vector<int> ownBoxes() const;
    BJ_Hand& handAt(int box, int hand) const { return model_.GetGameInfo(box).GetHand(hand); }
    int handCount(int box) const { return model_.GetGameInfo(box).GetHandCount(); }
    // Its owner is betting or has done so.
    bool isInRound(int box) const { return model_.GetSeatState(ownerOf(box)) > SEAT_STATE_BJ::WAIT; }
    // It holds cards, and its owner has not left.
    bool isDealt(int box) const;

    void _SyncCard();
    void _SyncBetChip();
    void _SyncUI(const blackjack::RoundSync& sync);
    void syncTimers(float secondsLeft);
    void syncHandTexts();
    void syncQuestions(const blackjack::RoundSync& sync);
    void syncBetAmounts();

    // False when nothing has changed.
    bool clearOrRepeatStakes(int64_t factor, STRING_NUMBER tooPoor);
    void StackChips(int box, BET_AREA_BJ area, int HandSeq, int64_t Chips);
    // The mark beside one of the player's areas; hidden for an empty one.
    void showBetAmount(int box, BET_AREA_BJ area, int hand, int64_t chips);
    void showQuestions(const std::vector<int>& boxes, float answerSeconds);
    void RefreshActionButton();
    void startTurnTimer(float turnSeconds);
    void split(const blackjack::ActionReply& reply);

    Ref<Node> CardMake_BJ(GAMECARD_BJ card, Vec3 position);
    Node& CardMakeRedCard();
    Ref<CardAnimator_BJ> addCard(GAMECARD_BJ card, int ScreenIndex, int HandIndex, int CardSeq);
    // Empty when the card could not be dealt.
    Ref<CardAnimator_BJ> DrawCard(GAMECARD_BJ card, int ScreenIndex, int HandIndex, int TotalHand, int CardSeq);
    void PutCard(GAMECARD_BJ card, int ScreenIndex, int HandIndex, int TotalHand, int CardSeq, bool IsOpen);
    void CalHandPos(int ScreenIndex, int HandSeq, int CardCount);
    void PushUsingCard();
    void putRedCardAway();
    void Display_CardCount();
    void Add_Display_CardCount();
    static void Call_Number_Sount(bool IsBlackjack, int number);

    Routine _Proc_FirstCardDraw(blackjack::FirstCards cards);
    // Calls landed as the card lies on the felt.
    Routine dealOpeningCard(GAMECARD_BJ card, int place, int index, bool afterRedCard, std::function<void()> landed);
    void announceFirstTwo(int box, PairType pair);
    Routine _Ani_Hit(bool afterRedCard, int box, int hand);
    Routine _Ani_Stay(int box, int hand);
    Routine _Ani_Surrender(int box, int hand);
    Routine _Ani_DoubleDown(bool afterRedCard, int box, int hand);
    Routine _Ani_Split(int RedCardPos, int box, int hand, int64_t BetChip);
    // The hand's newest card: `flight` until the shoe counter moves, then `rest`.
    Routine dealToHand(int box, int hand, double flight, double rest);
    void showMainStake(int box, int hand, int64_t chips);
    void showHandStatus(int box, int hand);
    void announceHand(int box, int hand);
    Routine _Show_Burn();
    Routine PlayBJAnimation();
    Routine EM_Mission_Reward(REWARD_TYPE type, int64_t value);

    Routine _Show_Result(int RedCardPos);
    Routine playDealerHand(int RedCardPos);
    void recordHistory(int box, int64_t gameSeq) const;
    void addScoreColumn();
    // Returns the seats that have reached a new level.
    std::vector<SeatOutcome> bookResult();
    // Empty for a seat that took no part.
    std::optional<int64_t> netOf(int seat) const;
    void bookSeat(const SeatOutcome& outcome, int64_t net);

    BlackjackModel& model_;
    TABLE_INFO_BJ room_;
    Ref<TableView_BJ> view_;
    Ref<Panel_Result_BJ> Panel_Result_BJ_;
    Ref<Panel_ScoreBoard_BJ> Panel_ScoreBoard_BJ_;
    Ref<Node> redCard_;

    // The cards in the shoe, and those dealt from it.
    int64_t CardTotal_ = 0;
    int64_t CardPos_ = 0;
    // The player's net win at this table, and the balance up to which that has been counted.
    int64_t Rvenue_ = 0;
    int64_t Old_Chip_ = 0;
    // When the first deal ended, in real time.
    double Dealer_Open_Wait_Time_ = 0;
    // Of the result that is being shown, until its money has moved.
    std::vector<SeatOutcome> unbooked_;
};

}  // namespace zelk
