// The table scene: building it, and drawing the seats, the cards, the pot and the turns as the model has them.

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/gfx/camera.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/game_type.h"
#include "foundation/popup/shared_window.h"
#include "foundation/saturating.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "games/common/model/hand_class_sound.h"
#include "games/common/view/betting_controls.h"
#include "games/common/view/drawn_key.h"
#include "games/common/view/particle_pk.h"
#include "games/common/view/poker_stage.h"
#include "games/common/view/table_widgets_pk.h"
#include "games/poker/in_game_manager_pk.h"
#include "games/poker/model/poker_hand_pk.h"
#include "games/poker/model/result_history_pk.h"
#include "games/poker/view/another_pk.h"
#include "games/poker/view/bet_manager_pk.h"
#include "games/poker/view/in_game_controls_pk.h"
#include "games/poker/view/in_game_ui_pk.h"
#include "games/poker/view/panel_pedigree_pk.h"
#include "games/poker/view/player_pk.h"
#include "games/poker/view/seat_info_pk.h"
#include "lobby/model/room_info_manager.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "widgets/grids/fan_grids.h"
#include "widgets/grids/number_grid_pk.h"

namespace zelk {
namespace {

using enum PK_TABLE_STATE;
using five_seat::Action;

// The pot's digit tiles on the felt, and the narrower cells on both sides of a comma.
constexpr float kDigitCell = 0.11f;
constexpr float kCommaCell = 0.06f;
// Where the dealer's hands hold the deck, beyond the far rail.
constexpr Vec3 kDealer{-0.27f, 0.3f, -3.1f};

// Only these four states count as betting. In all others redraw() slides the action buttons away,
// and drawStatus() and offerReserve() pass the answer on to the seat words and the reserve
// buttons.
bool isBetting(PK_TABLE_STATE state) {
    return state == BETTING_4 || state == BETTING_5 || state == BETTING_6 || state == BETTING_7;
}

}  // namespace

InGameManager_PK::InGameManager_PK()
    : FiveSeatTable(TableTraits{.game = GAME_TYPE::POKER,
                                .scene = SCENE_INDEX::INGAME_POKER,
                                .analyticsEvent = "Poker",
                                .seatCount = PlayManager_PK::kSeatCount,
                                .ownPlace = kOwnPlace}) {}

// Builds the felt first, then the interface, and binds each part once the nodes it needs are
// loaded. Two numberings meet here: a seat is the index the model uses, a place is the position on
// the screen, and placeOf() turns the first into the second. The own seat sits at kOwnPlace.
void InGameManager_PK::awake() {
    stage_ = ui::Layout::load(node().createChild("Stage3D"), "poker/stage");
    Stage_ = stage_.root().add<PokerStage>();
    Stage_->bind({stage_.find<Camera>("TableCamera"), stage_.find<Camera>("SqueezeCamera")}, kDealer);
    AnimationBase_ = stage_.find("Stage");
    // The hands on the felt are kept by seat, whereas seats_ and the overlay's parts below are
    // kept by place. Mixing the two would draw a player's cards or timer at somebody else's chair.
    for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
        Another_PK_.at(seat) = stage_.node(fmt::format("Another_{}", seat)).add<Another_PK>();
    }
    Player_PK_ = stage_.node("Player_PK").add<Player_PK>();
    BetManager_PK_ = stage_.node("BetManager_PK").add<BetManager_PK>();
    // The hand lives below the table's node, and goes with it.
    Player_PK_->bind({.state = [this] { return play_.state(); },
                      .cardBack = [this] { return play_.Get_UsingCardBackIndex(play_.MySeatIndex_); }});
    std::array<Ref<Particle_PK>, ParticleManager_PK::kSeats> pedigree{};
    std::array<Ref<Particle_PK>, ParticleManager_PK::kSeats> ghost{};
    view_ = ui::Layout::load(node().createChild("Interface"), "poker/game_table");
    for (int place = 0; place < PlayManager_PK::kSeatCount; ++place) {
        seats_.at(place) = view_.node(fmt::format("Seat_{}", place)).add<SeatInfo_PK>();
        pedigree.at(place) = view_.node(fmt::format("Pedigree_{}", place)).add<Particle_PK>();
        ghost.at(place) = view_.node(fmt::format("Ghost_{}", place)).add<Particle_PK>();
    }
    ParticleManager_PK_ = view_.root().add<ParticleManager_PK>();
    ParticleManager_PK_->bind(pedigree, ghost);
    UI_AnimationManager_PK_ = view_.root().add<UI_AnimationManager_PK>();
    UI_AnimationManager_PK_->bind(view_.find<engine::Animator>("Shield"),
                                  view_.find<ui::Sprite>("Shield/Sprite_Shield_"),
                                  view_.find<ui::Label>("Shield/Caption"));
    // The model is given this table for its effects only after the particle and shield managers
    // have been bound, because particle() and animation() go straight to them without a test.
    play_.setEffects(this);
    BetManager_PK_->bind(stage_.find("PositionRoot_"), stage_.find("ChipAnimationBase_"),
                         view_.find("UserPositionRoot_"), view_.find("ChipAni2D_Root_"));
    InGameUI_PK::Parts overlay{.OpenTimer_PK_ = view_.node("OpenTimer").add<OpenTimer_PK>(),
                               .ChooseCard_Timer_PK_ = view_.node("ChooseTimer").add<ChooseCard_Timer_PK>(),
                               .WorldCamera_ = stage_.find<Camera>("TableCamera")};
    overlay.ChooseCard_Timer_PK_->bind(view_.find<ui::Sprite>("ChooseTimer_Fill"));
    for (int place = 0; place < PlayManager_PK::kSeatCount; ++place) {
        const std::string seat = fmt::format("Seat_{}", place);
        const std::string status = fmt::format("Status_{}", place);
        // The seat's node already carries its SeatInfo_PK and now gets the betting state as well.
        // The bubble and its word lie under a separate Status node, which is why redraw() has to
        // hide that node by itself when a seat is empty.
        overlay.BettingState_PK_.at(place) = view_.node(seat).add<BettingState_PK>();
        overlay.BettingState_PK_.at(place)->bind({.bubble = view_.find(status),
                                                  .Sprite_Timer_ = view_.find<ui::Sprite>(seat + "/Sprite_Timer_"),
                                                  .Label_State_ = view_.find<ui::Label>(status + "/Word"),
                                                  .Root_Avata_ = view_.find(seat + "/AvataBox_"),
                                                  .Effect_RingWave_ = pedigreeRing(place),
                                                  .tintsBubble = true});
    }
    InGameUI_PK_ = view_.root().add<InGameUI_PK>();
    InGameUI_PK_->bind(view_, std::move(overlay));
    // The grid gets its cell widths before the pot number is bound to it, so the first
    // SetPotMoney() is already laid out with them.
    NumberGrid_PK& digits = stage_.node("PotNumber/NumberGrid_PK_").add<NumberGrid_PK>();
    digits.cellWidth = kDigitCell;
    digits.cellWidth_2 = kCommaCell;
    PotMoney_ = stage_.node("PotNumber").add<Number_PK>();
    PotMoney_->bind(stage_.find("PotNumber/NumberGrid_PK_"), stage_.find("PotNumber/PrefabsRoot_"),
                    stage_.find("PotNumber/PrefabsRoot_/PrefabsImage_"), {});
    InGameControls_PK_ = view_.root().add<InGameControls_PK>();
    // A press ends the own turn at once: its timer can no longer run out and say the fold while the bet is on its way.
    InGameControls_PK_->bind(view_, reserve_, [table = Ref<InGameManager_PK>(*this)](five_seat::Action action) {
        // The bet goes out even if the Ref no longer leads to a table; only ending the turn needs
        // one.
        if (table) table->endOwnTurn();
        SendFunctions::PK_Send_Bet(action);
    });
    view_.onClick("BTN_Pedigree", this, [this] { OnBTN_Pedigree(); });
    view_.onClick("BTN_History", this, [this] { OnBTN_History(); });
    bindTableShortcuts(view_, *this, false);
    view_.onClick("BTN_Exit", this, [this] { onBackKey(); });
    bindTable(view_);
}

