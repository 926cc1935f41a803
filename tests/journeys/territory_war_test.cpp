#include <gmock/gmock.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/core/clock.h"
#include "family/family_manager.h"
#include "family/panel_family_new.h"
#include "family/protocol/city_war_requests.h"
#include "foundation/const_functions.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "platform/preferences.h"
#include "practice_server/family/family.h"
#include "practice_server/territory/war.h"
#include "territory/view/cw_area.h"
#include "territory/view/cw_popup_solder_move.h"
#include "territory/view/panel_city_war.h"
#include "territory/view/panel_city_war_result.h"
#include "territory/view/panel_city_war_tutorial.h"
#include "ui/inspect.h"
#include "ui/label.h"
#include "ui/slider.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

FamilyManager& family() {
    return FamilyManager::Instance();
}

Panel_CityWar& map() {
    return sharedWindow<Panel_CityWar>();
}

std::string me() {
    return UserInfoManager::Instance().UserID_;
}

practice::TerritoryWar& warOf(Journey& game) {
    return game.server().domain<practice::TerritoryWar>();
}

// The player leads the first family of the practice world, whose war stands as the test sets it before the map opens.
int32_t reachLobbyAsLeader(Journey& game, FAMILY_MEMBER_STATUS place = FAMILY_MEMBER_STATUS::ZELK) {
    game.server().domain<practice::FamilyService>().open = true;
    warOf(game).luckyEvents = false;
    game.reachLobby();
    practice::PracticeFamily& led = practice::familyBook(game.server()).families.front();
    for (practice::FamilyMember& member : led.members) {
        if (member.status == FAMILY_MEMBER_STATUS::ZELK) member.status = FAMILY_MEMBER_STATUS::NORMAL;
    }
    uint8_t slot = 1;
    for (const practice::FamilyMember& member : led.members) slot = std::max<uint8_t>(slot, member.slot + 1);
    led.members.push_back({.slot = slot, .id = me(), .status = place});
    game.restart();
    game.server().domain<practice::FamilyService>().open = true;
    game.reachLobby();
    platform::preferences().setInt("FamilyHelpDone", 0);
    game.waitUntil([place] { return family().MemberStatus() == place; }, "the family's place");
    return led.id;
}

void openWar(Journey& game, bool tutorialSeen = true) {
    if (tutorialSeen) platform::preferences().setInt("CityWarTutorialDone", 0);
    game.waitUntil([] { return family().SC_CW_RST_INFO_.OnOff_ == 1; }, "the war's switch");
    game.tap("FamilyButton_");
    game.expect("Panel_Family_");
    game.tap("BTN_Tap_CityWar");
    game.waitUntil([] { return isWindowOpen<Panel_CityWar>(); }, "the war's map");
    game.waitUntil([] { return family().SC_CW_CURRENT_INFO_.WarSeq_ != 0; }, "the war's state");
    game.wait(1.5);
}

// The own family holds the area with that many soldiers, as the server and the map both see it.
void holdArea(Journey& game, int32_t familyId, uint8_t index, int32_t soldiers) {
    practice::WarArea& area = warOf(game).area(index);
    area.owner = familyId;
    area.soldiers = soldiers;
}

std::string areaLabel(uint8_t index) {
    return map().area(index)->AreaName_->text();
}

// Every area lies in sight at the smallest zoom, on a wide screen and on a 4:3 one: none under the menus or the
// handles that slide them.
TEST(WarMapJourney, EveryAreaStandsClearOfTheMenusAndTheirHandles) {
    Journey game;
    reachLobbyAsLeader(game);
    openWar(game);
    for (const engine::Screen size : {engine::Screen{1920, 1080}, engine::Screen{1024, 768}}) {
        game.resize(size);
        game.wait(0.5);
        const std::array covers{widgetOnScreen("Left_Menu_"), widgetOnScreen("SP_Left_Menu_Show_But_"),
                                widgetOnScreen("Right_Menu_"), widgetOnScreen("SP_Right_Menu_Show_But_")};
        for (int index = 1; index <= 49; ++index) {
            const ScreenBox area = widgetOnScreen(fmt::format("Area_{:02}/Shape_", index));
            for (const ScreenBox& cover : covers) {
                EXPECT_FALSE(area.overlaps(cover)) << "area " << index << " at " << describe(area) << " under "
                                                   << describe(cover) << " at " << size.width << "x" << size.height;
            }
        }
    }
}

