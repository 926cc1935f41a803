// The goods exchange, as the practice server runs it: gems buy chips or tokens at 1,000 each, and 1,000 chips or
// tokens buy a gem, at most 100 gems an exchange. A player who comes back finds one exchange voucher in his mailbox at
// his second login; the server takes any exchange that the balances allow, and the client deletes the voucher once it
// has been used.

#include <boost/describe/class.hpp>
#include <map>

#include "foundation/enums/reward_type.h"
#include "lobby/etc/etc_records.h"
#include "practice_server/core/server.h"
#include "practice_server/social/social.h"
#include "shop/protocol/exchange_records.h"

namespace zelk::practice {
namespace {

constexpr SC_RST_CHANGE_GOODS_INFO kRates{
    .ChipToGem_ = 1'000, .TokenToGem_ = 1'000, .MaxChangeCount_ = 100, .GemToChip_ = 1'000, .GemToToken_ = 1'000};

// Logins seen, up to the one that brings the voucher.
struct Vouchers {
    std::map<std::string, int> logins;
};
BOOST_DESCRIBE_STRUCT(Vouchers, (), (logins))

constexpr int kVoucherLogin = 2;

void handOutVoucher(Server& server, const Session& session) {
    int& logins = server.store().section<Vouchers>("exchangeVouchers").logins[session.account().id];
    if (logins >= kVoucherLogin) return;
    if (++logins < kVoucherLogin) return;
    sendMail(server, session.account().id,
             {.type = MAIL_TYPE::PRESENT_SYSTEM,
              .rewardType = REWARD_TYPE::CHANGE_GOOD,
              .value = 1,
              .title = "Zelk Casino",
              .message = "재화 교환권을 드립니다.",
              .english = "An exchange voucher for you."});
}

// What the given amount buys of the other currency; 0 for a pair without a rate.
int64_t received(REWARD_TYPE in, REWARD_TYPE out, int64_t value) {
    using enum REWARD_TYPE;
    if (in == GEM && out == CHIP) return value * kRates.GemToChip_;
    if (in == GEM && out == CHIP_2) return value * kRates.GemToToken_;
    if (in == CHIP && out == GEM) return value / kRates.ChipToGem_;
    if (in == CHIP_2 && out == GEM) return value / kRates.TokenToGem_;
    return 0;
}

void exchange(Session& session, const CS_REQ_CHANGE_GOODS& request) {
    Account& account = session.account();
    const auto in = static_cast<REWARD_TYPE>(request.InType_);
    const auto out = static_cast<REWARD_TYPE>(request.OutType_);
    SC_RST_CHANGE_GOODS reply{.OutType_ = out};
    const auto answer = [&](CHANGE_GOOD_RESULT result) {
        reply.Result_ = result;
        reply.CurGem_ = account.gems;
        reply.CurChip_ = account.chips;
        reply.CurChip2_ = account.tokens;
        session.send(reply);
    };
    const int64_t gems = in == REWARD_TYPE::GEM ? request.InValue_ : received(in, out, request.InValue_);
    const int64_t got = received(in, out, request.InValue_);
    if (in == out || got <= 0) return answer(CHANGE_GOOD_RESULT::NOT_DIFFER);
    if (gems > kRates.MaxChangeCount_ || !account.pay(in, request.InValue_))
        return answer(CHANGE_GOOD_RESULT::NOT_ENOUGH);
    account.earn(out, got);
    reply.OutValue_ = got;
    answer(CHANGE_GOOD_RESULT::SUCCEED);
}

}  // namespace

void installExchange(Server& server) {
    server.on<CS_REQ_CHANGE_GOODS_INFO>([&server](Session& session, const CS_REQ_CHANGE_GOODS_INFO&) {
        session.send(kRates);
        handOutVoucher(server, session);
    });
    server.on<CS_REQ_CHANGE_GOODS>(
        [](Session& session, const CS_REQ_CHANGE_GOODS& request) { exchange(session, request); });
}

}  // namespace zelk::practice
