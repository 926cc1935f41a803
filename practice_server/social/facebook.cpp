#include <boost/describe/class.hpp>
#include <map>

#include "foundation/enums/reward_type.h"
#include "lobby/etc/etc_records.h"
#include "practice_server/core/server.h"
#include "practice_server/social/social.h"
#include "social/protocol/facebook_requests.h"

// Facebook friends: the feature is on, an invitation sent through Facebook is noted without an answer, and a new
// Facebook player whom somebody invited is rewarded once.
namespace zelk::practice {
namespace {

constexpr int64_t kInvitedReward = 1'000'000;

struct FacebookInvitations {
    // Facebook id of the invited player to the id of whoever invited him; emptied for him once rewarded.
    std::map<std::string, std::string> invitedBy;
};
BOOST_DESCRIBE_STRUCT(FacebookInvitations, (), (invitedBy))

FacebookInvitations& invitationsOf(Server& server) {
    return server.store().section<FacebookInvitations>("facebook invitations");
}

}  // namespace

void installFacebook(Server& server) {
    server.on<CS_REQ_FACEBOOK_FRIENDS>([](Session& session) { session.send(SC_RST_FACEBOOK_FRIENDS{.IsUse_ = 1}); });
    server.on<CS_FACEBOOK_INVITE_FINISH>([&server](Session& session, const CS_FACEBOOK_INVITE_FINISH& request) {
        invitationsOf(server).invitedBy[request.Invitee_] = session.account().id;
    });
    server.on<CS_FACEBOOK_INVITE_CHECK>([&server](Session& session, const CS_FACEBOOK_INVITE_CHECK& request) {
        auto& invited = invitationsOf(server).invitedBy;
        const auto found = invited.find(request.Invitee_);
        if (found == invited.end()) return session.send(SC_RST_FACEBOOK_INVITE_CHECK{.Result_ = 1});
        invited.erase(found);
        session.account().earn(REWARD_TYPE::CHIP, kInvitedReward);
        session.send(SC_RST_FACEBOOK_INVITE_CHECK{
            .Result_ = 0, .RewardType_ = REWARD_TYPE::CHIP, .Get_Reward_ = kInvitedReward});
    });
}

}  // namespace zelk::practice
