#include <gmock/gmock.h>

#include <string>

#include "family/family_manager.h"
#include "family/panel_family_new.h"
#include "family/protocol/city_war_requests.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "journeys/shots.h"
#include "platform/preferences.h"
#include "practice_server/family/family.h"
#include "practice_server/territory/war.h"
#include "territory/view/cw_area.h"
#include "territory/view/panel_city_war.h"
#include "territory/view/panel_city_war_tutorial.h"
#include "ui/label.h"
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

TEST_P(Shots, TheWarMapAndALuckyEvent) {
    Journey game(inLanguage());
    const int32_t own = reachLobbyAsLeader(game);
    holdArea(game, own, 37, 10);
    holdArea(game, own, 36, 42);
    openWar(game);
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

}  // namespace
}  // namespace zelk::test
