// The cards on the 3D table: the deal of the first four, the choices, each added card with the squeeze of the last, the
// folds, a synchronised table rebuilt at once, and the hands opened at the end.

#include "foundation/popup/shared_window.h"
#include "foundation/resource_manager.h"
#include "foundation/user_info_manager.h"
#include "games/common/view/card_base_pk.h"
#include "games/poker/in_game_manager_pk.h"
#include "games/poker/view/another_pk.h"
#include "games/poker/view/bet_manager_pk.h"
#include "games/poker/view/card_animator_pk.h"
#include "games/poker/view/in_game_controls_pk.h"
#include "games/poker/view/in_game_ui_pk.h"
#include "games/poker/view/panel_pedigree_pk.h"
#include "games/poker/view/player_pk.h"
#include "games/poker/view/seat_info_pk.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {
namespace {

using enum PK_TABLE_STATE;

constexpr int kFirstCards = 4;
// Slots count from 0, so the seventh card lies in slot 6 and a full hand has kLastSlot + 1 cards.
constexpr int kLastSlot = 6;
// Serves twice when a sync is drawn: a hand of two cards or fewer is left out, and slots 0 and 1
// of an opponent stay face down until the result.
constexpr int kWithoutCards = 2;
constexpr float kFirstDealSpeed = 1.3f;
constexpr double kBetweenFirstCards = 0.1;
constexpr double kBetweenAddedCards = 0.5;
constexpr double kBeforeRise = 1.5;
constexpr double kBeforePrompt = 1.5;
// The longest the dealing routine watches for the player's choice, in seconds of game time; after
// that it goes on without one.
constexpr double kChoiceWatch = 20;
constexpr double kAfterChoice = 0.5;
constexpr double kBeforeFinish = 0.3;
// Taken off the server's choice time for the deal that runs before the prompt. With five seats the
// deal lasts 4 x 5 x 0.1 = 2 s, and the two pauses of 1.5 s bring it to 5 s, within these 6.
constexpr int kDealSeconds = 6;
// The others' cards lie smaller than the player's own, as they are farther from him.
constexpr float kOpponentCardScale = 0.62f;

// The card a slot shows; a face-down placeholder when it is not known.
PK_GAMECARD shownOrPlaceholder(const PK_GAMECARD& card) {
    return card.isKnown() ? card : PlayManager_PK::kFaceDown;
}

}  // namespace

// The face is looked up before a card is taken from the pool, so a missing texture returns an
// empty reference and leaves the pool untouched. makeCard relies on that empty result to choose
// its substitute.
Ref<Node> InGameManager_PK::PlayerCardMake_PK(int shape, int number, Vec3 pos) {
    const Texture face = ResourceManager::Instance().GetCardTexture(shape, number);
    if (!face) return {};
    Node& object = InstanceManager_PK::GetInst()->PopPlayerCard_PK();
    dress(object, shape, number, face);
    object.setParent(*AnimationBase_);
    object.setPosition(pos);
    return object;
}

// Same order as for the own card: no face, no card taken. The pool is asked by back design,
// because opponents' cards show the back their owner uses.
Ref<Node> InGameManager_PK::AnotherCardMake_PK(int back, int shape, int number, Vec3 pos) {
    const Texture face = ResourceManager::Instance().GetCardTexture_PK(shape, number);
    if (!face) return {};
    Node& object = InstanceManager_PK::GetInst()->PopAnotherCard_PK(back);
    object.setScale(kOpponentCardScale);
    dress(object, shape, number, face);
    object.setParent(*AnimationBase_);
    object.setPosition(pos);
    return object;
}

// Writes the identity along with the texture, since a pooled card may still carry those of its
// last use. The object must have a CardBase_PK among its children.
void InGameManager_PK::dress(Node& object, int shape, int number, const Texture& face) {
    CardBase_PK& paper = *object.getInChildren<CardBase_PK>();
    paper.Card_Shape_ = static_cast<CARD_SHAPE>(shape);
    paper.Card_Number_ = number;
    paper.ChangeTexture(face);
}

