// The cards on the 3D table: the deal, the three changes with the own choice and the squeeze of the evening's last
// card, the folds, a synchronised table rebuilt at once, and the hands opened at the end.

#include <utility>

#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/resource_manager.h"
#include "foundation/saturating.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "games/badugi/in_game_manager_bd.h"
#include "games/badugi/view/another_bd.h"
#include "games/badugi/view/bet_manager_bd.h"
#include "games/badugi/view/card_animator_bd.h"
#include "games/badugi/view/in_game_controls_bd.h"
#include "games/badugi/view/in_game_ui_bd.h"
#include "games/badugi/view/player_bd.h"
#include "games/badugi/view/round_effects_bd.h"
#include "games/badugi/view/seat_info_bd.h"
#include "games/common/view/card_base_pk.h"
#include "games/common/view/particle_pk.h"
#include "games/common/view/table_widgets_pk.h"
#include "games/poker/view/panel_pedigree_pk.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {
namespace {

using enum BD_TABLE_STATE;

// An int, since it is compared with signed counts and slots.
constexpr int kHand = static_cast<int>(kBadugiHandSize);
// These waits are in seconds.
constexpr double kBeforeDeal = 0.5;
constexpr double kBetweenCards = 0.15;
constexpr double kAfterDeal = 1;
constexpr double kEffectShown = 6;
constexpr double kNoEffect = 0.5;
constexpr double kBeforeMadeEffect = 1;
constexpr double kDayWait = 1;
// How long before the own change time is up its raised cards go.
constexpr double kBeforeTimeUp = 0.5;
constexpr float kOpponentCardScale = 0.62f;
constexpr float kOpponentDealSpeed = 1.5f;

}  // namespace

Ref<Node> InGameManager_BD::dress(Node& object, int shape, int number, const Texture& face, Vec3 pos) {
    // Both makers look up the face before they pop an object, so a card without a texture takes
    // nothing out of the pool.
    CardBase_PK& paper = *object.getInChildren<CardBase_PK>();
    paper.Card_Shape_ = static_cast<CARD_SHAPE>(shape);
    paper.Card_Number_ = number;
    paper.ChangeTexture(face);
    object.setParent(*AnimationBase_);
    object.setPosition(pos);
    return object;
}

Ref<Node> InGameManager_BD::PlayerCardMake_BD(int shape, int number, Vec3 pos) {
    const Texture face = ResourceManager::Instance().GetCardTexture(shape, number);
    if (!face) return {};
    return dress(InstanceManager_BD::GetInst()->PopPlayerCard_BD(), shape, number, face, pos);
}

Ref<Node> InGameManager_BD::AnotherCardMake_BD(int UsingCardBackIndex, int shape, int number, Vec3 pos) {
    const Texture face = ResourceManager::Instance().GetCardTexture_PK(shape, number);
    if (!face) return {};
    // The pool is asked by card back, because each opponent's cards carry the back of their owner.
    Node& object = InstanceManager_BD::GetInst()->PopAnotherCard_BD(UsingCardBackIndex);
    object.setScale(kOpponentCardScale);
    return dress(object, shape, number, face, pos);
}

// A card that has no face is the ace of diamonds, so that something lies where a card was dealt.
Ref<Node> InGameManager_BD::makeCard(const BD_GAMECARD& cd, int ScreenSeatIndex) {
    // The place on the screen decides the pool: the own place gets a player card, the others an
    // opponent card. The card back belongs to the absolute seat, so the place is first converted
    // to one.
    const bool own = ScreenSeatIndex == kOwnPlace;
    const int back =
        play_.Get_UsingCardBackIndex(ConstFunctions::GetAnotherIndex_BD(ScreenSeatIndex, play_.MySeatIndex_));
    const auto make = [&](int shape, int number) {
        return own ? PlayerCardMake_BD(shape, number, ConstValues::CARD_HIDE_POS_)
                   : AnotherCardMake_BD(back, shape, number, ConstValues::CARD_HIDE_POS_);
    };
    Ref<Node> card = make(cd.Shape_, cd.Number_);
    if (!card) card = make(1, 1);
    if (!card) return {};
    // The object comes from a pool and may have been used before, so its animator is set up anew
    // before it plays.
    card->get<CardAnimator_BD>()->Init();
    return card;
}

