#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "family/protocol/city_war_records.h"
#include "foundation/window.h"
#include "territory/view/city_war_screen.h"
#include "ui/layout.h"

namespace zelk {

// A turn's result over the map: the turn's rewards counted up one after another, then each outcome for the own
// family with its mark, effect and sound while the map shows the area. A step moves on with Next, after 10 seconds,
// or at the end of a count-up that another reward follows.
class Panel_CityWarResult : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_CityWarResult_", WindowKind::SubPanel, WindowHome::Scene};
    static constexpr float DELAY_TIME_NEXT = 10.0f;

    Panel_CityWarResult();

    void Set_Parent(Ref<CityWarScreen> pPanel_CityWar) { Panel_CityWar_ = std::move(pPanel_CityWar); }
    void Show(const SC_CW_RST_TURN_INFO& pCurInfo);
    void Show_Result();
    void OnBTN_Next();
    void Hide() override;

    Routine UI_Reward_Increase_Chip(int64_t tRewardChip, bool bAutoNextButton);
    Routine UI_Reward_Increase_Soldier(int64_t tRewardSoldier, bool bAutoNextButton);
    Routine UI_Reward_Increase_LuckyBox(int64_t tRewardLuckyBox, bool bAutoNextButton);

    int64_t RewardChip = 0;
    int64_t RewardSoldier = 0;
    int64_t RewardLuckyBox = 0;
    int64_t IncValue_ResultChip = 0;
    float TimeCnt = 0;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void update() override;
    // Ends the result as its last Next does, so that the map shows the turn that has begun.
    void onBackKey() override;
    void hideRewards();
    void showOutcome(const CITYWAR_WAR_RESULT_DATA& outcome);
    void markRow(int row);
    void countSound();

    Ref<CityWarScreen> Panel_CityWar_;
    std::optional<SC_CW_RST_TURN_INFO> SC_CW_RST_TURN_INFO_;
    float TimeCnt_PlaySound_Chip = 0;
    // The turn's outcomes as the list beside them shows them, and the one shown.
    std::vector<CITYWAR_WAR_RESULT_DATA> outcomes_;
    std::vector<Ref<Node>> rows_;
    int shownOutcome_ = -1;
};

}  // namespace zelk
