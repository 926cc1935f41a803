/*
 * Scrolls a reel by chaining tweens: a cell moves one place, and the end of its tween calls back
 * into the reel, which picks the next place and symbol. The callback stored on the cell acts as
 * its state, going from repeating to stopping to stop. Do_Spin starts the coroutine that sets the
 * first callback and, after the delay, swaps in the second; a cell then gets the third as it
 * wraps. The last cell to land hands the stored result to the finished callback.
 */
#include "slots/view/mini_reel.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "slots/model/mini_slot_grid.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

constexpr float kStepSeconds = 0.1f;
constexpr float kLandingSeconds = 0.3f;
constexpr double kBlinkSeconds = 0.2;
constexpr double kScrollBeforeStopping = 1.0;
constexpr int kBelowWindow = 4;

int randomSymbol() {
    // Starts at 1 because SetType rejects zero and below.
    return gameRandom().range(1, mini_slot::kSymbols + 1);
}

}  // namespace

void SlotItem::wire(Ref<ui::Sprite> sprite, std::function<std::string(int)> nameOf, bool framed, float pitch) {
    Sprite_Item_ = std::move(sprite);
    nameOf_ = std::move(nameOf);
    framed_ = framed;
    height_ = pitch;
}

const std::string& SlotItem::frameShown() const {
    return Sprite_Item_->sprite();
}

void SlotItem::showFrame(int frame) {
    // The reel's Init resets a cell before giving it its first symbol, so there may be no name to
    // build a frame from yet.
    if (ItemName_.empty()) return;
    Sprite_Item_->setSprite(framed_ ? ItemName_ + std::to_string(frame) : ItemName_);
}

void SlotItem::Init() {
    SlotItem_CallBack_ = nullptr;
    stop_seq_ = 0;
    SPIN_STATE_ = SPIN_STATE::NONE;
    SetAni(false);
    engine::stopTweens(node());
}

void SlotItem::SetType(int type) {
    if (type <= 0) {
        log::warning("Erro !!! : {}", type);
        return;
    }
    const std::string name = nameOf_(type);
    if (name.empty()) {
        log::warning("Erro !!! : {}", type);
        return;
    }
    ItemName_ = name;
    showFrame(1);
}

void SlotItem::SetAni(bool bAni) {
    bAni_ = bAni;
    blink_.stop();
    if (bAni) {
        blink_ = startRoutine(EM_Blink());
    } else {
        showFrame(1);
    }
}

Routine SlotItem::EM_Blink() {
    while (bAni_) {
        co_await seconds(kBlinkSeconds);
        showFrame(1);
        co_await seconds(kBlinkSeconds);
        showFrame(2);
    }
}

void SlotItem::MoveTo(int seq) {
    seq_ = seq;
    node().setPosition(placeOf(seq));
}

// Tweens to the place the cell already has. From rest nothing moves, but the end of the tween
// fires the callback that sets the chain going.
void SlotItem::TweenMoveToInit() {
    step(false);
}

void SlotItem::TweenMoveTo(int seq, bool bBounceIn) {
    seq_ = seq;
    step(bBounceIn);
}

void SlotItem::step(bool final) {
    const float seconds = final ? kLandingSeconds : kStepSeconds;
    engine::tweenPosition(node(), placeOf(seq_), seconds, final ? engine::Ease::Bounce : engine::Ease::Linear)
        .then(*this, [this] { TweenEnd(); });
}

void SlotItem::TweenEnd() {
    // Pins the exact place before the callback, which may at once start the next tween from here.
    node().setPosition(placeOf(seq_));
    if (SlotItem_CallBack_ && owner_) (owner_->*SlotItem_CallBack_)(*this);
}

void SlotLine_New::wire(std::array<Ref<SlotItem>, 4> cells, Ref<Node> rotationAni,
                        std::function<void(const Result&)> finished) {
    SlotItem_ = std::move(cells);
    RotationAni_ = std::move(rotationAni);
    finished_ = std::move(finished);
    for (const Ref<SlotItem>& cell : SlotItem_) cell->owner_ = this;
}

void SlotLine_New::resetCell(SlotItem& item) {
    // Init clears the callback, so it has to run before the new one is set.
    item.Init();
    item.SlotItem_CallBack_ = &SlotLine_New::RepeatAction_TweenMove;
}