Another_BD& InGameManager_BD::anotherAt(int ScreenSeatIndex) {
    // Callers hold screen places, while Another_BD_ is indexed by absolute seat. The result
    // depends on the own seat, so it must not be kept across a change of seat.
    return *Another_BD_.at(ConstFunctions::GetAnotherIndex_BD(ScreenSeatIndex, play_.MySeatIndex_));
}

// Deals one card with its flight from the hidden position. CardIndex is the slot from 0 to 3. The
// card joins its hand before the target is worked out, so the count given to GetCardAniPos_BD
// includes it: the third card of a first deal has index 2 and count 3.
void InGameManager_BD::DrawCard_BD(const BD_GAMECARD& cd, int s, int CardIndex) {
    const Ref<Node> card = makeCard(cd, s);
    if (!card) return;
    CardAnimator_BD& animator = *card->get<CardAnimator_BD>();
    if (s == kOwnPlace) {
        Player_BD_->AddCard(*card);
        const Vec3 target = GetCardAniPos_BD(s, CardIndex, Player_BD_->GetCardCount());
        // Slot 3 completes the hand and so reports through the deal-end callback. This also holds
        // after a change: with two cards kept, the new ones take slots 2 and 3.
        if (CardIndex < kHand - 1) {
            animator.PlayAniPlayer(target, [this](Node& dealt) { Player_BD_->OnAnimatorCallBack(dealt); }, 1);
        } else {
            auto done = [this](Node& dealt) { Player_BD_->OnAnimatorCallBack_DealEnd(dealt); };
            // The evening's last card has its own animation, because the player opens it himself;
            // EM_Receive_CardChange waits for that.
            if (play_.state() == CHANGE_EVENING) {
                animator.PlayAniPlayer_DealEnd(target, done, 1);
            } else {
                animator.PlayAniPlayer(target, done, 1);
            }
        }
        Player_BD_->ColliderEnable(*card, false);
        Player_BD_->Grid_Gap_Empty_SetActive(true);
        return;
    }
    Another_BD& hand = anotherAt(s);
    hand.AddCard(*card);
    animator.PlayAniAnother(GetCardAniPos_BD(s, CardIndex, hand.GetCardCount()), {}, kOpponentDealSpeed, false);
}

// Lays a card without the dealing animation and without a callback, for a sync or for cards still
// absent at the showdown.
void InGameManager_BD::PutCard(const BD_GAMECARD& cd, int s, int CardIndex, bool isOpen) {
    const Ref<Node> card = makeCard(cd, s);
    if (!card) return;
    CardAnimator_BD& animator = *card->get<CardAnimator_BD>();
    if (s == kOwnPlace) {
        Player_BD_->AddCard(*card);
        animator.PlayAniPutCard(GetCardAniPos_BD(s, CardIndex, Player_BD_->GetCardCount()), s, {}, 1, true, isOpen);
        // This switches off the whole own hand, so _SyncCard must enable it again after the last
        // card is put.
        Player_BD_->ColliderEnable(false);
        return;
    }
    Another_BD& hand = anotherAt(s);
    hand.AddCard(*card);
    animator.PlayAniPutCard(GetCardAniPos_BD(s, CardIndex, hand.GetCardCount()), s, {}, 1, true, isOpen);
}

// Returns all chips and cards. The hands let go of theirs first, and then the pools take back
// their objects, so that no hand goes on holding a pooled card. Each entry of Another_BD_ must be
// set, even the own seat's. A routine that still draws cards has to be stopped beforehand.
void InGameManager_BD::PushUsingCard() {
    BetManager_BD_->PushUsingChip_All();
    for (const Ref<Another_BD>& hand : Another_BD_) {
        hand->PushUsingCard();
        hand->PushUsingCardFold();
    }
    Player_BD_->PushUsingCard();
    Player_BD_->PushUsingCardFold();
    Player_BD_->PushUsingCardOpen();
    InstanceManager_BD& pool = *InstanceManager_BD::GetInst();
    pool.Push_All_AnotherCard_BD();
    pool.Push_All_AnotherCardFold_BD();
    pool.Push_All_PlayerCard_BD();
    pool.Push_All_PlayerCardOpen_BD();
}

