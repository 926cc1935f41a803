/*
 * Lets the player write a message to one receiver or answer a received one. Show resets the fields
 * and stores the address, the two change handlers carry edits into ToUserName_ and Message_, and
 * OnBTN_Send checks length and balance before it picks a request. That pick depends on whether
 * UserId_ is empty; the reply flag given to Show only chooses the title. The price is read from
 * the announcement held by MailInfoManager, once for drawing and again when sending.
 */
#include "social/panel_mail_to_user.h"

#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/input_string_checker.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/top_bar/user_info.h"
#include "social/mail_info_manager.h"
#include "social/protocol/user_message_records.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/label_gradient.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/text/trimmed.h"
#include "ui/text/utf16.h"

namespace zelk {
namespace {

constexpr Color kNameOpen = ConstFunctions::GetColorFromRGB(143, 145, 188);
constexpr Color kNameFixed = ConstFunctions::GetColorFromRGB(83, 92, 200);
constexpr int kShortestMessage = 2;

void notify(STRING_NUMBER text) {
    PopupManager::GetInst()->ShowNotify(ResourceManager::GetNotifyLabel(), tr(text), 1, -100, 100, false);
}

// The balance that pays for a message, when its money is one the player holds.
std::optional<int64_t> balanceOf(REWARD_TYPE type) {
    const auto& user = UserInfoManager::Instance();
    switch (type) {
        case REWARD_TYPE::CHIP: return user.Chip_;
        case REWARD_TYPE::GEM: return user.Gem_;
        case REWARD_TYPE::ZELKPOINT: return user.ZelkPoint_;
        case REWARD_TYPE::CHIP_2: return user.Chip2_;
        // No value means that no balance is known for this type; OnBTN_Send then skips the
        // comparison and sends.
        default: return std::nullopt;
    }
}

// Types without colours of their own keep white at both ends of the gradient, so a label coloured
// for an earlier price is reset as well.
void colourPrice(ui::Label& label, REWARD_TYPE type) {
    Color top = Color::white();
    Color bottom = Color::white();
    switch (type) {
        case REWARD_TYPE::CHIP: top = UserInfo::COLOR_CHIP, bottom = UserInfo::COLOR_CHIP_B; break;
        case REWARD_TYPE::GEM: top = UserInfo::COLOR_GEM, bottom = UserInfo::COLOR_GEM_B; break;
        case REWARD_TYPE::ZELKPOINT: top = UserInfo::COLOR_ZELKPOINT, bottom = UserInfo::COLOR_ZELKPOINT_B; break;
        case REWARD_TYPE::CHIP_2: top = UserInfo::COLOR_TOKEN, bottom = UserInfo::COLOR_TOKEN_B; break;
        default: break;
    }
    ui::setGradient(label, top, bottom);
}

}  // namespace

void Panel_MailToUser::bind(const ui::Layout& view) {
    Input_UserName_ = view.find<ui::Input>("Input_UserName_");
    Input_Contents_ = view.find<ui::Input>("Input_Contents_");
    Input_UserName_->changed.connect(this, &Panel_MailToUser::OnChange_UserName);
    Input_Contents_->changed.connect(this, &Panel_MailToUser::OnChange_Contents);
    view.onClick("BTN_Send", this, &Panel_MailToUser::OnBTN_Send);
    view.onClick("BTN_Cancel", this, &Panel_MailToUser::OnBTN_Close);
}

void Panel_MailToUser::Show(int64_t pSeq, const std::string& pUserId, const std::string& pToUserName, bool pIsReply) {
    // This comes first because the lines below use the two inputs, which hold nothing until bind
    // has run.
    open();
    Seq_ = pSeq;
    UserId_ = pUserId;
    ToUserName_ = pToUserName;
    // Text left from an earlier showing is dropped from Message_ as well as from the field, so it
    // cannot be sent by pressing the button at once.
    Message_.clear();
    Input_UserName_->limit = kNameLimit;
    Input_Contents_->limit = kContentsLimit;
    Input_UserName_->setText(pToUserName);
    Input_Contents_->clear();
    // A given name locks the field and an empty one leaves it editable. From here on the local
    // name hides the method open().
    const bool open = pToUserName.empty();
    Input_UserName_->setEnabled(open);
    view().find<ui::Sprite>("Sprite_Input_Name_Bg_")->setColor(open ? kNameOpen : kNameFixed);
    const ui::Layout& layout = view();
    layout.setText("Const_Lebel_Title_", tr(pIsReply ? STRING_NUMBER::WORD_REPLY : STRING_NUMBER::MESSAGE_TO_SEND));
    layout.setText("Const_Lebel_User_To_Receive_", tr(STRING_NUMBER::USER_NICK_TO_RECEIVE));
    layout.setText("Const_Lebel_Contents_", tr(STRING_NUMBER::WORD_CONTENTS));
    layout.setText("Const_Lebel_Send_", tr(STRING_NUMBER::WORD_SEND));
    layout.setText("Const_Lebel_Cancel_", tr(STRING_NUMBER::WORD_CANCEL));
    showPrice();
}

void Panel_MailToUser::showPrice() {
    const ui::Layout& layout = view();
    const auto& info = MailInfoManager::Instance().SC_RST_USERMESSAGE_INFO_;
    Node& send = layout.node("Const_Lebel_Send_");
    // Without an announcement, or with a price below 1, the price is hidden and the caption sits
    // in the middle. Both branches set the caption's position, since it keeps the one from the
    // previous showing.
    if (!info || info->RewardValue_ < 1) {
        layout.hide("Parent_Price_");
        send.setPosition({0, 0, 0});
        return;
    }
    layout.show("Parent_Price_");
    send.setPosition({0, 25, 0});
    layout.setSprite("Sprite_Send_Price_Type_",
                     "rewards/" + ConstFunctions::GetRewardTypeSpriteName(info->RewardType_));
    const auto price = layout.find<ui::Label>("Label_Send_Price_");
    price->setText(ConstFunctions::GetChipsString(info->RewardValue_));
    colourPrice(*price, info->RewardType_);
}

void Panel_MailToUser::OnChange_UserName() {
    ToUserName_ = Input_UserName_->text();
}

void Panel_MailToUser::OnChange_Contents() {
    Message_ = InputStringChecker::SpecialStringDel(Input_Contents_->text());
    // The cleaned text is written back only when it differs. If that write raises the change
    // signal again, the second pass finds both texts equal and stops.
    if (Message_ != Input_Contents_->text()) Input_Contents_->setText(Message_);
}

void Panel_MailToUser::OnBTN_Send() {
    playSound(SOUND_NUMBER::CLICK);
    // Spaces at the ends do not count, but they are still sent, since only the check trims. The
    // length is in UTF-16 units: " a " gives 1 and is refused, "ok" gives 2 and passes, and so
    // does one emoji stored as a surrogate pair.
    if (ui::utf16Length(ui::trimmed(Message_)) < kShortestMessage) return notify(STRING_NUMBER::UMRT_FAILED_TOOSHORT);
    if (const auto& info = MailInfoManager::Instance().SC_RST_USERMESSAGE_INFO_) {
        const std::optional<int64_t> balance = balanceOf(info->RewardType_);
        // A balance equal to the price is enough: with a price of 500, 500 passes and 499 is
        // refused. Without an announcement nothing is compared.
        if (balance && *balance < info->RewardValue_) return notify(STRING_NUMBER::UMRT_FAILED_REWARD);
    }
    // A caller that starts a new message must give an id; with an empty one the text goes out as
    // an answer to message Seq_.
    if (UserId_.empty()) {
        SendFunctions::ETC2_Send_Req_UserMessage_Reply(Seq_, Message_);
    } else {
        SendFunctions::ETC2_Send_Req_UserMessage_Send(UserId_, Message_);
    }
    // The window closes without waiting for the answer, and the next Show clears the text.
    Hide();
}

void Panel_MailToUser::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

}  // namespace zelk
