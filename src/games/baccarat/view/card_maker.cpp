#include "games/baccarat/view/card_maker.h"

#include "foundation/resource_manager.h"
#include "games/baccarat/view/bend_card.h"
#include "games/baccarat/view/normal_card.h"
#include "games/common/view/card_animation.h"
#include "widgets/pools/instance_manager.h"
#include "widgets/pools/pool_recipes.h"

namespace zelk {
namespace {

constexpr float kRaisedScale = 1.4f;
// The road board hangs over the far rail: on a wide screen a card's top edge reaches its lower edge when the card's
// middle lies some 3.05 towards the shoe beyond the screen's top. The table's cards fade out there rather than pass
// beneath it on their way to the shoe, and fade in there as they come from it. The farthest that a card rests is the
// burned card's 2.7.
constexpr float kFadeFromZ = -2.8f;
constexpr float kFadeToZ = -3.15f;

template <class Card>
void buildCard(Node& root) {
    root.createChild("Card").add<Card>();
    root.add<CardAnimation>().fadeBetween(kFadeFromZ, kFadeToZ);
}

}  // namespace

void addBaccaratCardRecipes() {
    PoolRecipes& recipes = PoolRecipes::Instance();
    recipes.add<BaseCard>(Pooled::Card_Normal, buildCard<NormalCard>);
    recipes.add<BaseCard>(Pooled::Card_Bend, buildCard<BendCard>);
    recipes.add(Pooled::Card_Red, {.build = buildRedCard});
}

Ref<Node> CardMaker::CardMake(int shape, int number, CARD_POSITION card_pos, Vec3 pos, bool bBend, bool bScale) {
    const Texture face = ResourceManager::Instance().GetCardTexture(shape, number);
    if (!face) return {};

    InstanceManager& pools = *InstanceManager::GetInst();
    Node& object = bBend ? pools.PopCard_Bend() : pools.PopCard_Normal();
    BaseCard& card = *object.getInChildren<BaseCard>();
    card.Card_Shape_ = static_cast<CARD_SHAPE>(shape);
    card.Card_Number_ = number;
    card.Card_Pos_ = card_pos;
    card.ReadyOpen(false);
    card.SetLayer(GAME_LAYER::GAME_MAIN, 0);
    card.Init();
    card.ChangeTexture(face);
    card.TurnOnOffNumber(true);
    card.TunrOnOffCollider(false);
    card.node().setScale(bScale ? kRaisedScale : 1);

    object.get<CardAnimation>()->MoveCardTo(Vec3(0));
    object.setParent(node());
    object.setWorldPosition(pos);
    return object;
}

Ref<Node> CardMaker::CardMakeRedCard() {
    Node& card = InstanceManager::GetInst()->PopCard_Red();
    card.get<CardAnimation>()->UseClips(CardAnimation::kTableClips);
    card.setLayer(toInt(GAME_LAYER::GAME_MAIN));
    card.setParent(node());
    card.setPosition(Vec3(0));
    return card;
}

void CardMaker::Push_UsingCard() {
    for (const Ref<Node>& card : node().childRefs()) Push_UsedCard(*card);
}

void CardMaker::Push_UsedCard(Node& cardobj) {
    InstanceManager& pools = *InstanceManager::GetInst();
    if (cardobj.name() == "Card_Normal") return pools.PushCard_Normal(cardobj);
    if (cardobj.name() == "Card_Bend") return pools.PushCard_Bend(cardobj);
    if (cardobj.name() == "Card_Red") pools.PushCard_Red(cardobj);
}

}  // namespace zelk
