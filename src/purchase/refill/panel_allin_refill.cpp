/*
 * Runs the window that offers a player short of money one free refill, with or without a video.
 * IsOffered decides whether to open it; Refresh then picks the refill and the video afresh and
 * closes the window if there is neither. The picks are kept in Refill_Type_ and Video_Type_, and
 * the buttons act on them without testing again, so Refresh must run before a tap. A tap on either
 * offer sends the request and closes the window without waiting for the answer.
 */
#include "purchase/refill/panel_allin_refill.h"

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/reward_type.h"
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
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr int32_t kNoVideo = -1;

UserInfoManager& user() {
    return UserInfoManager::Instance();
}

int32_t channelNumber(ADVERTISEMENT_CHANNEL channel) {
    return static_cast<int32_t>(channel);
}

}  // namespace

// The limit itself does not qualify: 9,999 chips pass and 10,000 do not. The test differs from
// isRefill_Refresh, as chips here need both banks empty and tokens ignore the bank. With plenty of
// chips, 500 tokens, one token refill left and 3,000 tokens in the bank, this says yes and
// isRefill_Refresh says no.
bool Panel_AllIn_Refill::IsOffered() {
    const BankManager& bank = BankManager::Instance();
    const bool chips = user().Chip_ < CHIP_REFILL_LIMIT && user().LeftRefillCount_ > 0 && bank.BankBalance_ == 0 &&
                       bank.BankBalance_Token_ == 0;
    const bool tokens = user().isUseChip2() && user().Chip2_ < CHIP_REFILL_LIMIT && user().LeftRefillCount_Token_ > 0;
    return chips || tokens;
}

void Panel_AllIn_Refill::bind(const ui::Layout& view) {
    view.onClick("BTN_Refill", this, &Panel_AllIn_Refill::OnBTN_Refill);
    view.onClick("BTN_Video", this, &Panel_AllIn_Refill::OnBTN_Video);
    view.onClick("Button_Close_", this, &Panel_AllIn_Refill::OnBTN_Close);
}

void Panel_AllIn_Refill::Refresh() {
    const ui::Layout& layout = view();
    refill::fillNewUserBox(layout, "NewUser_", "Label_NewUser");
    layout.setText("Label_Title_", tr(STRING_NUMBER::WORD_REFILL_INFO));
    layout.setText("Label_No_ADD_", tr(STRING_NUMBER::WORD_NO_ADD_PAYMENTS));
    layout.setText("Label_Video_OK_", tr(STRING_NUMBER::WORRD_VIDEO_REFILES));
    layout.setText("Label_Refill_OK_", tr(STRING_NUMBER::WORD_CONFIRM));
    // Both are called before either result is tested. Joined into one condition, a refill on offer
    // would skip the video call and leave Video_Type_ and the video area as they were.
    const bool refill = isRefill_Refresh();
    const bool video = isVideo_Refresh();
    if (!refill && !video) Hide();
}

bool Panel_AllIn_Refill::isRefill_Refresh() {
    // Cleared first, so that the early return below leaves no refill from an earlier opening.
    Refill_Type_ = 0;
    const ui::Layout& layout = view();
    const BankManager& bank = BankManager::Instance();
    int64_t count = 0;
    int64_t amount = 0;
    STRING_NUMBER word{};
    // Chips come first, and tokens are tried when chips do not qualify. With 4,000 chips, an empty
    // chip bank and 2 refills left, chips are offered even if tokens are low too.
    if (user().Chip_ < CHIP_REFILL_LIMIT && bank.BankBalance_ == 0 && user().LeftRefillCount_ >= 1) {
        count = user().LeftRefillCount_;
        amount = user().RefillAmount_;
        word = STRING_NUMBER::WORD_CHIP_2;
        Refill_Type_ = toInt(REWARD_TYPE::CHIP);
        layout.setSprite("Sprite_Refill_", "Icon_Money");
    } else if (user().isUseChip2() && user().Chip2_ < CHIP_REFILL_LIMIT && bank.BankBalance_Token_ == 0 &&
               user().LeftRefillCount_Token_ >= 1) {
        count = user().LeftRefillCount_Token_;
        amount = user().RefillAmount_Token_;
        word = STRING_NUMBER::WORD_TOKEN;
        Refill_Type_ = toInt(REWARD_TYPE::CHIP_2);
        layout.setSprite("Sprite_Refill_", "Icon_Token");
    } else {
        layout.hide("Refill_");
        return false;
    }
    layout.show("Refill_");
    const std::string& wordText = tr(word);
    layout.setText("Label_Refill_Explanation_", tr(STRING_NUMBER::WOULD_REFILL, wordText));
    layout.setText("Label_Refill_Count_", tr(STRING_NUMBER::LEFT_REFILL_COUNT, count));

    const int64_t reward = user().DirectVideoReward_;
    std::string extra;
    if (reward > 0) {
        const bool korean = SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN;
        std::string shown = ui::format(
            "{0} {1}",
            korean ? ConstFunctions::GetChips_Shop_KR(reward) : ConstFunctions::GetChipsShortStringForMark(reward),
            wordText);
        // Language picks the number form and edition the dollar sign, so a player using Korean
        // outside the Korean editions gets both the Korean form and the sign.
        if (!ConstValues::IsKoreanEdition()) shown = ui::format("$ {0}", shown);
        extra = tr(STRING_NUMBER::WORD_ADD_PAYMENTS, shown);
    }
    // Set even without a video reward, because the empty text clears what an earlier fill left
    // there.
    layout.setText("Label_ADD_", extra);
    layout.setText("Label_Refill_Amount_", refill::amountText(amount, true));
    return true;
}

