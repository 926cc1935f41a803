// The Badugi table scene: the seven-card table's felt, seats, pot and buttons, with Badugi's own hand and card row,
// the time of day of the three changes, and the bars of the seats that choose cards.

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/gfx/camera.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/popup/shared_window.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "games/badugi/in_game_manager_bd.h"
#include "games/badugi/view/another_bd.h"
#include "games/badugi/view/bet_manager_bd.h"
#include "games/badugi/view/in_game_controls_bd.h"
#include "games/badugi/view/in_game_ui_bd.h"
#include "games/badugi/view/panel_pedigree_bd.h"
#include "games/badugi/view/player_bd.h"
#include "games/badugi/view/round_effects_bd.h"
#include "games/badugi/view/seat_info_bd.h"
#include "games/common/view/betting_controls.h"
#include "games/common/view/drawn_key.h"
#include "games/common/view/particle_pk.h"
#include "games/common/view/poker_stage.h"
#include "games/common/view/table_widgets_pk.h"
#include "games/poker/view/panel_pedigree_pk.h"
#include "lobby/model/room_info_manager.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "widgets/grids/number_grid_pk.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {
namespace {

using enum BD_TABLE_STATE;
using five_seat::Action;

// The pot's number grid gets two cell widths in awake. A comma takes a little over half the room
// of a digit, so the thousands groups of a long pot stay close together.
constexpr float kDigitCell = 0.11f;
constexpr float kCommaCell = 0.06f;
constexpr Vec3 kDealer{-0.27f, 0.3f, -3.1f};

// True for the four betting rounds only. The countdown, the three changes and the result give
// false, and seat words, action buttons and the reserve offer all hang on this answer.
bool isBetting(BD_TABLE_STATE state) {
    return state == BETTING_EARLY || state == BETTING_MORNING || state == BETTING_AFTERNOON || state == BETTING_EVENING;
}

}  // namespace

