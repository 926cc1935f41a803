// Both sides' cards: the own hand and the other's face-down one, each with its captured piles.

#include "games/gostop/view/player_cards_gs.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "games/gostop/model/const_values_gs.h"
#include "games/gostop/protocol/limits.h"
#include "games/gostop/view/card_3d_gs.h"
#include "games/gostop/view/play_sound_manager_gs.h"
#include "widgets/grids/axis_grids.h"
#include "widgets/pools/gostop_pools.h"

namespace zelk {

Ref<Node> SideCards_GS::PopCard_GotCard(const FLOWER_CARD& card) {
    const Ref<Node> found = GotCard_.PopCard(card);
    PlaySoundManager_GS::Instance().GS_CARD_OPEN();
    return found;
}

void SideCards_GS::KukssangMove() {
    GotCard_.KukssangMove();
    PlaySoundManager_GS::Instance().GS_CARD_OPEN();
}

// The own side

void PlayerCard_GS::Init() {
    HandCard_GS_->Init([this] { OnRepositionCallBack_HandCard(); });
    // A deal's ten cards fly to their places in the middle.
    const float dealt = DEFINE_VAL::GOSTOP_HAND_CARD_COUNT;
    // The grid's origin is set half a hand to the left: ten cards span nine gaps, so it stands 4.5
    // gaps left of the middle. It is set at once, without a tween, so that the places are fixed
    // before the cards set out.
    HandCard_GS_->UIGrid_XYZ_->node().setPosition({-(dealt - 1) / 2 * ConstValues_GS::HAND_CARD_GAP_X_, 0, 0});
    GotCard_.Init(&SideCards_GS::OnRepositionCallBack_GetCard);
    FUCK_Card_Number_List.clear();
}

// The hand stays centred under the table however many cards it holds.
void PlayerCard_GS::OnRepositionCallBack_HandCard() {
    // Runs each time the grid has laid the hand out again, so the card groups are worked out
    // afresh for the cards that are left.
    HandCard_GS_->Calculation_2_3_4_Card();
    const float cards = static_cast<float>(HandCard_GS_->Count());
    Node& grid = HandCard_GS_->UIGrid_XYZ_->node();
    // Seven cards span six gaps, which puts the origin three gaps left of the middle; a single
    // card gives 0.
    const Vec3 centred{-(cards - 1) / 2 * ConstValues_GS::HAND_CARD_GAP_X_, 0, 0};
    engine::tweenPosition(grid, centred, 0.15f);
}

// Takes the card out of the hand and starts its animation; the caller gets the node to carry on
// with. A card that the hand does not hold gives an empty Ref, with no animation and no sound. The
// other pops of this side follow the same pattern and differ in the animation.
Ref<Node> PlayerCard_GS::PopCard_HandCard(const FLOWER_CARD& pFLOWER_CARD, int HitNumber) {
    const Ref<Node> card = HandCard_GS_->PopCard(pFLOWER_CARD);
    if (!card) return {};
    if (const Ref<Card_3D_GS> view = Card_3D_GS::of(*card)) {
        view->Random_Rotation();
        view->Ani_Pop(HitNumber);
    }
    PlaySoundManager_GS::Instance().GS_CARD_OPEN();
    return card;
}

Ref<Node> PlayerCard_GS::PopCard_Jokbo_HandCard(const FLOWER_CARD& pFLOWER_CARD, uint8_t type) {
    const Ref<Node> card = HandCard_GS_->PopCard(pFLOWER_CARD);
    if (!card) return {};
    if (const Ref<Card_3D_GS> view = Card_3D_GS::of(*card)) {
        const int hit = Card_3D_GS::Random_HitNumber();
        // Type 0 has its own animation, and every other value shares the second one. The other
        // side's version splits the types in the same way.
        if (type == 0) {
            view->Ani_Jokbo_Pop(hit);
        } else {
            view->Ani_Jokbo_2_Pop(hit);
        }
    }
    PlaySoundManager_GS::Instance().GS_CARD_OPEN();
    return card;
}

Ref<Node> PlayerCard_GS::PopCard_Bonus_HandCard(const FLOWER_CARD& pFLOWER_CARD) {
    const Ref<Node> card = HandCard_GS_->PopCard(pFLOWER_CARD);
    if (!card) return {};
    if (const Ref<Card_3D_GS> view = Card_3D_GS::of(*card)) view->Ani_Bonus_Pop();
    PlaySoundManager_GS::Instance().GS_CARD_OPEN();
    return card;
}

// No card is named here: the hand itself chooses which bomb card to give up.
Ref<Node> PlayerCard_GS::PopCard_BOMB() {
    const Ref<Node> card = HandCard_GS_->PopCard_BOMB();
    if (!card) return {};
    if (const Ref<Card_3D_GS> view = Card_3D_GS::of(*card)) view->Ani_Bomb();
    PlaySoundManager_GS::Instance().GS_CARD_OPEN();
    return card;
}

// The other side's hand

void AnotherHandCard_GS::PushUsingCard() {
    pushAllToPool(CardList_);
}

bool AnotherHandCard_GS::PushUsingCard(const Ref<Node>& obj) {
    return pushToPool(CardList_, obj);
}

// Adds a back to the hand, flying in when duration is above zero and placed at once otherwise.
// Either way the card is in CardList_ from the start, so PopCard can take it while it is still on
// its way.
void AnotherHandCard_GS::AddCard(const Ref<Node>& obj, float duration) {
    const Ref<Card_3D_GS> view = obj ? Card_3D_GS::of(*obj) : Ref<Card_3D_GS>{};
    if (!view) return;
    // Keeping the world place lets the card fly in from where it lies now; its position, then
    // counted from the grid, is brought to zero.
    obj->setParent(UIGrid_XZ_->node(), Keep::World);
    obj->setEuler(Vec3(0));
    // The other side's cards are not there to be touched.
    view->Collider_Enable(false);
    CardList_.push_back(obj);
    if (duration > 0) {
        engine::tweenScale(*obj, Vec3(1), duration);
        // The fan is laid only on landing, since Reposition starts new position tweens that would
        // compete with this flight.
        engine::tweenPosition(*obj, Vec3(0), duration).then(*this, [this] { Reposition(); });
        return;
    }
    obj->setScale(1);
    obj->setPosition(Vec3(0));
    // Without a flight only the grid lays the cards out; the fan comes with the next call of this
    // class's own Reposition.
    UIGrid_XZ_->Reposition();
}

Ref<Node> AnotherHandCard_GS::PopCard() {
    if (CardList_.empty()) return {};
    // Any back will do, as they show no face: the played card's data is set on it after the pop.
    // Taking the last one leaves the order of the others alone.
    const Ref<Node> card = CardList_.back();
    CardList_.pop_back();
    return card;
}

void AnotherHandCard_GS::Delete_Card() {
    // The popped node goes back to the pool, so a Ref to it kept elsewhere may later show another
    // card.
    if (const Ref<Node> card = PopCard()) InstanceManager_GS::GetInst()->PushCard_3D_GS(card);
}

// The backs fan out over the far rail, a few degrees apart round a point below them.
void AnotherHandCard_GS::Reposition() {
    if (CardList_.empty()) return;
    // The grid keeps the hand's children in order; the fan itself is laid from where each back lies now.
    std::vector<std::pair<Vec3, Vec3>> lying;
    // The places are noted before the grid moves the cards and put back after it, so that the
    // tweens below start from where the backs were seen and nothing jumps.
    for (const Ref<Node>& card : CardList_) lying.emplace_back(card->position(), card->euler());
    UIGrid_XZ_->Reposition();
    for (size_t index = 0; index < CardList_.size(); ++index) {
        CardList_[index]->setPosition(lying[index].first);
        CardList_[index]->setEuler(lying[index].second);
    }
    constexpr float kDegreesApart = 8;
    constexpr float kRadius = 1.2f;
    constexpr float kCloseUpSeconds = 0.15f;
    // The middle may fall between two cards: for ten it is 4.5, so the fan runs from -36 to 36
    // degrees, and a single card stands straight at 0.
    const float middle = (static_cast<float>(CardList_.size()) - 1) / 2;
    for (size_t index = 0; index < CardList_.size(); ++index) {
        const float degrees = (static_cast<float>(index) - middle) * kDegreesApart;
        // The backs lie on a circle of radius 1.2 that passes through the grid's origin. At 8
        // degrees x is about 0.167 and z about -0.012, so the outer cards drop back a little. The
        // height grows by 0.002 a card, which keeps overlapping backs from lying in one plane.
        const float radians = glm::radians(degrees);
        Node& card = *CardList_[index];
        // The backs left after a play close up round the middle again.
        engine::tweenPosition(
            card, {kRadius * std::sin(radians), 0.002f * static_cast<float>(index), kRadius * (std::cos(radians) - 1)},
            kCloseUpSeconds);
        // Each back turns by the same angle that places it, so it points away from the circle's
        // centre.
        engine::tweenRotation(card, Vec3(0, degrees, 0), kCloseUpSeconds);
    }
}

// The other side

void AnotherCard_GS::Init() {
    AnotherHandCard_GS_->Init();
    GotCard_.Init(&SideCards_GS::OnRepositionCallBack_GetCard);
    FUCK_Card_Number_List.clear();
}

// Any back from the hand becomes the played card: it gets its data only now, before the animation
// starts, so that the right face is there when it shows. An empty hand gives an empty Ref and no
// sound.
Ref<Node> AnotherCard_GS::PopCard_HandCard(const FLOWER_CARD& card, int HitNumber) {
    const Ref<Node> obj = AnotherHandCard_GS_->PopCard();
    if (!obj) return {};
    if (const Ref<Card_3D_GS> view = Card_3D_GS::of(*obj)) {
        view->Set_Data(card);
        view->Random_Rotation();
        view->Ani_Another_Pop(HitNumber);
    }
    PlaySoundManager_GS::Instance().GS_CARD_OPEN();
    return obj;
}

Ref<Node> AnotherCard_GS::PopCard_Jokbo_HandCard(const FLOWER_CARD& card, uint8_t type) {
    const Ref<Node> obj = AnotherHandCard_GS_->PopCard();
    if (!obj) return {};
    const Ref<Card_3D_GS> view = Card_3D_GS::of(*obj);
    // A node without a card view is still handed over, as it has already left the hand; it just
    // gets no data, animation or sound.
    if (!view) return obj;
    view->Set_Data(card);
    const int hit = Card_3D_GS::Random_HitNumber();
    if (type != 0) {
        view->Ani_Jokbo_2_Pop(hit);
    } else {
        view->Ani_Jokbo_Pop(hit);
    }
    PlaySoundManager_GS::Instance().GS_CARD_OPEN();
    return obj;
}

Ref<Node> AnotherCard_GS::PopCard_Bonus_HandCard(const FLOWER_CARD& card, float /*duration*/) {
    const Ref<Node> obj = AnotherHandCard_GS_->PopCard();
    if (!obj) return {};
    if (const Ref<Card_3D_GS> view = Card_3D_GS::of(*obj)) {
        // The data comes first here too, since the node was an unnamed back until this moment.
        view->Set_Data(card);
        view->Ani_Bonus_Pop();
    }
    PlaySoundManager_GS::Instance().GS_CARD_OPEN();
    return obj;
}

}  // namespace zelk
