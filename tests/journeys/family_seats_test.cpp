#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "family/family_manager.h"
#include "foundation/enums/game_type.h"
#include "foundation/popup/shared_window.h"
#include "games/baccarat/in_game_manager.h"
#include "games/poker/in_game_manager_pk.h"
#include "journeys/shots.h"
#include "net/active_table.h"
#include "net/web/qv_download_texture.h"
#include "practice_server/family/family.h"
#include "profile/panel_user_info_manager.h"

namespace zelk::test {
namespace {

bool sameTag(const FAMILY_REGI_INFO& a, const FAMILY_REGI_INFO& b) {
    return a.FamliyName_ == b.FamliyName_ && a.FamilyID_ == b.FamilyID_ && a.UploadMark_ == b.UploadMark_;
}

// The player joins the first robot family, which has a mark; every robot of the tables joins the second.
struct Families {
    practice::PracticeFamily& own;
    practice::PracticeFamily& robots;
};
Families wearFamilies(Journey& game) {
    practice::Server& server = game.server();
    server.domain<practice::FamilyService>().open = true;
    game.reachLobby();
    game.waitUntil([] { return FamilyManager::Instance().IsUse(); }, "the family settings");

    std::vector<practice::PracticeFamily>& families = practice::familyBook(server).families;
    practice::PracticeFamily& own = families.at(0);
    own.mark = 1;
    practice::admit(server, own, server.session().account().id, 0);
    // Told as an accepted application would be.
    game.tap("Panel_Popup_/BTN_OK");
    game.wait(0.5);
    practice::PracticeFamily& robots = families.at(1);
    for (int robot = 0; robot < 19; ++robot)
        robots.members.push_back(
            {.slot = static_cast<uint8_t>(robots.members.size() + 1), .id = fmt::format("robot{}", robot)});

    return {own, robots};
}

// The player belongs to a family with a mark, and the robots of the tables to another: each seat brings its family's
// tag with it, and the player's profile, opened from his seat, names the family and shows its mark.
TEST_P(Shots, EverySeatBringsItsPlayersFamilyToTheTable) {
    Journey game(inLanguage());
    practice::Server& server = game.server();
    const auto [own, robots] = wearFamilies(game);
    game.enterTable(GAME_TYPE::BACCARAT);
    game.waitUntil([] { return openTable<InGameManager>() && openTable<InGameManager>()->isSynced(); }, "the table");
    game.wait(1);
    const PlayManager& play = openTable<InGameManager>()->play();
    int robotsInFamily = 0;
    for (int seat = 0; seat < DEFINE_VAL::SEAT_COUNT; ++seat) {
        if (!play.SeatTaken_[seat]) continue;
        const std::string id = play.SEAT_INFO_[seat].UserID_;
        const FAMILY_REGI_INFO held = practice::familyTagOf(server, id);
        EXPECT_TRUE(sameTag(play.Family_Regi_Info_[seat], held)) << id;
        if (id == server.session().account().id) {
            EXPECT_EQ(held.FamilyID_, own.id);
            EXPECT_EQ(held.UploadMark_, 1);
        } else if (held.FamilyID_ == robots.id) {
            ++robotsInFamily;
        }
    }
    EXPECT_GT(robotsInFamily, 0) << "the robots wear their family too";

    // The player's own seat opens his profile, which names the family and loads its mark.
    Panel_UserInfoManager& popup = sharedWindow<Panel_UserInfoManager>();
    for (int seat = 0; seat < DEFINE_VAL::SEAT_COUNT && !(popup.isOpen() && popup.showsPlayer()); ++seat) {
        const std::string box = fmt::format("Seat_{}/AvataBox_", seat);
        if (!game.sees(box)) continue;
        if (popup.isOpen()) popup.Hide();
        game.tap(box);
        game.waitUntil([&] { return popup.isOpen(); }, "the profile");
        game.wait(0.5);
    }
    ASSERT_TRUE(popup.showsPlayer());
    EXPECT_EQ(game.text("Panel_UserInfoManager_/Label_Family_Name_"), own.name);
    const QvDownLoadTexture& mark =
        *game.expect("Panel_UserInfoManager_/QvDownLoadTexture_Family_Mark_").get<QvDownLoadTexture>();
    EXPECT_EQ(mark.url, FamilyManager::Instance().IConURL() + std::to_string(own.id) + ".png");
    game.wait(1);
    EXPECT_TRUE(mark.texture()) << "the mark is drawn";
    game.shot("family_seat_profile");
}

// At the five-seat tables as well, each seat of the sync carries its player's family.
TEST(FamilySeats, APokerTablesSeatsCarryTheirFamilies) {
    Journey game;
    const auto [own, robots] = wearFamilies(game);
    game.enterTable(GAME_TYPE::POKER);
    game.waitUntil([] { return openTable<InGameManager_PK>() && openTable<InGameManager_PK>()->isSynced(); },
                   "the table");
    game.wait(1);
    const auto& play = openTable<InGameManager_PK>()->play();
    std::set<int32_t> worn;
    for (int seat = 0; seat < DEFINE_VAL::SEAT_COUNT; ++seat) {
        if (!play.GetSeatTaken(seat)) continue;
        const auto& user = play.GetUserInfo(seat);
        const std::string id = user.SeatInfo_.UserID_;
        const FAMILY_REGI_INFO held = practice::familyTagOf(game.server(), id);
        EXPECT_TRUE(sameTag(user.Family_Regi_Info_, held)) << id;
        worn.insert(held.FamilyID_);
    }
    EXPECT_TRUE(worn.contains(own.id));
    EXPECT_TRUE(worn.contains(robots.id));
}

}  // namespace
}  // namespace zelk::test
