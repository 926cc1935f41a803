#include <gmock/gmock.h>

#include "family/family_manager.h"
#include "family/panel_family_new.h"
#include "family/protocol/city_war_requests.h"
#include "family/protocol/family_requests.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/top_bar_money.h"
#include "journeys/war_leader.h"
#include "platform/preferences.h"
#include "practice_server/family/family.h"
#include "practice_server/territory/war.h"
#include "territory/view/cw_area.h"
#include "territory/view/cw_popup_buy_soldier.h"
#include "territory/view/cw_popup_solder_move.h"
#include "territory/view/panel_city_war.h"
#include "territory/view/panel_city_war_result.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

FamilyManager& families() {
    return FamilyManager::Instance();
}
const SC_CW_CURRENT_INFO& current() {
    return families().SC_CW_CURRENT_INFO_;
}
const std::string& text(std::string_view key) {
    return StringManager::Instance().GetStringData(key);
}

// The leader of a new family on the war's map, holding area 37 with 100 soldiers.
class WarMapPopups : public testing::TestWithParam<LANGUAGE_TYPE> {
protected:
    WarMapPopups() : game(JourneyOptions{.language = GetParam()}) {
        own = foundWarFamily(game);
        war().area(37).owner = own;
        war().area(37).soldiers = 100;
        platform::preferences().setInt("FamilyHelpDone", 0);
        platform::preferences().setInt("CityWarTutorialDone", 0);
        game.resize({1920, 1080});
        openMap();
    }

    void openMap() {
        game.waitUntil([] { return families().SC_CW_RST_INFO_.OnOff_ == 1; }, "the war's switch");
        game.tap("FamilyButton_");
        game.tap("BTN_Tap_CityWar");
        game.waitUntil([] { return isWindowOpen<Panel_CityWar>(); }, "the war's map");
        game.waitUntil([] { return current().WarSeq_ != 0 && current().MyFamilyID_ != 0; }, "the war's state");
        game.wait(1.5);
    }

    // A robot family holds 36 with 20, and the family reserves 60 of its hundred on 37 against it.
    void sendSixtyAgainstTheRobotsOn36() {
        const int32_t robots = war().area(1).owner;
        war().area(36).owner = robots;
        war().area(36).soldiers = 20;
        SendFunctions::FM_PanelOpenClose(CITYWAR_PANEL_OPEN_CLOSE::WPOC_CLOSE);
        SendFunctions::FM_PanelOpenClose(CITYWAR_PANEL_OPEN_CLOSE::WPOC_OPEN);
        game.waitUntil([&] { return current().AreaData_[36].Owner_ == robots; }, "the robots' area");
        game.tap("Area_37");
        game.tap("BT_Move_");
        game.tap("Area_36");
        game.type("Input_SoldierMove", "60");
        game.tap("BTN_Confirm");
        game.expectGone("CW_Popup_SolderMove_/Content_");
    }

    practice::TerritoryWar& war() { return game.server().domain<practice::TerritoryWar>(); }
    static Color colourOf(uint8_t index) { return sharedWindow<Panel_CityWar>().area(index)->Shape_->color(); }
    std::string input(std::string_view name) { return game.expect(name).getInChildren<ui::Input>()->text(); }

    Journey game;
    int32_t own = 0;
};

TEST_P(WarMapPopups, TheGoldBuysNoMoreThanItCoversAndTheHeaderShowsWhatIsLeft) {
    EXPECT_EQ(game.text("Label_CityGold_"), "20,000");
    game.tap("BT_BuySoldier_");
    game.type("Input_BuySoldier", "25");
    EXPECT_EQ(input("Input_BuySoldier"), "20");
    game.shot("war_buy", 0.4);
    game.tap("BTN_Buy");
    game.expectGone("CW_Popup_BuySoldier_/Content_");
    EXPECT_EQ(war().family(own)->cityGold, 0);
    EXPECT_EQ(game.text("Label_CityGold_"), "0");
    EXPECT_THAT(game.text("Label_Soldier_"), testing::HasSubstr("20"));

    // The left menu slides out of sight by its handle and back.
    const Vec3 shown = game.expect("Left_Menu_").position();
    game.tap("SP_Left_Menu_Show_But_");
    game.wait(0.4);
    EXPECT_LT(game.expect("Left_Menu_").position().x, shown.x - 1000);
    game.tap("SP_Left_Menu_Show_But_");
    game.wait(0.4);
    EXPECT_EQ(game.expect("Left_Menu_").position(), shown);
}

