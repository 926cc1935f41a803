#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/node.h"
#include "engine/gfx/texture.h"
#include "engine/input/collider.h"
#include "engine/input/gestures.h"
#include "widgets/grids/fan_grids.h"

namespace zelk {

class CardBase_PK;

// The callbacks of the poker-family visuals: the object whose motion ended, or a list of values. An empty one is
// skipped.
struct Delegate_PK {
    using CallBack = std::function<void(Node&)>;
    using CallBackArray = std::function<void(std::span<const int64_t>)>;
};

// What every poker-family card on its root has: the clips of its descendants "Card_Root" and "Card", the press and
// release of a finger, a drag that moves the card or peels its second back, and whether the own fan lays it out. The
// game's animator names the clips and their sounds.
// Its bSorting_ says whether the own fan lays the card out.
class CardAnimatorBase_PK : public FanCard {
public:
    virtual void Init();
    void MoveRootPos(Vec3 pos) { node().setPosition(pos); }

    // Plays the state on the card at once; isEnd shows its end, silently. Nothing calls back.
    void PlayAnimation(std::string_view Aniname, bool isEnd, float fSpeed);
    // Plays, waits for the state's end and calls back; started on the card itself.
    Routine PlayAnimation_Wait(std::string Aniname, Delegate_PK::CallBack callback, float fSpeed, float normalizedTime,
                               bool isEnd);
    void startWaiting(std::string_view Aniname, Delegate_PK::CallBack callback, float fSpeed, float normalizedTime,
                      bool isEnd);
    virtual void PlaySound(std::string_view Aniname) = 0;
    // Lays the card at the end of the state that rests it, with the controller off.
    void Ani_Init();

    bool isAnimatorEnabled() const { return Animator_->enabled(); }
    void setAnimatorEnabled(bool enabled) { Animator_->setEnabled(enabled); }
    // The state that plays, or played last.
    std::string_view currentState() const { return Animator_->clipName(); }
    engine::Animator& animator() const { return *Animator_; }

    // One handler each, which receives the card.
    void Add_onPress(Delegate_PK::CallBack handler) { onPress_ = std::move(handler); }
    void Add_onRelease(Delegate_PK::CallBack handler) { onRelease_ = std::move(handler); }
    void ColliderEnable(bool enabled);
    bool isColliderEnabled() const { return Collider_->enabled(); }
    void DragObjectEnable(bool bEnabled) { dragEnabled_ = bEnabled; }
    bool isDragEnabled() const { return dragEnabled_; }
    // True: dragging peels the second back off the face; false: it moves the card.
    void DragObject_Change(bool bChange);

    Node& cardRoot() const { return *CardRoot_; }
    Node& card() const { return *Card_; }
    // The card's faces, back and dimming.
    CardBase_PK& paper() const;

protected:
    // The state that Ani_Init lays the card at.
    virtual std::string_view restState() const = 0;
    // A state after which the waiting routine waits this long rather than the state's length.
    virtual std::optional<double> fixedWait(std::string_view /*state*/) const { return std::nullopt; }
    // Shared by the deals: the controller off, the face shown and clean, the root in place.
    void prepare(Vec3 RootPos);
    // Cards come from the dealer's hands: the flight carries the clip from there.
    void flyFromDealer(float fSpeed);
    // The card's layout, which names its clips.
    virtual std::string_view layoutName() const { return "poker/card"; }

    void awake() override;
    void onDisable() override;

private:
    void onTouchStart(const Gesture& gesture);
    void onDrag(const Gesture& gesture);
    void onTouchUp(const Gesture& gesture);

    Ref<engine::Animator> Animator_;
    Ref<Node> CardRoot_;
    Ref<Node> Card_;
    Ref<BoxCollider> Collider_;
    Ref<Node> dragTarget_;
    Delegate_PK::CallBack onPress_;
    Delegate_PK::CallBack onRelease_;
    bool dragEnabled_ = false;
    bool pressed_ = false;
};

// A piece that stands for several cards at once, gathered or spread by its clips: card slots "Slot_0"... each with a
// "Card" below it, whose face picture, back and number face the piece dresses.
class CardPiece_PK : public Component {
public:
    explicit CardPiece_PK(std::string clips, int slots) : clips_(std::move(clips)), slots_(slots) {}

    virtual void Init();
    void MoveRootPos(Vec3 pos) { node().setPosition(pos); }
    void ChangeBackTexture(const Texture& texture);
    int slotCount() const { return slots_; }
    engine::Animator& animator() const { return *Animator_; }
    // What a slot shows; empty for a slot outside the piece.
    Texture faceOf(int slot) const;
    bool isNumberShown(int slot) const;
    // Only the first slots stand for cards; the others are put away until the piece is reset.
    void showSlots(int count);

protected:
    void awake() override;
    // Nothing for a slot outside the piece or an empty texture.
    void setFace(int CardIndex, const Texture& texture);
    void showNumbers(bool shown);
    // Disables, moves the root, and plays the state from its start with a card-slide sound, or at its end silently.
    void playPiece(Vec3 RootPos, std::string_view state, float fSpeed, bool isEnd);

private:
    std::string clips_;
    int slots_;
    Ref<engine::Animator> Animator_;
    std::vector<Ref<Node>> cards_;
    int shown_ = 0;
};

// An opponent's hand gathered face down when he folds, or spread face up when the hands are shown; its number faces
// stay hidden.
class CardFoldPiece_PK : public CardPiece_PK {
public:
    using CardPiece_PK::CardPiece_PK;

    void Init() override;
    // From the poker face set; nothing for a slot or card that has no face.
    void ChangeTexture(int CardIndex, int shape, int number);

protected:
    // The state at RootPos; without one the piece rests there, still.
    void playOrRest(Vec3 RootPos, std::string_view state, float fSpeed, bool isEnd);
};

// The own hand shown at the end, with the animation of its rank.
class CardOpenPiece_PK : public CardPiece_PK {
public:
    using CardPiece_PK::CardPiece_PK;

    // From the general face set.
    void ChangeTexture(int CardIndex, int shape, int number);

protected:
    // The state of the rank at RootPos; nothing for a rank outside the table.
    void playRank(Vec3 RootPos, std::span<const std::string_view> states, uint32_t Pedigree_Num, float fSpeed,
                  bool isEnd);
};

// The card root of a seat's deal index, of a hand that will hold TotalCardCount cards, from the seat's first root:
// the own cards all start at it; the others' step that far towards screen right, each a little over the one before.
Vec3 stepFromRoot(Vec3 root, float step, bool own, int CardIndex, int TotalCardCount);

// One of the four card slides, drawn at random.
void playCardSlide();
// Every descendant of that name back at its parent's origin, unturned.
void resetAll(Node& root, std::string_view name);

// A card that a clip has moved keeps its pose when the fan takes it: the pose of its descendant "Card" (bCopy) or
// "Card_Root" (otherwise) goes to the root, and that descendant goes back to rest. The animator is switched off.
void SetCardRootPosition(Node& pTransform, CardAnimatorBase_PK& pAnimator, bool bCopy);

}  // namespace zelk