// Everything of the last hand goes, before a new one or a sync.
void InGameManager_BD::clearDealing() {
    // This comes first, since a running routine could otherwise put cards or effects back after
    // the lines below have removed them.
    stopAllRoutines();
    stopTurnRings();
    PushUsingCard();
    // EM_GameResult resets this flag at its end, but it may just have been stopped halfway. The
    // exchange passes on whether a result was being shown and clears the flag in one step.
    cutLevelUpsShort(std::exchange(resultShown_, false));
    // EM_Card_Open hides the lead marker for the rest of its hand; without this it would stay
    // hidden in the next one.
    leadGone_ = false;
    InGameControls_BD_->Init();
    DayInfo_->Clear();
    StopChangeCardTimer();
    ShowChooseCardTimer(0);
    ShowHide_SelectChangeCard_Text(0);
    ParticleManager_BD_->StopAll_Pedigree();
    for (const Ref<SeatInfo_BD>& seat : seats_) {
        seat->SetPedigreeText("");
        seat->ChangeCount_Clear_BD();
    }
    drawn_.clear();
}

// Four rounds from the lead seat, a card to each seat that paid the ante; the own hand is named once it is whole.
Routine InGameManager_BD::EM_FirstCard(SC_BD_FIRST_CARD first) {
    // The message is held by value, because the routine outlives the handler that received it.
    const int own = play_.MySeatIndex_;
    // Without an ante the player only watches, and the deal shows him every card face down.
    const bool playing = first.Bet_Chip_[own] > 0;
    // With five paying seats, the own one among them, a round takes 5 x 0.15 + 0.15 = 0.9 s, and
    // the whole deal 0.5 + 4 x 0.9 + 1 = 5.1 s.
    co_await seconds(kBeforeDeal);
    for (int round = 0; round < kHand; ++round) {
        for (const int seat : play_.SeatsFromLead()) {
            // A player who leaves during the deal gets no more cards on the felt.
            if (first.Bet_Chip_[seat] <= 0 || !play_.GetSeatTaken(seat)) continue;
            const BD_GAMECARD card =
                playing && seat == own ? play_.FirstCardOf(first, seat, round) : PlayManager_BD::faceDown();
            // The model's hand grows card by card together with the felt, so a deal cut short
            // leaves a list of fewer than four cards.
            play_.GetUserInfo(seat).AddCard(card);
            DrawCard_BD(card, placeOf(seat), round);
            co_await seconds(kBetweenCards);
        }
        if (playing) co_await seconds(kBetweenCards);
    }
    co_await seconds(kAfterDeal);
    // There is no own hand to name for a watcher or for a player who has left.
    if (!playing || !play_.GetSeatTaken(own)) {
        if (play_.isGamePlay(own)) reserve_.bBet_Reserve_ = true;
        co_return;
    }
    // Waiting for the naming keeps the reserve flag below from being set before the hand's effect
    // and name have been shown.
    co_await startRoutine(showOwnHand(first.RewardType_, first.RewardValue_, true));
    if (play_.isGamePlay(own)) reserve_.bBet_Reserve_ = true;
}

// A named hand shows its effect first, and then its sound and name.
Routine InGameManager_BD::showOwnHand(REWARD_TYPE rewardType, int64_t rewardValue, bool always) {
    const int own = play_.MySeatIndex_;
    // The estimate comes first, because the rank window, the comparison and the effect below are
    // about the new rank.
    play_.EstimateInBaduckyRule(own);
    showOwnRank();
    // The first deal passes `always`. After a change an unchanged rank ends here, with no effect,
    // name or reward.
    if (!always && !play_.isPedigreeChange(own)) co_return;
    if (!always && play_.GetPedigreeNumber(own) == BadugiPedigree::Made) co_await seconds(kBeforeMadeEffect);
    const bool effect = play_.Play_Pedigree_Effect(own);
    // An own hand that becomes Made by a change and has an effect is therefore named after 1 + 6 =
    // 7 s, one without an effect after 1.5 s.
    co_await seconds(effect ? kEffectShown : kNoEffect);
    play_.PlaySound_Pedigree(own);
    seatAt(kOwnPlace).SetPedigreeText_BD(play_.GetUserInfo(own).GetCardList());
    // This is started but not awaited, so the caller goes on while the reward is shown.
    startRoutine(EM_Mission_Reward(rewardType, rewardValue));
}

