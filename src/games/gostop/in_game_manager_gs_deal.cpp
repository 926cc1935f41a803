// Starting a game: the draw for the lead, the deal, a cancelled start.

#include "engine/core/log.h"
#include "games/gostop/in_game_manager_gs.h"
#include "games/gostop/model/const_functions_gs.h"
#include "games/gostop/view/card_3d_gs.h"
#include "games/gostop/view/character_gs.h"
#include "games/gostop/view/in_game_controls_gs.h"
#include "games/gostop/view/panel_auto_play_stop_gs.h"
#include "games/gostop/view/panels_gs.h"
#include "games/gostop/view/table_view_gs.h"
#include "widgets/pools/gostop_pools.h"

namespace zelk {
namespace {

using enum GOSTOP_TABLE_STATUS;

}  // namespace

// A question for the other seat is dropped here. The flag is raised even with no view, and the
// button follows it only when there is one.
void InGameManager_GS::Receive_AskStartGame(const SC_GOSTOP_ASK_START_GAME& ask) {
    if (!play_.isOwnSeat(ask.SeatIndex_)) return;
    robot_.bShowGameStart_ = true;
    if (view_) view_->InGameControls_GS_->Set_Button_GameStart(true);
}

// Flag and button go down before anything is sent, so one press gives one start. While
// robot_.bUserPlay_ is false the press goes to the robot; otherwise it goes out as a request.
void InGameManager_GS::OnBTN_GameStart() {
    robot_.bShowGameStart_ = false;
    if (view_) view_->InGameControls_GS_->Set_Button_GameStart(false);
    if (!robot_.bUserPlay_) {
        robot_.OnBTN_GameStart();
    } else {
        SendFunctions::GS_Send_GameStart();
    }
}

// Both seats draw at the same time, so the timers of seats 0 and 1 start together and no single
// seat is recorded for the question. Clearing ChosenFirst_ drops the picks of an earlier draw.
void InGameManager_GS::Receive_AskChooseCard(const SC_GOSTOP_ASK_CHOOSE_CARD& ask) {
    ClearInGameForReady();
    bDrawCards_ = false;
    ChooseCardCount_ = ask.CardCount_;
    ChosenFirst_ = {};
    Question_ = Question::ChooseFirst;
    Set_GiveSec(ask.GiveSec_);
    enableHand(false, 0);
    if (view_) {
        view_->Panel_DealerChooseCard_GS_->Show(ask.CardCount_);
        view_->InGameUI_GS_->Set_Zelk_DealerChoose();
    }
    StartTimer(0, ask.GiveSec_);
    StartTimer(1, ask.GiveSec_);
}

// Stops only the clock of the seat that picked. The question itself stays open until
// Receive_FirstAction names the seat that leads.
void InGameManager_GS::Receive_ChooseFirst(const SC_GOSTOP_RST_CHOOSE_FIRST& chosen) {
    StopTimer(chosen.SeatIndex_);
    ChosenFirst_[chosen.SeatIndex_] = chosen;
    if (view_) view_->Panel_DealerChooseCard_GS_->Ani_Position(chosen.Card_, play_.isOwnSeat(chosen.SeatIndex_));
}

void InGameManager_GS::Receive_FirstAction(const SC_GOSTOP_FIRST_ACTION& first) {
    StopTimer(first.SeatIndex_);
    Question_ = Question::None;
    play_.FirstActionIndex_ = first.SeatIndex_;
    startRoutine(EM_FirstAction(first.SeatIndex_));
}

Routine InGameManager_GS::EM_FirstAction(int SeatIndex) {
    if (view_) view_->Panel_DealerChooseCard_GS_->Ani_Rotation(play_.isOwnSeat(SeatIndex));
    co_await seconds(0.5);
    Set_Zelk(SeatIndex, 0.3f);
    if (view_ && play_.isOwnSeat(SeatIndex)) view_->Panel_Character_GS_->Show(GS_CHARACTER_ANI_TYPE::Char_Sun);
}

// Resets the table at once and leaves the visible deal to EM_StartGame. TABLE_DECK_CARD_CNT_ is
// set ahead of that routine, which builds the deck.
void InGameManager_GS::Receive_StartGame(const SC_GOSTOP_START_GAME& start) {
    TableCard_GS::TABLE_DECK_CARD_CNT_ = start.CardCount_;
    // The flag is lowered before the call because Receive_GameResult calls GamePlayCount again
    // only if it finds the flag still down.
    bGamePlayCount_ = false;
    GamePlayCount();
    for (int seat = 0; seat < PlayManager_GS::kSeatCount; ++seat) StopTimer(seat);
    ClearInGameForReady();
    ResultShown_ = ResultClosed_ = false;
    bDrawCards_ = false;
    play_.TakeStart(start);
    if (view_) {
        for (const Ref<SeatInfo_GS>& seat : view_->SeatInfo_) seat->Clear();
        view_->InGameUI_GS_->SetSequence(start.GameSeq_);
        view_->InGameControls_GS_->Set_Button_GameStart(false);
    }
    ResetSeatCounters();
    Set_Zelk(start.FirstActionIndex_, 0);
    enableHand(false, 0);
    startRoutine(EM_StartGame(start));
}

// The message is taken by value because the routine goes on across its waits after the caller's
// reference has ended.
Routine InGameManager_GS::EM_StartGame(SC_GOSTOP_START_GAME start) {
    // With no view there is nothing to animate, so a fixed wait stands in for the deal. The same
    // finish message still goes out, as it does at the end of the full path.
    if (!view_) {
        Set_Zelk(start.FirstActionIndex_, 0);
        co_await seconds(3.7);
        SendFunctions::GS_Send_FinishAni(FIRST_CARD_DRAW);
        co_return;
    }
    TableCard_GS& floor = *view_->TableCard_GS_;
    PlayerCard_GS& own = *view_->PlayerCard_GS_;
    AnotherCard_GS& other = *view_->AnotherCard_GS_;
    InGameUI_GS& hud = *view_->InGameUI_GS_;

    hud.Nagaro_Bonus_X2(start.NagariCount_ != 0);
    floor.Play_DeckPileUp_Ani();
    co_await seconds(1.4);
    floor.Stop_DeckPileUp_Ani();
    floor.Create_Deck();
    hud.SetDeckCount(floor.TableCardDeck_GS_->Count());
    co_await seconds(0.1);

    Set_Zelk(start.FirstActionIndex_, 0);
    const FlowerCards bonus = presentCards(start.BonusCards_);
    const int bonusCount = static_cast<int>(bonus.size());
    // Bonus cards take up places in the first floor deal. With two of them, the last two entries
    // of BoardCards_ are held back and dealt only after the bonus cards have been picked up.
    const int dealtFirst = DEFINE_VAL::GOSTOP_BOARD_CARD_COUNT - bonusCount;
    // Moves one named card from the deck to the floor and refreshes the deck count. A card the
    // deck lacks is logged and gives false, so the caller skips it and its 0.1 second wait and the
    // deal goes on.
    const auto dealToFloor = [&](const FLOWER_CARD& card, std::string_view kind, int index) {
        const Ref<Node> obj = floor.First_TurnCard_Deck(card);
        if (!obj) {
            log::error("The deck had no {} {} to deal", kind, index);
            return false;
        }
        Check_MissionCard(obj);
        floor.Add_FirstCard(obj, 0.33f);
        hud.SetDeckCount(floor.TableCardDeck_GS_->Count());
        return true;
    };
    for (int index = 0; index < dealtFirst; ++index) {
        if (dealToFloor(start.BoardCards_[index], "floor card", index)) co_await seconds(0.1);
    }
    for (int index = 0; index < bonusCount; ++index) {
        if (dealToFloor(bonus[index], "bonus card", index)) co_await seconds(0.1);
    }

    // The seat that leads gets its card first in each pass, and further down it also takes the
    // bonus cards.
    const bool ownLeads = start.FirstActionIndex_ == play_.MySeatIndex_;
    for (int pass = 0; pass < DEFINE_VAL::GOSTOP_HAND_CARD_COUNT; ++pass) {
        // Starts out null in each pass, so if the deck lacked the own card, the turning over below
        // is skipped instead of acting on the card of the pass before.
        Ref<Node> mine;
        const auto dealOwn = [&] {
            mine = floor.PopCard_Deck(start.MyHandCard_[pass]);
            if (!mine) {
                log::error("The deck had no own hand card {} to deal", pass);
                return;
            }
            own.Add_HandCard(mine, 0.1f);
        };
        const auto dealOther = [&] {
            // The message lists only the player's own hand, so the other hand is dealt filler
            // cards.
            const Ref<Node> back = floor.PopCard_Deck(kFillerCard);
            if (!back) {
                log::error("The deck had no other hand card {} to deal", pass);
                return;
            }
            other.Add_HandCard(back, 0.1f);
        };
        if (ownLeads) {
            dealOwn();
            dealOther();
        } else {
            dealOther();
            dealOwn();
        }
        hud.SetDeckCount(floor.TableCardDeck_GS_->Count());
        co_await seconds(0.1);
        // The own card is turned face up and checked against the mission only after the 0.1 second
        // flight into the hand.
        if (mine) {
            if (const Ref<Card_3D_GS> card = Card_3D_GS::of(*mine)) {
                card->Ani_Rotation();
                Check_MissionCard(mine);
            }
        }
    }
    co_await seconds(0.1);
    own.Reposition_HandCard();
    other.Reposition_HandCard();

    if (bonusCount > 0) {
        for (const FLOWER_CARD& card : bonus) {
            // PopCard takes the bonus card from the floor, where the loop above put it, and not
            // from the deck. One that never got there was logged at that point and is passed over.
            const Ref<Node> obj = floor.PopCard(card);
            if (!obj) continue;
            if (ownLeads) {
                own.Add_GotCard(true, obj, 0.2f);
            } else {
                other.Add_GotCard(true, obj, 0.2f);
            }
        }
        co_await seconds(0.2);
        // The pee count is read after the 0.2 second flight, once the bonus cards are in the
        // leader's pile.
        Set_PeeCount();
        // Deals the floor cards that were held back, one for each bonus card, which brings the
        // floor up to its full count.
        for (int index = dealtFirst; index < DEFINE_VAL::GOSTOP_BOARD_CARD_COUNT; ++index) {
            if (dealToFloor(start.BoardCards_[index], "floor card", index)) co_await seconds(0.1);
        }
    }
    floor.JoinTableCard();
    co_await seconds(0.3);
    // Sent last, when hands, floor and bonus cards are all in place.
    SendFunctions::GS_Send_FinishAni(FIRST_CARD_DRAW);
}

// Puts the table back to waiting and undoes what Receive_StartGame set up: cards, open question,
// game state, counters and hand.
void InGameManager_GS::Receive_CancelStart() {
    play_.GOSTOP_TABLE_STATUS_ = WAIT;
    bDrawCards_ = false;
    ClearInGameForReady();
    closeQuestion();
    play_.ClearGame();
    ResetSeatCounters();
    enableHand(false, 0);
}

}  // namespace zelk
