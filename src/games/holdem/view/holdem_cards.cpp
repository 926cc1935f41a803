/*
 * Animates the pooled hole cards and the board by placing the root and then running a named clip
 * on the object's animator. With isEnd a clip starts at its end and without sound, which brings a
 * table to its present state at once. The deal differs from the other clips: a routine waits for
 * it, calls back and then switches the animator off, while the others leave it on. Init returns a
 * reused object to its resting look.
 */
#include "games/holdem/view/holdem_cards.h"

#include <fmt/format.h>

#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_layer.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "games/common/view/card_base_pk.h"
#include "widgets/grids/springs.h"
#include "widgets/pools/pool_recipes.h"

namespace zelk {
namespace {

constexpr double kStartWait = 0.1;
// Null when the slot has no card node or the node carries no CardBase_PK; the shadow loops pass
// over such a slot.
CardBase_PK* paperOf(const Node& piece, int slot) {
    const Ref<Node> card = piece.find(fmt::format("Slot_{}/Card", slot));
    return card ? card->get<CardBase_PK>().get() : nullptr;
}

}  // namespace

// A negative shape or a number outside ace to king gives an empty texture, and the resource
// manager is not asked.
Texture holdemFace(int shape, int number) {
    if (shape < 0 || number < PlayingCard::kAce || number > PlayingCard::kKing) return {};
    return ResourceManager::Instance().GetCardTexture_PK(shape, number);
}

void putOnTable(Node& root) {
    // Only the root's own layer is compared: with the root already there, a child on another layer
    // stays where it is.
    const int main = toInt(GAME_LAYER::GAME_MAIN);
    if (root.layer() != main) root.setLayer(main);
}

void CardAnimator_Player_HD::awake() {
    CardPiece_PK::awake();
    CardRoot_ = node().find("Card_Root");
    Back_Hidden_ = node().find("Back_Hidden_");
}

void CardAnimator_Player_HD::Init() {
    // A deal still waiting from the card's last use would otherwise call its old callback on the
    // reused card.
    stopAllRoutines();
    putOnTable(node());
    CardPiece_PK::Init();
    resetAll(node(), "Card_Root");
    CardRoot_->setAlpha(1);
    CardRoot_->setScale(Vec3(1));
    showNumbers(false);
    Shadow_SetPostion();
    Back_Hidden_SetActive(true);
}

// The grid may still be gliding the card into its cell; the card now stands where it is put.
void CardAnimator_Player_HD::MoveRootPos(Vec3 pos) {
    animator().setEnabled(false);
    if (const Ref<SpringPosition_PK> glide = node().get<SpringPosition_PK>()) glide->setEnabled(false);
    node().setPosition(pos);
}

void CardAnimator_Player_HD::Shadow_SetPostion() {
    for (int slot = 0; slot < kFaces; ++slot) {
        if (CardBase_PK* paper = paperOf(node(), slot)) paper->Shadow_SetPostion();
    }
}

void CardAnimator_Player_HD::ChangeTexture(int CardIndex, int shape, int number) {
    setFace(CardIndex, holdemFace(shape, number));
}

void CardAnimator_Player_HD::ChangeBackTexture(const Texture& pTex) {
    // An empty texture leaves the present back in place. The hidden back is a mesh of its own and
    // needs the same picture as the card.
    if (!pTex) return;
    CardPiece_PK::ChangeBackTexture(pTex);
    Back_Hidden_->getInChildren<Mesh>()->front = pTex;
}

void CardAnimator_Player_HD::Back_Hidden_SetActive(bool shown) {
    Back_Hidden_->setActive(shown);
}

bool CardAnimator_Player_HD::isBackHiddenShown() const {
    return Back_Hidden_->activeSelf();
}

void CardAnimator_Player_HD::PlaySound(std::string_view clip) {
    if (clip == kDeal || clip == "HD_Player_Deal_00_1") {
        playSound(SOUND_NUMBER::PK_CARD_ONEMORE);
    } else if (clip == kReveal || clip == kShowFirst || clip == kShowSecond || clip == kShowBoth) {
        playCardSlide();
    } else if (clip == kGoodReveal) {
        playCardSlide();
        playSound(SOUND_NUMBER::HOLDEM_USER_GOOD);
    } else if (clip == kFold || clip == "HD_Player_Fold_1") {
        playSound(SOUND_NUMBER::PK_CARD_SWITCH);
    }
}

void CardAnimator_Player_HD::play(Vec3 RootPos, std::string_view clip, float fSpeed, bool isEnd) {
    // MoveRootPos switches the animator off, so it has to come before the animator is enabled for
    // the clip.
    MoveRootPos(RootPos);
    animator().setEnabled(true);
    animator().setSpeed(fSpeed);
    if (isEnd) return animator().play(clip, 1);
    animator().play(clip, 0);
    PlaySound(clip);
}

void CardAnimator_Player_HD::PlayAni_Deal(Vec3 RootPos, Delegate_PK::CallBack callback, float fSpeed, bool isEnd) {
    MoveRootPos(RootPos);
    // The routine outlives this call, so it takes the clip name as a string of its own and the
    // callback by move.
    startRoutine(PlayAnimation_Wait(std::string(kDeal), std::move(callback), fSpeed, isEnd));
}

// The deal stops 0.35 s short of its clip's end: the hand takes the pose reached then as the card's resting pose.
Routine CardAnimator_Player_HD::PlayAnimation_Wait(std::string clip, Delegate_PK::CallBack callback, float fSpeed,
                                                   bool isEnd) {
    engine::Animator& clips = animator();
    clips.setEnabled(true);
    clips.setSpeed(fSpeed);
    if (isEnd) {
        clips.play(clip, 1);
        co_await seconds(kStartWait);
    } else {
        clips.play(clip, 0);
        PlaySound(clip);
        co_await seconds(kStartWait);
        // The length is divided by the speed's size, with a floor that keeps a speed of 0 from
        // dividing by zero. A deal clip of 1.2 s at speed 1 waits 0.1 s and then 1.2 - 0.35 = 0.85
        // s, so the callback comes about 0.95 s in; at speed 2 the second wait is 0.6 - 0.35 =
        // 0.25 s. A clip shorter than the deduction waits 0 here, not a negative time.
        const double length = clips.length() / std::max(std::abs(fSpeed), 1e-3f);
        const double before = clips.clipName() == kDeal ? kHandOverBeforeEnd : kStartWait;
        co_await seconds(std::max(length - before, 0.0));
    }
    if (callback) callback(node());
    // Freezes the pose only after the callback has run, so a clip the callback starts on this same
    // object is switched off here too.
    clips.setEnabled(false);
}

void CardAnimator_Community_HD::Init() {
    putOnTable(node());
    Ani_Init();
    animator().setEnabled(false);
    node().setPosition(Vec3(0));
    showNumbers(false);
    Shadow_SetPostion();
}

void CardAnimator_Community_HD::Ani_Init() {
    // The node is switched on just while the pose is set, then gets back the active state it came
    // with.
    const bool shown = node().activeSelf();
    node().setActive(true);
    showSlots(kFaces);
    animator().setEnabled(true);
    animator().setSpeed(1);
    animator().play(kRiver, 1);
    animator().setEnabled(false);
    node().setActive(shown);
}

void CardAnimator_Community_HD::Shadow_SetPostion() {
    for (int slot = 0; slot < kFaces; ++slot) {
        if (CardBase_PK* paper = paperOf(node(), slot)) paper->Shadow_SetPostion();
    }
}

void CardAnimator_Community_HD::ChangeTexture(int CardIndex, int shape, int number) {
    setFace(CardIndex, holdemFace(shape, number));
}

void CardAnimator_Community_HD::play(Vec3 RootPos, std::string_view clip, float fSpeed, bool isEnd) {
    // The animator is off while the root moves and comes on again for the new clip.
    animator().setEnabled(false);
    MoveRootPos(RootPos);
    animator().setEnabled(true);
    animator().setSpeed(fSpeed);
    if (isEnd) return animator().play(clip, 1);
    animator().play(clip, 0);
    if (clip == kFlop) {
        playSound(SOUND_NUMBER::HOLDEM_USER_CARD01);
    } else if (clip == kTurn) {
        playSound(SOUND_NUMBER::HOLDEM_USER_CARD04);
    } else {
        playSound(SOUND_NUMBER::HOLDEM_USER_CARD05);
    }
}

void addHoldemRecipes() {
    PoolRecipes& recipes = PoolRecipes::Instance();
    recipes.add<CardAnimator_Player_HD>(Pooled::PlayerCard_HD);
    recipes.add<CardAnimator_Community_HD>(Pooled::CommunityCard_HD);
}

}  // namespace zelk
