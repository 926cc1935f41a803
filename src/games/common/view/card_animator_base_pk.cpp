/*
 * Moves the cards of the poker-family tables, singly or as pieces that stand for a whole hand. On
 * a single card the game places the root, a tween moves "Flight", and clips pose "Card_Root" and
 * "Card" below, so each source of motion has its own node. Code that resets or takes over a pose
 * switches the animator off first, and playing switches it on again. Presses, drags and releases
 * reach the card through the shared gestures and are tied together by pressed_.
 */
#include "games/common/view/card_animator_base_pk.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/gfx/camera.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_layer.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "games/common/view/card_base_pk.h"
#include "games/common/view/poker_stage.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr double kStartWait = 0.1;
const engine::Quat kUnturned{1, 0, 0, 0};
constexpr int kCardSlides = 4;
// Where the second back is held while it is peeled.
const Vec3 kPeelPos{0, 0.04f, 0};

void resetPose(Node& node) {
    node.setPosition(Vec3(0));
    node.setRotation(kUnturned);
}

// Where a screen point meets the level plane at that height, seen through the camera of the node's layer.
std::optional<Vec3> onLevel(const Node& node, Vec2 screenPoint, float height) {
    const Ref<Camera> camera = Camera::forLayer(node.layer());
    if (!camera) return std::nullopt;
    const engine::Ray ray = camera->rayThrough(screenPoint);
    // A ray almost level with the plane would meet it nowhere or absurdly far away, and the
    // division below would blow up. Otherwise, from height 5 with direction y -0.5, the plane at
    // height 0 is met at 10 along the ray.
    if (std::abs(ray.direction.y) < 1e-4f) return std::nullopt;
    return ray.at((height - ray.origin.y) / ray.direction.y);
}

}  // namespace

void SetCardRootPosition(Node& pTransform, CardAnimatorBase_PK& pAnimator, bool bCopy) {
    // A clip that moved "Card_Root" left the card this much nearer than its root says.
    constexpr float kBakedDepth = 0.69f;
    // Must come first, or a running clip could write the old pose back over the reset one.
    pAnimator.setAnimatorEnabled(false);
    Vec3 position(0);
    engine::Quat rotation = kUnturned;
    // Walks the whole subtree, taking itself as a parameter in order to recurse. If several nodes
    // match, the last one visited gives the pose; if none does, the root ends at its parent's
    // origin, unturned.
    const auto visit = [&](auto& self, Node& at) -> void {
        if (at.name() == "Card" && bCopy) {
            position = at.position();
            rotation = at.rotation();
            resetPose(at);
        } else if (at.name() == "Card_Root" && !bCopy) {
            position = at.position() + Vec3(0, 0, kBakedDepth);
            rotation = at.rotation();
            resetPose(at);
        }
        for (const Ref<Node>& child : at.childRefs()) self(self, *child);
    };
    visit(visit, pTransform);
    pTransform.setPosition(position);
    pTransform.setRotation(rotation);
}

void resetAll(Node& root, std::string_view name) {
    // The root itself is not tested, and the walk goes on below a node that matched.
    for (const Ref<Node>& child : root.childRefs()) {
        if (child->name() == name) resetPose(*child);
        resetAll(*child, name);
    }
}

void playCardSlide() {
    playSound(SOUND_NUMBER::CARD_SLIDE1 + gameRandom().range(0, kCardSlides));
}

void CardAnimatorBase_PK::awake() {
    const auto view = ui::Layout::load(node(), layoutName());
    Animator_ = view.find<engine::Animator>("Flight");
    CardRoot_ = view.find("Card_Root");
    Card_ = view.find("Card");
    Collider_ = node().add<BoxCollider>();
    // The collider sits on the root, as large as the paper and only slightly thick; onTouchStart
    // asks whether the gesture is on that same node.
    Collider_->size = Vec3(CardBase_PK::kSize.x, 0.06f, CardBase_PK::kSize.y);
    Card_->add<CardBase_PK>().closeUpLayer = toInt(GAME_LAYER::SQUEEZECARD);
    dragTarget_ = node();
    gestures().touchStart.connect(this, &CardAnimatorBase_PK::onTouchStart);
    gestures().drag.connect(this, &CardAnimatorBase_PK::onDrag);
    gestures().touchUp.connect(this, &CardAnimatorBase_PK::onTouchUp);
}