// Builds the scene once, in order of need: the 3D stage with hands and chips, then the shared
// interface and Badugi's overlay, then the controls that are bound to objects made before them.
// Node names are looked up as text, so renaming a node in a layout means changing it here too.
void InGameManager_BD::awake() {
    stage_ = ui::Layout::load(node().createChild("Stage3D"), "poker/stage");
    Stage_ = stage_.root().add<PokerStage>();
    Stage_->bind({stage_.find<Camera>("TableCamera"), stage_.find<Camera>("SqueezeCamera")}, kDealer);
    AnimationBase_ = stage_.find("Stage");
    for (int seat = 0; seat < kSeats; ++seat) {
        Another_BD_.at(seat) = stage_.node(fmt::format("Another_{}", seat)).add<Another_BD>();
    }
    Player_BD_ = stage_.node("Player_PK").add<Player_BD>();
    BetManager_BD_ = stage_.node("BetManager_PK").add<BetManager_BD>();
    view_ = ui::Layout::load(node().createChild("Interface"), "poker/game_table");
    overlay_ = ui::Layout::load(node().createChild("Badugi"), "badugi/table_overlay");
    // The seven-card table's hand-class shield is not Badugi's, and the time of day takes the key gauge's place.
    view_.hide("Shield");
    view_.node("Key_").setPosition(overlay_.node("KeyAt").position());
    view_.setText("Label_GameName", tr("GAME_NAME_BADUGI"));

    std::array<Ref<Particle_PK>, kSeats> ghost{};
    // Collects the shared widgets for InGameUI_BD_. The loop below fills one betting state for
    // each place, and the whole set is moved away in the bind call after it, so nothing may be
    // added to or read from parts after that.
    InGameUI_PK::Parts parts{.OpenTimer_PK_ = view_.node("OpenTimer").add<OpenTimer_PK>(),
                             .ChooseCard_Timer_PK_ = view_.node("ChooseTimer").add<ChooseCard_Timer_PK>(),
                             .WorldCamera_ = stage_.find<Camera>("TableCamera")};
    parts.ChooseCard_Timer_PK_->bind(view_.find<ui::Sprite>("ChooseTimer_Fill"));
    std::array<Ref<TimeBar_BD>, kSeats> bars{};
    for (int place = 0; place < kSeats; ++place) {
        const std::string seat = fmt::format("Seat_{}", place);
        const std::string status = fmt::format("Status_{}", place);
        seats_.at(place) = view_.node(seat).add<SeatInfo_BD>();
        ghost.at(place) = view_.node(fmt::format("Ghost_{}", place)).add<Particle_PK>();
        parts.BettingState_PK_.at(place) = view_.node(seat).add<BettingState_PK>();
        parts.BettingState_PK_.at(place)->bind(
            {.bubble = view_.find(status),
             .Sprite_Timer_ = view_.find<ui::Sprite>(seat + "/Sprite_Timer_"),
             .Label_State_ = view_.find<ui::Label>(status + "/Word"),
             .Root_Avata_ = view_.find(seat + "/AvataBox_"),
             .Effect_RingWave_ = view_.node(fmt::format("Ring_{}", place)).add<Particle_PK>(),
             .tintsBubble = true});
        const std::string counts = fmt::format("Count_{}/", place);
        seats_.at(place)->bindCounts({overlay_.find(counts + "Morning"), overlay_.find(counts + "Afternoon"),
                                      overlay_.find(counts + "Evening")});
        // The own place gets no small time bar, and its entry in bars stays empty. The player's
        // own change is timed by the large choose-card timer instead, as _SyncUI shows.
        if (place == kOwnPlace) continue;
        bars.at(place) = overlay_.node(fmt::format("TimeBar_{}", place)).add<TimeBar_BD>();
        bars.at(place)->bindBar(overlay_.find<ui::Sprite>(fmt::format("TimeBar_{}/Sprite_Timer_", place)));
    }
    InGameUI_BD_ = view_.root().add<InGameUI_BD>();
    InGameUI_BD_->bind(view_, overlay_, std::move(parts), bars);
    ParticleManager_BD_ = overlay_.root().add<ParticleManager_BD>();
    ParticleManager_BD_->bind(overlay_.find("EffectRoot_"), ghost);
    play_.setEffects(this);
    BetManager_BD_->bind(stage_.find("PositionRoot_"), stage_.find("ChipAnimationBase_"),
                         view_.find("UserPositionRoot_"), view_.find("ChipAni2D_Root_"));

    DayInfo_ = overlay_.root().add<DayInfo>();
    DayInfo_->bind({overlay_.find("Renderer_0"), overlay_.find("Renderer_1"), overlay_.find("Renderer_2")},
                   {overlay_.find("EffectDay_0"), overlay_.find("EffectDay_1"), overlay_.find("EffectDay_2")},
                   overlay_.find("EffectDayShadow_"));
    NumberGrid_PK& digits = stage_.node("PotNumber/NumberGrid_PK_").add<NumberGrid_PK>();
    digits.cellWidth = kDigitCell;
    digits.cellWidth_2 = kCommaCell;
    PotNumber_ = stage_.node("PotNumber").add<Number_PK>();
    PotNumber_->bind(stage_.find("PotNumber/NumberGrid_PK_"), stage_.find("PotNumber/PrefabsRoot_"),
                     stage_.find("PotNumber/PrefabsRoot_/PrefabsImage_"), {});
    InGameControls_BD_ = view_.root().add<InGameControls_BD>();
    InGameControls_BD_->bind(view_, reserve_, &SendFunctions::BD_Send_Bet);
    InGameControls_BD_->bindCards(overlay_, *Player_BD_);
    // The hand gets functions instead of values, so it sees the current state, card back and
    // reservation each time it asks. Two of them go through InGameControls_BD_, which is why the
    // controls are created first.
    Player_BD_->bind({.state = [this] { return play_.state(); },
                      .cardBack = [this] { return play_.Get_UsingCardBackIndex(play_.MySeatIndex_); },
                      .choiceReserved = [this] { return InGameControls_BD_->isChoiceReserved(); },
                      .autoSelect = [this] { return InGameControls_BD_->AutoSelect; }});
    Player_BD_->onPressCallBack = [this](Node& card) { Player_OnPressCallBack(card); };
    view_.onClick("BTN_Pedigree", this, [this] { OnBTN_Pedigree(); });
    view_.onClick("BTN_History", this, [this] { OnBTN_History(); });
    bindTableShortcuts(view_, *this, false);
    view_.onClick("BTN_Exit", this, [this] { onBackKey(); });
    bindTable(view_);
}