// Own cards wear the general faces, the others those with a large index; a card that has no face is the ace of
// diamonds, so that something lies where a card was dealt.
Ref<Node> InGameManager_PK::makeCard(PK_GAMECARD cd, int ScreenSeatIndex) {
    const bool own = ScreenSeatIndex == kOwnPlace;
    // The card back belongs to a player, so the screen place is turned into the absolute seat
    // first.
    const int back =
        play_.Get_UsingCardBackIndex(ConstFunctions::GetAnotherIndex_PK(ScreenSeatIndex, play_.MySeatIndex_));
    const auto make = [&](int shape, int number) {
        return own ? PlayerCardMake_PK(shape, number, ConstValues::CARD_HIDE_POS_)
                   : AnotherCardMake_PK(back, shape, number, ConstValues::CARD_HIDE_POS_);
    };
    Ref<Node> card = make(cd.Shape_, cd.Number_);
    if (!card) card = make(1, 1);
    if (!card) return {};
    card->get<CardAnimator_PK>()->Init();
    return card;
}

// Another_PK_ is ordered by absolute seat while callers hold a screen place; the own seat index
// links the two. Not meant for the own place, whose cards are in Player_PK_.
Another_PK& InGameManager_PK::anotherAt(int ScreenSeatIndex) {
    return *Another_PK_.at(ConstFunctions::GetAnotherIndex_PK(ScreenSeatIndex, play_.MySeatIndex_));
}

// Lets a card fly to its place in a hand. The card joins the hand before its target is computed,
// so the count given to GetCardAniPos_PK already includes it.
void InGameManager_PK::DrawCard_PK(PK_GAMECARD cd, int s, int CardIndex, float fSpeed) {
    const Ref<Node> card = makeCard(cd, s);
    if (!card) return;
    CardAnimator_PK& animator = *card->get<CardAnimator_PK>();
    if (s == kOwnPlace) {
        Player_PK_->AddCard(*card);
        animator.PlayAni(
            GetCardAniPos_PK(s, CardIndex, Player_PK_->GetCardCount()), s, CardIndex,
            [this](Node& dealt) { Player_PK_->OnAnimatorCallBack(dealt); }, fSpeed, false, false);
        // The first deal passes indexes 0 to 3 and skips this. An added card passes the count
        // before it plus one, so the first one after the discard comes with 3 + 1 = 4 and gets
        // here: the hand can't be touched while the card is on its way.
        if (CardIndex >= kFirstCards) {
            Player_PK_->ColliderEnable(false);
            Player_PK_->Grid_Gap_Empty_SetActive(true);
        }
        return;
    }
    Another_PK& hand = anotherAt(s);
    hand.AddCard(*card);
    animator.PlayAni(GetCardAniPos_PK(s, CardIndex, hand.GetCardCount()), s, CardIndex, {}, fSpeed, false, false);
}

// The counterpart of DrawCard_PK for cards that should simply lie there, used for syncs,
// placeholders and the result. It switches touch off with each own card, so a caller that wants
// the hand touchable must enable it after the last one.
void InGameManager_PK::PutCard(PK_GAMECARD cd, int s, int CardIndex, bool isOpen) {
    const Ref<Node> card = makeCard(cd, s);
    if (!card) return;
    CardAnimator_PK& animator = *card->get<CardAnimator_PK>();
    if (s == kOwnPlace) {
        Player_PK_->AddCard(*card);
        animator.PlayAniPutCard(GetCardAniPos_PK(s, CardIndex, Player_PK_->GetCardCount()), s, CardIndex, {}, 1, true,
                                isOpen);
        Player_PK_->ColliderEnable(false);
        return;
    }
    Another_PK& hand = anotherAt(s);
    hand.AddCard(*card);
    animator.PlayAniPutCard(GetCardAniPos_PK(s, CardIndex, hand.GetCardCount()), s, CardIndex, {}, 1, true, isOpen);
}

// The hands let go of their cards before the pools take everything back, so no hand keeps a card
// that may be handed out again. Each entry of Another_PK_ has to be set, the own seat's too, as
// the loop doesn't skip it.
void InGameManager_PK::PushUsingCard() {
    BetManager_PK_->PushUsingChip_All();
    for (const Ref<Another_PK>& hand : Another_PK_) {
        hand->PushUsingCard();
        hand->PushUsingCardFold();
    }
    Player_PK_->PushUsingCard();
    Player_PK_->PushUsingCardFold();
    Player_PK_->PushUsingCardOpen();
    InstanceManager_PK& pool = *InstanceManager_PK::GetInst();
    pool.Push_All_PlayerCard_PK();
    pool.Push_All_AnotherCard_PK();
    pool.Push_All_AnotherCardFold_PK();
    pool.Push_All_PlayerCardOpen_PK();
}

