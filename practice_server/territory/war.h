#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "family/protocol/city_war_records.h"
#include "foundation/enums/reward_type.h"
#include "practice_server/core/server.h"
#include "practice_server/family/family.h"

// The territory war as the practice server holds it: a map of 49 areas that families take turn by turn. The rules are
// in docs/territory.md.
namespace zelk::practice {

inline constexpr uint8_t kWarAreaCount = 49;
// The castle in the middle of the map.
inline constexpr uint8_t kWarCastle = 49;
inline constexpr int32_t kSoldierCost = 1'000;
inline constexpr int64_t kFirstCityGold = 20'000;
inline constexpr int32_t kSoldierMoveMin = 5;
inline constexpr int32_t kActionLimitSeconds = 30;
inline constexpr uint32_t kTurnSeconds = 300;
inline constexpr int32_t kTurnsAWar = 7 * 24 * 3'600 / kTurnSeconds;
// A defender that holds keeps 70 in a hundred of its soldiers; an attacker that wins keeps half.
inline constexpr int32_t kDefenderLossPercent = 30;
inline constexpr int32_t kAttackerLossPercent = 50;

// The areas that border this one, and what holding it yields each turn.
std::span<const uint8_t> warNeighbours(uint8_t area);
bool bordersOn(uint8_t from, uint8_t to);
std::vector<CITYWAR_AREA_REWARD_DATA> warAreaRewards(uint8_t area);
uint8_t warLandMark(uint8_t area);

struct WarArea {
    int32_t owner = 0;
    int32_t soldiers = 0;
    bool luckyBox = false;
    // Of the last turn: how the owner changed, and whether a battle was fought here.
    uint8_t how = 0;
    bool battle = false;
};
BOOST_DESCRIBE_STRUCT(WarArea, (), (owner, soldiers, luckyBox, how, battle))

// Soldiers a family sends for the turn's end: from area 0, its reserve, or back to it.
struct WarMove {
    int32_t seq = 0;
    int32_t family = 0;
    uint8_t from = 0;
    uint8_t to = 0;
    int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(WarMove, (), (seq, family, from, to, count))

// Soldiers of the reserve lent to the union partner at the turn's end.
struct WarLend {
    int32_t seq = 0;
    int32_t from = 0;
    int32_t to = 0;
    int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(WarLend, (), (seq, from, to, count))

struct WarFamily {
    int32_t id = 0;
    int64_t cityGold = kFirstCityGold;
    int32_t soldiers = 0;
    int32_t partner = 0;
    // What it asked for this turn (a CITYWAR_UNION_STATUS) and of whom.
    uint8_t asked = 0;
    int32_t askedOf = 0;
    // By CITYWAR_REWARD_HISTORY_TYPE: the war's totals, then the last turn's.
    std::vector<int64_t> rewards = std::vector<int64_t>(6);
};
BOOST_DESCRIBE_STRUCT(WarFamily, (), (id, cityGold, soldiers, partner, asked, askedOf, rewards))

struct WarHistory {
    int32_t seq = 0;
    uint8_t area = 0;
    uint8_t type = 0;
    uint8_t rewardType = 0;
    int32_t soldier1 = 0;
    int32_t soldier2 = 0;
    int64_t value = 0;
    uint8_t winner = 0;
    std::string name1;
    std::string name2;
};
BOOST_DESCRIBE_STRUCT(WarHistory, (), (seq, area, type, rewardType, soldier1, soldier2, value, winner, name1, name2))

// A chat line. `toFamily` is the family that a union line or a whisper to a leader reaches; `to` the person whispered.
struct WarChatLine {
    int32_t seq = 0;
    uint8_t group = 0;
    std::string from;
    int32_t family = 0;
    std::string to;
    int32_t toFamily = 0;
    std::string text;
};
BOOST_DESCRIBE_STRUCT(WarChatLine, (), (seq, group, from, family, to, toFamily, text))

struct WarBook {
    int32_t warSeq = 0;
    uint8_t status = 0;
    int64_t startUnix = 0;
    int64_t endUnix = 0;
    uint16_t turn = 0;
    int64_t nextTurnUnix = 0;
    std::vector<WarArea> areas;
    std::vector<WarMove> moves;
    std::vector<WarLend> lends;
    std::vector<WarFamily> families;
    int32_t lastSeq = 0;
    std::map<std::string, int32_t> userIndex;
};
BOOST_DESCRIBE_STRUCT(WarBook, (),
                      (warSeq, status, startUnix, endUnix, turn, nextTurnUnix, areas, moves, lends, families, lastSeq,
                       userIndex))

// `server.domain<TerritoryWar>()`: the war, its clock and who has the map open.
class TerritoryWar {
public:
    explicit TerritoryWar(Server& server);

