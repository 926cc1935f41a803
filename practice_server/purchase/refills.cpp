#include <map>
#include <string>

#include "engine/core/ref.h"
#include "foundation/enums/reward_type.h"
#include "practice_server/core/server.h"
#include "practice_server/lobby/game_day.h"
#include "practice_server/profile/profiles.h"
#include "practice_server/purchase/vaults.h"
#include "purchase/protocol/refill_requests.h"

namespace zelk::practice {
namespace {

// What the practice server gives: a refill a day of each money is counted apart.
constexpr int64_t kChipsPerRefill = 30'000;
constexpr uint16_t kChipRefillsADay = 5;
constexpr int64_t kTokensPerRefill = 3'000;
constexpr uint16_t kTokenRefillsADay = 3;
// A refill comes at most this often.
constexpr int64_t kSecondsBetweenRefills = 3;

// A player's refills of one money today.
struct RefillDay {
    int64_t day = 0;
    uint16_t used = 0;
    int64_t lastUnix = 0;
};
BOOST_DESCRIBE_STRUCT(RefillDay, (), (day, used, lastUnix))

struct RefillBook : engine::Object {
    explicit RefillBook(Server& server)
        : server(server),
          chips(server.store().section<std::map<std::string, RefillDay>>("refillChips")),
          tokens(server.store().section<std::map<std::string, RefillDay>>("refillTokens")) {}

    // Today's, begun afresh on a new day.
    RefillDay& today(std::map<std::string, RefillDay>& book, const Account& account) {
        RefillDay& entry = book[account.id];
        const int64_t day = gameDay(server.unixSeconds());
        if (entry.day != day) entry = {.day = day};
        return entry;
    }

    Server& server;
    std::map<std::string, RefillDay>& chips;
    std::map<std::string, RefillDay>& tokens;
};

uint16_t leftOf(const RefillDay& day, uint16_t allowed) {
    return day.used < allowed ? static_cast<uint16_t>(allowed - day.used) : 0;
}

// The refusal, or SUCCEED when the refill may be given. A chip refill also needs an empty chip bank.
REFILL_RESULT judge(const RefillDay& day, uint16_t allowed, int64_t onHand, int64_t banked, int64_t now) {
    if (onHand >= CHIP_REFILL_LIMIT || banked > 0) return REFILL_RESULT::HAVE_CHIP;
    if (leftOf(day, allowed) == 0) return REFILL_RESULT::TODAY_OVER;
    if (day.lastUnix != 0 && now - day.lastUnix < kSecondsBetweenRefills) return REFILL_RESULT::NEED_WAIT;
    return REFILL_RESULT::SUCCEED;
}

uint8_t wire(REFILL_RESULT result) {
    return static_cast<uint8_t>(result);
}

SC_RST_REFILL_INFO chipInfo(RefillBook& book, const Account& account) {
    const RefillDay& day = book.today(book.chips, account);
    return {.RefillChip_ = kChipsPerRefill,
            .LeftRefillCount_ = leftOf(day, kChipRefillsADay),
            .TotalRefillCount_ = kChipRefillsADay};
}

// A refill of one money, when it is allowed, and the reply that tells it.
template <class Reply>
Reply refill(Server& server, RefillDay& day, uint16_t allowed, Account& account, REWARD_TYPE money, int64_t amount,
             int64_t banked) {
    const int64_t now = server.unixSeconds();
    const REFILL_RESULT result = judge(day, allowed, *account.balance(money), banked, now);
    const bool paid = result == REFILL_RESULT::SUCCEED && account.earn(money, amount);
    if (paid) {
        ++day.used;
        day.lastUnix = now;
    }
    Reply reply{};
    reply.Result_ = wire(result);
    reply.LeftRefillCount_ = leftOf(day, allowed);
    reply.TotalRefillCount_ = allowed;
    if constexpr (requires { reply.RefillChip_; }) {
        reply.RefillChip_ = paid ? amount : 0;
        reply.TotalChip_ = *account.balance(money);
    } else {
        reply.RefillValue_ = paid ? amount : 0;
        reply.TotalValue_ = *account.balance(money);
    }
    return reply;
}

}  // namespace

void installRefills(Server& server) {
    RefillBook& book = server.domain<RefillBook>();
    Vaults& vaults = server.domain<Vaults>();

    server.domain<FirstBatch>().sending.connect(
        book, [&book](Session& session) { session.send(chipInfo(book, session.account())); });
    server.on<CS_REQ_REFILL_INFO>([&book](Session& session) { session.send(chipInfo(book, session.account())); });
    server.on<CS_REQ_REFILL_TOKEN_INFO>([&book](Session& session) {
        const RefillDay& day = book.today(book.tokens, session.account());
        session.send(SC_RST_REFILL_TOKEN_INFO{.RefillValue_ = kTokensPerRefill,
                                              .LeftRefillCount_ = leftOf(day, kTokenRefillsADay),
                                              .TotalRefillCount_ = kTokenRefillsADay});
    });
    server.on<CS_REQ_REFILL_CHIP>([&server, &book, &vaults](Session& session) {
        Account& account = session.account();
        session.send(refill<SC_RST_REFILL_CHIP>(server, book.today(book.chips, account), kChipRefillsADay, account,
                                                REWARD_TYPE::CHIP, kChipsPerRefill, vaults.of(account).chips));
    });
    // The token bank is not asked.
    server.on<CS_REQ_REFILL_TOKEN>([&server, &book](Session& session) {
        Account& account = session.account();
        session.send(refill<SC_RST_REFILL_TOKEN>(server, book.today(book.tokens, account), kTokenRefillsADay, account,
                                                 REWARD_TYPE::CHIP_2, kTokensPerRefill, 0));
    });
}

}  // namespace zelk::practice
