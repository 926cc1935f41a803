// The push event: a player who keeps push alerts on collects 10,000 chips once a day, from the moment he first
// could. The client sends nothing with its check; a check before the time pays nothing and says so with a next
// reward time of -1.

#include <boost/describe/class.hpp>
#include <map>
#include <string>

#include "events/protocol/push_event_records.h"
#include "foundation/enums/reward_type.h"
#include "practice_server/core/server.h"

namespace zelk::practice {
namespace {

constexpr int32_t kDays = 7;
constexpr int64_t kRewardChips = 10'000;
constexpr int64_t kSecondsBetween = 24 * 3600;

struct KeptPushEvent {
    int64_t nextAt = 0;  // 0: the reward can be collected now
};
BOOST_DESCRIBE_STRUCT(KeptPushEvent, (), (nextAt))

}  // namespace

void installPushEvent(Server& server) {
    const auto kept = [&server](const Account& account) -> KeptPushEvent& {
        return server.store().section<std::map<std::string, KeptPushEvent>>("pushEvent")[account.id];
    };
    server.on<CS_REQ_PUSH_EVENT_INFO>([kept](Session& session) {
        session.send(SC_PUSH_EVENT_INFO{.IsUse_ = 1,
                                        .Days_ = kDays,
                                        .NextRewardTime_ = kept(session.account()).nextAt,
                                        .RewardType_ = static_cast<uint8_t>(REWARD_TYPE::CHIP),
                                        .RewardValue_ = kRewardChips});
    });
    server.on<CS_REQ_PUSH_EVENT_CHECK>([&server, kept](Session& session) {
        Account& account = session.account();
        KeptPushEvent& event = kept(account);
        const int64_t now = server.unixSeconds();
        if (event.nextAt > now || !account.earn(REWARD_TYPE::CHIP, kRewardChips)) {
            return session.send(SC_NOTIFY_PUSH_EVENT_STATUS{.Result_ = 1, .NextRewardTime_ = -1});
        }
        event.nextAt = now + kSecondsBetween;
        session.send(SC_NOTIFY_PUSH_EVENT_STATUS{.NextRewardTime_ = event.nextAt,
                                                 .RewardType_ = static_cast<uint8_t>(REWARD_TYPE::CHIP),
                                                 .RewardValue_ = kRewardChips,
                                                 .CurValue_ = account.chips});
    });
}

}  // namespace zelk::practice
