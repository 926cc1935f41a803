// Special missions: every player has the same four, each paying once. A hand counts when the player staked in it;
// a win is a hand that ended above its stake. Solo Blackjack counts as Blackjack.

#include "practice_server/events/special_missions.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/reward_type.h"
#include "practice_server/events/period_event.h"

namespace zelk::practice {
namespace {

using enum SPECIAL_MISSION_TYPE;

// One row of the plan from which an account's missions are made. The goal is a number of hands,
// and the amount is counted in units of the reward.
struct MissionPlan {
    SPECIAL_MISSION_TYPE type;
    REWARD_TYPE reward;
    int64_t amount;
    int32_t goal;
};

// Sequences are 64-bit on the wire; these show it.
constexpr int64_t kFirstSeq = 5'000'000'001;
// A row's place sets its sequence number: row i gets kFirstSeq + i, so BLACKJACK_WIN, the fourth,
// is 5'000'000'004. An account's list copies these values when it is made, so a change here
// reaches only accounts that have no list yet.
constexpr std::array kPlans{
    MissionPlan{BACCARAT_GAME_COUNT, REWARD_TYPE::CHIP, 50'000, 10},
    MissionPlan{BACCARAT_WIN, REWARD_TYPE::GEM, 10, 5},
    MissionPlan{BLACKJACK_GAME_COUNT, REWARD_TYPE::CHIP, 50'000, 10},
    MissionPlan{BLACKJACK_WIN, REWARD_TYPE::GEM, 10, 5},
};

// One hand can move two missions: a won Baccarat hand counts for BACCARAT_GAME_COUNT and for
// BACCARAT_WIN. Whatever is not Baccarat goes to the Blackjack pair, so a further game type would
// count there too unless it is told apart here.
bool counts(SPECIAL_MISSION_TYPE type, const PlayedHand& hand) {
    const bool baccarat = hand.game == GAME_TYPE::BACCARAT;
    switch (type) {
        case BACCARAT_GAME_COUNT: return baccarat;
        case BACCARAT_WIN: return baccarat && hand.net > 0;
        case BLACKJACK_GAME_COUNT: return !baccarat;
        case BLACKJACK_WIN: return !baccarat && hand.net > 0;
        default: return false;
    }
}

}  // namespace

SPECIAL_MISSION_DATA missionRecord(const KeptSpecialMission& kept) {
    return {.Type_ = static_cast<uint8_t>(kept.type),
            .Seq_ = kept.seq,
            .Status_ = static_cast<SPECIAL_MISSION_STATUS>(kept.status),
            .RewardType_ = static_cast<uint8_t>(kept.rewardType),
            .RewardCount_ = kept.rewardCount,
            .GoalCount_ = kept.goal,
            .NowCount_ = kept.count};
}

// The first call for an account fills its list from the plan; later calls find the entry and leave
// its progress alone. The reference leads into the store's section, so what callers change through
// it is the kept state itself.
std::vector<KeptSpecialMission>& SpecialMissions::of(const Account& account) {
    auto& all = server_.store().section<std::map<std::string, std::vector<KeptSpecialMission>>>("specialMissions");
    const auto [found, added] = all.try_emplace(account.id);
    if (added) {
        for (size_t i = 0; i < kPlans.size(); ++i) {
            const MissionPlan& plan = kPlans[i];
            found->second.push_back({.type = toInt(plan.type),
                                     .seq = kFirstSeq + static_cast<int64_t>(i),
                                     .rewardType = toInt(plan.reward),
                                     .rewardCount = plan.amount,
                                     .goal = plan.goal});
        }
    }
    return found->second;
}

// Sequence numbers are the same for every player, so a mission is known only by account and number
// together. An unknown number gives null; otherwise the pointer leads into the kept list.
KeptSpecialMission* SpecialMissions::find(const Account& account, int64_t seq) {
    auto& missions = of(account);
    const auto found = std::ranges::find(missions, seq, &KeptSpecialMission::seq);
    return found == missions.end() ? nullptr : &*found;
}

// Takes the new total, not a step, and caps it at the goal: 12 against a goal of 10 is kept as 10
// and marks the mission SUCCEED. A lower total does not take that status back.
void SpecialMissions::count(Session& session, KeptSpecialMission& mission, int32_t count) {
    mission.count = std::min(count, mission.goal);
    if (mission.count >= mission.goal) mission.status = toInt(SPECIAL_MISSION_STATUS::SUCCEED);
    session.send(SC_RST_SPECIAL_MISSION_STATUS{.Mission_ = {missionRecord(mission)}});
}

void SpecialMissions::sawHand(Session& session, const PlayedHand& hand) {
    if (hand.staked <= 0) return;
    for (KeptSpecialMission& mission : of(session.account())) {
        // Without this check a hand played after the reward was claimed would pass through count
        // and set the mission from RECEIVED back to SUCCEED.
        if (mission.status != toInt(SPECIAL_MISSION_STATUS::RUNNING)) continue;
        if (counts(static_cast<SPECIAL_MISSION_TYPE>(mission.type), hand)) count(session, mission, mission.count + 1);
    }
}

// An unknown number changes nothing and sends nothing. The parameter hides the method of the same
// name, hence this->.
void SpecialMissions::setCount(Session& session, int64_t seq, int32_t count) {
    if (KeptSpecialMission* mission = find(session.account(), seq)) this->count(session, *mission, count);
}

void installSpecialMissions(Server& server) {
    SpecialMissions& missions = server.domain<SpecialMissions>();

    server.on<CS_REQ_SPECIAL_MISSION_LIST>([&missions](Session& session) {
        SC_RST_SPECIAL_MISSION_LIST reply;
        for (const KeptSpecialMission& mission : missions.of(session.account())) {
            // Count_ is both the number of missions sent and the next free index, so stopping here
            // keeps the write below inside the reply's list.
            if (reply.Count_ == DEFINE_VAL::SPECIAL_MISSION_COUNT) break;
            reply.MissionList_[static_cast<size_t>(reply.Count_++)] = missionRecord(mission);
        }
        session.send(reply);
    });
    server.on<CS_REQ_SPECIAL_MISSION_REWARD>(
        [&server, &missions](Session& session, const CS_REQ_SPECIAL_MISSION_REWARD& ask) {
            Account& account = session.account();
            KeptSpecialMission* mission = missions.find(account, ask.MissionSeq_);
            // Starts as a refusal, which stands for an unknown number, a mission still running and
            // one already paid.
            SC_RST_SPECIAL_MISSION_REWARD reply{.Result_ = 1, .Seq_ = ask.MissionSeq_};
            if (mission && mission->status == toInt(SPECIAL_MISSION_STATUS::SUCCEED)) {
                const auto kind = static_cast<REWARD_TYPE>(mission->rewardType);
                int64_t after = 0;
                // Coupons are kept by PeriodEvent rather than as a balance of the account, so they
                // are added there and their total is read from there.
                if (kind == REWARD_TYPE::COUPON_1) {
                    KeptCoupons& coupons = server.domain<PeriodEvent>().of(account);
                    coupons.coupons += static_cast<int32_t>(mission->rewardCount);
                    after = coupons.coupons;
                } else if (account.earn(kind, mission->rewardCount)) {
                    after = *account.balance(kind);
                } else {
                    // Nothing was paid: the mission stays to be claimed, and the player keeps the balance.
                    return session.send(reply);
                }
                // Set only once the reward is paid; a repeated request then finds RECEIVED and is
                // refused.
                mission->status = toInt(SPECIAL_MISSION_STATUS::RECEIVED);
                reply = {.Result_ = 0,
                         .Seq_ = mission->seq,
                         .RewardType_ = static_cast<uint8_t>(mission->rewardType),
                         .RewardCount_ = mission->rewardCount,
                         .Sum_Value_ = after};
            }
            session.send(reply);
        });
}

}  // namespace zelk::practice