// Without its room the table cannot be set up, and the player goes back instead of sitting down.
void InGameManager_PK::setUpTable() {
    if (!InitTable()) return;
    SendFunctions::PK_Send_Ready();
    PlayBMG();
}

// Clears the model first and then the widgets that are drawn from it. False means that the room
// was not found: the widgets are reset by then and the way back to the lobby has been asked for,
// but the ante, the labels and the pot have not been set, so the caller must not go on to send
// ready.
bool InGameManager_PK::InitTable() {
    play_.ClearGame();
    History_.Init();
    BetManager_PK_->Init_PK();
    for (const Ref<Another_PK>& hand : Another_PK_) hand->Init();
    Player_PK_->Init();
    play_.StopAll_Particle();
    play_.StopAll_UI_Animation();
    InGameControls_PK_->Init();
    InGameControls_PK_->Reserved_Out_Icon(play_.Reserved_);
    const PK_TABLE_INFO* room = RoomInfoManager::Instance().GetTableInfo_PK(play_.MinMaxType_);
    if (!room) {
        log::warning("the seven-card room {} is not in the room list", play_.MinMaxType_);
        SendFunctions::PK_GoToLobby();
        return false;
    }
    play_.Ante_ = room->Ante_;
    view_.setText("MinMax_", ConstFunctions::GetChipsString(room->Ante_));
    _SetTableNumber();
    Chance_Item_Use(false);
    Rvenue_ = 0;
    InGameUI_PK_->Init();
    InGameUI_PK_->SetRvenue(0);
    // Has to match the overlay just cleared by Init(). drawPrompt() compares against this number,
    // and a leftover 1 would keep the first prompt of the next choice from appearing.
    promptShown_ = 0;
    SetPotMoney(0);
    return true;
}