CardBase_PK& CardAnimatorBase_PK::paper() const {
    return *Card_->get<CardBase_PK>();
}

void CardAnimatorBase_PK::onDisable() {
    // A card disabled under the finger forgets the press, so a later touch-up does not call the
    // release handler.
    pressed_ = false;
}

void CardAnimatorBase_PK::Init() {
    // Ends a pending PlayAnimation_Wait before its callback, so nothing from the last game reaches
    // a card that is being reused.
    stopAllRoutines();
    const int main = toInt(GAME_LAYER::GAME_MAIN);
    if (node().layer() != main) node().setLayer(main);
    Animator_->setEnabled(false);
    resetAll(node(), "Card");
    resetAll(node(), "Card_Root");
    resetPose(Animator_->node());
    // A card that left the table faded out on its way.
    CardRoot_->setAlpha(1);
    CardBase_PK& paper = *Card_->get<CardBase_PK>();
    paper.Shadow_SetPostion();
    paper.Opacity_SetActive(false);
    paper.Number_SetActive(true);
    bSorting_ = true;
    MoveRootPos(Vec3(0));
    DragObject_Change(false);
    pressed_ = false;
}

void CardAnimatorBase_PK::PlayAnimation(std::string_view Aniname, bool isEnd, float fSpeed) {
    Animator_->setEnabled(true);
    Animator_->setSpeed(fSpeed);
    // Returning here also skips the sound.
    if (isEnd) return Animator_->play(Aniname, 1);
    Animator_->play(Aniname, 0);
    PlaySound(Aniname);
}

void CardAnimatorBase_PK::startWaiting(std::string_view Aniname, Delegate_PK::CallBack callback, float fSpeed,
                                       float normalizedTime, bool isEnd) {
    // The name is copied into a string because the routine goes on after the caller's view may
    // have gone.
    startRoutine(PlayAnimation_Wait(std::string(Aniname), std::move(callback), fSpeed, normalizedTime, isEnd));
}

Routine CardAnimatorBase_PK::PlayAnimation_Wait(std::string Aniname, Delegate_PK::CallBack callback, float fSpeed,
                                                float normalizedTime, bool isEnd) {
    Animator_->setEnabled(true);
    Animator_->setSpeed(fSpeed);
    // The end of a state played backwards is its start.
    const float end = normalizedTime == 0 ? 1.0f : 0.0f;
    if (isEnd) {
        Animator_->play(Aniname, end);
        // Even a state shown at its end waits briefly, so the callback comes later in both
        // branches.
        co_await seconds(kStartWait);
    } else {
        Animator_->play(Aniname, normalizedTime);
        PlaySound(Aniname);
        co_await seconds(kStartWait);
        if (const auto wait = fixedWait(Animator_->clipName())) {
            co_await seconds(*wait);
        } else {
            // The sign of the speed only gives the direction, and the floor keeps a speed of 0
            // from dividing by zero. A clip of 1 s at speed -2 lasts 0.5 s: 0.1 has passed, 0.4 is
            // waited here, and 0.1 more follows the jump to the end.
            const double length = Animator_->length() / std::max(std::abs(fSpeed), 1e-3f);
            co_await seconds(std::max(length - kStartWait, 0.0));
            // Puts the card exactly on its last pose, however the frames fell during the wait.
            Animator_->play(Aniname, end);
            co_await seconds(kStartWait);
        }
    }
    if (callback) callback(node());
    Animator_->setEnabled(false);
}

void CardAnimatorBase_PK::Ani_Init() {
    const bool shown = node().activeSelf();
    // The card is made active while the state is laid on it and then gets its former visibility
    // back, so a hidden card stays hidden.
    node().setActive(true);
    Animator_->setSpeed(1);
    Animator_->play(restState(), 1);
    Animator_->setEnabled(false);
    node().setActive(shown);
}

