#pragma once

#include <optional>

#include "engine/gfx/texture.h"
#include "games/common/five_seat_table.h"
#include "games/poker/model/play_manager_pk.h"
#include "games/poker/model/result_history_pk.h"
#include "games/poker/protocol/poker_requests.h"
#include "ui/layout.h"

namespace zelk {

struct SevenCardTable {
    using Play = PlayManager_PK;
    using Join = SC_PK_JOIN_PLAYER;
    using Sync = SC_PK_SYNC_DATA;
    using Result = SC_PK_GAME_RESULT;
    static constexpr std::string_view kEarlySync = "========= Poker Receive_SyncTable : {0}, {1}, {2}";
    static constexpr PK_TABLE_STATE kFirstBetting = PK_TABLE_STATE::BETTING_4;
    // A chance item is taken from the choice of cards to the end of the fourth card's betting.
    static constexpr bool takesChanceItem(PK_TABLE_STATE state) {
        return state >= PK_TABLE_STATE::WAIT_CHOOSE_CARD && state <= PK_TABLE_STATE::BETTING_4;
    }
    static void ReserveOut(uint8_t reserved) { SendFunctions::PK_Send_Reserved_Out(reserved); }
    static void GoToLobby() { SendFunctions::PK_GoToLobby(); }
    static void ReqSync() { SendFunctions::PK_Send_Req_Sync(); }
    static void Bet(PK_ACTION action) { SendFunctions::PK_Send_Bet(action); }
    static void FinishAni(PK_TABLE_STATE state) { SendFunctions::PK_Send_FinishAni(state); }
    static void AddGame(int64_t seq, int64_t bet, int64_t won, std::span<const PK_GAMECARD> cards) {
        HistoryInfoManager::Instance().AddGame_PK(seq, bet, won, cards);
    }
    static const std::map<int, TableDataInfo_PK>* tables(REWARD_TYPE money);
};

// The controller of the seven-card table scene "GameTable_Poker". Until the scene shows the table it is the model's
// only writer: the deal, the choices, the bets and the result change the model here, and the requests that the flow
// needs without a player's touch are sent from here.
class Another_PK;
class BetManager_PK;
class BettingState_PK;
class ChooseCard_Timer_PK;
class Number_PK;
class OpenTimer_PK;
class Particle_PK;
class InGameControls_PK;
class InGameUI_PK;
class ParticleManager_PK;
class Player_PK;
class PokerStage;
class SeatInfo_PK;
class UI_AnimationManager_PK;

class InGameManager_PK : public FiveSeatTable<SevenCardTable>, private PedigreeEffects_PK {
public:
    InGameManager_PK();

    // The count stops short: nothing of the coming hand stays on the table.
    void Receive_CancelStart();
    void Receive_Mission(const SC_PK_MISSION_DATA& missions);

    // Dealing and the card choice
    void Receive_FirstCard(const SC_PK_FIRST_CARD& first);
    void Receive_ChooseCardDraw(const SC_PK_RST_CHOOSE_CARD_DRAW& discard);
    void Receive_ChooseCardOpen(const SC_PK_RST_CHOOSE_CARD_OPEN& open);
    void Receive_Card_Add(const SC_PK_CARD_ADD& added);

    // Betting
    void Receive_ChooseBet(const SC_PK_CHOOSE_BET& turn);

    bool bFirstCardDraw_ = false;
    bool bChooseCardDraw_ = false;
    bool bChooseCardOpen_ = false;
    std::array<PK_MISSION_DATA, 3> Missions_{};

    // The 3D table
    Ref<Player_PK> Player_PK_;
    // By absolute seat; the own seat's is not used.
    std::array<Ref<Another_PK>, PlayManager_PK::kSeatCount> Another_PK_{};
    Ref<PokerStage> Stage_;
    Ref<BetManager_PK> BetManager_PK_;
    Ref<InGameControls_PK> InGameControls_PK_;
    // The games played since the player sat down here.
    ResultHistory_PK History_;

private:
    static constexpr int kOwnPlace = 2;
    // How long the bars of actions take to slide.
    static constexpr float kSlide = 0.7f;