// With no number, a table that the player has to himself.
void InGameManager_PK::_SetTableNumber() {
    // Table index 0 is a real number and is shown; a negative index hides the label even at a
    // shared table.
    const bool numbered = play_.IsMultiPlay_ != 0 && play_.TableIndex_ >= 0;
    view_.show("Label_TableNumber", numbered);
    if (numbered) view_.setText("Label_TableNumber", tr("TABLE_NUMBER_PK", play_.TableIndex_));
}

void InGameManager_PK::SetPotMoney(int64_t value) {
    PotMoney_->setNumber(value);
}

Ref<Particle_PK> InGameManager_PK::pedigreeRing(int place) {
    return view_.node(fmt::format("Ring_{}", place)).add<Particle_PK>();
}

// Either window's button shuts it when it is open.
void InGameManager_PK::OnBTN_Pedigree() {
    if (const Ref<Panel_Pedigree_PK> open = ifOpen<Panel_Pedigree_PK>()) return open->Hide();
    playSound(SOUND_NUMBER::CLICK);
    // The own hand as it was last named, or during the choice the cards in hand; never a card that is still to be
    // peeled.
    const int own = play_.MySeatIndex_;
    PK_UserInfo& mine = play_.GetUserInfo(own);
    // During the choice ownHandShown_ may still be false, so the cards count as seen once
    // bFirstCardDraw_ is set. Outside the choice only ownHandShown_ opens the way to the rank.
    const bool choosing = play_.state() == WAIT_CHOOSE_CARD && bFirstCardDraw_;
    if (play_.isGamePlay(own) && (ownHandShown_ || (choosing && mine.isPedigree()))) {
        const PokerHandRank& rank = mine.GetRank();
        return sharedWindow<Panel_Pedigree_PK>().Show(static_cast<int>(rank.m_major_rank), rank.m_minor_rank1,
                                                      rank.m_minor_rank2);
    }
    // With no hand to name, -1 goes where the major rank would be, and the window opens as a plain
    // list.
    sharedWindow<Panel_Pedigree_PK>().Show(-1, 1, 1);
}

