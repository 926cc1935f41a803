/*
 * Stores mails and player messages per account in the server's store and pushes new ones to a
 * receiver who is online. Mails from other features enter through sendMail and are paid out when
 * the player deletes them; messages enter through sendMessage, which both sending and replying
 * use. Each kind has its own counter for all accounts, and the client names an entry by that
 * number. Mailboxes are reached through mailboxOf, which also greets a new one.
 */
#include <algorithm>
#include <boost/describe/class.hpp>
#include <vector>

#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "practice_server/core/server.h"
#include "practice_server/events/card_collection.h"
#include "practice_server/social/social.h"
#include "social/protocol/mail_requests.h"
#include "social/protocol/user_message_records.h"
#include "ui/text/utf16.h"

// The mailbox and the messages between players, as the practice server keeps them. A new account finds a welcome
// present and a word from the team.
namespace zelk::practice {
namespace {

constexpr int64_t kWelcomeChips = 500;
constexpr int32_t kMessagePrice = 500;
constexpr int kShortestMessage = 2;

struct Mailbox {
    // Kept apart from the list, because a box emptied by its owner must not be greeted again.
    bool greeted = false;
    std::vector<StoredMail> mails;
};
BOOST_DESCRIBE_STRUCT(Mailbox, (), (greeted, mails))

struct StoredMessage {
    int64_t seq = 0;
    // The sender's id, which a reply is addressed to; fromName is the nickname as it was when the
    // message was sent.
    std::string from;
    std::string fromName;
    std::string text;
};
BOOST_DESCRIBE_STRUCT(StoredMessage, (), (seq, from, fromName, text))

struct Counters {
    // Both are raised before use, so the first number given is 1 and a list request with Seq_ 0
    // gets messages from the very first.
    int64_t mail = 0;
    int64_t message = 0;
};
BOOST_DESCRIBE_STRUCT(Counters, (), (mail, message))

Counters& counters(Server& server) {
    return server.store().section<Counters>("mail numbers");
}

Mailbox& mailboxOf(Server& server, const std::string& id) {
    // The box is created on first access, whoever causes it. A mail sent to a player who never
    // opened his box therefore lands behind the two greetings.
    Mailbox& box = server.store().section<std::map<std::string, Mailbox>>("mailboxes")[id];
    if (!box.greeted) {
        box.greeted = true;
        box.mails.push_back({.type = MAIL_TYPE::PRESENT_SYSTEM,
                             .seq = ++counters(server).mail,
                             .rewardType = REWARD_TYPE::CHIP,
                             .value = kWelcomeChips,
                             .title = "Zelk Casino",
                             .message = "환영합니다! 작은 선물을 준비했어요.",
                             .english = "Welcome, here is a little gift."});
        box.mails.push_back({.type = MAIL_TYPE::TEXT_ADMIN,
                             .seq = ++counters(server).mail,
                             .title = "Zelk Casino",
                             .message = "매일 접속하고 보너스를 받으세요.",
                             .english = "Come back daily for your bonus."});
    }
    return box;
}

std::vector<StoredMessage>& messagesOf(Server& server, const std::string& id) {
    return server.store().section<std::map<std::string, std::vector<StoredMessage>>>("user messages")[id];
}

// Both languages are stored and the choice is made here, at each sending, so one mail can be shown
// in either.
MAIL_DATA recordOf(const StoredMail& mail, bool korean) {
    return {.Type_ = mail.type,
            .Seq_ = mail.seq,
            .RewardInfo_ = {.RewardType_ = mail.rewardType, .SubInfo_ = mail.subInfo, .RewardValue_ = mail.value},
            .Title_ = mail.title,
            .Message_ = mail.messageFor(korean)};
}

USER_MESSAGE_DATA recordOf(const StoredMessage& message) {
    return {.Seq_ = message.seq, .FromUserName_ = message.fromName, .Message_ = message.text};
}

// 0 sent, 2 too poor, 3 nobody, 4 too short; the price is paid only for a message that goes.
uint8_t sendMessage(Server& server, Account& sender, const std::string& to, std::string_view text) {
    // The length is in UTF-16 units, not bytes: a single Hangul syllable counts 1 and is refused
    // although it takes three bytes in UTF-8, while "gg" counts 2 and passes.
    if (ui::utf16Length(text) < kShortestMessage) return 4;
    Account* receiver = server.accounts().find(to);
    if (!receiver) return 3;
    // The last of the checks, because it takes the chips; nothing after it can refuse the message.
    if (!sender.pay(REWARD_TYPE::CHIP, kMessagePrice)) return 2;
    const StoredMessage message{
        .seq = ++counters(server).message, .from = sender.id, .fromName = sender.nickname, .text = std::string(text)};
    messagesOf(server, receiver->id).push_back(message);
    if (const Ref<Session> session = server.sessionOf(*receiver)) {
        session->send(SC_RST_USERMESSAGE_ADD{.MessageData_ = recordOf(message)});
    }
    return 0;
}

}  // namespace

// The mail is taken by value because it gets its number here. It is stored before the push, so a
// receiver who is offline finds it when he next asks for his list.
void sendMail(Server& server, const std::string& id, StoredMail mail) {
    mail.seq = ++counters(server).mail;
    mailboxOf(server, id).mails.push_back(mail);
    if (const Account* account = server.accounts().find(id)) {
        if (const Ref<Session> session = server.sessionOf(*account))
            session->send(SC_MAIL_ADD{.Mail_ = recordOf(mail, session->readsKorean)});
    }
}

void installMail(Server& server) {
    // Oldest first, ten a page, and then the end.
    server.on<CS_REQ_MAIL_NEW>([&server](Session& session) {
        const auto& mails = mailboxOf(server, session.account().id).mails;
        // With 23 mails at ten a page the pages hold 10, 10 and 3. An empty box sends no page,
        // only the end.
        for (size_t from = 0; from < mails.size(); from += DEFINE_VAL::MAX_MAIL_SEND_COUNT) {
            SC_RST_MAIL_LIST page;
            for (size_t at = from; at < mails.size() && page.Count_ < DEFINE_VAL::MAX_MAIL_SEND_COUNT; ++at) {
                page.Mail_[page.Count_++] = recordOf(mails[at], session.readsKorean);
            }
            session.send(page);
        }
        session.send(SC_MAIL_END{});
    });

    // A present's money is credited, and the reply carries the new balance.
    server.on<CS_DELETE_MAIL>([&server](Session& session, const CS_DELETE_MAIL& request) {
        Account& account = session.account();
        auto& mails = mailboxOf(server, account.id).mails;
        const auto found = std::ranges::find(mails, request.MailSeq_, &StoredMail::seq);
        SC_RST_DELETE_MAIL reply{.MailSeq_ = request.MailSeq_};
        if (found == mails.end()) {
            reply.Result_ = 1;
            return session.send(reply);
        }
        // Copied first, because erasing invalidates the iterator and the rest of the handler still
        // needs the mail.
        const StoredMail mail = *found;
        mails.erase(found);
        reply.MailType_ = mail.type;
        reply.RewardInfo_ = {.RewardType_ = mail.rewardType, .SubInfo_ = mail.subInfo, .RewardValue_ = mail.value};
        // This rests on the order of the enum: types after TEXT_FROM_USER count as presents, so a
        // new type must be placed on the right side of it.
        const bool present = mail.type > MAIL_TYPE::TEXT_FROM_USER;
        if (present && mail.rewardType == REWARD_TYPE::CARD_COLLECTION) {
            grantCollectionCard(server, session, mail.subInfo, static_cast<int>(mail.value));
        }
        // The pointer is read after earn, so it shows the balance with the present included. Text
        // mails, and rewards for which balance() gives null, report the mail's own value instead.
        if (int64_t* balance = account.balance(mail.rewardType); present && balance) {
            account.earn(mail.rewardType, mail.value);
            reply.CurrentValue_ = *balance;
        } else {
            reply.CurrentValue_ = mail.value;
        }
        session.send(reply);
    });

    server.on<CS_REQ_USERMESSAGE_INFO>([](Session& session) {
        session.send(
            SC_RST_USERMESSAGE_INFO{.IsUse_ = 1, .RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = kMessagePrice});
    });

    server.on<CS_REQ_USERMESSAGE_LIST_SELECT>(
        [&server](Session& session, const CS_REQ_USERMESSAGE_LIST_SELECT& request) {
            const auto& messages = messagesOf(server, session.account().id);
            SC_RST_USERMESSAGE_LIST_SELECT page{.IsFinish_ = 1};
            size_t filled = 0;
            for (const StoredMessage& message : messages) {
                // The client sends the last number it has and gets what follows: with 4, 9 and 12
                // stored, Seq_ 4 brings 9 and 12. Messages are appended in rising order, so the
                // next request can go on from the last one received.
                if (message.seq <= request.Seq_) continue;
                // Reached only when another message is waiting for a full page, so a list that
                // fills the page exactly still counts as finished.
                if (filled == page.MessageData_.size()) {
                    page.IsFinish_ = 0;
                    break;
                }
                page.MessageData_[filled++] = recordOf(message);
            }
            session.send(page);
        });

    server.on<CS_REQ_USERMESSAGE_SEND>([&server](Session& session, const CS_REQ_USERMESSAGE_SEND& request) {
        const uint8_t result = sendMessage(server, session.account(), request.UserID_, request.UserMessage_);
        session.send(SC_RST_USERMESSAGE_SENT{
            UserMessageSent{.Result_ = result, .RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = kMessagePrice}});
    });

    server.on<CS_REQ_USERMESSAGE_REPLY>([&server](Session& session, const CS_REQ_USERMESSAGE_REPLY& request) {
        const auto& messages = messagesOf(server, session.account().id);
        // The search covers only the player's own messages, and the address comes from the stored
        // one, not from the request. An unknown number gives 3, as for a missing receiver.
        const auto answered = std::ranges::find(messages, request.Seq_, &StoredMessage::seq);
        const uint8_t result = answered == messages.end()
                                   ? uint8_t{3}
                                   : sendMessage(server, session.account(), answered->from, request.UserMessage_);
        session.send(SC_RST_USERMESSAGE_REPLIED{
            UserMessageSent{.Result_ = result, .RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = kMessagePrice}});
    });

    server.on<CS_REQ_USERMESSAGE_DELETE>([&server](Session& session, const CS_REQ_USERMESSAGE_DELETE& request) {
        // Numbers are unique, so at most one message goes; a number not found is answered with
        // IsDeleted_ 0.
        const bool deleted = std::erase_if(messagesOf(server, session.account().id), [&](const StoredMessage& message) {
                                 return message.seq == request.Seq_;
                             }) > 0;
        session.send(SC_RST_USERMESSAGE_DELETE{.IsDeleted_ = deleted ? uint8_t{1} : uint8_t{0}, .Seq_ = request.Seq_});
    });
}

}  // namespace zelk::practice
