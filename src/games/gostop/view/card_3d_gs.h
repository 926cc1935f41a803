#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/anim/curve.h"
#include "engine/core/node.h"
#include "engine/gfx/mesh.h"
#include "foundation/base_game_object.h"
#include "games/gostop/model/flower_cards.h"

namespace zelk {

namespace engine {
class Animator;
}

// The body of a 3D flower card: its face and its back, the shadow and the mission mark. Every card has a face of its
// own, so that giving one card a texture leaves the others alone.
class CardBase_GS : public Component {
public:
    // The size of a card, in the units of whatever holds it.
    static constexpr Vec2 kSize{0.25f, 0.4082f};

    FLOWER_CARD FLOWER_CARD_{};
    Ref<Node> Root_;
    Ref<Mesh> FrontPic_;
    Ref<Mesh> BackPic_;
    Ref<Node> Shadow_;
    Ref<Node> Mission_;

    void Init();
    void Mission_SetActive(bool value);
    // The bomb face is darkened, as a card that only stands in for the ones played.
    void Set_Material_Bomb();
    void Set_Material_Front();
    void ChangeTexture(const Texture& texture);
    void ChangeBackTexture(const Texture& texture);
    void Shadow_SetPostion();
    void FrontPic_SetActive(bool value);
    void BackPic_SetActive(bool value);

private:
    void awake() override;
};

// A flower card on the table: a pooled card with its face, the clips of every movement, its tweens, and the cue and
// boom that play as it lands on a stack. It keeps the record that it is given, so that a change to the record shows.
class Card_3D_GS : public BaseGameObject {
public:
    // The pose of a card at rest, face up on the table.
    static constexpr Vec3 kRestRotation{0, 0, 0};

    Ref<CardBase_GS> CardBase_GS_;
    Ref<engine::Animator> Animator_;
    // The card's record: what changes in it, as the kukssang card's value does, shows in the view.
    FLOWER_CARD FLOWER_CARD_{};
    engine::Curve AnimationCurve_{Ease::Out};
    engine::Curve AnimationCurve_Made_{engine::Curve{{0, 0}, {0.55f, 0.08f}, {0.8f, 0.9f}, {1, 1}}};
    bool bMade_ = false;
    int HitNumber_ = 0;
    Ref<Node> Hit_Obj_;
    int CardCount_ = 0;
    bool bShakeAni_ = false;
    Ref<Node> Effect_Boom_2D_;
    // The animator's integer parameters, by name.
    int Main_Rotation_06f = 0;
    int Another_Rotation_06f = 0;
    int My_Rotation_06f = 0;
    int My_kkang = 0;

    // The owner's tap, while the card takes touches.
    std::function<void(Node&)> onClick;

    void Init();
    void Clear();
    // The card keeps its own copy, since records live no longer than their message.
    void Set_Data(const FLOWER_CARD& pFLOWER_CARD);
    void ReData();
    void Mission_SetActive(bool value);
    bool isShake() const { return bShakeAni_; }
    void Random_Rotation();
    void Collider_Enable(bool bEnable);

    // What the card is
    uint8_t Identifier() const { return FLOWER_CARD_.Identifier_; }
    FLOWER_CARD_NUMBER Get_FlowerCardNumber() const { return FLOWER_CARD_.Number_; }
    bool isTAKE() const { return zelk::isTAKE(FLOWER_CARD_); }
    bool isBOMB() const { return zelk::isBOMB(FLOWER_CARD_); }
    FLOWER_CARD_ATTRI Get_FlowerCardType() const { return zelk::Get_FlowerCardType(FLOWER_CARD_); }
    FLOWER_CARD_ATTRI Get_GotCardType() const { return zelk::Get_GotCardType(FLOWER_CARD_); }
    FLOWER_DDI_TYPE Get_DDI_Type() const { return zelk::Get_DDI_Type(FLOWER_CARD_); }
    FLOWER_GULIM_TYPE Get_GULIM_Type() const { return zelk::Get_GULIM_Type(FLOWER_CARD_); }
    FLOWER_KWANG_TYPE Get_KWANG_Type() const { return zelk::Get_KWANG_Type(FLOWER_CARD_); }
    int Get_Count_PEE() const { return FLOWER_CARD_.Score_; }
    // On a bare attribute word, which knows no kukssang.
    static FLOWER_CARD_ATTRI Get_FlowerCardType(int Attribution);
    static FLOWER_DDI_TYPE Get_DDI_Type(int Attribution);
    static FLOWER_GULIM_TYPE Get_GULIM_Type(int Attribution);

    // The clips
    void Ani_FrontCard();
    void Ani_BackCard();
    void Ani_GetBack();
    void Ani_SunSelection();
    void Ani_Sun_Selection() { Ani_SunSelection(); }
    void Ani_Shake();
    void Ani_Bomb();
    void HIT_Down(int HitNumber);
    void Ani_Another_Pop(int HitNumber);
    void Ani_Jokbo_Pop(int HitNumber);
    void Ani_Jokbo_2_Pop(int HitNumber);
    void Ani_Bonus_Pop();
    void Ani_Another_Bonus_Pop();
    void Ani_Rotation();
    void Ani_Pop(int HitNumber);
    void Ani_Turn_Rotation(int HitNumber);
    void Ani_First_Turn_Rotation();
    void Ani_Deck_Hand();

    // The moves
    void Tween_Move(float position_duration, float scale_duration, int Count, const Ref<Node>& hit_Obj);
    void Tween_Move(float duration, int Count, const Ref<Node>& hit_Obj) {
        Tween_Move(duration, duration, Count, hit_Obj);
    }
    static void Tween_Bonus_Move(Node& src, float position_duration, float scale_duration);
    void Sound_Card_Hit();
    void Push_Effect_Boom_2D();

    static int Random_HitNumber();
    static int Random_Total_HitNumber();

    // The card view on an object or below it, if any.
    static Ref<Card_3D_GS> of(const Node& obj);

    void On_TouchUp(const Gesture& gesture) override;

private:
    void awake() override;
    void play(std::string_view state, bool atEnd = false);
};

// Teaches the card pool to build a flower card.
void addGoStopCardRecipe();

}  // namespace zelk