void InGameManager_PK::OnBTN_History() {
    if (const Ref<Panel_History_PK> open = ifOpen<Panel_History_PK>()) return open->Hide();
    playSound(SOUND_NUMBER::CLICK);
    sharedWindow<Panel_History_PK>().Show(History_);
}

// Brings a window that is already open up to date and does not open one, so it can be called
// whenever the own hand changes.
void InGameManager_PK::showOwnRank() {
    const Ref<Panel_Pedigree_PK> panel = ifOpen<Panel_Pedigree_PK>();
    if (!panel) return;
    const PokerHandRank& rank = play_.GetUserInfo(play_.MySeatIndex_).GetRank();
    panel->ShowList(static_cast<int>(rank.m_major_rank), rank.m_minor_rank1, rank.m_minor_rank2);
}

// Writes what the table shows into one key and redraws only when the key differs from the last
// one. If the pot goes from 500 to 700, the key changes and redraw() runs once; the frames after
// that return early. A new model value that redraw() depends on must be added here, or its change
// stays unseen. Clearing drawn_ elsewhere forces a redraw at the next update.
void InGameManager_PK::update() {
    std::string now;
    addToDrawnKey(now, play_.state(), play_.Chip_Pot_, play_.Cur_Act_Index_, play_.ZelkIndex_, play_.Reserved_,
                  play_.MySeatIndex_, Player_PK_->DrawCard_Index_, Player_PK_->ShowCard_Index_, choicePrompt_,
                  ownHandShown_);
    for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
        const bool taken = play_.GetSeatTaken(seat);
        addToDrawnKey(now, taken);
        // An empty seat adds nothing but its taken flag, so leftovers of the player who sat there
        // cannot cause a redraw.
        if (!taken) continue;
        const PK_UserInfo& user = play_.GetUserInfo(seat);
        addToDrawnKey(now, user.SeatInfo_.UserName_, play_.GetCurChip(seat), play_.GetPlayState(seat),
                      play_.GetSeatState(seat), user.GetAction(), user.GetCardList().size());
        for (const PK_GAMECARD& card : user.GetCardList()) addToDrawnKey(now, card.Shape_, card.Number_);
    }
    if (now == drawn_) return;
    // Stored before the drawing starts, so that a drawn_.clear() made during redraw() would not be
    // overwritten and would bring another pass.
    drawn_ = std::move(now);
    redraw();
}

