// The war's clock and map: the current state as each family sees it, soldiers bought and moved, the turn's end with its
// battles and rewards, lucky events, and the robot families' own turns.

#include "practice_server/territory/war.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "family/protocol/city_war_requests.h"
#include "family/protocol/family_requests.h"

namespace zelk::practice {
namespace {

using Result = CITYWAR_ACTION_RESULT;

constexpr size_t kHistoryKept = 2'000;
constexpr int kLuckyBoxesOnMap = 3;
constexpr int64_t kLuckyBoxGold = 3'000;
// Soldiers on each start area of the first robot family; startWar adds 5 for every family after
// it, so the eighth begins with 40 + 5 * 7 = 75 on each of its two areas.
constexpr int32_t kRobotFirstSoldiers = 40;
constexpr int64_t kRobotCityGold = 100'000;
// Where the robot families stand when a war starts, two areas each.
constexpr std::array<std::array<uint8_t, 2>, 8> kRobotStarts = {
    {{1, 2}, {6, 7}, {15, 22}, {14, 21}, {42, 43}, {47, 48}, {26, 27}, {10, 11}}};

// Narrows a 64-bit amount by pinning it to the nearest limit: 3,000,000,000 becomes 2,147,483,647
// instead of turning negative.
int32_t clampInt(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Gives two results: the account's family through `family`, and its member entry as the return
// value. Both are null for an account without a family, so handlers test the family before they
// read the member's status.
const FamilyMember* memberOf(Server& server, const std::string& accountId, PracticeFamily** family) {
    *family = familyOf(server, accountId);
    return *family ? (*family)->member(accountId) : nullptr;
}

// Keeps one entry per reward type: gold of 3,000 and then 500 ends as a single entry of 3,500.
// Zero amounts add no entry, so they take no slot in the turn's record.
void addReward(std::vector<CITYWAR_AREA_REWARD_DATA>& rewards, REWARD_TYPE type, int64_t value) {
    if (value == 0) return;
    const auto found = std::ranges::find(rewards, type, &CITYWAR_AREA_REWARD_DATA::RewardType_);
    if (found != rewards.end()) {
        found->RewardValue_ += value;
    } else {
        rewards.push_back({type, value});
    }
}

}  // namespace

std::string familyNameOf(Server& server, int32_t familyId) {
    const PracticeFamily* family = familyById(server, familyId);
    return family ? family->name : std::string();
}

// Picks up the stored war where it stood. A new one begins if none was ever started, or if the
// stored map has a different number of areas than this build. The extra element is index 0, which
// is no area: in moves, 0 stands for the reserve.
TerritoryWar::TerritoryWar(Server& server)
    : server_(server), book_(server.store().section<WarBook>("territory")), random_(server.options().seed) {
    server.sessionEnded.connect(server, [this](Session& session) {
        // A session that ended before its login has no account to remove.
        if (session.loggedIn()) watching.erase(session.account().id);
    });
    if (book_.warSeq == 0 || book_.areas.size() != kWarAreaCount + 1u) {
        startWar();
    } else {
        schedule();
    }
}

Ref<Session> TerritoryWar::sessionOf(const std::string& accountId) {
    const Account* account = server_.accounts().find(accountId);
    return account ? server_.sessionOf(*account) : Ref<Session>();
}

// Finds a family's war record and adds one on first use, so even a lookup can write to the book.
// Null for ids of 0 or less, which lets callers pass the owner of an empty area directly, and for
// an unknown or closed family that has no record yet. A record already in the book is returned
// without asking whether the family has closed since.
WarFamily* TerritoryWar::family(int32_t id) {
    if (id <= 0) return nullptr;
    const auto found = std::ranges::find(book_.families, id, &WarFamily::id);
    if (found != book_.families.end()) return &*found;
    const PracticeFamily* known = familyById(server_, id);
    if (!known || known->closed) return nullptr;
    return &book_.families.emplace_back(
        WarFamily{.id = id, .cityGold = known->robots ? kRobotCityGold : kFirstCityGold});
}

// Numbers accounts from 1 in the order they are first asked for; an account met before keeps its
// number. The size is read before the insertion, so the first account gets 0 + 1 = 1.
int32_t TerritoryWar::userIndexOf(const std::string& id) {
    auto [found, added] = book_.userIndex.try_emplace(id, static_cast<int32_t>(book_.userIndex.size() + 1));
    return found->second;
}

// The reverse of userIndexOf, by a search through the whole map. Empty when no account has that
// number.
std::string TerritoryWar::personAt(int32_t userIndex) const {
    for (const auto& [id, index] : book_.userIndex) {
        if (index == userIndex) return id;
    }
    return {};
}

// Resets the map, the orders and the per-war figures of every family, then puts the robot families
// on their start areas. City gold is left alone and carries over from war to war, and so does
// lastSeq, which keeps sequence numbers from repeating. It tells no client; endTurn does that.
void TerritoryWar::startWar() {
    const int64_t now = server_.unixSeconds();
    book_.warSeq += 1;
    book_.status = static_cast<uint8_t>(CITYWAR_STATUS::CWS_RUNNING);
    book_.startUnix = now;
    // The end is fixed here, but resolveTurn times each following turn from the clock at that
    // moment. Turns that resolve late therefore use up war time, and the war may close after fewer
    // than kTurnsAWar turns.
    book_.endUnix = now + int64_t{kTurnsAWar} * kTurnSeconds;
    book_.turn = 1;
    book_.nextTurnUnix = now + kTurnSeconds;
    book_.areas.assign(kWarAreaCount + 1u, WarArea{});
    book_.moves.clear();
    book_.lends.clear();
    history.clear();
    for (WarFamily& each : book_.families) {
        each.soldiers = 0;
        each.partner = 0;
        each.asked = 0;
        each.askedOf = 0;
        // Two groups of three: slots 0 to 2 add up over the war, slots 3 to 5 hold the last turn.
        // Within a group the order is chips, soldiers, city gold.
        each.rewards.assign(6, 0);
    }
    size_t start = 0;
    for (const PracticeFamily& robots : familyBook(server_).families) {
        // `start` moves on only for a family that gets a place, so closed families leave no gap
        // among the starts. Robot families beyond the eighth begin without land, and robotsAct
        // lets them settle from their reserve.
        if (!robots.robots || robots.closed || start == kRobotStarts.size()) continue;
        // Called for its effect: the family gets its war record, with its first city gold, if it
        // has none.
        family(robots.id);
        for (const uint8_t index : kRobotStarts[start]) {
            area(index) = {.owner = robots.id, .soldiers = kRobotFirstSoldiers + 5 * static_cast<int32_t>(start)};
        }
        ++start;
    }
    // Comes after the robots are placed, because boxes go on areas without an owner.
    placeLuckyBoxes();
    schedule();
}

// Opens the pause between two wars, which lasts as long as one turn. Owners and soldiers stay on
// the map for clients to see until startWar wipes them. With the status no longer running, endTurn
// starts a war the next time it fires instead of resolving a turn.
void TerritoryWar::endWar() {
    book_.status = static_cast<uint8_t>(CITYWAR_STATUS::CWS_WAIT);
    book_.moves.clear();
    book_.lends.clear();
    book_.nextTurnUnix = server_.unixSeconds() + kTurnSeconds;
    server_.broadcast(statusChange());
    schedule();
}

SC_CW_STATUS_CHANGE TerritoryWar::statusChange() const {
    SC_CW_STATUS_CHANGE change{.Status_ = static_cast<CITYWAR_STATUS>(book_.status)};
    change.Schedule_[0] = {.WarSeq_ = book_.warSeq,
                           .StartUnix_ = static_cast<uint32_t>(book_.startUnix),
                           .EndUnix_ = static_cast<uint32_t>(book_.endUnix),
                           .TurnSec_ = kTurnSeconds};
    return change;
}

// Sets the timers from nextTurnUnix in the book, so the clock survives a restart: if the turn
// should have ended 600 seconds ago, the delay is 0 rather than negative. Whoever changes
// nextTurnUnix has to call this afterwards. The old timers are cancelled first, so a turn cannot
// end twice.
void TerritoryWar::schedule() {
    turnTimer_.cancel();
    luckyTimer_.cancel();
    const double left = static_cast<double>(std::max<int64_t>(0, book_.nextTurnUnix - server_.unixSeconds()));
    turnTimer_ = server_.timers().after(server_, left, [this] { endTurn(); });
    // The lucky event falls half a turn before the turn's end. With less than that left, as after
    // a restart late in the turn, the moment has passed and this turn goes without one.
    if (book_.status != static_cast<uint8_t>(CITYWAR_STATUS::CWS_RUNNING) || left < kTurnSeconds / 2.0) return;
    luckyTimer_ = server_.timers().after(server_, left - kTurnSeconds / 2.0, [this] {
        // Read when the timer fires, so switching the events off also stops one that is already
        // scheduled.
        if (!luckyEvents) return;
        std::vector<uint8_t> held;
        for (uint8_t index = 1; index <= kWarAreaCount; ++index) {
            if (area(index).owner != 0 && area(index).soldiers > 0) held.push_back(index);
        }
        if (held.empty()) return;
        const uint8_t index = held[random_.range(0, static_cast<int>(held.size()))];
        const int32_t before = area(index).soldiers;
        // Between 1 and 30 percent of the garrison, but at least one soldier. With 40 soldiers and
        // 10 percent the change is 4, giving 44 or 36; with 5 soldiers the same 10 percent rounds
        // down to 0 and is raised to 1.
        const int32_t change =
            std::max(1, before * static_cast<int32_t>(1 + random_.range(0, static_cast<int>(30))) / 100);
        luckyEvent(index, random_.range(0, static_cast<int>(2)) == 0 ? before + change : before - change);
    });
}

// The turn timer's one target. A running war resolves its turn; in the pause a new war begins, and
// everybody is told here because startWar, which the constructor uses too, stays silent.
void TerritoryWar::endTurn() {
    if (book_.status == static_cast<uint8_t>(CITYWAR_STATUS::CWS_RUNNING)) return resolveTurn();
    startWar();
    server_.broadcast(statusChange());
}

// Sets an area's garrison to `after` and reports the old and new strength. Areas without an owner
// are left as they are.
void TerritoryWar::luckyEvent(uint8_t index, int32_t after) {
    WarArea& place = area(index);
    if (place.owner == 0) return;
    const int32_t before = place.soldiers;
    // A garrison that falls to 0 keeps its owner for now. resolveTurn takes the area away at the
    // turn's end unless that has changed by then.
    place.soldiers = std::max(0, after);
    addHistory({.area = index,
                .type = static_cast<uint8_t>(CITYWAR_HISTORY_TYPE::CWHT_RANDOM_LUCKY),
                .soldier1 = before,
                .soldier2 = place.soldiers});
    tellWatchers(SC_CW_RANDOM_LUCKY{.AreaIndex_ = index,
                                    .FamilyID_ = static_cast<uint8_t>(place.owner),
                                    .WarSeq_ = book_.warSeq,
                                    .LuckyType_ = CITYWAR_LUCKY_TYPE::CLT_SOLDIER_AREA,
                                    .BeforeValue_ = before,
                                    .AfterValue_ = place.soldiers});
}

// Tops the map up to three boxes; one that nobody has reached stays where it is and counts. The 20
// tries bound the search, so on a crowded map fewer than three may lie there until the next turn.
void TerritoryWar::placeLuckyBoxes() {
    int onMap = static_cast<int>(std::ranges::count(book_.areas, true, &WarArea::luckyBox));
    for (int tries = 0; onMap < kLuckyBoxesOnMap && tries < 20; ++tries) {
        const auto index = static_cast<uint8_t>(1 + random_.range(0, static_cast<int>(kWarAreaCount - 1)));
        if (area(index).luckyBox || area(index).owner != 0) continue;
        area(index).luckyBox = true;
        ++onMap;
    }
}

void TerritoryWar::addHistory(WarHistory entry) {
    // Moves draw from the same counter, so a history entry and a move cannot share a number, and a
    // cancel request can name its move by number alone.
    entry.seq = ++book_.lastSeq;
    history.push_back(std::move(entry));
    // One entry comes in and at most one goes out, so the list stays at 2,000 or fewer and the
    // oldest are lost first.
    if (history.size() > kHistoryKept) history.erase(history.begin());
}

// Reserve soldiers that no order has claimed yet. Orders take nothing from the reserve until the
// turn resolves, so they are subtracted here: 50 in reserve with a move of 20 and a loan of 10
// leaves 20. Soldiers on their way back are not counted, since they arrive at the turn's end.
int32_t TerritoryWar::freeReserve(int32_t familyId) {
    const WarFamily* own = family(familyId);
    if (!own) return 0;
    int32_t free = own->soldiers;
    for (const WarMove& move : book_.moves) {
        if (move.family == familyId && move.from == 0) free -= move.count;
    }
    for (const WarLend& lend : book_.lends) {
        if (lend.from == familyId) free -= lend.count;
    }
    return free;
}

// The net effect of this turn's orders on the reserve, as clients show it: 20 sent out, 15 called
// back and 10 lent make -15. A loan that the partner has promised to this family is not included.
int32_t TerritoryWar::reserveChange(int32_t familyId) {
    int32_t change = 0;
    for (const WarMove& move : book_.moves) {
        if (move.family != familyId) continue;
        if (move.from == 0) change -= move.count;
        if (move.to == 0) change += move.count;
    }
    for (const WarLend& lend : book_.lends) {
        if (lend.from == familyId) change -= lend.count;
    }
    return change;
}

// Soldiers in an area that can still be given orders; 0 for an area the family does not hold. A
// lucky event can cut the garrison after the orders were made, so the result may be negative: 10
// ordered out of 10, then 2 lost, gives -2. Further moves are then refused as well.
int32_t TerritoryWar::freeSoldiers(int32_t familyId, uint8_t index) {
    if (index == 0 || index > kWarAreaCount || area(index).owner != familyId) return 0;
    int32_t free = area(index).soldiers;
    for (const WarMove& move : book_.moves) {
        if (move.family == familyId && move.from == index) free -= move.count;
    }
    return free;
}

// The net effect of the family's own moves on an area, which may belong to somebody else: 30 sent
// against a neighbour show as +30 there. For the reserve use reserveChange, which also counts
// loans.
int32_t TerritoryWar::areaChange(int32_t familyId, uint8_t index) {
    int32_t change = 0;
    for (const WarMove& move : book_.moves) {
        if (move.family != familyId) continue;
        if (move.from == index) change -= move.count;
        if (move.to == index) change += move.count;
    }
    return change;
}

// The full state for a client that opens the panel, built on top of turnInfo's map. An id of 0,
// for a player without a family, still gets the map, with the family's own figures at 0.
SC_CW_CURRENT_INFO TerritoryWar::currentInfo(int32_t familyId) {
    const WarFamily* own = family(familyId);
    const int32_t partner = own ? own->partner : 0;
    SC_CW_CURRENT_INFO info{.MyFamilyID_ = own ? familyId : 0,
                            .UnionID_ = partner,
                            .WarSeq_ = book_.warSeq,
                            .Status_ = static_cast<CITYWAR_STATUS>(book_.status),
                            .SoldierCost_ = kSoldierCost,
                            .SoldierMoveMin_ = kSoldierMoveMin,
                            .NextTurnUnix_ = static_cast<uint32_t>(book_.nextTurnUnix),
                            .CurTurn_ = book_.turn,
                            .MyCityGold_ = own ? clampInt(own->cityGold) : 0,
                            .MySoldier_ = own ? own->soldiers : 0,
                            .ActionLimitSec_ = kActionLimitSeconds,
                            .Solider_Reserve_Move_ = own ? reserveChange(familyId) : 0};
    info.Schedule_[0] = {.WarSeq_ = book_.warSeq,
                         .StartUnix_ = static_cast<uint32_t>(book_.startUnix),
                         .EndUnix_ = static_cast<uint32_t>(book_.endUnix),
                         .TurnSec_ = kTurnSeconds};
    const SC_CW_RST_TURN_INFO map = turnInfo(familyId, {});
    info.AreaData_ = map.AreaData_;
    info.UnionInfo_ = map.UnionInfo_;
    for (const WarMove& move : book_.moves) {
        // One slot is enough, because the move handler accepts a single move out of the reserve
        // per turn.
        if (move.family == familyId && move.from == 0) info.ReservedMove_[0] = {move.seq, 0, move.to, move.count};
    }
    return info;
}

// The map as this family sees it, with the rewards of the turn just resolved. resolveTurn has
// already advanced the turn and its time when it calls this, so both describe the coming turn.
SC_CW_RST_TURN_INFO TerritoryWar::turnInfo(int32_t familyId, const std::vector<CITYWAR_AREA_REWARD_DATA>& rewards) {
    const WarFamily* own = family(familyId);
    const int32_t partner = own ? own->partner : 0;
    SC_CW_RST_TURN_INFO info{.SoldierCount_ = own ? own->soldiers : 0,
                             .NextTurnUnix_ = static_cast<uint32_t>(book_.nextTurnUnix),
                             .NextTurn_ = book_.turn,
                             .TurnSec_ = static_cast<int32_t>(kTurnSeconds)};
    // The budget comes from the family's own book, not from its war record, so it is separate from
    // city gold.
    if (const PracticeFamily* known = familyById(server_, familyId)) info.Budget_ = clampInt(known->budget);
    for (uint8_t index = 1; index <= kWarAreaCount; ++index) {
        const WarArea& place = area(index);
        CITYWAR_AREA_DATA& data = info.AreaData_[index];
        // Groups of seven in index order: areas 1 to 7 are group 1, 8 to 14 group 2, and 15 opens
        // group 3.
        data.AreaGroup_ = static_cast<uint8_t>(1 + (index - 1) / 7);
        data.AreaIndex_ = index;
        // A battle outranks ownership: an area fought over in the last resolution shows as at war
        // until the next one clears the flag.
        data.AreaStatus_ = place.battle       ? CITYWAR_AREA_STATUS::CWAS_WAR
                           : place.owner != 0 ? CITYWAR_AREA_STATUS::CWAS_OCCUPIED
                                              : CITYWAR_AREA_STATUS::CWAS_EMPTY;
        data.AreaNameIndex_ = index;
        data.IsLuckyBox_ = place.luckyBox ? 1 : 0;
        data.OwnerChangeHow_ = static_cast<CITYWAR_AREA_OWNER_CHANGE_HOW>(place.how);
        data.Owner_ = place.owner;
        data.FamilyName_ = familyNameOf(server_, place.owner);
        const auto near = warNeighbours(index);
        std::ranges::copy(near, data.NearAreaIndex_.begin());
        data.LandMark_ = warLandMark(index);
        const auto yields = warAreaRewards(index);
        std::ranges::copy(yields, data.Rewards_.begin());
        data.CurSoldier_ = place.soldiers;
        data.ResMoveSoldier_ = own ? areaChange(familyId, index) : 0;
        // The viewer's own areas and its partner's both carry the partner's id, which marks the
        // two as one side. Any other held area carries its holder's partner, and for an empty one
        // family(0) is null, so the field keeps its default.
        if (place.owner != 0 && (place.owner == familyId || place.owner == partner)) {
            data.UnionID_ = partner;
        } else if (const WarFamily* holder = family(place.owner)) {
            data.UnionID_ = holder->partner;
        }
    }
    // Rewards that do not fit are dropped from the end. resolveTurn has sorted them by then, so
    // chips are the last to be lost.
    for (size_t slot = 0; slot < rewards.size() && slot < info.Rewards_.size(); ++slot)
        info.Rewards_[slot] = rewards[slot];
    if (partner != 0) {
        // Slot 0 is the union that stands, slot 1 the request still waiting for the turn's end. A
        // family that has asked to part fills both.
        info.UnionInfo_[0] = {CITYWAR_UNION_STATUS::CUS_UNION, partner, familyNameOf(server_, partner)};
    }
    if (own && own->asked != 0) {
        info.UnionInfo_[1] = {static_cast<CITYWAR_UNION_STATUS>(own->asked), own->askedOf,
                              familyNameOf(server_, own->askedOf)};
    }
    return info;
}

// The garrison is shown to whoever asks, but the moves listed are the asking family's own, so
// nobody learns another family's plans. An index outside the map gets an answer without soldiers,
// and moves beyond the record's slots are left out.
SC_CW_RST_AREA_INFO_SOLDIER TerritoryWar::areaSoldiers(int32_t familyId, uint8_t index) {
    SC_CW_RST_AREA_INFO_SOLDIER info{.AreaIndex_ = index};
    if (index == 0 || index > kWarAreaCount) return info;
    info.SoldierCount_ = area(index).soldiers;
    size_t in = 0;
    size_t out = 0;
    for (const WarMove& move : book_.moves) {
        if (move.family != familyId) continue;
        const CITYWAR_MOVE_DATA data{move.seq, move.from, move.to, move.count};
        if (move.to == index && in < info.SoldierInputData_.size()) info.SoldierInputData_[in++] = data;
        if (move.from == index && out < info.SoldierMoveData_.size()) info.SoldierMoveData_[out++] = data;
    }
    return info;
}

// The turn's end, in this order: lent soldiers change hands; soldiers leave their areas; an area left empty has no
// owner; soldiers arrive and fight; lucky boxes open; holders are paid; unions form and part; robots plan the next
// turn.
void TerritoryWar::resolveTurn() {
    // Kept because book_.turn advances before the notices go out, and they name the turn that was
    // fought.
    const uint16_t resolved = book_.turn;
    std::map<int32_t, std::vector<CITYWAR_AREA_REWARD_DATA>> paid;
    // Players paid chips this turn: the turn's record, which names them, reaches them wherever they are, since the
    // game adds them to the balance from it.
    std::set<std::string> paidChips;
    std::vector<WarChatLine> notices;

    for (const WarLend& lend : book_.lends) {
        WarFamily* from = family(lend.from);
        WarFamily* to = family(lend.to);
        // Checks the partnership as it stands now. Unions change later in this method, so a loan
        // still arrives in the turn in which its union ends.
        if (!from || !to || from->partner != to->id) continue;
        // Loans are served in order from what is left: with 30 in reserve, two loans of 20 hand
        // over 20 and then 10.
        const int32_t count = std::min(lend.count, from->soldiers);
        from->soldiers -= count;
        to->soldiers += count;
        notices.push_back({.group = static_cast<uint8_t>(CITYWAR_CHAT_GROUP::CWCC_SUPPORT_INFO),
                           .family = from->id,
                           .toFamily = to->id,
                           .text = fmt::format("{}:{}:{}:{}", familyNameOf(server_, from->id),
                                               familyNameOf(server_, to->id), count, resolved)});
    }

    // These flags describe one resolution and are read by turnInfo and the move handler for the
    // whole turn after it, so they are cleared here and not at the end.
    for (WarArea& place : book_.areas) {
        place.how = static_cast<uint8_t>(CITYWAR_AREA_OWNER_CHANGE_HOW::CWGAH_NONE);
        place.battle = false;
    }
    // Arrivals by area, then by family, in the order the moves were made.
    std::map<uint8_t, std::vector<std::pair<int32_t, int32_t>>> arriving;
    // All departures are carried out before anybody arrives, so moves count as simultaneous. If
    // two neighbours send their whole garrisons at each other, the columns pass without a fight
    // and each walks into the area the other has left.
    for (const WarMove& move : book_.moves) {
        WarFamily* own = family(move.family);
        if (!own) continue;
        int32_t count = 0;
        if (move.from == 0) {
            count = std::min(move.count, own->soldiers);
            own->soldiers -= count;
        } else if (WarArea& source = area(move.from); source.owner == move.family) {
            // Limited to what is there, since a lucky event may have struck after the order: 36
            // ordered out of 40, then a drop to 30, sends 30.
            count = std::min(move.count, source.soldiers);
            source.soldiers -= count;
            addHistory({.area = move.from,
                        .type = static_cast<uint8_t>(CITYWAR_HISTORY_TYPE::CWHT_MOVE_FROM_SOLDIER),
                        .soldier1 = count,
                        .name1 = familyNameOf(server_, move.family)});
        }
        if (count <= 0) continue;
        if (move.to == 0) {
            // Soldiers going home join the reserve at once and skip the arrivals. A later move in
            // the list that draws on the reserve can already use them.
            own->soldiers += count;
            continue;
        }
        auto& list = arriving[move.to];
        const auto found = std::ranges::find(list, move.family, &std::pair<int32_t, int32_t>::first);
        if (found != list.end()) {
            // Columns of one family fight as one: 20 from one side and 15 from another meet a
            // garrison as 35.
            found->second += count;
        } else {
            list.emplace_back(move.family, count);
        }
        addHistory({.area = move.to,
                    .type = static_cast<uint8_t>(CITYWAR_HISTORY_TYPE::CWHT_MOVE_TO_SOLDIER),
                    .soldier1 = count,
                    .name1 = familyNameOf(server_, move.family)});
    }
    // Changes the owner, notes how it happened for the map, and writes the history entry. The
    // soldiers are left to the caller.
    const auto changeOwner = [&](uint8_t index, int32_t owner, CITYWAR_AREA_OWNER_CHANGE_HOW how) {
        area(index).owner = owner;
        area(index).how = static_cast<uint8_t>(how);
        addHistory({.area = index,
                    .type = static_cast<uint8_t>(CITYWAR_HISTORY_TYPE::CWHT_AREA_OWNER_CHANGE),
                    .name1 = familyNameOf(server_, owner)});
    };
    // Has to stand between departures and arrivals. An area whose garrison marched out is then
    // open land that the first arrival takes without a battle. That holds for the old owner too:
    // if it sends all 20 out and 10 in, those 10 must take the area again like anybody else's.
    for (uint8_t index = 1; index <= kWarAreaCount; ++index) {
        if (area(index).owner != 0 && area(index).soldiers <= 0) {
            area(index).soldiers = 0;
            changeOwner(index, 0, CITYWAR_AREA_OWNER_CHANGE_HOW::CWGAH_NONE);
        }
    }
    for (auto& [index, list] : arriving) {
        WarArea& place = area(index);
        if (const auto own = std::ranges::find(list, place.owner, &std::pair<int32_t, int32_t>::first);
            place.owner != 0 && own != list.end()) {
            // Reinforcements join the garrison before the first attack, and their entry is removed
            // so that the owner does not fight itself.
            place.soldiers += own->second;
            list.erase(own);
        }
        // The strongest comes first; each one after it meets whoever holds the area by then.
        std::ranges::stable_sort(list, std::ranges::greater{}, &std::pair<int32_t, int32_t>::second);
        // Whoever takes the area becomes the defender for the rest. If 30 and 20 reach an empty
        // area, the 30 occupy it and the 20 then attack them and lose. Partnership plays no part
        // here, so two partners who arrive at the same empty area fight as well.
        for (const auto& [attacker, strength] : list) {
            if (place.owner == 0) {
                place.soldiers = strength;
                changeOwner(index, attacker, CITYWAR_AREA_OWNER_CHANGE_HOW::CWGAH_MOVE);
                continue;
            }
            const int32_t defender = place.owner;
            // Read before the outcome overwrites the garrison, because the history and the notice
            // report the strength that went into battle.
            const int32_t held = place.soldiers;
            const std::string defenderName = familyNameOf(server_, defender);
            const std::string attackerName = familyNameOf(server_, attacker);
            addHistory({.area = index,
                        .type = static_cast<uint8_t>(CITYWAR_HISTORY_TYPE::CWHT_AREA_WAR_START),
                        .soldier1 = strength,
                        .name1 = attackerName});
            // A tie goes to the defender, so an attack needs at least one soldier more: 20 against
            // 20 fails and 21 succeeds.
            const bool holds = held >= strength;
            addHistory({.area = index,
                        .type = static_cast<uint8_t>(CITYWAR_HISTORY_TYPE::CWHT_AREA_WAR_RESULT),
                        .soldier1 = held,
                        .soldier2 = strength,
                        .winner = static_cast<uint8_t>(holds ? 1 : 2),
                        .name1 = defenderName,
                        .name2 = attackerName});
            notices.push_back({.group = static_cast<uint8_t>(CITYWAR_CHAT_GROUP::CWCC_WARINFO),
                               .text = fmt::format("{}({}):{}({}):{}:{}", defenderName, held, attackerName, strength,
                                                   index, resolved)});
            if (holds) {
                // The loser's soldiers are all gone, and the winner loses a share of its own
                // strength. Integer division rounds that loss down, so a share that comes to less
                // than one soldier costs nothing.
                place.soldiers = held - held * kDefenderLossPercent / 100;
            } else {
                place.soldiers = strength - strength * kAttackerLossPercent / 100;
                changeOwner(index, attacker, CITYWAR_AREA_OWNER_CHANGE_HOW::CWGAH_AFTER_WAR);
            }
            // Set for a successful defence too, where changeOwner was not called, so the map shows
            // that the area was fought over even though its owner stayed.
            place.how = static_cast<uint8_t>(CITYWAR_AREA_OWNER_CHANGE_HOW::CWGAH_AFTER_WAR);
            place.battle = true;
        }
    }

    // Payment follows the battles, so the family that holds an area now is paid for it, even if it
    // took it this very turn.
    for (uint8_t index = 1; index <= kWarAreaCount; ++index) {
        WarArea& place = area(index);
        WarFamily* holder = family(place.owner);
        if (!holder) continue;
        auto& rewards = paid[holder->id];
        if (place.luckyBox) {
            // Taken off the map as it opens, so a box pays once; placeLuckyBoxes below puts out a
            // replacement.
            place.luckyBox = false;
            addReward(rewards, REWARD_TYPE::CW_CITYGOLD, kLuckyBoxGold);
            addHistory({.area = index,
                        .type = static_cast<uint8_t>(CITYWAR_HISTORY_TYPE::CWHT_RANDOM_LUCKY_AFTER_TURN),
                        .rewardType = static_cast<uint8_t>(REWARD_TYPE::CW_CITYGOLD),
                        .value = kLuckyBoxGold});
        }
        for (const CITYWAR_AREA_REWARD_DATA& reward : warAreaRewards(index)) {
            addReward(rewards, reward.RewardType_, reward.RewardValue_);
            // City gold from an area is paid like the rest but gets no entry in the area's
            // history.
            if (reward.RewardType_ == REWARD_TYPE::CW_CITYGOLD) continue;
            addHistory({.area = index,
                        .type = static_cast<uint8_t>(CITYWAR_HISTORY_TYPE::CWHT_AREA_REWARD),
                        .rewardType = static_cast<uint8_t>(reward.RewardType_),
                        .value = reward.RewardValue_});
        }
    }
    for (WarFamily& each : book_.families) {
        // Cleared before the test for payment, so a family that earned nothing this turn shows
        // zeros and not the figures of an earlier turn.
        std::fill(each.rewards.begin() + 3, each.rewards.end(), 0);
        const auto found = paid.find(each.id);
        if (found == paid.end()) continue;
        // Chips first, then soldiers, then city gold, as the turn's result counts them.
        auto& rewards = found->second;
        // Sorts the list inside `paid` itself, because the same list goes out to the family's
        // members further down.
        std::ranges::stable_sort(rewards, std::ranges::less{}, [](const CITYWAR_AREA_REWARD_DATA& reward) {
            return reward.RewardType_ == REWARD_TYPE::CHIP ? 0 : reward.RewardType_ == REWARD_TYPE::CW_SOLDIER ? 1 : 2;
        });
        for (const CITYWAR_AREA_REWARD_DATA& reward : rewards) {
            const size_t kind = reward.RewardType_ == REWARD_TYPE::CHIP         ? 0
                                : reward.RewardType_ == REWARD_TYPE::CW_SOLDIER ? 1
                                                                                : 2;
            // Counted twice: once in the war's total and once, three slots on, in this turn's.
            // City gold of 3,000 goes to slots 2 and 5.
            each.rewards[kind] += reward.RewardValue_;
            each.rewards[kind + 3] += reward.RewardValue_;
            if (kind == 1) each.soldiers += clampInt(reward.RewardValue_);
            if (kind == 2) each.cityGold += reward.RewardValue_;
            if (kind != 0) continue;
            if (const PracticeFamily* known = familyById(server_, each.id)) {
                for (const FamilyMember& member : known->members) {
                    if (Account* account = server_.accounts().find(member.id)) {
                        // Every member with an account gets the whole amount, not a share: 500
                        // chips for a family of four pay 2,000 in all, though the family's own
                        // totals count 500.
                        account->earn(REWARD_TYPE::CHIP, reward.RewardValue_);
                        paidChips.insert(member.id);
                    }
                }
            }
        }
    }

    // A union stands when both asked for it in the same turn; either may end one. What was not answered lapses.
    for (WarFamily& each : book_.families) {
        // askedOf is 0 for a family that asked nothing, and family(0) is null, so it is passed
        // over.
        WarFamily* other = family(each.askedOf);
        if (!other) continue;
        if (each.asked == static_cast<uint8_t>(CITYWAR_UNION_STATUS::CUS_REQ) && other->askedOf == each.id &&
            other->asked == each.asked && each.partner == 0 && other->partner == 0) {
            // Both sides are written at once. When the loop reaches the second family, its partner
            // is no longer 0 and the pair is not formed again.
            each.partner = other->id;
            other->partner = each.id;
        } else if (each.asked == static_cast<uint8_t>(CITYWAR_UNION_STATUS::CUS_REQ_UNUNION) &&
                   each.partner == other->id) {
            each.partner = 0;
            other->partner = 0;
        }
    }
    for (WarFamily& each : book_.families) {
        // Cleared before robotsAlly runs, since it passes over a robot family that still has a
        // request open.
        each.asked = 0;
        each.askedOf = 0;
    }
    book_.moves.clear();
    book_.lends.clear();
    book_.turn = static_cast<uint16_t>(resolved + 1);
    // Orders, turn and time are all brought up to date before the records go out, because turnInfo
    // reads them: planned moves then show as 0 and the clock shows the new turn.
    book_.nextTurnUnix = server_.unixSeconds() + kTurnSeconds;
    placeLuckyBoxes();

    std::set<std::string> told = watching;
    // A set, so a watcher who was also paid chips gets the record once. A second copy would make
    // the game add the chips again.
    told.insert(paidChips.begin(), paidChips.end());
    for (const std::string& id : told) {
        const PracticeFamily* known = familyOf(server_, id);
        // A watcher without a family gets the map with no rewards, since no payment is kept under
        // 0.
        const int32_t familyId = known ? known->id : 0;
        const auto found = paid.find(familyId);
        if (const Ref<Session> session = sessionOf(id)) {
            session->send(
                turnInfo(familyId, found != paid.end() ? found->second : std::vector<CITYWAR_AREA_REWARD_DATA>{}));
        }
    }
    // Said after the results are sent, so a client has the new map before it reads about the
    // battles.
    for (WarChatLine& notice : notices) say(std::move(notice));
    // Leaves before the robots plan, as endWar drops all moves and sets the next timer itself.
    if (server_.unixSeconds() >= book_.endUnix) return endWar();
    robotsAct();
    robotsAlly();
    // Comes last, when nextTurnUnix is final. Without it no further turn would end.
    schedule();
}

// Each robot family buys what its gold allows, then sends most of its strongest area against the weakest neighbour it
// can beat; one that holds nothing puts its reserve down on an empty area.
void TerritoryWar::robotsAct() {
    for (const PracticeFamily& robots : familyBook(server_).families) {
        if (!robots.robots || robots.closed) continue;
        WarFamily* own = family(robots.id);
        if (!own) continue;
        // At most 20 soldiers a turn, and none when the gold does not cover one. They join the
        // reserve and can be sent out by the moves below in the same turn.
        const int64_t buy = std::min<int64_t>(own->cityGold / kSoldierCost, 20);
        own->cityGold -= buy * kSoldierCost;
        own->soldiers += static_cast<int32_t>(buy);
        // 0 means that no area has been found yet. Between equally strong areas the lowest index
        // wins, since a later one has to be stronger.
        uint8_t strongest = 0;
        for (uint8_t index = 1; index <= kWarAreaCount; ++index) {
            if (area(index).owner == own->id && (strongest == 0 || area(index).soldiers > area(strongest).soldiers)) {
                strongest = index;
            }
        }
        if (strongest == 0) {
            // Too few to move: the family waits while its reserve grows from turn to turn.
            if (own->soldiers < kSoldierMoveMin) continue;
            // Ten draws at most. If they all hit held areas, the reserve stays home and tries
            // again next turn.
            for (int tries = 0; tries < 10; ++tries) {
                const auto index = static_cast<uint8_t>(1 + random_.range(0, static_cast<int>(kWarAreaCount)));
                if (area(index).owner != 0) continue;
                book_.moves.push_back({++book_.lastSeq, own->id, 0, index, own->soldiers});
                break;
            }
            continue;
        }
        if (own->soldiers >= kSoldierMoveMin) {
            // The whole reserve reinforces the strongest area. It arrives at the turn's end, so it
            // is not part of the attack worked out below.
            book_.moves.push_back({++book_.lastSeq, own->id, 0, strongest, own->soldiers});
        }
        // Sixty percent attacks and the rest holds the area: of 50 soldiers 30 go and 20 stay.
        const int32_t sending = area(strongest).soldiers * 6 / 10;
        // Even a family that is strong enough sits out about one turn in three.
        if (sending < kSoldierMoveMin || random_.range(0, static_cast<int>(3)) == 0) continue;
        uint8_t target = 0;
        for (const uint8_t near : warNeighbours(strongest)) {
            const WarArea& place = area(near);
            if (place.owner == own->id || (place.owner != 0 && place.owner == own->partner)) continue;
            // Equal strength is not enough, since a tie goes to the defender. The comparison uses
            // the garrison of this moment, so reinforcements or a lucky event can still turn the
            // battle. An empty area without soldiers counts as 0 and is a preferred target.
            if (place.soldiers >= sending) continue;
            if (target == 0 || place.soldiers < area(target).soldiers) target = near;
        }
        if (target != 0) book_.moves.push_back({++book_.lastSeq, own->id, strongest, target, sending});
    }
}

// Now and then a robot family asks a player's family without a partner for a union.
void TerritoryWar::robotsAlly() {
    std::vector<int32_t> robots;
    for (const PracticeFamily& each : familyBook(server_).families) {
        // Robot families that already have a partner are left out, since resolveTurn joins two
        // families only when both are free.
        if (each.robots && !each.closed && family(each.id) && family(each.id)->partner == 0) robots.push_back(each.id);
    }
    if (robots.empty()) return;
    for (const PracticeFamily& players : familyBook(server_).families) {
        if (players.robots || players.closed) continue;
        WarFamily* own = family(players.id);
        // Roughly one chance in three per turn for each player family without a partner.
        if (!own || own->partner != 0 || random_.range(0, static_cast<int>(3)) != 0) continue;
        WarFamily* asking = family(robots[random_.range(0, static_cast<int>(robots.size()))]);
        // The robot family drawn has already asked somebody this turn, and a record holds one
        // request. No second draw is made, so this player family goes without.
        if (asking->asked != 0) continue;
        // This is half of a union. It stands at the turn's end only if the player's family asks
        // this same robot family before then; otherwise the request lapses.
        asking->asked = static_cast<uint8_t>(CITYWAR_UNION_STATUS::CUS_REQ);
        asking->askedOf = own->id;
        SC_CW_RST_RECEIVED_UNION_REQ told{.IsCancel_ = 0};
        told.UnionReqData_[0] = {asking->id, familyNameOf(server_, asking->id)};
        tellFamily(own->id, told);
    }
}

// Connects the clients' requests to the war. Orders are checked and noted here but carried out in
// resolveTurn; buying soldiers is the exception. The handlers keep a reference to the server and
// look the war up anew for each request.
void installTerritoryWar(Server& server) {
    server.on<CS_CW_REQ_INFO>([&server](Session& session) {
        TerritoryWar& war = server.domain<TerritoryWar>();
        session.send(SC_CW_RST_INFO{.OnOff_ = static_cast<uint8_t>(war.open ? 1 : 0),
                                    .LoadingStatus_ = static_cast<int32_t>(CITYWAR_LOADING_STATUS::CWLS_DONE)});
    });

    server.on<CS_CW_REQ_PANEL_OPEN_CLOSE>([&server](Session& session, const CS_CW_REQ_PANEL_OPEN_CLOSE& request) {
        TerritoryWar& war = server.domain<TerritoryWar>();
        const std::string& me = session.account().id;
        if (request.Action_ == CITYWAR_PANEL_OPEN_CLOSE::WPOC_CLOSE) {
            war.watching.erase(me);
            return;
        }
        // From now on resolveTurn sends this player the result of each turn. It ends with the
        // close request or with the session.
        war.watching.insert(me);
        const PracticeFamily* own = familyOf(server, me);
        session.send(war.currentInfo(own ? own->id : 0));
    });

    // Bought soldiers join the reserve at once.
    server.on<CS_CW_REQ_BUY_SOLDIER>([&server](Session& session, const CS_CW_REQ_BUY_SOLDIER& request) {
        TerritoryWar& war = server.domain<TerritoryWar>();
        PracticeFamily* known = nullptr;
        const FamilyMember* member = memberOf(server, session.account().id, &known);
        WarFamily* own = known ? war.family(known->id) : nullptr;
        SC_CW_RST_BUY_SOLDIER reply;
        // Widened before the multiplication, so a huge count cannot overflow into a small or
        // negative price.
        const int64_t cost = int64_t{request.BuyCount_} * kSoldierCost;
        if (!own) {
            reply.Result_ = Result::CWAR_FAILED_NOFAMILY;
        } else if (!commandsInWar(member->status)) {
            reply.Result_ = Result::CWAR_FAILED_AUTH;
        } else if (war.book().status != static_cast<uint8_t>(CITYWAR_STATUS::CWS_RUNNING)) {
            reply.Result_ = Result::CWAR_FAILED_NOT_RUNNING;
        } else if (war.book().nextTurnUnix - server.unixSeconds() < kActionLimitSeconds) {
            // Orders close kActionLimitSeconds before the turn resolves, and the same limit
            // applies to moves and cancellations.
            reply.Result_ = Result::CWAR_FAILED_TIME;
        } else if (request.BuyCount_ <= 0) {
            // Has to come before the price is compared: a negative count gives a negative cost,
            // which would pass as affordable and then add gold.
            reply.Result_ = Result::CWAR_FAILED_UNKNOWN;
        } else if (cost > own->cityGold) {
            reply.Result_ = Result::CWAR_FAILED_MONEY;
        } else {
            own->cityGold -= cost;
            own->soldiers += request.BuyCount_;
            reply.SoldierAdd_ = request.BuyCount_;
            reply.UseMoney_ = cost;
        }
        if (own) {
            // Filled in for refusals too, so the client can correct its figures.
            reply.SoldierResult_ = own->soldiers;
            reply.ResultMoney_ = own->cityGold;
        }
        session.send(reply);
    });

    // From 0 the reserve goes down on an own area (anywhere empty while the family holds none), at most once a turn;
    // to 0 soldiers go back to it; otherwise they go to a neighbour that is not the partner's.
    server.on<CS_CW_REQ_MOVE>([&server](Session& session, const CS_CW_REQ_MOVE& request) {
        TerritoryWar& war = server.domain<TerritoryWar>();
        PracticeFamily* known = nullptr;
        const FamilyMember* member = memberOf(server, session.account().id, &known);
        WarFamily* own = known ? war.family(known->id) : nullptr;
        CITYWAR_MOVE_DATA move = request.MoveData_[0];
        // The client's number is discarded. A refused move goes back with 0, and an accepted one
        // gets its real number below.
        move.Seq_ = 0;
        const auto valid = [](uint8_t index) { return index <= kWarAreaCount; };
        // Runs at once and returns the first reason that applies, so the order decides which
        // message the player sees. The family test has to be first, because the later ones read
        // `member` and `own`.
        const auto result = [&]() -> Result {
            if (!own) return Result::CWAR_FAILED_NOFAMILY;
            if (!commandsInWar(member->status)) return Result::CWAR_FAILED_AUTH;
            if (war.book().status != static_cast<uint8_t>(CITYWAR_STATUS::CWS_RUNNING)) {
                return Result::CWAR_FAILED_NOT_RUNNING;
            }
            if (war.book().nextTurnUnix - server.unixSeconds() < kActionLimitSeconds) return Result::CWAR_FAILED_TIME;
            // Index 0, the reserve, is valid on either side, but a move from 0 to 0 is caught by
            // the comparison of the two.
            if (!valid(move.FromAreaIndex_) || !valid(move.ToAreaIndex_) || move.FromAreaIndex_ == move.ToAreaIndex_) {
                return Result::CWAR_FAILED_NOT_NEAR;
            }
            if (move.SoldierCount_ < kSoldierMoveMin) return Result::CWAR_FAILED_LACK_SOLDIER;
            if (move.FromAreaIndex_ == 0) {
                const bool input = std::ranges::any_of(
                    war.book().moves, [&](const WarMove& each) { return each.family == own->id && each.from == 0; });
                // The first order has to be cancelled before another can replace it.
                if (input) return Result::CWAR_FAILED_ALREADY_MOVE_RES;
                const bool holdsAny =
                    std::ranges::any_of(war.book().areas, [&](const WarArea& each) { return each.owner == own->id; });
                const WarArea& target = war.area(move.ToAreaIndex_);
                // A family that holds area 3 can reinforce 3 but not drop soldiers on an empty 4.
                // One that holds nothing may land on 4, as long as nobody owns it.
                if (target.owner != own->id && (holdsAny || target.owner != 0)) return Result::CWAR_FAILED_NOT_NEAR;
                if (move.SoldierCount_ > war.freeReserve(own->id)) return Result::CWAR_FAILED_LACK_SOLDIER;
                return Result::CWAR_SUCCEED;
            }
            const WarArea& source = war.area(move.FromAreaIndex_);
            if (source.owner != own->id) return Result::CWAR_FAILED_AUTH;
            // The flag dates from the last resolution, so an area that was just fought over cannot
            // send soldiers for one turn. It can still receive them.
            if (source.battle) return Result::CWAR_FAILED_INWAR;
            if (move.ToAreaIndex_ != 0) {
                if (!bordersOn(move.FromAreaIndex_, move.ToAreaIndex_)) return Result::CWAR_FAILED_NOT_NEAR;
                const int32_t holder = war.area(move.ToAreaIndex_).owner;
                if (holder != 0 && holder == own->partner) return Result::CWAR_FAILED_UNION_ALREADY;
            }
            // Compared with what earlier orders have left, so several moves can share a garrison:
            // of 50 soldiers with 30 ordered out, 20 more may go.
            if (move.SoldierCount_ > war.freeSoldiers(own->id, move.FromAreaIndex_)) {
                return Result::CWAR_FAILED_LACK_SOLDIER;
            }
            return Result::CWAR_SUCCEED;
        }();
        SC_CW_RST_MOVE reply{.Result_ = result};
        if (result == Result::CWAR_SUCCEED) {
            // The move is noted and the soldiers stay where they are. They leave in resolveTurn,
            // which checks the counts again.
            move.Seq_ = ++war.book().lastSeq;
            war.book().moves.push_back(
                {move.Seq_, own->id, move.FromAreaIndex_, move.ToAreaIndex_, move.SoldierCount_});
        }
        reply.MoveData_[0] = move;
        if (own) {
            // Worked out after the move was added, so the totals include it. A refused request may
            // name an index outside the map; areaChange just compares numbers, so such an index
            // matches no move.
            reply.ResSoldierCount_From_ =
                move.FromAreaIndex_ == 0 ? war.reserveChange(own->id) : war.areaChange(own->id, move.FromAreaIndex_);
            reply.ResSoldierCount_To_ =
                move.ToAreaIndex_ == 0 ? war.reserveChange(own->id) : war.areaChange(own->id, move.ToAreaIndex_);
        }
        session.send(reply);
    });

    server.on<CS_CW_REQ_ACTION_CANCEL>([&server](Session& session, const CS_CW_REQ_ACTION_CANCEL& request) {
        TerritoryWar& war = server.domain<TerritoryWar>();
        PracticeFamily* known = nullptr;
        const FamilyMember* member = memberOf(server, session.account().id, &known);
        auto& moves = war.book().moves;
        // The family has to match as well, so the number of another family's move is answered as
        // unknown. Within the family, one commander can cancel another's order.
        const auto found = std::ranges::find_if(
            moves, [&](const WarMove& each) { return known && each.seq == request.Seq_ && each.family == known->id; });
        SC_CW_RST_CITYWAR_MOVE_CANCEL reply;
        if (!known) {
            reply.Result_ = Result::CWAR_FAILED_NOFAMILY;
        } else if (!commandsInWar(member->status)) {
            reply.Result_ = Result::CWAR_FAILED_AUTH;
        } else if (found == moves.end()) {
            reply.Result_ = Result::CWAR_FAILED_UNKNOWN;
        } else if (war.book().nextTurnUnix - server.unixSeconds() < kActionLimitSeconds) {
            reply.Result_ = Result::CWAR_FAILED_TIME;
        }
        if (found != moves.end()) {
            // Copied before the erase, which makes `found` invalid. The lines below read the copy.
            reply.MoveData_[0] = {found->seq, found->from, found->to, found->count};
            if (reply.Result_ == Result::CWAR_SUCCEED) moves.erase(found);
            const CITYWAR_MOVE_DATA& move = reply.MoveData_[0];
            // Counted after the erase, so a successful cancel shows the totals without the move,
            // and a refused one shows them unchanged.
            reply.ResSoldierCount_From_ = move.FromAreaIndex_ == 0 ? war.reserveChange(known->id)
                                                                   : war.areaChange(known->id, move.FromAreaIndex_);
            reply.ResSoldierCount_To_ =
                move.ToAreaIndex_ == 0 ? war.reserveChange(known->id) : war.areaChange(known->id, move.ToAreaIndex_);
        }
        session.send(reply);
    });

    server.on<CS_CW_REQ_AREA_INFO_SOLDIER>([&server](Session& session, const CS_CW_REQ_AREA_INFO_SOLDIER& request) {
        TerritoryWar& war = server.domain<TerritoryWar>();
        const PracticeFamily* own = familyOf(server, session.account().id);
        // For a player without a family the id is 0, which matches no move, so the reply has the
        // garrison alone.
        session.send(war.areaSoldiers(own ? own->id : 0, request.AreaIndex_));
    });

    // The area's newest entries of this war first, then the end.
    server.on<CS_CW_REQ_HISTORY>([&server](Session& session, const CS_CW_REQ_HISTORY& request) {
        TerritoryWar& war = server.domain<TerritoryWar>();
        SC_CW_RST_HISTORY reply{
            .AreaIndex_ = request.AreaIndex_, .WarSeq_ = war.book().warSeq, .Turn_ = war.book().turn};
        size_t filled = 0;
        const auto& history = war.history;
        for (auto each = history.rbegin(); each != history.rend() && filled < reply.History_.size(); ++each) {
            // Area 0 is the reserve and has no history to show; the request is still answered,
            // with an empty list.
            if (each->area != request.AreaIndex_ || request.AreaIndex_ == 0) continue;
            reply.History_[filled++] = {.Seq_ = each->seq,
                                        .Type_ = static_cast<CITYWAR_HISTORY_TYPE>(each->type),
                                        .RewardType_ = static_cast<REWARD_TYPE>(each->rewardType),
                                        .Soldier1_ = each->soldier1,
                                        .Soldier2_ = each->soldier2,
                                        .RewardValue_ = each->value,
                                        .WinFamily_ = each->winner,
                                        .FamliyName1_ = each->name1,
                                        .FamliyName2_ = each->name2};
        }
        session.send(reply);
        // Sent even when no entry was found, so the client knows that the list is complete.
        session.send(Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_HISTORY_FINISH>{});
    });

    server.on<CS_CW_REQ_REWARD_HISTORY>([&server](Session& session) {
        TerritoryWar& war = server.domain<TerritoryWar>();
        const PracticeFamily* known = familyOf(server, session.account().id);
        SC_CW_RST_REWARD_HISTORY reply;
        if (const WarFamily* own = known ? war.family(known->id) : nullptr) {
            // Copies both groups, the war's totals and the last turn's. Without a family the reply
            // keeps its defaults.
            std::ranges::copy(own->rewards, reply.RewardData_.begin());
        }
        session.send(reply);
    });

    installWarUnions(server);
    installWarChat(server);
}

}  // namespace zelk::practice
