/*
 * Sells tickets, turns a ticket into a set of plays and pays random prizes from three machines,
 * answering each request with one record. The player's holding passes through three steps:
 * buyTicket adds a ticket, enter trades it for plays, and play spends one of them plus the
 * machine's price. The helpers reach the holding through JackpotWorld::of, which starts the entry
 * count again on a new game day, so even a read can change it. One machine table feeds both the
 * list sent to clients and the draw. The buying, entering and playing handlers save the store
 * after they reply.
 */
#include "practice_server/minigames/jackpot_world.h"

#include <algorithm>
#include <array>
#include <limits>

#include "foundation/enums/reward_type.h"
#include "minigames/protocol/jackpot_world_records.h"
#include "practice_server/core/accounts.h"
#include "practice_server/core/server.h"
#include "practice_server/core/session.h"
#include "practice_server/lobby/game_day.h"
#include "practice_server/profile/profiles.h"

// Jackpot world: tickets bought with chips or tokens, three entries a day of three plays each, on three capsule
// machines whose prizes the server draws.
namespace zelk::practice {
namespace {

constexpr int32_t kTicketZelkPoints = 100;
constexpr int64_t kTicketChips = 1'000'000;
constexpr int64_t kTicketTokens = 5'000'000;

// One prize kind: its money, its range and its weight out of 100.
struct Prize {
    // The currency the prize is paid in; play passes it to earn and reads the balance of the same
    // currency back for the reply.
    REWARD_TYPE type;
    int64_t min;
    int64_t max;
    // The weights of one machine must add up to 100, because drawKind draws out of 100 and
    // subtracts them in turn.
    int weight;
};

// A machine: its price and its three prize kinds, the headline first.
struct Machine {
    REWARD_TYPE price;
    int64_t cost;
    std::array<Prize, 3> prizes;
};

// The order is part of the protocol: machineList sends the machines by position and play takes
// that position back as the request's index. Moving a machine changes what an index buys.
constexpr std::array kMachines{
    Machine{REWARD_TYPE::CHIP,
            1'000'000,
            {Prize{REWARD_TYPE::CHIP, 500'000, 500'000'000, 80}, Prize{REWARD_TYPE::GEM, 5, 50, 15},
             Prize{REWARD_TYPE::CHIP_2, 1'000'000, 10'000'000, 5}}},
    Machine{REWARD_TYPE::GEM,
            10,
            {Prize{REWARD_TYPE::CHIP, 2'000'000, 200'000'000, 80}, Prize{REWARD_TYPE::GEM, 10, 100, 15},
             Prize{REWARD_TYPE::ZELKPOINT, 100, 1'000, 5}}},
    Machine{REWARD_TYPE::CHIP_2,
            5'000'000,
            {Prize{REWARD_TYPE::CHIP_2, 2'000'000, 300'000'000, 80},
             Prize{REWARD_TYPE::CHIP, 1'000'000, 50'000'000, 15}, Prize{REWARD_TYPE::GEM, 10, 50, 5}}},
};

// The amount is one of eleven even steps across the range, each half as likely as the one below it.
constexpr int kSteps = 11;

// Winners shown before anyone has played.
constexpr std::array kFirstWinners{"달빛여왕", "AceHunter", "서울타짜", "Mina77", "행운의별", "Lucky9"};

// The records carry a currency as one byte, so the enum's number is narrowed here.
uint8_t code(REWARD_TYPE type) {
    return static_cast<uint8_t>(toInt(type));
}

// An account keeps no balance for some kinds of reward, and balance then gives null; such a kind
// is reported as 0.
int64_t balanceOf(Account& account, REWARD_TYPE money) {
    const int64_t* held = account.balance(money);
    return held ? *held : 0;
}

// Picks a prize kind by walking down the weights. With 80, 15 and 5, a pick of 90 is not below 80,
// becomes 10, and 10 is below 15, so the second kind wins. Picks 0 to 79 give the first kind and
// 95 to 99 the third.
size_t drawKind(Server& server, JackpotWorld& world, const Machine& machine) {
    // The exchange empties the stacked prize as it is read, so it decides one play and the next is
    // random again. It is capped at 2, the last place in prizes.
    if (world.stackedPrize) return std::min<size_t>(*std::exchange(world.stackedPrize, std::nullopt), 2);
    int pick = server.random().range(0, 100);
    for (size_t i = 0; i < machine.prizes.size(); ++i) {
        if (pick < machine.prizes[i].weight) return i;
        pick -= machine.prizes[i].weight;
    }
    // Reached only if the weights add up to less than the draw's range; with the table above the
    // loop has always returned before this.
    return machine.prizes.size() - 1;
}

// The bound is 2047 because the shares of the eleven steps, 1024, 512 and so on down to 1, add up
// to just that. A pick of 1600 leaves 576 after step 0 and 64 after step 1, and 64 is below 256,
// so it lands on step 2.
int64_t drawAmount(Server& server, const Prize& prize) {
    int pick = server.random().range(0, (1 << kSteps) - 1);
    int step = 0;
    // Step 0 takes half of the draws, step 1 a quarter, and so on.
    for (int half = 1 << (kSteps - 1); step < kSteps - 1 && pick >= half; ++step, half >>= 1) pick -= half;
    // The range is divided before it is multiplied. For 500,000 to 500,000,000 one step is
    // 49,950,000, so step 2 pays 100,400,000.
    return prize.min + (prize.max - prize.min) / (kSteps - 1) * step;
}

// Some record fields hold 32 bits where the server counts in 64. A value out of range stops at the
// nearest limit instead of wrapping round to a wrong sign.
int32_t narrowed(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

SC_RST_JACKPOTWORLD_INFO infoOf(JackpotWorld& world, const Account& account) {
    const JackpotWorldHolding& held = world.of(account);
    return {.IsUse_ = static_cast<uint8_t>(world.open ? 1 : 0),
            .BuyTicketByZelkPoint_ = kTicketZelkPoints,
            .BuyTicketByChips_ = kTicketChips,
            .BuyTicketByChips2_ = kTicketTokens,
            .TicketCount_ = held.tickets,
            .MaxEntryAvailableCount_ = JackpotWorld::kEntriesPerDay,
            .CurEntryAvailableCount_ = held.entries,
            .MaxSlotUsableCount_ = JackpotWorld::kPlaysPerEntry,
            .CurSlotUsableCount_ = held.plays};
}

// Built from constants alone, so it is the same for every player and does not depend on whether
// jackpot world is open.
SC_RST_JACKPOT_RANDOM_BOX_INFO machineList() {
    SC_RST_JACKPOT_RANDOM_BOX_INFO info{.IsUse_ = 1};
    for (size_t i = 0; i < kMachines.size(); ++i) {
        const Machine& machine = kMachines[i];
        RANDOM_BOX_REWARD_DATA_SHOW& show = info.Random_Box_Info_[i];
        show.IsUse_ = 1;
        show.NeedType_ = code(machine.price);
        show.NeedValue_ = machine.cost;
        for (size_t k = 0; k < machine.prizes.size(); ++k) {
            show.RewardType_[k] = code(machine.prizes[k].type);
            show.RewardValue_Min_[k] = machine.prizes[k].min;
            show.RewardValue_Max_[k] = machine.prizes[k].max;
        }
    }
    return info;
}

// The currency comes from the client as a raw byte. One that is not sold for falls to the default
// case and keeps NOT_USE, the same answer as when the world is closed, and nothing is paid.
SC_RST_JACKPOTWORLD_TICKET_BUY buyTicket(JackpotWorld& world, Account& account, uint8_t money) {
    using R = JACKPOTWORLD_BUY_RESULT;
    R result = R::NOT_USE;
    if (world.open) {
        switch (static_cast<REWARD_TYPE>(money)) {
            case REWARD_TYPE::CHIP:
                // The call to pay is both the check and the charge: it takes the price when it
                // succeeds, so it must run once per purchase.
                result = account.pay(REWARD_TYPE::CHIP, kTicketChips) ? R::SUCCEED : R::NOT_ENOUGH_CHIPS;
                break;
            case REWARD_TYPE::CHIP_2:
                result = account.pay(REWARD_TYPE::CHIP_2, kTicketTokens) ? R::SUCCEED : R::NOT_ENOUGH_CHIPS2;
                break;
            case REWARD_TYPE::ZELKPOINT:
                result = account.pay(REWARD_TYPE::ZELKPOINT, kTicketZelkPoints) ? R::SUCCEED : R::NOT_ENOUGH_ZELKPOINT;
                break;
            default: break;
        }
    }
    JackpotWorldHolding& held = world.of(account);
    if (result == R::SUCCEED) ++held.tickets;
    // The balances are read after the payment, so the reply shows what is left. A refusal carries
    // the unchanged balances and prices too.
    return {.Result_ = result,
            .CurZelkPoint_ = narrowed(account.zelkPoints),
            .CurChips_ = account.chips,
            .CurChips2_ = account.tokens,
            .BuyTicketByZelkPoint_ = kTicketZelkPoints,
            .BuyTicketByChips_ = kTicketChips,
            .BuyTicketByChips2_ = kTicketTokens,
            .TicketCount_ = held.tickets};
}

// Trades one ticket for a new set of plays. The order of the checks decides which refusal a player
// sees: someone with no ticket and no entries left is told about the ticket.
SC_RST_JACKPOTWORLD_TICKET_USE enter(Server& server, JackpotWorld& world, const Account& account) {
    using R = JACKPOTWORLD_USE_RESULT;
    JackpotWorldHolding& held = world.of(account);
    R result = R::SUCCEED;
    if (!world.open) {
        result = R::NOT_USE;
    } else if (held.plays > 0) {
        // Plays left from the last entry must be used up first. Since the plays are set below and
        // not added to, entering again would throw the rest away.
        result = R::IN_USE;
    } else if (held.tickets < 1) {
        result = R::NOT_ENOUGH_TICKET;
    } else if (held.entries >= JackpotWorld::kEntriesPerDay) {
        result = R::OVER_DAILY;
    } else {
        --held.tickets;
        ++held.entries;
        held.plays = JackpotWorld::kPlaysPerEntry;
    }
    // The time at which the entries start again: now plus what is left of the game day, in Unix
    // seconds.
    const int64_t now = server.unixSeconds();
    return {.Result_ = result,
            .TicketCount_ = held.tickets,
            .NextInitDate_ = narrowed(now + secondsLeftInGameDay(now)),
            .MaxEntryAvailableCount_ = JackpotWorld::kEntriesPerDay,
            .CurEntryAvailableCount_ = held.entries,
            .MaxSlotUsableCount_ = JackpotWorld::kPlaysPerEntry,
            .CurSlotUsableCount_ = held.plays};
}

// Plays a machine once. The success path leaves Result_ at the record's default and sets it only
// for refusals.
SC_RST_JACKPOT_RANDOM_BOX_USE play(Server& server, JackpotWorld& world, Account& account, int32_t index) {
    using R = JACKPOT_RANDOM_BOX_USE_RESULT;
    JackpotWorldHolding& held = world.of(account);
    // Rejects an index outside the table before it is used to read kMachines. This reply names no
    // price, as there may be no machine to take it from.
    if (!world.open || index < 0 || index >= static_cast<int32_t>(kMachines.size())) {
        return {.Result_ = R::NOT_USE, .SlotUsableCount_ = held.plays};
    }
    const Machine& machine = kMachines[index];
    SC_RST_JACKPOT_RANDOM_BOX_USE reply{.UseType_ = code(machine.price), .UseValue_ = machine.cost};
    // The plays are checked before pay is called, so a player without one is refused without being
    // charged.
    if (held.plays < 1) {
        reply.Result_ = R::NOT_ENOUGHT_TICKET;
    } else if (!account.pay(machine.price, machine.cost)) {
        reply.Result_ = R::NOT_ENOUGHT;
    } else {
        --held.plays;
        const Prize& prize = machine.prizes[drawKind(server, world, machine)];
        const int64_t amount = drawAmount(server, prize);
        // The prize is credited before the balance is read below, which makes ResultValue_ the
        // balance with the prize in it.
        account.earn(prize.type, amount);
        reply.BonusArray_[0] = {
            .RewardType_ = prize.type, .RewardValue_ = amount, .ResultValue_ = balanceOf(account, prize.type)};
        world.winners.push_front(account.nickname);
        // One name goes in and at most one comes out, so the list stops growing at the limit and
        // drops its oldest winner.
        if (world.winners.size() > DEFINE_VAL::JACKPOTWORLD_HIGHSCORE_COUNT) world.winners.pop_back();
    }
    // Read after the prize, so that a prize in the price's money shows the same balance in both fields.
    reply.UseResultValue_ = balanceOf(account, machine.price);
    reply.SlotUsableCount_ = held.plays;
    return reply;
}

// Each machine's list shows the same shared winners, newest first. Copying stops at the shorter of
// the two lengths, and places with no winner keep their default.
SC_RST_JACKPOTWORLD_HIGHSCORE highScores(const JackpotWorld& world) {
    SC_RST_JACKPOTWORLD_HIGHSCORE scores{};
    for (size_t list = 0; list < scores.HighScoreList_.size(); ++list) {
        JACKPOTWORLD_HIGH_SCORE_LIST& shown = scores.HighScoreList_[list];
        shown.JackpotWorldIndex_ = static_cast<uint8_t>(list);
        for (size_t i = 0; i < world.winners.size() && i < shown.Data_.size(); ++i) {
            shown.Data_[i].UserName_ = world.winners[i];
        }
    }
    return scores;
}

}  // namespace

// The winners live only in this object and begin with the made-up names each time it is built,
// while holdings_ refers straight into the store's section, so changes to a holding are there when
// the store is saved.
JackpotWorld::JackpotWorld(Server& server)
    : winners(kFirstWinners.begin(), kFirstWinners.end()),
      server_(server),
      holdings_(server.store().section<std::map<std::string, JackpotWorldHolding>>("jackpotWorld")) {}

// Looking up a new account creates its holding with the defaults, one ticket among them. The
// reference stays valid when other players are added, as a std::map does not move its entries.
JackpotWorldHolding& JackpotWorld::of(const Account& account) {
    JackpotWorldHolding& held = holdings_[account.id];
    const int64_t today = gameDay(server_.unixSeconds());
    // Only the entry count starts again. Tickets carry over, and so do unused plays, so an entry
    // begun before the day changed can still be finished after it.
    if (held.entryDay != today) {
        held.entryDay = today;
        held.entries = 0;
    }
    return held;
}

void installJackpotWorld(Server& server) {
    JackpotWorld& world = server.domain<JackpotWorld>();
    // The state and the machines come unasked with the first things a player is sent; the client never asks for
    // the machines.
    server.domain<FirstBatch>().sending.connect(server, [&world](Session& session) {
        session.send(infoOf(world, session.account()));
        session.send(machineList());
    });
    // The handlers keep a reference to the domain object, so it has to live as long as they can be
    // called.
    server.on<CS_REQ_JACKPOTWORLD_INFO>([&world](Session& session) { session.send(infoOf(world, session.account())); });
    server.on<CS_REQ_JACKPOTWORLD_TICKET_BUY>(
        [&server, &world](Session& session, const CS_REQ_JACKPOTWORLD_TICKET_BUY& request) {
            session.send(buyTicket(world, session.account(), request.RewardType_));
            server.store().save();
        });
    server.on<CS_REQ_JACKPOTWORLD_TICKET_USE>([&server, &world](Session& session) {
        session.send(enter(server, world, session.account()));
        server.store().save();
    });
    server.on<CS_REQ_JACKPOT_RANDOM_BOX_INFO>([](Session& session) { session.send(machineList()); });
    server.on<CS_REQ_JACKPOT_RANDOM_BOX_USE>(
        [&server, &world](Session& session, const CS_REQ_JACKPOT_RANDOM_BOX_USE& request) {
            session.send(play(server, world, session.account(), request.RandomBoxIndex_));
            server.store().save();
        });
    server.on<CS_REQ_JACKPOTWORLD_HIGHSCORE>([&world](Session& session) { session.send(highScores(world)); });
}

}  // namespace zelk::practice
