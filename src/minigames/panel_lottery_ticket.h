#pragma once

#include <array>
#include <random>

#include "foundation/window.h"
#include "minigames/protocol/lottery_records.h"

namespace zelk {

class Scratch;

// The scratch lottery: a ticket is used, the server names its prize, and the card shows six cells of which three
// hold the prize. The player rubs off both halves, or the centre, or presses open, and the prize is shown.
class Panel_Lottery_Ticket : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Lottery_Ticket_", WindowKind::FullScreen, WindowHome::Scene};
    // A share of a cover erased from which it counts as scratched.
    static constexpr float kScratched = 0.85f;

    Panel_Lottery_Ticket();

    void Show();
    void Hide() override;
    void Refresh();
    void OnBTN_Use();
    void OnBTN_ScratchShow();
    void OnBTN_Open();
    void OnBTN_Close();
    void OnUseResult(const SC_RST_LOTTERY_USE& reply);
    void Play_Finished();
    void EraseCompleted_Result(bool bOk);
    void OnEraseProgress_0(float progress);
    void OnEraseProgress_1(float progress);
    void OnEraseProgress_2(float progress);
    void Animation_Play();
    void Animation_Stop();
    void Reward_BG_Show();
    void Reward_BG_Hide();
    void SetActive_Scratch(bool bActive);
    void SetActive_SpriteScratch(bool bActive);

    // The six amounts of a card: the prize three times and three made up round it, shuffled.
    std::array<int64_t, 6> MakeAmounts(REWARD_TYPE kind, int64_t value, int64_t best);
    // From `min` up to but not including `max`, whatever the pair: see the rules in the source.
    int Random(int min, int max);

    std::array<Ref<Scratch>, 3> Scratch_;
    std::array<bool, 2> bErase_{};
    bool bUse_ = false;
    SC_RST_LOTTERY_USE SC_RST_LOTTERY_USE_{};
    float SoundTime_ = 0;
    std::mt19937 Rnd_;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override { Refresh(); }
    void scratchSound(bool allowed);
    void cancelCalls();

    RoutineHandle playFinished_;
    RoutineHandle coverHide_;
};

}  // namespace zelk