void CardAnimatorBase_PK::prepare(Vec3 RootPos) {
    setAnimatorEnabled(false);
    CardBase_PK& paper = *card().get<CardBase_PK>();
    paper.FrontPic_SetActive(true);
    paper.Opacity_SetActive(false);
    paper.Back2_SetActive(false);
    paper.Shadow_SetPostion();
    MoveRootPos(RootPos);
}

void CardAnimatorBase_PK::flyFromDealer(float fSpeed) {
    // The clip must be playing already, because its length sets the flight time. The old tween is
    // stopped first, so that it cannot go on pulling the flight.
    Node& flight = animator().node();
    engine::stopTweens(flight);
    flight.setPosition(Vec3(0));
    const Ref<PokerStage> stage = node().getInParents<PokerStage>();
    if (!stage || fSpeed <= 0) return;
    const Vec3 landing = cardRoot().position();
    // Flight and Card_Root positions add up, so the landing is taken off. With the dealer at (0,
    // 0, -3) and a landing at (1, 0, 1), the flight starts at (-1, 0, -4) and shrinks to zero just
    // as the clip ends.
    flight.setPosition(node().toLocal(stage->dealerWorld()) - node().toLocal(node().worldPosition()) - landing);
    engine::tweenPosition(flight, Vec3(0), animator().length() / fSpeed, engine::Ease::Out);
}

void CardAnimatorBase_PK::ColliderEnable(bool enabled) {
    if (Collider_) Collider_->setEnabled(enabled);
}

void CardAnimatorBase_PK::DragObject_Change(bool bChange) {
    CardBase_PK& paper = *Card_->get<CardBase_PK>();
    paper.Back2_SetActive(bChange);
    // Has to follow Back2_SetActive, which puts the second back at its ordinary place over the
    // face.
    paper.back2().setPosition(kPeelPos);
    dragTarget_ = bChange ? Ref<Node>(paper.back2()) : Ref<Node>(node());
}

void CardAnimatorBase_PK::onTouchStart(const Gesture& gesture) {
    if (!gesture.isOn(node()) || !Collider_ || !Collider_->enabled()) return;
    // A press counts even when dragging is disabled, so the press and release handlers work on
    // cards that cannot be moved.
    pressed_ = true;
    if (onPress_) onPress_(node());
}

void CardAnimatorBase_PK::onDrag(const Gesture& gesture) {
    if (!pressed_ || !dragEnabled_ || !dragTarget_) return;
    Node& target = *dragTarget_;
    const float height = target.worldPosition().y;
    // Both finger points are projected at the target's own height, so the card keeps pace with the
    // finger in spite of the perspective. Their difference is taken in the parent's space, and its
    // y is dropped to keep the height.
    const auto from = onLevel(target, gesture.position - gesture.delta, height);
    const auto to = onLevel(target, gesture.position, height);
    if (!from || !to) return;
    const Node* parent = target.parent();
    const Vec3 step = parent ? parent->toLocal(*to) - parent->toLocal(*from) : *to - *from;
    target.setPosition(target.position() + Vec3(step.x, 0, step.z));
}

void CardAnimatorBase_PK::onTouchUp(const Gesture& /*gesture*/) {
    // Clearing the flag while reading it gives one release for each press, wherever the finger is
    // lifted.
    if (!std::exchange(pressed_, false)) return;
    if (onRelease_) onRelease_(node());
}

void CardPiece_PK::awake() {
    const auto view = ui::Layout::load(node(), clips_);
    Animator_ = view.find<engine::Animator>("Piece");
    // The layout must hold a "Slot_n/Card" for each slot, because cards_ is indexed by slot number
    // from here on.
    for (int slot = 0; slot < slots_; ++slot) {
        Node& card = view.node(fmt::format("Slot_{}/Card", slot));
        card.add<CardBase_PK>();
        cards_.push_back(card);
    }
}