// Brings the table back to an empty start: model, history, effects, controls and hands first, then
// the labels that depend on the room. The server is told that this client is ready only near the
// end.
void InGameManager_BD::setUpTable() {
    BetManager_BD_->Init_BD();
    play_.ClearGame();
    History_.Init();
    ParticleManager_BD_->StopAll_Pedigree();
    ParticleManager_BD_->StopAll_Ghost();
    InGameControls_BD_->Init();
    DayInfo_->Clear();
    InGameControls_BD_->Reserved_Out_Icon(play_.Reserved_);
    InGameUI_BD_->Init();
    for (const Ref<Another_BD>& hand : Another_BD_) hand->Init();
    Player_BD_->Init();
    // The room gives the ante, both for the model and for the label. If the list has no such room,
    // the method asks for the lobby and returns early, so the ready message is not sent for this
    // table.
    const BD_TABLE_INFO* room = RoomInfoManager::Instance().GetTableInfo_BD(play_.MinMaxType_);
    if (!room) {
        log::warning("the Badugi room {} is not in the room list", play_.MinMaxType_);
        SendFunctions::BD_GoToLobby();
        return;
    }
    play_.Ante_ = room->Ante_;
    view_.setText("MinMax_", ConstFunctions::GetChipsString(room->Ante_));
    // The number is shown only in multi play and only for an index of zero or more. Index 0 is
    // thus a real table number, and a negative one means that there is nothing to show.
    const bool numbered = play_.IsMultiPlay_ != 0 && play_.TableIndex_ >= 0;
    view_.show("Label_TableNumber", numbered);
    if (numbered) view_.setText("Label_TableNumber", tr("TABLE_NUMBER_PK", play_.TableIndex_));
    for (const Ref<SeatInfo_BD>& seat : seats_) {
        seat->SetPedigreeText("");
        seat->ChangeCount_Clear_BD();
    }
    Chance_Item_Use(false);
    Rvenue_ = 0;
    InGameUI_BD_->SetRvenue(0);
    PotNumber_->setNumber(0);
    InGameControls_BD_->LoadAutoSelectOnOff();
    // Ready goes out after the resets above, so that whatever the server sends in reply is drawn
    // onto a cleared table and not wiped by them.
    SendFunctions::BD_Send_Ready();
    PlayBMG();
}

std::optional<PokerHandRankBadugi> InGameManager_BD::ownRank() {
    const int own = play_.MySeatIndex_;
    // The rank is read from the seat's last evaluation, so the hand is evaluated again right
    // before it. A player who is not in the game, or whose cards cannot be evaluated, gets no
    // rank, and the window is then opened without one.
    if (!play_.isGamePlay(own) || !play_.EstimateInBaduckyRule(own)) return std::nullopt;
    return play_.GetUserInfo(own).GetRank();
}

// Either window's button shuts it when it is open.
void InGameManager_BD::OnBTN_Pedigree() {
    if (const Ref<Panel_Pedigree_BD> open = ifOpen<Panel_Pedigree_BD>()) return open->OnBTN_Exit();
    zelk::playSound(SOUND_NUMBER::CLICK);
    sharedWindow<Panel_Pedigree_BD>().Show(ownRank());
}

void InGameManager_BD::showOwnRank() {
    // Refreshes the hand list in place when the window is open and does nothing when it is shut.
    // It does not open the window by itself.
    if (const Ref<Panel_Pedigree_BD> panel = ifOpen<Panel_Pedigree_BD>()) panel->ShowList(ownRank());
}