TEST_P(Shots, TheWarMapAndALuckyEvent) {
    Journey game(inLanguage());
    const int32_t own = reachLobbyAsLeader(game);
    holdArea(game, own, 37, 10);
    holdArea(game, own, 36, 42);
    openWar(game);
    game.shot("war-map-at-rest");
    game.tap("Area_37");
    game.wait(1);
    game.shot("war-map");

    // Luck takes three of the ten: the mascot drops its item on the area, shows the loss and leaves seven.
    warOf(game).luckyEvent(37, 7);
    game.waitUntil([] { return map().viewRoot().find("CW_SP_Fly_")->get<CW_SP_Fly>()->FlyState_ == 4; }, "the landing");
    const Node& shown = *map().viewRoot().find("CW_SP_Fly_/LB_Fly_SolodierNum");
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_EQ(shown.getInChildren<ui::Label>()->text(), "[FF1010]-3");
    EXPECT_EQ(map().viewRoot().find("CW_SP_Fly_/TR_SP_Item_Drop")->get<ui::Sprite>()->sprite(), "Fly_Ondra01");
    EXPECT_EQ(family().SC_CW_CURRENT_INFO_.AreaData_[37].CurSoldier_, 7);
    EXPECT_THAT(areaLabel(37), testing::HasSubstr("[6FFF00]7[00FFFF]"));
    game.shot("war-lucky-event", 0.1);
}

Panel_CityWarTutorial& tutorial() {
    return map().tutorial();
}

bool lit(uint8_t index) {
    return map().area(index)->Active_->activeSelf();
}

Color litColour(uint8_t index) {
    return map().area(index)->Active_->get<ui::Sprite>()->color();
}

// Goes through the tutorial as a reader would, with Next where it shows, until the step that follows `last` begins
// or the tutorial ends.
void readTutorialTo(Journey& game, int32_t last) {
    for (int guard = 0; guard < 400 && tutorial().node().activeSelf() && tutorial().TUTOState <= last; ++guard) {
        if (!tutorial().IsTutoStateProcessing && game.tapIfFree("BTN_Tuto_Next")) {
            game.wait(0.1);
        } else {
            game.wait(0.5);
        }
    }
}

TEST(WarMapJourney, TheFirstVisitPlaysEveryStepOverAMadeUpWarAndEndsOnTheRealOne) {
    Journey game;
    const int32_t own = reachLobbyAsLeader(game);
    const int32_t realWar = warOf(game).book().warSeq;
    openWar(game, false);
    ASSERT_TRUE(tutorial().IsTutorial);
    EXPECT_TRUE(platform::preferences().has("CityWarTutorialDone"));
    EXPECT_EQ(tutorial().stepCount(), 29u);
    // The map stands on the made-up war: one rival family on area 34, the rest empty.
    const SC_CW_CURRENT_INFO& shown = family().SC_CW_CURRENT_INFO_;
    EXPECT_EQ(shown.WarSeq_, 1);
    EXPECT_EQ(shown.AreaData_[34].Owner_, 100);
    EXPECT_EQ(std::string(shown.AreaData_[34].FamilyName_), tr("CITYWAR_TUTORIAL_OTHER_FAMILY"));
    EXPECT_EQ(shown.AreaData_[37].Owner_, 0);

    readTutorialTo(game, 7);
    // Area 37 holds no one yet: it alone lights up.
    EXPECT_TRUE(lit(37));
    for (const uint8_t near : {34, 36, 38}) EXPECT_FALSE(lit(near)) << int(near);
    readTutorialTo(game, 12);
    game.waitUntil([] { return !tutorial().IsTutoStateProcessing; }, "step 12");
    EXPECT_EQ(shown.AreaData_[37].Owner_, own);
    for (const uint8_t near : {34, 36, 38}) {
        EXPECT_TRUE(lit(near)) << int(near);
        EXPECT_EQ(litColour(near), ConstFunctions::GetColorFromRGB(255, 0, 255)) << int(near);
    }
    readTutorialTo(game, 28);
    game.waitUntil([] { return !tutorial().node().activeSelf(); }, "the tutorial's end", 60);
    game.waitUntil([&] { return family().SC_CW_CURRENT_INFO_.WarSeq_ == realWar; }, "the real war");
    EXPECT_TRUE(isWindowOpen<Panel_CityWar>());
    EXPECT_FALSE(tutorial().IsTutorial);
    EXPECT_TRUE(map().Button_Start_CityWarTutorial->activeSelf());
}

// A step's time runs from the end of its typing, and Next pressed while a text still types waits for it.
TEST(WarMapJourney, ATutorialStepStaysItsTimeOnceTypedAndNextWaitsForTheTyping) {
    Journey game;
    reachLobbyAsLeader(game);
    game.waitUntil([] { return family().SC_CW_RST_INFO_.OnOff_ == 1; }, "the war's switch");
    game.tap("FamilyButton_");
    game.tap("BTN_Tap_CityWar");
    game.waitUntil([] { return tutorial().IsTutorial; }, "the tutorial");
    game.waitUntil([] { return tutorial().IsTutoStateProcessing; }, "the first step", 2);
    const ui::Label& talk = *tutorial().node().find("LB_Ondra_Talk")->get<ui::Label>();
    game.step();
    ASSERT_LT(talk.text().size(), tr("CITYWAR_TUTORIAL_TALK_00").size()) << "still typing";
    tutorial().OnClick("BTN_Tuto_Next");
    game.step();
    EXPECT_EQ(tutorial().TUTOState, 0) << "the typing is not cut short";
    game.waitUntil([] { return tutorial().TUTOState == 1 && tutorial().IsTutoStateProcessing; },
                   "the next step, once the text stands", 3);

    game.waitUntil([] { return !tutorial().IsTutoStateProcessing; }, "the second text typed");
    game.wait(19.5);
    EXPECT_EQ(tutorial().TUTOState, 2) << "a step stays twenty seconds";
    game.wait(1);
    EXPECT_EQ(tutorial().TUTOState, 3) << "then the next begins by itself";
}

