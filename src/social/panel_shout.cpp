/*
 * Lets the player write a shout, choose chips or zelk points to pay for it, and send it after a
 * confirmation. Prices, daily limit and use count come from the settings held by Shout_Manager,
 * which Clear draws and OnBTN_Send tests. OnBTN_Send runs its checks in order, stops at the first
 * that fails, and leaves the filtered line in ShoutMessage_. The popup's OK then leads to
 * Send_Shout, which sends that stored line, while its cancel resets the form.
 */
#include "social/panel_shout.h"

#include <array>

#include "engine/core/world.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "social/shout_manager.h"
#include "ui/grid.h"
#include "ui/input.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/text/trimmed.h"
#include "ui/text/utf16.h"
#include "ui/toggle.h"

namespace zelk {
namespace {

// A reference to the manager's own record, so each call works with the values held there now.
const SC_RST_SHOUT_INFO& settings() {
    return Shout_Manager::Instance().SC_RST_SHOUT_INFO_;
}

std::string priceText(REWARD_TYPE type, int64_t value) {
    return ui::format("{0} {1}", ConstFunctions::GetChipsString(value), ConstFunctions::GetRewardTypeString(type));
}

// The icon of an option's money; a money without one leaves the icon as it was.
void showMoneyIcon(ui::Sprite& icon, REWARD_TYPE type) {
    switch (type) {
        case REWARD_TYPE::CHIP: return icon.setSprite("Icon_Money");
        case REWARD_TYPE::GEM: return icon.setSprite("Icon_Dia");
        case REWARD_TYPE::ZELKPOINT: return icon.setSprite("zelk_point");
        case REWARD_TYPE::CHIP_2: return icon.setSprite("Icon_Token");
        default: return;
    }
}

void refuse(std::string text) {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, std::move(text));
}

}  // namespace

// An option with a value of zero or less is left out. Two priced options are joined by a comma, a
// single one stands alone, and with neither the result is empty.
std::string shoutCostText(REWARD_TYPE type1, int64_t value1, REWARD_TYPE type2, int64_t value2) {
    std::string cost = value1 > 0 ? priceText(type1, value1) : std::string();
    if (value2 > 0)
        cost = cost.empty() ? priceText(type2, value2) : ui::format("{0}, {1}", cost, priceText(type2, value2));
    return cost;
}

Panel_Shout::Panel_Shout()
    : Window("social/panel_shout"), UseRewardType_(REWARD_TYPE::CHIP), Old_UseRewardType_(REWARD_TYPE::CHIP) {}

void Panel_Shout::bind(const ui::Layout& view) {
    Input_Text_ = view.find<ui::Input>("Input_Text_");
    // The box takes one more than kLongest; OnBTN_Send cuts the line to kLongest before it is
    // shown for confirmation.
    Input_Text_->limit = kLongest + 1;
    view.onClick("BTN_Send", this, &Panel_Shout::OnBTN_Send);
    view.onClick("BTN_Cancel", this, &Panel_Shout::OnBTN_Close);
    view.find<ui::Toggle>("Toggle_Chip_")->changed.connect(this, &Panel_Shout::OnBTN_Chip);
    view.find<ui::Toggle>("Toggle_Zelk_")->changed.connect(this, &Panel_Shout::OnBTN_Zelk);
}

void Panel_Shout::refresh() {
    Clear();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("메뉴_외치기");
}

// The form is also reset on closing, so a half-written line does not stay behind. UseRewardType_
// is not reset, so the chosen money is kept for the next opening.
void Panel_Shout::Hide() {
    Window::Hide();
    Clear();
}

void Panel_Shout::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_Shout::Clear() {
    const ui::Layout& layout = view();
    const SC_RST_SHOUT_INFO& shout = settings();
    Input_Text_->clear();
    Input_Text_->placeholder().setText(tr(STRING_NUMBER::WORD_PRESS_HERE_TO_TYPE));
    layout.setText("Label_Title_", tr(STRING_NUMBER::WORD_SHOUT));
    layout.show("NeedType_0", shout.UseRewardValue1_ > 0);
    if (shout.UseRewardValue1_ > 0) {
        showMoneyIcon(*layout.find<ui::Sprite>("Icon_0"), shout.UseRewardType1_);
        layout.setText("Label_UseZelkpoint_", ConstFunctions::GetChipsString(shout.UseRewardValue1_));
    }
    layout.show("NeedType_1", shout.UseRewardValue2_ > 0);
    if (shout.UseRewardValue2_ > 0) {
        showMoneyIcon(*layout.find<ui::Sprite>("Icon_1"), shout.UseRewardType2_);
        layout.setText("Label_UseChip_", ConstFunctions::GetChipsString(shout.UseRewardValue2_));
    }
    const std::string cost =
        shoutCostText(shout.UseRewardType1_, shout.UseRewardValue1_, shout.UseRewardType2_, shout.UseRewardValue2_);
    layout.setText("Label_Need_Chips_", tr(STRING_NUMBER::NEED_CHIP_FOR_SHOUT, cost));
    layout.setText("Label_Send_", ui::format("{0} ({1}/{2})", tr(STRING_NUMBER::WORD_SEND), shout.CurDailyUseCount_,
                                             shout.MaxDailyUseCount_));
    layout.setText("Label_Cancel_", tr(STRING_NUMBER::WORD_CANCEL));
    layout.setText("Label_Explain_",
                   ui::format("{0} {1}", tr(STRING_NUMBER::PLEASE_WRITE_BELOW, kLengthAsked),
                              tr(STRING_NUMBER::WORD_ONLY_TIMES_A_DAY_COUNT, shout.MaxDailyUseCount_)));
    // The toggles are set from UseRewardType_, which makes that field the source of the choice and
    // the toggles its display.
    layout.find<ui::Toggle>("Toggle_Zelk_")->setOn(UseRewardType_ == REWARD_TYPE::ZELKPOINT);
    layout.find<ui::Toggle>("Toggle_Chip_")->setOn(UseRewardType_ == REWARD_TYPE::CHIP);
    // Comes after the rows were shown or hidden above, so that the layout is worked out from their
    // final state.
    layout.find<ui::Grid>("UIGrid_")->reposition();
}

