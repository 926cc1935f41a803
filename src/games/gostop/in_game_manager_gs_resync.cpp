// A game resumed after a sync: the table is rebuilt at once, without clips, and the open question asked again.

#include "engine/core/log.h"
#include "games/gostop/in_game_manager_gs.h"
#include "games/gostop/view/card_3d_gs.h"
#include "games/gostop/view/in_game_controls_gs.h"
#include "games/gostop/view/panel_auto_play_stop_gs.h"
#include "games/gostop/view/panels_gs.h"
#include "games/gostop/view/table_view_gs.h"

namespace zelk {
namespace {

using enum GOSTOP_TABLE_STATUS;

// A draw for the lead taken up again offers this many cards.
constexpr uint8_t kResumedDrawCards = 3;

// Takes a card for the rebuilt table from the deck, or notes which card the deck lacked: a game of more cards than
// the deck holds is one that the server should not have sent.
Ref<Node> fromDeck(TableCard_GS& floor, const FLOWER_CARD& card, std::string_view kind) {
    // A null result is passed on as it is, so every caller has to test the node before placing it.
    // The resume then carries on with one card fewer.
    Ref<Node> obj = floor.PopCard_Deck(card);
    if (!obj) log::warning("The deck had no {} {} for the resumed game", kind, card.Identifier_);
    return obj;
}

}  // namespace

// Works in three steps: leave early when there is nothing to resume, take the data and rebuild the
// table, then restore the open question with its time and popup. The table status, own seat and
// own seat state are read from play_ before the game data is taken, so they must already be in
// place when this message arrives.
void InGameManager_GS::Receive_SyncGameData(const SC_GOSTOP_SYNC_GAME& game) {
    const GOSTOP_TABLE_STATUS status = play_.GOSTOP_TABLE_STATUS_;
    if (status == WAIT) return;
    const int own = play_.MySeatIndex_;
    if (!isGoStopSeat(own)) return;
    const GOSTOP_SEAT_STATUS ownState = play_.SeatInfo_[own].SeatState_;
    // The draw for the lead has no hands or floor to rebuild, so this status always returns here.
    // The question is restored only if the own seat has still to choose.
    if (status == CHOOSE_CARD) {
        if (ownState == GOSTOP_SEAT_STATUS::CHOOSE_CARD) {
            Question_ = Question::ChooseFirst;
            Set_GiveSec(game.Left_Sec_);
            if (view_) view_->Panel_DealerChooseCard_GS_->Show(kResumedDrawCards);
            StartTimer(own, game.Left_Sec_);
        }
        return;
    }
    // With no floor card, no own captured card and no own hand card there is no running game, and
    // the table is left as it stands.
    const bool anyCard = !presentCards(game.BoardCard_).empty() || !presentCards(game.GotCard_).empty() ||
                         !presentCards(game.MyHandCard_).empty();
    if (!anyCard) return;
    // The model takes the data before the view is rebuilt, since RebuildTable and the questions
    // below read play_ as well as the message.
    play_.TakeSyncGame(game);
    Resumed_ = game;
    RebuildTable(game);
    GamePlayCount();
    // Whatever was being asked before the sync is dropped first, so that the ask calls below start
    // from a closed question.
    closeQuestion();
    const int acting = play_.ActionIndex_;
    if (acting == own) {
        switch (ownState) {
            case GOSTOP_SEAT_STATUS::CHOOSE_GOSTOP:
                ask(Question::GoStop, own, game.Left_Sec_);
                // The server's own ask message is not repeated on a resume, so an equal one is put
                // together from the sync data. Fields not set here keep their defaults.
                AskGoStop_ = SC_GOSTOP_ASK_CHOOSE_GO_STOP{};
                AskGoStop_->SeatIndex_ = static_cast<uint8_t>(own);
                AskGoStop_->GiveSec_ = game.Left_Sec_;
                AskGoStop_->GoCount_ = game.GoCount_[own];
                AskGoStop_->Score_ = game.Score_[own];
                break;
            case GOSTOP_SEAT_STATUS::CHOOSE_KUKSSANG: ask(Question::Kukssang, own, game.Left_Sec_); break;
            case GOSTOP_SEAT_STATUS::CHOOSE_CARD_TWO:
                ask(Question::ChooseCardTwo, own, game.Left_Sec_);
                AskChooseTwo_ = SC_GOSTOP_ASK_CHOOSE_CARD_TWO{};
                AskChooseTwo_->SeatIndex_ = static_cast<uint8_t>(own);
                AskChooseTwo_->GiveSec_ = game.Left_Sec_;
                // Either pair may be empty. EM_SELECT_TWO_CARD looks at the first card of each to
                // decide which pairs to ask about.
                AskChooseTwo_->TwoCards1_ = game.ThisTurn_Choose_Cards_Draw_;
                AskChooseTwo_->TwoCards2_ = game.ThisTurn_Choose_Cards_Trun_;
                break;
            default: break;
        }
    }
    Set_Zelk(play_.FirstActionIndex_, 0);
    Set_Turn(PlayManager_GS::kNoSeat);
    // Unlike the switch above, this runs for either seat, so the opponent's turn is also marked
    // and timed. The own hand opens only on the own turn and without auto-play.
    if (status == GAMING && isGoStopSeat(acting)) {
        ask(Question::DrawCard, acting, game.Left_Sec_);
        Set_Turn(acting);
        const bool ownTurn = acting == own && !play_.Game_[own].AutoPlay_;
        enableHand(ownTurn, game.Left_Sec_);
        if (ownTurn && view_) {
            view_->PlayerCard_GS_->HandCardState_Update();
            view_->InGameUI_GS_->HandCardState_Show(*view_->PlayerCard_GS_->HandCard_GS_);
        }
    }
    // Popups come last because they depend on Question_ and on the ask data filled in above. They
    // are shown to the acting player only.
    if (!view_ || acting != own) return;
    Panel_PopupManager_GS& popups = *view_->InGameUI_GS_->Panel_PopupManager_GS_;
    const auto left = static_cast<uint8_t>(Get_GiveSec());
    if (Question_ == Question::GoStop && AskGoStop_)
        popups.Show_GoStop(GS_POPUP_TYPE::GOSTOP_ASK, left, AskGoStop_->GoCount_, 0);
    if (Question_ == Question::Kukssang) popups.Show(GS_POPUP_TYPE::KUKSSANG_ASK, left, {}, nullptr);
    if (Question_ == Question::ChooseCardTwo && AskChooseTwo_) {
        // The routine is kept in its member so that Receive_ChooseCardTwo can stop it when an
        // answer arrives first.
        EM_Coroutine_SelectTwoCard_ =
            startRoutine(EM_SELECT_TWO_CARD(left, AskChooseTwo_->TwoCards1_, AskChooseTwo_->TwoCards2_));
    }
}

void InGameManager_GS::RebuildTable(const SC_GOSTOP_SYNC_GAME& game) {
    if (!view_) return;
    TableCard_GS& floor = *view_->TableCard_GS_;
    PlayerCard_GS& own = *view_->PlayerCard_GS_;
    AnotherCard_GS& other = *view_->AnotherCard_GS_;
    // The deck must exist before anything else, because each card below is taken out of it rather
    // than created on its own.
    floor.Create_Deck();
    // Turns a card face up and hands it back, letting a null through so that it can wrap fromDeck
    // directly.
    const auto shown = [](const Ref<Node>& obj) {
        if (obj) Card_3D_GS::of(*obj)->Ani_FrontCard();
        return obj;
    };
    for (const FLOWER_CARD& card : presentCards(game.BoardCard_)) {
        if (const Ref<Node> obj = shown(fromDeck(floor, card, "floor card"))) {
            floor.Add_FirstCard(obj);
            Check_MissionCard(obj);
        }
    }
    for (const FLOWER_CARD& card : presentCards(game.ThisTurn_DrawCards_)) {
        if (const Ref<Node> obj = shown(fromDeck(floor, card, "played card"))) floor.AddCard(obj, 0);
    }
    for (const FLOWER_CARD& card : presentCards(game.ThisTurn_TurnCards_)) {
        if (const Ref<Node> obj = shown(fromDeck(floor, card, "turned card"))) floor.AddCard(obj, 0);
    }
    floor.Reposition();
    floor.JoinTableCard();
    const int ownSeat = play_.MySeatIndex_;
    const int otherSeat = PlayManager_GS::otherSeat(ownSeat);
    for (const FLOWER_CARD& card : presentCards(game.MyHandCard_)) {
        if (const Ref<Node> obj = shown(fromDeck(floor, card, "hand card"))) {
            own.Add_HandCard(obj, 0);
            Check_MissionCard(obj);
        }
    }
    // Placeholders left from earlier bombs fill places in the hand like real cards, so they are
    // put back by count.
    for (int placeholder = 0; placeholder < game.Cur_Empty_[ownSeat]; ++placeholder) {
        if (const Ref<Node> obj = shown(fromDeck(floor, bombCard(), "empty card"))) own.Add_HandCard(obj, 0);
    }
    // The opponent's hand is known only by size: the starting hand less the draws made, plus
    // placeholders. With 4 draws and 2 placeholders that is the starting count minus 2. The clamp
    // applies before the placeholders are added, so too many draws cannot eat into them.
    const int otherHand =
        std::max(DEFINE_VAL::GOSTOP_HAND_CARD_COUNT - game.DrawCount_[otherSeat], 0) + game.Cur_Empty_[otherSeat];
    for (int back = 0; back < otherHand; ++back) {
        // These cards skip the face-up step, as the filler says nothing about what the opponent
        // really holds.
        if (const Ref<Node> obj = fromDeck(floor, kFillerCard, "opponent hand card")) other.Add_HandCard(obj, 0);
    }
    for (const FLOWER_CARD& card : presentCards(game.GotCard_)) {
        if (const Ref<Node> obj = fromDeck(floor, card, "own captured card")) own.Add_GotCard(true, obj, 0);
    }
    for (const FLOWER_CARD& card : presentCards(game.GotCard_Other_)) {
        if (const Ref<Node> obj = fromDeck(floor, card, "opponent captured card")) other.Add_GotCard(true, obj, 0);
    }
    own.Reposition_HandCard();
    other.Reposition_HandCard();
    own.Reposition_GotCard();
    other.Reposition_GotCard();
    view_->InGameUI_GS_->SetSequence(game.GameSEq_);
    view_->InGameUI_GS_->Nagaro_Bonus_X2(game.NagariCount_ != 0);
    for (int seat = 0; seat < PlayManager_GS::kSeatCount; ++seat) {
        Set_GoCount(seat, game.GoCount_[seat]);
        Set_ShakeCount(seat, game.ShakeCount_[seat]);
        Set_FuckCount(seat, game.FuckCount_[seat]);
        Set_Score(seat, game.Score_[seat]);
        // Both 1 and 2 count as auto-play here; any other value switches it off.
        Set_AutoPlay(seat, game.IsAuto_[seat] == 1 || game.IsAuto_[seat] == 2);
    }
    if (isAutoPlay(ownSeat)) view_->InGameUI_GS_->Panel_AutoPlayStop_GS_->Show();
    Set_PeeCount();
    refreshBak();
}

}  // namespace zelk