TEST(WarMapJourney, SkipShowsTheRealMapAndTheTutorialNeverComesBackByItself) {
    Journey game;
    reachLobbyAsLeader(game);
    const int32_t realWar = warOf(game).book().warSeq;
    openWar(game, false);
    readTutorialTo(game, 4);
    game.tap("BTN_Tuto_Skip");
    game.waitUntil([] { return !tutorial().node().activeSelf(); }, "the skip");
    game.waitUntil([&] { return family().SC_CW_CURRENT_INFO_.WarSeq_ == realWar; }, "the real war");
    EXPECT_TRUE(isWindowOpen<Panel_CityWar>());

    game.restart();
    game.server().domain<practice::FamilyService>().open = true;
    game.reachLobby();
    openWar(game, false);
    EXPECT_FALSE(tutorial().node().activeSelf());
    EXPECT_EQ(family().SC_CW_CURRENT_INFO_.WarSeq_, realWar);

    // The map's own button plays it again from the first step.
    game.tap("Button_Start_CityWarTutorial");
    game.waitUntil([] { return tutorial().IsTutorial && tutorial().TUTOState == 1; }, "the first step again");
}

// Skip in the very first frame, before the start has marked the tutorial seen, still ends it for good.
TEST(WarMapJourney, SkipInTheTutorialsFirstFrameEndsItForGood) {
    Journey game;
    reachLobbyAsLeader(game);
    const int32_t realWar = warOf(game).book().warSeq;
    game.waitUntil([] { return family().SC_CW_RST_INFO_.OnOff_ == 1; }, "the war's switch");
    game.tap("FamilyButton_");
    game.tap("BTN_Tap_CityWar");
    game.waitUntil([] { return tutorial().IsTutorial; }, "the tutorial's start");
    ASSERT_FALSE(platform::preferences().has("CityWarTutorialDone")) << "still its first frame";
    tutorial().OnClick("BTN_Tuto_Skip");
    game.waitUntil([] { return !tutorial().node().activeSelf(); }, "the skip");
    game.waitUntil([&] { return family().SC_CW_CURRENT_INFO_.WarSeq_ == realWar; }, "the real war");
    EXPECT_TRUE(platform::preferences().has("CityWarTutorialDone"));

    game.restart();
    game.server().domain<practice::FamilyService>().open = true;
    game.reachLobby();
    openWar(game, false);
    EXPECT_FALSE(tutorial().node().activeSelf());
    EXPECT_FALSE(tutorial().IsTutorial);
    EXPECT_EQ(family().SC_CW_CURRENT_INFO_.WarSeq_, realWar);
}

TEST(WarMapJourney, AUnionMadeWhileTheTutorialPlaysIsToldWhenItEnds) {
    Journey game;
    const int32_t own = reachLobbyAsLeader(game);
    // Nothing is told of unions in a war's first turn.
    warOf(game).endTurn();
    openWar(game);
    game.tap("Button_Start_CityWarTutorial");
    readTutorialTo(game, 5);
    const int32_t other = practice::familyBook(game.server()).families.at(1).id;
    warOf(game).family(own)->partner = other;
    warOf(game).family(other)->partner = own;
    game.tap("BTN_Tuto_Skip");
    // The notice reads its colour codes rather than showing them.
    Node& notice = game.expect(tr("CITYWAR_BECOME_UNION", "", ""));
    EXPECT_TRUE(notice.get<ui::Label>()->style().markup);
    game.shot("war_union_formed");
}

// The partner's new name is told as it reads, brackets and all, not as colour codes.
TEST(WarMapJourney, APartnersNewNameIsToldAsItIsWritten) {
    Journey game;
    const int32_t own = reachLobbyAsLeader(game);
    warOf(game).endTurn();
    practice::PracticeFamily& other = practice::familyBook(game.server()).families.at(1);
    warOf(game).family(own)->partner = other.id;
    warOf(game).family(other.id)->partner = own;
    openWar(game);
    game.tap("BTN_ReturnToFamily");
    other.name = "[FF0000]Red";
    game.tap("BTN_Tap_CityWar");
    game.expect(tr("CITYWAR_UNION_NAME_CHANGED", "[FF0000]Red"));
    EXPECT_EQ(game.text("LB_UnionState_"), tr("CITYWAR_UNION_TEXT") + " : [FF0000]Red");
}