void CardPiece_PK::Init() {
    Animator_->setEnabled(false);
    resetAll(node(), "Card");
    MoveRootPos(Vec3(0));
    showSlots(slots_);
}

void CardPiece_PK::showSlots(int count) {
    // A count outside the piece is clamped: 7 on a piece of 5 slots shows all 5, and -1 shows
    // none.
    shown_ = std::clamp(count, 0, slots_);
    for (int slot = 0; slot < slots_; ++slot) cards_.at(slot)->setActive(slot < shown_);
}

void CardPiece_PK::ChangeBackTexture(const Texture& texture) {
    for (const Ref<Node>& card : cards_) card->get<CardBase_PK>()->ChangeBackTexture(texture);
}

Texture CardPiece_PK::faceOf(int slot) const {
    if (slot < 0 || slot >= slots_) return {};
    return cards_.at(slot)->get<CardBase_PK>()->face();
}

bool CardPiece_PK::isNumberShown(int slot) const {
    return slot >= 0 && slot < slots_ && cards_.at(slot)->get<CardBase_PK>()->isNumberShown();
}

void CardPiece_PK::setFace(int CardIndex, const Texture& texture) {
    // Without a texture the slot keeps the face it had.
    if (CardIndex < 0 || CardIndex >= slots_ || !texture) return;
    cards_.at(CardIndex)->get<CardBase_PK>()->ChangeTexture(texture);
}

void CardPiece_PK::showNumbers(bool shown) {
    for (const Ref<Node>& card : cards_) card->get<CardBase_PK>()->Number_SetActive(shown);
}

void CardPiece_PK::playPiece(Vec3 RootPos, std::string_view state, float fSpeed, bool isEnd) {
    // Off while the root moves, then on again for the new state.
    Animator_->setEnabled(false);
    MoveRootPos(RootPos);
    Animator_->setEnabled(true);
    Animator_->setSpeed(fSpeed);
    if (isEnd) return Animator_->play(state, 1);
    Animator_->play(state, 0);
    playCardSlide();
}

void CardFoldPiece_PK::Init() {
    CardPiece_PK::Init();
    // Comes after the base reset.
    showNumbers(false);
}

void CardFoldPiece_PK::ChangeTexture(int CardIndex, int shape, int number) {
    setFace(CardIndex, ResourceManager::Instance().GetCardTexture_PK(shape, number));
}

void CardFoldPiece_PK::playOrRest(Vec3 RootPos, std::string_view state, float fSpeed, bool isEnd) {
    if (!state.empty()) return playPiece(RootPos, state, fSpeed, isEnd);
    animator().setEnabled(false);
    MoveRootPos(RootPos);
}

void CardOpenPiece_PK::ChangeTexture(int CardIndex, int shape, int number) {
    setFace(CardIndex, ResourceManager::Instance().GetCardTexture(shape, number));
}

void CardOpenPiece_PK::playRank(Vec3 RootPos, std::span<const std::string_view> states, uint32_t Pedigree_Num,
                                float fSpeed, bool isEnd) {
    // The rank is unsigned, so a negative value converted to it becomes huge and is turned away
    // here too.
    if (Pedigree_Num >= states.size()) return;
    playPiece(RootPos, states[Pedigree_Num], fSpeed, isEnd);
}

Vec3 stepFromRoot(Vec3 root, float step, bool own, int CardIndex, int TotalCardCount) {
    constexpr float kCardLift = 0.01f;
    if (own) return root;
    const int t = CardIndex - TotalCardCount + 1;
    // For an index within the hand this is 2 * CardIndex - TotalCardCount + 1, which centres the
    // row on the root. With 7 cards, index 0 gives -6, index 3 gives 0 and index 6 gives 6, so
    // neighbours lie two steps apart. An index past the hand stays at the last card's place.
    const auto c = static_cast<float>(CardIndex - std::abs(t));
    return {root.x - step * c, root.y + kCardLift * c, root.z};
}

}  // namespace zelk