void InGameManager_BD::OnBTN_History() {
    if (const Ref<Panel_History_PK> open = ifOpen<Panel_History_PK>()) return open->OnBTN_Exit();
    zelk::playSound(SOUND_NUMBER::CLICK);
    sharedWindow<Panel_History_PK>().Show(History_);
}

// Joins the values that the table shows into one text key and redraws only when the key differs
// from the last one drawn. Anything new that redraw depends on has to be added to the key, or its
// change waits for the next redraw. Clearing drawn_ is the way to ask for a redraw although no
// value changed.
void InGameManager_BD::update() {
    std::string now;
    addToDrawnKey(now, play_.state(), play_.Chip_Pot_, play_.Cur_Act_Index_, play_.ZelkIndex_, play_.Reserved_,
                  play_.MySeatIndex_, resultShown_);
    for (int seat = 0; seat < kSeats; ++seat) {
        const bool taken = play_.GetSeatTaken(seat);
        // Whether the seat is taken goes into the key before empty seats are skipped, so sitting
        // down and leaving both cause a redraw, while old data of an empty seat is never looked
        // at.
        addToDrawnKey(now, taken);
        if (!taken) continue;
        const BD_UserInfo& user = play_.GetUserInfo(seat);
        addToDrawnKey(now, user.SeatInfo_.UserName_, play_.GetCurChip(seat), play_.GetPlayState(seat),
                      play_.GetSeatState(seat), user.GetAction());
    }
    if (now == drawn_) return;
    drawn_ = std::move(now);
    redraw();
}

void InGameManager_BD::redraw() {
    const BD_TABLE_STATE state = play_.state();
    // Once the result is on show, the pot label follows shownPot_ and no longer the model, so a
    // redraw in the middle of the showdown does not overwrite the amount being presented.
    PotNumber_->setNumber(resultShown_ ? shownPot_ : play_.Chip_Pot_);
    InGameControls_BD_->Reserved_Out_Icon(play_.Reserved_);
    const int own = play_.MySeatIndex_;
    if (state != READY_TIME) InGameUI_BD_->ShowOpenTimer(0);
    // The standby notice is for someone watching a hand without taking part: past the countdown,
    // not yet at the result, and not playing. The comparison relies on READY_TIME coming before
    // the playing phases in the enum.
    InGameUI_BD_->SetStandby(state > READY_TIME && state != RESULT && !play_.isGamePlay(own));
    InGameUI_BD_->SetSequence(GameSeq_);
    for (int seat = 0; seat < kSeats; ++seat) {
        SeatInfo& widget = seatWidget(seat);
        const int place = placeOf(seat);
        if (!play_.GetSeatTaken(seat)) {
            // The hold on the chip amount is dropped with the player, or the next one to sit here
            // during a result would be shown the amount of the one who left.
            chipsHeld_.at(seat) = false;
            if (widget.node().activeSelf()) seatAt(place).LeaveSeat_BD();
            view_.hide(fmt::format("Status_{}", place));
            // A player who left takes his cards with him.
            if (!play_.isOwnSeat(seat)) {
                Another_BD_.at(seat)->PushUsingCard();
                Another_BD_.at(seat)->PushUsingCardFold();
            }
            continue;
        }
        showSeat(seat);
        // Until the result, chipsShown_ follows the model. During the result it stands still, and
        // a held seat has that amount written over what showSeat drew. A seat with 5,000 before a
        // win of 2,000 thus keeps showing 5,000 while it is held, even if the model already says
        // 7,000.
        if (!resultShown_) {
            chipsShown_.at(seat) = play_.GetCurChip(seat);
        } else if (chipsHeld_.at(seat)) {
            widget.SetMoney(chipsShown_.at(seat));
        }
        drawStatus(seat);
    }
    drawLead();
    // The action buttons stay only while a betting round is on and the turn is the player's own.
    // Every other redraw slides them away, so a missed hide elsewhere is made good here.
    if (!isBetting(state) || play_.Cur_Act_Index_ != own) InGameControls_BD_->ShowHide_Actions(false, kSlide);
    offerReserve(true);
}