TEST(WarMapJourney, AMoveFromAnAreaLightsItsNeighboursInMagenta) {
    Journey game;
    const int32_t own = reachLobbyAsLeader(game);
    holdArea(game, own, 37, 100);
    openWar(game);
    game.tap("Area_37");
    SendFunctions::FM_Send_CW_Move(37, 36, 40);
    game.waitUntil([] { return family().SC_CW_CURRENT_INFO_.AreaData_[37].ResMoveSoldier_ == -40; },
                   "the reserved move");
    game.tap("Area_37");
    game.waitUntil([] { return family().SC_CW_RST_AREA_INFO_SOLDIER_.SoldierMoveData_[0].SoldierCount_ == 40; },
                   "the area's soldiers");
    game.tap("BT_Move_");
    EXPECT_EQ(map().MAP_CONTROL_STATUS_, Panel_CityWar::MAP_CONTROL_STATUS::SELECT_MOVE);
    for (const uint8_t near : {31, 34, 36, 38, 44, 45}) {
        EXPECT_TRUE(lit(near)) << int(near);
        EXPECT_EQ(litColour(near), ConstFunctions::GetColorFromRGB(255, 0, 255)) << int(near);
    }
    EXPECT_FALSE(lit(30));
    EXPECT_THAT(areaLabel(37), testing::HasSubstr("100[00FFFF](-40)"));
    // The source again: a notice, and the choice goes on.
    game.tap("Area_37");
    game.expect(tr("CITYWAR_CANT_RESERVE_TO_MOVE_SAME_AREA"));
    EXPECT_EQ(map().MAP_CONTROL_STATUS_, Panel_CityWar::MAP_CONTROL_STATUS::SELECT_MOVE);
}

// The soldier box speaks of the area selected: another family's area, chosen from any tab, has no soldier lines, not
// those of the area before.
TEST(WarMapJourney, TheSoldierBoxShowsOnlyTheOwnSelectedAreasSoldiers) {
    Journey game;
    const int32_t own = reachLobbyAsLeader(game);
    holdArea(game, own, 37, 100);
    holdArea(game, practice::familyBook(game.server()).families.at(1).id, 20, 30);
    openWar(game);
    EXPECT_EQ(game.text("LB_AreaInfo_"), tr("CITYWAR_SELECT_AREA_FOR_SEE_INFO"));
    const std::string stationed = tr("CITYWAR_NOW_SOLDIER") + "100";
    for (const std::string_view tab : {"RightButtons_0", "RightButtons_1", "RightButtons_2"}) {
        game.tap("Area_37");
        game.waitUntil([&] { return game.text("LB_AreaInfo_").find(stationed) != std::string::npos; },
                       "the own soldiers");
        game.tap(tab);
        game.tap("Area_20");
        game.waitUntil([] { return family().SC_CW_RST_AREA_INFO_SOLDIER_.AreaIndex_ == 20; }, "the other's soldiers");
        game.wait(0.5);
        EXPECT_EQ(game.text("LB_AreaInfo_").find(stationed), std::string::npos) << tab;
    }
}

// Around the selected area, a number above each neighbour its soldiers are reserved to march to; soldiers coming in,
// from a neighbour or from the command post, have none.
TEST(WarMapJourney, MarkersNumberTheMovesOutOfTheSelectedAreaOnly) {
    Journey game;
    const int32_t own = reachLobbyAsLeader(game);
    holdArea(game, own, 37, 100);
    holdArea(game, own, 36, 50);
    warOf(game).family(own)->soldiers = 40;
    openWar(game);
    game.tap("Area_37");
    for (const auto& [from, to, count] : {std::tuple{37, 38, 12}, {37, 34, 15}, {36, 37, 20}, {0, 37, 30}}) {
        SendFunctions::FM_Send_CW_Move(from, to, count);
    }
    game.waitUntil([] { return family().SC_CW_CURRENT_INFO_.ReservedMove_[0].SoldierCount_ == 30; }, "the moves");
    game.tap("Area_36");
    game.tap("Area_37");
    game.wait(0.5);
    std::map<std::string, Vec3> shown;
    for (int i = 0; i < 8; ++i) {
        const Ref<Node> marker = map().viewRoot().find("TR_SoldierRes_NearArea_" + std::to_string(i));
        if (marker->activeSelf()) shown[ui::shownText(*marker)] = marker->position();
    }
    ASSERT_EQ(shown.size(), 2u);
    const Vec3 above{0, 30, 0};
    EXPECT_EQ(shown["12"], map().area(38)->node().position() + above);
    EXPECT_EQ(shown["15"], map().area(34)->node().position() + above);
    // None is left once the selection goes.
    game.tap("BT_Close_");
    game.wait(0.1);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(map().viewRoot().find("TR_SoldierRes_NearArea_" + std::to_string(i))->activeSelf());
    }
}

ui::Slider& zoomSlider() {
    return *map().node().getInChildren<ui::Slider>();
}