// Brings the table back to the state before a deal. Routines are stopped before the cards are
// returned, because a deal or showdown still running would go on placing and turning cards on the
// cleared table.
void InGameManager_PK::clearDealing() {
    bFirstCardDraw_ = bChooseCardDraw_ = bChooseCardOpen_ = false;
    choicePrompt_ = false;
    stopAllRoutines();
    stopTurnRings();
    PushUsingCard();
    play_.StopAll_Particle();
    play_.StopAll_UI_Animation();
    // The exchange hands over whether a result was on show and resets the mark in the same step,
    // so a second clearing passes false.
    cutLevelUpsShort(std::exchange(resultShown_, false));
    if (const Ref<Panel_Pedigree_PK> panel = ifOpen<Panel_Pedigree_PK>()) panel->ShowList(-1, 1, 1);
}

// The first four cards go round the table one at a time, from seat 0; then the choices made meanwhile are shown,
// and the own cards rise to be chosen from.
Routine InGameManager_PK::EM_FirstCard(SC_PK_FIRST_CARD first) {
    // The record is taken by value because the routine outlives the call that started it; a
    // reference would dangle after the first wait.
    const int own = play_.MySeatIndex_;
    const bool playing = first.Bet_Chip_[own] > 0;
    for (int round = 0; round < kFirstCards; ++round) {
        for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
            // A player who leaves during the deal gets no more cards on the felt.
            if (first.Bet_Chip_[seat] <= 0 || !play_.GetSeatTaken(seat)) continue;
            // A player without a bet in this hand only watches, and sees each card face down.
            const PK_GAMECARD card = playing ? play_.FirstCardOf(first, seat, round) : PlayManager_PK::kFaceDown;
            play_.GetUserInfo(seat).AddCard(card);
            DrawCard_PK(card, placeOf(seat), round, kFirstDealSpeed);
            co_await seconds(kBetweenFirstCards);
        }
    }
    // Choices that came during the deal were only stored by the two Receive_ChooseCard methods.
    // For the opponents they are carried out here, once all cards lie on the table.
    for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
        if (seat == own || first.Bet_Chip_[seat] <= 0) continue;
        // Read before the kept choices are applied, so the face shown below doesn't depend on what
        // that step leaves in the model.
        const PK_GAMECARD opened = play_.GetUserInfo(seat).GetOpenCard();
        const PlayManager_PK::KeptChoices applied = play_.ApplyKeptChoices(seat);
        Another_PK& hand = anotherAt(placeOf(seat));
        // The discard comes before the opening: it takes the hand from four cards to three, and
        // the opened card is then the one in slot 2.
        if (applied.discarded) hand.DeleteCard();
        if (applied.opened) {
            hand.ChangeTexture(2, opened);
            hand.OpenCard(2);
        }
    }
    // From here choices act on the table directly instead of being stored. There is no wait
    // between the loop above and this line, so no choice can arrive in between and be missed by
    // both ways.
    bFirstCardDraw_ = true;
    if (!playing) {
        if (play_.isGamePlay(own)) reserve_.bBet_Reserve_ = true;
        co_return;
    }
    co_await seconds(kBeforeRise);
    Player_PK_->PlayAni_Deal_Up();
    co_await seconds(kBeforePrompt);
    choicePrompt_ = true;
    // The timer gets what the deal has left of the choice time: 20 s from the server would show
    // 14, and 6 s or less shows 0.
    InGameUI_PK_->ShowChooseCardTimer(
        static_cast<float>(first.ChooseTime_ > kDealSeconds ? first.ChooseTime_ - kDealSeconds : 0));
    drawn_.clear();
    // Checked once per frame; ends as soon as the player has opened a card or the watch time is
    // used up.
    for (double left = kChoiceWatch; left > 0 && !Player_PK_->isOpenDrawCard(); left -= gameClock().delta()) {
        co_await nextFrame();
    }
    co_await seconds(kAfterChoice);
    choicePrompt_ = false;
    drawn_.clear();
    if (play_.isGamePlay(own)) reserve_.bBet_Reserve_ = true;
}