// The game is cut off as the purchase goes out: afterwards the map shows what the server holds, and the family has
// neither lost its gold nor been paid soldiers twice.
TEST_P(WarMapPopups, APurchaseCutOffMidWayLosesNothing) {
    game.tap("BT_BuySoldier_");
    game.type("Input_BuySoldier", "20");
    game.tap("BTN_Buy");
    game.restart();
    game.server().domain<practice::FamilyService>().open = true;
    game.reachLobby();
    game.waitUntil([] { return families().MemberStatus() == FAMILY_MEMBER_STATUS::ZELK; }, "the family");
    openMap();
    const practice::WarFamily& held = *war().family(own);
    EXPECT_EQ(held.cityGold + held.soldiers * int64_t{1000}, 20'000) << "no gold lost, no soldiers paid twice";
    EXPECT_EQ(game.text("Label_CityGold_"), ConstFunctions::GetChipsString(held.cityGold));
    EXPECT_THAT(game.text("Label_Soldier_"), testing::StartsWith(std::to_string(held.soldiers)));
}

TEST_P(WarMapPopups, AnInputOfThirtyShowsInTheHeaderOnceATurnAndCancelsBack) {
    war().family(own)->soldiers = 50;
    SendFunctions::FM_PanelOpenClose(CITYWAR_PANEL_OPEN_CLOSE::WPOC_CLOSE);
    SendFunctions::FM_PanelOpenClose(CITYWAR_PANEL_OPEN_CLOSE::WPOC_OPEN);
    game.waitUntil([] { return current().MySoldier_ == 50; }, "the reserve");
    game.tap("Area_37");
    game.tap("BT_Input_");
    game.type("Input_SoldierMove", "30");
    game.shot("war_input", 0.4);
    game.tap("BTN_Confirm");
    game.waitUntil([] { return current().ReservedMove_[0].SoldierCount_ == 30; }, "the input");
    EXPECT_THAT(game.text("Label_Soldier_"), testing::HasSubstr("(-30)"));
    game.tap("Area_37");
    game.tap("BT_Input_");
    EXPECT_FALSE(isWindowOpen<CW_Popup_SolderMove>()) << "one input a turn";
    game.tap("BT_CancelRes_");
    game.waitUntil([] { return current().ReservedMove_[0].SoldierCount_ == 0; }, "the cancel");
    EXPECT_THAT(game.text("Label_Soldier_"), testing::Not(testing::HasSubstr("(-30)")));
}

TEST_P(WarMapPopups, AMoveFromAHundredWithFortyReservedTakesSixtyAndNotNearTheEnd) {
    game.tap("Area_37");
    game.tap("BT_Move_");
    game.tap("Area_38");
    game.type("Input_SoldierMove", "40");
    game.tap("BTN_Confirm");
    game.expectGone("CW_Popup_SolderMove_/Content_");
    game.tap("Area_37");
    game.wait(0.5);
    game.tap("BT_Move_");
    game.tap("Area_36");
    EXPECT_THAT(game.text("LB_CurSoldier_"), testing::HasSubstr("(100-40)"));
    for (int press = 0; press < 3; ++press) game.tap("BTN_SetCount");
    game.tap("BTN_Plus");
    game.tap("BTN_Plus");
    EXPECT_EQ(game.text("LB_MoveSoldier_"), "60");
    game.shot("war_move", 0.4);
    families().SC_CW_CURRENT_INFO_.ActionLimitSec_ = 30;
    families().RemainTime_CurrTurn = 10;
    const size_t moves = game.sent<CS_CW_REQ_MOVE>().size();
    game.tap("BTN_Confirm");
    game.expect(text("CITYWAR_ENDTIME_NEAR_RESERVE_NEXT_TIME").substr(0, 12));
    EXPECT_EQ(game.sent<CS_CW_REQ_MOVE>().size(), moves);
    game.tap("BTN_OK");
    game.tap("BTN_Cancel");

    // The reserved move stands in the area's list, and the history page has the area's title.
    game.tap("RightButtons_2");
    game.expect("CloneMoveListItem_");
    game.shot("war_menu_reserved", 0.4);
    game.tap("RightButtons_1");
    game.waitUntil([&] { return !game.text("LB_History_").empty(); }, "the area's history");
    game.shot("war_menu_history", 0.4);
}

// The family takes a robot's area by force: the turn's result counts the chips, shows the victory on the area, and
// the area's history and the chat tell the battle.
TEST_P(WarMapPopups, ATurnsEndCountsItsRewardsThenShowsTheBattleEverywhere) {
    sendSixtyAgainstTheRobotsOn36();
    // And twenty of the forty left walk into the empty 38.
    game.tap("Area_37");
    game.tap("BT_Move_");
    game.tap("Area_38");
    game.type("Input_SoldierMove", "20");
    game.tap("BTN_Confirm");
    game.expectGone("CW_Popup_SolderMove_/Content_");

    int64_t chips = 0;
    for (const uint8_t index : {36, 37, 38}) {
        for (const CITYWAR_AREA_REWARD_DATA& reward : practice::warAreaRewards(index)) {
            if (reward.RewardType_ == REWARD_TYPE::CHIP) chips += reward.RewardValue_;
        }
    }
    const practice::Account& account = game.server().session().account();
    // The family was founded without its window, which would have booked the fee: the top bar reads the change.
    const int64_t before = account.chips;
    const int64_t shown = topBarChips(game);
    game.wait(4);  // the moves' notices fade before the turn ends
    war().endTurn();
    game.waitUntil([] { return isWindowOpen<Panel_CityWarResult>(); }, "the turn's result");
    const Panel_CityWarResult& result = sharedWindow<Panel_CityWarResult>();
    EXPECT_EQ(account.chips, before + chips) << "the server pays each player of the family";
    game.waitUntil([&] { return topBarChips(game) == shown + chips; }, "the top bar's chips, as the server paid");
    EXPECT_THAT(game.text("LB_TurnResult"), testing::HasSubstr("1" + text("CITYWAR_TURN")));
    EXPECT_EQ(result.IncValue_ResultChip, std::max<int64_t>(1, chips / 60)) << "chips rise a sixtieth a frame";
    game.shot("war_result_rewards", 0.3);
    game.waitUntil([&] { return result.RewardChip == chips; }, "the chips counted up");
    EXPECT_EQ(game.text("LB_RewardChip_"), ConstFunctions::GetStringWith3Dot(chips));
    while (!game.sees("WinMark_")) game.tap("BTN_Next");
    EXPECT_EQ(game.text("LB_Result_"), text("CITYWAR_ATTACK_SUCCESS"));
    game.shot("war_result_victory", 0.6);
    while (isWindowOpen<Panel_CityWarResult>()) game.tap("BTN_Next");
    EXPECT_EQ(current().AreaData_[36].Owner_, own);
    // Once the flashes have faded, the area walked into is the family's green; the one fought for is a battle area,
    // red with swords.
    game.wait(1.5);
    EXPECT_EQ(colourOf(38), ConstFunctions::GetColorFromRGB(7, 228, 38));
    EXPECT_EQ(colourOf(36), ConstFunctions::GetColorFromRGB(247, 11, 50));
    EXPECT_TRUE(sharedWindow<Panel_CityWar>().area(36)->Obj_sword_->activeSelf());
    EXPECT_EQ(topBarChips(game), shown + chips) << "and no more once the count is over";

    game.tap("Area_36");
    game.tap("RightButtons_1");
    game.waitUntil([&] { return game.text("LB_History_").find("Moonlight") != std::string::npos; }, "the history");
    EXPECT_THAT(game.text("LB_History_"), testing::HasSubstr(text("CITYWAR_BATTLE_RESULT")));

    game.tap("SP_BTN_Chat");
    game.expect("(-30)");
    game.shot("war_chat_battle", 0.4);
}

// The game killed while a turn's chips count up: the next login shows what the server paid, once.
TEST_P(WarMapPopups, ATurnsChipsCutOffMidCountArePaidOnce) {
    const practice::Account& account = game.server().session().account();
    const int64_t before = account.chips;
    war().endTurn();
    game.waitUntil([] { return isWindowOpen<Panel_CityWarResult>(); }, "the turn's result");
    game.wait(0.2);
    ASSERT_LT(sharedWindow<Panel_CityWarResult>().RewardChip, account.chips - before) << "still counting";
    game.restart();
    game.server().domain<practice::FamilyService>().open = true;
    game.reachLobby();
    EXPECT_GT(account.chips, before);
    game.waitUntil([&] { return topBarChips(game) == account.chips; }, "the top bar's chips");
    openMap();
    EXPECT_FALSE(isWindowOpen<Panel_CityWarResult>());
    EXPECT_EQ(topBarChips(game), account.chips);
}

// A member who has left the map for the lobby is paid the turn's chips like the others, and the top bar reads them.
TEST_P(WarMapPopups, ATurnsChipsReachAMemberInTheLobby) {
    const practice::Account& account = game.server().session().account();
    game.tap("BTN_ReturnToFamily");
    game.waitUntil([] { return !isWindowOpen<Panel_CityWar>(); }, "the family window");
    game.tap("BTN_Close");
    game.waitUntil([] { return !isWindowOpen<Panel_Family_NEW>(); }, "the lobby");
    // The family was founded without its window, which would have booked the fee: the top bar reads the change.
    const int64_t before = account.chips;
    const int64_t shown = topBarChips(game);
    war().endTurn();
    game.waitUntil([&] { return account.chips > before; }, "the turn's chips for area 37");
    game.waitUntil([&] { return topBarChips(game) == shown + account.chips - before; },
                   "the top bar's chips, as the server paid");
    EXPECT_FALSE(isWindowOpen<Panel_CityWarResult>());
}

// A robot family asked for a union asks back; from the next turn it is the union, and the family lends it at most
// the reserve after its reserved change, and withdraws the lending.
TEST_P(WarMapPopups, AUnionLendsAtMostTheReserveLeftAndWithdraws) {
    const int32_t robots = war().area(1).owner;
    war().family(own)->soldiers = 100;
    game.tap("Area_01");
    game.tap("BT_Union_");
    game.waitUntil([] { return current().UnionInfo_[1].Status_ == CITYWAR_UNION_STATUS::CUS_REQ; }, "the request");
    game.wait(4);
    war().endTurn();
    game.waitUntil([&] { return current().UnionInfo_[0].UnionID_ == robots; }, "the union", 30);
    while (isWindowOpen<Panel_CityWarResult>()) game.tap("BTN_Next");
    EXPECT_EQ(current().AreaData_[1].UnionID_, robots);

    game.tap("Area_37");
    game.tap("BT_Input_");
    game.type("Input_SoldierMove", "30");
    game.tap("BTN_Confirm");
    game.waitUntil([] { return current().Solider_Reserve_Move_ == -30; }, "the input");
    EXPECT_EQ(current().MySoldier_, 100);

    game.tap("BTN_ShowUnions");
    game.tap("BTN_List_Unions_0");
    EXPECT_EQ(game.text("LB_SoldierNum_Have"), "70");
    for (int press = 0; press < 3; ++press) game.tap("BTN_SetCount");
    game.tap("BTN_Plus");
    game.tap("BTN_Plus");
    EXPECT_EQ(game.text("LB_SoldierNum_Give"), "70");
    game.tap("BTN_GiveSoldier");
    game.expect("LB_GiveNum");
    EXPECT_EQ(game.text("LB_GiveNum"), "70");
    game.shot("war_unions_lent", 0.4);
    game.tap("BTN_GiveCancel");
    game.expectGone("LB_GiveNum");
}

// A robot family has asked the player's family for a union: accepting it in the unions popup turns its row to the
// withdrawal, and from the next turn the two are united.
TEST_P(WarMapPopups, AcceptingAReceivedRequestUnitesTheFamiliesNextTurn) {
    const int32_t robots = war().area(1).owner;
    practice::WarFamily& asking = *war().family(robots);
    asking.asked = static_cast<uint8_t>(CITYWAR_UNION_STATUS::CUS_REQ);
    asking.askedOf = own;
    game.tap("BTN_ShowUnions");
    game.expect("BTN_List_UnionReq_0");
    EXPECT_EQ(game.text("BTN_List_UnionReq_0/LB_Name"), practice::familyNameOf(game.server(), robots));
    game.tap("BTN_Req_Union");
    game.waitUntil([&] { return current().UnionInfo_[1].UnionID_ == robots; }, "the acceptance");
    game.expect("BTN_Req_Union_Cancel");
    EXPECT_FALSE(game.sees("BTN_List_UnionReq_0/BTN_Req_Union"));

    war().endTurn();
    game.waitUntil([&] { return current().UnionInfo_[0].UnionID_ == robots; }, "the union", 30);
    while (isWindowOpen<Panel_CityWarResult>()) game.tap("BTN_Next");
    EXPECT_EQ(war().family(own)->partner, robots);
    EXPECT_EQ(current().AreaData_[1].UnionID_, robots);
    EXPECT_EQ(colourOf(1), ConstFunctions::GetColorFromRGB(55, 166, 251)) << "the partner's areas are blue";
}

// However the chat is closed, its lines come back to the map, which marks them and shows the newest.
TEST_P(WarMapPopups, AChatClosedByTheBackKeyGivesItsLinesBackToTheMap) {
    const practice::PracticeFamily* robots = nullptr;
    for (const practice::PracticeFamily& each : practice::familyBook(game.server()).families) {
        if (each.robots && !each.closed && each.leader()) robots = &each;
    }
    ASSERT_NE(robots, nullptr);
    game.tap("SP_BTN_Chat");
    game.expect("BTN_Close_Chat");
    game.back();
    game.expectGone("BTN_Close_Chat");
    EXPECT_FALSE(game.sees("Icon_New_Chat"));
    war().say({.group = 0, .from = robots->leader()->id, .family = robots->id, .text = "Anyone for the castle?"});
    game.expect("Icon_New_Chat");
    game.expect("Anyone for the castle?");
}

// The back key during a turn's result ends it as its last Next would: the map shows the turn that has begun.
TEST_P(WarMapPopups, TheBackKeyEndsATurnsResultAndTheMapShowsTheNewTurn) {
    sendSixtyAgainstTheRobotsOn36();
    war().endTurn();
    game.waitUntil([] { return isWindowOpen<Panel_CityWarResult>(); }, "the turn's result");
    game.wait(0.5);
    game.back();
    game.waitUntil([] { return !isWindowOpen<Panel_CityWarResult>(); }, "the result's end");
    EXPECT_TRUE(isWindowOpen<Panel_CityWar>());
    // The area taken shows the attackers left after the battle, half of the sixty.
    game.waitUntil(
        [&] {
            return sharedWindow<Panel_CityWar>().area(36)->AreaName_->text().find("[6FFF00]30") != std::string::npos;
        },
        "the area taken", 2);
}

// The back key leaves a move as its Cancel does: the map no longer waits for the move's target.
TEST_P(WarMapPopups, TheBackKeyCancelsAMoveAndTheMapLeavesItsChoiceOfTarget) {
    game.tap("Area_37");
    game.tap("BT_Move_");
    game.tap("Area_38");
    game.expect("CW_Popup_SolderMove_/Content_");
    game.back();
    game.expectGone("CW_Popup_SolderMove_/Content_");
    EXPECT_EQ(sharedWindow<Panel_CityWar>().MAP_CONTROL_STATUS_, MAP_CONTROL_STATUS::NONE);
    EXPECT_FALSE(sharedWindow<Panel_CityWar>().area(36)->Active_->activeSelf()) << "the neighbours are no longer lit";
}

INSTANTIATE_TEST_SUITE_P(Languages, WarMapPopups, testing::Values(LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH));

}  // namespace
}  // namespace zelk::test