// A seat is called to change: the first of each phase waits for the time of day; the player may choose ahead while
// the others change.
// The own change left to the last moment gives up the cards raised, by hand or by auto-select, just before the
// server's time is up: left to the server, the time-out would keep them. With none raised the server's pass stands.
Routine InGameManager_BD::changeBeforeTimeUp(float given) {
    // With 10 s given it waits 9.5 s; with half a second or less it goes on at once, as the wait
    // is kept from turning negative.
    co_await seconds(std::max(0.0, static_cast<double>(given) - kBeforeTimeUp));
    const int own = play_.MySeatIndex_;
    // The player may have answered during the wait. Then the buttons are hidden or the state has
    // moved on, and a second change must not be sent.
    if (!InGameControls_BD_->isCardButtonsShown() || play_.GetPlayState(own) != BD_PLAY_STATE::CHOOSE_CARD_CHANGE)
        co_return;
    // The buttons stay when ChangeCard reports false.
    if (Player_BD_->ChangeCard(false)) InGameControls_BD_->ShowHide_CardButtons(false, kSlide);
}

// Opens one seat's turn to change. The first call of a phase announces the time of day and waits
// around it; then the own seat gets its prompt, bar and buttons, or another seat its timer. Each
// branch also clears the other's timer, so that just one runs.
Routine InGameManager_BD::EM_Receive_ChooseChangeCard(SC_BD_CHOOSE_CHANGE_CARD call) {
    float given = static_cast<float>(play_.TakeChooseChangeCard(call));
    zelk::playSound(SOUND_NUMBER::TURN_CHANGE);
    drawn_.clear();
    const int own = play_.MySeatIndex_;
    const bool inHand = play_.isGamePlay(own) && !play_.isDie(own);
    // Another state gives no day, and the announcement is left out.
    const std::optional<DayInfo::Day> day = call.TableStatus_ == CHANGE_MORNING     ? DayInfo::MORNING
                                            : call.TableStatus_ == CHANGE_AFTERNOON ? DayInfo::AFTERNOON
                                            : call.TableStatus_ == CHANGE_EVENING   ? DayInfo::EVENING
                                                                                    : std::optional<DayInfo::Day>();
    if (day && !DayInfo_->isShown(*day)) {
        co_await seconds(kDayWait);
        if (*day == DayInfo::MORNING) DayInfo_->Mornig(true);
        if (*day == DayInfo::AFTERNOON) DayInfo_->Afternoon(true);
        if (*day == DayInfo::EVENING) DayInfo_->Evening(true);
        co_await seconds(kDayWait);
        // The announcement costs the player a second, so 10 s become 9. A second or less is left
        // as it is, because 0 would hide the bar instead of showing it.
        if (given > 1) given -= 1;
        // From here on the card buttons may show during the others' turns, so that the player can
        // choose ahead.
        if (inHand) InGameControls_BD_->bCard_Reserve_ = true;
    }
    InGameControls_BD& controls = *InGameControls_BD_;
    if (play_.isOwnSeat(call.SeatIndex_)) {
        ShowHide_SelectChangeCard_Text(1);
        ShowChooseCardTimer(given);
        // An answer chosen ahead is sent at once, a pass before a change. Otherwise the buttons
        // appear, and the routine for the last moment watches over the time.
        if (controls.bPass_Reserve_) {
            Player_BD_->Send_Pass();
        } else if (controls.bChange_Reserve_) {
            Player_BD_->Send_ChangeCard();
        } else {
            controls.ShowHide_CardButtons(true, kSlide);
            startRoutine(changeBeforeTimeUp(given));
        }
        // The choice is cleared once it has been used, or it would answer the next phase too.
        controls.Clear_Card_Reserve();
        StopChangeCardTimer();
    } else {
        // A watcher or a folded player has nothing to choose, so a choice left over goes as well.
        if (!inHand) {
            controls.Clear_Card_Reserve();
            controls.ShowHide_CardButtons(false, kSlide);
        } else {
            // Once a choice has been made ahead, the buttons stay away until the own turn.
            controls.ShowHide_CardButtons(controls.bCard_Reserve_ && !controls.isChoiceReserved(), kSlide);
        }
        ShowHide_SelectChangeCard_Text(0);
        ShowChooseCardTimer(0);
        SetChangeCardTimer(placeOf(call.SeatIndex_), given);
    }
    // The changes follow a finished betting round, so its bets and the answer reserved for it no
    // longer apply.
    play_.ClearRoundBets();
    reserve_.Clear();
}

