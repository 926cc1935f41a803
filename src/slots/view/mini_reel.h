#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "foundation/enums/declarations.h"

namespace zelk::ui {
class Sprite;
}

namespace zelk {

enum class SPIN_STATE : uint8_t { NONE, READY, SPIN, FIND, STOPPING, STOP };

class SlotLine_New;

// One symbol cell of a three-reel slot's reel: it steps down through five places, 0 above the window to 4 below it.
class SlotItem : public Component {
public:
    using CallBack = void (SlotLine_New::*)(SlotItem&);

    // The cell's sprite and the names of its symbols: a symbol's base name, to which the lobby's slots add the frame.
    void wire(Ref<ui::Sprite> sprite, std::function<std::string(int)> nameOf, bool framed, float pitch);

    void Init();
    void SetType(int type);
    void SetAni(bool bAni);
    void MoveTo(int seq);
    void TweenMoveToInit();
    void TweenMoveTo(int seq, bool bBounceIn);

    Vec3 placeOf(int seq) const { return Direction_ * (height_ * static_cast<float>(seq)); }
    const std::string& frameShown() const;

    Ref<ui::Sprite> Sprite_Item_;
    float height_ = 90;
    Vec3 Direction_{0, -1, 0};
    CallBack SlotItem_CallBack_ = nullptr;
    SlotLine_New* owner_ = nullptr;
    int seq_ = 0;
    int stop_seq_ = 0;
    SPIN_STATE SPIN_STATE_ = SPIN_STATE::NONE;
    std::string ItemName_;
    bool bAni_ = false;

private:
    void step(bool final);
    void TweenEnd();
    void showFrame(int frame);
    Routine EM_Blink();

    std::function<std::string(int)> nameOf_;
    bool framed_ = true;
    RoutineHandle blink_;
};

// One reel of four cells. It scrolls random symbols from the moment a result comes, begins to stop a second after
// its delay, and lands on the four symbols it was given: the three rows and one more below the window.
class SlotLine_New : public Component {
public:
    // What the reel hands back when it has stopped: reward type, reward value, win index, multiplier, jackpot.
    struct Result {
        REWARD_TYPE rewardType{};
        int64_t rewardValue = 0;
        int winIndex = 0;
        uint8_t multiplier = 0;
        int64_t jackpot = 0;
    };

    void wire(std::array<Ref<SlotItem>, 4> cells, Ref<Node> rotationAni, std::function<void(const Result&)> finished);

    void Init();
    void Do_Spin(const Result& result, float fDelayTime, const std::array<int, 4>& SpinArray);
    // Every cell at that place blinks until the next spin.
    void PlayAni(int seq);
    void SpinAni(bool bActive);

    void RepeatAction_TweenMove(SlotItem& item);
    void STOPPING_TweenMove(SlotItem& item);
    void STOP_TweenMove(SlotItem& item);

    SPIN_STATE SPIN_STATE_ = SPIN_STATE::NONE;
    std::array<Ref<SlotItem>, 4> SlotItem_;
    Ref<Node> RotationAni_;
    int item_index_ = 0;
    std::array<int, 4> SpinArray_{};
    Result Object_Value_;

private:
    void resetCell(SlotItem& item);
    void wrap(SlotItem& item, int symbol);
    Routine EM_Spin(float fDelayTime);

    std::function<void(const Result&)> finished_;
    RoutineHandle spin_;
};

}  // namespace zelk
