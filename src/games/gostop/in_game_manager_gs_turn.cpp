// A turn: the question to play, the played card and the deck card, captures and steals, the choice between two
// floor cards, and a bonus card played.

#include <map>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/popup/popup_manager.h"
#include "games/gostop/in_game_manager_gs.h"
#include "games/gostop/model/const_values_gs.h"
#include "games/gostop/view/card_3d_gs.h"
#include "games/gostop/view/character_gs.h"
#include "games/gostop/view/effects_gs.h"
#include "games/gostop/view/play_sound_manager_gs.h"
#include "games/gostop/view/table_view_gs.h"
#include "widgets/effects/camera_shake.h"
#include "widgets/pools/gostop_pools.h"

namespace zelk {
namespace {

using enum GOSTOP_DRAW_TYPE;

void hideTurnWaitCircle() {
    if (const auto popups = PopupManager::GetInst()) popups->OnOffWaitCircle(false);
}

void pushToPool(const Ref<Node>& obj) {
    // Null is allowed, so callers can pass on the result of a failed pop without a test.
    if (obj) InstanceManager_GS::GetInst()->PushCard_3D_GS(obj);
}

// Counts the cards of each month and looks for exactly four. Four cards of one month give true;
// two pairs of different months give 2 and 2, so false. Callers use it on captured cards to pick
// the voice line.
bool anyMonthFourTimes(std::span<const FLOWER_CARD> cards) {
    std::map<FLOWER_CARD_NUMBER, int> months;
    for (const FLOWER_CARD& card : presentCards(cards)) ++months[card.Number_];
    return std::ranges::any_of(months, [](const auto& each) { return each.second == 4; });
}

// clang-format off
constexpr std::string_view kChoicePlaceholderMissing = "===폭탄(빈) 카드 생성========= EM_Receive_DrawCard === Add_HandCard ConstFunctions_GS.CardMake_2D_GS - NULL";
// clang-format on

bool isMonthCard(const FLOWER_CARD& card) {
    return isMonth(card.Number_);
}

}  // namespace

// Asking a seat to play

void InGameManager_GS::Receive_AskDrawCard(const SC_GOSTOP_ASK_DRAW_CARD& turn) {
    // The model learns of the question and the acting seat at once, while the timer, hand and turn
    // mark wait in EM_Receive_AskDrawCard until earlier clips are over. Without a view there are
    // no clips, so the turn is set directly.
    hideTurnWaitCircle();
    if (view_) view_->OnOffWaitCircle(false);
    closeQuestion();
    ask(Question::DrawCard, turn.SeatIndex_, turn.GiveSec_);
    play_.ActionIndex_ = turn.SeatIndex_;
    // The own-seat test comes first, so the opponent's auto-play never matters for the hand.
    HandEnabled_ = play_.isOwnSeat(turn.SeatIndex_) && !play_.Game_[turn.SeatIndex_].AutoPlay_;
    if (!view_) {
        Set_Turn(turn.SeatIndex_);
        return;
    }
    // An earlier ask may still be waiting for clips; stopping it keeps two routines from setting
    // the turn one after the other.
    EM_Coroutine_AskDrawCard_.stop();
    EM_Coroutine_AskDrawCard_ = startRoutine(EM_Receive_AskDrawCard(turn));
}

// The message is taken by value because the routine goes on after the handler that received it has
// returned. The same holds for the other routines started from a message.
Routine InGameManager_GS::EM_Receive_AskDrawCard(SC_GOSTOP_ASK_DRAW_CARD ask) {
    // bDrawCards_ is held by whichever card sequence is running, so the turn is not offered while
    // cards are still moving.
    co_await until([this] { return !bDrawCards_; });
    co_await until([this] { return play_.Mission_.Status_ == GOSTOP_MISSION_STATUS::NONE || !missionAnimating(); });
    // The time is asked for after the waits above and not taken from the message, which was
    // received earlier.
    StartTimer(ask.SeatIndex_, Get_GiveSec());
    view_->InGameUI_GS_->Panel_PopupManager_GS_->Hide();
    if (play_.isOwnSeat(ask.SeatIndex_)) {
        // Auto-play is tested again here because it may have been switched while the routine
        // waited.
        if (!isAutoPlay(play_.MySeatIndex_)) {
            co_await seconds(0.2);
            enableHand(true, static_cast<uint8_t>(Get_GiveSec()));
            view_->PlayerCard_GS_->HandCardState_Update();
            view_->InGameUI_GS_->HandCardState_Show(*view_->PlayerCard_GS_->HandCard_GS_);
        } else {
            view_->InGameUI_GS_->HandCardState_Hide();
            enableHand(false, 0);
        }
    }
    Set_Turn(ask.SeatIndex_);
    refreshBak();
    EM_Coroutine_AskDrawCard_ = {};
}

// The played card and the deck card

void InGameManager_GS::Receive_DrawCard(const SC_GOSTOP_RST_DRAW_CARD& turn) {
    // Closes the turn before showing the play: question, pending ask, hand and timer all end here.
    // With a view, the counts and scores are left to the end of EM_Receive_DrawCard, so that they
    // change when the cards have settled; without one they are written at once.
    closeQuestion();
    bKOONG_ZZAK_ = false;
    // An ask still waiting would otherwise open the hand again after the card has been played.
    EM_Coroutine_AskDrawCard_.stop();
    EM_Coroutine_AskDrawCard_ = {};
    hideTurnWaitCircle();
    if (view_) view_->OnOffWaitCircle(false);
    PlayManager_GS::SeatGame& seat = *play_.seatGame(turn.SeatIndex_);
    // Playing a placeholder puts no real card down, so it does not count as a draw. RebuildTable
    // subtracts draws from the starting hand in the same sense.
    if (turn.DrawType_ != EMPTY) ++seat.DrawCount_;
    if (play_.isOwnSeat(turn.SeatIndex_)) {
        for (const FLOWER_CARD& played : presentCards(turn.DrawCard_)) {
            const auto held = std::ranges::find(play_.MyHandCard_, played.Identifier_, &FLOWER_CARD::Identifier_);
            // The slot is blanked and not removed, so the other cards keep their places in the
            // array. presentCards leaves the blank out later.
            if (held != play_.MyHandCard_.end()) *held = {};
        }
        if (view_) view_->InGameUI_GS_->HandCardState_Hide();
        enableHand(false, 0);
    }
    Set_TurnStop(turn.SeatIndex_);
    StopTimer(turn.SeatIndex_);
    if (!view_) {
        seat.GoCount_ = turn.GoCount_;
        seat.ShakeCount_ = turn.ShakeCount_;
        seat.FuckCount_ = turn.FuckCount_;
        play_.TakeScores(turn.Score_);
        return;
    }
    startRoutine(EM_Receive_DrawCard(turn));
}

// Shows an effect for each given card whose month this side has noted in FUCK_Card_Number_List. If
// the list holds 5, a later card of month 5 matches and one of month 6 does not. bVoiceSound may
// be null; it is only ever raised, so a caller can gather the result over several calls.
void InGameManager_GS::JaFuck(std::span<const FLOWER_CARD> cards, bool bMy, bool* bVoiceSound) {
    const SideCards_GS& cardsOfSide = *side(bMy);
    if (cardsOfSide.FUCK_Card_Number_List.empty()) return;
    for (const FLOWER_CARD& card : presentCards(cards)) {
        if (std::ranges::find(cardsOfSide.FUCK_Card_Number_List, toInt(card.Number_)) ==
            cardsOfSide.FUCK_Card_Number_List.end())
            continue;
        // The effect is placed at the card on the floor, so this must run before the captures take
        // the card away. A card not found there puts the effect at the origin.
        const Ref<Node> onFloor = view_->TableCard_GS_->GetCard(card);
        view_->InGameUI_GS_->Panel_PopupEffect_Manager_GS_->Show_Effect_JaFuck(onFloor ? view_->canvasPointOf(*onFloor)
                                                                                       : Vec2(0));
        if (bVoiceSound) *bVoiceSound = true;
    }
}

// Plays one turn in order: the played card, the deck card, captures, steals, and last the counts
// and scores. Each part is awaited, since the next one looks for cards where the last one left
// them. bDrawCards_ stays up throughout and holds back the next ask.
Routine InGameManager_GS::EM_Receive_DrawCard(SC_GOSTOP_RST_DRAW_CARD turn) {
    bDrawCards_ = true;
    Panel_PopupManager_GS& popups = *view_->InGameUI_GS_->Panel_PopupManager_GS_;
    // A shake popup is left to finish before any card moves.
    co_await until([&popups] { return !popups.isShow_Shake(); });
    bool bVoiceSound = false;
    const bool bMy = play_.isOwnSeat(turn.SeatIndex_);
    SideCards_GS& playing = *side(bMy);
    const FlowerCards DrawCard = presentCards(turn.DrawCard_);
    const FlowerCards TurnCard = presentCards(turn.TurnCard_);
    const FlowerCards GotCard = presentCards(turn.GotCard_);

    // An empty play uses up one placeholder. It never reaches the floor and goes straight back to
    // the pool.
    if (turn.DrawType_ == EMPTY) {
        Ref<Node> card_obj;
        if (bMy) {
            card_obj = view_->PlayerCard_GS_->PopCard_BOMB();
            co_await seconds(0.485);
            view_->PlayerCard_GS_->Play_Particle();
            co_await seconds(1.0);
        } else {
            card_obj = view_->AnotherCard_GS_->PopCard_HandCard(bombCard(), 0);
            co_await seconds(0.2);
        }
        pushToPool(card_obj);
    } else {
        co_await EM_DrawCard(DrawCard, GotCard, turn.DrawType_, bMy, Get_Score(turn.SeatIndex_));
        JaFuck(DrawCard, bMy, &bVoiceSound);
        co_await EM_Placeholders(turn.DrawType_, DrawCard, bMy, true);
    }

    // After an empty play there is no month to pass on, so NONE stands in for it.
    co_await EM_TurnCard(turn.TurnResult_, turn.FuckCount_, TurnCard, GotCard,
                         DrawCard.empty() ? FLOWER_CARD_NUMBER::NONE : DrawCard.front().Number_, bMy,
                         Get_Score(turn.SeatIndex_));
    bool bGotCard = !GotCard.empty();
    if (!bGotCard) {
        PlaySoundManager_GS::Instance().GS_DONT_EAT_ANYTHING();
        co_await seconds(0.5);
    }
    // Comes before EM_Captures, while the turned card is still on the floor and can be located.
    JaFuck(TurnCard, bMy, &bVoiceSound);
    // One voice line a turn: if JaFuck has already claimed it, the four-of-a-month line is
    // skipped, and EM_Steals is told to keep quiet too.
    if (!bVoiceSound && anyMonthFourTimes(GotCard)) {
        PlaySoundManager_GS::Instance().GS_EAT_BBUCK();
        bVoiceSound = true;
    }
    co_await seconds(0.1);
    if (turn.IsClear_ == 1) {
        view_->InGameUI_GS_->Panel_PopupEffect_Manager_GS_->Show_Effect_PanClear();
        co_await seconds(0.1);
    }
    co_await EM_Captures(GotCard, bMy, 0.1f);
    if (bGotCard) co_await seconds(0.295);
    view_->PlayerCard_GS_->Reposition_GotCard();
    view_->AnotherCard_GS_->Reposition_GotCard();
    view_->TableCard_GS_->Reposition();
    co_await EM_Steals(presentCards(turn.StealCard_), bMy, bVoiceSound, false, 0.1);
    view_->PlayerCard_GS_->Reposition_HandCard();
    view_->AnotherCard_GS_->Reposition_HandCard();
    view_->PlayerCard_GS_->Reposition_GotCard();
    view_->AnotherCard_GS_->Reposition_GotCard();
    co_await seconds(0.2);

    Set_PeeCount();
    // The month is noted only after both JaFuck calls, so the play that leaves the stack does not
    // count as taking it.
    if (turn.TurnResult_ == GOSTOP_TURN_RESULT::FUCK) {
        for (const FLOWER_CARD& card : DrawCard) playing.FUCK_Card_Number_List.push_back(toInt(card.Number_));
    }
    // Until here Get_Score gave the score from before the play, which is what EM_DrawCard and
    // EM_TurnCard were given for their combo checks.
    Set_GoCount(turn.SeatIndex_, turn.GoCount_);
    Set_ShakeCount(turn.SeatIndex_, turn.ShakeCount_);
    Set_FuckCount(turn.SeatIndex_, turn.FuckCount_);
    Set_Score(0, turn.Score_[0]);
    Set_Score(1, turn.Score_[1]);
    refreshBak();
    hideSettledAlerts();
    // Must be reached on every full run, as EM_Receive_AskDrawCard waits for it before offering
    // the next turn.
    bDrawCards_ = false;
}

// Moves the played cards from the hand to the floor, then waits long enough for the last clip to
// end. The clip is chosen card by card: a plain throw, a hit when the month lies on the floor, or
// a long special throw when the card completes a combo.
Routine InGameManager_GS::EM_DrawCard(FlowerCards DrawCard, FlowerCards GotCard, GOSTOP_DRAW_TYPE DrawType, bool bMy,
                                      uint8_t Score) {
    double t = 0.726;
    // The earliest moment for the bomb effect, fixed at the start so that the pauses between the
    // cards count towards it.
    const double bomb = gameClock().now() + 0.495;
    for (const FLOWER_CARD& card : DrawCard) {
        // Combos are looked at only from a score of 7. PEE here means that there is no combo to
        // show.
        const FLOWER_CARD_ATTRI combo =
            Score >= 7 ? Check_DrawCard_GotCard_Jokbo(card, GotCard, bMy) : FLOWER_CARD_ATTRI::PEE;
        // Zero means that no card of the month is on the floor. A total count of 3 picks from a
        // separate set of hit clips.
        int hit = 0;
        if (Check_TableCard(card) >= 1)
            hit = Check_Card_TotalCount(card) == 3 ? Card_3D_GS::Random_Total_HitNumber()
                                                   : Card_3D_GS::Random_HitNumber();
        Ref<Node> obj;
        float d = 0.33f;
        // A combo card that hits nothing is still thrown plainly.
        if (combo == FLOWER_CARD_ATTRI::PEE || hit < 1) {
            t = 0.495;
            obj = bMy ? view_->PlayerCard_GS_->PopCard_HandCard(card, hit)
                      : view_->AnotherCard_GS_->PopCard_HandCard(card, hit);
        } else {
            // One of two special clips is picked at random. t is the wait after the loop and d the
            // travel time to the floor, so the two have to change together with the clip.
            const bool longer = gameRandom().range(0, 2) == 1;
            t = longer ? 1.518 : 1.32;
            d = longer ? 1.32f : 1.287f;
            const uint8_t type = longer ? 1 : 0;
            obj = bMy ? view_->PlayerCard_GS_->PopCard_Jokbo_HandCard(card, type)
                      : view_->AnotherCard_GS_->PopCard_Jokbo_HandCard(card, type);
            view_->InGameUI_GS_->Panel_PopupEffect_Manager_GS_->Show_Effect_Made();
        }
        if (!obj) {
            log::warning("낸 카드  꺼내오기 에러 !!!!! bMy : {} {}{} , {}", bMy, toInt(card.Number_),
                         card.InSide_Number_, card.Identifier_);
            // A card missing from the hand is logged and skipped; the rest of the play still goes
            // ahead.
            continue;
        }
        Check_MissionCard(obj);
        if (bMy) {
            view_->TableCard_GS_->AddCard(obj, d);
        } else {
            view_->TableCard_GS_->AddCard(obj, d, 0.1f);
        }
        // Several cards are spaced out, whereas a single normal card needs no gap.
        if (DrawType != NORMAL) co_await seconds(0.1);
    }
    if (DrawType == NORMAL) {
        // The old state is saved before the sound call, so EM_TurnCard can put it back if the turn
        // captures no month card.
        bJokBo_State_Old_ = bJokBo_State_;
        Play_Jokbo_Sound(bMy, Score, DrawCard, {});
    }
    if (DrawType == BOMB) {
        // Three bomb cards use about 0.3 of the 0.495 seconds in pauses, so about 0.195 is waited
        // here. The 0.2 after the effect then comes off t: from 0.495, 0.295 is left for the final
        // wait.
        if (gameClock().now() < bomb) co_await seconds(bomb - gameClock().now());
        const int n = static_cast<int>(DrawCard.size());
        const Ref<Node> first = n > 0 ? view_->TableCard_GS_->GetCard(DrawCard.front()) : Ref<Node>{};
        view_->CameraShake_->Shake();
        view_->InGameUI_GS_->Panel_PopupEffect_Manager_GS_->Show_Effect_Bomb(
            first ? view_->canvasPointOf(*first) : Vec2(0), n);
        co_await seconds(0.2);
        if (t >= 0.2) t -= 0.2;
    }
    co_await seconds(t);
}

// After a bomb, gives the hand one placeholder for each card beyond the first. A bomb of 3 cards
// returns 2, so the hand shrinks by one, as with a normal play. Other plays leave at once.
// `turned` selects the animated deal of a finished turn; a pending choice passes false.
Routine InGameManager_GS::EM_Placeholders(GOSTOP_DRAW_TYPE DrawType, FlowerCards DrawCard, bool bMy, bool turned) {
    if (DrawType != BOMB || DrawCard.size() < 2) co_return;
    for (std::size_t each = 1; each < DrawCard.size(); ++each) {
        Ref<Node> placeholder;
        if (bMy) {
            placeholder = turned ? view_->TableCard_GS_->First_TurnCard_Deck(bombCard())
                                 : view_->TableCard_GS_->PopCard_Deck(bombCard());
            if (placeholder) {
                view_->PlayerCard_GS_->Add_HandCard(placeholder, turned ? 0.25f : 0.1f);
                if (!turned) Card_3D_GS::of(*placeholder)->Ani_FrontCard();
            }
        } else {
            placeholder = turned ? view_->TableCard_GS_->PopCard_Deck_Hand(bombCard())
                                 : view_->TableCard_GS_->PopCard_Deck(bombCard());
            if (placeholder) view_->AnotherCard_GS_->Add_HandCard(placeholder, turned ? 0.2f : 0.1f);
        }
        if (!placeholder) {
            // A choice's placeholders come without animation, and a missing one costs no wait.
            if (!turned) {
                log::warning("{}", kChoicePlaceholderMissing);
                continue;
            }
            log::warning(
                "===폭탄(빈) 카드 생성========= EM_Receive_DrawCard === Add_HandCard PopCard_Deck_Hand - NULL");
        }
        co_await seconds(0.1);
    }
    // Only the own hand is closed up here. EM_Receive_DrawCard arranges the opponent's at its end.
    if (bMy) {
        co_await seconds(turned ? 0.15 : 0.1);
        view_->PlayerCard_GS_->Reposition_HandCard();
    }
}

// Turns the deck cards onto the floor one at a time. For each, T is the whole clip and H the part
// until the card lands, so effects can appear between the two waits. H must not exceed T.
Routine InGameManager_GS::EM_TurnCard(GOSTOP_TURN_RESULT TurnResult, uint8_t FuckCount, FlowerCards TurnCard,
                                      FlowerCards GotCard, FLOWER_CARD_NUMBER Number, bool bMy, uint8_t Score) {
    TableCard_GS& floor = *view_->TableCard_GS_;
    // These three results have their own effect and therefore replace the combo sound.
    const bool announces = TurnResult == GOSTOP_TURN_RESULT::JJOK || TurnResult == GOSTOP_TURN_RESULT::FUCK ||
                           TurnResult == GOSTOP_TURN_RESULT::DDA_DDAK;
    for (const FLOWER_CARD& card : TurnCard) {
        FLOWER_CARD_ATTRI combo = FLOWER_CARD_ATTRI::PEE;
        bool own = false;
        if (Score >= 7) {
            combo = Check_DrawCard_GotCard_Jokbo(card, GotCard, bMy);
            // A special clip needs more than a combo: the turned card itself must be among those
            // captured.
            own = isTurnCardGot_Check(card, GotCard);
        }
        double T = 0.495;
        float H = 0.33f;
        Ref<Node> obj;
        // With nothing to hit, the card is turned with hit 0 and the plain times are kept.
        if (Check_TableCard(card) < 1) {
            obj = floor.TurnCard_Deck(card, 0);
        } else {
            const int hit = Check_Card_TotalCount(card) == 3 ? Card_3D_GS::Random_Total_HitNumber()
                                                             : Card_3D_GS::Random_HitNumber();
            if (combo != FLOWER_CARD_ATTRI::PEE && own && hit >= 1) {
                H = 1.0f;
                const bool longer = gameRandom().range(0, 2) == 1;
                // With H at 1.0, the longer clip leaves 0.188 seconds after landing and the
                // shorter one none.
                T = longer ? 1.188 : 1.0;
                obj = floor.TurnCard_Jokbo_Deck(card, longer ? 1 : 0);
                view_->InGameUI_GS_->Panel_PopupEffect_Manager_GS_->Show_Effect_Made();
            } else {
                obj = floor.TurnCard_Deck(card, hit);
            }
        }
        // A card that the deck did not give is passed over together with its waits.
        if (!obj) continue;
        Check_MissionCard(obj);
        floor.AddCard(Number, obj, H);
        Set_PeeCount();
        if (Number != FLOWER_CARD_NUMBER::BONUS) bKOONG_ZZAK_ = true;
        // If only non-month cards were captured, or none, the combo state goes back to the one
        // saved in EM_DrawCard.
        if (std::ranges::any_of(GotCard, isMonthCard)) {
            if (!announces && isMonthCard(card)) Play_Jokbo_Sound(bMy, Score, std::array{card}, GotCard);
        } else {
            bJokBo_State_ = bJokBo_State_Old_;
        }
        co_await seconds(H);
        // The card has landed by now. The month test keeps a bonus card turned on the way from
        // showing the result.
        if (announces && isMonthCard(card)) {
            view_->InGameUI_GS_->Panel_PopupEffect_Manager_GS_->Show_PopUpEffect_TurnResult(TurnResult, FuckCount,
                                                                                            view_->canvasPointOf(*obj));
            if (TurnResult == GOSTOP_TURN_RESULT::FUCK && bMy) showPpeokCharacter();
        }
        // The remainder of the clip: 0.495 less 0.33 is 0.165 seconds for a plain turn.
        co_await seconds(T - H);
    }
    co_await seconds(0.1);
}

// Moves captured cards from the floor to the side's pile one by one. Counts and combo effects are
// refreshed after each, so a combo shows as its last card arrives. `wait` is spent even for a card
// that was not found: four cards at 0.1 take 0.4 seconds.
Routine InGameManager_GS::EM_Captures(FlowerCards GotCard, bool bMy, float wait) {
    for (const FLOWER_CARD& card : GotCard) {
        if (const Ref<Node> obj = view_->TableCard_GS_->PopCard(card))
            side(bMy)->Add_GotCard(true, obj, 0.198f, 0.198f, 0.198f);
        co_await seconds(wait);
        Set_PeeCount();
        Show_PopUpEffect_Jokbo(bMy);
        Show_PopUpEffect_2_Jokbo(bMy);
    }
}

// The cards taken from the other side wait `beforeMove` after they are picked up: a turn's steals do, a choice's not.
Routine InGameManager_GS::EM_Steals(FlowerCards StealCard, bool bMy, bool bVoiceSound, bool eatsPpeok,
                                    double beforeMove) {
    int StealCard_Cnt = 0;
    CardObjects taken;
    for (const FLOWER_CARD& card : StealCard) {
        // Adds up Score_ and not the number of cards: a card of 1 and one of 2 give 3. A card
        // missing from the pile still counts towards the sum but is not moved.
        StealCard_Cnt += card.Score_;
        // All cards are picked up before any is added, so they leave together after the pause.
        if (const Ref<Node> obj = side(!bMy)->PopCard_GotCard(card)) taken.push_back(obj);
    }
    if (!taken.empty() && beforeMove > 0) co_await seconds(beforeMove);
    // The sound gives way to any voice line already played for the same turn.
    if (StealCard_Cnt != 0 && !bVoiceSound && !eatsPpeok) PlaySoundManager_GS::Instance().GS_GET_ENERMY_PI();
    view_->InGameUI_GS_->Panel_PopupEffect_Manager_GS_->Show_Effect_PeeCount(StealCard_Cnt, bMy);
    if (taken.empty()) co_return;
    for (const Ref<Node>& obj : taken) side(bMy)->Add_GotCard(false, obj, 0.2f);
    view_->TableCard_GS_->Reposition();
    Set_PeeCount();
    co_await seconds(0.2);
}

// Choosing one of two floor cards

void InGameManager_GS::Receive_AskChooseCardTwo(const SC_GOSTOP_ASK_CHOOSE_CARD_TWO& choice) {
    // Keeps the question in AskChooseTwo_, closes the hand and starts the timer at once; the cards
    // themselves are played in EM_Receive_AskChooseCardTwo. Without a view only the question is
    // kept.
    hideTurnWaitCircle();
    if (view_) view_->OnOffWaitCircle(false);
    closeQuestion();
    bKOONG_ZZAK_ = false;
    ask(Question::ChooseCardTwo, choice.SeatIndex_, choice.GiveSec_);
    AskChooseTwo_ = choice;
    if (!view_) return;
    if (play_.isOwnSeat(choice.SeatIndex_)) view_->InGameUI_GS_->HandCardState_Hide();
    StartTimer(choice.SeatIndex_, choice.GiveSec_);
    enableHand(false, 0);
    EM_Coroutine_AskChooseCardTwo_.stop();
    EM_Coroutine_AskChooseCardTwo_ = startRoutine(EM_Receive_AskChooseCardTwo(choice));
}

// Shows the first half of a turn, up to the point where the floor cards to choose from are in
// view. Captures, steals and scores wait for EM_Receive_ChooseCardTwo, as they depend on the
// answer.
Routine InGameManager_GS::EM_Receive_AskChooseCardTwo(SC_GOSTOP_ASK_CHOOSE_CARD_TWO question) {
    bDrawCards_ = true;
    const bool bMy = play_.isOwnSeat(question.SeatIndex_);
    const FlowerCards DrawCard = presentCards(question.DrawCard_);
    const FlowerCards TurnCard = presentCards(question.TurnCard_);
    if (question.DrawType_ == EMPTY) {
        Ref<Node> card_obj;
        if (bMy) {
            card_obj = view_->PlayerCard_GS_->PopCard_BOMB();
            co_await seconds(1.485);
        } else {
            card_obj = view_->AnotherCard_GS_->PopCard_HandCard(bombCard(), 0);
            co_await seconds(0.2);
        }
        pushToPool(card_obj);
    } else {
        // Nothing has been captured yet, so the cards on offer stand in for the captured ones in
        // the combo check. The turned card below does the same with the second pair.
        co_await EM_DrawCard(DrawCard, presentCards(question.TwoCards1_), question.DrawType_, bMy,
                             Get_Score(question.SeatIndex_));
        JaFuck(DrawCard, bMy, nullptr);
        co_await seconds(0.1);
        view_->TableCard_GS_->Reposition();
        co_await EM_Placeholders(question.DrawType_, DrawCard, bMy, false);
    }
    // NOTHING keeps any result effect back, because the outcome is still open.
    co_await EM_TurnCard(GOSTOP_TURN_RESULT::NOTHING, 0, TurnCard, presentCards(question.TwoCards2_),
                         DrawCard.empty() ? FLOWER_CARD_NUMBER::NONE : DrawCard.front().Number_, bMy,
                         Get_Score(question.SeatIndex_));
    JaFuck(TurnCard, bMy, nullptr);
    view_->TableCard_GS_->Reposition();
    co_await seconds(0.3);
    if (bMy) {
        // A choice begun by an earlier question or by a resumed game must end first, or two
        // routines would share one popup.
        EM_Coroutine_SelectTwoCard_.stop();
        EM_Coroutine_SelectTwoCard_ = startRoutine(
            EM_SELECT_TWO_CARD(static_cast<uint8_t>(Get_GiveSec()), question.TwoCards1_, question.TwoCards2_));
        co_await EM_Coroutine_SelectTwoCard_;
        co_await seconds(0.2);
    } else {
        // The opponent's choice is only announced; the answer arrives as a message.
        view_->InGameUI_GS_->Panel_PopupManager_GS_->Show_MSG(GS_POPUP_TYPE::CHOOSE_MSG,
                                                              static_cast<uint8_t>(Get_GiveSec()), 0);
        co_await seconds(0.2);
    }
    view_->PlayerCard_GS_->Reposition_HandCard();
    view_->PlayerCard_GS_->Reposition_GotCard();
    view_->AnotherCard_GS_->Reposition_GotCard();
    EM_Coroutine_AskChooseCardTwo_ = {};
    bDrawCards_ = false;
    co_await seconds(0.2);
    view_->InGameUI_GS_->IconPin_Update();
}

// Asks about one pair or both, then sends the picks in one message. Slot 0 belongs to the played
// card's pair and slot 1 to the turned card's, whichever was asked.
Routine InGameManager_GS::EM_SELECT_TWO_CARD(uint8_t GiveSec, FlowerCardArray<2> Cards_Draw,
                                             FlowerCardArray<2> Cards_Trun) {
    // The first card alone tells whether a pair was sent; an identifier of 0 means that there is
    // none.
    const bool drawPair = Cards_Draw[0].Identifier_ != 0;
    const bool turnPair = Cards_Trun[0].Identifier_ != 0;
    const GOSTOP_SELECT_TWO_TYPE kind = drawPair && turnPair ? GOSTOP_SELECT_TWO_TYPE::DRAW_TURN
                                        : drawPair           ? GOSTOP_SELECT_TWO_TYPE::DRAW
                                        : turnPair           ? GOSTOP_SELECT_TWO_TYPE::TURN
                                                             : GOSTOP_SELECT_TWO_TYPE::NONE;
    FlowerCardArray<2> Choose_Card{};
    switch (kind) {
        case GOSTOP_SELECT_TWO_TYPE::DRAW:
            // The question closes one second before the given time. With 1 second or less the
            // deadline has already come, and it ends without waiting for a tap.
            co_await EM_ChooseOne(GiveSec, GiveSec - 1.0, Cards_Draw, &Choose_Card[0]);
            break;
        case GOSTOP_SELECT_TWO_TYPE::TURN:
            co_await EM_ChooseOne(GiveSec, GiveSec - 1.0, Cards_Trun, &Choose_Card[1]);
            break;
        case GOSTOP_SELECT_TWO_TYPE::DRAW_TURN: {
            // Two questions share the time: 10 seconds give 4 each, 8 in all. The clamp matters
            // for small values, as 1 / 2 - 1 is -1 and would become 255 in a uint8_t.
            const auto half = static_cast<uint8_t>(std::max(GiveSec / 2 - 1, 0));
            co_await EM_ChooseOne(half, half, Cards_Draw, &Choose_Card[0]);
            co_await EM_ChooseOne(half, half, Cards_Trun, &Choose_Card[1]);
            break;
        }
        case GOSTOP_SELECT_TWO_TYPE::NONE: break;
    }
    // If time ran out with no pick, nothing is sent and no wait circle appears. When two pairs
    // were asked, one pick is enough to send, with the other slot left empty.
    if (Choose_Card[0].Identifier_ != 0 || Choose_Card[1].Identifier_ != 0) {
        view_->OnOffWaitCircle(true);
        SendFunctions::GS_Send_Choose_Card_Two(kind, Choose_Card);
    }
    co_await nextFrame();
}

// One question of a choice; what is tapped goes into `into`, which the caller's frame holds.
Routine InGameManager_GS::EM_ChooseOne(uint8_t GiveSec, double lasts, FlowerCardArray<2> pair, FLOWER_CARD* into) {
    // Ends on a tap or at the deadline, whichever comes first. Without a tap `into` is not
    // touched, so the caller's card stays empty. The pick is read before the popups are hidden.
    Panel_PopupManager_GS& popups = *view_->InGameUI_GS_->Panel_PopupManager_GS_;
    popups.Show(GS_POPUP_TYPE::CHOOSE_ASK, GiveSec, pair, nullptr);
    const double deadline = gameClock().now() + lasts;
    co_await until(
        [&popups, deadline] { return gameClock().now() >= deadline || popups.Select_FLOWER_CARD().has_value(); });
    const std::optional<FLOWER_CARD> chosen = popups.Select_FLOWER_CARD();
    popups.Hide_All();
    if (chosen) *into = *chosen;
}

void InGameManager_GS::Receive_ChooseCardTwo(const SC_GOSTOP_RST_CHOOSE_CARD_TWO& chosen) {
    // Ends the choice for either side and hands over to EM_Receive_ChooseCardTwo. The scores in
    // this message are relative: Score_ belongs to the seat that chose and Score_Other_ to the one
    // opposite.
    hideTurnWaitCircle();
    if (view_) view_->OnOffWaitCircle(false);
    closeQuestion();
    if (!view_) {
        PlayManager_GS::SeatGame& seat = *play_.seatGame(chosen.SeatIndex_);
        seat.GoCount_ = chosen.GoCount_;
        seat.ShakeCount_ = chosen.ShakeCount_;
        seat.FuckCount_ = chosen.FuckCount_;
        seat.Score_ = chosen.Score_;
        play_.seatGame(PlayManager_GS::otherSeat(chosen.SeatIndex_))->Score_ = chosen.Score_Other_;
        return;
    }
    // This may stop the asking routine before it lowers bDrawCards_. EM_Receive_ChooseCardTwo
    // raises the flag again and lowers it at its own end.
    EM_Coroutine_AskChooseCardTwo_.stop();
    EM_Coroutine_AskChooseCardTwo_ = {};
    // An answer from auto-play leaves the player's own choice with nothing to answer.
    EM_Coroutine_SelectTwoCard_.stop();
    EM_Coroutine_SelectTwoCard_ = {};
    view_->InGameUI_GS_->Panel_PopupManager_GS_->Hide_All();
    if (play_.isOwnSeat(chosen.SeatIndex_)) enableHand(false, 0);
    Set_TurnStop(chosen.SeatIndex_);
    StopTimer(chosen.SeatIndex_);
    startRoutine(EM_Receive_ChooseCardTwo(chosen));
}

Routine InGameManager_GS::EM_Receive_ChooseCardTwo(SC_GOSTOP_RST_CHOOSE_CARD_TWO chosen) {
    // Completes the turn that the choice had interrupted, with captures first, then steals, then
    // scores. The flag keeps the next ask waiting meanwhile.
    bDrawCards_ = true;
    const bool bMy = play_.isOwnSeat(chosen.SeatIndex_);
    co_await seconds(0.1);
    const FlowerCards GotCard = presentCards(chosen.GotCard_);
    co_await EM_Captures(GotCard, bMy, 0.2f);
    if (!GotCard.empty()) co_await seconds(0.295);
    view_->PlayerCard_GS_->Reposition_GotCard();
    view_->AnotherCard_GS_->Reposition_GotCard();
    view_->TableCard_GS_->Reposition();
    // Four captured cards of one month have their own line, and EM_Steals then leaves its sound
    // out.
    const bool eatsPpeok = anyMonthFourTimes(GotCard);
    if (eatsPpeok) PlaySoundManager_GS::Instance().GS_EAT_BBUCK();
    co_await EM_Steals(presentCards(chosen.StealCard_), bMy, false, eatsPpeok, 0);
    view_->PlayerCard_GS_->Reposition_HandCard();
    view_->PlayerCard_GS_->Reposition_GotCard();
    view_->AnotherCard_GS_->Reposition_GotCard();
    view_->TableCard_GS_->Reposition();
    co_await seconds(0.2);
    Set_PeeCount();
    Set_GoCount(chosen.SeatIndex_, chosen.GoCount_);
    Set_ShakeCount(chosen.SeatIndex_, chosen.ShakeCount_);
    Set_FuckCount(chosen.SeatIndex_, chosen.FuckCount_);
    // Turns the relative scores into seats: if seat 1 chose, seat 1 gets Score_ and seat 0 gets
    // Score_Other_.
    for (int seat = 0; seat < PlayManager_GS::kSeatCount; ++seat)
        Set_Score(seat, seat == chosen.SeatIndex_ ? chosen.Score_ : chosen.Score_Other_);
    refreshBak();
    hideSettledAlerts();
    bDrawCards_ = false;
}

// A bonus card played

void InGameManager_GS::Receive_DrawCardBonus(const SC_GOSTOP_RST_DRAW_CARD_BONUS& bonus) {
    // A bonus card does not end the turn: the question stays open, no draw is counted and the
    // timer starts again for the same seat.
    hideTurnWaitCircle();
    if (view_) view_->OnOffWaitCircle(false);
    if (play_.isOwnSeat(bonus.SeatIndex_)) {
        const auto held = std::ranges::find(play_.MyHandCard_, bonus.DrawCard_.Identifier_, &FLOWER_CARD::Identifier_);
        // The new card goes into the slot of the bonus card, so the hand keeps its size.
        if (held != play_.MyHandCard_.end()) *held = bonus.NewCard_;
        // The hints were for the hand before the play, as at any play: the bonus card's would stand over the place
        // that the card from the deck takes. The sequence shows the new hand's at its end.
        if (view_) view_->InGameUI_GS_->HandCardState_Hide();
    } else {
        enableHand(false, 0);
    }
    if (!view_) {
        play_.TakeScores(bonus.Score_);
        return;
    }
    StartTimer(bonus.SeatIndex_, bonus.GiveSec_);
    startRoutine(EM_Receive_DrawCardBonus(bonus));
}

// Moves the bonus card to the captured pile, takes a card from the other side if one was sent, and
// deals a replacement from the deck. The hand opens again only after all of that, when the new
// card is in place.
Routine InGameManager_GS::EM_Receive_DrawCardBonus(SC_GOSTOP_RST_DRAW_CARD_BONUS bonus) {
    bDrawCards_ = true;
    const bool bMy = play_.isOwnSeat(bonus.SeatIndex_);
    PlaySoundManager_GS::Instance().GS_USE_BONUS_GET_PI();
    // A span of one lets presentCards drop an empty card, so the loop runs once or not at all.
    for (const FLOWER_CARD& card : presentCards(std::span(&bonus.DrawCard_, 1))) {
        if (bMy) {
            if (const Ref<Node> obj = view_->PlayerCard_GS_->PopCard_Bonus_HandCard(card))
                view_->PlayerCard_GS_->AddCard_Bonus_GotCard(obj, 0.297f, 0.297f, 1.0f);
        } else {
            if (const Ref<Node> obj = view_->AnotherCard_GS_->PopCard_Bonus_HandCard(card, 1.0f))
                view_->AnotherCard_GS_->AddCard_Bonus_GotCard(obj, 0.297f, 0.297f, 1.0f);
        }
        co_await seconds(0.2);
    }
    co_await seconds(0.8);
    int count = 0;
    CardObjects taken;
    // An empty steal leaves the count at 0 and nothing to move.
    for (const FLOWER_CARD& card : presentCards(std::span(&bonus.StealCard_, 1))) {
        count += card.Score_;
        if (const Ref<Node> obj = side(!bMy)->PopCard_GotCard(card)) taken.push_back(obj);
    }
    view_->InGameUI_GS_->Panel_PopupEffect_Manager_GS_->Show_Effect_PeeCount(count, bMy);
    if (!taken.empty()) {
        for (const Ref<Node>& obj : taken) {
            Card_3D_GS::of(*obj)->Ani_FrontCard();
            side(bMy)->Add_GotCard(false, obj, 0.2f);
        }
        co_await seconds(0.2);
    }
    if (bMy) {
        if (const Ref<Node> obj = view_->TableCard_GS_->First_TurnCard_Deck(bonus.NewCard_)) {
            Check_MissionCard(obj);
            view_->PlayerCard_GS_->Add_HandCard(obj, 0.25f);
            // Lets the new card be picked like the rest of the hand.
            Card_3D_GS::of(*obj)->Collider_Enable(true);
        } else {
            log::warning(
                "===추가된 카드 생성========= EM_Receive_DrawCardBonus === Add_HandCard First_TurnCard_Deck - NULL");
        }
    } else {
        // The opponent's new card is not known here, so a filler takes its place.
        if (const Ref<Node> obj = view_->TableCard_GS_->PopCard_Deck_Hand(kFillerCard)) {
            view_->AnotherCard_GS_->Add_HandCard(obj, 0.25f);
        } else {
            log::warning(
                "===추가된 카드 생성========= EM_Receive_DrawCardBonus === Add_HandCard PopCard_Deck_Hand - NULL");
        }
    }
    co_await seconds(0.3);
    view_->PlayerCard_GS_->Reposition_HandCard();
    view_->AnotherCard_GS_->Reposition_HandCard();
    view_->PlayerCard_GS_->Reposition_GotCard();
    view_->AnotherCard_GS_->Reposition_GotCard();
    co_await seconds(0.2);
    Set_PeeCount();
    Set_Score(0, bonus.Score_[0]);
    Set_Score(1, bonus.Score_[1]);
    if (bMy) {
        // The own player is still to play, so the hand opens with the new time, and the hints are
        // worked out afresh to include the new card.
        enableHand(true, bonus.GiveSec_);
        view_->PlayerCard_GS_->HandCardState_Update();
        view_->InGameUI_GS_->HandCardState_Show(*view_->PlayerCard_GS_->HandCard_GS_);
    }
    refreshBak();
    bDrawCards_ = false;
}

}  // namespace zelk