TEST(WarMapJourney, TheZoomSurvivesARestart) {
    Journey game;
    reachLobbyAsLeader(game);
    openWar(game);
    zoomSlider().setValue(0.5f, ui::Notify::Yes);
    EXPECT_FLOAT_EQ(map().viewRoot().scale().x, 1.7f);
    EXPECT_FLOAT_EQ(map().area(37)->AreaName_->style().text.size, 32);
    game.restart();
    game.server().domain<practice::FamilyService>().open = true;
    game.reachLobby();
    openWar(game);
    EXPECT_FLOAT_EQ(zoomSlider().value(), 0.5f);
    EXPECT_FLOAT_EQ(map().viewRoot().scale().x, 1.7f);
    EXPECT_FLOAT_EQ(map().area(37)->AreaName_->style().text.size, 32);
}

// Each label sits on a dark plate that covers the lines showing something and stays on its cell, through the name
// switch and the zoom.
TEST(WarMapJourney, EachAreasLabelSitsOnAPlateOfTheLinesItShows) {
    Journey game;
    const int32_t own = reachLobbyAsLeader(game);
    holdArea(game, own, 37, 100);
    holdArea(game, 0, 20, 0);
    holdArea(game, 0, 49, 0);
    openWar(game);
    const auto plate = [](uint8_t index) { return map().area(index)->node().find("Plate_")->get<ui::Sprite>(); };
    const auto line = [](uint8_t index) { return map().area(index)->AreaName_->layout().lines().front().box.size().y; };
    const auto lines = [&](uint8_t index) { return plate(index)->size().y / line(index); };

    // An empty area shows its name over a blank line, the own one its name and soldiers, the castle only blanks.
    EXPECT_GT(lines(20), 1);
    EXPECT_LT(lines(20), 1.5);
    EXPECT_GT(lines(37), 2);
    EXPECT_LT(lines(37), 2.5);
    EXPECT_FALSE(plate(49)->node().activeSelf());
    const float cellFace = 220;
    for (uint8_t index = 1; index <= 49; ++index) {
        const Ref<ui::Sprite> each = plate(index);
        if (!each->node().activeSelf()) continue;
        EXPECT_LE(each->size().x, cellFace) << int{index};
        EXPECT_GT(each->size().x, map().area(index)->AreaName_->textSize().x) << int{index};
    }

    // Without the names the empty area's label is blank; the own area keeps its soldiers, one line.
    game.tap("SP_BT_AreaNameOnOff");
    game.wait(0.1);
    EXPECT_FALSE(plate(20)->node().activeSelf());
    ASSERT_TRUE(plate(37)->node().activeSelf());
    EXPECT_LT(lines(37), 1.5);
    const float before = plate(37)->size().y;
    zoomSlider().setValue(0.5f, ui::Notify::Yes);
    EXPECT_LT(plate(37)->size().y, before);
    EXPECT_GT(lines(37), 1);
}

TEST(WarMapJourney, ALeadersControlsFollowThePlayersPlaceAtEachOpening) {
    Journey game;
    const int32_t own = reachLobbyAsLeader(game, FAMILY_MEMBER_STATUS::NORMAL);
    holdArea(game, own, 37, 10);
    openWar(game);
    EXPECT_FALSE(map().BT_BuySoldier_->activeSelf());
    // A member's tap selects the area and tells its soldiers, with no actions to take.
    game.tap("Area_37");
    game.waitUntil([] { return family().SC_CW_RST_AREA_INFO_SOLDIER_.AreaIndex_ == 37; }, "the area's soldiers");
    EXPECT_EQ(map().SelectAreaIndex_, 37);
    EXPECT_THAT(game.text("LB_AreaInfo_"), testing::HasSubstr(tr("CITYWAR_NOW_SOLDIER") + "10"));
    EXPECT_THAT(game.text("LB_Name_"), testing::HasSubstr(StringManager::Instance().GetStringCWData(37)));
    EXPECT_FALSE(game.sees("BT_Move_"));
    game.tap("BTN_ReturnToFamily");
    // Made vice leader while the map was shut: its next opening has the leader's controls.
    family().MyInfo_.MemberStatus_ = static_cast<int32_t>(FAMILY_MEMBER_STATUS::VICEZELK);
    game.tap("BTN_Tap_CityWar");
    game.waitUntil([] { return isWindowOpen<Panel_CityWar>(); }, "the war's map");
    EXPECT_TRUE(map().BT_BuySoldier_->activeSelf());
    game.tap("BTN_ReturnToFamily");
    family().MyInfo_.MemberStatus_ = static_cast<int32_t>(FAMILY_MEMBER_STATUS::NO_2);
    game.tap("BTN_Tap_CityWar");
    game.waitUntil([] { return isWindowOpen<Panel_CityWar>(); }, "the war's map");
    EXPECT_FALSE(map().BT_BuySoldier_->activeSelf());
}

