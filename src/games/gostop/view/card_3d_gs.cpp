/*
 * Builds the pooled 3D flower card and runs its life on the table. The recipe puts an animated
 * body with the pictures under a root that holds the collider and the card logic. Set_Data wipes
 * the last use through Init and sets the new record and face; the Ani_ methods then start clips
 * through play, and the pops that take a hit number store it. Tween_Move sends the card to its
 * place in a stack and schedules Sound_Card_Hit, which knocks the card below with that number and
 * borrows a boom.
 */
#include "games/gostop/view/card_3d_gs.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/collider.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_layer.h"
#include "games/gostop/model/const_values_gs.h"
#include "games/gostop/view/effect_boom_2d_gs.h"
#include "games/gostop/view/play_sound_manager_gs.h"
#include "widgets/pools/gostop_pools.h"
#include "widgets/pools/pool_recipes.h"

namespace zelk {
namespace {

constexpr std::string_view kClips = "gostop/card";
constexpr Color kBombTint{0.62f, 0.62f, 0.7f, 1};
constexpr double kBoomSeconds = 0.2;

// Returns an empty texture for identifier 0 or an index past the name table. A card without a
// month takes the bomb's entry.
Texture faceOf(const FLOWER_CARD& card) {
    if (card.Identifier_ == 0) return {};
    const uint8_t face = card.Number_ == FLOWER_CARD_NUMBER::NONE ? ConstValues_GS::BOMB_Identifier_ : card.Identifier_;
    if (face >= ConstValues_GS::FLOWER_CARD_NAME.size()) return {};
    return Texture::sprite(fmt::format("gostop/cards/{}", ConstValues_GS::FLOWER_CARD_NAME[face]));
}

// A flat card: its face seen from above, its back from below, turned to read upright to the camera over the table.
Ref<Mesh> cardSide(Node& parent, std::string_view name, float lift) {
    Node& side = parent.createChild(std::string(name));
    side.setPosition({0, lift, 0});
    side.setEuler(Vec3(0, 180, 0));
    return side.add<Mesh>(engine::Geometry::quad(CardBase_GS::kSize, engine::Plane::Floor));
}

void buildCard(Node& root) {
    root.setLayer(toInt(GAME_LAYER::GAME_MAIN));
    Node& body = root.createChild("Body");
    body.add<engine::Animator>(kClips);
    body.add<CardBase_GS>();
    root.add<BoxCollider>().size = {CardBase_GS::kSize.x, 0.02f, CardBase_GS::kSize.y};
    // Goes on last, because its awake looks below the root for the body's CardBase_GS and
    // animator.
    root.add<Card_3D_GS>();
}

}  // namespace

// The body

void CardBase_GS::awake() {
    Root_ = node().createChild("Root_");
    Node& shadow = Root_->createChild("Shadow_");
    shadow.setPosition({0.012f, -0.004f, -0.014f});
    const Ref<Mesh> shade = shadow.add<Mesh>(engine::Geometry::quad(kSize * 1.04f, engine::Plane::Floor));
    shade->front = Texture::white();
    shade->setColor({0, 0, 0, 0.35f});
    shade->solid = false;
    Shadow_ = shadow;
    // The layers differ in height so that they do not share a plane: shadow at -0.004, back at
    // -0.001, face at 0.001, mission frame at 0.002.
    FrontPic_ = cardSide(*Root_, "FrontPic_", 0.001f);
    BackPic_ = cardSide(*Root_, "BackPic_", -0.001f);
    BackPic_->back = Texture::sprite("gostop/cards/back");
    Node& mission = Root_->createChild("Mission_");
    mission.setPosition({0, 0.002f, 0});
    const Ref<Mesh> mark = mission.add<Mesh>(engine::Geometry::quad(kSize * 1.08f, engine::Plane::Floor));
    mark->front = Texture::sprite("gostop/mission_frame");
    mark->solid = false;
    Mission_ = mission;
    // Comes last: the null check in Mission_SetActive would skip a mark that is not set yet, and
    // the frame would stay visible.
    Init();
}

// Resets pose, tint and mark but not the textures, so a reused body keeps its old face until
// ChangeTexture.
void CardBase_GS::Init() {
    Root_->setPosition(Vec3(0));
    Root_->setScale(1);
    Root_->setEuler(Vec3(0));
    Set_Material_Front();
    Mission_SetActive(false);
}

void CardBase_GS::Mission_SetActive(bool value) {
    if (Mission_) Mission_->setActive(value);
}

void CardBase_GS::Set_Material_Bomb() {
    if (FrontPic_) FrontPic_->setColor(kBombTint);
}

void CardBase_GS::Set_Material_Front() {
    if (FrontPic_) FrontPic_->setColor(Color{1, 1, 1, 1});
}

void CardBase_GS::ChangeTexture(const Texture& texture) {
    if (FrontPic_) FrontPic_->front = texture;
}

void CardBase_GS::ChangeBackTexture(const Texture& texture) {
    if (BackPic_) BackPic_->back = texture;
}

void CardBase_GS::Shadow_SetPostion() {
    if (!Shadow_) return;
    Shadow_->setScale(1);
    Shadow_->setEuler(Vec3(0));
}

void CardBase_GS::FrontPic_SetActive(bool value) {
    if (FrontPic_) FrontPic_->node().setActive(value);
}

void CardBase_GS::BackPic_SetActive(bool value) {
    if (BackPic_) BackPic_->node().setActive(value);
}

// The card

void Card_3D_GS::awake() {
    CardBase_GS_ = node().getInChildren<CardBase_GS>();
    Animator_ = node().getInChildren<engine::Animator>();
    Type_ = BASE_OBJECT_TYPE::CARD_NORMAL;
}

Ref<Card_3D_GS> Card_3D_GS::of(const Node& obj) {
    return obj.getInChildren<Card_3D_GS>();
}

void Card_3D_GS::Init() {
    FLOWER_CARD_ = {};
    onClick = nullptr;
    if (Animator_) Animator_->stop();
    for (const Ref<engine::Tween>& tween : node().allInChildren<engine::Tween>()) tween->stop();
    // A landing still to come belongs to the card's last life: it must not sound, shake the card below or show a
    // boom over the card in its next one.
    cancelDelayedCalls();
    // The call that would have returned the boom was just cancelled, so it goes back here;
    // otherwise it would stay out of the pool.
    Push_Effect_Boom_2D();
    Collider_Enable(false);
    Clear();
}

void Card_3D_GS::Clear() {
    Node& body = Animator_->node();
    body.setScale(1);
    body.setPosition(Vec3(0));
    body.setEuler(kRestRotation);
    bShakeAni_ = bMade_ = false;
    node().setEuler(Vec3(0));
    CardBase_GS_->Init();
    Ani_FrontCard();
}

void Card_3D_GS::Set_Data(const FLOWER_CARD& pFLOWER_CARD) {
    // Copied before Init, because the argument may be this card's own FLOWER_CARD_, which Init
    // empties.
    const FLOWER_CARD card = pFLOWER_CARD;
    Init();
    Main_Rotation_06f = Another_Rotation_06f = My_Rotation_06f = My_kkang = 0;
    FLOWER_CARD_ = card;
    CardBase_GS_->FLOWER_CARD_ = card;
    if (card.Identifier_ != 0) {
        if (const Texture face = faceOf(card)) {
            CardBase_GS_->ChangeTexture(face);
        } else {
            log::error("============== Card_3D_GS - Set_Data === GetFlowerCardTexture_GS - NULL");
        }
    }
    // Init ended on the front clip. The back clip, started last, is the one that holds, so a newly
    // filled card begins on its back.
    Ani_BackCard();
}

void Card_3D_GS::ReData() {
    if (FLOWER_CARD_.Identifier_ == 0) return;
    if (const Texture face = faceOf(FLOWER_CARD_)) CardBase_GS_->ChangeTexture(face);
}

void Card_3D_GS::Mission_SetActive(bool value) {
    CardBase_GS_->Mission_SetActive(value);
}

void Card_3D_GS::Random_Rotation() {
    static constexpr std::array kAngles{2, -2, 4, -4, 5, -5, 6, -6, -7, 7};
    Node& body = Animator_->node();
    body.setScale(1);
    body.setPosition(Vec3(0));
    // One of ten small turns, none of them 0: -4 gives the body (0, -4, 0). It is added to the
    // rest pose, not the current one, so repeated calls do not add up.
    const int angle = kAngles[gameRandom().range(0, static_cast<int>(kAngles.size()))];
    body.setEuler(kRestRotation + Vec3(0, static_cast<float>(angle), 0));
}

void Card_3D_GS::Collider_Enable(bool bEnable) {
    if (const Ref<BoxCollider> collider = node().get<BoxCollider>()) collider->setEnabled(bEnable);
}

void Card_3D_GS::On_TouchUp(const Gesture& gesture) {
    if (!gesture.isOn(node()) || !onClick) return;
    // A copy, because the callback may clear or replace onClick while it runs, for example through
    // Init.
    const auto callback = onClick;
    callback(node());
}

// What a card is, from a bare attribute word

FLOWER_CARD_ATTRI Card_3D_GS::Get_FlowerCardType(int Attribution) {
    // The model reads whole records, so the word is wrapped in one with a fixed month and defaults
    // elsewhere; the answer then varies with the attribute alone.
    return zelk::Get_GotCardType(FLOWER_CARD{.Number_ = FLOWER_CARD_NUMBER::SONGHAK, .Attribution_ = Attribution});
}

FLOWER_DDI_TYPE Card_3D_GS::Get_DDI_Type(int Attribution) {
    return zelk::Get_DDI_Type(FLOWER_CARD{.Number_ = FLOWER_CARD_NUMBER::SONGHAK, .Attribution_ = Attribution});
}

FLOWER_GULIM_TYPE Card_3D_GS::Get_GULIM_Type(int Attribution) {
    return zelk::Get_GULIM_Type(FLOWER_CARD{.Number_ = FLOWER_CARD_NUMBER::SONGHAK, .Attribution_ = Attribution});
}

// The clips

void Card_3D_GS::play(std::string_view state, bool atEnd) {
    // With atEnd the clip starts at its last pose, so front and back change without a visible
    // turn.
    Animator_->play(state, atEnd ? 1.0f : 0.0f);
    // Both flags describe the clip now playing, so each start clears them and a method that wants
    // one sets it after play. A clip started between a jokbo pop and Tween_Move therefore loses
    // the made curve.
    bShakeAni_ = false;
    bMade_ = false;
}

void Card_3D_GS::Ani_FrontCard() {
    play("Ani_GS_Front", true);
}

void Card_3D_GS::Ani_BackCard() {
    play("Ani_GS_Back", true);
}

void Card_3D_GS::Ani_GetBack() {
    play("Ani_GS_GetBack_15F");
}

void Card_3D_GS::Ani_SunSelection() {
    play("Ani_GS_Sun_Selection_02f");
}

void Card_3D_GS::Ani_Shake() {
    play("Card_Shake");
    bShakeAni_ = true;
}

void Card_3D_GS::Ani_Bomb() {
    // The tint outlasts ReData, which swaps just the picture; CardBase_GS::Init brings white back.
    CardBase_GS_->Set_Material_Bomb();
    ReData();
    play("Card_Bomb");
}

void Card_3D_GS::HIT_Down(int HitNumber) {
    // Takes 1 to 8, as in "HIT_down_03" for 3. The starting HitNumber_ of 0 drops out here, so a
    // card that never got a number does not knock the one below.
    if (HitNumber < 1 || HitNumber > 8) return;
    play(fmt::format("HIT_down_{:02}", HitNumber));
}

void Card_3D_GS::Ani_Another_Pop(int HitNumber) {
    // Kept twice: in the field for the animator's parameter, and in HitNumber_, which
    // Sound_Card_Hit passes to the card below on landing.
    Another_Rotation_06f = HitNumber_ = HitNumber;
    play("Ani_GS_Another_Rotation_06f");
}

void Card_3D_GS::Ani_Jokbo_Pop(int HitNumber) {
    My_kkang = HitNumber_ = HitNumber;
    play("Ani_GS_My_kkang");
    bMade_ = true;
}

void Card_3D_GS::Ani_Jokbo_2_Pop(int HitNumber) {
    My_kkang = HitNumber_ = HitNumber;
    play("Ani_GS_My_5Kkang");
    bMade_ = true;
}

void Card_3D_GS::Ani_Bonus_Pop() {
    play("Ani_GS_My_BonusCard");
}

void Card_3D_GS::Ani_Another_Bonus_Pop() {
    play("Ani_GS_Another_BonusCard");
}

void Card_3D_GS::Ani_Rotation() {
    play("Ani_GS_My_Rotation_05f");
}

void Card_3D_GS::Ani_Pop(int HitNumber) {
    My_Rotation_06f = HitNumber_ = HitNumber;
    play("Ani_GS_My_Rotation_06f");
}

void Card_3D_GS::Ani_Turn_Rotation(int HitNumber) {
    Main_Rotation_06f = HitNumber_ = HitNumber;
    play("Ani_GS_Main_Rotation_06f");
}

void Card_3D_GS::Ani_First_Turn_Rotation() {
    play("Ani_GS_Main_Rotation_First_open_06f");
}

void Card_3D_GS::Ani_Deck_Hand() {
    play("Ani_GS_Main_Hand");
}

// The moves

void Card_3D_GS::Tween_Move(float position_duration, float scale_duration, int Count, const Ref<Node>& hit_Obj) {
    Hit_Obj_ = hit_Obj;
    CardCount_ = Count;
    // Count includes the moving card: 3 gives two gaps along x and two along y, while 1 or less
    // gives no offset.
    const float stacked = static_cast<float>(std::max(Count - 1, 0));
    const Vec3 target =
        Count < 1 ? Vec3(0)
                  : Vec3(stacked * ConstValues_GS::TABLE_CARD_GAP_X_, stacked * ConstValues_GS::TABLE_CARD_GAP_Y_, 0);
    engine::tweenScale(node(), Vec3(1), scale_duration);
    engine::tweenPosition(node(), target, position_duration, bMade_ ? AnimationCurve_Made_ : AnimationCurve_);
    // The landing is timed by the position tween, not the scale tween. Init cancels it if the card
    // is reused first.
    after(position_duration, [this] { Sound_Card_Hit(); });
}

void Card_3D_GS::Tween_Bonus_Move(Node& src, float position_duration, float scale_duration) {
    // The object may hold no card, and then a plain ease out is used. No landing is scheduled, so
    // this move brings no hit sound of its own.
    const Ref<Card_3D_GS> card = of(src);
    const engine::Curve curve = card ? card->AnimationCurve_ : engine::Curve{Ease::Out};
    engine::tweenScale(src, Vec3(1), scale_duration);
    engine::tweenPosition(src, Vec3(0), position_duration, curve);
}

void Card_3D_GS::Sound_Card_Hit() {
    PlaySoundManager_GS& sounds = PlaySoundManager_GS::Instance();
    if (CardCount_ <= 1) {
        sounds.GS_CARD_HIT_THE_FLOOR();
        return;
    }
    // A stack with no object given still gets the card sound, but no knock and no boom.
    if (Hit_Obj_) {
        if (const Ref<Card_3D_GS> below = of(*Hit_Obj_)) below->HIT_Down(HitNumber_);
        if (const Ref<Node> boom = Make_Effect_Boom_2D_GS()) {
            Effect_Boom_2D_ = boom;
            boom->get<Effect_Boom_2D_GS>()->Show(node());
            // Longer than the 0.1 seconds after which the boom hides itself, so it is due back in
            // the pool only once hidden.
            after(kBoomSeconds, [this] { Push_Effect_Boom_2D(); });
        }
    }
    sounds.GS_CARD_HIT_THE_CARD();
}

void Card_3D_GS::Push_Effect_Boom_2D() {
    if (!Effect_Boom_2D_) return;
    InstanceManager_2D_GS::GetInst()->Push_Effect_Boom_2D_GS(Effect_Boom_2D_);
    // Emptied so that the delayed call and Init cannot both push the same boom.
    Effect_Boom_2D_ = {};
}

int Card_3D_GS::Random_HitNumber() {
    static constexpr std::array kHits{1, 2, 4, 5, 6, 8};
    return kHits[gameRandom().range(0, static_cast<int>(kHits.size()))];
}

int Card_3D_GS::Random_Total_HitNumber() {
    // 3 and 7 are listed twice, so each takes two of the ten slots against one for the other
    // numbers.
    static constexpr std::array kHits{7, 1, 2, 3, 4, 5, 6, 7, 8, 3};
    return kHits[gameRandom().range(0, static_cast<int>(kHits.size()))];
}

void addGoStopCardRecipe() {
    if (PoolRecipes::Instance().has(Pooled::Card_3D_GS)) return;
    PoolRecipes::Instance().add<Card_3D_GS>(Pooled::Card_3D_GS, buildCard);
}

}  // namespace zelk