void InGameManager_BD::drawStatus(int seat) {
    const int place = placeOf(seat);
    showSeatWord(seatWord(play_, seat, isBetting(play_.state())), bettingState(place),
                 view_.node(fmt::format("Status_{}", place)), seatWidget(seat).node());
}

// The lead is named with the first cards and stays marked until the showdown; after a sync the marker is put there
// at once, else it glides from the last lead.
void InGameManager_BD::drawLead() {
    const int lead = play_.ZelkIndex_;
    // A place of -1 means no marker: the lead's seat is empty or leadGone_ is set.
    const int place = play_.GetSeatTaken(lead) && !leadGone_ ? placeOf(lead) : -1;
    // The flag is used up before the early return below. If a sync finds the marker already in the
    // right place, the next move still glides and does not jump.
    const bool atOnce = std::exchange(leadAtOnce_, false);
    if (place == InGameUI_BD_->zelkPlace()) return;
    InGameUI_BD_->ShowHide_Zelk(place, InGameUI_PK::kZelkMove, atOnce);
}

BettingState_PK& InGameManager_BD::bettingState(int place) {
    return InGameUI_BD_->bettingState(place);
}

void InGameManager_BD::stopTurnRings() {
    stopSeatTimers();
    for (int place = 0; place < kSeats; ++place) InGameUI_BD_->TimerStop(place);
}

// _SyncUI passes 1 while the player is choosing cards and 0 otherwise.
void InGameManager_BD::ShowHide_SelectChangeCard_Text(int state) {
    InGameUI_BD_->ShowHide_SelectChangeCard_Text(state);
}

void InGameManager_BD::ShowChooseCardTimer(float seconds) {
    InGameUI_BD_->ShowChooseCardTimer(seconds);
}

// Takes a place on the screen, not a seat number, so callers convert with placeOf first.
void InGameManager_BD::SetChangeCardTimer(int ScreenSeatIndex, float fTime) {
    InGameUI_BD_->SetChangeCardTimer(ScreenSeatIndex, fTime);
}

void InGameManager_BD::StopChangeCardTimer() {
    InGameUI_BD_->StopChangeCardTimer();
}

// A seat shows the changes of the phases that it has gone through.
void InGameManager_BD::showChangeCounts(int seat) {
    SeatInfo_BD& widget = seatAt(placeOf(seat));
    const BD_TABLE_STATE state = play_.state();
    const BD_SEAT_INFO& info = play_.GetUserInfo(seat).SeatInfo_;
    const auto phase = static_cast<int>(state);
    // All comparisons here rely on the enum following the order of play, with each change coming
    // right after the betting round before it. Before the first change there is nothing to count.
    if (state < CHANGE_MORNING) return widget.ChangeCount_Clear_BD();
    const BD_PLAY_STATE playing = play_.GetPlayState(seat);
    // A seat that is still choosing shows only its earlier changes, with -1 for those not made
    // yet. In CHANGE_EVENING it shows morning and afternoon and leaves evening at -1.
    if (playing == BD_PLAY_STATE::CHOOSE_CARD_CHANGE) {
        if (state == CHANGE_MORNING) widget.ChangeCount_Clear_BD();
        if (state == CHANGE_AFTERNOON || state == CHANGE_EVENING) {
            widget.Set_MorningCount_BD(info.ChangeCount_Morning_);
            widget.Set_AfternoonCount_BD(state == CHANGE_EVENING ? info.ChangeCount_Afternoon_ : -1);
            widget.Set_EveningCount_BD(-1);
        }
        return;
    }
    // Seats outside the hand return here without being touched, so they keep whatever counts they
    // had.
    if (playing == BD_PLAY_STATE::NONE || play_.GetSeatState(seat) != five_seat::SeatState::GAMING) return;
    // This seat has made its choice or is betting, so the current change counts too. In
    // CHANGE_AFTERNOON the phase is past BETTING_MORNING but not past BETTING_AFTERNOON, which
    // gives morning and afternoon their counts and evening -1.
    widget.Set_MorningCount_BD(phase > static_cast<int>(BETTING_EARLY) ? info.ChangeCount_Morning_ : -1);
    widget.Set_AfternoonCount_BD(phase > static_cast<int>(BETTING_MORNING) ? info.ChangeCount_Afternoon_ : -1);
    widget.Set_EveningCount_BD(phase > static_cast<int>(BETTING_AFTERNOON) ? info.ChangeCount_Evening_ : -1);
}

