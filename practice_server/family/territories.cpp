// The territory battle: its schedule, told at each login, the map of territories and the families that reserved them.

#include <algorithm>
#include <array>
#include <set>

#include "family/protocol/city_war_records.h"
#include "family/protocol/family_replies.h"
#include "family/protocol/family_requests.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "practice_server/core/accounts.h"
#include "practice_server/family/family.h"
#include "practice_server/profile/profiles.h"

namespace zelk::practice {
namespace {

// Reservations are open; they close this long after a login, and the battle follows.
constexpr uint32_t kReservationsOpenFor = 2 * 3600 + 5 * 60 + 30;
// In seconds, like the other two spans. Together they make a visit's battle end 7530 + 1800 + 3600
// = 12930 seconds after it began.
constexpr uint32_t kWaitingFor = 30 * 60;
constexpr uint32_t kBattleLasts = 60 * 60;
// Each territory's grade, in the order of the types; the classes are mixed over the map.
constexpr std::array<uint8_t, DEFINE_VAL::MAX_TERRITORY_TYPE_COUNT> kGrades{1, 1, 1, 1, 2, 2, 1, 2, 2,
                                                                            3, 2, 3, 2, 1, 3, 3, 2, 3};
// Indexed by grade less one, so each grade must be 1, 2 or 3. If the number of territory types
// grew past the eighteen grades listed, the rest would be 0 and the index would fall before the
// array.
constexpr std::array<int64_t, 3> kGradeReserve{50'000'000, 10'000'000, 5'000'000};

SC_FM_RST_TERRITORY_LIST territoryList(Server& server) {
    SC_FM_RST_TERRITORY_LIST list{.IsUse_ = 1};
    const auto& families = familyBook(server).families;
    for (int n = 0; n < DEFINE_VAL::MAX_TERRITORY_TYPE_COUNT; ++n) {
        TERRITORY_DATA& territory = list.TerritoryData_[n];
        // Types count from 1 while the arrays count from 0. The owners' keys and the reservations
        // use the type, not n.
        territory.TerritoryType_ = static_cast<uint8_t>(n + 1);
        territory.TerritoryGrade_ = kGrades[n];
        // Goes round the games whose values lie below SLOT, so neither SLOT nor a later game gets
        // a territory.
        territory.GameType_ = static_cast<GAME_TYPE>(n % toInt(GAME_TYPE::SLOT));
        // The later of two territories of one grade is worth more. For n = 4 the grade is 2, so
        // the reserve is 10,000,000 + 4,000,000 = 14,000,000 and the daily share 1,400,000.
        territory.Reserve_ = kGradeReserve[kGrades[n] - 1] + int64_t{n} * 1'000'000;
        territory.DailyReserve_ = territory.Reserve_ / 10;
        territory.IsUse_ = 1;
        // The first robot families hold a territory each from an earlier battle, until a battle here decides.
        const PracticeFamily* owner = nullptr;
        // A recorded winner comes first, even one whose family has since closed: the territory is
        // then shown without an owner and does not fall back to a robot family.
        if (const auto won = familyBook(server).owners.find(std::to_string(n + 1));
            won != familyBook(server).owners.end()) {
            owner = familyById(server, won->second);
        } else if (n % 3 == 0 && static_cast<size_t>(n / 3) < families.size()) {
            // Every third territory goes to the next family in the book: n = 0 to the first, n = 3
            // to the second, n = 6 to the third.
            owner = &families[n / 3];
        }
        if (owner && !owner->closed) {
            territory.FamilyName_ = owner->name;
            territory.FamilyID_ = owner->id;
            territory.UploadMark_ = owner->mark;
        }
    }
    return list;
}

// Each visit sees a battle of its own: reservations open at the login, and the phases follow on their clock.
struct BattleOfThisVisit {
    // Zero means that the clock has not started; the first call of battleInfo in the visit sets
    // it.
    uint32_t readyUnix = 0;
};

// Works out the phase from the clock at each call and stores nothing but the starting time, so the
// schedule sent, the check on reservations and the timers agree with each other.
SC_FM_RST_BATTLE_INFO battleInfo(Server& server, Session& session) {
    const auto now = static_cast<uint32_t>(server.unixSeconds());
    // A reference into the session's state, so the assignment below lasts for the rest of the
    // visit.
    uint32_t& ready = session.state<BattleOfThisVisit>().readyUnix;
    if (ready == 0) ready = now;
    // With a start at 1,000,000, reservations close at 1,007,530, the battle begins at 1,009,330
    // and it ends at 1,012,930.
    const uint32_t waiting = ready + kReservationsOpenFor;
    const uint32_t start = waiting + kWaitingFor;
    const uint32_t end = start + kBattleLasts;
    // A phase begins exactly on its boundary: at now == waiting the status is already FBS_WATING.
    // The time left is therefore at least one second in each phase before the last.
    const FAMILY_BATTLE_STATUS status = now < waiting ? FAMILY_BATTLE_STATUS::FBS_READY
                                        : now < start ? FAMILY_BATTLE_STATUS::FBS_WATING
                                        : now < end   ? FAMILY_BATTLE_STATUS::FBS_RUNNING
                                                      : FAMILY_BATTLE_STATUS::FBS_FINISH;
    // The moment the present phase ends. After the battle it is now itself, which makes Left_Sec_
    // 0.
    const uint32_t next = status == FAMILY_BATTLE_STATUS::FBS_READY     ? waiting
                          : status == FAMILY_BATTLE_STATUS::FBS_WATING  ? start
                          : status == FAMILY_BATTLE_STATUS::FBS_RUNNING ? end
                                                                        : now;
    return {.BattleStatus_ = status,
            .BattleNumber_ = 1,
            .Start_UnixTime_ = start,
            .End_UnixTime_ = end,
            .Left_Sec_ = next - now,
            .Ready_UnixTime_ = ready,
            .Waiting_UnixTime_ = waiting};
}

bool reservationsOpen(Server& server, Session& session) {
    return battleInfo(server, session).BattleStatus_ == FAMILY_BATTLE_STATUS::FBS_READY;
}

// The best-ranked family that entered a territory takes it; the player hears of each that his family won, whose
// day's share of the amount goes to its budget, and the entries end with the battle.
void finishBattle(Server& server, Session& session) {
    FamilyBook& book = familyBook(server);
    // Taken for the types and the daily amounts; it is a copy, so the new owners written below do
    // not change it.
    const SC_FM_RST_TERRITORY_LIST territories = territoryList(server);
    const PracticeFamily* mine = familyOf(server, session.account().id);
    for (const TERRITORY_DATA& territory : territories.TerritoryData_) {
        PracticeFamily* winner = nullptr;
        for (PracticeFamily& family : book.families) {
            // A closed family cannot win, even if its entries are still in the book.
            if (family.closed || std::ranges::find(family.reserved, territory.TerritoryType_) == family.reserved.end())
                continue;
            // The lower rank number wins. The comparison is strict, so on equal ranks the family
            // that stands earlier in the book keeps the territory.
            if (!winner || rankOf(server, family) < rankOf(server, *winner)) winner = &family;
        }
        // A territory that nobody entered keeps the owner it had.
        if (!winner) continue;
        book.owners[std::to_string(territory.TerritoryType_)] = winner->id;
        winner->budget += territory.DailyReserve_;
        // Compares addresses, which relies on familyOf pointing into the same book. A family that
        // wins several territories is paid for each, and the player gets one message for each.
        if (winner == mine) {
            session.send(SC_FM_RST_TERRITORY_BATTLE_FINISH{.TerritoryType_ = territory.TerritoryType_,
                                                           .RewardType_ = REWARD_TYPE::CHIP,
                                                           .RewardValue_ = territory.DailyReserve_});
        }
    }
    // Must wait until all territories are decided, because one family's entries can count for
    // several of them.
    for (PracticeFamily& family : book.families) family.reserved.clear();
}

// Tells the visit each new phase as it comes, and the battle's outcome at its end.
void followBattle(Server& server, Session& session) {
    const SC_FM_RST_BATTLE_INFO info = battleInfo(server, session);
    // Ends the chain of timers. The call made after finishBattle returns here, so the outcome is
    // not worked out again by this chain.
    if (info.BattleStatus_ == FAMILY_BATTLE_STATUS::FBS_FINISH) return;
    // One timer per phase, set to the time left in it. The phase is read afresh from the clock
    // when the timer fires, and the next timer is set from there.
    server.timers().after(session, info.Left_Sec_, [&server, &session] {
        const SC_FM_RST_BATTLE_INFO now = battleInfo(server, session);
        session.send(now);
        if (now.BattleStatus_ == FAMILY_BATTLE_STATUS::FBS_FINISH) finishBattle(server, session);
        followBattle(server, session);
    });
}

// Fills the unused places with 0, which is no territory's type since those start at 1: entries 4
// and 7 become 4, 7, 0. Entries past the third are left out.
std::array<uint8_t, 3> reservedBy(const PracticeFamily& family) {
    std::array<uint8_t, 3> types{};
    std::copy_n(family.reserved.begin(), std::min(family.reserved.size(), types.size()), types.begin());
    return types;
}

// The same right governs both reserving and cancelling.
bool canReserve(const FamilyMember& member) {
    return member.status == FAMILY_MEMBER_STATUS::ZELK || member.status == FAMILY_MEMBER_STATUS::VICEZELK;
}

}  // namespace

void installTerritories(Server& server) {
    server.on<CS_FM_REQ_TERRITORY_LIST>([&server](Session& session) { session.send(territoryList(server)); });

    // Pages of ten in the order of the families' ranks; one page even when nobody reserved.
    server.on<CS_FM_REQ_TERRITORY_RESERVATION_FAMILY_LIST>([&server](Session& session) {
        std::vector<TERRITORY_RESERVATION_FAMILY> entries;
        for (const PracticeFamily& family : familyBook(server).families) {
            if (family.closed) continue;
            // One entry for each pair of family and territory, so a family with three reservations
            // appears three times.
            for (const uint8_t type : family.reserved) {
                entries.push_back({.TerritoryType_ = type,
                                   .PrevRank_ = rankOf(server, family),
                                   .FamilyName_ = family.name,
                                   .FamilyID_ = family.id,
                                   .UploadMark_ = family.mark});
            }
        }
        size_t at = 0;
        do {
            SC_FM_RST_TERRITORY_RESERVATION_FAMILY_INFO page;
            // Stops at a full page or at the last entry: 23 entries go out as 10, 10 and 3, and 20
            // as two pages with no empty one after them.
            while (at < entries.size() && page.Count_ < page.Family_.size())
                page.Family_[page.Count_++] = entries[at++];
            session.send(page);
        } while (at < entries.size());
        session.send(SC_RST_TERRITORY_RESERVATION_FAMILY_LIST_FINISH{});
    });

    server.on<CS_FM_REQ_TERRITORY_RESERVATION_LIST>([&server](Session& session) {
        const PracticeFamily* family = familyOf(server, session.account().id);
        session.send(SC_FM_RST_TERRITORY_RESERVATION_LIST{.TerritoryType_ =
                                                              family ? reservedBy(*family) : std::array<uint8_t, 3>{}});
    });

    // Three different territories, by a leader or vice leader of a family large enough.
    server.on<CS_FM_TERRITORY_RESERVATION>([&server](Session& session, const CS_FM_TERRITORY_RESERVATION& request) {
        PracticeFamily* family = familyOf(server, session.account().id);
        const FamilyMember* member = family ? family->member(session.account().id) : nullptr;
        // The set drops repeats, so its size shows them: 3, 3, 5 leaves two types out of three and
        // the request is not valid.
        const std::set<uint8_t> chosen(request.TerritoryType_.begin(), request.TerritoryType_.end());
        const bool valid =
            chosen.size() == request.TerritoryType_.size() && std::ranges::all_of(chosen, [](uint8_t type) {
                return type >= 1 && type <= DEFINE_VAL::MAX_TERRITORY_TYPE_COUNT;
            });
        SC_FM_RST_TERRITORY_RESERVATION reply;
        // Stands first because a player without a family has a null member; the later branches use
        // family without asking again.
        if (!member || !canReserve(*member)) {
            reply.Result_ = TERRITORY_RESERVATION_RESULT::NOT_AUTHORITY;
        } else if (!reservationsOpen(server, session)) {
            reply.Result_ = TERRITORY_RESERVATION_RESULT::NOT_RESERVE_TIME;
        } else if (!valid) {
            reply.Result_ = TERRITORY_RESERVATION_RESULT::NOT_TERRITORY;
        } else if (static_cast<int32_t>(family->members.size()) < kMinimumMembersToReserve) {
            reply.Result_ = TERRITORY_RESERVATION_RESULT::NOT_ENOUGH_MEMBER;
        } else {
            // Replaces the earlier choice and does not add to it, so a leader can change his mind
            // while reservations are open.
            family->reserved.assign(request.TerritoryType_.begin(), request.TerritoryType_.end());
        }
        // Tells what the family holds now, so a refused request gets the earlier choice back and
        // not the one just asked for.
        if (family) reply.TerritoryType_ = reservedBy(*family);
        session.send(reply);
    });

    // Costs the one who cancels.
    server.on<CS_FM_REQ_TERRITORY_RESERVATION_CANCEL>([&server](Session& session) {
        PracticeFamily* family = familyOf(server, session.account().id);
        const FamilyMember* member = family ? family->member(session.account().id) : nullptr;
        SC_FM_RST_TERRITORY_RESERVATION_CANCEL reply;
        if (!member || !canReserve(*member)) {
            reply.Result_ = TERRITORY_RESERVATION_RESULT::NOT_AUTHORITY;
        } else if (!reservationsOpen(server, session)) {
            reply.Result_ = TERRITORY_RESERVATION_RESULT::NOT_RESERVE_TIME;
        } else if (family->reserved.empty()) {
            reply.Result_ = TERRITORY_RESERVATION_RESULT::NOT_EXIST_RESERVATION;
        } else if (!session.account().pay(REWARD_TYPE::CHIP, kReservationCancelChips)) {
            reply.Result_ = TERRITORY_RESERVATION_RESULT::NOT_ENOUGH_CHIP;
        } else {
            // Drops all of the family's entries; a single territory cannot be given up alone.
            family->reserved.clear();
        }
        session.send(reply);
    });

    // The war between families is not held here: its switch is off, and the map's areas end at once.
    server.on<CS_CW_REQ_INFO>([](Session& session) { session.send(SC_CW_RST_INFO{}); });
    server.on<CS_CW_REQ_AREA_INFO>([](Session& session) {
        session.send(Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_AREA_INFO_FINISH>{});
    });

    server.on<CS_FM_REQ_BATTLE_INFO>([&server](Session& session) { session.send(battleInfo(server, session)); });
    server.domain<FirstBatch>().sending.connect(server, [&server](Session& session) {
        // Starts this visit's clock, unless a request has already done so, and followBattle then
        // counts from the same start.
        session.send(battleInfo(server, session));
        followBattle(server, session);
    });
}

}  // namespace zelk::practice
