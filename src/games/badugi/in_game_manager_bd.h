#pragma once

#include <array>
#include <vector>

#include "engine/gfx/texture.h"
#include "foundation/enums/game_type.h"
#include "games/badugi/model/play_manager_bd.h"
#include "games/badugi/protocol/badugi_requests.h"
#include "games/common/five_seat_table.h"
#include "games/poker/model/result_history_pk.h"
#include "ui/layout.h"

namespace zelk {

struct BadugiTable {
    using Play = PlayManager_BD;
    using Join = SC_BD_JOIN_PLAYER;
    using Sync = SC_BD_SYNC_DATA;
    using Result = SC_BD_GAME_RESULT;
    static constexpr std::string_view kEarlySync = "========= Badugi Receive_SyncTable : {0}, {1}, {2}";
    static constexpr BD_TABLE_STATE kFirstBetting = BD_TABLE_STATE::BETTING_EARLY;
    // A chance item is taken while the first cards are dealt and bet on.
    static constexpr bool takesChanceItem(BD_TABLE_STATE state) {
        return state == BD_TABLE_STATE::DRAW_FIRST_CARD || state == BD_TABLE_STATE::BETTING_EARLY;
    }
    static void ReserveOut(uint8_t reserved) { SendFunctions::BD_Send_Reserved_Out(reserved); }
    static void GoToLobby() { SendFunctions::BD_GoToLobby(); }
    static void ReqSync() { SendFunctions::BD_Send_Req_Sync(); }
    static void Bet(BD_ACTION action) { SendFunctions::BD_Send_Bet(action); }
    static void FinishAni(BD_TABLE_STATE state) { SendFunctions::BD_Send_FinishAni(state); }
    static void AddGame(int64_t seq, int64_t bet, int64_t won, std::span<const BD_GAMECARD> cards) {
        HistoryInfoManager::Instance().AddGame_BD(seq, bet, won, cards);
    }
    static const std::map<int, TableDataInfo_BD>* tables(REWARD_TYPE money);
};

class Another_BD;
class BetManager_BD;
class BettingState_PK;
class DayInfo;
class InGameControls_BD;
class Number_PK;
class InGameUI_BD;
class ParticleManager_BD;
class Player_BD;
class PokerStage;
class SeatInfo_BD;
class TimeBar_BD;

// The controller of the Badugi table scene "GameTable_Badugi": the deal, the three changes of cards with the own
// choice, the bets and the result, on the poker family's 3D table. Until the scene shows the table it is the model's
// only writer.
class InGameManager_BD : public FiveSeatTable<BadugiTable>, private PedigreeEffects_BD {
public:
    InGameManager_BD()
        : FiveSeatTable(TableTraits{.game = GAME_TYPE::BADUGI,
                                    .scene = SCENE_INDEX::INGAME_BADUGI,
                                    .analyticsEvent = "Badugi",
                                    .seatCount = PlayManager_BD::kSeatCount,
                                    .ownPlace = kOwnPlace}) {}

    void Receive_CancelStart();
    void Receive_Mission(const SC_BD_MISSION_DATA& missions);

    // Dealing and the card changes
    void Receive_FirstCard(const SC_BD_FIRST_CARD& first);
    void Receive_ChooseChangeCard(const SC_BD_CHOOSE_CHANGE_CARD& call);
    void Receive_CardChange(const SC_BD_RST_CHOOSE_CARD_CHANGE& change);

    // Betting
    void Receive_ChooseBet(const SC_BD_CHOOSE_BET& turn);

    // The own cards were pressed: the card buttons show which are raised.
    void Player_OnPressCallBack(Node& card);

    BD_MISSION_DATA Mission_{};
    // The results shown since the player sat down here.
    int ResultsShown_ = 0;

    // The 3D table
    Ref<Player_BD> Player_BD_;
    // By absolute seat; the own seat's is not used.
    std::array<Ref<Another_BD>, PlayManager_BD::kSeatCount> Another_BD_{};
    Ref<InGameControls_BD> InGameControls_BD_;
    Ref<DayInfo> DayInfo_;
    Ref<BetManager_BD> BetManager_BD_;
    Ref<ParticleManager_BD> ParticleManager_BD_;
    // The turn rings, timers, prompt, lead marker, hand number and net result over the table.
    Ref<InGameUI_BD> InGameUI_BD_;
    // The games played since the player sat down here.
    ResultHistory_PK History_;

private:
    static constexpr int kOwnPlace = 2;
    static constexpr int kSeats = PlayManager_BD::kSeatCount;
    static constexpr float kSlide = 0.7f;

