/*
 * Keeps a bank for each account, where chips and tokens are moved between the balance on hand and
 * a stored vault. Four of the handlers that installBank registers go through move, which asks
 * refusal first and changes both balances only on SUCCEED; the fifth reports the vault. Deposits
 * depend on a timed pass, which extend lengthens and announce reports to a connected player. The
 * vaults live in the server's store under "bank", and a vault comes into being the first time it
 * is asked for.
 */
#include <algorithm>

#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/reward_type.h"
#include "practice_server/core/server.h"
#include "practice_server/purchase/vaults.h"

namespace zelk::practice {
namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

uint8_t result(BANK_REQ_RESULT value) {
    return toInt(value);
}

// What may be moved, by the direction and the state of the bank; SUCCEED when the move may go ahead.
BANK_REQ_RESULT refusal(BANK_STATUS status, bool deposit, int64_t amount, int64_t from) {
    // The sign is checked first, because a negative amount would pass the comparison with the
    // balance and move money the other way.
    if (amount <= 0) return BANK_REQ_RESULT::UNKNOWN_ERROR;
    if (status == BANK_STATUS::LOCKED) return BANK_REQ_RESULT::LOCKED;
    // Only deposits need a running pass: after it ends, what is banked can still be withdrawn
    // unless the vault is locked. A status of NONE is answered as EXPIRED too.
    if (deposit && status != BANK_STATUS::RUNNING) return BANK_REQ_RESULT::EXPIRED;
    if (amount > from) return deposit ? BANK_REQ_RESULT::NOT_ENOUGH_CHIP : BANK_REQ_RESULT::NOT_ENOUGH_BALANCE;
    return BANK_REQ_RESULT::SUCCEED;
}

// Both balances are held by reference, so the reply, filled in after the move, shows the new
// amounts, or the unchanged ones on a refusal.
template <class Reply>
Reply move(Vaults& vaults, Account& account, REWARD_TYPE money, bool deposit, int64_t amount) {
    Vault& vault = vaults.of(account);
    int64_t& onHand = *account.balance(money);
    int64_t& banked = money == REWARD_TYPE::CHIP ? vault.chips : vault.tokens;
    const BANK_REQ_RESULT refused = refusal(vaults.status(vault), deposit, amount, deposit ? onHand : banked);
    Reply reply{};
    reply.Result_ = result(refused);
    if (refused == BANK_REQ_RESULT::SUCCEED) {
        // The sum of the two stays the same: depositing 300 with 500 on hand and 200 banked leaves
        // 200 and 500.
        onHand += deposit ? -amount : amount;
        banked += deposit ? amount : -amount;
    }
    // The reply type decides at compile time which field takes the balance on hand.
    if constexpr (requires { reply.CurChip_; }) {
        reply.CurChip_ = onHand;
    } else {
        reply.CurToken_ = onHand;
    }
    reply.BankBalance_ = banked;
    return reply;
}

}  // namespace

Vaults::Vaults(Server& server)
    : server_(server), vaults_(server.store().section<std::map<std::string, Vault>>("bank")) {}

Vault& Vaults::of(const Account& account) {
    const auto [found, made] = vaults_.try_emplace(account.id);
    // Only a newly made vault gets the first pass, so an expired one isn't renewed here.
    if (made) found->second.paidUntil = server_.unixSeconds() + kFirstPassDays * kSecondsPerDay;
    return found->second;
}

BANK_STATUS Vaults::status(const Vault& vault) const {
    if (vault.locked) return BANK_STATUS::LOCKED;
    // Zero has to be caught before the time is compared, or it would read as EXPIRED.
    if (vault.paidUntil == 0) return BANK_STATUS::NONE;
    return secondsLeft(vault) > 0 ? BANK_STATUS::RUNNING : BANK_STATUS::EXPIRED;
}

int64_t Vaults::secondsLeft(const Vault& vault) const {
    return std::max<int64_t>(vault.paidUntil - server_.unixSeconds(), 0);
}

void Vaults::announce(const Account& account) {
    const Ref<Session> session = server_.sessionOf(account);
    if (!session) return;
    const Vault& vault = of(account);
    session->send(SC_CHANGED_BANK_STATUS{
        .Status_ = status(vault), .LeftSec_ = secondsLeft(vault), .Balance1_ = vault.chips, .Balance2_ = vault.tokens});
}

void Vaults::extend(const Account& account, int64_t days) {
    Vault& vault = of(account);
    // Days are added to the later of the pass's end and now: 30 days bought with 2 left give 32,
    // and after expiry a full 30.
    vault.paidUntil = std::max(vault.paidUntil, server_.unixSeconds()) + days * kSecondsPerDay;
    announce(account);
}

void installBank(Server& server) {
    Vaults& vaults = server.domain<Vaults>();

    server.on<CS_REQ_BANK_BALANCE>([&server, &vaults](Session& session) {
        const Account& account = session.account();
        const Vault& vault = vaults.of(account);
        const int64_t left = vaults.secondsLeft(vault);
        session.send(SC_RST_BANK_BALANCE{.Status_ = vaults.status(vault),
                                         .LeftSec_ = left,
                                         .Balance1_ = vault.chips,
                                         .Balance2_ = vault.tokens,
                                         .UseAmount_ = Vaults::kUseAmount});
        // The pass that runs out while the player is here is told to him as it does.
        if (vaults.status(vault) == BANK_STATUS::RUNNING) {
            // The status is worked out anew when the timer fires, so a pass extended meanwhile is
            // announced as still running.
            server.timers().after(session, static_cast<double>(left),
                                  [&vaults, &account] { vaults.announce(account); });
        }
    });
    server.on<CS_REQ_BANK_DEPOSIT>([&vaults](Session& session, const CS_REQ_BANK_DEPOSIT& request) {
        session.send(
            move<SC_RST_BANK_DEPOSIT>(vaults, session.account(), REWARD_TYPE::CHIP, true, request.DepositValue_));
    });
    server.on<CS_REQ_BANK_WITHDRAWAL>([&vaults](Session& session, const CS_REQ_BANK_WITHDRAWAL& request) {
        session.send(move<SC_RST_BANK_WITHDRAWAL>(vaults, session.account(), REWARD_TYPE::CHIP, false,
                                                  request.WithdrawalValue_));
    });
    server.on<CS_REQ_BANK_DEPOSIT_TOKEN>([&vaults](Session& session, const CS_REQ_BANK_DEPOSIT_TOKEN& request) {
        session.send(move<SC_RST_BANK_DEPOSIT_TOKEN>(vaults, session.account(), REWARD_TYPE::CHIP_2, true,
                                                     request.DepositValue_));
    });
    server.on<CS_REQ_BANK_WITHDRAWAL_TOKEN>([&vaults](Session& session, const CS_REQ_BANK_WITHDRAWAL_TOKEN& request) {
        session.send(move<SC_RST_BANK_WITHDRAWAL_TOKEN>(vaults, session.account(), REWARD_TYPE::CHIP_2, false,
                                                        request.WithdrawalValue_));
    });
}

}  // namespace zelk::practice
