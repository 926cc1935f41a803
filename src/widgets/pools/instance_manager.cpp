/*
 * Makes the shared table cards, the one red card and keeps the list of chips in play. The bend
 * cards pass from their pool to a cache and back again, while the red card is built once and then
 * only shown, hidden and moved.
 */
#include "widgets/pools/instance_manager.h"

#include "engine/anim/tween.h"
#include "foundation/const_values.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_layer.h"
#include "ui/layout.h"

namespace zelk {

void InstanceManager::MakeCard() {
    // Must come before cards_.fill(): taking the stock marks the bend pool as filled, so fill
    // passes it over. The other way round the cards would be parked and the cache would stay
    // empty.
    for (const Ref<Node>& card : List_Card_Bend_.takeStock()) Cache_CardList_Bend_.push_back(card);
    cards_.fill();
    if (!RedCard_) CreateRedCard();
}

void InstanceManager::BendCardPush() {
    for (const Ref<Node>& card : std::exchange(Cache_CardList_Bend_, {})) PushCard_Bend(card);
}

void InstanceManager::CreateRedCard() {
    RedCard_ = node().createChild("Card_Red", false);
    RedCard_->setLayer(toInt(GAME_LAYER::GAME_MAIN));
    RedCard_->setPosition(ConstValues::CARD_HIDE_POS_);
    if (const PoolRecipes& recipes = PoolRecipes::Instance(); recipes.has(Pooled::Card_Red)) {
        recipes.of(Pooled::Card_Red).build(*RedCard_);
    } else {
        ui::Layout::load(*RedCard_, "widgets/card_red");
    }
}

Node& InstanceManager::redCard(std::string_view operation) {
    // Also true when MakeCard has not run yet.
    if (!RedCard_) {
        logPoolFailure(operation, "the red card is gone");
        CreateRedCard();
    }
    return *RedCard_;
}

Node& InstanceManager::PopCard_Red() {
    Node& card = redCard("PopCard_Red");
    card.setActive(true);
    return card;
}

void InstanceManager::PushCard_Red(const Ref<Node>& /*obj*/) {
    Node& card = redCard("PushCard_Red");
    engine::stopTweens(card);
    card.setParent(node());
    card.setPosition(ConstValues::CARD_HIDE_POS_);
    card.setActive(false);
}

// Taken by value, so the chip outlives the erase even if the caller passed an element of
// List_Chip_.
void InstanceManager::RemoveChip(Ref<Node> obj) {
    std::erase(List_Chip_, obj);
    if (obj) obj->destroy();
}

void InstanceManager::RemoveAllChip() {
    // The list is swapped out first, since RemoveChip erases from List_Chip_ during the loop.
    for (const Ref<Node>& chip : std::exchange(List_Chip_, {})) RemoveChip(chip);
}

}  // namespace zelk
