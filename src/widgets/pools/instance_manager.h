#pragma once

#include "foundation/persistent_singleton.h"
#include "widgets/pools/card_pools.h"

namespace zelk {

// The cards of the Baccarat table and both Blackjack tables. It lasts for the whole run.
class InstanceManager : public PersistentSingleton<InstanceManager> {
public:
    static constexpr std::string_view kNodeName = "InstanceManager";

    // Makes the stock, once. The bend cards stay in use until BendCardPush.
    void MakeCard();
    void BendCardPush();
    void ChangeCardBack(int backindex) { cards_.changeBack(backindex); }

    Node& PopCard_Normal() { return List_Card_Normal_.pop(); }
    void PushCard_Normal(const Ref<Node>& obj) { List_Card_Normal_.push(obj); }
    Node& PopCard_Bend() { return List_Card_Bend_.pop(); }
    void PushCard_Bend(const Ref<Node>& obj) { List_Card_Bend_.push(obj); }
    Node& PopCard_BJ() { return List_Card_BJ_.pop(); }
    void PushCard_BJ(const Ref<Node>& obj) { List_Card_BJ_.push(obj); }

    // There is only one cut card, so the push needs no telling which.
    Node& PopCard_Red();
    void PushCard_Red(const Ref<Node>& obj = {});

    // Chips are not pooled: removing one destroys it, listed or not.
    void AddChip(const Ref<Node>& obj) { List_Chip_.push_back(obj); }
    void RemoveChip(Ref<Node> obj);
    void RemoveAllChip();

private:
    void CreateRedCard();
    Node& redCard(std::string_view operation);

    ObjectPool List_Card_Normal_{*this, Pooled::Card_Normal};
    ObjectPool List_Card_Bend_{*this, Pooled::Card_Bend};
    ObjectPool List_Card_BJ_{*this, Pooled::Card_BJ};
    CardPools cards_{&List_Card_Normal_, &List_Card_Bend_, &List_Card_BJ_};
    std::vector<Ref<Node>> Cache_CardList_Bend_;
    std::vector<Ref<Node>> List_Chip_;
    Ref<Node> RedCard_;
};

}  // namespace zelk