// The video wait is not asked here.
bool Panel_AllIn_Refill::isVideo_Refresh() {
    Video_Type_ = kNoVideo;
    if (refill::videosOffered()) {
        const Manager_ETC& etc = Manager_ETC::Instance();
        const int next = etc.Get_ADVERTISEMENT_CHANNEL();
        const bool tapjoyReady = QvTapjoyManager::GetInst()->IsReadyVideo();
        const bool engineReady = UNITADManager::GetInst()->IsReady();
        const int32_t tapjoy = channelNumber(ADVERTISEMENT_CHANNEL::TAPJOY);
        const int32_t engine = channelNumber(ADVERTISEMENT_CHANNEL::UNITY_ADS);
        // The channel whose turn it is wins if its video is ready. Otherwise Unity Ads is tried
        // before Tapjoy, and here each must also be on for video and pass isADVERTISEMENT_COUNT.
        // If Tapjoy is next but not ready, and Unity Ads meets all three conditions, Video_Type_
        // becomes Unity Ads.
        if (next == tapjoy && tapjoyReady) {
            Video_Type_ = tapjoy;
        } else if (next == engine && engineReady) {
            Video_Type_ = engine;
        } else if (refill::onForVideo(ADVERTISEMENT_CHANNEL::UNITY_ADS) && engineReady &&
                   etc.isADVERTISEMENT_COUNT(engine)) {
            Video_Type_ = engine;
        } else if (refill::onForVideo(ADVERTISEMENT_CHANNEL::TAPJOY) && tapjoyReady &&
                   etc.isADVERTISEMENT_COUNT(tapjoy)) {
            Video_Type_ = tapjoy;
        }
    }
    const bool offered = Video_Type_ != kNoVideo;
    view().show("Video_", offered);
    return offered;
}

void Panel_AllIn_Refill::sendRefill() const {
    Refill_Type_ == toInt(REWARD_TYPE::CHIP) ? SendFunctions::Req_Refill() : SendFunctions::Req_Refill_Token();
}

void Panel_AllIn_Refill::OnBTN_Refill() {
    playSound(SOUND_NUMBER::CLICK);
    sendRefill();
    Hide();
}

// Always sends a refill, the token one when none is on offer.
void Panel_AllIn_Refill::OnBTN_Video() {
    playSound(SOUND_NUMBER::CLICK);
    // Sent before the video starts, so the request does not depend on the video being watched to
    // the end.
    sendRefill();
    if (Video_Type_ == channelNumber(ADVERTISEMENT_CHANNEL::UNITY_ADS)) {
        UNITADManager::GetInst()->ShowAd();
        SettingInfoManager::Instance().SetLastDirectView();
    } else if (Video_Type_ == channelNumber(ADVERTISEMENT_CHANNEL::TAPJOY)) {
        SettingInfoManager::Instance().SetLastDirectView();
        QvTapjoyManager::GetInst()->ShowDirectPlay();
    }
    Hide();
}

void Panel_AllIn_Refill::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

}  // namespace zelk