    // The scene (in_game_manager_bd_scene.cpp)
    void awake() override;
    void setUpTable() override;
    void update() override;
    // Draws the seats, the pot and the marks as the model has them, whenever that changes.
    void redraw();
    void drawLead();
    void drawStatus(int seat);
    BettingState_PK& bettingState(int place) override;
    void stopTurnRings();
    void showSync(const SC_BD_SYNC_DATA& sync) override;
    void _SyncUI(const SC_BD_SYNC_DATA& sync);
    void showCountdown(int seconds) override;
    void showBet(const five_seat::BetMade& bet, const BetShown& shown) override;
    void clearDealing() override;
    // Whose turn it is, and for the own one the actions on offer or the answer chosen ahead.
    void takeTurn(const SC_BD_CHOOSE_BET& turn);
    void showActions(const five_seat::ActionPrices& prices) override;
    void hideActions() override;
    void hideReserve() override;
    void offerReserve(bool afterBet) override;
    void OnBTN_Pedigree();
    void OnBTN_History();
    // The hand-rank window, if open, marks the own hand.
    void showOwnRank();
    // The own hand's rank while the player is in the hand and it has four cards.
    std::optional<PokerHandRankBadugi> ownRank();
    SeatInfo_BD& seatAt(int place) const { return *seats_.at(place); }
    // The select-cards prompt: 1 shows it, 0 hides it, 2 fades it out.
    void ShowHide_SelectChangeCard_Text(int state);
    // The own change's bar; 0 hides it.
    void ShowChooseCardTimer(float seconds);
    void SetChangeCardTimer(int ScreenSeatIndex, float fTime);
    void StopChangeCardTimer();
    // The marks of how many cards each seat changed, as far as the phase has gone.
    void showChangeCounts(int seat);

    // What the model asks to be shown of a named hand
    void playSound(SOUND_NUMBER sound) override;
    void particle(BadugiPedigree number, int screenPlace) override;
    void particleMy(BadugiPedigree number, const BD_GAMECARD& card) override;

    // The cards and the result (in_game_manager_bd_cards.cpp)
    // A card of the pool shows that card where it is put.
    Ref<Node> dress(Node& object, int shape, int number, const Texture& face, Vec3 pos);
    Ref<Node> PlayerCardMake_BD(int shape, int number, Vec3 pos);
    Ref<Node> AnotherCardMake_BD(int UsingCardBackIndex, int shape, int number, Vec3 pos);
    Ref<Node> makeCard(const BD_GAMECARD& cd, int ScreenSeatIndex);
    Another_BD& anotherAt(int ScreenSeatIndex);
    void DrawCard_BD(const BD_GAMECARD& cd, int ScreenSeatIndex, int CardIndex);
    void PutCard(const BD_GAMECARD& cd, int ScreenSeatIndex, int CardIndex, bool isOpen);
    void PushUsingCard();
    void _SyncCard();
    Routine EM_FirstCard(SC_BD_FIRST_CARD first);
    Routine EM_Receive_ChooseChangeCard(SC_BD_CHOOSE_CHANGE_CARD call);
    Routine changeBeforeTimeUp(float given);
    Routine EM_Receive_CardChange(SC_BD_RST_CHOOSE_CARD_CHANGE change);
    // The own hand is evaluated again; its name, effect and sound show when it changed, or when `always`.
    Routine showOwnHand(REWARD_TYPE rewardType, int64_t rewardValue, bool always);
    void showResult(const SC_BD_GAME_RESULT& result) override;
    bool showsResultItself() const override { return true; }
    bool celebratesLevels() const override { return true; }
    Routine EM_GameResult(SC_BD_GAME_RESULT result);
    Routine EM_Card_Open(SC_BD_GAME_RESULT result);

    ui::Layout view_;
    ui::Layout stage_;
    ui::Layout overlay_;
    Ref<PokerStage> Stage_;
    Ref<Node> AnimationBase_;
    Ref<Number_PK> PotNumber_;
    // By place.
    std::array<Ref<SeatInfo_BD>, kSeats> seats_{};
    // By seat: the hands as the result showed them, and who was in the hand.
    std::array<std::vector<BD_GAMECARD>, kSeats> shownHands_{};
    std::array<bool, kSeats> shownPlaying_{};
    std::string drawn_;
    // The seats that the result takes a level up, to be celebrated once the pot has gone to the winners.
    bool resultShown_ = false;
    // The lead marker goes straight to its seat after a sync.
    bool leadAtOnce_ = false;
    // The showdown has taken the lead marker away for the rest of the hand.
    bool leadGone_ = false;
    int64_t shownPot_ = 0;
    // By seat: the chips shown before the result, which the seats in the hand go on showing until the pot has gone
    // to the winners, though the model takes the result's chips as soon as it comes.
    std::array<int64_t, kSeats> chipsShown_{};
    std::array<bool, kSeats> chipsHeld_{};
};

}  // namespace zelk
