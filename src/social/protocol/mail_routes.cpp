/*
 * Takes the server's answers about mails and player messages, and sends the requests for them.
 * Each reply record is bound to a handler by a Command, and mailRoutes gathers the commands into
 * one table. The handlers pass the data to MailInfoManager first and then touch the lobby, which
 * is done only while the lobby exists and is the current scene. A collected present goes through
 * takeDeletedMail to credit, which updates the balance or count and shows the reward. DelMail_Seq_
 * links a deletion request with its answer.
 */
#include "events/coupon_manager_etc.h"
#include "foundation/app_signals.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "minigames/ladder_manager.h"
#include "minigames/lottery_ticket_manager.h"
#include "minigames/lucky_ticket_manager.h"
#include "minigames/pig_event_manager.h"
#include "net/command.h"
#include "purchase/coupons/thanks_coupon_manager_etc.h"
#include "social/mail_info_manager.h"
#include "social/social_routes.h"

namespace zelk {
namespace {

// Passed to ShowReward by every effect below.
constexpr int kRewardRise = 300;
// Holds the reward back while the pocket opens; effects without a pocket wait 0 seconds.
constexpr float kPocketWaitSeconds = 1.5f;

bool inLobby() {
    return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
}

// The count is read afresh from MailInfoManager, so the manager has to be changed before this is
// called.
void refreshMailBadge() {
    if (const auto lobby = LobbyEventReceiver::GetInst(); lobby && inLobby())
        lobby->SetMailCount(MailInfoManager::Instance().mailCount());
}

// anyNew is what AddMail returned. The badge is refreshed even without a new mail, but the click
// needs one; outside the lobby neither happens.
void afterMails(bool anyNew) {
    if (!inLobby()) return;
    refreshMailBadge();
    if (anyNew) playSound(SOUND_NUMBER::CLICK);
}

void takeMailPage(const SC_RST_MAIL_LIST& record) {
    afterMails(MailInfoManager::Instance().AddMail(record));
}

// The pages before it said everything.
void endOfMails() {}

void takeNewMail(const SC_MAIL_ADD& record) {
    afterMails(MailInfoManager::Instance().AddMail(record));
}

// The card's name: the text after WORD_ITEM_CD_1 by the card's number, the last one for every higher number.
std::string cardTitle(int64_t card) {
    // Card 3 gives the third text after WORD_ITEM_CD_1, and card 25 the tenth. Only the upper end
    // is limited, so callers must not pass a negative number.
    const int64_t shown = std::min<int64_t>(card, 10);
    return tr(static_cast<STRING_NUMBER>(toInt(STRING_NUMBER::WORD_ITEM_CD_1) + shown));
}

// Only shows the reward; any balance or count has to be set by the caller. index is the extra
// number some kinds need, such as the card.
void effect(REWARD_TYPE type, int64_t amount, float wait = 0, std::string title = tr(STRING_NUMBER::RECVED_PRESENT),
            int index = 0) {
    PopupManager::GetInst()->ShowReward(wait, std::move(title), type, index, amount, {}, 2, kRewardRise);
}

// A random pocket holds one reward of its own kind; all but gems first show the pocket opening.
void creditPocket(const REWARD_INFO& reward, int64_t current) {
    // SubRewardType_ picks the kind, while the amount still comes from RewardValue_. credit has
    // checked only the amount before coming here, so current may be 0 or less.
    auto& user = UserInfoManager::Instance();
    const int64_t amount = reward.RewardValue_;
    // Opens the pocket at once and queues the reward behind it by kPocketWaitSeconds.
    const auto pocket = [&](REWARD_TYPE shown, std::string title = tr(STRING_NUMBER::RECVED_PRESENT), int index = 0) {
        PopupManager::GetInst()->ShowEffect_Event_Pocket();
        effect(shown, amount, kPocketWaitSeconds, std::move(title), index);
    };
    switch (static_cast<REWARD_TYPE>(reward.SubRewardType_)) {
        case REWARD_TYPE::CHIP: user.Chip_ = current; return pocket(REWARD_TYPE::CHIP);
        case REWARD_TYPE::GEM: user.Gem_ = current; return effect(REWARD_TYPE::GEM, amount);
        case REWARD_TYPE::CARD:
            // For a card, current is the card's number and not a balance. It is raised to 0 for
            // the title, as cardTitle has no lower limit.
            return pocket(REWARD_TYPE::CARD, cardTitle(std::max<int64_t>(current, 0)), static_cast<int>(current));
        case REWARD_TYPE::VAULT_PERIOD: return pocket(REWARD_TYPE::VAULT_PERIOD);
        case REWARD_TYPE::ZELKPOINT: user.ZelkPoint_ = current; return pocket(REWARD_TYPE::ZELKPOINT);
        case REWARD_TYPE::CHIP_2: user.Chip2_ = current; return pocket(REWARD_TYPE::CHIP_2);
        // An unlisted kind shows nothing, not even the pocket.
        default: return;
    }
}

// Balances are set to what the server says, never added to.
void credit(const REWARD_INFO& reward, int64_t current) {
    // For money, current is the balance after the present: with amount 500 and current 12500,
    // Chip_ becomes 12500 whatever it was before. What current means changes with the type, so
    // each case reads it in its own way.
    auto& user = UserInfoManager::Instance();
    const int64_t amount = reward.RewardValue_;
    const REWARD_TYPE type = reward.RewardType_;
    using enum REWARD_TYPE;
    switch (type) {
        case CHIP:
        case GEM:
        case ZELKPOINT:
        case CHIP_2:
            // Both numbers must be at least 1; otherwise the old balance stays and nothing is
            // shown.
            if (amount < 1 || current < 1) return;
            if (type == CHIP) user.Chip_ = current;
            if (type == GEM) user.Gem_ = current;
            if (type == ZELKPOINT) user.ZelkPoint_ = current;
            if (type == CHIP_2) user.Chip2_ = current;
            return effect(type, amount);
        // These kinds change no state here and are shown without a check of the amount.
        case REAL:
        case MEMBERSHIP:
        case EMOTICON:
        case SPECIAL_MISSION: return effect(type, amount);
        case CARD:
            if (current < 1) return;
            // Here too current is the card's number. The title stops at 10 and the index at 255:
            // card 300 gets the tenth text and index 255.
            return effect(CARD, amount, 0, cardTitle(current), static_cast<int>(std::min<int64_t>(current, 255)));
        case COUPON_1:
            if (current < 1) return;
            // The new count isn't stored here; it reaches its users through the signal.
            appSignals().couponCountChanged.emit(static_cast<int32_t>(current));
            return effect(COUPON_1, amount);
        // Nothing is stored for these kinds; the amount is only shown.
        case VAULT_PERIOD:
        case CHANCE_ITEM:
        case THANKS_COUPON:
        case INAPP_BONUS_COUPON:
        case KEY:
            if (amount < 1) return;
            return effect(type, amount);
        case RANDOM_POCKET:
            if (amount < 1) return;
            return creditPocket(reward, current);
        // Shows no reward effect, unlike most other kinds.
        case CHANGE_GOOD: return PopupManager::GetInst()->Change_Good_Hide();
        case LADDER_COUNT:
            if (amount < 1) return;
            // The count is replaced by the server's, as with money.
            LadderManager::Instance().MyLadderCount = static_cast<int32_t>(current);
            return effect(type, amount);
        case THANKS_COUPON_USE_COUNT:
            if (amount < 1) return;
            Thanks_CouponManager_ETC::Instance().Usable_Count(static_cast<int32_t>(current));
            return effect(type, amount);
        case GOLDHAMMER:
            if (amount < 1) return;
            // Hammers are the exception: the amount is added to the count held, and current isn't
            // read. The reference writes straight into the manager.
            if (int32_t& hammers = PigEventManager::Instance().GoldHammerCount_;
                __builtin_add_overflow(hammers, static_cast<int32_t>(amount), &hammers)) {
                // The builtin stores the wrapped sum even when it reports an overflow, so the
                // limit has to be written afterwards. 2147483640 and 10 more give 2147483647.
                hammers = INT32_MAX;
            }
            return effect(type, amount);
        case LOTTERY:
            if (amount < 1) return;
            LotteryTicketManager::Instance().SC_RST_LOTTERY_INFO_.MyLotteryCount_ = static_cast<int32_t>(current);
            return effect(type, amount);
        case LUCKY_TICKET:
            if (amount < 1) return;
            // The manager takes the new count, and no effect is started here.
            return LuckyTicketManager::Instance().ChangeLuckyTicketCount(static_cast<int32_t>(current));
        // SubInfo_ goes along as the index.
        case CARD_COLLECTION: return effect(type, amount, 0, tr(STRING_NUMBER::RECVED_PRESENT), reward.SubInfo_);
        default: return;
    }
}

// Deleting a mail is also collecting it. A refused deletion credits nothing, and the mail still goes.
void takeDeletedMail(const SC_RST_DELETE_MAIL& record) {
    // Done before any test of the result, so a refusal ends the waiting too.
    PopupManager::GetInst()->OnOffWaitCircle(false, 60);
    auto& mail = MailInfoManager::Instance();
    const int type = toInt(record.RewardInfo_.RewardType_);
    // Relies on the order of MAIL_TYPE: kinds 3 to 10 are presents, 0 to 2 texts. A kind added
    // after FAMILY_SALARY isn't credited until this range includes it.
    const bool present = record.MailType_ >= MAIL_TYPE::PRESENT_SYSTEM && record.MailType_ <= MAIL_TYPE::FAMILY_SALARY;
    if (record.Result_ == 0 && present && type >= 1 && type <= 38) {
        credit(record.RewardInfo_, record.CurrentValue_);
        // Comes after credit, so that listeners read the new balances. It is also emitted when
        // credit found nothing to do.
        appSignals().moneyChanged.emit();
    }
    // DelMail_Seq_ was set by Req_Delete_Mail. If 41 was asked for and the answer names 42, 41 is
    // removed here and 42 below.
    if (mail.DelMail_Seq_ > 0 && mail.DelMail_Seq_ != record.MailSeq_) {
        mail.DelMail(mail.DelMail_Seq_);
        if (const auto lobby = LobbyEventReceiver::GetInst(); lobby && inLobby()) lobby->DeleteMail(mail.DelMail_Seq_);
        // Reset last, because both removals above read it.
        mail.DelMail_Seq_ = -1;
    }
    // The manager goes first, since the badge below counts what it still holds.
    mail.DelMail(record.MailSeq_);
    if (const auto lobby = LobbyEventReceiver::GetInst(); lobby && inLobby()) {
        lobby->DeleteMail(record.MailSeq_);
        refreshMailBadge();
        lobby->RefreshUserInfo();
    }
    // The result is set before bReceiveMail_, so whoever finds that flag raised by this answer can
    // read the matching result.
    mail.bReceiveMailSucceeded_ = record.Result_ == 0;
    mail.bReceiveMail_ = true;
}

void takeUserMessageInfo(const SC_RST_USERMESSAGE_INFO& record) {
    MailInfoManager::Instance().SC_RST_USERMESSAGE_INFO_ = record;
}

void takeUserMessages(const SC_RST_USERMESSAGE_LIST_SELECT& record) {
    MailInfoManager::Instance().Receive_UserMessage_List(record.MessageData_, record.IsFinish_, false);
}

void takeNewUserMessage(const SC_RST_USERMESSAGE_ADD& record) {
    // A single message is wrapped in a vector to take the same path as a page. The 1 stands where
    // a page passes IsFinish_, and true marks it as newly come.
    MailInfoManager::Instance().Receive_UserMessage_List(std::vector{record.MessageData_}, 1, true);
}

void takeDeletedUserMessage(const SC_RST_USERMESSAGE_DELETE& record) {
    MailInfoManager::Instance().Receive_UserMessage_Delete(record.IsDeleted_, record.Seq_);
}

// A message sent and a reply are answered alike.
void takeSentUserMessage(const UserMessageSent& record) {
    // Stays in place for 1 and for anything above 4, which have no text of their own.
    STRING_NUMBER text = STRING_NUMBER::UMRT_FAILED_UNKNOWN;
    switch (record.Result_) {
        case 0:
            text = STRING_NUMBER::UMRT_SUCCEED;
            MailInfoManager::Instance().Receive_UserMessage_Send_Success();
            // The price may have changed the balance, so the listeners are told on success only.
            appSignals().moneyChanged.emit();
            break;
        case 2: text = STRING_NUMBER::UMRT_FAILED_REWARD; break;
        case 3: text = STRING_NUMBER::UMRT_FAILED_USERID; break;
        case 4: text = STRING_NUMBER::UMRT_FAILED_TOOSHORT; break;
        default: break;
    }
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(text));
}

void takeSent(const SC_RST_USERMESSAGE_SENT& record) {
    // The two answers differ in their message number but share the base UserMessageSent, so one
    // function serves both.
    takeSentUserMessage(record);
}

void takeReplied(const SC_RST_USERMESSAGE_REPLIED& record) {
    takeSentUserMessage(record);
}

using Execute_SC_RST_MAIL_LIST = Command<SC_RST_MAIL_LIST, &takeMailPage>;
using Execute_SC_MAIL_ADD = Command<SC_MAIL_ADD, &takeNewMail>;
using Execute_SC_MAIL_END = Command<SC_MAIL_END, &endOfMails>;
using Execute_SC_RST_DELETE_MAIL = Command<SC_RST_DELETE_MAIL, &takeDeletedMail>;
using Execute_SC_RST_USERMESSAGE_INFO = Command<SC_RST_USERMESSAGE_INFO, &takeUserMessageInfo>;
using Execute_SC_RST_USERMESSAGE_LIST_SELECT = Command<SC_RST_USERMESSAGE_LIST_SELECT, &takeUserMessages>;
using Execute_SC_RST_USERMESSAGE_ADD = Command<SC_RST_USERMESSAGE_ADD, &takeNewUserMessage>;
using Execute_SC_RST_USERMESSAGE_DELETE = Command<SC_RST_USERMESSAGE_DELETE, &takeDeletedUserMessage>;
using Execute_SC_RST_USERMESSAGE_SENT = Command<SC_RST_USERMESSAGE_SENT, &takeSent>;
using Execute_SC_RST_USERMESSAGE_REPLIED = Command<SC_RST_USERMESSAGE_REPLIED, &takeReplied>;

}  // namespace

