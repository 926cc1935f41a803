#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "minigames/protocol/jackpot_world_records.h"
#include "ui/layout.h"

namespace zelk {

namespace engine {
class Animator;
}

// One capsule machine of jackpot world. The first play is confirmed; from then on the machine plays again by itself
// after each result, until the entry's plays are used up, and then the game view closes.
class JackpotWorld_RandomBox : public Component {
public:
    void SetData(int ItemIndex);
    void RefreshData();
    void OnBTN_Buy();
    void Buy();
    void OnRandomBox_Use(const SC_RST_JACKPOT_RANDOM_BOX_USE& reply);
    void RandomBox_Use();
    void OnUseEnd();
    void OnBTN_RewardInfo();

    // A run of plays is under way: the screen waits for it. A play that the server refuses ends the run, and with it
    // the wait circle.
    bool running() const;

    std::function<void()> onUse_;
    std::function<void()> onUseEnd_;
    std::optional<SC_RST_JACKPOT_RANDOM_BOX_USE> pSC_RST_JACKPOT_RANDOM_BOX_USE_;
    bool IsFinishInit_ = false;
    int ItemIndex_ = 0;

private:
    void awake() override;
    void onDisable() override;
    Routine CoRandomBox_Use();
    const RANDOM_BOX_REWARD_DATA_SHOW& machine() const;
    void sendPlay();
    // Ends the run's hold on the screen.
    void release();

    ui::Layout view_;
    Ref<engine::Animator> Animator_;
    // Between a result and the next request; and from a request to its answer.
    bool pacing_ = false;
    bool awaiting_ = false;
};

}  // namespace zelk
