#pragma once

#include "engine/core/node.h"
#include "games/gostop/model/flower_cards.h"

namespace zelk {

namespace engine {
class Animator;
}
namespace ui {
class Sprite;
}

// A flower card drawn flat: in the choice popups, the first-player panel and the mission panel. Its node holds the
// sprites "FrontCard_", "BackCard_" and, where the card has one, "Mission_".
class Card_2D_GS : public Component {
public:
    FLOWER_CARD FLOWER_CARD_{};
    Ref<ui::Sprite> FrontCard_;
    Ref<ui::Sprite> BackCard_;
    Ref<ui::Sprite> Mission_;
    Ref<engine::Animator> Animator_;

    // A negative depth keeps the depths the card has.
    void Set_Data(const FLOWER_CARD& pFLOWER_CARD, int depth);
    int depth() const { return depth_; }
    void setDepth(int value);
    void Set_FrontCardColor(float r, float g, float b);
    void Mission_SetActive(bool value);
    void Ani_FrontCard();
    void Ani_BackCard();
    void Ani_Rotation();
    static void Ani_FrontCard(const Node& obj);
    static void Ani_BackCard(const Node& obj);
    static void Ani_Rotation(const Node& obj);

    uint8_t Identifier() const { return FLOWER_CARD_.Identifier_; }
    FLOWER_CARD_NUMBER Get_FlowerCardNumber() const { return FLOWER_CARD_.Number_; }
    bool isTAKE() const { return zelk::isTAKE(FLOWER_CARD_); }
    bool isBOMB() const { return isBOMB_2D(FLOWER_CARD_); }
    FLOWER_CARD_ATTRI Get_FlowerCardType() const { return Get_GotCardType(FLOWER_CARD_); }
    FLOWER_DDI_TYPE Get_DDI_Type() const { return zelk::Get_DDI_Type(FLOWER_CARD_); }
    FLOWER_GULIM_TYPE Get_GULIM_Type() const { return zelk::Get_GULIM_Type(FLOWER_CARD_); }
    FLOWER_KWANG_TYPE Get_KWANG_Type() const { return zelk::Get_KWANG_Type(FLOWER_CARD_); }
    int Get_Count_PEE() const { return FLOWER_CARD_.Score_; }

    // The sprite name of a card's face: "3-2" for month 3, place 1; "bomb" for a face without a month; empty for none.
    static std::string faceName(const FLOWER_CARD& card);

private:
    void awake() override;

    int depth_ = 0;
};

}  // namespace zelk