// The timers and the turn that the server's table names: the countdown, a change, or a seat's turn.
void InGameManager_BD::showSync(const SC_BD_SYNC_DATA& sync) {
    // Everything that runs on time is stopped before the new state is drawn, since timers and
    // rings from before the sync may belong to another seat or phase.
    InGameControls_BD_->Init();
    stopTurnRings();
    StopChangeCardTimer();
    DayInfo_->Clear();
    drawn_.clear();
    leadAtOnce_ = true;
    _SyncUI(sync);
    _SyncCard();
    BetManager_BD_->DrawChip(play_.Chip_Pot_);
    const BD_TABLE_STATE state = play_.state();
    if (state < BETTING_EARLY || state == RESULT) InGameUI_BD_->SetRvenue(0);
}

void InGameManager_BD::_SyncUI(const SC_BD_SYNC_DATA& sync) {
    const BD_TABLE_STATE state = play_.state();
    // A change and the betting round after it share one time of day. Earlier states match no
    // branch and keep the cleared display that showSync left, and the last branch takes every
    // state from CHANGE_EVENING on.
    if (state == CHANGE_MORNING || state == BETTING_MORNING) {
        DayInfo_->Mornig(false);
    } else if (state == CHANGE_AFTERNOON || state == BETTING_AFTERNOON) {
        DayInfo_->Afternoon(false);
    } else if (state >= CHANGE_EVENING) {
        DayInfo_->Evening(false);
    }
    const int own = play_.MySeatIndex_;
    const int acting = sync.Cur_Act_Index_;
    // A turn is running only if the named seat is taken and time is left. With 0 seconds no timer,
    // ring or button is started for it.
    const bool acts = play_.GetSeatTaken(acting) && sync.BetLeftTime_ != 0;
    const auto seconds = static_cast<float>(sync.BetLeftTime_);
    if (acts && acting == own && play_.GetPlayState(own) == BD_PLAY_STATE::CHOOSE_CARD_CHANGE) {
        ShowHide_SelectChangeCard_Text(1);
        ShowChooseCardTimer(seconds);
        InGameControls_BD_->ShowHide_CardButtons(true, kSlide);
    } else {
        InGameControls_BD_->ShowHide_CardButtons(false, kSlide);
        ShowHide_SelectChangeCard_Text(0);
        ShowChooseCardTimer(0);
        // The player's own change was handled by the branch above, so the seat timed here is
        // someone else's and is shown on the small bar at its place.
        if (acts && play_.GetPlayState(acting) == BD_PLAY_STATE::CHOOSE_CARD_CHANGE)
            SetChangeCardTimer(placeOf(acting), seconds);
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        const int place = placeOf(seat);
        if (!play_.GetSeatTaken(seat)) {
            seatAt(place).SetPedigreeText("");
            continue;
        }
        showChangeCounts(seat);
        // Only the acting seat gets a ring, and only when it is to bet. A seat that is choosing
        // cards has had its timer started above.
        if (seat != acting || !acts || play_.GetPlayState(seat) != BD_PLAY_STATE::BET) continue;
        bettingState(place).OnTimer(seconds, seat == own, {});
        if (seat == own) InGameControls_BD_->Buttons_Action(sync.Bet_Amount_, true, play_.GetCurChip(own));
    }
    // In READY_TIME the same field carries the seconds left until the hand starts, not those of a
    // turn.
    if (sync.TableState_ == READY_TIME) showCountdown(sync.BetLeftTime_);
    if (play_.GetSeatTaken(own) && state > READY_TIME)
        seatAt(kOwnPlace).SetPedigreeText_BD(play_.GetUserInfo(own).GetCardList());
}

