/*
 * Fetches the player's daily loss limits from the server, lets one be picked and sends the pick
 * back. Show opens the window and starts the lookup; takeLimits checks the reply and stores it
 * whole or not at all; refresh redraws from the fields. Picking an entry changes SelectedIdx
 * alone, while CurLossLimit_ moves only on an answer from the server, so the two may differ in
 * between.
 */
#include "lobby/menu/panel_loss_limit.h"

#include "engine/core/log.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/resource_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/amount_text.h"
#include "net/web/www_manager.h"
#include "ui/label.h"
#include "ui/text/markup.h"

namespace zelk {
namespace {

constexpr std::string_view kSuccess = "0";
constexpr float kOtherAlpha = 0.8f;
constexpr float kOutcomeSeconds = 2;
// Below the window, whose buttons the middle of the screen would cover.
constexpr float kOutcomeFromY = -470;
constexpr float kOutcomeToY = -440;

void announce(std::string outcome) {
    PopupManager::GetInst()->ShowNotify(ResourceManager::GetNotifyLabel(), std::move(outcome), kOutcomeSeconds,
                                        kOutcomeFromY, kOutcomeToY, false);
}

// The chosen limit is written in the gold of money, the others in the ivory of plain text.
std::string colourOf(bool chosen) {
    return ui::colorTag(ui::color(chosen ? "gold" : "ivory"));
}

std::string entryName(int index) {
    return fmt::format("BTN_Limit_{}", index);
}

}  // namespace

void Panel_LossLimit::bind(const ui::Layout& view) {
    for (int i = 0; i < MAXNUM_LIMITS; ++i) {
        // Pushed in button order, so that Label_Item_LossLimit_[i] belongs to the button
        // entryName(i); refresh relies on that.
        Label_Item_LossLimit_.push_back(view.find<ui::Label>(entryName(i)));
        view.onClick(entryName(i), this, [this, i] { OnBTN_Select(i); });
    }
    view.onClick("BTN_ChangeLossLimit_", this, &Panel_LossLimit::OnBTN_ChangeLoseLimit);
}

void Panel_LossLimit::Show() {
    // Nothing is cleared here, so figures from an earlier opening stay until takeLimits replaces
    // them.
    open();
    startRoutine(Request_GetLossLimit());
}

void Panel_LossLimit::OnBTN_Select(int index) {
    SelectedIdx = index;
    refresh();
}

void Panel_LossLimit::OnBTN_ChangeLoseLimit() {
    startRoutine(Request_SetLossLimit());
}

Routine Panel_LossLimit::Request_GetLossLimit() {
    log::info("EM Request_GetLossLimit()");
    const auto response = co_await http::post(ConstValues::NodeServerIP + "/sp_api/getUserLimit",
                                              WWWManager::nodeServerForm(UserInfoManager::Instance().UserID_));
    const Json reply = response.json();
    const std::string result = reply["Result_"].toText();
    // A code other than "0" is the server's refusal and is told to the player. No code at all, or
    // "0" with figures that cannot be read, is merely logged and leaves the fields as they were.
    if (!result.empty() && result != kSuccess) {
        tell(tr("LOSS_LIMIT_LOOKUP_FAILED", result));
    } else if (result.empty() || !takeLimits(reply)) {
        log::warning("No loss limits: {}", response.whyUnreadable());
    }
}

// False, and nothing changes, when a figure cannot be read.
bool Panel_LossLimit::takeLimits(const Json& reply) {
    const auto current = reply["DayLoseLimit_"].asInt64();
    std::vector<int64_t> limits;
    for (const Json& item : reply["LimitArray_"].items()) {
        const auto limit = item.asInt64();
        if (!limit) return false;
        // Entries past the sixth are dropped, but they are still read first, so an unreadable
        // eighth entry rejects the whole reply.
        if (std::ssize(limits) < MAXNUM_LIMITS) limits.push_back(*limit);
    }
    if (!current || limits.empty()) return false;

    CurLossLimit_ = *current;
    Item_LossLimit_ = std::move(limits);
    const int count = static_cast<int>(Item_LossLimit_.size());
    // A shorter list must not leave the choice past its end: with SelectedIdx 5 and three limits,
    // min(5, 2) gives 2. The loop then moves the choice to the limit in force; for 100, 200, 300
    // with 200 in force that is index 1. If none matches, the clamped choice stays, and among
    // equal limits the last one wins.
    SelectedIdx = std::min(SelectedIdx, count - 1);
    for (int i = 0; i < count; ++i) {
        if (Item_LossLimit_[i] == CurLossLimit_) SelectedIdx = i;
    }
    refresh();
    return true;
}

Routine Panel_LossLimit::Request_SetLossLimit() {
    log::info("EM Request_SetLossLimit()");
    // The choice may move on while the server is being asked.
    const int64_t wanted = Item_LossLimit_.at(SelectedIdx);
    const auto response = co_await http::post(
        ConstValues::NodeServerIP + "/sp_api/setUserLimit",
        WWWManager::nodeServerForm(UserInfoManager::Instance().UserID_, http::Form().add("loseLimit", wanted)));
    const std::string result = response.json()["Result_"].toText();

    // No code means that the reply gave no readable result, so the request's own error text is
    // shown in place of a code.
    if (result.empty()) {
        announce(tr(STRING_NUMBER::ERROR_OCCURRED) + response.error);
    } else if (result != kSuccess) {
        announce(tr(STRING_NUMBER::CHANGE_FAIL) + result);
    } else {
        CurLossLimit_ = wanted;
        refresh();
        announce(tr(STRING_NUMBER::CHANGE_SUCCESS));
    }
}

void Panel_LossLimit::refresh() {
    view().show("Limits", !Item_LossLimit_.empty());
    for (int i = 0; i < MAXNUM_LIMITS; ++i) {
        const bool offered = i < std::ssize(Item_LossLimit_);
        view().show(entryName(i), offered);
        if (!offered) continue;
        const bool chosen = i == SelectedIdx;
        ui::Label& label = *Label_Item_LossLimit_[i];
        // The minus is part of the text, so a limit held as a positive number reads as a loss.
        label.setText(fmt::format("{}-{}", colourOf(chosen), shortAmountText(Item_LossLimit_[i])));
        label.node().setAlpha(chosen ? 1 : kOtherAlpha);
        view().at(entryName(i)).show("Chosen", chosen);
    }
    view().setText("Label_CurLossLimit_", fmt::format("{0}: {1}-{2}", tr(STRING_NUMBER::CURR_LOSS_LIMIT),
                                                      colourOf(true), shortAmountText(CurLossLimit_)));
}

}  // namespace zelk
