/*
 * Walks through the Facebook friends window: signing in, reading its two tabs, inviting a friend
 * and switching the feature off. The helpers open the window once the server's switch has arrived
 * and read the names a tab really shows. The tests then compare the screen with the requests sent
 * and with the friends FaceBookManager holds. The last test repeats the path on two screen shapes
 * for the pictures.
 */
#include <gmock/gmock.h>

#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "login/providers/face_book_manager.h"
#include "social/panel_facebook.h"
#include "social/protocol/facebook_requests.h"
#include "ui/inspect.h"
#include "ui/label.h"

namespace zelk::test {
namespace {

// Friends who already play, and so the number of rows expected in the second tab.
constexpr size_t kPlaying = 2;

// The names on show in a tab, top to bottom.
std::vector<std::string> namesIn(Journey& game, std::string_view tab) {
    std::vector<std::pair<float, std::string>> rows;
    // A std::function, so that the lambda can call itself through the captured reference. An
    // inactive node is skipped with everything beneath it, which leaves out rows that exist but
    // are not on show.
    std::function<void(const Node&)> walk = [&](const Node& node) {
        for (const auto& child : node.children()) {
            if (!child->activeInHierarchy()) continue;
            if (child->get<FacebookFriend_ListItem>()) {
                const auto name = child->getInChildren<ui::Label>();
                rows.emplace_back(child->worldPosition().y, name->shownText());
            }
            walk(*child);
        }
    };
    walk(game.expect(std::string(tab) + "/FriendList_"));
    // World y grows upwards, so the greatest comes first. Only the height is compared, not the
    // name.
    std::ranges::sort(rows, std::ranges::greater{}, &std::pair<float, std::string>::first);
    std::vector<std::string> names;
    for (const auto& [y, name] : rows) names.push_back(name);
    return names;
}

void openFacebook(Journey& game) {
    // The button is hidden while the switch is off, so tapping before the server's word has come
    // could find nothing.
    game.waitUntil([] { return Manager_ETC::Instance().SC_RST_FACEBOOK_FRIENDS_.IsUse_ == 1; }, "the switch");
    game.tap("BTN_SubButton");
    game.tap("BTN_FaceBook_");
}

TEST(FacebookJourney, AGuestSignsInSeesBothTabsAndInvitesAFriendWithHisCode) {
    Journey game;
    game.reachLobby();
    openFacebook(game);
    game.tap("BTN_Account_0");
    game.expect("Panel_All_Friend_");
    game.wait(0.5);
    EXPECT_THAT(namesIn(game, "Panel_All_Friend_"),
                testing::ElementsAre("Seoyeon", "Daniel", "Haneul", "Olivia", "Taeyang"))
        << "in the order that Facebook gave, whatever their ids";
    EXPECT_FALSE(game.sees("Panel_Install_Friend_"));
    // Her own row's button, not the middle of the list.
    game.tap(*ui::findText("Seoyeon")->getInParents<FacebookFriend_ListItem>()->node().find("BTN_Click"));
    game.tap("BTN_Yes");
    game.waitUntil([&] { return !game.sent<CS_FACEBOOK_INVITE_FINISH>().empty(); }, "the invitation");
    const CS_FACEBOOK_INVITE_FINISH sent = game.sent<CS_FACEBOOK_INVITE_FINISH>().back();
    EXPECT_EQ(std::string(sent.Inviter_), FaceBookManager::GetInst()->FB_ID_);
    const auto& invitable = FaceBookManager::GetInst()->AllFriends_;
    // The request carries an id, not a name. Looking it up among the friends held and finding
    // Seoyeon proves that the tapped row and the invitation belong together.
    const auto invitee = std::ranges::find(invitable, std::string(sent.Invitee_), &FaceBookFriends::ID_);
    ASSERT_NE(invitee, invitable.end());
    EXPECT_EQ(invitee->Name_, "Seoyeon");
    // Facebook says that it went, and to whom; the inviter himself is rewarded only once the friend comes.
    game.expect("SystemQuestion");
    EXPECT_EQ(game.text("Label_Text"), "Your request was sent to Seoyeon.");
    // This window only tells and asks nothing, so BTN_Yes is its one button and merely closes it.
    EXPECT_FALSE(game.sees("BTN_No"));
    game.tap("BTN_Yes");
    game.expectGone("SystemQuestion");
    EXPECT_FALSE(game.sees("RewardEffect"));

    game.tap("Button_TAP_1");
    game.expect("Panel_Install_Friend_");
    game.wait(0.5);
    EXPECT_THAT(namesIn(game, "Panel_Install_Friend_"), testing::SizeIs(kPlaying));
    EXPECT_FALSE(game.sees("Panel_All_Friend_"));
    game.tap("Alex");
    game.wait(0.5);
    EXPECT_FALSE(game.sees("BTN_Yes")) << "a friend who plays is not invited";

    game.tap("BTN_Exit");
    game.expectGone("Panel_FaceBook_");
    // The submenu may still be open from before; it is tapped only when the Facebook button is out
    // of sight.
    if (!game.sees("BTN_FaceBook_")) game.tap("BTN_SubButton");
    game.tap("BTN_FaceBook_");
    game.expect("Panel_All_Friend_", 1);
    EXPECT_FALSE(game.sees("BTN_Account_0")) << "signed in already: the tables held are shown at once";
}

TEST(FacebookJourney, TheSwitchHidesTheButtonAndTheButtonDoesNothingWhileItIsOff) {
    Journey game;
    game.reachLobby();
    game.waitUntil([] { return Manager_ETC::Instance().SC_RST_FACEBOOK_FRIENDS_.IsUse_ == 1; }, "the switch");
    game.tap("BTN_SubButton");
    EXPECT_TRUE(game.sees("BTN_FaceBook_"));
    // Handed straight to the manager, as if the server had turned the feature off during play.
    Manager_ETC::Instance().Receive_Facebook_Friends({.IsUse_ = 0});
    game.wait(0.2);
    EXPECT_FALSE(game.sees("BTN_FaceBook_"));
    // With the button hidden there is nothing to tap, so the handler is called directly to show
    // that it checks the switch itself.
    LobbyEventReceiver::GetInst()->OnBTN_FaceBook();
    game.wait(0.5);
    EXPECT_FALSE(isWindowOpen<Panel_FaceBook>());
}

// The sign-in as it comes over the friends and at rest, then the friends as it goes, on either screen shape.
TEST_P(Shots, FacebookFriends) {
    for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        const std::string size = shape.width == 1280 ? "" : "_4x3";
        // A new journey for each shape, because a player already signed in would not be shown the
        // sign-in again.
        Journey game(inLanguage({.screen = shape}));
        game.reachLobby();
        openFacebook(game);
        game.shot("facebook_sign_in_coming" + size, 0.08);
        game.shot("facebook_sign_in" + size);
        game.tap("BTN_Account_0");
        // A sixtieth of a second after the tap, to catch the friends just as the sign-in goes.
        game.shot("facebook_sign_in_gone" + size, 1.0 / 60);
        game.expect("Panel_All_Friend_");
        game.shot("facebook_friends" + size);
        game.tap(*ui::findText("Seoyeon")->getInParents<FacebookFriend_ListItem>()->node().find("BTN_Click"));
        // Two windows of this name follow each other: the first asks whether to invite, the second
        // says that the request was sent. Hence BTN_Yes is tapped twice.
        game.expect("SystemQuestion");
        game.tap("BTN_Yes");
        game.expect("SystemQuestion");
        game.shot("facebook_invite_sent" + size);
        game.tap("BTN_Yes");
        game.expectGone("SystemQuestion");
        game.tap("Button_TAP_1");
        game.shot("facebook_playing" + size);
    }
}

}  // namespace
}  // namespace zelk::test