// Runs for a countdown found in a sync as well. The counts of the last hand are cleared here, and
// drawn_ is emptied so that the next update draws the table again even if its values are the same.
void InGameManager_BD::showCountdown(int seconds) {
    drawn_.clear();
    for (const Ref<SeatInfo_BD>& seat : seats_) seat->ChangeCount_Clear_BD();
    InGameUI_BD_->ShowOpenTimer(static_cast<float>(seconds));
    if (play_.isGamePlay(play_.MySeatIndex_)) reserve_.bBet_Reserve_ = true;
}

// What a seat bets drops into the pot; the own all-in flares; a seat that folds gathers its cards.
void InGameManager_BD::showBet(const five_seat::BetMade& bet, const BetShown& shown) {
    // The last bet and the result may come in one frame, before the seats are drawn again.
    chipsShown_.at(bet.SeatIndex_) = play_.GetCurChip(bet.SeatIndex_);
    BetManager_BD_->DrawChip(bet.Bet_Chip_);
    if (play_.isOwnSeat(bet.SeatIndex_)) {
        // Also when the server answered for a turn that ran out.
        endOwnTurn();
        if (shown.word == STRING_NUMBER::WORD_ALLIN) InGameControls_BD_->AllInEffect_Show();
    }
    // Every other action ends here, and the rest is for a fold. The player's own hand also loses
    // its name and its card buttons, while another seat folds its cards with its own card back.
    if (bet.Act_Index_ != Action::DIE) return;
    const int screen = placeOf(bet.SeatIndex_);
    if (screen == kOwnPlace) {
        seatAt(kOwnPlace).SetPedigreeText("");
        InGameControls_BD_->ShowHide_CardButtons(false, kSlide);
        return Player_BD_->CardFold(false);
    }
    anotherAt(screen).Card_Fold(play_.Get_UsingCardBackIndex(bet.SeatIndex_), screen, false);
}

// Unpacks the message for the shared turn code. The last argument is true only in the evening, the
// round with no change after it.
void InGameManager_BD::takeTurn(const SC_BD_CHOOSE_BET& turn) {
    takeTurnOf(turn.SeatIndex_, turn.Bet_Amount_, static_cast<float>(turn.SecBet_),
               turn.TableState_ == BETTING_EVENING);
}

void InGameManager_BD::showActions(const five_seat::ActionPrices& prices) {
    InGameControls_BD_->Buttons_Action(prices, false, play_.GetCurChip(play_.MySeatIndex_));
}

void InGameManager_BD::hideActions() {
    InGameControls_BD_->ShowHide_Actions(false, kSlide);
}

void InGameManager_BD::hideReserve() {
    InGameControls_BD_->ShowHide_Reserve(false, kSlide);
}

// The reserve offer depends on the model and on whether a betting round is on. redraw calls this
// with true each time.
void InGameManager_BD::offerReserve(bool afterBet) {
    InGameControls_BD_->OfferReserve(play_, isBetting(play_.state()), afterBet);
}

void InGameManager_BD::playSound(SOUND_NUMBER sound) {
    // The namespace has to be written out: inside the class the plain name finds this method,
    // which would call itself without end.
    zelk::playSound(sound);
}

void InGameManager_BD::particle(BadugiPedigree number, int screenPlace) {
    ParticleManager_BD_->Play_Pedigree(number, screenPlace);
}

// Unlike particle, which takes a place on the screen, this one is given a card of the hand to go
// with the effect.
void InGameManager_BD::particleMy(BadugiPedigree number, const BD_GAMECARD& card) {
    ParticleManager_BD_->Play_Pedigree_My(number, card);
}

}  // namespace zelk