    // Whether the family window offers the war.
    bool open = true;
    // Whether lucky events come by themselves, at a turn's middle.
    bool luckyEvents = true;

    WarBook& book() { return book_; }
    // The war's own chance, so that it changes nothing of the tables' deals.
    engine::Random& random() { return random_; }
    WarArea& area(uint8_t index) { return book_.areas.at(index); }
    // Made on first sight, for a family that exists.
    WarFamily* family(int32_t id);
    // Ends the turn now, or the rest between two wars; the next turn starts its full length from here.
    void endTurn();
    // The soldiers of an owned area change by luck, and everyone who has the map open sees it.
    void luckyEvent(uint8_t index, int32_t after);
    // The war ends, and after a turn's rest a new one starts on an empty map.
    void endWar();

    // What a family sees of the war.
    SC_CW_CURRENT_INFO currentInfo(int32_t familyId);
    SC_CW_RST_TURN_INFO turnInfo(int32_t familyId, const std::vector<CITYWAR_AREA_REWARD_DATA>& rewards);
    SC_CW_RST_AREA_INFO_SOLDIER areaSoldiers(int32_t familyId, uint8_t index);
    SC_CW_RST_UNION_LIST unionList(int32_t familyId);
    // Reserve soldiers not yet sent or lent, and the signed change of the reserve at the turn's end.
    int32_t freeReserve(int32_t familyId);
    int32_t reserveChange(int32_t familyId);
    // An area's soldiers not yet sent away, and the signed change reserved for it.
    int32_t freeSoldiers(int32_t familyId, uint8_t index);
    int32_t areaChange(int32_t familyId, uint8_t index);
    int32_t userIndexOf(const std::string& id);
    std::string personAt(int32_t userIndex) const;

    // Those who have the map open.
    std::set<std::string> watching;
    // The areas' histories and the chat are kept for the run only: the store, saved every few seconds, stays small
    // however long the server runs.
    std::vector<WarHistory> history;
    std::vector<WarChatLine> chat;
    template <class Record>
    void tellWatchers(const Record& record);
    // To whoever of that family has the map open.
    template <class Record>
    void tellFamily(int32_t familyId, const Record& record);

    void addHistory(WarHistory entry);
    // Keeps the line and hands it to everyone who has the map open and may read it.
    void say(WarChatLine line);
    bool canRead(const WarChatLine& line, const std::string& accountId);
    CITYWAR_CHAT_DATA_RECEIVE chatRecord(const WarChatLine& line, const std::string& reader);

private:
    void startWar();
    SC_CW_STATUS_CHANGE statusChange() const;
    void schedule();
    void resolveTurn();
    void robotsAct();
    void robotsAlly();
    void placeLuckyBoxes();
    Ref<Session> sessionOf(const std::string& accountId);

    Server& server_;
    WarBook& book_;
    engine::Random random_;
    Timers::Handle turnTimer_;
    Timers::Handle luckyTimer_;
};

template <class Record>
void TerritoryWar::tellWatchers(const Record& record) {
    for (const std::string& id : watching) {
        if (const Ref<Session> session = sessionOf(id)) session->send(record);
    }
}

template <class Record>
void TerritoryWar::tellFamily(int32_t familyId, const Record& record) {
    for (const std::string& id : watching) {
        const PracticeFamily* family = familyOf(server_, id);
        if (!family || family->id != familyId) continue;
        if (const Ref<Session> session = sessionOf(id)) session->send(record);
    }
}

std::string familyNameOf(Server& server, int32_t familyId);
// Who commands a family's soldiers and unions: its leader and vice leader, whom the map gives the controls.
inline bool commandsInWar(FAMILY_MEMBER_STATUS status) {
    return status == FAMILY_MEMBER_STATUS::ZELK || status == FAMILY_MEMBER_STATUS::VICEZELK;
}

void installTerritoryWar(Server& server);
void installWarUnions(Server& server);
void installWarChat(Server& server);

}  // namespace zelk::practice
