/*
 * Starts the game against a practice server and follows it through the age marks, the film and the
 * title to the login or the lobby. The tests prepare web replies, stored preferences or boot
 * steps, let the game run, and then look at its nodes, its shared managers or the server's side.
 * The picture tests at the end walk through the same screens and the popups, and save a shot of
 * each.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/features.h"
#include "engine/core/scenes.h"
#include "engine/gfx/drawable.h"
#include "foundation/boot/boot_plan.h"
#include "foundation/const_values.h"
#include "foundation/enums/login_state.h"
#include "foundation/enums/node_e_show_table_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/resource_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "journeys/shots.h"
#include "lobby/navi_manager_manager.h"
#include "login/view/panel_login.h"
#include "platform/files.h"
#include "practice_server/core/server.h"
#include "ui/label.h"

namespace zelk::test {
namespace {

using practice::WebReply;

// Leaves one second after the bar is full, so that a connection which should not happen has time
// to show itself.
void awaitBoot(Journey& game) {
    game.tap("BTN_Skip");
    game.expect("100%");
    game.wait(1);
}

TEST(Boot, TheWebChoosesTheEditionAndWithItTheAgeMarks) {
    const struct {
        const char* reply;
        const char* marks;
    } cases[] = {
        {R"({"Result_": 0, "NeedUse_": 1, "ClientType_": 2})", "Marks_World"},
        {R"({"Result_": 0, "NeedUse_": 1, "ClientType_": 77})", "Marks_Korean"},
    };
    for (const auto& [reply, marks] : cases) {
        Journey game;
        // The reply is set before the game is first waited on, so it is in place when the boot
        // asks for the country. Each case needs its own game for that reason.
        game.server().web().override("/sp_api/check_country", {.body = reply});
        game.expect(marks);
        // Together with the next two lines this bounds how long the marks stay: still there 1.9
        // seconds after they were seen, with the film following within another 0.3.
        game.wait(1.9);
        EXPECT_TRUE(game.sees(marks));
        game.expect("Film_", 0.3);
    }
}

// The first picture waits for nothing that the age notice does not show: the title screen comes with the boot's intro,
// and the login panels when they are first shown.
TEST(Boot, TheAgeNoticeComesBeforeTheTitleScreenAndTheLoginAreBuilt) {
    Journey game;
    game.wait(0.2);
    EXPECT_EQ(scenes().current(), kFirstScene);
    EXPECT_FALSE(scenes().persistentRoot().find(NaviManagerManager::kNodeName));
    EXPECT_FALSE(Panel_Login::GetInst());

    game.tap("BTN_Skip");
    // GetInst() gives null until the panel has been built, so the condition tests the pointer
    // before it asks whether the panel is open.
    game.waitUntil([] { return Panel_Login::GetInst() && Panel_Login::GetInst()->isOpen(); }, "the login panel");
    EXPECT_TRUE(NaviManagerManager::GetInst()->isLoginShowing());
}

TEST(Boot, RunsEachStepOnceEvenWithoutAWebServer) {
    Journey game;
    game.server().web().override("/", WebReply::failure(503));
    int runs = 0;
    // The counting step goes behind the boot's own steps, so it runs only if the boot gets past
    // them in spite of the failed requests.
    BootPlan::Instance().steps.push_back([&] { ++runs; });
    game.expect("100%");
    // A second run of the steps or a late error popup would turn up in these two seconds.
    game.wait(2);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(PopupManager::GetInst()->IsShowPopup());
}

TEST(Boot, ConnectsByItselfOnlyWhenALoginIsStored) {
    Journey game;
    awaitBoot(game);
    EXPECT_TRUE(game.server().sessions().empty());

    auto& user = UserInfoManager::Instance();
    user.UserID_ = "ann";
    user.LoginState_ = LOGINSTATE::LS_AUTOLOGIN;
    // The login has to be in the preferences before the restart; setting the fields alone would
    // not make it a stored one.
    user.SaveUserInfoToPlayerPrefs();
    game.restart();
    // Waits for the first data to reach the server, not for a completed login, so the test does
    // not depend on whether "ann" is accepted.
    game.waitUntil([&] { return !game.server().controls().receivedFrames().empty(); }, "the handshake");
}

TEST(Boot, ADamagedPreferencesFileIsSetAsideAndTheStoredLoginKept) {
    Journey game;
    game.reachLobby();
    // A copy, because the name is compared after the restart, when this session is over.
    const std::string account = game.server().session().account().id;
    const std::filesystem::path file = game.dataFolder() / "preferences.json";
    // The text breaks off inside a key, so it cannot be parsed as JSON.
    game.restart(0, [&] { platform::writeFile(file, R"({"LoginState_": 1, "GAME_)"); });

    const auto& user = UserInfoManager::Instance();
    const auto needsLogin = [] { return NaviManagerManager::GetInst()->isLoginShowing(); };
    game.tap("BTN_Skip");
    // Either outcome ends the wait. If the stored login is lost, the test then fails at the check
    // below and not by running out of time.
    game.waitUntil([&] { return needsLogin() || user.LoginSucceed_; }, "the login panel or the stored login");
    EXPECT_TRUE(user.LoginSucceed_);
    EXPECT_EQ(user.UserID_, account);
    EXPECT_EQ(platform::readFile(file.string() + ".damaged"), R"({"LoginState_": 1, "GAME_)");
}

TEST(Boot, EverySharedTablePictureExists) {
    Journey game;
    auto& resources = ResourceManager::Instance();
    // Splits 0 to 51 into a suit from 0 to 3 and a rank from 1 to 13. Card 38 gives 38 / 13 = 2
    // and 38 % 13 + 1 = 13, the king of hearts named further down.
    for (int card = 0; card < 52; ++card) {
        EXPECT_TRUE(resources.GetCardTexture(card / 13, card % 13 + 1)) << card;
        EXPECT_TRUE(resources.GetCardTexture_PK(card / 13, card % 13 + 1)) << card;
    }
    for (int index = 0; index < 15; ++index) {
        EXPECT_TRUE(resources.GetCardBackTexture(index) && resources.GetPotNumberTexture_PK(index)) << index;
    }
    for (int index = 0; index < 13; ++index) EXPECT_TRUE(resources.Get_MinMax_Texture(index)) << index;
    // The chip pictures depend on the game's bet type: with CHIP_2 set for blackjack alone, the
    // same values must give "Token_" pictures there and "Chip_" pictures at baccarat.
    UserInfoManager::Instance().BetTypes_[toInt(GAME_TYPE::BLACKJACK)] = toInt(REWARD_TYPE::CHIP_2);
    for (const int64_t value : ConstValues::ChipValues_) {
        EXPECT_THAT(resources.GetChipTexture(GAME_TYPE::BACCARAT, value).name(), testing::HasSubstr("Chip_"));
        EXPECT_THAT(resources.GetChipTexture(GAME_TYPE::BLACKJACK, value).name(), testing::HasSubstr("Token_"));
    }
    EXPECT_EQ(resources.GetCardTexture(2, 13).name(), "cards/Heart_13");
    // One past the highest rank, one below the lowest and one past the last suit: each must give
    // an empty texture, not a neighbouring card.
    EXPECT_FALSE(resources.GetCardTexture(0, 14) || resources.GetCardTexture(1, 0) || resources.GetCardTexture(4, 1));
}

TEST(Boot, TheWayTablesAreListedChangesOnlyOnASoundReply) {
    using enum NODE_E_SHOW_TABLE_TYPE;
    // The order of the rows matters, as each starts from the type the one before left. The first
    // moves from category to room and shows that quoted numbers are read; a failed result and an
    // unknown type must then leave room standing; the last moves back to category.
    const std::pair<const char*, NODE_E_SHOW_TABLE_TYPE> cases[] = {
        {R"({"Result_": "0", "ShowType_": "2"})", ESTT_SHOW_ROOM},
        {R"({"Result_": "1", "ShowType_": "1"})", ESTT_SHOW_ROOM},
        {R"({"Result_": "0", "ShowType_": 9})", ESTT_SHOW_ROOM},
        {R"({"Result_": 0, "ShowType_": 1})", ESTT_SHOW_CATEGORY},
    };
    Journey game;
    game.server().web().override("/sp_api/req_tableinfo", {.body = R"({"Result_": 0, "ShowType_": 1})"});
    game.reachLobby();
    auto& user = UserInfoManager::Instance();
    EXPECT_EQ(user.NODE_E_SHOW_TABLE_TYPE_, ESTT_SHOW_CATEGORY) << "asked for by the login";
    for (const auto& [reply, shown] : cases) {
        game.server().web().override("/sp_api/req_tableinfo", {.body = reply});
        const RoutineHandle request = engine::startRoutine(user, user.Request_TableShowType());
        // Waits for the routine itself to end, since a refused reply changes nothing that could be
        // waited for.
        game.waitUntil([&] { return !request.running(); }, "the reply");
        EXPECT_EQ(user.NODE_E_SHOW_TABLE_TYPE_, shown) << reply;
    }
}

// The opening's cards rise through the line that says a tap skips it: the line reads on its own plate, over them.
TEST_P(Shots, TheOpeningsSkipLineReadsOnItsPlateWhileTheCardsRiseThroughIt) {
    Journey game(inLanguage());
    game.expect("Film_");
    game.shot("boot_film_rising", 0.1);
    const std::vector<engine::PlacedNode> order = engine::drawOrder();
    // Gives the place in the draw order of the first node that fits, or the size of the list if
    // none does. A higher place is drawn later and so lies on top.
    const auto at = [&](const auto& is) {
        return std::ranges::find_if(order, [&](const engine::PlacedNode& placed) { return is(*placed.node); }) -
               order.begin();
    };
    const auto plate = at([](const Node& node) { return node.name() == "Skip_"; });
    const auto line = at([](const Node& node) {
        const Ref<ui::Label> label = node.get<ui::Label>();
        return label && label->key() == "SYSTEM_VIDEO_SKIP";
    });
    ASSERT_LT(plate, std::ssize(order)) << "the line has a plate";
    EXPECT_GT(line, plate);
    int cards = 0;
    for (const engine::PlacedNode& placed : order) {
        // Picks the nodes directly beneath a "Card_" node; a root has no parent, so that is tested
        // first.
        if (!placed.node->parent() || !placed.node->parent()->name().starts_with("Card_")) continue;
        ++cards;
        // The loop variable is a reference into the vector, so subtracting the start of the data
        // gives the node's index, comparable with the plate's.
        EXPECT_LT(&placed - order.data(), plate) << placed.node->parent()->name() << " over the skip line";
    }
    // Without this count the loop would also pass if no card were on the screen.
    EXPECT_EQ(cards, 5);
}

// The age notice, the opening film and the title, each in its picture: "boot" + shape + "_age_marks" and so on.
void pictureTheStart(Journey& game, std::string_view shape) {
    // Nothing is tapped here, so the three screens have to be awaited in the order in which the
    // start shows them. With "_4by3" the second picture is "boot_4by3_film".
    game.expect("Marks_Korean");
    game.shot(fmt::format("boot{}_age_marks", shape));
    game.expect("Film_");
    game.shot(fmt::format("boot{}_film", shape), 1.1);
    game.expect("Label_Percent_");
    game.shot(fmt::format("boot{}_title", shape), 0.3);
}

TEST_P(Shots, Boot) {
    Journey game(inLanguage());
    pictureTheStart(game, "");
    EXPECT_NE(game.text("Label_Tip_"), "");
}

TEST_P(Shots, BootOnA4x3Screen) {
    Journey game(inLanguage({.screen = {1024, 768}}));
    pictureTheStart(game, "_4by3");
}

// The editions outside Korea show one mark; `./play --edition ASIA` starts one.
TEST_P(Shots, BootInTheWorldEdition) {
    Journey game(inLanguage({.edition = CLIENT_TYPE::ASIA}));
    game.expect("Marks_World");
    game.shot("boot_age_mark_world");
}

TEST_P(Shots, PopupService) {
    Journey game(inLanguage());
    game.reachLobby();
    const auto popups = PopupManager::GetInst();

    game.tap("BTN_Setting");
    game.shot("settings_in_lobby");
    game.tap("BTN_LogOut");
    game.shot("popup_message_box");
    // Turns the log-out down, so that the popups below still appear over the lobby.
    game.tap("BTN_Cancel");
    game.tap("Panel_Setting_/BTN_Close");
    game.expectGone("Panel_Setting_");

    // Both rewards are requested without a wait between them, yet are expected in turn: the plain
    // one is pictured first, then the big win.
    popups->ShowReward(tr(STRING_NUMBER::WORD_GEM), REWARD_TYPE::GEM, 1'200);
    popups->ShowReward_HighScore(REWARD_TYPE::CHIP, 25'000'000);
    game.shot("popup_reward", 0.6);
    game.expect("BigWin_");
    game.shot("popup_big_win", 0.6);

    game.expectGone("BigWin_");
    popups->Show_Notice_Message(tr(STRING_NUMBER::MAINTANENCE_WITHIN, 60));
    // The notice gets three seconds to itself before the toast and the wait circle join it, so
    // that one picture holds all three.
    game.wait(3);
    popups->ShowToast(tr("PRESS_BACK_AGAIN_TO_QUIT"));
    popups->OnOffWaitCircle(true);
    game.shot("popup_ticker_toast_wait", 0.8);
}

}  // namespace
}  // namespace zelk::test