void InGameManager_PK::redraw() {
    const PK_TABLE_STATE state = play_.state();
    // The held result display ends as soon as the model leaves RESULT, even if EM_GameResult() has
    // not reached its end. The model must therefore be in RESULT by the first redraw after
    // showResult().
    if (state != RESULT) resultShown_ = false;
    // The pot stays in sight while the result shows who takes it.
    SetPotMoney(resultShown_ ? shownPot_ : play_.Chip_Pot_);
    InGameControls_PK_->Reserved_Out_Icon(play_.Reserved_);
    const int own = play_.MySeatIndex_;
    if (state != READY_TIME) InGameUI_PK_->ShowOpenTimer(0);
    // These comparisons lean on the order of PK_TABLE_STATE: the states of a running hand come
    // after READY_TIME. A new state put in the wrong place would change the standby notice, the
    // sequence number and the tests against DRAW_CARD_4.
    InGameUI_PK_->SetStandby(state > READY_TIME && state != RESULT && !play_.isGamePlay(own));
    // Between hands the overlay is clear, and the number is 0 until the next hand's first cards.
    InGameUI_PK_->SetSequence(state > READY_TIME ? GameSeq_ : 0);
    drawPrompt();
    if (state != WAIT_CHOOSE_CARD) InGameUI_PK_->ShowChooseCardTimer(0);

    // From the fourth card on, the player sees what the hand makes.
    const PK_UserInfo& mine = play_.GetUserInfo(own);
    // While a result is shown, EM_GameResult() writes the hand names, so this one stands back. A
    // folded hand or one with fewer than four cards gets no name either.
    const bool showsOwnHandName = !resultShown_ && ownHandShown_ && state >= DRAW_CARD_4 && state != RESULT &&
                                  play_.isGamePlay(own) && !play_.isDie(own) && mine.CardCount() >= 4;
    for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
        const bool taken = play_.GetSeatTaken(seat);
        SeatInfo& widget = seatWidget(seat);
        if (!taken) {
            // The hold is released with the seat, so somebody who sits down during the result is
            // not shown the chips of the player before him.
            chipsHeld_.at(seat) = false;
            // The active test lets the leaving run once, on the first redraw after the seat
            // empties, and not again on each later one.
            if (widget.node().activeSelf()) seats_.at(placeOf(seat))->LeaveSeat_PK();
            view_.hide(fmt::format("Status_{}", placeOf(seat)));
            // A player who left takes his cards with him.
            if (!play_.isOwnSeat(seat)) {
                // The own seat is left out because its cards belong to Player_PK_.
                Another_PK_.at(seat)->PushUsingCard();
                Another_PK_.at(seat)->PushUsingCardFold();
            }
            continue;
        }
        showSeat(seat);
        // Outside a result the last chip count is remembered; during one it is written back over
        // what showSeat() has just drawn. A seat that showed 900 and wins 400 may already hold
        // 1300 in the model, but it reads 900 until the pot has flown and chipsHeld_ is cleared.
        if (!resultShown_) {
            chipsShown_.at(seat) = play_.GetCurChip(seat);
        } else if (chipsHeld_.at(seat)) {
            widget.SetMoney(chipsShown_.at(seat));
        }
        drawStatus(seat);
        // Old names are wiped here, except in two cases: during a result, when they come from
        // EM_GameResult(), and at the own seat when its name is about to be written below.
        if (!resultShown_ && !(play_.isOwnSeat(seat) && showsOwnHandName)) widget.SetPedigreeText("");
    }
    if (showsOwnHandName) {
        const auto hand = handOf(mine.GetCardList());
        if (hand) {
            seats_.at(kOwnPlace)->SetPedigreeText_PK(*hand);
        } else {
            ownWidget().SetPedigreeText("");
        }
    }
    drawLead();
    // This only takes the buttons away. They are brought up by showActions() and showSync(), so a
    // redraw in the middle of the own turn leaves them as they are.
    if (!isBetting(state) || play_.Cur_Act_Index_ != own) InGameControls_PK_->ShowHide_Actions(false, kSlide);
    offerReserve(true);
}

void InGameManager_PK::drawStatus(int seat) {
    const int place = placeOf(seat);
    showSeatWord(seatWord(play_, seat, isBetting(play_.state())), bettingState(place),
                 view_.node(fmt::format("Status_{}", place)), seatWidget(seat).node());
}

BettingState_PK& InGameManager_PK::bettingState(int place) {
    return InGameUI_PK_->bettingState(place);
}

// Seat timers run in two places, the table's own seat timers and the overlay's ring at each place,
// and both have to stop or a ring would go on turning after the turn.
void InGameManager_PK::stopTurnRings() {
    stopSeatTimers();
    for (int place = 0; place < PlayManager_PK::kSeatCount; ++place) InGameUI_PK_->TimerStop(place);
}

// The prompt asks for the card to throw away, then for the card to open, and fades once both are chosen.
void InGameManager_PK::drawPrompt() {
    const int own = play_.MySeatIndex_;
    const bool choosing = play_.state() == WAIT_CHOOSE_CARD && play_.isGamePlay(own) && choicePrompt_;
    int asked = 0;
    // 1 asks for the card to throw, 2 for the card to open, 0 for nothing. With neither index
    // chosen the answer is 1; once DrawCard_Index_ is 0 or more it becomes 2; once ShowCard_Index_
    // is set too it falls back to 0.
    if (choosing && Player_PK_->ShowCard_Index_ < 0) asked = Player_PK_->DrawCard_Index_ >= 0 ? 2 : 1;
    // Redraws come for many other reasons, and without this return each of them would start the
    // prompt's animation again.
    if (asked == promptShown_) return;
    if (asked == 1) {
        // Going back from 2 to 1, when the thrown card is taken back, uses step 3 instead of the
        // first appearance, step 1.
        InGameUI_PK_->ShowHide_Card_Throw_Open_Text(promptShown_ == 2 ? 3 : 1);
    } else if (asked == 2) {
        InGameUI_PK_->ShowHide_Card_Throw_Open_Text(2);
    } else {
        // Step 4 closes a finished choice. Step 0 is for a prompt that ends with no card opened,
        // such as when the state moves on by itself.
        InGameUI_PK_->ShowHide_Card_Throw_Open_Text(Player_PK_->ShowCard_Index_ >= 0 ? 4 : 0);
    }
    promptShown_ = asked;
}