// The vice leader, who has a leader's controls on the map, is also taken at his word by the server.
TEST(WarMapJourney, AViceLeaderBuysSoldiersWithTheControlsHeIsGiven) {
    Journey game;
    const int32_t own = reachLobbyAsLeader(game, FAMILY_MEMBER_STATUS::VICEZELK);
    openWar(game);
    const int64_t gold = warOf(game).family(own)->cityGold;
    game.tap("BT_BuySoldier_");
    game.type("Input_BuySoldier", "3");
    game.tap("BTN_Buy");
    game.expect(tr("CITYWAR_SOME_SOLDIER_HIRED", 3));
    EXPECT_EQ(warOf(game).family(own)->cityGold, gold - 3 * practice::kSoldierCost);
    EXPECT_EQ(game.text("Label_CityGold_"), ConstFunctions::GetChipsString(gold - 3 * practice::kSoldierCost));
}

TEST(WarMapJourney, AnAreaIndexOutsideTheMapIsPassedOver) {
    Journey game;
    const int32_t own = reachLobbyAsLeader(game);
    holdArea(game, own, 37, 10);
    openWar(game);
    for (const uint8_t index : {0, 50, 200}) {
        game.server().session().send(SC_CW_RANDOM_LUCKY{.AreaIndex_ = index,
                                                        .LuckyType_ = CITYWAR_LUCKY_TYPE::CLT_SOLDIER_AREA,
                                                        .BeforeValue_ = 10,
                                                        .AfterValue_ = 50});
        game.server().session().send(SC_CW_RST_HISTORY{.AreaIndex_ = index});
        map().Click_Area(index);
    }
    game.wait(1);
    EXPECT_EQ(map().SelectAreaIndex_, 0);
    // The next event for an area of the map is shown as ever.
    warOf(game).luckyEvent(37, 12);
    game.waitUntil([] { return family().SC_CW_CURRENT_INFO_.AreaData_[37].CurSoldier_ == 12; }, "the lucky event");
}

TEST(WarMapJourney, AWithdrawnUnionRequestIsToldOnlyOnceTheServerHasTakenItBack) {
    Journey game;
    const int32_t own = reachLobbyAsLeader(game);
    const int32_t other = practice::familyBook(game.server()).families.at(1).id;
    holdArea(game, other, 20, 30);
    openWar(game);
    game.tap("Area_20");
    game.tap("BT_Union_");
    game.waitUntil(
        [] {
            return map().isOpen() && isWindowOpen<Panel_CityWar>() &&
                   family().SC_CW_CURRENT_INFO_.UnionInfo_[1].Status_ == CITYWAR_UNION_STATUS::CUS_REQ;
        },
        "the reserved request");
    game.expect("BT_CancelUnionReserver_");
    // The server has let the request lapse meanwhile: the withdrawal is refused, and nothing says it was done.
    warOf(game).family(own)->asked = 0;
    game.tap("BT_CancelUnionReserver_");
    game.wait(1);
    EXPECT_FALSE(game.sees(tr("CITYWAR_UNION_RESERVE_CANCELED")));
    // Asked again and withdrawn for real.
    game.tap("Area_20");
    game.tap("BT_Union_");
    game.waitUntil([] { return family().SC_CW_CURRENT_INFO_.UnionInfo_[1].Status_ == CITYWAR_UNION_STATUS::CUS_REQ; },
                   "the request again");
    game.tap("BT_CancelUnionReserver_");
    game.expect(tr("CITYWAR_UNION_RESERVE_CANCELED"));
}