void InGameManager_PK::Receive_ChooseCardDraw(const SC_PK_RST_CHOOSE_CARD_DRAW& discard) {
    const int seat = discard.SeatIndex_;
    if (!play_.GetSeatTaken(seat)) return;
    // The play state moves on at once, even when the card itself has to wait for the end of the
    // deal.
    play_.ChangePlayState(seat, PK_PLAY_STATE::CHOOSE_CARD_OPEN);
    PK_UserInfo& user = play_.GetUserInfo(seat);
    const PK_GAMECARD card = discard.DrwaCard_[0];
    if (!bFirstCardDraw_) {
        user.SetDrwaCard(card);
        return;
    }
    if (play_.isOwnSeat(seat)) {
        // Receive_Card_Add asks for a full sync as long as this flag or bChooseCardOpen_ is unset.
        bChooseCardDraw_ = true;
        user.RemoveCard(card);
        Player_PK_->DeleteCard(card);
    } else {
        // An opponent's discard is unknown, so the card in slot 0 goes in its place. Filling up to
        // four first makes sure that three remain, in the model and on the table.
        fillFaceDown(seat, kFirstCards);
        user.RemoveCard(0);
        anotherAt(placeOf(seat)).DeleteCard();
    }
    user.Clear_DrwaCard();
}

void InGameManager_PK::Receive_ChooseCardOpen(const SC_PK_RST_CHOOSE_CARD_OPEN& open) {
    constexpr int kAfterTheDiscard = 3;
    constexpr int kShownSlot = 2;
    const int seat = open.SeatIndex_;
    if (!play_.GetSeatTaken(seat)) return;
    play_.ChangePlayState(seat, PK_PLAY_STATE::CHOOSE_DONE);
    // Stands before the check for the running deal, so the own timer ends in either case.
    if (play_.isOwnSeat(seat)) InGameUI_PK_->ShowChooseCardTimer(0);
    PK_UserInfo& user = play_.GetUserInfo(seat);
    const PK_GAMECARD card = open.OpenCard_[0];
    if (!bFirstCardDraw_) {
        user.SetOpenCard(card);
        return;
    }
    if (play_.isOwnSeat(seat)) {
        bChooseCardOpen_ = true;
        Player_PK_->SetHide_Card(card);
    } else {
        // After the discard a hand has three cards, and slot 2 must exist before its value and
        // face are replaced.
        fillFaceDown(seat, kAfterTheDiscard);
        user.ChangeCardValue(kShownSlot, card);
        Another_PK& hand = anotherAt(placeOf(seat));
        hand.ChangeTexture(kShownSlot, card);
        hand.OpenCard(kShownSlot);
    }
    play_.AddZelkCard(open.SeatIndex_, card);
    user.Clear_OpenCard();
}

// A view that shows fewer cards than the choice needs gets face-down cards first.
void InGameManager_PK::fillFaceDown(int seat, int count) {
    // Model and table are filled separately, as they may hold different numbers of cards. With one
    // card shown and three needed, slots 1 and 2 are placed with the indexes 2 and 3; if enough
    // are shown, nothing is placed.
    const int shown = anotherAt(placeOf(seat)).GetCardCount();
    play_.FillFaceDown(seat, count);
    for (int slot = shown; slot < count; ++slot) PutCard(PlayManager_PK::kFaceDown, placeOf(seat), slot + 1, false);
}

void InGameManager_PK::Receive_Card_Add(const SC_PK_CARD_ADD& added) {
    // Without both own choices or a game number, the hand on the table can't be trusted to match
    // the server's, so the whole table is fetched anew instead of adding to it. For a watcher
    // afterSync has set the flags.
    if (!bChooseCardDraw_ || !bChooseCardOpen_ || GameSeq_ == 0) return resynchronise();
    choicePrompt_ = false;
    // The model has the new cards before the routine starts; the routine only shows them and reads
    // the own hand back from it.
    play_.TakeCardAdd(added);
    reserve_.Clear();
    InGameControls_PK_->ShowHide_Reserve(false, kSlide);
    InGameControls_PK_->ShowHide_Actions(false, kSlide);
    startRoutine(EM_Card_Add(added));
}

