// The period event: every player starts with a few coupons; each, with the gem price, buys the next number of the
// draw. Every evening one of the numbers issued since the last draw wins, and its holder finds the prize in the
// mailbox. docs/events.md gives the figures and the hour.

#include "practice_server/events/period_event.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>

#include "events/protocol/period_event_records.h"
#include "events/protocol/sp_event_records.h"
#include "foundation/enums/reward_type.h"
#include "practice_server/lobby/game_day.h"
#include "practice_server/social/social.h"

namespace zelk::practice {
namespace {

constexpr int32_t kStartCoupons = 3;
constexpr int32_t kPeriodGemPrice = 500;
constexpr int32_t kFirstNumber = 4211;
// The sequence runs 4211, 4248, 4285 and so on. The last number that kLastNumber lets through is
// 999992, at index 26,913, so 26,914 numbers can be issued in all.
constexpr int32_t kNumberStep = 37;
constexpr int32_t kLastNumber = 999'999;
// Counts every number the player has been issued, those of past draws included, as nothing here
// takes them off the list again. The issued-list reply fills its array without a check of its own,
// so this limit is also what bounds that loop.
constexpr size_t kNumbersPerPlayer = 100;
constexpr int32_t kEventSeq = 7;
constexpr int64_t kPrizeChips = 10'000'000;
constexpr int64_t kSpecialGoal = 3;
// The draw: ten in the evening, Korean time.
constexpr int64_t kDrawSecondsIntoDay = 22 * 60 * 60;

// Numbers are issued in one sequence for everybody: the i-th is kFirstNumber + i * kNumberStep.
struct KeptDraw {
    // Doubles as the index of the next number to issue. It only grows, which is what keeps each
    // number unique.
    int32_t issuedSoFar = 0;
    // How many had been issued at the last draw: the numbers from there on take part in the next.
    int32_t issuedAtLastDraw = 0;
    // Stays 0 until the first draw; after that it holds the latest winner, and an evening without
    // a draw leaves it standing.
    int32_t winNumber = 0;
};
// Boost.Describe sees only the members listed here, so a new field has to be added to the list as
// well as to the struct.
BOOST_DESCRIBE_STRUCT(KeptDraw, (), (issuedSoFar, issuedAtLastDraw, winNumber))

KeptDraw& draw(Server& server) {
    // One entry under a fixed key serves the whole server. The first access creates it with zeros,
    // which already describes an event with nothing issued.
    return server.store().section<std::map<std::string, KeptDraw>>("periodDraw")["draw"];
}

SC_RST_PERIOD_EVENT eventRecord(Server& server, const KeptCoupons& kept) {
    const std::string folder = server.web().address() + "/img/event/coupon/";
    return {.Result_ = PERIOD_EVENT_STATE::RUNNING,
            .CouponCount_ = kept.coupons,
            .NeedGemCount_ = kPeriodGemPrice,
            .URL_Button_ = folder + "button.png",
            .URL_Main_ = folder + "main.png",
            .URL_Detail_ = folder + "detail.png",
            .Win_Number_ = draw(server).winNumber,
            .EventSeq_ = kEventSeq,
            .WinReward_ = {.RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = kPrizeChips}};
}

// Works from the seconds gone since the game day began. With a day of 86,400 seconds, 75,600 into
// it gives 79,200 - 75,600 = 3,600 seconds to wait; 82,800 into it gives -3,600, and adding a day
// before the remainder turns that into 82,800. Without the added day the remainder would be
// negative, as C++ keeps the sign.
double secondsToNextDraw(int64_t unixSeconds) {
    const int64_t intoDay = kSecondsPerGameDay - secondsLeftInGameDay(unixSeconds);
    const int64_t left = (kDrawSecondsIntoDay - intoDay + kSecondsPerGameDay) % kSecondsPerGameDay;
    // At the very second of the draw the remainder is 0. Waiting a whole day instead keeps the
    // timer, which rearms itself in that second, from firing again at once.
    return static_cast<double>(left == 0 ? kSecondsPerGameDay : left);
}

// Each run arms the next one, and the wait is computed afresh from the clock, so a late run does
// not push back the evenings after it. The callback holds the server by reference.
void drawEveryEvening(Server& server) {
    server.timers().after(server, secondsToNextDraw(server.unixSeconds()), [&server] {
        server.domain<PeriodEvent>().drawNow();
        drawEveryEvening(server);
    });
}

}  // namespace

std::optional<int32_t> PeriodEvent::drawNow() {
    KeptDraw& kept = draw(server_);
    // Leaves before anything changes: the old winning number stays and nobody is sent a record.
    if (kept.issuedSoFar <= kept.issuedAtLastDraw) return std::nullopt;
    const int32_t index = server_.random().range(kept.issuedAtLastDraw, kept.issuedSoFar);
    // Closes the round, so losing numbers do not carry over. It has to follow the pick, which
    // needs the old bound: with 2 issued at the last draw and 5 by now, the round holds indices 2,
    // 3 and 4, the numbers 4285, 4322 and 4359.
    kept.issuedAtLastDraw = kept.issuedSoFar;
    kept.winNumber = kFirstNumber + index * kNumberStep;
    for (auto& [id, coupons] : server_.store().section<std::map<std::string, KeptCoupons>>("periodCoupons")) {
        if (std::ranges::find(coupons.issued, kept.winNumber) == coupons.issued.end()) continue;
        sendMail(server_, id,
                 {.type = MAIL_TYPE::PRESENT_SYSTEM,
                  .rewardType = REWARD_TYPE::CHIP,
                  .value = kPrizeChips,
                  .title = "Zelk Casino",
                  .message = fmt::format("쿠폰 번호 {0:06} 당첨을 축하합니다!", kept.winNumber),
                  .english = fmt::format("Your coupon number {0:06} won the draw!", kept.winNumber)});
        // A number is issued to one player only, so the search can end with the first holder.
        break;
    }
    // Those who are here read the winning number at once.
    for (const auto& session : server_.sessions()) {
        // The record carries the player's own coupon count, so it is built per session, and only a
        // logged-in session has an account to build it from.
        if (session->loggedIn()) session->send(eventRecord(server_, of(session->account())));
    }
    return kept.winNumber;
}

// Reads the total from the social side, so the new friend must be recorded before this is called.
// The third friend makes 3 % 3 == 0 and earns a coupon, the fourth and fifth nothing, the sixth
// another. The coupon is granted whether or not the recruiter is on; only the message needs a
// session.
void countInvitationForSpecialEvent(Server& server, const std::string& recruiterId) {
    const Account* recruiter = server.accounts().find(recruiterId);
    if (!recruiter) return;
    const int64_t invited = friendsInvitedBy(server, recruiterId);
    if (const auto session = server.sessionOf(*recruiter)) {
        session->send(SC_RST_SP_EVENT_CHANGE{.EventType_ = static_cast<uint8_t>(SP_EVENT_TYPE::INVITE),
                                             .GoalValue_ = kSpecialGoal,
                                             .CurValue_ = invited});
    }
    // Each entry is a coupon of the period event.
    if (invited % kSpecialGoal == 0) server.domain<PeriodEvent>().grant(*recruiter, 1);
}

// Only a newly added entry gets the starting coupons, so a player who has spent them all is not
// refilled. The reference points into a std::map and stays valid while other players are added.
KeptCoupons& PeriodEvent::of(const Account& account) {
    auto& all = server_.store().section<std::map<std::string, KeptCoupons>>("periodCoupons");
    const auto [found, added] = all.try_emplace(account.id);
    if (added) found->second.coupons = kStartCoupons;
    return found->second;
}

void PeriodEvent::grant(const Account& account, int32_t count) {
    KeptCoupons& kept = of(account);
    kept.coupons += count;
    if (const auto session = server_.sessionOf(account))
        session->send(SC_GET_PERIOD_EVENT_COUPON{.GetCount_ = count, .CurCount_ = kept.coupons});
}

// Reserves nothing: the answer stays the same until a conversion raises issuedSoFar.
int32_t PeriodEvent::nextNumber() const {
    return kFirstNumber + draw(server_).issuedSoFar * kNumberStep;
}

void installPeriodEvent(Server& server) {
    PeriodEvent& event = server.domain<PeriodEvent>();
    drawEveryEvening(server);

    server.on<CS_REQ_PERIOD_EVENT>(
        [&server, &event](Session& session) { session.send(eventRecord(server, event.of(session.account()))); });
    // The special event counts the friends who joined with the player's invite code.
    server.on<CS_REQ_SP_EVENT_INFO>([&server](Session& session) {
        const std::string folder = server.web().address() + "/img/event/special/";
        session.send(SC_RST_SP_EVENT_INFO{.Result_ = SP_EVENT_STATUS::RUNNING,
                                          .EventType_ = static_cast<uint8_t>(SP_EVENT_TYPE::INVITE),
                                          .GoalValue_ = kSpecialGoal,
                                          .CurValue_ = friendsInvitedBy(server, session.account().id),
                                          .URL_Button_ = folder + "button.png",
                                          .URL_Main_ = folder + "main.png"});
    });
    server.on<CS_REQ_MY_COUPON_COUNT>([&event](Session& session) {
        session.send(SC_RST_MY_COUPON_COUNT{.CurCount_ = event.of(session.account()).coupons});
    });
    server.on<CS_REQ_MY_ISSUED_LIST>([&event](Session& session) {
        const KeptCoupons& kept = event.of(session.account());
        if (kept.issued.empty()) return session.send(SC_PERIOD_EVENT_ISSUED_LIST_NONE{});
        SC_PERIOD_EVENT_ISSUED_LIST reply{.IssuedCount_ = static_cast<int32_t>(kept.issued.size())};
        // Newest first, as the player reads them.
        for (size_t i = 0; i < kept.issued.size(); ++i) reply.IssuedList_[i] = kept.issued[kept.issued.size() - 1 - i];
        session.send(reply);
    });
    server.on<CS_REQ_CHANGE_COUPON_TO_ISSUED>(
        [&server, &event](Session& session, const CS_REQ_CHANGE_COUPON_TO_ISSUED& ask) {
            Account& account = session.account();
            KeptCoupons& kept = event.of(account);
            using enum PERIOD_EVENT_CHANGE_RESULT;
            SC_PERIOD_EVENT_CHANGE_TO_ISSUED reply{
                .Result_ = SUCCEED, .CurCouponCount_ = kept.coupons, .CurGemCount_ = account.gems};
            const int32_t number = event.nextNumber();
            // The checks run from the event to the player's means, and paying comes last because
            // it is the step that takes gems. A refusal further up therefore costs the player
            // nothing.
            if (ask.EventSeq_ != kEventSeq) {
                reply.Result_ = FAILED_PERIOD;
            } else if (kept.coupons < 1) {
                reply.Result_ = FAILED_COUPON_COUNT;
            } else if (number > kLastNumber) {
                reply.Result_ = FAILED_MAX;
            } else if (kept.issued.size() >= kNumbersPerPlayer) {
                reply.Result_ = FAILED_MAX_PER_ONE;
            } else if (!account.pay(REWARD_TYPE::GEM, kPeriodGemPrice)) {
                reply.Result_ = FAILED_GEM_COUNT;
            } else {
                // The counter, the coupon and the list move together. The draw picks an index
                // below the counter and then looks for its number in the players' lists, so a
                // number counted but not listed could win without a holder.
                ++draw(server).issuedSoFar;
                --kept.coupons;
                kept.issued.push_back(number);
                // Built anew because the first reply took its coupon and gem figures before the
                // payment.
                reply = {.Result_ = SUCCEED,
                         .IssuedNumber_ = number,
                         .CurCouponCount_ = kept.coupons,
                         .CurGemCount_ = account.gems};
            }
            session.send(reply);
        });
}

}  // namespace zelk::practice