// The marker follows the lead seat from the fourth card on; after a sync it is put there at once.
void InGameManager_PK::drawLead() {
    const PK_TABLE_STATE state = play_.state();
    const int lead = play_.ZelkIndex_;
    const bool shown = lead >= 0 && lead < PlayManager_PK::kSeatCount && play_.GetSeatTaken(lead) &&
                       state >= DRAW_CARD_4 && state != RESULT;
    // -1 stands for no marker, and is compared with the overlay's place just like a real one, so
    // hiding and moving take the same path.
    const int place = shown ? placeOf(lead) : -1;
    // The flag is used up even when the marker turns out to be in place already; otherwise a
    // later, ordinary move would jump instead of sliding.
    const bool atOnce = std::exchange(leadAtOnce_, false);
    if (place == InGameUI_PK_->zelkPlace()) return;
    InGameUI_PK_->ShowHide_Zelk(place, InGameUI_PK::kZelkMove, atOnce);
}

// The timers and the turn that the server's table names: the countdown, the own choices, or a seat's turn.
void InGameManager_PK::showSync(const SC_PK_SYNC_DATA& sync) {
    InGameControls_PK_->Init();
    stopTurnRings();
    const int own = play_.MySeatIndex_;
    drawn_.clear();
    leadAtOnce_ = true;
    _SyncCard();
    BetManager_PK_->DrawChip(play_.Chip_Pot_);
    // No cards are dealt one by one after a sync, so whether the own hand counts as seen follows
    // from the state alone.
    ownHandShown_ = play_.state() >= DRAW_CARD_4;
    InGameUI_PK_->SetRvenue(Rvenue_);
    if (sync.TableState_ == READY_TIME) showCountdown(sync.BetLeftTime_);
    if (sync.TableState_ == WAIT_CHOOSE_CARD && play_.isGamePlay(own))
        InGameUI_PK_->ShowChooseCardTimer(static_cast<float>(sync.BetLeftTime_));
    const int acting = sync.Cur_Act_Index_;
    // A turn is shown only for a taken seat that is in BET and has time left; in the other cases
    // the cards and chips drawn above are all there is to show.
    if (!play_.GetSeatTaken(acting) || sync.BetLeftTime_ == 0 || play_.GetPlayState(acting) != PK_PLAY_STATE::BET)
        return;
    InGameUI_PK_->SetTimer(placeOf(acting), static_cast<float>(sync.BetLeftTime_), {});
    if (acting == own) InGameControls_PK_->Buttons_Action(sync.Bet_Amount_, true, play_.GetCurChip(own));
}

void InGameManager_PK::showCountdown(int seconds) {
    drawn_.clear();
    InGameUI_PK_->ShowOpenTimer(static_cast<float>(seconds));
}

void InGameManager_PK::takeTurn(const SC_PK_CHOOSE_BET& turn) {
    // A fresh turn gets the full time for its state, whereas showSync() has only the seconds that
    // are left. The last argument is true in the seventh-card betting alone.
    takeTurnOf(turn.SeatIndex_, turn.Bet_Amount_, static_cast<float>(PlayManager_PK::TurnSeconds(turn.TableState_)),
               turn.TableState_ == BETTING_7);
}