    // The scene (in_game_manager_pk_scene.cpp)
    void awake() override;
    void setUpTable() override;
    void update() override;
    // False when the room is not listed.
    bool InitTable();
    void _SetTableNumber();
    void SetPotMoney(int64_t value);
    // Draws the seats, the cards, the pot and the marks as the model has them, whenever that changes.
    void redraw();
    void drawCards(int seat);
    void drawStatus(int seat);
    BettingState_PK& bettingState(int place) override;
    // No seat's turn runs.
    void stopTurnRings();
    void drawPrompt();
    void drawLead();
    Ref<Particle_PK> pedigreeRing(int place);
    void OnBTN_Pedigree();
    void OnBTN_History();
    // The hand-rank window, if open, marks the own hand.
    void showOwnRank();
    void showResult(const SC_PK_GAME_RESULT& result) override;
    void showSync(const SC_PK_SYNC_DATA& sync) override;
    void showCountdown(int seconds) override;
    // Whose turn it is, and for the own one the actions on offer or the answer chosen ahead.
    void takeTurn(const SC_PK_CHOOSE_BET& turn);
    void showActions(const five_seat::ActionPrices& prices) override;
    void hideActions() override;
    void hideReserve() override;
    void offerReserve(bool afterBet) override;

    void clearDealing() override;
    void afterSync() override;
    void showBet(const five_seat::BetMade& bet, const BetShown& shown) override;
    bool showsResultItself() const override { return true; }
    bool celebratesLevels() const override { return true; }

    // The cards (in_game_manager_pk_cards.cpp)
    Ref<Node> PlayerCardMake_PK(int shape, int number, Vec3 pos);
    Ref<Node> AnotherCardMake_PK(int back, int shape, int number, Vec3 pos);
    static void dress(Node& object, int shape, int number, const Texture& face);
    Ref<Node> makeCard(PK_GAMECARD cd, int ScreenSeatIndex);
    Another_PK& anotherAt(int ScreenSeatIndex);
    void DrawCard_PK(PK_GAMECARD cd, int ScreenSeatIndex, int CardIndex, float fSpeed);
    void PutCard(PK_GAMECARD cd, int ScreenSeatIndex, int CardIndex, bool isOpen);
    void PushUsingCard();
    void fillFaceDown(int seat, int count);
    Routine EM_FirstCard(SC_PK_FIRST_CARD first);
    Routine EM_Card_Add(SC_PK_CARD_ADD added);
    void _SyncCard();
    Routine EM_GameResult(SC_PK_GAME_RESULT result);
    Routine EM_Card_Open(SC_PK_GAME_RESULT result);

    // What the model asks to be shown of a hand's class
    void playHandName(PK_RANK rank) override;
    void cheer() override;
    void particle(int screenPlace, int number) override;
    void animation(int number) override;
    void stopParticles() override;
    void stopAnimations() override;

    ui::Layout view_;
    ui::Layout stage_;
    Ref<Node> AnimationBase_;
    Ref<ParticleManager_PK> ParticleManager_PK_;
    Ref<UI_AnimationManager_PK> UI_AnimationManager_PK_;
    Ref<InGameUI_PK> InGameUI_PK_;
    Ref<Number_PK> PotMoney_;
    // By place.
    std::array<Ref<SeatInfo_PK>, PlayManager_PK::kSeatCount> seats_{};
    // What was drawn last, to draw again only on a change.
    std::string drawn_;
    // The hands as the result showed them, kept until the next hand begins.
    std::array<std::vector<PK_GAMECARD>, PlayManager_PK::kSeatCount> shownHands_{};
    std::array<bool, PlayManager_PK::kSeatCount> shownPlaying_{};
    std::array<PK_RANK, PlayManager_PK::kSeatCount> shownRanks_{};
    bool resultShown_ = false;
    int64_t shownPot_ = 0;
    // By seat: the chips shown before the result, which the seats in the hand go on showing until the pot has gone
    // to the winners, though the model takes the result's chips as soon as it comes.
    std::array<int64_t, PlayManager_PK::kSeatCount> chipsShown_{};
    std::array<bool, PlayManager_PK::kSeatCount> chipsHeld_{};
    // The prompt of the own choice is up.
    bool choicePrompt_ = false;
    // What the prompt asked for when last drawn: 0 nothing, 1 the card to throw away, 2 the card to open.
    int promptShown_ = 0;
    // The lead marker goes straight to its seat after a sync.
    bool leadAtOnce_ = false;
    // The own hand's class has been shown since its last card.
    bool ownHandShown_ = false;
};

}  // namespace zelk