// The given-up cards leave and new ones come; the own hand is named again, in the evening once the last card is open.
Routine InGameManager_BD::EM_Receive_CardChange(SC_BD_RST_CHOOSE_CARD_CHANGE change) {
    const int seat = change.SeatIndex_;
    const int screen = placeOf(seat);
    const int count = change.ChangeCount_;
    if (screen != kOwnPlace) {
        // A player who leaves during his change takes his cards, and gets no new ones.
        Another_BD& hand = anotherAt(screen);
        // The seat is tested before each card, because the player can leave during any of the
        // waits.
        for (int card = 0; card < count && play_.GetSeatTaken(seat); ++card) {
            hand.DeleteCard();
            co_await seconds(kBetweenCards);
        }
        // Counted after the old cards have left: a hand of four that gives up two keeps two, and
        // the new cards go to slots 2 and 3.
        const int kept = hand.GetCardCount();
        for (int card = 0; card < count && play_.GetSeatTaken(seat); ++card) {
            DrawCard_BD(PlayManager_BD::faceDown(), screen, kept + card);
            co_await seconds(kBetweenCards);
        }
        co_return;
    }
    for (int card = 0; card < count; ++card) {
        // Each call gets the cards of the message, and the hand works out from them which of its
        // own has to go.
        Player_BD_->DeleteCard(change.NewCard_);
        co_await seconds(kBetweenCards);
    }
    // Taken once the old cards are gone, so its size is the first free slot.
    const std::vector<BD_GAMECARD> shown = Player_BD_->shownCards();
    int slot = static_cast<int>(shown.size());
    for (const BD_GAMECARD& card : change.NewCard_) {
        // The message can also list cards that the hand has kept. They are skipped, or they would
        // lie there twice.
        const bool held = std::ranges::any_of(shown, [&](const BD_GAMECARD& mine) { return mine.isSameCard(card); });
        if (held || !card.isKnown()) continue;
        DrawCard_BD(card, kOwnPlace, slot++);
        co_await seconds(kBetweenCards);
    }
    if (!play_.GetSeatTaken(seat)) co_return;
    if (play_.state() == CHANGE_EVENING) {
        Player_BD_->ColliderEnable(false);
        Player_BD_->CardAllDown();
        // Naming the hand now would give away the card that the player has yet to open. There is
        // no time limit here; the wait ends with the opening or when all routines are stopped.
        co_await until([this] { return Player_BD_->isLastCardOpen(); });
    }
    // The last argument is false, so the hand is announced only if its rank has changed.
    co_await startRoutine(showOwnHand(change.RewardType_, change.RewardValue_, false));
}

// The table as a sync has it, at once.
void InGameManager_BD::_SyncCard() {
    const BD_TABLE_STATE state = play_.state();
    const int own = play_.MySeatIndex_;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!play_.GetSeatTaken(seat)) continue;
        const auto& cards = play_.GetUserInfo(seat).GetCardList();
        // A list that is not a whole hand, such as one from an unfinished deal, is not laid out.
        if (std::ssize(cards) != kHand) continue;
        const bool mine = seat == own;
        const bool folded = play_.GetPlayState(seat) == BD_PLAY_STATE::DIE;
        const int screen = placeOf(seat);
        // At the result every hand that has not folded lies open; before that, just the own one
        // does.
        for (int slot = 0; slot < kHand; ++slot)
            PutCard(cards[slot], screen, slot + 1, state == RESULT ? !folded : mine);
        if (mine) {
            Player_BD_->UIGrid_BD_CardAttach();
            Player_BD_->CardAllDown();
            // After the evening there is nothing left to choose, so the own cards no longer react.
            // The comparison relies on the states being declared in the order of play; RESULT is
            // named apart from it.
            if (state == RESULT || state > CHANGE_EVENING) {
                Player_BD_->ColliderEnable(false);
            } else {
                Player_BD_->ColliderEnable(true);
                Player_BD_->SyncCard_End();
            }
        }
        // Folding acts on the cards in the hand, so it comes after they have been put down.
        if (!folded) continue;
        if (mine) {
            seatAt(kOwnPlace).SetPedigreeText("");
            Player_BD_->CardFold(true);
        } else {
            anotherAt(screen).Card_Fold(play_.Get_UsingCardBackIndex(seat), screen, true);
        }
    }
}