void InGameManager_PK::showActions(const five_seat::ActionPrices& prices) {
    InGameControls_PK_->Buttons_Action(prices, false, play_.GetCurChip(play_.MySeatIndex_));
}

void InGameManager_PK::hideActions() {
    InGameControls_PK_->ShowHide_Actions(false, kSlide);
}

void InGameManager_PK::hideReserve() {
    InGameControls_PK_->ShowHide_Reserve(false, kSlide);
}

void InGameManager_PK::offerReserve(bool afterBet) {
    InGameControls_PK_->OfferReserve(play_, isBetting(play_.state()), afterBet);
}

// Sets aside the pot, the hands and who was playing before the routine starts. The routine lasts
// several seconds, and players may leave or the model may change during it, so it reads these kept
// values.
void InGameManager_PK::showResult(const SC_PK_GAME_RESULT& result) {
    stopTurnRings();
    InGameControls_PK_->ShowHide_Actions(false, kSlide);
    InGameControls_PK_->ShowHide_Reserve(false, kSlide);
    Player_PK_->ColliderEnable(false);
    Player_PK_->grid().Reposition();
    resultShown_ = true;
    shownPot_ = play_.Chip_Pot_;
    chipsHeld_ = {};
    for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
        shownHands_.at(seat) = play_.GetUserInfo(seat).GetCardList();
        shownPlaying_.at(seat) = play_.isGamePlay(seat);
        chipsHeld_.at(seat) = shownPlaying_.at(seat) && play_.GetSeatTaken(seat);
        const auto hand = handOf(shownHands_.at(seat));
        // A seat whose cards make no hand is kept as HIGH_CARD, so the array has a usable rank for
        // each seat.
        shownRanks_.at(seat) = hand ? hand->m_high_rank.m_major_rank : PK_RANK::HIGH_CARD;
    }
    keepLevelUps();
    drawn_.clear();
    startRoutine(EM_GameResult(result));
}

