/*
 * Runs the refill window: chip and token refills, an area for a video or a review, and a way to
 * the store. refresh fills the window from the user info and starts two routines, one that slides
 * the rows in and one that keeps redrawing the video area; onClosed stops both. The refill buttons
 * test the player's money, send the request and note the time, and the outcome is left to the
 * server's reply. RefreshLeftCount and SettingAdSprite do nothing while the window is closed.
 */
#include "purchase/refill/panel_refill.h"

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/ad_networks.h"
#include "foundation/services/advertisement_records.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "purchase/bank/bank_manager.h"
#include "purchase/protocol/refill_requests.h"
#include "purchase/refill/refill_offers.h"
#include "ui/grid.h"
#include "ui/layout.h"

namespace zelk {
namespace {

using ConstFunctions::GetStringWith3Dot;

constexpr double kRequestGuard = 2.0;
constexpr double kAdRefresh = 2.0;
constexpr float kSlide = 0.8f;
constexpr double kBetweenRows = 0.05;
constexpr float kRowsFrom = 3000;
constexpr float kCloseFrom = 300;

UserInfoManager& refillUser() {
    return UserInfoManager::Instance();
}

double now() {
    return gameClock().now();
}

}  // namespace

void Panel_Refill::bind(const ui::Layout& view) {
    // The view needs a node for each place in List_Button_, numbered from 0, because refresh and
    // ShowAnimation use the nodes without testing them.
    for (size_t i = 0; i < List_Button_.size(); ++i) List_Button_[i] = view.node("List_Button_" + std::to_string(i));
    Button_Close_ = view.node("Button_Close_");
    view.onClick("BTN_Refill", this, &Panel_Refill::OnBTN_Refill);
    view.onClick("BTN_Refill_Token", this, &Panel_Refill::OnBTN_Refill_Token);
    view.onClick("Button_Video_", this, &Panel_Refill::OnBTN_ShowVideo);
    view.onClick("Button_Review_", this, &Panel_Refill::OnBTN_ShowReview);
    view.onClick("BTN_BuyChip", this, &Panel_Refill::OnBTN_BuyChip);
    view.onClick("Button_Close_", this, &Panel_Refill::OnBTN_Close);
}

void Panel_Refill::Show() {
    open();
}

// On each opening, and when the language changes.
void Panel_Refill::refresh() {
    const ui::Layout& layout = view();
    RefreshLeftCount();
    List_Button_[kTokenRow]->setActive(refillUser().isUseChip2());

    refill::fillNewUserBox(layout, "NewUser_", "Label_NewUser");
    // Filling the box can show it, so for a player without tokens it is hidden again afterwards.
    const bool tokenBox = refill::fillNewUserBox(layout, "NewUser_Token_", "Label_NewUser_Token");
    if (tokenBox && !refillUser().isUseChip2()) layout.hide("NewUser_Token_");

    layout.show("Parent_Refill_Amount_", refillUser().RefillAmount_ >= 1);
    layout.setText("Label_Refill_Amount_", refill::amountText(refillUser().RefillAmount_, true));
    layout.show("Parent_Refill_Amount_Token_", refillUser().RefillAmount_Token_ >= 1);
    layout.setText("Label_Refill_Amount_Token_", refill::amountText(refillUser().RefillAmount_Token_, false));

    // Drawn at once here, because ShowDirectPlay waits two seconds before its first redraw.
    SettingAdSprite();
    // A language change runs refresh again in an open window, so the earlier routines are stopped
    // first; otherwise two redraw loops would run side by side.
    animation_.stop();
    animation_ = startRoutine(ShowAnimation());
    directPlay_.stop();
    directPlay_ = startRoutine(ShowDirectPlay());
}

void Panel_Refill::onClosed() {
    // ShowAnimation does not test isOpen, so without this it could go on moving the rows of a
    // closed window.
    animation_.stop();
    directPlay_.stop();
}

void Panel_Refill::RefreshLeftCount() {
    if (!isOpen()) return;
    view().setText("LeftCount_", tr(STRING_NUMBER::LEFT_REFILL_COUNT, refillUser().LeftRefillCount_));
    view().setText("LeftCount_Token_", tr(STRING_NUMBER::LEFT_REFILL_COUNT, refillUser().LeftRefillCount_Token_));
}

void Panel_Refill::SettingAdSprite() {
    if (!isOpen()) return;
    const ui::Layout& layout = view();
    // The review takes the place of the video until its bonus is received. With ReviewOn_ 1 and
    // GetRivewBonus_ 0 the review shows; once GetRivewBonus_ is 1, the next redraw turns to the
    // video.
    const bool review = refillUser().GetRivewBonus_ != 1 && refillUser().ReviewOn_ != 0;
    layout.show("Button_Review_", review);
    layout.show("Label_Review_Script_", review);
    layout.show("Label_Video_Caption_", !review);
    layout.show("Icon_Review_", review);
    layout.show("Icon_Video_", !review);
    if (review) {
        layout.hide("Button_Video_");
        layout.hide("Sprite_X_");
        layout.setText("Label_Review_Script_", tr(STRING_NUMBER::THANK_YOU_FOR_REVIEW));
        const int64_t bonus = refillUser().ReviewBonusAmount_;
        layout.show("Parent_Ad_Amount_", bonus > 0);
        layout.setText("Label_Ad_Amount_", GetStringWith3Dot(bonus));
        return;
    }
    const bool videos = refill::videosOffered();
    layout.show("Button_Video_", videos);
    layout.show("Parent_Ad_Amount_", videos);
    if (!videos) return;
    layout.setText("Label_Ad_Amount_", GetStringWith3Dot(refillUser().DirectVideoReward_));
    // The cross marks a video that is not ready or whose wait is not over. The button stays shown,
    // and OnBTN_ShowVideo answers a tap during the wait with a message.
    layout.show("Sprite_X_", !(refill::videoReady() && refill::videoWaitPassed()));
}

// Redraws the video area every two seconds while the window is up.
Routine Panel_Refill::ShowDirectPlay() {
    while (isOpen()) {
        co_await seconds(kAdRefresh);
        SettingAdSprite();
    }
}

void Panel_Refill::OnBTN_ShowVideo() {
    playSound(SOUND_NUMBER::CLICK);
    if (!refill::videoWaitPassed()) return tell(STRING_NUMBER::NOT_AVAILABLE_TEMP);
    // Tapjoy and Unity Ads stand in for each other. If Tapjoy is next but not ready, Unity Ads is
    // tried: switched off, it returns without a word; switched on but not ready, it shows a
    // message.
    switch (static_cast<ADVERTISEMENT_CHANNEL>(Manager_ETC::Instance().Get_ADVERTISEMENT_CHANNEL())) {
        case ADVERTISEMENT_CHANNEL::TAPJOY:
            QvTapjoyManager::GetInst()->IsReadyVideo() ? TAPJOY_VideoShow() : UNITY_ADS_VideoShow();
            break;
        case ADVERTISEMENT_CHANNEL::UNITY_ADS:
            UNITADManager::GetInst()->IsReady() ? UNITY_ADS_VideoShow() : TAPJOY_VideoShow();
            break;
        case ADVERTISEMENT_CHANNEL::MOBVISTA: MOBVISTA_VideoShow(); break;
        default: break;
    }
}

void Panel_Refill::UNITY_ADS_VideoShow() {
    if (!refill::onForVideo(ADVERTISEMENT_CHANNEL::UNITY_ADS)) return;
    if (!UNITADManager::GetInst()->IsReady()) return tell(STRING_NUMBER::NOT_AVAILABLE_TEMP);
    UNITADManager::GetInst()->ShowAd();
    // Reached after both tests have passed, so a refused tap is not recorded as a view.
    SettingInfoManager::Instance().SetLastDirectView();
}

void Panel_Refill::TAPJOY_VideoShow() {
    if (!refill::onForVideo(ADVERTISEMENT_CHANNEL::TAPJOY)) return;
    const Ref<QvTapjoyManager> tapjoy = QvTapjoyManager::GetInst();
    if (!tapjoy->IsReadyVideo() || !tapjoy->bLoaded()) return tell(STRING_NUMBER::NOT_AVAILABLE_TEMP);
    SettingInfoManager::Instance().SetLastDirectView();
    tapjoy->ShowDirectPlay();
}

void Panel_Refill::OnBTN_ShowReview() {
    playSound(SOUND_NUMBER::CLICK);
    // The tap is just noted here; this method claims no bonus.
    refillUser().IsClickReviewButton_ = true;
    refill::openReviewPage();
}

void Panel_Refill::OnBTN_Refill() {
    // Chips in the bank refuse the refill too, with the same text. The number of refills left is
    // not tested here; TODAY_OVER is among the results a refill can come to.
    if (refillUser().Chip_ >= CHIP_REFILL_LIMIT || BankManager::Instance().BankBalance_ > 0) {
        return tell(tr(STRING_NUMBER::REFILL_CANT_1, GetStringWith3Dot(CHIP_REFILL_LIMIT)));
    }
    // The test for a time above 0 lets the first tap through: at game clock 1.0 with nothing sent
    // yet, 1.0 - 0 would fall within the guard. After a request at 10.0, a tap at 11.5 is dropped
    // without a sound, and one at 12.1 is sent.
    if (now() - fReq_Time_ <= kRequestGuard && fReq_Time_ > 0) return;
    playSound(SOUND_NUMBER::CLICK);
    SendFunctions::Req_Refill();
    fReq_Time_ = now();
}

// The token bank is not asked.
void Panel_Refill::OnBTN_Refill_Token() {
    if (refillUser().Chip2_ >= CHIP_REFILL_LIMIT) return tell(tr(STRING_NUMBER::REFILL_CANT_TOKEN, CHIP_REFILL_LIMIT));
    // Tokens keep their own time, so a chip request a moment ago does not hold up this one.
    if (now() - fReq_Time_Token_ <= kRequestGuard && fReq_Time_Token_ > 0) return;
    playSound(SOUND_NUMBER::CLICK);
    SendFunctions::Req_Refill_Token();
    fReq_Time_Token_ = now();
}

void Panel_Refill::OnBTN_BuyChip() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
    PopupManager::GetInst()->ShowStore(true);
}

void Panel_Refill::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

// The rows come in from the right one after another, and the close button drops in.
Routine Panel_Refill::ShowAnimation() {
    // The grid places the rows first, since the positions recorded below are where the slides end.
    if (const auto rows = view().find<ui::Grid>("Rows")) rows->reposition();
    for (size_t i = 0; i < List_Button_.size(); ++i) {
        Node& row = *List_Button_[i];
        List_Pos_[i] = row.position();
        row.setPosition(List_Pos_[i] + Vec3(kRowsFrom, 0, 0));
    }
    Button_Pos_ = Button_Close_->position();
    Button_Close_->setPosition(Button_Pos_ + Vec3(0, kCloseFrom, 0));
    co_await nextFrame();
    // Rows start 0.05 seconds apart without waiting for each other, so row 2 sets off about 0.10
    // seconds after row 0. The close button follows one gap after the last row starts.
    for (size_t i = 0; i < List_Button_.size(); ++i) {
        engine::tweenPosition(*List_Button_[i], List_Pos_[i], kSlide, engine::Ease::InOut);
        co_await seconds(kBetweenRows);
    }
    engine::tweenPosition(*Button_Close_, Button_Pos_, kSlide, engine::Ease::InOut);
}

}  // namespace zelk
