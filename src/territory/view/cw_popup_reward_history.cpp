/*
 * Shows the war rewards of the last turn and in total, in chips, soldiers and city gold.
 * SetHistoryData copies six amounts from a reply into fields and starts DisplayReward, which
 * writes them to the labels. The fixed captions come from refresh, which leaves the amounts alone.
 */
#include "territory/view/cw_popup_reward_history.h"

#include "territory/view/war_view_support.h"
#include "ui/layout.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

using namespace war_view;
using Kind = CITYWAR_REWARD_HISTORY_TYPE;

// The kind's numeric value is the slot in RewardData_, so the enum's order must match the order in
// which the reply carries its amounts.
int64_t at(const SC_CW_RST_REWARD_HISTORY& reply, Kind kind) {
    return reply.RewardData_[static_cast<size_t>(kind)];
}

}  // namespace

CW_Popup_RewardHistory::CW_Popup_RewardHistory()
    : Window("territory/cw_popup_reward_history", WindowStyle{.dims = false}) {}

void CW_Popup_RewardHistory::refresh() {
    const ui::Layout& v = view();
    v.setText("LB_Title_", text("REWARD_HISTORY"));
    v.setText("LB_Head_Last_", text("REWARD_LAST"));
    v.setText("LB_Head_Total_", text("REWARD_TOTAL"));
    v.setText("LB_Caption_CHIP", text("CHIP"));
    v.setText("LB_Caption_SOLDIER", text("SOLDIER"));
    v.setText("LB_Caption_CWMONEY", text("CITYGOLD"));
}

void CW_Popup_RewardHistory::SetHistoryData(const SC_CW_RST_REWARD_HISTORY& reply) {
    TotalRewardChip = at(reply, Kind::CRHT_TOTAL_CHIP);
    TotalRewardSoldier = at(reply, Kind::CRHT_TOTAL_SOLDIER);
    TotalRewardCwMoney = at(reply, Kind::CRHT_TOTAL_CITYGOLD);
    LastRewardChip = at(reply, Kind::CRHT_LAST_CHIP);
    LastRewardSoldier = at(reply, Kind::CRHT_LAST_SOLDIER);
    LastRewardCwMoney = at(reply, Kind::CRHT_LAST_CITYGOLD);
    // Comes after the six assignments because the routine reads the fields, not the reply, and so
    // needs nothing of the reply later.
    startRoutine(DisplayReward());
}

Routine CW_Popup_RewardHistory::DisplayReward() {
    const ui::Layout& v = view();
    const auto show = [&](std::string_view label, int64_t value) { v.setText(label, ui::format("{0:N0}", value)); };
    show("LB_Total_Reward_CHIP", TotalRewardChip);
    show("LB_Total_Reward_SOLDIER", TotalRewardSoldier);
    show("LB_Total_Reward_CWMONEY", TotalRewardCwMoney);
    show("LB_Last_Reward_CHIP", LastRewardChip);
    show("LB_Last_Reward_SOLDIER", LastRewardSoldier);
    show("LB_Last_Reward_CWMONEY", LastRewardCwMoney);
    // Nothing follows this wait; it is the one co_await that makes the function a coroutine.
    co_await nextFrame();
}

}  // namespace zelk
