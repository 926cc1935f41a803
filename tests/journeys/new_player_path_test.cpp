#include <fmt/format.h>
#include <gmock/gmock.h>

#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/common/card_table.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "lobby/etc/manager_etc.h"
#include "net/active_table.h"
#include "practice_server/social/social.h"
#include "social/buddy_manager.h"
#include "social/mail_info_manager.h"
#include "social/panel_mail_v2.h"
#include "social/protocol/present_records.h"
#include "ui/button.h"
#include "ui/inspect.h"
#include "ui/text/utf16.h"

namespace zelk::test {
namespace {

BuddyManager& buddies() {
    return BuddyManager::Instance();
}

int64_t shownNumber(const std::string& text) {
    std::string digits;
    for (const char letter : text) {
        if (letter >= '0' && letter <= '9') digits += letter;
    }
    return digits.empty() ? -1 : std::stoll(digits);
}

// The name over a robot's seat that is long enough to be typed into the buddy window. The practice server's scripted
// buddies, who sit at tables under their own names too, answer from a script of their own.
std::string aRobotsName(Journey& game) {
    const std::string& own = UserInfoManager::Instance().UserNick_;
    for (int place = 0; place < 9; ++place) {
        const std::string label = fmt::format("Seat_{}/Label_UserName_", place);
        if (!game.sees(label)) continue;
        const std::string name = game.text(label);
        const bool scripted = name == "LuckyLeo" || name == "달빛의여왕" || name == "부산갈매기";
        if (name != own && !scripted && ui::utf16Length(name) >= 5) return name;
    }
    return {};
}

const BuddyInfo* theOneBuddy() {
    if (buddies().buddies().size() != 1) return nullptr;
    return &buddies().buddies().begin()->second;
}

// A new player sits down at Hold'em, asks a robot there to be a buddy by the name over its seat, talks to it, and sends
// it the least present once he has the chips for it.
TEST_P(Shots, ANewPlayerBefriendsARobotFromATableTalksToItAndSendsTheLeastPresent) {
    Journey game(inLanguage());
    game.reachLobby();
    game.enterTable(GAME_TYPE::HOLDEM);
    game.waitUntil([] { return openTable<CardTable>() && openTable<CardTable>()->isSynced(); }, "the table");
    const std::string name = aRobotsName(game);
    ASSERT_FALSE(name.empty()) << "no robot's name of five or more at the table";
    // The buy-in comes first; the player only looks, and goes back.
    game.back();
    game.tap("BTN_Exit");
    game.tap("BTN_Lobby");
    game.waitUntil([] { return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY; }, "the lobby", 60);
    game.reachLobby();

    game.waitUntil([] { return buddies().IsUse_ == 1; }, "the buddy settings");
    game.tap("FamilyButton_");
    game.type("Input_UserID_", name);
    game.tap("BTN_Add");
    game.waitUntil([] { return theOneBuddy() && theOneBuddy()->BuddyData_.Status_ == BUDDY_STATUS::FRIENDED; },
                   "the answer", 8);
    EXPECT_EQ(theOneBuddy()->BuddyData_.UserName_, name);
    game.expect(name);
    game.shot("new_player_buddy");

    game.tap("BTN_Info");
    game.tap("BTN_GoChat");
    game.type("UIInput_Chat_", "Hello!");
    game.tap("BTN_SendChat");
    const uint8_t index = theOneBuddy()->BuddyData_.BuddyIndex_;
    game.waitUntil(
        [&] { return buddies().Get_BuddyChat(index) && buddies().Get_BuddyChat(index)->ChatDataList_.size() == 2; },
        "the robot's answer", 5);
    const std::string answer = buddies().Get_BuddyChat(index)->ChatDataList_.back().ChatData_.Message_;
    EXPECT_FALSE(answer.empty());
    game.expect(answer);
    game.shot("new_player_buddy_chat");
    game.tap("Panel_BuddyChat_/BTN_Close");
    game.tap("Panel_Buddy_/BTN_Close");

    // With the chips of a new player, Send is greyed and says what the least present needs.
    const int64_t least = Manager_ETC::Instance().SC_RST_SEND_PRESENT_INFO_.MinValue_;
    ASSERT_GT(least, 0);
    EXPECT_LT(UserInfoManager::Instance().Chip_, least);
    game.tap("BTN_Menu");
    game.tap("Button_Gift_");
    game.type("Panel_Present_/Input_UserID_", name);
    EXPECT_FALSE(game.expect("BTN_Send").get<ui::Button>()->enabled());
    EXPECT_THAT(game.text("Label_SendReason_"), testing::Not(testing::IsEmpty()));
    // The rules name the steps that the window's arrows make, the least of which is the least present.
    const auto& rules = Manager_ETC::Instance().SC_RST_SEND_PRESENT_INFO_;
    EXPECT_EQ(rules.UnitValue_, least);
    game.shot("new_player_present_greyed");
    game.tap("Panel_Present_/BTN_Close");
    game.back();

    // A gift from the house makes up the difference.
    practice::sendMail(game.server(), UserInfoManager::Instance().UserID_,
                       {.type = MAIL_TYPE::PRESENT_ADMIN,
                        .rewardType = REWARD_TYPE::CHIP,
                        .value = least,
                        .title = "Zelk Casino",
                        .message = "Bonus"});
    game.waitUntil([] { return MailInfoManager::Instance().MailList_ETC.size() == 2; }, "the gift");
    Panel_Mail_V2::TapMail = Panel_Mail_V2::TAP_MAIL_ETC;
    game.tap("BTN_Mail");
    game.tap("BTN_AllDeleteMail");
    game.expect("Panel_AllDelete_Detail_/Grid_", 20);
    game.back();
    game.back();
    const int64_t before = game.server().session().account().chips;
    ASSERT_GE(before, least);

    game.tap("BTN_Menu");
    game.tap("Button_Gift_");
    game.type("Panel_Present_/Input_UserID_", name);
    EXPECT_THAT(game.text("Label_SendReason_"), testing::Not(testing::IsEmpty())) << "nothing is in the present yet";
    game.tap("BTN_Gift_Arrow");
    EXPECT_TRUE(game.expect("BTN_Send").get<ui::Button>()->enabled());
    EXPECT_FALSE(game.sees("Label_SendReason_"));
    game.tap("BTN_Send");
    game.expect(tr(STRING_NUMBER::SUCCEED_PRESENT, name, ConstFunctions::GetStringWith3Dot(least)));
    game.shot("new_player_present_sent");
    EXPECT_EQ(game.sent<CS_REQ_PRESENT_TO_PLAYER>().back().PresentAmount_, least);
    EXPECT_EQ(game.server().session().account().chips, before - least);
    game.tap("Panel_Popup_/BTN_OK");
    game.tap("Panel_Present_/BTN_Close");
    game.back();
    game.waitUntil([&] { return shownNumber(game.text("Label_Money")) == before - least; }, "the top bar", 10);
}

}  // namespace
}  // namespace zelk::test
