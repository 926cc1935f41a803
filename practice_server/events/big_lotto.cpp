// The big lotto: a line of five red numbers from 1 to 35 and two blue ones from 1 to 12, each part ascending, costs
// one of the period event's coupons and its gem price. No line is drawn.

#include "practice_server/events/big_lotto.h"

#include <algorithm>
#include <map>
#include <string>

#include "events/protocol/big_lotto_records.h"
#include "events/protocol/special_mission_records.h"
#include "foundation/enums/reward_type.h"
#include "practice_server/events/period_event.h"

namespace zelk::practice {
namespace {

constexpr int64_t kGemPrice = 500;  // the period event's price of an entry
constexpr size_t kLinesPerPlayer = 100;

// Strictly ascending, within 1 to `highest`.
bool ascendingWithin(const uint8_t* first, const uint8_t* last, int highest) {
    for (const uint8_t* at = first; at != last; ++at) {
        if (*at < 1 || *at > highest || (at != first && *at <= at[-1])) return false;
    }
    return true;
}

bool validLine(const BIG_LOTTO_DATA& line) {
    const uint8_t* numbers = line.ChooseNumber_.data();
    constexpr int red = DEFINE_VAL::BIG_LOTTO_RED_COUNT;
    constexpr int blue = DEFINE_VAL::BIG_LOTTO_BLUE_COUNT;
    return ascendingWithin(numbers, numbers + red, DEFINE_VAL::BIG_LOTTO_RED_MAX) &&
           ascendingWithin(numbers + red, numbers + red + blue, DEFINE_VAL::BIG_LOTTO_BLUE_MAX) &&
           line.ChooseNumber_[red + blue] == 0;
}

}  // namespace

KeptLottoLines& BigLotto::of(const Account& account) {
    return server_.store().section<std::map<std::string, KeptLottoLines>>("bigLotto")[account.id];
}

void installBigLotto(Server& server) {
    BigLotto& lotto = server.domain<BigLotto>();

    server.on<CS_REQ_BIG_LOTTO_LIST>([&lotto](Session& session) {
        const KeptLottoLines& kept = lotto.of(session.account());
        SC_RST_BIG_LOTTO_LIST reply;
        for (size_t line = 0; line * BigLotto::kNumbersALine < kept.numbers.size(); ++line) {
            for (size_t i = 0; i < BigLotto::kNumbersALine; ++i)
                reply.Lotto_List_[line].ChooseNumber_[i] =
                    static_cast<uint8_t>(kept.numbers[line * BigLotto::kNumbersALine + i]);
        }
        session.send(reply);
        // The special missions are on: the server says so once the player is in.
        session.send(SC_SPECIAL_MISSION_USING{.USING_ = 1});
    });
    server.on<CS_REQ_BIG_LOTTO_REGI>([&server, &lotto](Session& session, const CS_REQ_BIG_LOTTO_REGI& ask) {
        Account& account = session.account();
        KeptCoupons& coupons = server.domain<PeriodEvent>().of(account);
        const BIG_LOTTO_DATA& line = ask.Lotto_[0];
        using enum BIG_LOTTO_REGI_RESULT;
        SC_RST_BIG_LOTTO_REGI reply{.Result_ = SUCCEED, .Lotto_ = {line}};
        if (!validLine(line)) {
            reply.Result_ = FAILED_NUMBER;
        } else if (lotto.lineCount(account) >= kLinesPerPlayer) {
            reply.Result_ = FAILED_OVER_LIMIT;
        } else if (coupons.coupons < 1) {
            reply.Result_ = FAILED_NOT_ENOUGH_COUPON;
        } else if (!account.pay(REWARD_TYPE::GEM, kGemPrice)) {
            reply.Result_ = FAILED_NOT_ENOUGH_GEM;
        } else {
            --coupons.coupons;
            std::vector<int32_t>& numbers = lotto.of(account).numbers;
            for (size_t i = 0; i < BigLotto::kNumbersALine; ++i) numbers.push_back(line.ChooseNumber_[i]);
        }
        reply.Result_Coupon_ = coupons.coupons;
        reply.Result_Gem_ = account.gems;
        session.send(reply);
    });
}

}  // namespace zelk::practice