// The toggle that goes off reports too, and is ignored. Old_UseRewardType_ holds the last choice
// that was sounded, so a report for the money already chosen, such as one caused by Clear, makes
// no click.
void Panel_Shout::OnBTN_Chip(bool on) {
    if (!on) return;
    UseRewardType_ = REWARD_TYPE::CHIP;
    if (UseRewardType_ == Old_UseRewardType_) return;
    Old_UseRewardType_ = UseRewardType_;
    playSound(SOUND_NUMBER::CLICK);
}

void Panel_Shout::OnBTN_Zelk(bool on) {
    if (!on) return;
    UseRewardType_ = REWARD_TYPE::ZELKPOINT;
    if (UseRewardType_ == Old_UseRewardType_) return;
    Old_UseRewardType_ = UseRewardType_;
    playSound(SOUND_NUMBER::CLICK);
}

void Panel_Shout::OnBTN_Send() {
    const SC_RST_SHOUT_INFO& shout = settings();
    // With a maximum of 5, a count of 4 passes and a count of 5 is refused.
    if (shout.CurDailyUseCount_ >= shout.MaxDailyUseCount_)
        return refuse(tr(STRING_NUMBER::WORD_DAILY_USAGE_EXCEED_MAXIMUM));
    const double now = gameClock().realNow();
    // Zero stands for no shout sent yet, so the first one does not have to wait.
    if (fLastSendTime_ != 0 && now - fLastSendTime_ < kPauseSeconds) return refuse(tr(STRING_NUMBER::NEED_WAIT_SHOUT));

    const UserInfoManager& user = UserInfoManager::Instance();
    const bool chips = UseRewardType_ == REWARD_TYPE::CHIP;
    // Chips are charged at the second value of the settings and zelk points at the first. The
    // balance tested next has to follow the same choice.
    UseRewardValue_ = chips ? shout.UseRewardValue2_ : shout.UseRewardValue1_;
    if ((chips ? user.Chip_ : user.ZelkPoint_) < UseRewardValue_) {
        return refuse(tr(STRING_NUMBER::NEED_CHIP_FOR_SHOUT, ConstFunctions::GetChipsString(UseRewardValue_) + " " +
                                                                 ConstFunctions::GetRewardTypeString(UseRewardType_)));
    }

    const std::string text = ui::trimmed(Input_Text_->text());
    // A line of nothing but blanks ends here without a popup. The checks before this one leave the
    // typed text in the box, so the player can try again with it.
    if (text.empty()) return;
    const StringManager& strings = StringManager::Instance();
    // A line that fails one of these tests is refused as a whole and the box is emptied, whereas
    // ChattingFilter below works on a line that was let through.
    if (!ConstFunctions::IsUTF3Byte(text) || strings.IsMatched(text) || strings.IsContains(text) ||
        strings.isBlockString(text)) {
        Input_Text_->clear();
        return refuse(tr(STRING_NUMBER::NOT_ALLOWED_CHARACTER));
    }
    ShoutMessage_ = strings.ChattingFilter(text);
    // Measured after the filter, so the limit holds for the text that is really sent, and in
    // UTF-16 units: a character outside the basic plane, as many emoji are, counts as two.
    if (ui::utf16Length(ShoutMessage_) > kLongest) ShoutMessage_ = ui::utf16Prefix(ShoutMessage_, kLongest);
    // The line is the player's own: the box shows it as typed, never as markup.
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, ShoutMessage_,
                                          whileAlive(*this, [this] { Send_Shout(); }),
                                          whileAlive(*this, [this] { Clear(); }));
}

// Runs on the popup's OK and sends the stored line, not the box's present content. The pause is
// counted from here, so a cancelled confirmation does not make the player wait.
void Panel_Shout::Send_Shout() {
    SendFunctions::Send_Shout(ShoutMessage_, UseRewardType_);
    Input_Text_->clear();
    fLastSendTime_ = gameClock().realNow();
}

}  // namespace zelk
