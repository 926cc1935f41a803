/*
 * Decides whether to ask the player for a rating, and leads to the store's page. EM_CheckReview is
 * static because it runs before a window is needed, and opens the shared one when the stored count
 * calls for it.
 */
#include "lobby/menu/panel_review.h"

#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr std::string_view kReturnsKey = "LobbyShowCntForReview";
constexpr int kLeastLevel = 10;
// Must stay in ascending order: the last entry also ends the counting.
constexpr std::array kReturnsThatAsk{1, 10, 30};

}  // namespace

Routine Panel_Review::EM_CheckReview() {
    co_await nextFrame();
    const auto& user = UserInfoManager::Instance();
    if (user.GetRivewBonus_ != 0 || user.Level_ < kLeastLevel) co_return;

    const auto popups = PopupManager::GetInst();
    const int counted = platform::preferences().getInt(kReturnsKey);
    // A return that finds another popup open is not counted, so the question waits: with 9 stored
    // it stays 9, and the next free return becomes the 10th and asks.
    if (counted >= kReturnsThatAsk.back() || popups->IsShowPopup() || popups->IsShowSubPanel()) co_return;
    if (std::ranges::count(kReturnsThatAsk, counted + 1) > 0) sharedWindow<Panel_Review>().Show();
    platform::preferences().setInt(kReturnsKey, counted + 1);
}

void Panel_Review::bind(const ui::Layout& view) {
    view.onClick("BTN_ShowReview", this, &Panel_Review::OnBTN_ShowReview);
}

void Panel_Review::OnBTN_ShowReview() {
    // The pump asks for the bonus when the player comes back.
    UserInfoManager::Instance().IsClickReviewButton_ = true;
    platform::device().openUrl(ConstValues::AppURL_);
    Hide();
}

}  // namespace zelk