// One more card round the table from the lead seat; the last one waits until the player has turned his up.
Routine InGameManager_PK::EM_Card_Add(SC_PK_CARD_ADD added) {
    // The lead must be settled before DealOrder is asked, since the round starts from that seat.
    play_.TakeFirstLead();
    for (const int seat : play_.DealOrder(added)) {
        if (!play_.GetSeatTaken(seat)) continue;
        const PK_GAMECARD card = shownOrPlaceholder(added.AddCard_[seat]);
        const int screen = placeOf(seat);
        const int before = screen == kOwnPlace ? Player_PK_->GetCardCount() : anotherAt(screen).GetCardCount();
        // The index counts from 1 here: a hand of three gets its next card with index 4, a hand of
        // six its last with 7.
        DrawCard_PK(card, screen, before + 1, 1);
        co_await seconds(kBetweenAddedCards);
    }
    const int own = play_.MySeatIndex_;
    // False for a watcher, after a fold and for a card the server didn't reveal; then there is no
    // hand to name and nothing to wait for.
    const bool ownDealt = play_.isGamePlay(own) && !play_.isDie(own) && added.AddCard_[own].isKnown();
    // The next lead is taken only now, after the cards went round in the old order. The seventh
    // card's record leaves the lead as it is.
    if (added.TableState_ != DRAW_CARD_7) play_.ZelkIndex_ = added.ZelkIndex_;
    if (added.TableState_ == DRAW_CARD_7 && ownDealt) {
        // This wait has no time limit of its own; if the player never turns the card, clearDealing
        // ends it by stopping the routine.
        co_await until([this] { return Player_PK_->isLastCardOpen(); });
    }
    if (ownDealt) {
        Player_PK_->isCard_Equals(play_.GetUserInfo(own).GetCardList(), GameSeq_);
        // Set only after the wait above, so the name of the hand doesn't give away the last card
        // before it is turned.
        ownHandShown_ = true;
        play_.Play_Pedigree_Effect(true, own, false);
        showOwnRank();
        drawn_.clear();
        // Runs as a routine of its own, so the reward doesn't delay the answer to the server.
        startRoutine(EM_Mission_Reward(added.RewardType_, added.RewardValue_));
    }
    co_await seconds(kBeforeFinish);
    // The server waits only on a dealt card's animation; a record of another state is not answered.
    const PK_TABLE_STATE dealt = added.TableState_;
    if (dealt == DRAW_CARD_4 || dealt == DRAW_CARD_5 || dealt == DRAW_CARD_6 || dealt == DRAW_CARD_7)
        SendFunctions::PK_Send_FinishAni(dealt);
    play_.ClearRoundBets();
    reserve_.Clear();
    if (play_.isGamePlay(own)) reserve_.bBet_Reserve_ = true;
}

// What a seat bets drops into the pot; a seat that folds gathers its cards.
void InGameManager_PK::showBet(const five_seat::BetMade& bet, const BetShown& shown) {
    // The last bet and the result may come in one frame, before the seats are drawn again.
    chipsShown_.at(bet.SeatIndex_) = play_.GetCurChip(bet.SeatIndex_);
    BetManager_PK_->DrawChip(bet.Bet_Chip_);
    // Also when the server answered for a turn that ran out.
    if (play_.isOwnSeat(bet.SeatIndex_)) endOwnTurn();
    if (shown.word == STRING_NUMBER::WORD_ALLIN && play_.isOwnSeat(bet.SeatIndex_))
        InGameControls_PK_->AllInEffect_Show();
    // Any other action is done at this point; only a fold touches the cards.
    if (bet.Act_Index_ != five_seat::Action::DIE) return;
    const int screen = placeOf(bet.SeatIndex_);
    // The flag is false for a fold made during play and true in _SyncCard, where the hand was
    // already folded.
    if (screen == kOwnPlace) return Player_PK_->CardFold(false);
    anotherAt(screen).Card_Fold(play_.Get_UsingCardBackIndex(bet.SeatIndex_), screen, false);
}

// The table as a sync has it, at once.
void InGameManager_PK::_SyncCard() {
    const PK_TABLE_STATE state = play_.state();
    const int own = play_.MySeatIndex_;
    for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
        if (!play_.GetSeatTaken(seat)) continue;
        const auto& cards = play_.GetUserInfo(seat).GetCardList();
        const int count = static_cast<int>(cards.size());
        // Only hands of three to seven cards are drawn.
        if (count <= kWithoutCards || count > kLastSlot + 1) continue;
        const PK_PLAY_STATE playing = play_.GetPlayState(seat);
        const bool mine = seat == own;
        const bool folded = playing == PK_PLAY_STATE::DIE;
        const int screen = placeOf(seat);
        for (int slot = 0; slot < count; ++slot) {
            bool open = mine;
            // At the result this overrides the rule for the own cards as well: a folded own hand
            // is placed closed, each other hand fully open.
            if (state == RESULT) {
                open = !folded;
            } else if (slot >= kWithoutCards && slot < kLastSlot && !mine && !folded) {
                // A seat still choosing has opened nothing yet: four cards before the discard, or
                // three before the opening. Elsewhere slots 2 to 5 of an opponent are open; with
                // seven cards, slots 0, 1 and 6 stay closed.
                const bool choosing =
                    state == WAIT_CHOOSE_CARD && ((count == 3 && playing == PK_PLAY_STATE::CHOOSE_CARD_OPEN) ||
                                                  (count == 4 && playing == PK_PLAY_STATE::CHOOSE_CARD_DRAW));
                open = !choosing;
            }
            PutCard(cards[slot], screen, slot + 1, open);
        }
        if (mine) {
            Player_PK_->UIGrid_PK_CardAttach();
            // Needed because PutCard switched touch off with each card; at the result it stays
            // off.
            Player_PK_->ColliderEnable(state != RESULT);
            if (state >= DRAW_CARD_4) Player_PK_->SetHide_Card();
            Player_PK_->RestoreChoices(playing);
            // A player who joins again in the middle of his choice gets the prompt back, as no
            // dealing routine runs to raise it.
            if (state == WAIT_CHOOSE_CARD && !Player_PK_->isOpenDrawCard()) choicePrompt_ = true;
        }
        // Comes after all cards are placed, since folding gathers the cards lying in the hand.
        if (folded) {
            if (mine) {
                ownWidget().SetPedigreeText("");
                Player_PK_->CardFold(true);
            } else {
                anotherAt(screen).Card_Fold(play_.Get_UsingCardBackIndex(seat), screen, true);
            }
        }
    }
}

