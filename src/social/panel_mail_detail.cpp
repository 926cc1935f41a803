/*
 * Shows one mail or player message in full and runs its action button. Show copies the mail into
 * MAIL_DATA_, and both the drawing and the buttons work from that copy, not from the mailbox's own
 * list. OnClickMe hands a ticket to its popup or starts the routine that plays the reward box and
 * then sends the request. Replying hands over to the writing window, while deleting a player's
 * mail takes one of two requests, chosen by the open tab and the mail's number.
 */
#include "social/panel_mail_detail.h"

#include "engine/core/world.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "social/mail_info_manager.h"
#include "social/panel_mail_to_user.h"
#include "social/panel_mail_v2.h"
#include "social/protocol/user_message_records.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "widgets/effects/panel_reward_box_effect.h"

namespace zelk {
namespace {

constexpr double kBoxHideSeconds = 0.1;

double realNow() {
    return gameClock().realNow();
}

// For these four the routine leaves the reward box open when it ends; for other rewards it hides
// the box itself, 0.1 s after the request.
bool needsMoneyAnim(REWARD_TYPE type) {
    return type == REWARD_TYPE::CHIP || type == REWARD_TYPE::GEM || type == REWARD_TYPE::ZELKPOINT ||
           type == REWARD_TYPE::CHIP_2;
}

}  // namespace

void Panel_MailDetail::bind(const ui::Layout& view) {
    view.onClick("BTN_Action", this, &Panel_MailDetail::OnClickMe);
    view.onClick("BTN_UserMail_Reply", this, &Panel_MailDetail::OnBTN_UserMail_Reply);
    view.onClick("BTN_UserMail_Delete", this, &Panel_MailDetail::OnBTN_UserMail_Delete);
    // A message that is gone, however it went, is not left open.
    MailInfoManager::Instance().changed.connect(this, [this] {
        // Both tests are needed: a player's mail on the mail tab is not among the messages, so
        // without the tab test the next change of the mailbox would close it.
        const bool message =
            MAIL_DATA_.Type_ == MAIL_TYPE::TEXT_FROM_USER && Panel_Mail_V2::TapMail == Panel_Mail_V2::TAP_MAIL_USER;
        if (isOpen() && message && !MailInfoManager::Instance().GetUserMessage(MAIL_DATA_.Seq_)) Hide();
    });
}

void Panel_MailDetail::Show(const MAIL_DATA& mail) {
    // The copy is set before open(), so a draw made while opening already finds the new mail.
    MAIL_DATA_ = mail;
    if (isOpen()) return Refresh();
    open();
}

void Panel_MailDetail::Refresh() {
    const ui::Layout& layout = view();
    const bool fromUser = MAIL_DATA_.Type_ == MAIL_TYPE::TEXT_FROM_USER;
    layout.show("Perant_SystemMail_", !fromUser);
    layout.show("Perant_UserMail_", fromUser);
    // Delete stands for letters and player messages. A present replaces it by its reward:
    // NAME_CHANGE and CHANGE_GOOD name their own action, and the rest say receive.
    STRING_NUMBER action = STRING_NUMBER::WORD_DELETE;
    if (fromUser) {
        layout.setText("Label_Reply_", tr(STRING_NUMBER::WORD_REPLY));
        layout.setText("Label_Delete_", tr(STRING_NUMBER::WORD_DELETE));
        // Only messages are read or unread; a player's mail on the mail tab is numbered apart from them, and its
        // number in the set would mark a message read and leave it to be deleted unread.
        auto& mails = MailInfoManager::Instance();
        if (Panel_Mail_V2::TapMail == Panel_Mail_V2::TAP_MAIL_USER && mails.GetUserMessage(MAIL_DATA_.Seq_))
            mails.Add_AleadyReadUserMessage_Seq(MAIL_DATA_.Seq_);
    } else if (!MailInfoManager::IsMailTypeMail(MAIL_DATA_.Type_)) {
        switch (MAIL_DATA_.RewardInfo_.RewardType_) {
            case REWARD_TYPE::NAME_CHANGE: action = STRING_NUMBER::CHANGE_NICKNAME; break;
            case REWARD_TYPE::CHANGE_GOOD: action = STRING_NUMBER::WORD_TO_USING; break;
            default: action = STRING_NUMBER::WORD_RECEIVE; break;
        }
    }
    layout.setText("Label_Sub_Type_", tr(action));
    // Deleting a letter loses it: the button says so in red, where collecting a present is gold.
    const bool deletes = action == STRING_NUMBER::WORD_DELETE;
    layout.setSprite("BTN_Action", deletes ? "kit/button_red" : "kit/button_gold");
    layout.find<ui::Label>("Label_Sub_Type_")->setColor(ui::color(deletes ? "on-red" : "on-gold"));
    layout.setText("Label_Title_", MAIL_DATA_.Title_);
    layout.setText("Label_Message_", MAIL_DATA_.Message_);
}

void Panel_MailDetail::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_MailDetail::OnClickMe() {
    // A second press while the box plays, or soon after an action, would ask twice.
    if (collect_.running() || realNow() - fSentTime_ < kPressGuardSeconds) return;
    // The reward type alone decides here, not the mail type, so a plain letter without a ticket
    // takes the default path too, box effect included.
    switch (MAIL_DATA_.RewardInfo_.RewardType_) {
        case REWARD_TYPE::NAME_CHANGE:
            PopupManager::GetInst()->Nickname_Change_Show(MAIL_DATA_.Seq_);
            fSentTime_ = realNow();
            return OnBTN_Exit();
        case REWARD_TYPE::CHANGE_GOOD:
            PopupManager::GetInst()->Change_Good_Show(MAIL_DATA_.Seq_);
            fSentTime_ = realNow();
            return OnBTN_Exit();
        default: collect_ = startRoutine(ShowRewardBoxEffectAndReq(needsMoneyAnim(MAIL_DATA_.RewardInfo_.RewardType_)));
    }
}

Routine Panel_MailDetail::ShowRewardBoxEffectAndReq(bool tIsNeedMoneyAnim) {
    Panel_RewardBoxEffect& box = sharedWindow<Panel_RewardBoxEffect>();
    box.Show();
    co_await until([&box] { return box.IsChipApearTime; });
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    SendFunctions::Req_Delete_Mail(MAIL_DATA_.Seq_);
    fSentTime_ = realNow();
    if (!tIsNeedMoneyAnim) {
        co_await seconds(kBoxHideSeconds);
        box.Hide();
    }
    // For the four money rewards this single frame is the only pause between the request and the
    // closing.
    co_await nextFrame();
    OnBTN_Exit();
}

void Panel_MailDetail::OnBTN_UserMail_Reply() {
    playSound(SOUND_NUMBER::CLICK);
    // The empty id is what makes the writing window send a reply by number. The title serves as
    // the receiver's name, because a player's message carries its sender there.
    sharedWindow<Panel_MailToUser>().Show(MAIL_DATA_.Seq_, {}, MAIL_DATA_.Title_, true);
}

void Panel_MailDetail::OnBTN_UserMail_Delete() {
    playSound(SOUND_NUMBER::CLICK);
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr(STRING_NUMBER::WANT_TO_DELETE),
                                          whileAlive(*this, [this] { OnBTN_UserMail_Delete_Confrim(); }));
}

void Panel_MailDetail::OnBTN_UserMail_Delete_Confrim() {
    const int64_t Seq = MAIL_DATA_.Seq_;
    auto& mails = MailInfoManager::Instance();
    // A mail of the text tab that a player wrote is a mail all the same, and goes by the mail's request.
    if (Panel_Mail_V2::TapMail != Panel_Mail_V2::TAP_MAIL_USER && mails.isMail(Seq)) {
        PopupManager::GetInst()->OnOffWaitCircle(true, 60);
        SendFunctions::Req_Delete_Mail(Seq);
        return Hide();
    }
    // The message is removed locally right after the request, without waiting for an answer. Its
    // read mark goes too, so that the number does not linger in the set of read messages.
    SendFunctions::ETC2_Send_Req_UserMessage_Delete(Seq);
    mails.Receive_UserMessage_Delete(1, Seq);
    mails.Del_AleadyReadUserMessage_Seq(Seq);
    Hide();
}

void Panel_MailDetail::OnBTN_UserMail_Receive() {
    playSound(SOUND_NUMBER::CLICK);
}

}  // namespace zelk
