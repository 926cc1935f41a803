// The card objects on the felt, the shoe counter and the dealer's voice.

#include "foundation/const_values.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "games/blackjack/blackjack_table.h"
#include "games/blackjack/view/card_animator_bj.h"
#include "games/blackjack/view/card_base_bj.h"
#include "games/blackjack/view/card_places_bj.h"
#include "games/blackjack/view/dealer_bj.h"
#include "games/blackjack/view/player_bj.h"
#include "games/blackjack/view/table_view_bj.h"
#include "games/common/view/card_animation.h"
#include "ui/label.h"
#include "ui/text/format.h"
#include "widgets/pools/instance_manager.h"

namespace zelk {
namespace {

constexpr float kFaceDownDegrees = 180;

// A long hand at this place would grow off the table, so it moves back by a step a card.
constexpr int kEdgePlace = 0;
constexpr int kCardsThatFit = 4;
constexpr float kLongHandStep = 0.2f;

}  // namespace

// Returns an empty Ref when the card has no texture. That is tested before a card is taken from
// the pool, so there is nothing to give back on failure.
Ref<Node> BlackjackTable::CardMake_BJ(GAMECARD_BJ card, Vec3 position) {
    const Texture face = ResourceManager::Instance().GetCardTexture(card.Shape_, card.Number_);
    if (!face) return {};

    Node& object = InstanceManager::GetInst()->PopCard_BJ();
    const Ref<CardBase_BJ> base = object.getInChildren<CardBase_BJ>();
    base->Card_Shape_ = static_cast<CARD_SHAPE>(card.Shape_);
    base->Card_Number_ = card.Number_;
    base->ChangeTexture(face);
    object.setParent(*view_->AnimationBase_);
    object.setPosition(position);
    return object;
}

// An earlier red card goes back to the pool first, so the table holds one at most.
Node& BlackjackTable::CardMakeRedCard() {
    putRedCardAway();
    redCard_ = InstanceManager::GetInst()->PopCard_Red();
    redCard_->setParent(*view_->AnimationBase_);
    redCard_->setPosition(Vec3(0));
    // The dealer's cards lie where Baccarat shows the red card: here it stands beside the shoe.
    redCard_->get<CardAnimation>()->UseClips("blackjack/red_card");
    return *redCard_;
}

// The exchange empties redCard_ as the card is handed back, so a second call does nothing and the
// same card cannot be returned twice.
void BlackjackTable::putRedCardAway() {
    if (redCard_) InstanceManager::GetInst()->PushCard_Red(std::exchange(redCard_, {}));
}

void BlackjackTable::PushUsingCard() {
    putRedCardAway();
    for (const Ref<Player_BJ>& box : view_->Player_BJ_) box->PushUsingCard();
    view_->Dealer_BJ_->PushUsingCard();
}

// Shared by DrawCard and PutCard: the card is made at the hidden position, joins its hand, and is
// then moved by the caller. ScreenIndex is a place on the screen, not a seat or box, so callers
// must convert with placeOf. An empty result means that no hand was changed.
Ref<CardAnimator_BJ> BlackjackTable::addCard(GAMECARD_BJ card, int ScreenIndex, int HandIndex, int CardSeq) {
    const Ref<Node> object = CardMake_BJ(card, ConstValues::CARD_HIDE_POS_);
    if (!object) return {};

    if (ScreenIndex == kDealerPlace) {
        view_->Dealer_BJ_->AddDealerCard(*object);
    } else {
        view_->Player_BJ_.at(ScreenIndex)->AddCard(*object, HandIndex);
    }
    // CardSeq counts from 0, so the card with CardSeq 4 makes a hand of five.
    CalHandPos(ScreenIndex, HandIndex, CardSeq + 1);
    return object->get<CardAnimator_BJ>();
}

// Deals a card in motion, with a slide sound; PutCard lays one down without either. TotalHand is
// passed on because a card's target depends on how many hands share the box.
Ref<CardAnimator_BJ> BlackjackTable::DrawCard(GAMECARD_BJ card, int ScreenIndex, int HandIndex, int TotalHand,
                                              int CardSeq) {
    const Ref<CardAnimator_BJ> animator = addCard(card, ScreenIndex, HandIndex, CardSeq);
    if (!animator) return {};

    animator->RotCardTo(ConstFunctions::BJ_GetRandomRot_ForAni());
    animator->PlayAni(ConstFunctions::BJ_GetCardPos_Ani(ScreenIndex, HandIndex, CardSeq, TotalHand), ScreenIndex,
                      HandIndex, CardSeq);
    playOneOf(SOUND_NUMBER::CARD_SLIDE1, SOUND_NUMBER::CARD_SLIDE4);
    return animator;
}

void BlackjackTable::PutCard(GAMECARD_BJ card, int ScreenIndex, int HandIndex, int TotalHand, int CardSeq,
                             bool IsOpen) {
    const Ref<CardAnimator_BJ> animator = addCard(card, ScreenIndex, HandIndex, CardSeq);
    if (!animator) return;

    // Just the dealer's first card can lie face down, and it does so until IsOpen is true. It is
    // then turned by 180 degrees, while other cards get 0 as their base angle.
    const bool faceDown = ScreenIndex == kDealerPlace && CardSeq == 0 && !IsOpen;
    animator->RotCardTo(ConstFunctions::BJ_GetRandomRot_ForPut(faceDown ? kFaceDownDegrees : 0));
    animator->MoveRootPos(ConstFunctions::BJ_GetCardPos(ScreenIndex, HandIndex, CardSeq, TotalHand, IsOpen));
}

// The shift is worked out from the whole card count, not added to the last one. At kEdgePlace four
// cards give no shift, five give 0.2 and six give 0.4; hands at other places are left alone.
void BlackjackTable::CalHandPos(int ScreenIndex, int HandSeq, int CardCount) {
    if (ScreenIndex != kEdgePlace || CardCount <= kCardsThatFit) return;
    const float shift = static_cast<float>(CardCount - kCardsThatFit) * kLongHandStep;
    view_->Player_BJ_.at(kEdgePlace)->SetHandPos(HandSeq, {shift, 0, 0});
}

void BlackjackTable::Display_CardCount() {
    view_->Label_CardCount_->setText(ui::format("{0} / {1} ", CardPos_, CardTotal_));
}

void BlackjackTable::Add_Display_CardCount() {
    ++CardPos_;
    Display_CardCount();
}

// Blackjack is tested first, since its total is also kBestTotal and would otherwise be called as
// an ordinary one. A total of zero or one above kBestTotal is not announced here.
void BlackjackTable::Call_Number_Sount(bool IsBlackjack, int number) {
    if (IsBlackjack) {
        playSound(SOUND_NUMBER::BLACKJACK);
    } else if (number == BJ_Hand::kBestTotal) {
        playSound(SOUND_NUMBER::TWENTY_ONE);
    } else if (number >= 1 && number < BJ_Hand::kBestTotal) {
        // Relies on the number sounds standing in unbroken order in SOUND_NUMBER: a total of 17
        // plays NUMBER_1 + 16.
        playSound(static_cast<SOUND_NUMBER>(toInt(SOUND_NUMBER::NUMBER_1) + number - 1));
    }
}

}  // namespace zelk