// A robot family asks the player's for a union: the badge tells it, the unions popup lists it, and the leader's
// accepting it is reserved for the turn's end, from which the two are one union and its area turns blue.
TEST(WarMapJourney, AReceivedUnionRequestAcceptedOnTheMapMakesTheUnionNextTurn) {
    Journey game;
    const int32_t own = reachLobbyAsLeader(game);
    // Nothing is told of unions in a war's first turn.
    warOf(game).endTurn();
    const practice::PracticeFamily& robots = practice::familyBook(game.server()).families.at(1);
    // The partner's area, which no robot attacks this turn.
    holdArea(game, robots.id, 20, 500);
    std::erase_if(warOf(game).book().moves, [](const practice::WarMove& move) { return move.to == 20; });
    openWar(game);
    ASSERT_FALSE(game.sees("Icon_New_UnionReq"));

    practice::WarFamily& asking = *warOf(game).family(robots.id);
    asking.asked = static_cast<uint8_t>(CITYWAR_UNION_STATUS::CUS_REQ);
    asking.askedOf = own;
    SC_CW_RST_RECEIVED_UNION_REQ told{.IsCancel_ = 0};
    told.UnionReqData_[0] = {robots.id, robots.name};
    warOf(game).tellFamily(own, told);
    game.expect("Icon_New_UnionReq");

    game.tap("BTN_ShowUnions");
    EXPECT_FALSE(game.sees("Icon_New_UnionReq"));
    game.waitUntil([] { return family().pSC_CW_RST_UNION_LIST.has_value(); }, "the union list");
    EXPECT_EQ(game.text("BTN_List_UnionReq_0/LB_Name"), robots.name);
    game.tap("BTN_List_UnionReq_0/BTN_Req_Union");
    game.waitUntil(
        [&] {
            const CITYWAR_UNION_DATA& asked = family().SC_CW_CURRENT_INFO_.UnionInfo_[1];
            return asked.Status_ == CITYWAR_UNION_STATUS::CUS_REQ && asked.UnionID_ == robots.id;
        },
        "the accepted request");
    game.expect(tr("CITYWAR_ALLIANCE_REQUEST_RESERVED"));
    EXPECT_EQ(game.text("LB_UnionReserveState_"), tr("CITYWAR_RESERVED_UNION_TO", robots.name));
    // The row now offers to withdraw the answer instead.
    game.expect("BTN_List_UnionReq_0/BTN_Req_Union_Cancel");
    EXPECT_FALSE(game.sees("BTN_List_UnionReq_0/BTN_Req_Union"));
    game.shot("war_union_accepted");

    warOf(game).endTurn();
    game.waitUntil([&] { return family().SC_CW_CURRENT_INFO_.UnionInfo_[0].UnionID_ == robots.id; }, "the union", 30);
    while (isWindowOpen<Panel_CityWarResult>()) game.tap("BTN_Next");
    game.expect(tr("CITYWAR_BECOME_UNION", "", ""));
    EXPECT_EQ(game.text("LB_UnionState_"), tr("CITYWAR_UNION_TEXT") + " : " + robots.name);
    EXPECT_EQ(game.text("LB_UnionReserveState_"), tr("CITYWAR_NO_EXIST"));
    EXPECT_EQ(map().area(20)->Shape_->color(), ConstFunctions::GetColorFromRGB(55, 166, 251));
    game.shot("war_union_made");
}

CW_SP_Fly& mascot() {
    return *map().viewRoot().find("CW_SP_Fly_")->get<CW_SP_Fly>();
}

TEST(WarMapJourney, LuckThatComesTogetherIsShownInTurnAndABoxStaysWhereItFell) {
    Journey game;
    const int32_t own = reachLobbyAsLeader(game);
    holdArea(game, own, 37, 7);
    openWar(game);
    const auto luck = [](uint8_t area, CITYWAR_LUCKY_TYPE type, int32_t before, int32_t after) {
        return SC_CW_RANDOM_LUCKY{.AreaIndex_ = area, .LuckyType_ = type, .BeforeValue_ = before, .AfterValue_ = after};
    };
    game.server().session().send(luck(20, CITYWAR_LUCKY_TYPE::CLT_LUCKY_BOX, 0, 0));
    game.server().session().send(luck(37, CITYWAR_LUCKY_TYPE::CLT_SOLDIER_AREA, 7, 10));
    game.server().session().send(luck(37, CITYWAR_LUCKY_TYPE::CLT_SOLDIER_AREA, 10, 4));
    const CW_EventManager& queue = *map().node().getInChildren<CW_EventManager>();
    game.waitUntil([] { return mascot().FlyState_ == 4; }, "the box's landing");
    EXPECT_EQ(queue.waiting(), 2u);
    // The box lies on its area once the mascot leaves.
    game.waitUntil([] { return mascot().FlyState_ == 5; }, "the way back");
    const Ref<CW_Event_LuckyBox_OnArea> box = map().area(20)->CW_Event_LuckyBox_OnArea_;
    EXPECT_TRUE(box->node().activeSelf());
    EXPECT_EQ(family().SC_CW_CURRENT_INFO_.AreaData_[20].IsLuckyBox_, 1);

    // The next waits for the patrol, then gains three.
    game.waitUntil([] { return mascot().FlyState_ == 4; }, "the second landing");
    EXPECT_EQ(queue.waiting(), 1u);
    EXPECT_EQ(map().viewRoot().find("CW_SP_Fly_/TR_SP_Item_Drop")->get<ui::Sprite>()->sprite(), "Fly_Ondra02");
    EXPECT_EQ(map().viewRoot().find("CW_SP_Fly_/LB_Fly_SolodierNum")->getInChildren<ui::Label>()->text(), "[00FFFF]+3");
    EXPECT_EQ(family().SC_CW_CURRENT_INFO_.AreaData_[37].CurSoldier_, 10);
    game.waitUntil([] { return family().SC_CW_CURRENT_INFO_.AreaData_[37].CurSoldier_ == 4; }, "the third");
    EXPECT_TRUE(box->node().activeSelf());
}

// In a window the map is drawn only as often as the lobby's ambient effects step: the turn's clock turns once a second
// on those frames, not on frames of its own.
TEST(WarMapJourney, TheTurnsClockTurnsOnTheFramesOfTheAmbientEffects) {
    Journey game;
    reachLobbyAsLeader(game);
    openWar(game);
    gameClock().setPacesAmbience(true);
    game.step();
    std::string shown = game.text("LB_TurnInfo_");
    int turns = 0;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        game.step();
        const std::string now = game.text("LB_TurnInfo_");
        if (now == shown) continue;
        ++turns;
        EXPECT_TRUE(gameClock().ambientStepDue(engine::kAmbientHertz)) << shown << " turned to " << now;
        shown = now;
    }
    gameClock().setPacesAmbience(false);
    EXPECT_GE(turns, 4);
    EXPECT_LE(turns, 5);
}

