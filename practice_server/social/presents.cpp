#include "lobby/etc/etc_records.h"
#include "practice_server/core/server.h"
#include "practice_server/social/social.h"
#include "social/protocol/present_records.h"

namespace zelk::practice {
namespace {

// The least present that the window can make up, and the steps its arrows make from there.
constexpr int64_t kMinimum = 10'000'000;
constexpr int64_t kUnit = 10'000'000;
// In thousandths: five per cent.
constexpr int32_t kFeeRate = 5000;

}  // namespace

// Chips go from the sender, less the fee, to the receiver's mailbox as a friend's present.
void installPresents(Server& server) {
    server.on<CS_REQ_SEND_PRESENT_INFO>([](Session& session) {
        session.send(SC_RST_SEND_PRESENT_INFO{.Result_ = SEND_PRESENT_INFO_RESULT::USE,
                                              .MinValue_ = kMinimum,
                                              .UnitValue_ = kUnit,
                                              .FeeRate_ = kFeeRate});
    });
    server.on<CS_REQ_PRESENT_TO_PLAYER>([&server](Session& session, const CS_REQ_PRESENT_TO_PLAYER& request) {
        Account& sender = session.account();
        SC_RST_PRESENT_TO_PLAYER reply{.PresentAmount_ = request.PresentAmount_, .LeftChip_ = sender.chips};
        Account* receiver = playerNamed(server, request.UserID_);
        if (!receiver || receiver->id == sender.id) {
            reply.Result_ = SEND_PRESENT_RESULT::NOUSER;
        } else if (request.PresentAmount_ < kMinimum) {
            reply.Result_ = SEND_PRESENT_RESULT::UNDER_MIN;
        } else if (sender.chips < request.PresentAmount_) {
            reply.Result_ = SEND_PRESENT_RESULT::NOT_ENOUGH_CHIP;
        } else {
            sender.chips -= request.PresentAmount_;
            const int64_t given = request.PresentAmount_ - request.PresentAmount_ * kFeeRate / 100'000;
            reply.Name_ = receiver->nickname;
            reply.LeftChip_ = sender.chips;
            sendMail(server, receiver->id,
                     {.type = MAIL_TYPE::PRESENT_FROM_USER,
                      .rewardType = REWARD_TYPE::CHIP,
                      .value = given,
                      .title = sender.nickname,
                      .message = sender.nickname});
        }
        session.send(reply);
    });
}

}  // namespace zelk::practice
