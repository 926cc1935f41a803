/*
 * Hands each account an invitation code on request and records who recruited whom when a code is
 * typed in. Both maps live in one section of the server's store, which the handlers and
 * friendsInvitedBy reach through bookOf. Rewards leave as mails, so the chips are credited only
 * when each side takes its mail from the mailbox.
 */
#include <algorithm>
#include <boost/describe/class.hpp>
#include <ranges>

#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "practice_server/core/server.h"
#include "practice_server/events/period_event.h"
#include "practice_server/social/social.h"
#include "social/protocol/invite_records.h"

// Invitations as the practice server runs them: every account has a numeric code, a new player is asked for a
// recruiter's code after three games, and a good code pays both sides.
namespace zelk::practice {
namespace {

constexpr int32_t kGamesBeforeAsking = 3;
constexpr int64_t kRecruiterChips = 3'000'000;
constexpr int64_t kInviteeChips = 1'000'000;
constexpr int64_t kFirstCode = 100'000;

struct InviteBook {
    // Account id to that account's own code.
    std::map<std::string, std::string> codes;
    // Invited account's id to its recruiter's id; an entry here bars a second reward for the same
    // invited account.
    std::map<std::string, std::string> recruitedBy;
};
BOOST_DESCRIBE_STRUCT(InviteBook, (), (codes, recruitedBy))

InviteBook& bookOf(Server& server) {
    return server.store().section<InviteBook>("invites");
}

}  // namespace

int64_t friendsInvitedBy(Server& server, const std::string& id) {
    return std::ranges::count(bookOf(server).recruitedBy | std::views::values, id);
}

void installInvites(Server& server) {
    server.on<CS_REQ_INVITE_URL>([&server](Session& session) {
        SC_RST_INVITE_URL_NEW settings{.IsUse_ = 1,
                                       .Url_ = server.web().address() + "/invite?from=",
                                       .ConditionType_ = 1,
                                       .ConditionValue_ = kGamesBeforeAsking};
        // The same constants fill the mails below, so what is announced and what is paid stay
        // equal.
        settings.Reward_List_Recommend_[0] = {.RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = kRecruiterChips};
        settings.Reward_List_Invitee_[0] = {.RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = kInviteeChips};
        session.send(settings);
    });

    // Codes that fit a 32-bit number, one for each account.
    server.on<CS_REQ_INVITE_CODE>([&server](Session& session) {
        InviteBook& book = bookOf(server);
        std::string& code = book.codes[session.account().id];
        // The lookup above has already inserted the empty entry, so the size counts it: the first
        // account gets 100000 + 1 = 100001. Codes stay distinct as long as entries are never
        // removed from the map.
        if (code.empty()) code = std::to_string(kFirstCode + static_cast<int64_t>(book.codes.size()));
        session.send(SC_RST_INVITE_CODE{.InviteCode_ = code});
    });

    server.on<CS_REQ_INVITE_CODE_INPUT>([&server](Session& session, const CS_REQ_INVITE_CODE_INPUT& request) {
        InviteBook& book = bookOf(server);
        Account& invitee = session.account();
        const auto recruiter = std::ranges::find_if(
            book.codes, [&](const auto& entry) { return entry.second == std::string(request.InviteCode_); });
        // The test against end() must come first, since the next one reads through the iterator.
        // An unknown code, the player's own code and a second recruiter all get the same Result_
        // 1.
        const bool good =
            recruiter != book.codes.end() && recruiter->first != invitee.id && !book.recruitedBy.contains(invitee.id);
        if (!good) return session.send(SC_RST_INVITE_CODE_INPUT{.Result_ = 1});
        book.recruitedBy[invitee.id] = recruiter->first;
        sendMail(server, invitee.id,
                 {.type = MAIL_TYPE::PRESENT_SYSTEM,
                  .rewardType = REWARD_TYPE::CHIP,
                  .value = kInviteeChips,
                  .title = "Zelk Casino",
                  .message = "초대 보상",
                  .english = "Invitation reward"});
        sendMail(server, recruiter->first,
                 {.type = MAIL_TYPE::PRESENT_SYSTEM,
                  .rewardType = REWARD_TYPE::CHIP,
                  .value = kRecruiterChips,
                  .title = "Zelk Casino",
                  .message = "친구 초대 보상",
                  .english = "A friend joined with your code"});
        session.send(SC_RST_INVITE_CODE_INPUT{.Result_ = 0});
        countInvitationForSpecialEvent(server, recruiter->first);
    });
}

// The installers for mail, invites, presents, the chat room and Facebook register handlers for
// different requests, so their order among themselves does not matter.
void installSocial(Server& server) {
    installBuddies(server);
    installMail(server);
    installInvites(server);
    installPresents(server);
    installShouts(server);
    installChatRoom(server);
    installBoard(server);
    installFacebook(server);
}

}  // namespace zelk::practice