// Freezes what the table shows before the routine plays the result. The model moves on at once, so
// the pot, the hands and who was playing are copied here, and the routine works from those copies.
void InGameManager_BD::showResult(const SC_BD_GAME_RESULT& result) {
    stopTurnRings();
    InGameControls_BD_->ShowHide_Actions(false, kSlide);
    InGameControls_BD_->ShowHide_Reserve(false, kSlide);
    InGameControls_BD_->ShowHide_CardButtons(false, kSlide);
    StopChangeCardTimer();
    Player_BD_->ColliderEnable(false);
    Player_BD_->CardAllDown();
    resultShown_ = true;
    ++ResultsShown_;
    shownPot_ = play_.Chip_Pot_;
    chipsHeld_ = {};
    for (int seat = 0; seat < kSeats; ++seat) {
        shownHands_.at(seat) = play_.GetUserInfo(seat).GetCardList();
        shownPlaying_.at(seat) = play_.isGamePlay(seat);
        // A seat in the hand goes on showing its old chips until EM_GameResult lets go of them, so
        // the win is not revealed before the pot has moved.
        chipsHeld_.at(seat) = shownPlaying_.at(seat) && play_.GetSeatTaken(seat);
    }
    // The level-ups wait as well, until celebrateLevelUps in EM_GameResult.
    keepLevelUps();
    drawn_.clear();
    startRoutine(EM_GameResult(result));
}

// Plays the result in order: the hands open, the winners are marked, the pot flies to them, the
// seats show their new figures, the history grows and the table is emptied. Stopped halfway, it
// leaves resultShown_ set, which clearDealing deals with.
Routine InGameManager_BD::EM_GameResult(SC_BD_GAME_RESULT result) {
    constexpr double kBeforeOpening = 1;
    constexpr double kBeforeVictory = 0.3;
    constexpr double kVictory = 5;
    constexpr double kBetweenWinners = 0.25;
    constexpr float kFlight = 0.5f;
    constexpr double kResultShown = 2;
    co_await seconds(kBeforeOpening);
    stopSeatTimers();
    co_await startRoutine(EM_Card_Open(result));
    const uint32_t live = play_.GetLiveCount(result.Rank_);
    bool winner = false;
    for (int seat = 0; seat < kSeats; ++seat) {
        // Rank 1 wins, and several seats may share it. With fewer than two live hands the others
        // have folded, so there is no winner's effect and no victory sound.
        if (!play_.GetSeatTaken(seat) || live < 2 || result.Rank_[seat] != 1) continue;
        seatAt(placeOf(seat)).PlayWinner();
        winner = true;
    }
    if (winner) {
        co_await seconds(kBeforeVictory);
        zelk::playSound(SOUND_NUMBER::VICTORY_1);
        co_await seconds(kVictory);
    }
    // The sum and the number of winners must be known before the first flight, as each call to
    // MoveChip_2D takes both. The addition stops at the type's limit instead of overflowing.
    int64_t total = 0;
    int64_t winners = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!shownPlaying_.at(seat) || result.GetChip_[seat] <= 0) continue;
        total = saturatingAdd(total, result.GetChip_[seat]);
        ++winners;
    }
    int64_t served = 0;
    for (const int seat : play_.SeatsFromLead()) {
        if (total <= 0 || !shownPlaying_.at(seat) || result.GetChip_[seat] <= 0) continue;
        // With wins of 300 and 100 the calls get 2 winners, place 1 then 2 in the order, a total
        // of 400, and 300 then 100 as the share.
        BetManager_BD_->MoveChip_2D(placeOf(seat), winners, ++served, total, result.GetChip_[seat], kFlight);
        co_await seconds(kBetweenWinners);
    }
    // Together with the wait after the last flight this makes 0.25 + 0.25 = 0.5 s, the length of a
    // flight, so the chips have arrived before they are taken away.
    co_await seconds(kBetweenWinners);
    BetManager_BD_->PushUsingChip_All();
    // The seats show their new chips and levels once the pot has gone.
    celebrateLevelUps();
    // From now on the seats show the model's chips again.
    chipsHeld_ = {};
    drawn_.clear();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (shownPlaying_.at(seat))
            seatAt(placeOf(seat)).SetResultChipText(result.BetChip_[seat], result.GetChip_[seat]);
    }
    playOwnResult(result, shownPlaying_.at(play_.MySeatIndex_));
    InGameUI_BD_->SetRvenue(Rvenue_);
    History_.AddStart(GameSeq_);
    for (ResultLine& line : play_.ResultHistory(result)) History_.Add(line.name, line.hand, line.amount);
    History_.AddEnd();
    // An open history window is brought up to date at once.
    if (const Ref<Panel_History_PK> panel = ifOpen<Panel_History_PK>()) panel->ShowList(History_);
    co_await seconds(kResultShown);
    PushUsingCard();
    ParticleManager_BD_->StopAll_Pedigree();
    for (const Ref<SeatInfo_BD>& seat : seats_) seat->SetPedigreeText("");
    resultShown_ = false;
    // The model is reset this late because the history above still reads it.
    play_.InitAfterGame();
    drawn_.clear();
    showHeldChanceItemResult();
    // Sent last, when the table has been cleared and the model reset for the next hand.
    SendFunctions::BD_Send_FinishAni(RESULT);
}

