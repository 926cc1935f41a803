// The deal and the actions, shown at a dealer's pace. The model is ahead of them; each ends by telling the server.
// A box's owner may leave during any wait, which is why they keep asking isDealt.

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/gfx/particles.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/blackjack/blackjack_table.h"
#include "games/blackjack/view/card_animator_bj.h"
#include "games/blackjack/view/in_game_ui_bj.h"
#include "games/blackjack/view/player_bj.h"
#include "games/blackjack/view/table_view_bj.h"
#include "games/common/view/betting_controls.h"
#include "games/common/view/card_animation.h"

namespace zelk {
namespace {

// A card's flight, at the end of which the shoe counter moves, and the pause after that.
struct Pace {
    double flight;
    double rest;
};
// Picked by card index: a first card takes 0.4 + 0.1 = 0.5 seconds and a second one 0.5 + 0.2 =
// 0.7.
constexpr std::array kOpeningPace{Pace{0.4, 0.1}, Pace{0.5, 0.2}};
constexpr Pace kHitPace{0.5, 1};
// The first hand's card takes a full second, the second hand's half a second.
constexpr std::array kSplitPace{Pace{0.5, 0.5}, Pace{0.25, 0.25}};

constexpr double kGestureSeconds = 0.2;
constexpr double kFoldSeconds = 0.5;
constexpr double kDoubleStakeSeconds = 0.5;
constexpr double kSplitCallSeconds = 0.3;
constexpr double kSplitMoveSeconds = 2;
constexpr double kRedCardRiseSeconds = 0.5;
constexpr double kRedCardShowSeconds = 2.5;
constexpr double kShieldDelay = 1;

constexpr double kMissionDelay = 1.5;
constexpr int kMissionRewardScale = 2;
constexpr int kMissionRewardRise = 400;

}  // namespace

// Round the table twice, the dealer last. RedCardPos_ counts these turns from 1, those of empty boxes too.
Routine BlackjackTable::_Proc_FirstCardDraw(blackjack::FirstCards cards) {
    // With three boxes the dealer has turns 4 and 8, so a RedCardPos_ of 6 shows the burn before
    // the second card of box 1. The cards are taken by value because the routine goes on after its
    // caller has returned.
    int turn = 0;
    for (const int index : {0, 1}) {
        for (int box = 0; box < kBoxCount; ++box) {
            // The turn is counted ahead of the test for an empty box; counted after it, later
            // turns would no longer match RedCardPos_.
            const bool afterRedCard = ++turn == cards.RedCardPos_;
            if (!isDealt(box)) continue;
            const GAMECARD_BJ card = index == 0 ? cards.firstCard(box) : cards.secondCard(box);
            const PairType pair = cards.PlayerPairType_[box];
            co_await dealOpeningCard(card, placeOf(box), index, afterRedCard, [this, box, index, pair] {
                if (!isDealt(box)) return;
                // The model may hold both cards already, so only the card at index 0 is counted.
                if (index == 0) {
                    InGameUI_BJ_->SetStatus(HAND_STATE_BJ::WAIT_ACTION, placeOf(box), 0,
                                            handAt(box, 0).CalNumber_Until(0));
                } else {
                    announceFirstTwo(box, pair);
                }
            });
        }
        // The dealer's first card lies face down and the second open, which is why showResult
        // later changes the face of the card at index 0.
        const GAMECARD_BJ card = index == 0 ? kHoleCard : cards.dealerCard();
        co_await dealOpeningCard(card, kDealerPlace, index, ++turn == cards.RedCardPos_, {});
    }
    sendFinished(TABLE_STATE_BJ::CARD_DRAW_FIRST);
    // playDealerHand measures from this moment how long the dealer's open card has lain.
    Dealer_Open_Wait_Time_ = gameClock().realNow();
}

Routine BlackjackTable::dealOpeningCard(GAMECARD_BJ card, int place, int index, bool afterRedCard,
                                        std::function<void()> landed) {
    // The burn comes before the start time is read, so its three seconds do not count as part of
    // the card's flight.
    if (afterRedCard) co_await _Show_Burn();
    const Pace pace = kOpeningPace.at(index);
    const double dealt = gameClock().now();
    co_await CardAnimator_BJ::landing({DrawCard(card, place, 0, 1, index)}, pace.flight);
    Add_Display_CardCount();
    if (landed) landed();
    // The pause is what remains of the beat: a first card dealt at 10.0 that lands at 10.4 is
    // followed by 0.1 seconds, and a late landing shortens the pause.
    co_await seconds(dealt + pace.flight + pace.rest - gameClock().now());
}

void BlackjackTable::announceFirstTwo(int box, PairType pair) {
    const BJ_Hand& hand = handAt(box, 0);
    if (isOwnSeat(box) && pair != PairType::None) {
        playSound(SOUND_NUMBER::NINE_CHEER);
        InGameUI_BJ_->ShowPairEffect(pair);
        view_->ParticleSystem_PP_->play();
    }
    if (isOwnSeat(box) && hand.IsBlackJack()) {
        playSound(SOUND_NUMBER::CHICKEN_DINNER);
        // Started without waiting for it, so the deal goes on while the shield is still to come.
        startRoutine(PlayBJAnimation());
    } else {
        Call_Number_Sount(hand.IsBlackJack(), hand.CalNumber());
    }
    showHandStatus(box, 0);
}

Routine BlackjackTable::_Ani_Hit(bool afterRedCard, int box, int hand) {
    if (afterRedCard) co_await _Show_Burn();
    playSound(SOUND_NUMBER::HIT);
    co_await dealToHand(box, hand, kHitPace.flight, kHitPace.rest);
    sendFinished(TABLE_STATE_BJ::USER_ACTION_ANI);
}

Routine BlackjackTable::_Ani_Stay(int box, int hand) {
    playSound(SOUND_NUMBER::STAY);
    co_await seconds(kGestureSeconds);
    // The state is set even if the owner has left by now; only its display depends on isDealt.
    handAt(box, hand).SetHandState(HAND_STATE_BJ::STAY);
    if (isDealt(box)) showHandStatus(box, hand);
    sendFinished(TABLE_STATE_BJ::USER_ACTION_ANI);
}

Routine BlackjackTable::_Ani_Surrender(int box, int hand) {
    co_await seconds(kGestureSeconds);
    boxView(box).Surrender(hand, placeOf(box), handCount(box));
    co_await seconds(kFoldSeconds);
    // showHandStatus reads the state from the hand, so it is set first. Together the gesture and
    // the fold take 0.7 seconds.
    handAt(box, hand).SetHandState(HAND_STATE_BJ::SURRENDER);
    if (isDealt(box)) showHandStatus(box, hand);
    sendFinished(TABLE_STATE_BJ::USER_ACTION_ANI);
}

Routine BlackjackTable::_Ani_DoubleDown(bool afterRedCard, int box, int hand) {
    if (afterRedCard) co_await _Show_Burn();
    playSound(SOUND_NUMBER::DOUBLE_DOWN);
    showMainStake(box, hand, handAt(box, hand).Get_BetChip(BET_AREA_BJ::BET));
    playChipSound();
    co_await seconds(kDoubleStakeSeconds);
    co_await dealToHand(box, hand, kHitPace.flight, kHitPace.rest);
    sendFinished(TABLE_STATE_BJ::USER_ACTION_ANI);
}

// RedCardPos counts the two drawn cards from 1: at 2 the burn comes between the first hand's card
// and the second's, and at values other than 1 and 2 there is none. Without a burn the split lasts
// about 0.3 + 2 + 1 + 0.5 = 3.8 seconds.
Routine BlackjackTable::_Ani_Split(int RedCardPos, int box, int hand, int64_t BetChip) {
    playSound(SOUND_NUMBER::SPLIT);
    co_await seconds(kSplitCallSeconds);

    playSound(SOUND_NUMBER::CARD_SPLIT);
    showMainStake(box, hand + 1, BetChip);
    const double moved = gameClock().now();
    std::vector<Ref<CardAnimator_BJ>> sliding = boxView(box).Split(hand, placeOf(box));
    // The first hand keeps one card until its second lands.
    if (isDealt(box)) {
        const BJ_Hand& first = handAt(box, hand);
        InGameUI_BJ_->SetStatus(first.HAND_STATE_BJ_, placeOf(box), hand, first.CalNumber_Until(0));
    }
    // The stakes and the total stand aside only while the cards slide apart, not for the dealer's whole pause.
    if (isOwnSeat(box)) InGameUI_BJ_->ShowHideForSplit(false);
    co_await CardAnimator_BJ::landing(std::move(sliding), kSplitMoveSeconds);
    if (isOwnSeat(box)) InGameUI_BJ_->ShowHideForSplit(true);
    co_await seconds(moved + kSplitMoveSeconds - gameClock().now());

    for (int drawn = 0; const Pace pace : kSplitPace) {
        if (RedCardPos == drawn + 1) co_await _Show_Burn();
        // drawn is 0 for the hand that was split and 1 for the new one beside it.
        co_await dealToHand(box, hand + drawn, pace.flight, pace.rest);
        ++drawn;
    }
    sendFinished(TABLE_STATE_BJ::USER_ACTION_ANI);
}

// The total is told as the card lands, whatever the dealer's pace after it.
Routine BlackjackTable::dealToHand(int box, int hand, double flight, double rest) {
    const double dealt = gameClock().now();
    Ref<CardAnimator_BJ> card;
    // The model already holds the drawn card as the hand's last. If the owner has left, no card is
    // drawn, but the counter and the pauses still run, so the sequence reaches its report to the
    // server.
    if (const BJ_Hand& held = handAt(box, hand); isDealt(box) && held.CardCount() > 0) {
        card = DrawCard(held.GameCards_.back(), placeOf(box), hand, handCount(box), held.CardCount() - 1);
    }
    co_await CardAnimator_BJ::landing({card}, flight);
    Add_Display_CardCount();
    announceHand(box, hand);
    co_await seconds(dealt + flight + rest - gameClock().now());
}

void BlackjackTable::showMainStake(int box, int hand, int64_t chips) {
    if (!isDealt(box)) return;
    // The stack is laid for whichever box it is, but the amount is written only on the player's
    // own.
    StackChips(box, BET_AREA_BJ::BET, hand, chips);
    if (model_.isOwnBox(box)) showBetAmount(box, BET_AREA_BJ::BET, hand, chips);
}

void BlackjackTable::showHandStatus(int box, int hand) {
    const BJ_Hand& shown = handAt(box, hand);
    InGameUI_BJ_->SetStatus(shown.HAND_STATE_BJ_, placeOf(box), hand, shown.CalNumber());
}

void BlackjackTable::announceHand(int box, int hand) {
    if (!isDealt(box)) return;
    showHandStatus(box, hand);

    const int total = handAt(box, hand).CalNumber();
    // Bust is read from the state in the model, not worked out from the total.
    if (handAt(box, hand).HAND_STATE_BJ_ == HAND_STATE_BJ::BUST) {
        playSound(SOUND_NUMBER::BUST);
        if (isOwnSeat(box)) playSound(SOUND_NUMBER::WHOOPS);
    } else {
        Call_Number_Sount(false, total);
    }
    if (total == BJ_Hand::kBestTotal && isOwnSeat(box)) {
        playSound(SOUND_NUMBER::KID_OH_YES1);
        InGameUI_BJ_->Show21(hand, handCount(box));
    }
}

// Callers await this before they deal, so the red card holds up the next card for 0.5 + 2.5 = 3
// seconds and is put away before that card flies.
Routine BlackjackTable::_Show_Burn() {
    CardMakeRedCard().get<CardAnimation>()->Ani_Burn();
    co_await seconds(kRedCardRiseSeconds);
    playSound(SOUND_NUMBER::LAST_GAME);
    co_await seconds(kRedCardShowSeconds);
    putRedCardAway();
}

Routine BlackjackTable::PlayBJAnimation() {
    co_await seconds(kShieldDelay);
    playSound(SOUND_NUMBER::BLACKJACK_SHIELD);
    engine::Animator& shield = *view_->Animator_BLACKJACK_SHIELD_;
    shield.node().setActive(true);
    shield.play("BlackJack_Shield_Ani");
}

Routine BlackjackTable::EM_Mission_Reward(REWARD_TYPE type, int64_t value) {
    // Without a reward the routine ends at once, with no wait and no popup.
    if (type == REWARD_TYPE::NONE) co_return;
    co_await seconds(kMissionDelay);
    PopupManager::GetInst()->ShowReward_Mail(tr(STRING_NUMBER::BONUS_GET_GAME_MISSION), type, value, {},
                                             kMissionRewardScale, kMissionRewardRise);
}

}  // namespace zelk
