/*
 * Plays the war as a client against the practice server. A test sends a request through
 * SendFunctions, runs the game until a hook of FamilyManager has put the reply into WarReplies,
 * and compares that record or the manager's own state. The fixture first founds a family and opens
 * the map, and takes its hooks off again at the end. To reach a situation quickly, tests also
 * change the server's book directly through war(), which the client learns of by a later record,
 * such as a turn's result or the fresh state that refresh() asks for.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "family/family_manager.h"
#include "family/protocol/city_war_requests.h"
#include "family/protocol/family_requests.h"
#include "foundation/enums/reward_type.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "practice_server/family/family.h"
#include "practice_server/territory/war.h"

namespace zelk::test {
namespace {

using Result = CITYWAR_ACTION_RESULT;

FamilyManager& families() {
    return FamilyManager::Instance();
}

// The last record of each kind that reached the map's hooks.
struct WarReplies {
    std::optional<SC_CW_RST_BUY_SOLDIER> buy;
    std::optional<SC_CW_RST_MOVE> move;
    std::optional<SC_CW_RST_CITYWAR_MOVE_CANCEL> cancel;
    std::optional<SC_CW_RST_AREA_INFO_SOLDIER> soldiers;
    std::optional<SC_CW_RST_TURN_INFO> turn;
    std::optional<SC_CW_RST_HISTORY> history;
    std::optional<SC_CW_RST_UNION> union_;
    std::optional<SC_CW_RST_UNION_LIST> unions;
    std::optional<SC_CW_RST_MOVE_TO_UNION> lend;
    std::optional<SC_CW_RST_RECEIVED_UNION_REQ> asked;
    std::optional<SC_CW_RST_REWARD_HISTORY> rewards;
    std::optional<SC_CW_RANDOM_LUCKY> lucky;
    std::optional<SC_CW_STATUS_CHANGE> status;
    std::optional<SC_CW_RST_CHAT_LOG> log;
    // Gathered, not replaced like the others, because a whisper brings its own line and an answer,
    // and their order is checked.
    std::vector<CITYWAR_CHAT_DATA_RECEIVE> chat;
    // The arrival is all that is counted; the record itself is read from the manager through
    // current().
    int currentInfos = 0;
};

// The hook writes into the slot by reference, so the slot must outlive it. A later record
// overwrites an earlier one.
template <class Record>
std::function<bool(const Record&)> keep(std::optional<Record>& slot) {
    return [&slot](const Record& record) {
        slot = record;
        return true;
    };
}

// A player who has founded a family and opened the war's map.
class WarService : public testing::Test {
protected:
    WarService() {
        game.server().domain<practice::FamilyService>().open = true;
        // A lucky event changes an area's soldiers, which would upset the exact counts below. The
        // test of luck sets one off itself.
        war().luckyEvents = false;
        game.reachLobby();
        game.waitUntil([] { return families().IsUse(); }, "the family settings");
        SendFunctions::FM_Send_Family_Create(REWARD_TYPE::CHIP, "Moonlight", "Hello");
        SendFunctions::FM_Send_Family_MyInfo();
        // The family's number is given by the server, so it can be read only once the membership
        // has arrived.
        game.waitUntil([] { return families().MemberStatus() == FAMILY_MEMBER_STATUS::ZELK; }, "the founding");
        own = families().ownFamily().FamilyID_;
        FamilyManager& f = families();
        // The hooks are in place before the panel opens, or the first state could arrive uncounted
        // and the wait below would not end.
        f.onCW_BuySoldier_ = keep(seen.buy);
        f.onCW_MoveSoldier_ = keep(seen.move);
        f.onCW_MoveSoldierCancel_ = keep(seen.cancel);
        f.onCW_SoldierInfo_ = keep(seen.soldiers);
        f.onCW_TurnInfo_ = keep(seen.turn);
        f.onCW_History_ = keep(seen.history);
        f.onCW_RstUnion_ = keep(seen.union_);
        f.onCW_RstUnionList_ = keep(seen.unions);
        f.onCW_RstMoveToUnion = keep(seen.lend);
        f.onCW_RstReceivedUnionReq = keep(seen.asked);
        f.onCW_RstReceivedRewardHistory = keep(seen.rewards);
        f.onCW_RandomLucky = keep(seen.lucky);
        f.onCW_StatusChange_ = keep(seen.status);
        f.onCW_ChatLog_ = keep(seen.log);
        f.onCW_Chat_ = [this](const SC_CW_CHAT_SEND& record) {
            // A record can hold several lines; the first one is what these tests look at.
            seen.chat.push_back(record.ChatData_[0]);
            return true;
        };
        f.onCW_CurrentInfo_ = [this](const SC_CW_CURRENT_INFO&) {
            ++seen.currentInfos;
            return true;
        };
        SendFunctions::FM_PanelOpenClose(CITYWAR_PANEL_OPEN_CLOSE::WPOC_OPEN);
        game.waitUntil([this] { return seen.currentInfos > 0; }, "the war's state");
    }

    // The manager is a singleton and its hooks point into this fixture. Members are destroyed in
    // reverse order, so seen goes before game: a hook left in place could write into a dead slot
    // while the game shuts down, or in the next test.
    ~WarService() override {
        FamilyManager& f = families();
        f.onCW_BuySoldier_ = {};
        f.onCW_MoveSoldier_ = {};
        f.onCW_MoveSoldierCancel_ = {};
        f.onCW_SoldierInfo_ = {};
        f.onCW_TurnInfo_ = {};
        f.onCW_History_ = {};
        f.onCW_RstUnion_ = {};
        f.onCW_RstUnionList_ = {};
        f.onCW_RstMoveToUnion = {};
        f.onCW_RstReceivedUnionReq = {};
        f.onCW_RstReceivedRewardHistory = {};
        f.onCW_RandomLucky = {};
        f.onCW_StatusChange_ = {};
        f.onCW_ChatLog_ = {};
        f.onCW_Chat_ = {};
        f.onCW_CurrentInfo_ = {};
    }

    practice::TerritoryWar& war() { return game.server().domain<practice::TerritoryWar>(); }
    // A reference to the manager's own record, not a snapshot: what it reads can change whenever
    // the game runs.
    const SC_CW_CURRENT_INFO& current() { return families().SC_CW_CURRENT_INFO_; }

    // Asks and waits for the answer in that slot.
    template <class Record, class Send>
    const Record& ask(std::optional<Record>& slot, Send send) {
        // Emptied first, or the answer to an earlier request would end the wait at once. The
        // reference returned is to the slot itself, so another ask on the same slot overwrites
        // what the caller holds; values needed later must be copied before.
        slot.reset();
        send();
        game.waitUntil([&slot] { return slot.has_value(); }, "the answer");
        return *slot;
    }

    void refresh() {
        // Compared with the count before, as the states received earlier are still counted. The
        // panel is closed first because it is the opening that brings the whole state.
        const int before = seen.currentInfos;
        SendFunctions::FM_PanelOpenClose(CITYWAR_PANEL_OPEN_CLOSE::WPOC_CLOSE);
        SendFunctions::FM_PanelOpenClose(CITYWAR_PANEL_OPEN_CLOSE::WPOC_OPEN);
        game.waitUntil([&] { return seen.currentInfos > before; }, "a fresh state");
    }

    void endTurn() {
        // Ends the turn on the server itself instead of waiting for the clock, then waits until
        // the client has the result. It fits a running war; after the war's end a status change is
        // awaited instead.
        seen.turn.reset();
        war().endTurn();
        game.waitUntil([this] { return seen.turn.has_value(); }, "the turn's result");
    }

    // The robot family that starts on the map's first area.
    int32_t robots() { return war().area(1).owner; }

    // Declared first, so that it is destroyed last, after the slots.
    Journey game;
    WarReplies seen;
    int32_t own = 0;
};

TEST_F(WarService, OpeningTheMapGivesTheWholeWarAndItsNeighbours) {
    EXPECT_EQ(families().SC_CW_RST_INFO_.OnOff_, 1) << "the war is offered";
    EXPECT_EQ(current().MyFamilyID_, own);
    EXPECT_EQ(current().Status_, CITYWAR_STATUS::CWS_RUNNING);
    EXPECT_EQ(current().SoldierCost_, 1'000);
    EXPECT_EQ(current().MyCityGold_, 20'000);
    EXPECT_EQ(current().ActionLimitSec_, 30);
    EXPECT_EQ(current().AreaData_[0].AreaIndex_, 0) << "element 0 is no area";

    // Each border is kept as a pair seen from its own side, so 37 listing 34 gives (37, 34), and
    // (34, 37) must then be there too. A one-sided border would let soldiers go out but not back.
    std::set<std::pair<int, int>> borders;
    for (int index = 1; index <= 49; ++index) {
        const CITYWAR_AREA_DATA& area = current().AreaData_[index];
        EXPECT_EQ(area.AreaIndex_, index);
        EXPECT_EQ(area.AreaNameIndex_, index);
        for (const uint8_t near : area.NearAreaIndex_) {
            // A 0 closes the list; what follows it is not a neighbour.
            if (near == 0) break;
            EXPECT_NE(near, index);
            borders.emplace(index, near);
        }
    }
    for (const auto& [from, to] : borders) EXPECT_TRUE(borders.contains({to, from})) << from << " and " << to;
    const auto& near37 = current().AreaData_[37].NearAreaIndex_;
    // The tests below move soldiers along these borders, so a change of the map must keep them.
    for (const uint8_t needed : {34, 36, 38}) EXPECT_THAT(near37, testing::Contains(needed));
    EXPECT_EQ(current().AreaData_[49].LandMark_, 9) << "the castle has its own building";
    EXPECT_NE(current().AreaData_[1].Owner_, 0) << "robot families hold areas from the start";
    EXPECT_FALSE(current().AreaData_[1].FamilyName_.empty());
}

TEST_F(WarService, SoldiersCostCityGoldThatTheFamilyMustHave) {
    // The refusals come first and must leave the gold as it was, so that the last row can spend
    // all 20,000 on 20 soldiers. A negative count is refused, not paid out as gold.
    struct Case {
        int32_t count;
        Result result;
        int32_t soldiers;
        int64_t gold;
    };
    // 3,000,000 at 1,000 is more than 32 bits can hold: it must still be too dear.
    for (const Case& each :
         {Case{25, Result::CWAR_FAILED_MONEY, 0, 20'000}, Case{3'000'000, Result::CWAR_FAILED_MONEY, 0, 20'000},
          Case{-1, Result::CWAR_FAILED_UNKNOWN, 0, 20'000}, Case{20, Result::CWAR_SUCCEED, 20, 0}}) {
        const auto& reply = ask(seen.buy, [&] { SendFunctions::FM_Send_CW_BuySoldier(each.count); });
        EXPECT_EQ(reply.Result_, each.result) << each.count;
        EXPECT_EQ(reply.SoldierResult_, each.soldiers) << each.count;
        EXPECT_EQ(reply.ResultMoney_, each.gold) << each.count;
    }
    // The slot still holds the last row's answer: 20 soldiers at 1,000 each.
    EXPECT_EQ(seen.buy->UseMoney_, 20'000);
}

// A family without an area puts its reserve down on an empty one, once a turn; a cancel gives the reserve back, and
// at the turn's end the area is its own.
TEST_F(WarService, TheReserveGoesDownOnceATurnAndTakesAnEmptyArea) {
    ask(seen.buy, [] { SendFunctions::FM_Send_CW_BuySoldier(20); });
    // Area 0 as the origin means the reserve, where bought soldiers wait.
    const auto& input = ask(seen.move, [] { SendFunctions::FM_Send_CW_Move(0, 37, 15); });
    ASSERT_EQ(input.Result_, Result::CWAR_SUCCEED);
    // Copied, because the next ask on seen.move overwrites the record that input refers to.
    const int32_t seq = input.MoveData_[0].Seq_;
    EXPECT_GT(seq, 0);
    EXPECT_EQ(input.ResSoldierCount_From_, -15);
    EXPECT_EQ(input.ResSoldierCount_To_, 15);
    // Five soldiers are still in reserve, so the refusal comes from the move already made this
    // turn and not from a lack of soldiers.
    EXPECT_EQ(ask(seen.move, [] { SendFunctions::FM_Send_CW_Move(0, 38, 5); }).Result_,
              Result::CWAR_FAILED_ALREADY_MOVE_RES);

    // Sent without ask, since the time is part of the check: a fixed 0.3 s passes and the answer
    // must be there by then.
    seen.soldiers.reset();
    SendFunctions::FM_Send_CW_AreaSoldierInfo(37);
    game.wait(0.3);
    ASSERT_TRUE(seen.soldiers) << "the area's soldiers come within 0.3 s";
    EXPECT_EQ(seen.soldiers->SoldierInputData_[0].Seq_, seq);
    // A target of 0 marks an unused element, so the area has just the one move coming in.
    EXPECT_EQ(seen.soldiers->SoldierInputData_[1].ToAreaIndex_, 0);

    const auto& cancel = ask(seen.cancel, [&] { SendFunctions::FM_Send_CW_MoveSoldierCancel(seq); });
    EXPECT_EQ(cancel.Result_, Result::CWAR_SUCCEED);
    // The count is what remains promised after the cancel, not the number given back, so it
    // returns from -15 to 0.
    EXPECT_EQ(cancel.ResSoldierCount_From_, 0);
    refresh();
    EXPECT_EQ(current().Solider_Reserve_Move_, 0);
    EXPECT_LE(current().ReservedMove_[0].SoldierCount_, 0);

    // The very same move is accepted again: the cancel gives back the turn's one placement as well
    // as the soldiers.
    ask(seen.move, [] { SendFunctions::FM_Send_CW_Move(0, 37, 15); });
    refresh();
    EXPECT_EQ(current().Solider_Reserve_Move_, -15);
    EXPECT_EQ(current().ReservedMove_[0].ToAreaIndex_, 37);
    // Copied as a number before the turn ends, because current() may read differently afterwards.
    const uint16_t turn = current().CurTurn_;
    endTurn();
    EXPECT_EQ(seen.turn->NextTurn_, turn + 1);
    EXPECT_EQ(seen.turn->AreaData_[37].Owner_, own);
    EXPECT_EQ(seen.turn->AreaData_[37].CurSoldier_, 15);
    // 20 bought less the 15 put down. The promised soldiers leave the reserve when the turn ends.
    EXPECT_EQ(seen.turn->SoldierCount_, 5);
    EXPECT_EQ(seen.turn->Rewards_[0].RewardType_, REWARD_TYPE::CHIP) << "chips first";
    EXPECT_GT(seen.turn->Rewards_[0].RewardValue_, 0);
    // Nobody held area 37, so it is won without a battle.
    EXPECT_THAT(families().WarDataList_, testing::Contains(testing::Field(&CITYWAR_WAR_RESULT_DATA::WarResult_,
                                                                          CITYWAR_WAR_RESULT::CWWR_SUCCEED_NOWAR)));

    const auto& history = ask(seen.history, [] { SendFunctions::FM_Send_CW_AreaHistoryInfo(37); });
    EXPECT_EQ(history.AreaIndex_, 37);
    EXPECT_GT(history.History_[0].Seq_, history.History_[1].Seq_) << "newest first";
    std::vector<CITYWAR_HISTORY_TYPE> types;
    for (const CITYWAR_HISTORY_DATA& entry : history.History_) {
        // The list is closed by an entry without a type.
        if (entry.Type_ == CITYWAR_HISTORY_TYPE::CWHT_NONE) break;
        types.push_back(entry.Type_);
    }
    // A superset, so that further entries for the area do no harm.
    EXPECT_THAT(types, testing::IsSupersetOf({CITYWAR_HISTORY_TYPE::CWHT_MOVE_TO_SOLDIER,
                                              CITYWAR_HISTORY_TYPE::CWHT_AREA_OWNER_CHANGE,
                                              CITYWAR_HISTORY_TYPE::CWHT_AREA_REWARD}));
    const auto& rewards = ask(seen.rewards, [] { SendFunctions::FM_Send_CW_Req_RewardHistory(); });
    // One turn has been rewarded so far, so both elements hold the same amount.
    EXPECT_EQ(rewards.RewardData_[0], seen.turn->Rewards_[0].RewardValue_);
    EXPECT_EQ(rewards.RewardData_[3], seen.turn->Rewards_[0].RewardValue_);
}

// Moves go to neighbours, never with more than the area has left to send, and not in the turn's last seconds.
TEST_F(WarService, AMoveTakesNoMoreThanTheAreaHasLeftAndKeepsToItsNeighbours) {
    // Written straight into the server's book, which saves buying the soldiers and taking the
    // areas turn by turn.
    war().area(37) = {.owner = own, .soldiers = 100};
    war().area(36) = {.owner = own, .soldiers = 10};
    // Promises 40 of the 100 and leaves 60, which the rows below count on: 61 is one too many, and
    // 60 still goes.
    EXPECT_EQ(ask(seen.move, [] { SendFunctions::FM_Send_CW_Move(37, 38, 40); }).Result_, Result::CWAR_SUCCEED);
    EXPECT_EQ(seen.move->ResSoldierCount_From_, -40);
    // The refused rows must not use up any soldiers, or the last one would fail. 4 soldiers from
    // 37 to 36 are refused although 60 are left, so having enough is not the one condition. 38 is
    // not the family's, which gives the refusal for authority, and 50 lies off the map and counts
    // as not near.
    struct Case {
        uint8_t from;
        uint8_t to;
        int32_t count;
        Result result;
    };
    for (const Case& each :
         {Case{37, 34, 61, Result::CWAR_FAILED_LACK_SOLDIER}, Case{37, 1, 10, Result::CWAR_FAILED_NOT_NEAR},
          Case{37, 36, 4, Result::CWAR_FAILED_LACK_SOLDIER}, Case{38, 37, 10, Result::CWAR_FAILED_AUTH},
          Case{37, 50, 10, Result::CWAR_FAILED_NOT_NEAR}, Case{37, 34, 60, Result::CWAR_SUCCEED}}) {
        const auto& reply = ask(seen.move, [&] { SendFunctions::FM_Send_CW_Move(each.from, each.to, each.count); });
        EXPECT_EQ(reply.Result_, each.result) << int(each.from) << " to " << int(each.to) << ": " << each.count;
    }
    // Ten seconds are left, inside the 30 that ActionLimitSec_ tells, so neither a move nor a
    // purchase is taken any more.
    war().book().nextTurnUnix = game.server().unixSeconds() + 10;
    EXPECT_EQ(ask(seen.move, [] { SendFunctions::FM_Send_CW_Move(36, 37, 5); }).Result_, Result::CWAR_FAILED_TIME);
    EXPECT_EQ(ask(seen.buy, [] { SendFunctions::FM_Send_CW_BuySoldier(1); }).Result_, Result::CWAR_FAILED_TIME);
}

// The area's holder keeps it on a tie and loses 30 in a hundred; an attacker that wins loses half. Every battle is told
// as a line of the war's notices, the holder first.
TEST_F(WarService, ABattleCostsTheWinnerAndIsToldAsANotice) {
    // The share lost is taken from the winner's own number, not from the loser's. 120 sent against
    // 80 leave 120 / 2 = 60; 120 holding against 80 keep 120 * 0.7 = 84; 50 against 50 is a tie,
    // and the holder keeps 50 * 0.7 = 35.
    struct Case {
        int32_t held;
        int32_t sent;
        bool taken;
        int32_t left;
    };
    for (const Case& each : {Case{80, 120, true, 60}, Case{120, 80, false, 84}, Case{50, 50, false, 35}}) {
        // Read anew for each battle, since the turn before may have changed who holds area 1.
        const int32_t enemy = robots();
        war().area(38) = {.owner = enemy, .soldiers = each.held};
        war().area(37) = {.owner = own, .soldiers = each.sent};
        // Moves left in the book would join this battle and change its numbers.
        war().book().moves.clear();
        ask(seen.move, [&] { SendFunctions::FM_Send_CW_Move(37, 38, each.sent); });
        // The robots' own plans for the turn are left out.
        std::erase_if(war().book().moves, [&](const practice::WarMove& move) { return move.family != own; });
        seen.chat.clear();
        // Read before the turn ends, because the notice carries the number of the turn in which
        // the battle was fought.
        const uint16_t turn = war().book().turn;
        endTurn();
        EXPECT_EQ(seen.turn->AreaData_[38].Owner_, each.taken ? own : enemy) << each.held << " against " << each.sent;
        EXPECT_EQ(seen.turn->AreaData_[38].CurSoldier_, each.left) << each.held << " against " << each.sent;
        EXPECT_EQ(seen.turn->AreaData_[38].AreaStatus_, CITYWAR_AREA_STATUS::CWAS_WAR);
        // The notice is a chat line of its own and may come after the turn's result.
        game.waitUntil([&] { return !seen.chat.empty(); }, "the battle's notice");
        EXPECT_EQ(seen.chat.front().Group_, static_cast<uint8_t>(CITYWAR_CHAT_GROUP::CWCC_WARINFO));
        // The first battle reads as the robot family's name with (80), then Moonlight(120), then
        // the area 38 and the turn, parted by colons. The numbers are those before the losses.
        EXPECT_EQ(std::string(seen.chat.front().ChatData_),
                  fmt::format("{}({}):Moonlight({}):38:{}", practice::familyNameOf(game.server(), enemy), each.held,
                              each.sent, turn));
    }
    // A battle area sends no one away in the turn after.
    war().area(38).owner = own;
    // After the tie the area belongs to the enemy, so it was handed over by hand above; otherwise
    // the refusal could be about the owner instead of the battle.
    EXPECT_EQ(ask(seen.move, [] { SendFunctions::FM_Send_CW_Move(38, 34, 5); }).Result_, Result::CWAR_FAILED_INWAR);
}

// A union stands when both families ask in one turn: a robot family asked asks back. Then the partner can be lent
// what the reserve has left, and the lending withdrawn.
TEST_F(WarService, AUnionNeedsBothRequestsInOneTurnAndThenSoldiersCanBeLent) {
    const int32_t partner = robots();
    const auto& asked = ask(
        seen.union_, [&] { SendFunctions::FM_Send_CW_Req_Union(CITYWAR_ACTION_TYPE::CWAT_REQ_UNION, own, partner); });
    EXPECT_EQ(asked.Result_, 0);
    // The robots' own request comes as a separate record, so the answer to the first request is
    // not enough to go on.
    game.waitUntil([&] { return seen.asked && seen.asked->UnionReqData_[0].FamilyID_ == partner; }, "the answer");
    EXPECT_EQ(seen.asked->IsCancel_, 0);
    const auto& list = ask(seen.unions, [] { SendFunctions::FM_Send_CW_Req_Unions_List(); });
    // Both have asked by now, yet no union counts until the turn ends.
    EXPECT_EQ(list.UnionCount_, 0);
    EXPECT_EQ(list.UnionReqData_[0].FamilyID_, partner);
    refresh();
    // Element 1 tells of the request under way, element 0 of the union that stands.
    EXPECT_EQ(current().UnionInfo_[1].Status_, CITYWAR_UNION_STATUS::CUS_REQ);
    EXPECT_EQ(current().UnionInfo_[1].UnionID_, partner);

    endTurn();
    EXPECT_EQ(seen.turn->UnionInfo_[0].Status_, CITYWAR_UNION_STATUS::CUS_UNION);
    EXPECT_EQ(seen.turn->UnionInfo_[0].UnionID_, partner);
    EXPECT_EQ(seen.turn->AreaData_[1].UnionID_, partner) << "the partner's areas are the union's";
    EXPECT_EQ(families().SC_CW_CURRENT_INFO_.UnionID_, partner);

    war().family(own)->soldiers = 100;
    // Promises 30 of the 100, so 70 can be lent and 71 cannot. Having put the reserve down this
    // turn does not stop the lending.
    ask(seen.move, [] { SendFunctions::FM_Send_CW_Move(0, 37, 30); });
    EXPECT_EQ(ask(seen.lend, [&] { SendFunctions::FM_Send_CW_Req_MoveToUnion(own, partner, 71, 0); }).Result_,
              Result::CWAR_FAILED_LACK_SOLDIER);
    const auto& lent = ask(seen.lend, [&] { SendFunctions::FM_Send_CW_Req_MoveToUnion(own, partner, 70, 0); });
    ASSERT_EQ(lent.Result_, Result::CWAR_SUCCEED);
    // Everything promised out of the reserve together: 30 to area 37 and 70 to the partner.
    EXPECT_EQ(lent.ResSoldierCount_From_, -100);
    EXPECT_EQ(ask(seen.unions, [] { SendFunctions::FM_Send_CW_Req_Unions_List(); }).UnionData_[0].MoveResSoldierCount_,
              70);
    // Copied before the withdrawal is asked for, as its answer replaces lent in the same slot.
    const int32_t seq = lent.MoveData_[0].Seq_;
    const auto& withdrawn =
        ask(seen.lend, [&] { SendFunctions::FM_Send_CW_Req_MoveToUnion_Cancel(own, partner, seq); });
    EXPECT_EQ(withdrawn.Result_, Result::CWAR_SUCCEED);
    // The 30 on their way to area 37 stay promised; the 70 lent are free again.
    EXPECT_EQ(withdrawn.ResSoldierCount_From_, -30);

    // Parting is asked for, and takes effect at the turn's end.
    ask(seen.union_, [&] { SendFunctions::FM_Send_CW_Req_Union(CITYWAR_ACTION_TYPE::CWAT_REQ_UNUNION, own, partner); });
    endTurn();
    EXPECT_EQ(seen.turn->UnionInfo_[0].Status_, CITYWAR_UNION_STATUS::CUS_NONE);
}

// A request that the other family does not answer in the same turn lapses.
TEST_F(WarService, AnUnansweredUnionRequestLapsesAtTheTurnsEnd) {
    // A family of players, which nobody answers for.
    auto& book = practice::familyBook(game.server()).families;
    // The search counts on a second family being there, which holds as robot families are on the
    // map from the start.
    practice::PracticeFamily& other = *std::ranges::find_if(book, [&](const auto& each) { return each.id != own; });
    other.robots = false;
    ask(seen.union_, [&] { SendFunctions::FM_Send_CW_Req_Union(CITYWAR_ACTION_TYPE::CWAT_REQ_UNION, own, other.id); });
    EXPECT_EQ(seen.union_->Result_, 0);
    // A second request in the same turn is refused while the first is pending. The cast is needed
    // because this record carries its result as a plain number.
    EXPECT_EQ(ask(seen.union_,
                  [&] { SendFunctions::FM_Send_CW_Req_Union(CITYWAR_ACTION_TYPE::CWAT_REQ_UNION, own, other.id); })
                  .Result_,
              static_cast<uint8_t>(Result::CWAR_FAILED_ALREADY));
    endTurn();
    EXPECT_EQ(seen.turn->UnionInfo_[0].Status_, CITYWAR_UNION_STATUS::CUS_NONE);
    // Neither a union nor a pending request is left, so the request is not carried into the next
    // turn.
    EXPECT_EQ(seen.turn->UnionInfo_[1].Status_, CITYWAR_UNION_STATUS::CUS_NONE);
}

// Lines come back with their running number; a robot answers a whisper, and the log's pages run newest first from
// the number asked for, that one included, whispers on their own tab.
TEST_F(WarService, TheChatKeepsItsGroupsAndPagesNewestFirst) {
    SendFunctions::FM_Send_CW_Chat(CITYWAR_CHAT_GROUP::CWCC_TO_FAMILY, "family only", 0, "", 0);
    game.waitUntil([&] { return seen.chat.size() == 1; }, "the own line");
    EXPECT_GT(seen.chat[0].Seq_, 0);
    EXPECT_EQ(std::string(seen.chat[0].FamilyName_), "Moonlight");

    // The local name hides the fixture's method, hence the this.
    const practice::PracticeFamily& robots = *practice::familyById(game.server(), this->robots());
    // With user 0 the whisper is addressed to the family, and it reaches that family's leader.
    SendFunctions::FM_Send_CW_Chat(CITYWAR_CHAT_GROUP::CWCC_TO_FAMILYZELK, "ally?", 0, "", robots.id);
    // The family line, the whisper sent back to its sender, and the robot's answer.
    game.waitUntil([&] { return seen.chat.size() == 3; }, "the whisper and its answer");
    // A whisper to a leader comes back on the whisper tab, as said to that leader.
    EXPECT_EQ(seen.chat[1].Group_, static_cast<uint8_t>(CITYWAR_CHAT_GROUP::CWCC_TO_PERSON));
    EXPECT_EQ(seen.chat[1].UserIndex_, 0);
    EXPECT_EQ(std::string(seen.chat[1].UserName_), practice::nicknameOf(game.server(), robots.leader()->id));
    EXPECT_EQ(std::string(seen.chat[1].FamilyName_), robots.name);
    EXPECT_EQ(seen.chat[2].Group_, static_cast<uint8_t>(CITYWAR_CHAT_GROUP::CWCC_TO_PERSON));
    EXPECT_EQ(seen.chat[2].FamilyID_, robots.id);
    // The answer shows who spoke, and that index lets the next whisper go to the person.
    const int32_t robotIndex = seen.chat[2].UserIndex_;
    SendFunctions::FM_Send_CW_Chat(CITYWAR_CHAT_GROUP::CWCC_TO_PERSON, "thanks", robotIndex, "", robots.id);
    // At least four, since the robot may already have answered this whisper too.
    game.waitUntil([&] { return seen.chat.size() >= 4; }, "the second whisper");

    // Starting from 0 gives the newest page.
    const auto& whispers =
        ask(seen.log, [] { SendFunctions::FM_Send_CW_Req_ChatLog(CITYWAR_CHAT_GROUP::CWCC_TO_PERSON, 0, 15); });
    std::vector<std::string> texts;
    for (const CITYWAR_CHAT_DATA_RECEIVE& line : whispers.ChatList_) {
        // A line without a number closes the page.
        if (line.Seq_ == 0) break;
        texts.push_back(line.ChatData_);
    }
    // At least the first whisper, its answer and the thanks.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[texts.size() - 1], "ally?") << "oldest last";
    EXPECT_THAT(texts, testing::Not(testing::Contains("family only")));
    // Copied, because the next page is stored in the slot that whispers refers to.
    const int32_t second = whispers.ChatList_[1].Seq_;
    const auto& older =
        ask(seen.log, [&] { SendFunctions::FM_Send_CW_Req_ChatLog(CITYWAR_CHAT_GROUP::CWCC_TO_PERSON, second, 15); });
    EXPECT_EQ(older.ChatList_[0].Seq_, second) << "the number asked for is included";
}

TEST_F(WarService, LuckAndTheWarsEndReachTheOpenMap) {
    war().area(37) = {.owner = own, .soldiers = 10};
    // The 7 is the number the area ends up with, not a loss: 10 become 7, not 3.
    war().luckyEvent(37, 7);
    game.waitUntil([&] { return seen.lucky.has_value(); }, "the lucky event");
    EXPECT_EQ(seen.lucky->AreaIndex_, 37);
    EXPECT_EQ(seen.lucky->LuckyType_, CITYWAR_LUCKY_TYPE::CLT_SOLDIER_AREA);
    EXPECT_EQ(seen.lucky->BeforeValue_, 10);
    EXPECT_EQ(seen.lucky->AfterValue_, 7);
    refresh();
    EXPECT_EQ(current().AreaData_[37].CurSoldier_, 7);

    war().endWar();
    game.waitUntil([&] { return seen.status.has_value(); }, "the war's end");
    // Read without a refresh: the status change alone has to bring the manager's state up to date.
    EXPECT_EQ(families().SC_CW_CURRENT_INFO_.Status_, CITYWAR_STATUS::CWS_WAIT);
    EXPECT_EQ(ask(seen.buy, [] { SendFunctions::FM_Send_CW_BuySoldier(1); }).Result_, Result::CWAR_FAILED_NOT_RUNNING);
    // Emptied so that the wait below is for the next war's status and not satisfied by this one.
    seen.status.reset();
    // Called on the server directly, because the fixture's endTurn() waits for a turn's result,
    // while here the end of the waiting turn shows as a status change that starts the next war.
    war().endTurn();
    game.waitUntil([&] { return seen.status.has_value(); }, "the next war");
    EXPECT_EQ(seen.status->Status_, CITYWAR_STATUS::CWS_RUNNING);
    EXPECT_EQ(seen.status->Schedule_[0].WarSeq_, current().WarSeq_);
    refresh();
    // The family held 37 with 7 soldiers a moment ago, so this shows that the old owners are gone.
    EXPECT_EQ(current().AreaData_[37].Owner_, 0) << "a new war starts on an empty map";
}

// Left to themselves for a few turns, robot families attack.
TEST_F(WarService, RobotFamiliesAttack) {
    int battles = 0;
    // The own family sends no request here, so whatever happens on the map comes from the robots.
    for (int turn = 0; turn < 6; ++turn) {
        endTurn();
        for (const CITYWAR_AREA_DATA& area : seen.turn->AreaData_) {
            // A battle that the holder wins leaves the owner as it was and shows in the status
            // alone; the second condition adds areas taken by a move. An area counts once a turn
            // even if both hold.
            if (area.AreaStatus_ == CITYWAR_AREA_STATUS::CWAS_WAR ||
                area.OwnerChangeHow_ == CITYWAR_AREA_OWNER_CHANGE_HOW::CWGAH_MOVE) {
                ++battles;
            }
        }
    }
    // The test does not fix what the robots plan, so it asks for at least one attack in six turns
    // and not for a number.
    EXPECT_GT(battles, 0);
}

}  // namespace
}  // namespace zelk::test