// Takes the result by value because the routine outlives the call that started it, and a reference
// to the message could dangle after the first wait. The order is: open the cards, name the hands,
// fly the pot, show the new chips, fill the history, clear the table.
Routine InGameManager_PK::EM_GameResult(SC_PK_GAME_RESULT result) {
    constexpr double kBeforeOpening = 0.25;
    constexpr double kBeforeVictory = 0.3;
    constexpr double kVictory = 2;
    constexpr double kHistoryShown = 2;
    co_await seconds(kBeforeOpening);
    co_await startRoutine(EM_Card_Open(result));
    const uint32_t live = play_.GetLiveCount(result.Rank_);
    bool winner = false;
    for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
        if (!play_.GetSeatTaken(seat)) continue;
        SeatInfo_PK& widget = *seats_.at(placeOf(seat));
        // A hand won by the others' folds shows nobody's cards: another seat's hidden cards are placeholders, and
        // naming them would make up a hand.
        const bool shown = result.Rank_[seat] != 0 && (live >= 2 || play_.isOwnSeat(seat));
        const auto hand = shown ? handOf(shownHands_.at(seat)) : std::nullopt;
        if (hand) {
            widget.SetPedigreeText_PK(*hand);
        } else {
            widget.SetPedigreeText("");
        }
        // Several seats can share rank 1, and each gets its effect. A hand won by folds has no
        // winner effect and so skips the 2.3 seconds of waiting below.
        if (live >= 2 && result.Rank_[seat] == 1) {
            widget.PlayWinner();
            winner = true;
        }
    }
    if (winner) {
        co_await seconds(kBeforeVictory);
        playSound(SOUND_NUMBER::VICTORY_1);
        co_await seconds(kVictory);
    }
    // The pot flies to the winners from the lead seat round the table.
    constexpr double kBetweenWinners = 0.25;
    constexpr float kFlight = 0.5f;
    int64_t total = 0;
    int64_t winners = 0;
    // A first pass, because each flight needs the whole total and the number of winners in
    // advance. Payouts of 600 and 400 give a total of 1000 and 2 winners, and the flights below
    // are then served as 1 and 2.
    for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
        if (!shownPlaying_.at(seat) || result.GetChip_[seat] <= 0) continue;
        total = saturatingAdd(total, result.GetChip_[seat]);
        ++winners;
    }
    int64_t served = 0;
    // A lead of -1 would make the remainder below negative, so the round starts at seat 0 instead.
    // With five seats and the lead at 3 the order is 3, 4, 0, 1, 2.
    const int lead = play_.ZelkIndex_ < 1 ? 0 : play_.ZelkIndex_;
    for (int step = 0; step < PlayManager_PK::kSeatCount && total > 0; ++step) {
        const int seat = (lead + step) % PlayManager_PK::kSeatCount;
        // Must stay the same test as in the first pass, or served would not end at the number of
        // winners.
        if (!shownPlaying_.at(seat) || result.GetChip_[seat] <= 0) continue;
        BetManager_PK_->MoveChip_2D(placeOf(seat), winners, ++served, total, result.GetChip_[seat], kFlight);
        co_await seconds(kBetweenWinners);
    }
    co_await seconds(kBetweenWinners);
    BetManager_PK_->PushUsingChip_All();
    // The seats show their new chips and levels, and what the hand brought, once the pot has gone.
    celebrateLevelUps();
    // Lets go of the frozen chip counts, and the cleared key makes the next update draw the real
    // ones. resultShown_ stays true, so the hand names and the pot remain.
    chipsHeld_ = {};
    drawn_.clear();
    for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
        if (shownPlaying_.at(seat) && play_.GetSeatTaken(seat))
            seats_.at(placeOf(seat))->SetResultChipText(result.BetChip_[seat], result.GetChip_[seat]);
    }
    playOwnResult(result, shownPlaying_.at(play_.MySeatIndex_));
    History_.AddStart(GameSeq_);
    for (ResultLine_PK& line : play_.ResultHistory(result)) History_.Add(line.name, line.hand, line.amount);
    InGameUI_PK_->SetRvenue(Rvenue_);
    History_.AddEnd();
    if (const Ref<Panel_History_PK> panel = ifOpen<Panel_History_PK>()) panel->ShowList(History_);
    co_await seconds(kHistoryShown);
    // From here to the end there is no wait, so no frame sees a half-cleared table. The finish
    // message goes last, when the cards, the effects and the model are ready for the next hand.
    PushUsingCard();
    play_.StopAll_Particle();
    play_.StopAll_UI_Animation();
    resultShown_ = false;
    play_.InitAfterGame();
    drawn_.clear();
    showHeldChanceItemResult();
    SendFunctions::PK_Send_FinishAni(PK_TABLE_STATE::RESULT);
}

void InGameManager_PK::playHandName(PK_RANK rank) {
    // A rank without a sound of its own is passed over in silence.
    if (const auto name = handClassSound(static_cast<int>(rank))) playSound(*name);
}

void InGameManager_PK::cheer() {
    constexpr int kCheers = 3;
    // The random offset is added to MADE_YES_1, so the cheers must follow one another in
    // SOUND_NUMBER.
    playSound(SOUND_NUMBER::MADE_YES_1 + gameRandom().range(0, kCheers));
}

void InGameManager_PK::particle(int screenPlace, int number) {
    ParticleManager_PK_->Play_Pedigree(screenPlace, number);
}

void InGameManager_PK::stopParticles() {
    ParticleManager_PK_->StopAll_Pedigree();
    ParticleManager_PK_->StopAll_Ghost();
}

void InGameManager_PK::stopAnimations() {
    UI_AnimationManager_PK_->StopAll();
}

void InGameManager_PK::animation(int number) {
    // Shield numbers start at three of a kind: number 0 is that hand. Adding kFirstShield turns
    // the number back into a rank, which works as long as the hand words follow WORD_HIGH_CARD in
    // rank order.
    constexpr int kFirstShield = static_cast<int>(PK_RANK::THREE_OF_A_KIND);
    UI_AnimationManager_PK_->Play(number, tr(STRING_NUMBER::WORD_HIGH_CARD + (number + kFirstShield)));
}

}  // namespace zelk