// The hands that reached the showdown turn up one after another from the lead seat.
Routine InGameManager_PK::EM_Card_Open(SC_PK_GAME_RESULT result) {
    constexpr double kBetweenHands = 0.5;
    constexpr double kAfterEffect = 1;
    constexpr double kStrongWait = 2;
    const uint32_t shown = play_.GetLiveCount(result.Rank_);
    // A lead that isn't set counts as seat 0. With five seats and lead 3 the order is 3, 4, 0, 1,
    // 2.
    const int start = play_.ZelkIndex_ < 1 ? 0 : play_.ZelkIndex_;
    for (int step = 0; step < PlayManager_PK::kSeatCount; ++step) {
        const int seat = (start + step) % PlayManager_PK::kSeatCount;
        // The kept copy of the hands is used, not the model, so the showdown doesn't change if a
        // seat changes while it runs.
        const auto& cards = shownHands_.at(seat);
        // Passes over seats that weren't playing, incomplete hands and those without a rank.
        if (!shownPlaying_.at(seat) || cards.size() != kLastSlot + 1 || result.Rank_[seat] == 0) continue;
        const int screen = placeOf(seat);
        if (screen == kOwnPlace) {
            for (int slot = Player_PK_->GetCardCount(); slot <= kLastSlot; ++slot)
                PutCard(cards[slot], screen, slot, true);
            Player_PK_->UIGrid_PK_CardAttach();
            Player_PK_->ColliderEnable(false);
            co_await seconds(kBetweenHands);
            // With a single hand left there is nothing to compare, so the own cards are not opened
            // for show; a three of a kind or better just stands for 2 s instead of 0.5.
            if (shown < 2) {
                co_await seconds(shownRanks_.at(seat) >= PK_RANK::THREE_OF_A_KIND ? kStrongWait : kBetweenHands);
                continue;
            }
            if (const auto hand = handOf(cards)) Player_PK_->CardOpen(*hand);
            showOwnRank();
            co_await seconds(kStrongWait);
            play_.MyPlaySound_Pedigree();
            continue;
        }
        Another_PK& hand = anotherAt(screen);
        // Adds only the missing cards: with six on the table, just slot 6.
        for (int slot = hand.GetCardCount(); slot <= kLastSlot; ++slot) PutCard(cards[slot], screen, slot, slot > 2);
        // An opponent who wins because the others folded keeps his hidden cards closed.
        if (shown <= 1) continue;
        // These three slots lay face down, perhaps as placeholders, so they get their real faces
        // before the hand is turned up.
        for (const int slot : {0, 1, kLastSlot}) hand.ChangeTexture(slot, cards[slot]);
        hand.Card_Open(play_.Get_UsingCardBackIndex(seat), screen);
        co_await seconds(kBetweenHands);
        const bool effect = play_.Play_Pedigree_Effect(true, seat, false);
        if (const auto named = handOf(cards)) seats_.at(screen)->SetPedigreeText_PK(*named);
        // The extra second is spent only when an effect was really played.
        if (effect) co_await seconds(kAfterEffect);
    }
    // Even if each seat was passed over, the routine ends no earlier than the next frame.
    co_await nextFrame();
}

}  // namespace zelk