// The hands that reached the showdown turn up one after another from the lead seat; a hand that won by folds is not
// shown.
Routine InGameManager_BD::EM_Card_Open(SC_BD_GAME_RESULT result) {
    constexpr double kOwnShown = 2;
    constexpr double kBetweenHands = 0.5;
    constexpr double kAfterEffect = 2;
    constexpr double kAfterName = 1;
    const uint32_t live = play_.GetLiveCount(result.Rank_);
    // Set before drawLead, which then takes the marker away.
    leadGone_ = true;
    drawLead();
    for (const int seat : play_.SeatsFromLead()) {
        const auto& cards = shownHands_.at(seat);
        // A rank of 0 means that the seat did not reach the showdown. The copies made by
        // showResult decide here, not the model's present state.
        if (!shownPlaying_.at(seat) || std::ssize(cards) != kHand || result.Rank_[seat] == 0) continue;
        const int screen = placeOf(seat);
        if (screen == kOwnPlace) {
            // Fills up a hand that the deal or a change had not finished: with two cards on the
            // felt, slots 2 and 3 are added.
            for (int slot = Player_BD_->GetCardCount(); slot < kHand; ++slot) PutCard(cards[slot], screen, slot, true);
            Player_BD_->ColliderEnable(false);
            co_await seconds(kBetweenHands);
            play_.EstimateInBaduckyRule(seat);
            if (live >= 2) {
                Player_BD_->CardOpen(play_.GetPedigreeNumber(seat), play_.GetUserInfo(seat).GetCardList());
                seatAt(kOwnPlace).SetPedigreeText_BD(cards);
                co_await seconds(kOwnShown);
            } else {
                // Won by folds, the own hand is not announced, but a rank of Made or better still
                // holds the table for 2 s instead of 0.5 s.
                co_await seconds(play_.GetPedigreeNumber(seat) >= BadugiPedigree::Made ? kOwnShown : kBetweenHands);
            }
            continue;
        }
        Another_BD& hand = anotherAt(screen);
        // Missing cards are put face down, because Card_Open turns the whole hand.
        for (int slot = hand.GetCardCount(); slot < kHand; ++slot) PutCard(cards[slot], screen, slot, false);
        if (live < 2) continue;
        play_.EstimateInBaduckyRule(seat);
        // A seat whose own list is not a whole hand, as only a broken record leaves it, opens the cards it was shown.
        const auto& sorted = play_.GetUserInfo(seat).GetCardList();
        if (std::ssize(sorted) == kHand) {
            // The opponent's cards were dealt without their real faces, so these are put on before
            // the hand turns. The list is read after the estimate, so the faces follow the order
            // it leaves.
            for (int slot = 0; slot < kHand; ++slot) hand.ChangeTexture(slot, sorted[slot]);
        }
        hand.Card_Open(play_.Get_UsingCardBackIndex(seat), screen,
                       play_.GetPedigreeNumber(seat) > BadugiPedigree::None);
        co_await seconds(kBetweenHands);
        const bool effect = play_.Play_Pedigree_Effect(seat);
        play_.PlaySound_Pedigree(seat);
        seatAt(screen).SetPedigreeText_BD(cards);
        // The pause keeps the hands apart: 2 s when an effect plays, 1 s when there is just the
        // name.
        co_await seconds(effect ? kAfterEffect : kAfterName);
    }
    co_await nextFrame();
}

}  // namespace zelk
