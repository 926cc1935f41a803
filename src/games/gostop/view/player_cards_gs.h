/*
 * Gives both sides of the table matching interfaces over their captured piles and hands, so that
 * calling code can treat the two sides much alike. The captured piles live in a GotCard that
 * SideCards_GS forwards to; each side then adds its own hand component and reaches it through
 * methods that largely share their names. The own hand is asked for a particular card, while the
 * other hand gives out the last one dealt. Cards are passed around as nodes, popped from one place
 * and added to another together with the durations of the movement.
 */
#pragma once

#include <vector>

#include "games/gostop/view/got_card.h"
#include "games/gostop/view/hand_card_gs.h"

namespace zelk {

// Only held through a Ref here, so the name is enough and the grid's own header isn't needed.
class UIGrid_XZ;

// What both sides of the table offer over their captured piles, under the same names.
class SideCards_GS {
public:
    GotCard GotCard_;
    // The months of this side's ppeoks in this deal.
    std::vector<uint8_t> FUCK_Card_Number_List;

    void Add_GotCard(bool bGot, const Ref<Node>& obj, float duration) { GotCard_.AddCard(bGot, obj, duration); }
    // Same destination as the overload above, but moving, scaling and turning each get their own
    // duration.
    void Add_GotCard(bool bGot, const Ref<Node>& obj, float position_duration, float scale_duration,
                     float rotation_duration) {
        GotCard_.AddCard(bGot, obj, position_duration, scale_duration, rotation_duration);
    }
    Ref<Node> PopCard_GotCard(const FLOWER_CARD& card);
    void KukssangMove();
    Ref<Node> Get_Kukssang() const { return GotCard_.Get_Kukssang(); }
    void Reposition_GotCard() { GotCard_.Reposition(); }
    bool isFind_GotCard(const FLOWER_CARD& card) const { return GotCard_.isFind(card); }
    int Get_PeeCardCount() const { return GotCard_.PEE_Count(); }
    // The enum value is turned into the plain index by which GotCard addresses its piles, here the
    // PEE pile.
    Ref<Node> Get_PeeEndCard() const { return GotCard_.Get_EndCard(toInt(GS_GOT_TYPE_INDEX::PEE)); }
    uint8_t KWANG_Score() const { return GotCard_.KWANG_Score(); }
    uint8_t GURIM_Score() const { return GotCard_.GURIM_Score(); }
    uint8_t DDI_Score() const { return GotCard_.DDI_Score(); }
    uint8_t PEE_Score() const { return GotCard_.PEE_Score(); }
    int KWANG_Count() const { return GotCard_.KWANG_Count(); }
    int GODORI_Count() const { return GotCard_.GODORI_Count(); }
    // The three band counts share one counter in GotCard and differ only in the band type passed
    // in.
    int HONG_DDI_Count() const { return GotCard_.DDI_TYPE_Count(FLOWER_DDI_TYPE::HONG); }
    int CHUNG_DDI_Count() const { return GotCard_.DDI_TYPE_Count(FLOWER_DDI_TYPE::CHUNG); }
    int CHO_DDI_Count() const { return GotCard_.DDI_TYPE_Count(FLOWER_DDI_TYPE::CHO); }
    std::vector<PopupData_GS> Get_Jokbo_List() const { return GotCard_.Get_Jokbo_List(); }
    std::vector<PopupData_GS> Get_Jokbo_2_List() const { return GotCard_.Get_Jokbo_2_List(); }
    bool is_KWANG_FindNumber_GotCard(uint8_t Number) const { return GotCard_.is_KWANG_FindNumber(Number); }
    const auto& GOSTOP_SCORE_TYPE_COUNT() const { return GotCard_.GOSTOP_SCORE_TYPE_COUNT(); }
    // Static and empty, so it needs no side and leaves the pile passed to it untouched.
    static void OnRepositionCallBack_GetCard(CardList_GS& /*pile*/) {}
};

// The own side: the hand at the bottom and the captured piles above it.
class PlayerCard_GS : public Component, public SideCards_GS {
public:
    // The inline methods below dereference this without a check, so it has to be set before they
    // are called.
    Ref<HandCard_GS> HandCard_GS_;

    void Init();
    void OnRepositionCallBack_HandCard();
    void Add_HandCard(const Ref<Node>& obj, float duration) { HandCard_GS_->AddCard(obj, duration); }
    Ref<Node> PopCard_HandCard(const FLOWER_CARD& pFLOWER_CARD, int HitNumber);
    Ref<Node> PopCard_Jokbo_HandCard(const FLOWER_CARD& pFLOWER_CARD, uint8_t type);
    Ref<Node> PopCard_Bonus_HandCard(const FLOWER_CARD& pFLOWER_CARD);
    Ref<Node> PopCard_BOMB();
    // Kept out of SideCards_GS because the sides call different GotCard methods for a bonus card:
    // AddCard_Bonus here, AddCard_Another_Bonus on the other side.
    void AddCard_Bonus_GotCard(const Ref<Node>& obj, float position_duration, float scale_duration, float delay) {
        GotCard_.AddCard_Bonus(obj, position_duration, scale_duration, delay);
    }
    void Play_Particle() { HandCard_GS_->Play_Particle(); }
    bool isFind_HandCard(const FLOWER_CARD& card) const { return HandCard_GS_->isFind(card); }
    const CardObjects& Get_HandCardList() const { return HandCard_GS_->Get_CardList(); }
    int GetHandCardCount() const { return HandCard_GS_->Count(); }
    void Collider_HandCard(bool bEnable, uint8_t GiveSec) { HandCard_GS_->Collider_Enable(bEnable, GiveSec); }
    void Reposition_HandCard() { HandCard_GS_->Reposition(); }
    void HandCardState_Update() { HandCard_GS_->HandCardState_Update(); }
};

// The other player's face-down hand: the card played is always the last one dealt, which only then gets its face.
class AnotherHandCard_GS : public Component {
public:
    Ref<UIGrid_XZ> UIGrid_XZ_;
    CardObjects CardList_;

    void Init() { PushUsingCard(); }
    void PushUsingCard();
    bool PushUsingCard(const Ref<Node>& obj);
    void AddCard(const Ref<Node>& obj, float duration);
    // Takes no card, unlike the own hand's PopCard_HandCard, because the dealing order alone
    // decides which node leaves.
    Ref<Node> PopCard();
    void Delete_Card();
    void Reposition();
    int Count() const { return static_cast<int>(CardList_.size()); }
};

// The other player's side, at the top.
class AnotherCard_GS : public Component, public SideCards_GS {
public:
    // As with the own hand, it has to be set before the forwarding methods below are used.
    Ref<AnotherHandCard_GS> AnotherHandCard_GS_;

    void Init();
    void Add_HandCard(const Ref<Node>& obj, float duration) { AnotherHandCard_GS_->AddCard(obj, duration); }
    void Reposition_HandCard() { AnotherHandCard_GS_->Reposition(); }
    int GetHandCardCount() const { return AnotherHandCard_GS_->Count(); }
    Ref<Node> PopCard_HandCard(const FLOWER_CARD& card, int HitNumber);
    Ref<Node> PopCard_Jokbo_HandCard(const FLOWER_CARD& card, uint8_t type);
    // Needs a duration that the own side's method of the same name doesn't take.
    Ref<Node> PopCard_Bonus_HandCard(const FLOWER_CARD& card, float duration);
    void AddCard_Bonus_GotCard(const Ref<Node>& obj, float position_duration, float scale_duration, float delay) {
        GotCard_.AddCard_Another_Bonus(obj, position_duration, scale_duration, delay);
    }
};

}  // namespace zelk
