// The player's decisions: go or stop, a shake, the kukssang card, four of a month, and the first turn's ppeok; and the
// combos that captures make.

#include "engine/core/random.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/saturating.h"
#include "games/gostop/in_game_manager_gs.h"
#include "games/gostop/view/card_3d_gs.h"
#include "games/gostop/view/character_gs.h"
#include "games/gostop/view/effects_gs.h"
#include "games/gostop/view/play_sound_manager_gs.h"
#include "games/gostop/view/table_view_gs.h"

namespace zelk {
namespace {

// The popup manager may not exist, so it is tested first. The receivers below call this before
// they look at view_, so the circle goes away even at a table with no view; the view's own circle
// is put out separately.
void hideWaitCircle() {
    if (const auto popups = PopupManager::GetInst()) popups->OnOffWaitCircle(false);
}

}  // namespace

// Combos

// The set a card would add to for the side, when the side holds two or more of that set already; PEE for none.
FLOWER_CARD_ATTRI InGameManager_GS::Check_Jokbo(const FLOWER_CARD& card, bool bMy) const {
    // The card itself is not counted, only what the side holds. With two HONG ribbons held, a
    // third gives HONGDAN; with one held the answer is PEE. A missing side also gives PEE.
    const SideCards_GS* cards = side(bMy);
    if (!cards) return FLOWER_CARD_ATTRI::PEE;
    const GotCard& piles = cards->GotCard_;
    const auto heldTwo = [](int held, FLOWER_CARD_ATTRI set) { return held >= 2 ? set : FLOWER_CARD_ATTRI::PEE; };
    switch (Get_FlowerCardType(card)) {
        case FLOWER_CARD_ATTRI::KWANG: return heldTwo(piles.KWANG_Count(), FLOWER_CARD_ATTRI::KWANG);
        case FLOWER_CARD_ATTRI::GURIM:
            // Only the birds of godori form a set among the GURIM cards; the others answer PEE
            // whatever the side holds.
            if (Get_GULIM_Type(card) != FLOWER_GULIM_TYPE::GODORI) return FLOWER_CARD_ATTRI::PEE;
            return heldTwo(piles.GODORI_Count(), FLOWER_CARD_ATTRI::GODORI);
        case FLOWER_CARD_ATTRI::DDI:
            switch (Get_DDI_Type(card)) {
                case FLOWER_DDI_TYPE::HONG:
                    return heldTwo(piles.DDI_TYPE_Count(FLOWER_DDI_TYPE::HONG), FLOWER_CARD_ATTRI::HONGDAN);
                case FLOWER_DDI_TYPE::CHUNG:
                    return heldTwo(piles.DDI_TYPE_Count(FLOWER_DDI_TYPE::CHUNG), FLOWER_CARD_ATTRI::CHUNGDAN);
                case FLOWER_DDI_TYPE::CHO:
                    return heldTwo(piles.DDI_TYPE_Count(FLOWER_DDI_TYPE::CHO), FLOWER_CARD_ATTRI::CHODAN);
                default: return FLOWER_CARD_ATTRI::PEE;
            }
        default: return FLOWER_CARD_ATTRI::PEE;
    }
}

// The set that a played or turned card adds to with the cards of its month that it takes, or PEE for none.
FLOWER_CARD_ATTRI InGameManager_GS::Check_DrawCard_GotCard_Jokbo(const FLOWER_CARD& card,
                                                                 std::span<const FLOWER_CARD> GotCard, bool bMy) const {
    // The taken cards are tried in order and the first that adds to a set decides. The played card
    // is tried last, and only if it takes at least one card of its own month, since without a
    // match it goes to no pile. Taken cards of other months are ignored.
    bool sameMonth = false;
    for (const FLOWER_CARD& got : GotCard) {
        if (got.Number_ != card.Number_) continue;
        sameMonth = true;
        if (const FLOWER_CARD_ATTRI set = Check_Jokbo(got, bMy); set != FLOWER_CARD_ATTRI::PEE) return set;
    }
    return sameMonth ? Check_Jokbo(card, bMy) : FLOWER_CARD_ATTRI::PEE;
}

// Speaks the cue of a set that the play is about to make, judged by the sets the side is one card short of: the
// played or turned card and the floor cards of its month, then the cards the turn takes. One cue a call, and each
// once a game at the table; the marks run five brights, godori, four brights, three brights, the red, blue and grass
// ribbons and three brights with the rain bright.
void InGameManager_GS::Play_Jokbo_Sound(bool bMy, uint8_t Score, std::span<const FLOWER_CARD> cards,
                                        std::span<const FLOWER_CARD> GotCard) {
    const SideCards_GS* side_ = side(bMy);
    if (!side_ || !view_) return;
    const std::vector<PopupData_GS> near = side_->GotCard_.Get_Jokbo_2_List();
    // With no set one card short there is nothing to announce, and the work below is spared.
    if (near.empty()) return;
    const auto nearHas = [&](GOSTOP_SCORE_TYPE set) {
        return std::ranges::any_of(near, [&](const PopupData_GS& each) { return each.Type == toInt(set); });
    };
    FlowerCards tested;
    for (const FLOWER_CARD& card : cards) {
        // Cards outside the twelve months, such as bonus cards, match nothing on the floor and
        // belong to no set.
        if (!isMonth(card.Number_)) continue;
        const FlowerCards month = view_->TableCard_GS_->Get_FLOWER_CARD_List(toInt(card.Number_));
        // A month with fewer than two cards on the floor is left out, so a lone card raises no
        // cue. Otherwise the card and the whole month are tested.
        if (month.size() < 2) continue;
        tested.push_back(card);
        tested.insert(tested.end(), month.begin(), month.end());
    }
    FlowerCards taken;
    for (const FLOWER_CARD& got : GotCard) {
        if (!isMonth(got.Number_)) continue;
        // Cards are compared by Attribution_, so one that came in through its month above is not
        // added a second time.
        if (std::ranges::none_of(tested,
                                 [&](const FLOWER_CARD& each) { return each.Attribution_ == got.Attribution_; }))
            taken.push_back(got);
    }
    tested.insert(tested.end(), taken.begin(), taken.end());

    // The index is both the set and its priority, lowest first. bJokBo_State_ and the switch below
    // use the same numbering, so the three must change together.
    std::array<bool, 8> cue{};
    for (const FLOWER_CARD& card : tested) {
        const FLOWER_CARD_ATTRI kind = Get_FlowerCardType(card);
        const bool bird = kind == FLOWER_CARD_ATTRI::GURIM && Get_GULIM_Type(card) == FLOWER_GULIM_TYPE::GODORI;
        // The place within the month decides what is looked for: ribbons only at 1, brights only
        // at 0, godori birds at both. A card at a higher place raises no cue.
        if (card.InSide_Number_ == 1) {
            const FLOWER_DDI_TYPE ribbon =
                kind == FLOWER_CARD_ATTRI::DDI ? Get_DDI_Type(card) : FLOWER_DDI_TYPE::NORMAL;
            if (bird && nearHas(GOSTOP_SCORE_TYPE::GODORI)) cue[1] = true;
            if (ribbon == FLOWER_DDI_TYPE::CHUNG && nearHas(GOSTOP_SCORE_TYPE::CHUNGDAN)) cue[5] = true;
            if (ribbon == FLOWER_DDI_TYPE::HONG && nearHas(GOSTOP_SCORE_TYPE::HONGDAN)) cue[4] = true;
            if (ribbon == FLOWER_DDI_TYPE::CHO && nearHas(GOSTOP_SCORE_TYPE::CHODAN)) cue[6] = true;
        } else if (card.InSide_Number_ == 0) {
            if (bird && nearHas(GOSTOP_SCORE_TYPE::GODORI)) cue[1] = true;
            if (!card.has(FLOWER_CARD_ATTRI::KWANG)) continue;
            for (const PopupData_GS& each : near) {
                if (each.Type != toInt(GOSTOP_SCORE_TYPE::KWANG)) continue;
                // Count is the number of brights already held, and the tested card would add one.
                // Three held raises slot 2 for four brights, and four held raises slot 0 for five.
                // With two held, slot 7 is used if the rain bright is the new card or is already
                // held, and slot 3 if not.
                if (each.Count == 2) {
                    const bool rain = card.Number_ == FLOWER_CARD_NUMBER::BE ||
                                      side_->is_KWANG_FindNumber_GotCard(toInt(FLOWER_CARD_NUMBER::BE));
                    cue[rain ? 7 : 3] = true;
                } else if (each.Count == 3) {
                    cue[2] = true;
                } else if (each.Count == 4) {
                    cue[0] = true;
                }
            }
        }
    }
    PlaySoundManager_GS& sounds = PlaySoundManager_GS::Instance();
    for (std::size_t set = 0; set < cue.size(); ++set) {
        // A set already announced is passed over and does not end the search. If godori and the
        // red ribbons are both raised and godori was spoken earlier, the red ribbons are spoken
        // now.
        if (!cue[set] || bJokBo_State_[set]) continue;
        bJokBo_State_[set] = true;
        // From a score of 7 the GS_MADE sound is started ahead of the cue of the set itself.
        if (Score >= 7) sounds.GS_MADE();
        switch (set) {
            case 0: sounds.GS_5KANG(); break;
            case 1: sounds.GS_GODORI(); break;
            case 2: sounds.GS_4KANG(); break;
            case 3: sounds.GS_3KANG(); break;
            case 4: sounds.GS_HONGDAN(); break;
            case 5: sounds.GS_CHUNGDAN(); break;
            case 6: sounds.GS_CHODAN(); break;
            default: sounds.GS_BI_3KANG(); break;
        }
        // Leaving after one cue keeps the other raised sets unmarked, so a later call can still
        // speak them.
        return;
    }
}

// Goes through the sets the side has made and shows each. Nothing here tests view_, so it must
// exist whenever the side has made a set.
void InGameManager_GS::Show_PopUpEffect_Jokbo(bool bMy) {
    const SideCards_GS* cards = side(bMy);
    if (!cards) return;
    for (const PopupData_GS& made : cards->Get_Jokbo_List()) {
        const auto type = static_cast<GOSTOP_SCORE_TYPE>(made.Type);
        const bool shown =
            view_->InGameUI_GS_->Panel_PopupEffect_Manager_GS_->Show_PopUpEffect_Jokbo(type, made.Count, bMy);
        // The character follows only an effect that was really shown, and only for the player's
        // own side. Among bright sets only five brights bring it out; three and four do not.
        if (!shown || !bMy) continue;
        if (type != GOSTOP_SCORE_TYPE::KWANG) {
            view_->Panel_Character_GS_->Show(GS_CHARACTER_ANI_TYPE::Char_DAN);
        } else if (made.Count >= 5) {
            view_->Panel_Character_GS_->Show(GS_CHARACTER_ANI_TYPE::Char_OH_KKANG);
        }
    }
}

void InGameManager_GS::showPpeokCharacter() {
    // A draw of zero gives Char_SSADA and any other Char_BBUCK, so the same event does not look
    // the same each time.
    view_->Panel_Character_GS_->Show(gameRandom().range(0, 2) == 0 ? GS_CHARACTER_ANI_TYPE::Char_SSADA
                                                                   : GS_CHARACTER_ANI_TYPE::Char_BBUCK);
}

// Adds up the cards of a set in both sides' piles. Both sides must exist, as neither is tested. A
// type not listed in the switch, the brights among them, counts as 0.
int InGameManager_GS::heldOfSet(GOSTOP_SCORE_TYPE set) const {
    int held = 0;
    for (const bool bMy : {false, true}) {
        const GotCard& piles = side(bMy)->GotCard_;
        switch (set) {
            case GOSTOP_SCORE_TYPE::HONGDAN: held += piles.DDI_TYPE_Count(FLOWER_DDI_TYPE::HONG); break;
            case GOSTOP_SCORE_TYPE::CHUNGDAN: held += piles.DDI_TYPE_Count(FLOWER_DDI_TYPE::CHUNG); break;
            case GOSTOP_SCORE_TYPE::CHODAN: held += piles.DDI_TYPE_Count(FLOWER_DDI_TYPE::CHO); break;
            case GOSTOP_SCORE_TYPE::GODORI: held += piles.GODORI_Count(); break;
            default: break;
        }
    }
    return held;
}

// A set one card short is told of while its last card is still to be had.
void InGameManager_GS::Show_PopUpEffect_2_Jokbo(bool bMy) {
    const SideCards_GS* cards = side(bMy);
    if (!cards) return;
    for (const PopupData_GS& near : cards->Get_Jokbo_2_List()) {
        const auto set = static_cast<GOSTOP_SCORE_TYPE>(near.Type);
        // Each of these sets has three cards. If one side holds two red ribbons and the other
        // none, the sum is 2 and the alert is shown; if the other side holds the third, the sum is
        // 3 and it is not. Brights count as 0 in heldOfSet, so they pass this test every time.
        if (heldOfSet(set) <= 2)
            view_->InGameUI_GS_->Panel_PopupEffect_Manager_GS_->Show_PopUpEffect_2_Jokbo(set, near.Count, bMy);
    }
}

// Once both sides hold more than two cards of a set, neither can make it.
void InGameManager_GS::hideSettledAlerts() {
    if (!view_) return;
    // The brights are left out because heldOfSet counts none for them. A sum of 3 ends the alert
    // both when the set is split between the sides and when one side has completed it.
    for (const GOSTOP_SCORE_TYPE set : {GOSTOP_SCORE_TYPE::CHUNGDAN, GOSTOP_SCORE_TYPE::HONGDAN,
                                        GOSTOP_SCORE_TYPE::CHODAN, GOSTOP_SCORE_TYPE::GODORI}) {
        if (heldOfSet(set) > 2) view_->InGameUI_GS_->Panel_PopupEffect_Manager_GS_->Hide_PopUpEffect_2_Jokbo(set);
    }
}

// Go or stop

void InGameManager_GS::Receive_AskChooseGoStop(const SC_GOSTOP_ASK_CHOOSE_GO_STOP& question) {
    // Any earlier question is closed before the new one is opened; the other way round, the new
    // one would be closed again. The go count and score are stored even with no view.
    closeQuestion();
    ask(Question::GoStop, question.SeatIndex_, question.GiveSec_);
    AskGoStop_ = question;
    PlayManager_GS::SeatGame& seat = *play_.seatGame(question.SeatIndex_);
    seat.GoCount_ = question.GoCount_;
    seat.Score_ = question.Score_;
    if (!view_) return;
    // Stopping the earlier routine keeps two of them from waiting side by side and each opening a
    // popup.
    EM_Coroutine_AskChooseGoStop_.stop();
    EM_Coroutine_AskChooseGoStop_ = startRoutine(EM_Receive_AskChooseGoStop(question));
}

// Holds the popup back until nothing covers it: first a mission update that holds questions and
// the mission result message, then cards still in motion.
Routine InGameManager_GS::EM_Receive_AskChooseGoStop(SC_GOSTOP_ASK_CHOOSE_GO_STOP question) {
    Panel_PopupManager_GS& popups = *view_->InGameUI_GS_->Panel_PopupManager_GS_;
    co_await until(
        [this, &popups] { return !EM_Coroutine_Mission_Update_.running() && !popups.isShow_MissionResult(); });
    // If the cards are already at rest the popup comes after 0.1 second. If the routine had to
    // wait for them, the pause is 0.5 second, so the player can see where they landed.
    double pause = 0.1;
    while (bDrawCards_) {
        pause = 0.5;
        co_await nextFrame();
    }
    co_await seconds(pause);
    // The time is read again after the waits, not taken from the message, so the clock and the
    // popup both start from what Get_GiveSec gives at this moment.
    StartTimer(question.SeatIndex_, Get_GiveSec());
    const auto left = static_cast<uint8_t>(Get_GiveSec());
    if (play_.isOwnSeat(question.SeatIndex_)) {
        popups.Show_GoStop(GS_POPUP_TYPE::GOSTOP_ASK, left, question.GoCount_, question.CanGetChip_);
        Set_GoCount(question.SeatIndex_, question.GoCount_);
        Set_Score(question.SeatIndex_, question.Score_);
    } else {
        popups.Show_MSG(GS_POPUP_TYPE::GOSTOP_MSG, left, question.CanGetChip_);
    }
    co_await seconds(0.2);
    // The empty handle shows that no question is waiting, so a later stop does not refer to a
    // finished routine.
    EM_Coroutine_AskChooseGoStop_ = {};
}

// Records the answer first, so that the seat's state is right even with no view, and then clears
// the question from the screen.
void InGameManager_GS::Receive_ChooseGoStop(const SC_GOSTOP_RST_CHOOSE_GO_STOP& chosen) {
    hideWaitCircle();
    closeQuestion();
    PlayManager_GS::SeatGame& seat = *play_.seatGame(chosen.SeatIndex_);
    seat.GoCount_ = chosen.GoCount_;
    seat.Score_ = chosen.Score_;
    if (!view_) return;
    view_->OnOffWaitCircle(false);
    // The answer can arrive while the routine is still waiting for cards or a mission message.
    // Without the stop, its popup would open for a question that is already settled.
    EM_Coroutine_AskChooseGoStop_.stop();
    EM_Coroutine_AskChooseGoStop_ = {};
    StopTimer(chosen.SeatIndex_);
    view_->InGameUI_GS_->Panel_PopupManager_GS_->Hide_All();
    Panel_PopupEffect_Manager_GS& effects = *view_->InGameUI_GS_->Panel_PopupEffect_Manager_GS_;
    const bool own = play_.isOwnSeat(chosen.SeatIndex_);
    // A go by the player takes down the looser effect. A go by the other seat brings it up from
    // the third on; the first and second leave it as it is. A stop takes it down whoever called
    // it.
    if (chosen.IsGoStop_ == GOSTOP_RESULT::GO) {
        effects.Show_Effect_GoCount(chosen.GoCount_, own);
        if (own) {
            effects.Hide_Effect_Looser();
        } else if (chosen.GoCount_ >= 3) {
            effects.Show_Effect_Looser(chosen.GoCount_);
        }
    } else {
        effects.Show_Effect_Stop();
        effects.Hide_Effect_Looser();
    }
    Set_GoCount(chosen.SeatIndex_, chosen.GoCount_);
    Set_Score(chosen.SeatIndex_, chosen.Score_);
}

// Shake

void InGameManager_GS::Receive_Shake(const SC_GOSTOP_RST_SHAKE& shake) {
    hideWaitCircle();
    PlayManager_GS::SeatGame& seat = *play_.seatGame(shake.SeatIndex_);
    seat.ShakeCount_ = shake.ShakeCount_;
    // The seat's clock starts afresh with the seconds in the message, since the seat still has its
    // card to play. This comes before the test for a view, so it happens in either case.
    StartTimer(shake.SeatIndex_, shake.GiveSec_);
    const bool own = play_.isOwnSeat(shake.SeatIndex_);
    if (own) enableHand(false, 0);
    if (!view_) return;
    view_->OnOffWaitCircle(false);
    if (own) view_->InGameUI_GS_->HandCardState_Hide();
    Set_TurnStop(shake.SeatIndex_);
    Set_ShakeCount(shake.SeatIndex_, shake.ShakeCount_);
    Panel_PopupManager_GS& popups = *view_->InGameUI_GS_->Panel_PopupManager_GS_;
    // Only the player's own seat, and only when it is not on auto-play, sends the draw from here.
    // It is sent before the popups are hidden and the shake result takes their place.
    if (own && !isAutoPlay(shake.SeatIndex_)) popups.GS_Send_DrawCard();
    popups.Hide_All();
    popups.Show(GS_POPUP_TYPE::SHAKE_RST, 1, shake.Cards_, nullptr);
}

// The kukssang card

void InGameManager_GS::Receive_Ask_Choose_Kukssang(const SC_GOSTOP_ASK_CHOOSE_KUKSSANG& question) {
    closeQuestion();
    ask(Question::Kukssang, question.SeatIndex_, question.Sec_);
    if (view_) startRoutine(EM_Receive_Ask_Choose_Kukssang(question));
}

// Waits as the go or stop question does, first for mission messages and then for moving cards, but
// adds no pause of its own. The clock again starts from the time read after the waits.
Routine InGameManager_GS::EM_Receive_Ask_Choose_Kukssang(SC_GOSTOP_ASK_CHOOSE_KUKSSANG question) {
    Panel_PopupManager_GS& popups = *view_->InGameUI_GS_->Panel_PopupManager_GS_;
    co_await until(
        [this, &popups] { return !EM_Coroutine_Mission_Update_.running() && !popups.isShow_MissionResult(); });
    co_await until([this] { return !bDrawCards_; });
    StartTimer(question.SeatIndex_, Get_GiveSec());
    const auto left = static_cast<uint8_t>(Get_GiveSec());
    if (play_.isOwnSeat(question.SeatIndex_)) {
        popups.Show(GS_POPUP_TYPE::KUKSSANG_ASK, left, {}, nullptr);
    } else {
        popups.Show_MSG(GS_POPUP_TYPE::KUKSSANG_MSG, left, 0);
    }
    co_await nextFrame();
}

void InGameManager_GS::Receive_Choose_Kukssang(const SC_GOSTOP_RST_CHOOSE_KUKSSANG& chosen) {
    hideWaitCircle();
    closeQuestion();
    if (!view_) {
        // Only the choice of PEE changes the score, so with no view it is the one case with
        // something to store.
        if (chosen.Choose_ == KUKSSANG_TYPE::SELECT_PEE) play_.seatGame(chosen.SeatIndex_)->Score_ = chosen.Score_;
        return;
    }
    view_->OnOffWaitCircle(false);
    view_->InGameUI_GS_->Panel_PopupManager_GS_->Hide_All();
    StopTimer(chosen.SeatIndex_);
    const bool own = play_.isOwnSeat(chosen.SeatIndex_);
    if (chosen.Choose_ == KUKSSANG_TYPE::SELECT_GURIM) {
        // Kept as a GURIM, the card stays where it is and gets a pin. If the side has no such
        // card, no pin is set.
        if (const Ref<Node> card = side(own)->Get_Kukssang()) view_->InGameUI_GS_->Set_IconPin(true, own, card);
    }
    if (chosen.Choose_ == KUKSSANG_TYPE::SELECT_PEE) {
        // The pin goes first, because the card it marks is about to leave its place. The pee count
        // is refreshed 0.2 second later, when the move has had time to end, while the score is set
        // at once.
        view_->InGameUI_GS_->Set_IconPin(false, false, {});
        side(own)->KukssangMove();
        after(0.2, [this] { Set_PeeCount(); });
        Set_Score(chosen.SeatIndex_, chosen.Score_);
        refreshBak();
    }
}

// Four of a month dealt

void InGameManager_GS::Receive_Ask_Choose_Chongtong(const SC_GOSTOP_ASK_CHOOSE_CHONGTONG& question) {
    closeQuestion();
    // The question and its seat are recorded directly and no seat timer is started; the seconds go
    // only to the popup, which opens at once without waiting for animations.
    Question_ = Question::Chongtong;
    QuestionSeat_ = question.SeatIndex_;
    AskChongtong_ = question;
    if (!view_) return;
    Panel_PopupManager_GS& popups = *view_->InGameUI_GS_->Panel_PopupManager_GS_;
    if (play_.isOwnSeat(question.SeatIndex_)) {
        popups.Show(GS_POPUP_TYPE::CARD_4_ASK, question.Sec_, question.Card_, nullptr);
    } else {
        popups.Show_MSG(GS_POPUP_TYPE::CHONGTONG_MSG, question.Sec_, 0);
    }
}

void InGameManager_GS::Receive_Choose_Chongtong(const SC_GOSTOP_RST_CHOOSE_CHONGTONG& chosen) {
    closeQuestion();
    if (!view_) return;
    view_->OnOffWaitCircle(false);
    // The four cards are shown only when the other seat wins with them; the player's own were
    // already shown in the question.
    if (!play_.isOwnSeat(chosen.WinIndex_))
        view_->InGameUI_GS_->Panel_PopupManager_GS_->Show(GS_POPUP_TYPE::CARD_4_RST, 1, chosen.Card_, nullptr);
}

// The first turn's ppeok

void InGameManager_GS::Receive_First_Fuck(const SC_GOSTOP_RST_FIRST_FUCK& ppeok) {
    // With no view the count and balances are stored at once. Otherwise the routine does the same
    // one second later, together with the effect. Empty seats keep their chips untouched.
    if (!view_) {
        play_.seatGame(ppeok.SeatIndex_)->FuckCount_ = 1;
        for (int seat = 0; seat < PlayManager_GS::kSeatCount; ++seat) {
            if (play_.isSeatTaken(seat)) play_.SeatInfo_[seat].CurChip_ = ppeok.Balance_[seat];
        }
        return;
    }
    startRoutine(EM_Receive_First_Fuck(ppeok));
}

Routine InGameManager_GS::EM_Receive_First_Fuck(SC_GOSTOP_RST_FIRST_FUCK ppeok) {
    co_await seconds(1.0);
    // The balances are only shown; the chips themselves change with the result.
    for (int seat = 0; seat < PlayManager_GS::kSeatCount; ++seat) {
        if (play_.isSeatTaken(seat)) play_.SeatInfo_[seat].CurChip_ = ppeok.Balance_[seat];
        // A seat may have no widget, so the shown balance is changed only where there is one.
        // EM_GameResult sets the chips again from the result of the game.
        if (SeatInfo_GS* shown = widget(seat)) shown->SetMoney(ppeok.Balance_[seat]);
    }
    Set_FuckCount(ppeok.SeatIndex_, 1);
    int64_t amount = ppeok.GetChip_;
    if (play_.isOwnSeat(ppeok.SeatIndex_)) {
        showPpeokCharacter();
    } else {
        // The player sees the other seat's gain as a loss: 500 becomes -500. The saturating form
        // matters at the lowest int64_t value, whose plain negation would overflow.
        amount = saturatingSub(0, amount);
    }
    const Ref<Node> card = view_->TableCard_GS_->GetCard(ppeok.Card_);
    // If the card is no longer on the floor, the effect is placed at the origin.
    view_->InGameUI_GS_->Panel_PopupEffect_Manager_GS_->Show_Effect_First_Fuck(
        amount, card ? view_->canvasPointOf(*card) : Vec2(0));
}

}  // namespace zelk
