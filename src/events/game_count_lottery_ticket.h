#pragma once

#include <array>
#include <random>

#include "engine/core/component.h"
#include "events/protocol/game_count_event_records.h"
#include "ui/layout.h"

namespace zelk {

class Scratch;

// One prize slot of the game-count event as a scratch ticket. A ticket whose goal is reached shows a hand; a tap asks
// the server for the prize and flies the ticket to the showing place, where the player rubs off both halves (or the
// middle, or presses open) to see the prize three times among made-up amounts. It then flies back, completed.
class GameCount_LotteryTicket : public Component {
public:
    // A share of a cover erased from which it counts as scratched.
    static constexpr float kScratched = 0.85f;

    // Finds its widgets below its node; `window` holds the showing place, and the body its blocker covers.
    void bind(const ui::Layout& window);

    void SetData(int SlotIndex);
    // The goal, the best prize and the captions, also when the language changes.
    void RefreshTexts();
    void OnBTN_ScratchShow();
    void OnBTN_Open();
    void OnOpenResult(const SC_RST_GAMECOUNT_EVENT_OPEN& record);
    void OnEraseProgress_0(float progress);
    void OnEraseProgress_1(float progress);
    void OnEraseProgress_2(float progress);
    void EraseCompleted_Result();
    void SetRewardValue(REWARD_TYPE RewardType, int64_t RewardValue);
    // From `min` up to but not including `max`, whatever the pair.
    int Random(int min, int max);
    void Animation_Play();
    void Play_Finished();
    void Animation_Rewind();
    void Rewind_Finished();
    void Animation_Stop();
    void ChangeDepth_Pliv(bool bDepth);
    void ClearDepth();
    void Reward_BG_Show();
    void Reward_BG_Hide();
    void SetActive_Scratch(bool bActive);
    void SetActive_SpriteScratch(bool bActive);
    // Lets go of the scratch handlers, as the window closes.
    void Action_Clear();

    const GAMECOUNT_EVENT_DATA& slot() const { return *GAMECOUNT_EVENT_DATA_; }

    std::array<Ref<Scratch>, 3> Scratch_;
    std::array<bool, 2> bErase_{};
    uint8_t SlotIndex_ = 0;
    Vec3 Root_Pos_{0};
    bool bDepth_ = false;
    float SoundTime_ = 0;
    SC_RST_GAMECOUNT_EVENT_OPEN SC_RST_GAMECOUNT_EVENT_OPEN_{};
    std::mt19937 Rnd_;

private:
    void awake() override;
    void scratchSound(bool allowed);
    void cancelCalls();

    ui::Layout view_;
    Ref<Node> Root_Animator_, Animation_Position_, Body_, Button_Open_At_, Hand_Root_, Complete_, Reward_BG_,
        Scratch_BackGround_Collider_, Button_Open_;
    // The manager's record of the slot, or an empty one of the ticket's own when there is none.
    GAMECOUNT_EVENT_DATA* GAMECOUNT_EVENT_DATA_ = &empty_;
    GAMECOUNT_EVENT_DATA empty_{};
    RoutineHandle bgHide_;
    RoutineHandle rewind_;
};

}  // namespace zelk