void SlotLine_New::Init() {
    spin_.stop();
    for (int i = 0; i < static_cast<int>(SlotItem_.size()); ++i) {
        SlotItem& cell = *SlotItem_[i];
        resetCell(cell);
        cell.SetType(randomSymbol());
        cell.MoveTo(i);
    }
    SpinAni(false);
}

void SlotLine_New::Do_Spin(const Result& result, float fDelayTime, const std::array<int, 4>& SpinArray) {
    SPIN_STATE_ = SPIN_STATE::READY;
    Object_Value_ = result;
    SpinArray_ = SpinArray;
    spin_.stop();
    spin_ = startRoutine(EM_Spin(fDelayTime));
}

Routine SlotLine_New::EM_Spin(float fDelayTime) {
    SpinAni(true);
    for (const Ref<SlotItem>& cell : SlotItem_) resetCell(*cell);
    SPIN_STATE_ = SPIN_STATE::SPIN;
    for (const Ref<SlotItem>& cell : SlotItem_) {
        cell->SPIN_STATE_ = SPIN_STATE::SPIN;
        cell->TweenMoveToInit();
    }
    co_await seconds(fDelayTime + kScrollBeforeStopping);
    // Counts down as cells wrap: SpinArray_ is dealt from its last entry, because the first cell
    // to wrap travels furthest down.
    item_index_ = kBelowWindow;
    for (const Ref<SlotItem>& cell : SlotItem_) cell->SlotItem_CallBack_ = &SlotLine_New::STOPPING_TweenMove;
    co_await nextFrame();
}

// Puts the cell above the window with its new symbol, but sets seq_ to 1 so that the caller's next
// tween brings it down into the top row.
void SlotLine_New::wrap(SlotItem& item, int symbol) {
    item.SetType(symbol);
    item.MoveTo(0);
    item.seq_ = 1;
}

void SlotLine_New::RepeatAction_TweenMove(SlotItem& item) {
    ++item.seq_;
    if (item.seq_ > kBelowWindow) wrap(item, randomSymbol());
    item.TweenMoveTo(item.seq_, false);
}

// Deals the result as cells wrap, one per step. The first takes SpinArray_[3] and stop place 4,
// the next SpinArray_[2] and place 3, down to SpinArray_[0] and place 1. The first still has three
// steps to go when the second has two, so all four begin their landing bounce on the same step.
void SlotLine_New::STOPPING_TweenMove(SlotItem& item) {
    ++item.seq_;
    if (item.seq_ > kBelowWindow) {
        wrap(item, SpinArray_[item_index_ - 1]);
        item.stop_seq_ = item_index_;
        --item_index_;
        item.SlotItem_CallBack_ = &SlotLine_New::STOP_TweenMove;
    }
    // A cell that has not wrapped keeps stop_seq_ at 0 while seq_ is at least 1, so this holds
    // only for the last cell dealt, whose stop place is 1.
    const bool arrives = item.seq_ == item.stop_seq_;
    if (arrives) SpinAni(false);
    item.TweenMoveTo(item.seq_, arrives);
}

void SlotLine_New::STOP_TweenMove(SlotItem& item) {
    if (item.seq_ < item.stop_seq_) {
        const bool arrives = item.seq_ + 1 == item.stop_seq_;
        if (arrives) SpinAni(false);
        item.TweenMoveTo(item.seq_ + 1, arrives);
        return;
    }
    item.SPIN_STATE_ = SPIN_STATE::STOP;
    item.SlotItem_CallBack_ = nullptr;
    // Each landing cell checks the others, so only the last of the four gets past this loop and
    // the result is handed over once per spin.
    for (const Ref<SlotItem>& cell : SlotItem_) {
        if (cell->SPIN_STATE_ != SPIN_STATE::STOP) return;
    }
    SPIN_STATE_ = SPIN_STATE::STOP;
    playSound(SOUND_NUMBER::SLOT_STOP);
    if (finished_) finished_(Object_Value_);
}

void SlotLine_New::PlayAni(int seq) {
    for (const Ref<SlotItem>& cell : SlotItem_) {
        if (cell->seq_ == seq) cell->SetAni(true);
    }
}

void SlotLine_New::SpinAni(bool bActive) {
    if (RotationAni_) RotationAni_->setActive(bActive);
}

}  // namespace zelk