// A new reply needs its handler, a Command alias above and an entry in this list.
RouteTable mailRoutes() {
    return routesOf<Execute_SC_RST_MAIL_LIST, Execute_SC_MAIL_ADD, Execute_SC_MAIL_END, Execute_SC_RST_DELETE_MAIL,
                    Execute_SC_RST_USERMESSAGE_INFO, Execute_SC_RST_USERMESSAGE_LIST_SELECT,
                    Execute_SC_RST_USERMESSAGE_ADD, Execute_SC_RST_USERMESSAGE_DELETE, Execute_SC_RST_USERMESSAGE_SENT,
                    Execute_SC_RST_USERMESSAGE_REPLIED>();
}

void SendFunctions::Req_MailList() {
    SendPacket(CS_REQ_MAIL_NEW{});
}

void SendFunctions::Req_Delete_Mail(int64_t MailSeq) {
    // Stored before sending, so that the answer finds it. There is room for one mail only: a
    // second request replaces the first.
    MailInfoManager::Instance().DelMail_Seq_ = MailSeq;
    SendPacket(CS_DELETE_MAIL{.MailSeq_ = MailSeq});
}

void SendFunctions::ETC2_Send_Req_UserMessage_Send(std::string_view UserID, std::string_view UserMessage) {
    // The views are copied into strings, from which the record's texts are filled.
    SendPacket(CS_REQ_USERMESSAGE_SEND{.UserID_ = std::string(UserID), .UserMessage_ = std::string(UserMessage)});
}

void SendFunctions::ETC2_Send_Req_UserMessage_Delete(int64_t Seq) {
    SendPacket(CS_REQ_USERMESSAGE_DELETE{.Seq_ = Seq});
}

void SendFunctions::ETC2_Send_Req_UserMessage_Reply(int64_t Seq, std::string_view UserMessage) {
    SendPacket(CS_REQ_USERMESSAGE_REPLY{.Seq_ = Seq, .UserMessage_ = std::string(UserMessage)});
}

}  // namespace zelk
