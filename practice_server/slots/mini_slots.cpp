/*
 * Runs three lobby slots, each with its own jackpot, and a table slot staked in gems.
 * installMiniSlots wires the requests to one MiniSlots object, whose jackpots, seated players and
 * winners are shared by all sessions. A lobby spin checks the request, takes the stake, feeds the
 * jackpot, takes a queued outcome or rolls one, pays it and announces a win; the table slot goes
 * the same way without jackpot or winners. Free spins live in the player's profile, where the shop
 * purchase adds them and the free-spin slot uses them up. A timer that renews itself broadcasts
 * the regulars' wins.
 */
#include "practice_server/slots/mini_slots.h"

#include <algorithm>
#include <array>

#include "lobby/etc/etc_records.h"
#include "practice_server/core/session.h"
#include "practice_server/events/period_event.h"
#include "practice_server/profile/profiles.h"
#include "practice_server/shop/catalogue.h"
#include "profile/protocol/own_info_records.h"
#include "slots/protocol/mini_slot_records.h"

namespace zelk::practice {
namespace {

// The weights below add up to 1,329, so one group wins about 13.3% of spins and three groups about
// 39.9%. Symbols 2 to 10 pay back 9,100 bet units per 10,000 staked for any number of groups,
// because weights and stake grow together. A changed weight or pay moves that balance.
constexpr int kWeightOutOf = 10'000;
// Weights of the symbols 1 to 10 for one line group; the chance of a win grows with the groups played.
constexpr std::array<int, 11> kWeights{0, 1, 2, 6, 10, 20, 30, 60, 100, 300, 800};
// Bet units won by a symbol, times the multiplier; symbol 1 wins the jackpot instead.
constexpr std::array<int64_t, 11> kPays{0, 0, 500, 150, 80, 50, 30, 15, 8, 4, 2};
// The table slot's weights out of 1,000, and its pays in bets.
constexpr int kInGameOutOf = 1'000;
// These add up to 172, so about 17% of table spins win. With the pays below, 1,000 spins return
// about 745 bets.
constexpr std::array<int, 11> kInGameWeights{0, 1, 3, 5, 8, 10, 15, 25, 25, 40, 40};
constexpr std::array<int64_t, 11> kInGamePays{0, 50, 25, 15, 10, 8, 5, 3, 3, 2, 2};
// The ranks that are announced to everyone as they are won.
constexpr int kAnnouncedRanks = 3;
// A jackpot takes this share of every stake.
constexpr int64_t kJackpotShare = 10;
// The shop's item that unlocks the free-spin slot (its second event list): its price after the sale, and its spins.
constexpr uint8_t kFreeSpinItem = 3;
constexpr int64_t kFreeSpinItemPrice = 10'000;
constexpr int32_t kFreeSpinsBought = 10;
constexpr uint8_t kBonusBought = 1;
// Players that the lobby's slots always have, besides those who sit at them.
constexpr int32_t kRegulars = 37;

// The reward is given for a bet value of 1,000 and is scaled to each slot's own when the winners
// are filled in.
struct Seed {
    const char* nickname;
    const char* date;
    int64_t reward;
};
// The first-rank winners of the last weeks, the latest first: more than the winners window shows.
constexpr std::array kSeedWinners{
    Seed{"행운의여신", "2026-12-27 21:14", 1'250'000}, Seed{"LuckyAce", "2026-12-26 18:02", 980'000},
    Seed{"밤하늘별", "2026-12-24 23:40", 1'120'000},   Seed{"Maple4", "2026-12-22 19:05", 1'040'000},
    Seed{"별빛여행자", "2026-12-20 14:31", 1'310'000}, Seed{"Orion99", "2026-12-18 22:47", 1'060'000},
    Seed{"황금손", "2026-12-15 10:12", 1'180'000},     Seed{"Comet56", "2026-12-11 20:58", 1'020'000}};

// The lobby's regulars win now and then, and the lobby domain tells everyone: the first a while after the server
// starts, then one at each interval, in turn.
constexpr double kFirstRegularWinAfter = 45;
constexpr double kRegularWinsEvery = 180;
struct RegularWin {
    const char* nickname;
    uint8_t rank;
    REWARD_TYPE type;
    int64_t value;
};
constexpr std::array kRegularWins{RegularWin{"LuckyAce", 3, REWARD_TYPE::CHIP, 150'000},
                                  RegularWin{"밤하늘별", 2, REWARD_TYPE::GEM, 1'000},
                                  RegularWin{"행운의여신", 4, REWARD_TYPE::CHIP_2, 80'000}};

// Each firing sets the next one, so a single call keeps the wins coming. The index is captured by
// value because the call has long returned when the timer fires; the remainder turns 0, 1, 2, 3
// into entries 0, 1, 2, 0.
void announceRegularWins(Server& server, double after, size_t next) {
    server.timers().after(server, after, [&server, next] {
        const RegularWin& win = kRegularWins[next % kRegularWins.size()];
        server.broadcast(SC_RST_MINISLOT_WON_USER{.WonUser_ = {.Rank_ = win.rank,
                                                               .Multiplication_ = 1,
                                                               .UserID_ = win.nickname,
                                                               .RegDate_ = "2026-12-29",
                                                               .RewardType_ = win.type,
                                                               .RewardValue_ = win.value}});
        announceRegularWins(server, kRegularWinsEvery, next + 1);
    });
}

// The free-spin slot accepts just the pair 3 and 3, though spin charges one bet value for it. The
// other slots take 1 to 3 groups at 1, 5 or 10 times, so the largest stake in slot 1 is 3 * 1,000
// * 10 = 30,000.
bool playable(const CS_REQ_SLOT_SPIN& request, bool freeSpin) {
    if (freeSpin) return request.Bet_ == 3 && request.Multiply_ == 3;
    const bool multiplier = request.Multiply_ == 1 || request.Multiply_ == 5 || request.Multiply_ == 10;
    return request.Bet_ >= 1 && request.Bet_ <= 3 && multiplier;
}

}  // namespace

MiniSlots::MiniSlots(Server& server) : server_(server) {
    const auto add = [this](Slot slot) {
        slot.jackpot = slot.jackpotBase;
        for (const Seed& seed : kSeedWinners) {
            // A seed of 1,250,000 becomes 2,500 in the gem slot, whose bet value is 2: 1,250,000 *
            // 2 / 1,000.
            EVENT_WON_USER winner{.Rank_ = 1,
                                  .Multiplication_ = 10,
                                  .UserID_ = seed.nickname,
                                  .RegDate_ = seed.date,
                                  .RewardType_ = slot.betType,
                                  .RewardValue_ = seed.reward * slot.betValue / 1000};
            // Appending keeps the seeds' order, latest first, which announce continues by adding
            // new winners at the front.
            slot.winners[0].push_back(winner);
        }
        slots_[slot.index] = std::move(slot);
    };
    add({.index = 1,
         .betType = REWARD_TYPE::CHIP,
         .betValue = 1000,
         .jackpotBase = 12'345'678,
         .goalMin = 10'000'000,
         .goalMax = 50'000'000});
    add({.index = 2,
         .betType = REWARD_TYPE::GEM,
         .betValue = 2,
         .jackpotBase = 24'680,
         .goalMin = 20'000,
         .goalMax = 100'000});
    add({.index = 6,
         .betType = REWARD_TYPE::CHIP,
         .betValue = 1000,
         .jackpotBase = 3'456'789,
         .goalMin = 3'000'000,
         .goalMax = 9'000'000,
         .freeSpin = true});
}

// Null for an index that no slot has. The index comes straight from the client, so callers have to
// test the result.
MiniSlots::Slot* MiniSlots::slot(uint8_t index) {
    const auto found = slots_.find(index);
    return found == slots_.end() ? nullptr : &found->second;
}

// Symbols past the last rank share that rank. A loss (0) would come out as rank 1, so this is to
// be called for wins only.
int MiniSlots::rankOf(uint8_t winIndex) {
    return std::clamp<int>(winIndex, 1, slots::PRIZE_RANKS);
}

// The jackpot symbol gives 0 here, as spin pays it from the slot's own jackpot. A symbol beyond
// the table also pays nothing.
int64_t MiniSlots::payOf(uint8_t winIndex) {
    return winIndex < kPays.size() ? kPays[winIndex] : 0;
}

int64_t MiniSlots::inGamePayOf(uint8_t winIndex) {
    return winIndex < kInGamePays.size() ? kInGamePays[winIndex] : 0;
}

SC_RST_SLOT_INFO MiniSlots::information() const {
    SC_RST_SLOT_INFO info;
    size_t entry = 0;
    for (const auto& [index, slot] : slots_) {
        // Slots fill SlotInfo_ without gaps, one after another, and carry their index along;
        // JackpotInfo_ below is addressed by the index itself, so slot 6 goes to entry 5 there.
        SLOT_INFO_DATA& data = info.SlotInfo_[entry++];
        data.SlotIndex_ = index;
        data.BetType_ = slot.betType;
        data.BetValue_ = slot.betValue;
        data.Jackpot_ = slot.jackpot;
        // Prizes are shown for a single bet value: symbol 2 in slot 1 shows 500 * 1,000 = 500,000.
        // Entry 1 is left for the jackpot, which has no fixed pay.
        for (size_t rank = 2; rank < kPays.size(); ++rank) {
            data.PrizeType_[rank] = slot.betType;
            data.PrizeValues_[rank] = kPays[rank] * slot.betValue;
        }
        data.PrizeType_[1] = slot.betType;
        data.PrizeValues_[1] = slot.jackpot;
        info.JackpotInfo_[index - 1] = {.GoalMin_ = slot.goalMin, .GoalMax_ = slot.goalMax};
    }
    return info;
}

SC_MINISLOT_PRIZE_INFO MiniSlots::prizes() {
    SC_MINISLOT_PRIZE_INFO info;
    constexpr std::array kNames{"JACKPOT", "777", "BAR BAR BAR", "BAR BAR", "BAR"};
    // WonIndex_ counts from 1 while the array counts from 0, so JACKPOT is number 1.
    for (size_t rank = 0; rank < kNames.size(); ++rank) {
        info.Data_[rank] = {
            .WonIndex_ = static_cast<uint8_t>(rank + 1), .ItemName_ = kNames[rank], .RewardType_ = REWARD_TYPE::CHIP};
    }
    return info;
}

SC_RST_SLOT_WON_USER_LIST MiniSlots::winnersOf(uint8_t index) const {
    SC_RST_SLOT_WON_USER_LIST list{.SlotIndex_ = index};
    const auto found = slots_.find(index);
    if (found == slots_.end()) return list;
    for (int rank = 0; rank < slots::PRIZE_RANKS; ++rank) {
        const auto& winners = found->second.winners[rank];
        // The limit matters for the first rank, whose seeded list is longer than the reply's
        // array. A shorter list leaves the remaining entries at their defaults.
        std::copy_n(winners.begin(), std::min<size_t>(winners.size(), slots::WON_USER_LIST_COUNT),
                    list.WonUserList_[rank].WonUserList_.begin());
    }
    return list;
}

void MiniSlots::enter(Session& session, uint8_t index) {
    Slot* entered = slot(index);
    // An unknown slot is still answered, with the user count left at its default.
    SC_RST_SLOT_ENTER reply{.SlotIndex_ = index};
    if (entered) {
        entered->players.insert(session.account().id);
        // With one player seated in slot 2 the count is 37 + 2 * 11 + 1 = 60. The spin reply uses
        // the same sum, and the two must agree or the number would jump between messages.
        reply.CurUser_Count_ = kRegulars + index * 11 + static_cast<int32_t>(entered->players.size());
    }
    session.send(reply);
}

void MiniSlots::leave(Session& session, uint8_t index) {
    if (Slot* left = slot(index)) left->players.erase(session.account().id);
}

// Takes the oldest queued outcome, or gives an empty one. The caller can't tell an empty queue
// from a queued loss by the result, so it has to look at the queue beforehand.
MiniSlots::Outcome MiniSlots::draw(std::deque<Outcome>& queued) {
    if (queued.empty()) return {};
    // A copy, because pop_front destroys the element that front refers to.
    const Outcome next = queued.front();
    queued.pop_front();
    return next;
}

// Every refusal returns before the free spin is used or the jackpot grows, and still reports the
// current balances.
SC_RST_SLOT_SPIN MiniSlots::spin(Session& session, const CS_REQ_SLOT_SPIN& request) {
    Account& account = session.account();
    Slot* played = slot(request.SlotIndex_);
    Profile& profile = profileOf(server_, account);
    SC_RST_SLOT_SPIN reply;
    // Reads the account at the moment it is called, so on a completed spin it must run after the
    // reward is earned.
    const auto balances = [&] {
        reply.CurGem_ = account.gems;
        reply.CurChip_ = account.chips;
        reply.CurToken_ = account.tokens;
        // The client takes the reply's coupons as its own count, as it does the other balances.
        reply.CurCoupon_ = server_.domain<PeriodEvent>().of(account).coupons;
        reply.CurUser_Count_ =
            played ? kRegulars + played->index * 11 + static_cast<int32_t>(played->players.size()) : 0;
    };
    if (!played || !playable(request, played->freeSpin) || (played->freeSpin && profile.slotFreeSpins < 1)) {
        reply.Result_ = SLOT_SPIN_RESULT::ETC;
        balances();
        return reply;
    }
    reply.BetType_ = played->betType;
    // Two groups at 5 times in slot 1 cost 2 * 1,000 * 5 = 10,000.
    const int64_t stake = played->freeSpin ? played->betValue : request.Bet_ * played->betValue * request.Multiply_;
    if (!account.pay(played->betType, stake)) {
        reply.Result_ = SLOT_SPIN_RESULT::NOT_ENOUGH_VALUE;
        balances();
        return reply;
    }
    // Counted down only after the stake is paid, so a player who is short of chips keeps the free
    // spin.
    if (played->freeSpin) --profile.slotFreeSpins;
    reply.BetValue_ = stake;
    // The stake of 10,000 adds 1,000. The minimum of 1 is for the gem slot, where a stake of 2
    // divided by 10 would add nothing. Growing before the draw puts the winner's own share into
    // the jackpot won.
    played->jackpot += std::max<int64_t>(1, stake / kJackpotShare);

    // Noted before draw, which may take the last entry. Testing the queue afterwards would roll
    // over a queued outcome.
    const bool queued = !queued_.empty();
    Outcome outcome = draw(queued_);
    if (!queued) {
        const int groups = played->freeSpin ? 1 : request.Bet_;
        // Each symbol takes its weight off the roll, and the one that brings it below zero wins.
        // With one group, a roll of 5 goes to 4, 2 and -4, which is symbol 3; a roll of 1,329 or
        // more passes all ten and loses.
        int roll = server_.random().range(0, kWeightOutOf);
        for (uint8_t symbol = 1; symbol < kWeights.size(); ++symbol) {
            roll -= kWeights[symbol] * groups;
            if (roll < 0) {
                outcome.winIndex = symbol;
                break;
            }
        }
    }
    const uint8_t multiplier = played->freeSpin ? 1 : request.Multiply_;
    int64_t reward = 0;
    if (outcome.winIndex == 1) {
        // The jackpot is paid as it stands, without the multiplier, and has to be read before the
        // reset. The reply and the broadcast then carry the reset value.
        reward = played->jackpot;
        played->jackpot = played->jackpotBase;
    } else {
        // Symbol 5 in slot 1 at 5 times pays 50 * 1,000 * 5 = 250,000. The number of groups raises
        // the chance, not the pay.
        reward = payOf(outcome.winIndex) * played->betValue * multiplier;
    }
    account.earn(played->betType, reward);

    reply.WinIndex_ = outcome.winIndex;
    reply.RewardType_ = reward > 0 ? played->betType : REWARD_TYPE{};
    reply.RewardValue_ = reward;
    reply.Jackpot_ = played->jackpot;
    balances();
    if (reward > 0) announce(*played, account.nickname, outcome.winIndex, multiplier, reward);
    return reply;
}

// Records a win and tells every session. It must run after the jackpot is settled, since both
// broadcasts read the slot's current value.
void MiniSlots::announce(Slot& slot, const std::string& nickname, uint8_t winIndex, uint8_t multiplier,
                         int64_t reward) {
    const int rank = rankOf(winIndex);
    EVENT_WON_USER winner{.Rank_ = static_cast<uint8_t>(rank),
                          .Multiplication_ = multiplier,
                          .UserID_ = nickname,
                          .RegDate_ = "2026-12-29",
                          .RewardType_ = slot.betType,
                          .RewardValue_ = reward};
    auto& list = slot.winners[rank - 1];
    list.push_front(winner);
    // One out for each one in: a short list grows up to the window's size, while the longer seeded
    // list keeps its length.
    if (list.size() > slots::WON_USER_LIST_COUNT) list.pop_back();
    if (rank <= kAnnouncedRanks) {
        server_.broadcast(SC_RST_SLOT_WON_USER{.SlotIndex_ = slot.index, .Jackpot_ = slot.jackpot, .WonUser_ = winner});
    }
    SC_SLOT_JACKPOT jackpots;
    // All slots' jackpots go out together, each at its index less one. Ranks too low for the
    // winner's broadcast still send these.
    for (const auto& [index, each] : slots_) jackpots.Jackpots_[index - 1] = each.jackpot;
    server_.broadcast(jackpots);
}

SC_RST_INGAMESLOT_SPIN MiniSlots::spinInGame(Session& session, const CS_REQ_INGAMESLOT_SPIN& request) {
    Account& account = session.account();
    SC_RST_INGAMESLOT_SPIN reply{.BetType_ = REWARD_TYPE::GEM, .BetValue_ = request.Bet_};
    const bool inRange =
        request.BetType_ == REWARD_TYPE::GEM && request.Bet_ >= kInGameMinBet && request.Bet_ <= kInGameMaxBet;
    // The range is tested first, so a bet outside it never reaches pay. A refused spin skips the
    // draw, leaving any queued outcome for the next one, and still returns the balances.
    if (!inRange || !account.pay(REWARD_TYPE::GEM, request.Bet_)) {
        reply.Result_ = 1;
    } else {
        const bool queued = !queuedInGame_.empty();
        Outcome outcome = draw(queuedInGame_);
        if (!queued) {
            int roll = server_.random().range(0, kInGameOutOf);
            // The loop has to stop at the first symbol found, because the roll stays negative and
            // later symbols would replace it. A roll of 5 goes to 4, 1 and -4: symbol 3, which
            // pays 15 bets.
            for (uint8_t symbol = 1; symbol < kInGameWeights.size() && outcome.winIndex == 0; ++symbol) {
                roll -= kInGameWeights[symbol];
                if (roll < 0) outcome.winIndex = symbol;
            }
        }
        const int64_t reward = inGamePayOf(outcome.winIndex) * request.Bet_;
        account.earn(REWARD_TYPE::GEM, reward);
        reply.WinIndex_ = outcome.winIndex;
        reply.RewardType_ = reward > 0 ? REWARD_TYPE::GEM : REWARD_TYPE{};
        reply.RewardValue_ = reward;
    }
    reply.CurGem_ = account.gems;
    reply.CurChip_ = account.chips;
    return reply;
}

void installMiniSlots(Server& server) {
    // The handlers run long after this function returns. Their captures refer to the domain object
    // itself, not to this local name, so that object has to live as long as they can be called.
    MiniSlots& slots = server.domain<MiniSlots>();
    if (server.options().announces) announceRegularWins(server, kFirstRegularWinAfter, 0);
    server.on<CS_REQ_SLOT_INFO>([&slots](Session& session) {
        session.send(slots.information());
        session.send(MiniSlots::prizes());
    });
    server.on<CS_REQ_SLOT_WON_USER_LIST>([&slots](Session& session, const CS_REQ_SLOT_WON_USER_LIST& request) {
        session.send(slots.winnersOf(request.SlotIndex_));
    });
    server.on<CS_REQ_SLOT_ENTER>(
        [&slots](Session& session, const CS_REQ_SLOT_ENTER& request) { slots.enter(session, request.SlotIndex_); });
    // A leave is answered by nothing.
    server.on<CS_REQ_SLOT_LEAVE>(
        [&slots](Session& session, const CS_REQ_SLOT_LEAVE& request) { slots.leave(session, request.SlotIndex_); });
    server.on<CS_REQ_SLOT_SPIN>(
        [&slots](Session& session, const CS_REQ_SLOT_SPIN& request) { session.send(slots.spin(session, request)); });
    server.on<CS_REQ_INGAMESLOT_INFO>([](Session& session) {
        session.send(SC_RST_INGAMESLOT_INFO{.SlotInfo_ = {.OnOff_ = 1,
                                                          .BetType_ = REWARD_TYPE::GEM,
                                                          .MinBet_ = MiniSlots::kInGameMinBet,
                                                          .MaxBet_ = MiniSlots::kInGameMaxBet}});
    });
    server.on<CS_REQ_INGAMESLOT_SPIN>([&slots](Session& session, const CS_REQ_INGAMESLOT_SPIN& request) {
        session.send(slots.spinInGame(session, request));
    });
    // The free spins of the shop's slot item, paid in ZelkPoint; the client learns the new count as a bonus.
    server.on<CS_REQ_BUY_ITEM>([&server](Session& session, const CS_REQ_BUY_ITEM& request) {
        // The same request buys the bank's passes of the list.
        if (sellBankPass(server, session, request.ItemSeq_)) return;
        Account& account = session.account();
        SC_RST_BUY_ITEM reply{.NeedValueType_ = REWARD_TYPE::ZELKPOINT};
        // The item number is tested first, so that an unknown item costs nothing.
        const bool bought =
            request.ItemSeq_ == kFreeSpinItem && account.pay(REWARD_TYPE::ZELKPOINT, kFreeSpinItemPrice);
        reply.Result_ = bought ? 0 : 1;
        reply.UseValue_ = bought ? kFreeSpinItemPrice : 0;
        reply.ResultValue_ = account.zelkPoints;
        session.send(reply);
        // The refusal has already been sent at this point; only a paid purchase goes on to change
        // the profile.
        if (!bought) return;
        Profile& profile = profileOf(server, account);
        profile.slotFreeSpins += kFreeSpinsBought;
        session.send(SC_RST_MYINFO_2{.ZelkPoint_ = account.zelkPoints, .Chip2_ = account.tokens});
        // Both values carry the new total, not the spins just bought: a player with 4 left is sent
        // 14.
        session.send(SC_RECEIVE_BONUS{.Reason_ = kBonusBought,
                                      .Data_ = {.RewardType_ = REWARD_TYPE::SLOT_FREE_SPIN,
                                                .RewardValue_ = profile.slotFreeSpins,
                                                .ResultValue_ = profile.slotFreeSpins}});
    });
    // The lobby domain's own spin: the stake in the player's gems, a symbol drawn as the lobby's slots draw.
    server.on<CS_REQ_MINISLOT_SPIN>([](Session& session, const CS_REQ_MINISLOT_SPIN& request) {
        Account& account = session.account();
        SC_RST_MINISLOT_SPIN reply{.Multiplication_ = request.Multiplication};
        // A stake of zero or less is refused without calling pay. The balances below are read
        // after the payment, so they already show it.
        reply.Result_ = request.BetAmount_ > 0 && account.pay(REWARD_TYPE::GEM, request.BetAmount_) ? 0 : 1;
        reply.LeftGem_ = account.gems;
        reply.CurChip_ = account.chips;
        session.send(reply);
    });
}

}  // namespace zelk::practice