TEST(WarMapJourney, ATurnWithOutcomesShowsItsResultAndTheMapComesBackAfter) {
    Journey game;
    const int32_t own = reachLobbyAsLeader(game);
    holdArea(game, own, 37, 30);
    openWar(game);
    const uint16_t turn = family().SC_CW_CURRENT_INFO_.CurTurn_;
    const size_t notices = game.sent<CS_CW_REQ_PANEL_OPEN_CLOSE>().size();
    warOf(game).endTurn();
    game.waitUntil([] { return isWindowOpen<Panel_CityWarResult>(); }, "the turn's result");
    game.waitUntil([] { return !isWindowOpen<Panel_CityWarResult>(); }, "the result's end", 120);
    EXPECT_EQ(family().SC_CW_CURRENT_INFO_.CurTurn_, turn + 1);
    // The clock runs again on the new turn.
    game.wait(1.5);
    EXPECT_THAT(game.text("LB_TurnInfo_"), testing::HasSubstr(std::to_string(turn + 1)));
    // The clock saw the new turn once: one close and one open, and no more.
    game.wait(3);
    const auto sent = game.sent<CS_CW_REQ_PANEL_OPEN_CLOSE>();
    ASSERT_EQ(sent.size(), notices + 2);
    EXPECT_EQ(sent[notices].Action_, CITYWAR_PANEL_OPEN_CLOSE::WPOC_CLOSE);
    EXPECT_EQ(sent[notices + 1].Action_, CITYWAR_PANEL_OPEN_CLOSE::WPOC_OPEN);

    // The back key goes back to the family window's tab.
    game.back();
    game.waitUntil([] { return !isWindowOpen<Panel_CityWar>(); }, "the family window");
    EXPECT_TRUE(isWindowOpen<Panel_Family_NEW>());
}

TEST_P(Shots, TheWarTutorialAndAMoveTarget) {
    Journey game(inLanguage());
    const int32_t own = reachLobbyAsLeader(game);
    openWar(game, false);
    readTutorialTo(game, 3);
    game.waitUntil([] { return !tutorial().IsTutoStateProcessing; }, "step 3");
    game.shot("war-tutorial-hire");
    readTutorialTo(game, 14);
    game.waitUntil([] { return !tutorial().IsTutoStateProcessing; }, "step 14");
    game.shot("war-tutorial-move");
    game.tap("BTN_Tuto_Skip");
    game.waitUntil([] { return !tutorial().node().activeSelf(); }, "the skip");

    holdArea(game, own, 37, 100);
    holdArea(game, own, 36, 20);
    game.tap("BTN_ReturnToFamily");
    game.tap("BTN_Tap_CityWar");
    game.waitUntil([] { return family().SC_CW_CURRENT_INFO_.AreaData_[37].CurSoldier_ == 100; }, "the areas");
    game.tap("Area_37");
    game.tap("BT_Move_");
    game.shot("war-move-target");
    game.tap("Area_36");
    game.shot("war-move-popup");
}

TEST(WarMapJourney, AnInputLowersTheReserveASecondIsRefusedAndCancellingRestoresIt) {
    Journey game;
    const int32_t own = reachLobbyAsLeader(game);
    holdArea(game, own, 37, 10);
    warOf(game).family(own)->soldiers = 100;
    openWar(game);
    EXPECT_EQ(game.text("Label_Soldier_"), "100 (0)");
    game.tap("Area_37");
    game.tap("BT_Input_");
    game.type("Input_SoldierMove", "30");
    game.tap("BTN_Confirm");
    game.waitUntil([&] { return game.text("Label_Soldier_") == "100 (-30)"; }, "the reserved input");
    EXPECT_EQ(game.text("LB_Reserved_Input_"),
              tr("CITYWAR_SOLDIER_WILL_DEPLOY_FROM_COMMANDPOST", StringManager::Instance().GetStringCWData(37), 30));
    EXPECT_EQ(warOf(game).reserveChange(own), -30);

    game.tap("Area_37");
    game.tap("BT_Input_");
    game.expect(tr("CITYWAR_CAN_ONLY_ONE_INPUT_PER_ONE_TURN"));
    EXPECT_FALSE(isWindowOpen<CW_Popup_SolderMove>());

    game.tap("BT_CancelRes_");
    game.waitUntil([&] { return game.text("Label_Soldier_") == "100 (0)"; }, "the cancelled input");
    EXPECT_EQ(game.text("LB_Reserved_Input_"), tr("CITYWAR_NO_DEPLOY_FROM_COMMANDPOST"));
    EXPECT_EQ(warOf(game).reserveChange(own), 0);
}

}  // namespace
}  // namespace zelk::test
