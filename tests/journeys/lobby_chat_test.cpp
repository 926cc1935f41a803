/*
 * Enters the lobby's chat room on the practice server and checks what is sent, what the room's
 * list keeps and how its rows look. enterRoom brings each test to the same start, a room holding
 * kLinesOnEntry lines, so later counts build on that number. Requests are read back through the
 * journey's sent records, the kept lines through the shared Panel_LobbyChat, and the visible rows
 * through rowsOnShow. Two time gaps shape the waits: about 2 s between lines sent and 1.5 s
 * between requests for older ones.
 */
#include <gmock/gmock.h>

#include "foundation/const_functions.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "practice_server/core/server.h"
#include "social/panel_lobby_chat.h"
#include "social/protocol/lobby_chat_records.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

constexpr size_t kLinesOnEntry = 5;
// The lines the room holds once paging has reached the end: 5 on entry, then 10, 10 and 5 older
// ones.
constexpr size_t kHistory = 30;

Panel_LobbyChat& room() {
    return sharedWindow<Panel_LobbyChat>();
}

// The rows on show, in the order of the lines.
std::vector<Ref<LobbyChatData>> rowsOnShow(Journey& game) {
    std::vector<Ref<LobbyChatData>> rows;
    // A std::function, since the lambda calls itself. A hidden node is left out with everything
    // below it, so a row under a closed parent does not count.
    std::function<void(const Node&)> walk = [&](const Node& node) {
        for (const auto& child : node.children()) {
            if (!child->activeInHierarchy()) continue;
            if (const auto row = child->get<LobbyChatData>()) rows.push_back(row);
            walk(*child);
        }
    };
    walk(game.expect("SV_LobbyChat"));
    // Order in the tree need not be order on screen. World y grows upwards, so the greatest comes
    // first and the front row is the oldest line on show.
    std::ranges::sort(
        rows, [](const auto& a, const auto& b) { return a->node().worldPosition().y > b->node().worldPosition().y; });
    return rows;
}

std::string typed(Journey& game) {
    return game.expect("Input_Chat_").getInChildren<ui::Input>()->text();
}

// The chat button is reached through the sub button's menu, which therefore opens first. The wait
// is for exactly kLinesOnEntry lines, so no test starts while the room is still filling.
void enterRoom(Journey& game) {
    game.reachLobby();
    game.tap("BTN_SubButton");
    game.tap("BTN_LobbyChat");
    game.expect("Panel_LobbyChat_");
    game.waitUntil([] { return room().List_LobbyChat.size() == kLinesOnEntry; }, "the last lines of the room");
}

TEST(LobbyChatJourney, TheOwnLineStandsYellowOnTheRightAndARegularAnswersOnTheLeft) {
    Journey game;
    enterRoom(game);
    // The blanks at both ends are trimmed before sending, while the colour tag goes out as plain
    // characters and is later shown as such.
    game.type("Input_Chat_", "  안녕하세요 [ff0000]모두  ");
    game.tap("BTN_Send_LobbyChat");
    game.wait(0.2);
    ASSERT_EQ(game.sent<CS_REQ_CHATROOM_CHAT>().size(), 1u);
    EXPECT_EQ(std::string(game.sent<CS_REQ_CHATROOM_CHAT>()[0].Chat_), "안녕하세요 [ff0000]모두");
    const CHATROOM_CHATDATA& own = room().List_LobbyChat.back();
    // The own line stands in the list with number 0, unlike the numbered lines that paging relies
    // on.
    EXPECT_EQ(own.Seq_, 0);
    EXPECT_EQ(std::string(own.UserName_), UserInfoManager::Instance().UserNick_);
    EXPECT_TRUE(typed(game).empty());

    game.type("Input_Chat_", "again");
    game.tap("BTN_Send_LobbyChat");
    game.wait(0.2);
    EXPECT_EQ(game.sent<CS_REQ_CHATROOM_CHAT>().size(), 1u) << "a second line within 2 s waits";
    EXPECT_EQ(typed(game), "again");

    // Five lines on entry, the own one and the answer make seven. The held "again" adds none.
    game.waitUntil([] { return room().List_LobbyChat.size() == kLinesOnEntry + 2; }, "a regular's answer");
    game.wait(0.5);
    const auto rows = rowsOnShow(game);
    ASSERT_EQ(rows.size(), kLinesOnEntry + 2);
    // Rows 0 to 4 are the lines from entry, so index 5 is the own line.
    const ui::Label& mine = *rows[kLinesOnEntry]->node().getInChildren<ui::Label>();
    EXPECT_EQ(mine.shownText(), "[" + UserInfoManager::Instance().UserNick_ + "] : 안녕하세요 [ff0000]모두 ");
    EXPECT_EQ(mine.color(), ConstFunctions::GetColorFromRGB(255, 230, 0));
    EXPECT_EQ(mine.node().position().x, 890);
    const ui::Label& answer = *rows.back()->node().getInChildren<ui::Label>();
    EXPECT_EQ(answer.color(), Color::white());
    EXPECT_EQ(answer.node().position().x, -822);

    game.back();
    EXPECT_TRUE(room().isOpen()) << "the back key passes the room by";
    game.tap("Panel_LobbyChat_/BTN_Close");
    game.waitUntil([] { return room().List_LobbyChat.empty(); }, "the room to be left");
    EXPECT_EQ(game.sent<CS_REQ_CHATROOM_ENTER_EXIT>().back().Type_, CHATROOM_REQ_TYPE::CRT_EXIT);
}

TEST(LobbyChatJourney, DraggingToTheTopAsksForTenOlderLinesAtMostEveryOneAndAHalfSeconds) {
    Journey game;
    enterRoom(game);
    const auto pull = [&] { game.drag("SV_LobbyChat", {0, -300}); };
    // Opening the window starts the 1.5 s gap too, so this first pull asks for nothing.
    pull();
    EXPECT_TRUE(game.sent<CS_REQ_CHATROOM_CHAT_BEFORE>().empty()) << "too soon after the window opened";
    game.wait(1.5);
    // Read before the pull, since older lines are put in front and would change what front() is.
    const int64_t oldest = room().List_LobbyChat.front().Seq_;
    pull();
    game.waitUntil([] { return room().List_LobbyChat.size() == kLinesOnEntry + 10; }, "ten older lines");
    EXPECT_EQ(game.sent<CS_REQ_CHATROOM_CHAT_BEFORE>().back().Seq_, oldest);
    const auto& lines = room().List_LobbyChat;
    EXPECT_TRUE(std::ranges::is_sorted(lines, {}, &CHATROOM_CHATDATA::Seq_)) << "the oldest first";
    // The ten new lines take indices 0 to 9, and the last of them must join the old front without
    // a hole in the numbers.
    EXPECT_EQ(lines[9].Seq_ + 1, oldest);
    // From 15 lines, the first two pulls bring 25 and 30. The third finds IsMore_ at 0 and sends
    // nothing, so the requests stay at three with the one above. Each wait of 1.6 s clears the 1.5
    // s gap.
    for (int page = 0; page < 3; ++page) {
        game.wait(1.6);
        game.drag("SV_LobbyChat", {0, -2000});
        game.wait(0.5);
    }
    EXPECT_EQ(room().List_LobbyChat.size(), kHistory);
    EXPECT_EQ(room().IsMore_, 0);
    EXPECT_EQ(game.sent<CS_REQ_CHATROOM_CHAT_BEFORE>().size(), 3u) << "nothing more once the server has no more";
    const auto rows = rowsOnShow(game);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->node().getInChildren<ui::Sprite>()->sprite(), "KOR");
}

TEST(LobbyChatJourney, ALineIsCutAfterTheFilterAndOneWithAnEmojiStaysUnsent) {
    Journey game;
    enterRoom(game);
    struct Case {
        std::string typed;
        std::optional<std::string> sent;
    };
    // A text of 64 bytes is cut to 59, while one of 63 passes whole. The last case has 7 Hangul
    // syllables of 3 bytes and 2 blanks, 23 bytes in UTF-8, and must not be harmed. No value in
    // sent means that nothing may go out.
    const Case cases[] = {
        {std::string(64, 'a'), std::string(59, 'a')},
        {std::string(63, 'b'), std::string(63, 'b')},
        {"라이브 🎉", std::nullopt},
        {"한글은 세 바이트", "한글은 세 바이트"},
    };
    for (const Case& c : cases) {
        // The sent records pile up over the cases, so each case compares with the count before it.
        const size_t before = game.sent<CS_REQ_CHATROOM_CHAT>().size();
        game.type("Input_Chat_", c.typed);
        game.tap("BTN_Send_LobbyChat");
        game.wait(0.2);
        if (c.sent) {
            ASSERT_EQ(game.sent<CS_REQ_CHATROOM_CHAT>().size(), before + 1) << c.typed;
            EXPECT_EQ(std::string(game.sent<CS_REQ_CHATROOM_CHAT>().back().Chat_), *c.sent);
        } else {
            EXPECT_EQ(game.sent<CS_REQ_CHATROOM_CHAT>().size(), before) << c.typed;
            EXPECT_EQ(typed(game), c.typed) << "kept for mending";
        }
        // Outlasts the 2 s gap, or the next case would be held back for its timing and not judged
        // by its text.
        game.wait(2.1);
    }
}

// The gap between two lines holds through the run, and a client started again in the same process begins without
// the last run's.
TEST(LobbyChatJourney, TheGapBetweenLinesHoldsForTheRunAndStartsAfreshWithTheNext) {
    for (int run = 0; run < 2; ++run) {
        Journey game;
        enterRoom(game);
        for (const std::string_view line : {"첫 줄", "곧이어 둘째 줄"}) {
            game.type("Input_Chat_", line);
            game.tap("BTN_Send_LobbyChat");
            game.wait(0.2);
        }
        // Two would mean that the gap was not kept within the run, and none that the first line
        // was held by a time left over from the run before.
        ASSERT_EQ(game.sent<CS_REQ_CHATROOM_CHAT>().size(), 1u) << "run " << run;
        EXPECT_EQ(std::string(game.sent<CS_REQ_CHATROOM_CHAT>()[0].Chat_), "첫 줄");
        EXPECT_EQ(typed(game), "곧이어 둘째 줄") << "kept for later";
    }
}

// The room's window outlives the lobby, so its replies are kept at a table too, with no lobby to show them.
TEST(LobbyChatJourney, LinesAndTheExitThatComeAtATableKeepTheirState) {
    Journey game;
    enterRoom(game);
    // Leaving first empties the list, so the one line counted later can only be the one pushed at
    // the table.
    game.tap("Panel_LobbyChat_/BTN_Close");
    game.waitUntil([] { return room().List_LobbyChat.empty(); }, "the room to be left");
    game.enterTable(GAME_TYPE::BACCARAT);
    CHATROOM_CHATDATA line{.Seq_ = 77};
    line.UserName_ = "AceHunter";
    line.Chat_ = "anyone here?";
    game.server().session().send(SC_RST_CHATROOM_CHAT{.Result_ = line});
    game.wait(0.5);
    ASSERT_EQ(room().List_LobbyChat.size(), 1u);
    EXPECT_EQ(room().List_LobbyChat[0].Seq_, 77);
    // Neither reply was asked for here: the first carries just the end of the history, the second
    // the exit that empties the list.
    game.server().session().send(SC_RST_CHATROOM_CHAT_BEFORE{.IsMore_ = 0});
    game.server().session().send(SC_RST_CHATROOM_ENTER_EXIT{.Req_ = CHATROOM_REQ_TYPE::CRT_EXIT, .Result_ = 0});
    game.wait(0.5);
    EXPECT_TRUE(room().List_LobbyChat.empty());
    EXPECT_EQ(room().IsMore_, 0);
    EXPECT_FALSE(room().isOpen());
}

TEST(LobbyChatRows, ANationPastTheListShowsTheBlankFlag) {
    Journey game;
    enterRoom(game);
    const auto rows = rowsOnShow(game);
    ASSERT_FALSE(rows.empty());
    LobbyChatData& row = *rows.front();
    // One row is painted again and again, so each flag must replace the one before. 253 and 300
    // both give the blank "AAA".
    for (const auto& [nation, flag] : {std::pair{119, "KOR"}, {225, "USA"}, {253, "AAA"}, {300, "AAA"}}) {
        row.SetMessage("Mina77", nation, "hi");
        EXPECT_EQ(row.node().getInChildren<ui::Sprite>()->sprite(), flag) << nation;
    }
}

// A line of the longest name and text, the player's own on the right and another's on the left, shrinks to stay
// inside the room's list with its flag beside it, where it ran past the list's edge and was cut.
TEST(LobbyChatRows, TheLongestLineShrinksIntoTheListWithItsFlag) {
    Journey game;
    enterRoom(game);
    const ScreenBox list = widgetOnScreen("SV_LobbyChat");
    const auto rows = rowsOnShow(game);
    ASSERT_GE(rows.size(), 2u);
    // 21 times three syllables is 63 characters, or 189 bytes; the W cases try the widest Latin
    // letters instead.
    std::string korean;
    for (int i = 0; i < 21; ++i) korean += "바카라";
    const std::string longestName = "가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다라";
    const std::string ownName = UserInfoManager::Instance().UserNick_;
    for (const auto& [name, text] : {std::pair{longestName, korean},
                                     {std::string(32, 'W'), std::string(63, 'W')},
                                     {ownName, korean},
                                     {ownName, std::string(59, 'W')}}) {
        LobbyChatData& row = *rows.front();
        row.SetMessage(name, 119, text);
        // The label is laid out anew on a frame, so its size is measured after one.
        game.step();
        const ui::Label& label = *row.node().getInChildren<ui::Label>();
        // The text's origin is its top left corner and y grows upwards, so the lower edge lies one
        // text height below it.
        const Vec2 origin = label.textOrigin();
        const ScreenBox words = onScreen(
            label.node(), {{origin.x, origin.y - label.textSize().y}, {origin.x + label.textSize().x, origin.y}});
        const ui::Sprite& sprite = *row.node().getInChildren<ui::Sprite>();
        const ScreenBox flag = onScreen(sprite.node(), sprite.rect());
        SCOPED_TRACE(name + " : " + text);
        EXPECT_TRUE(list.holds(words)) << describe(words) << " in " << describe(list);
        EXPECT_TRUE(list.holds(flag)) << describe(flag) << " in " << describe(list);
        EXPECT_FALSE(flag.overlaps(words)) << describe(flag) << " beside " << describe(words);
        EXPECT_EQ(label.shownText(), "[" + name + "] : " + text + " ") << "the whole line";
    }
}

TEST_P(Shots, LobbyChatRoom) {
    Journey game(inLanguage());
    enterRoom(game);
    game.type("Input_Chat_",
              GetParam() == LANGUAGE_TYPE::KOREAN ? "안녕하세요! 바카라 하실 분?" : "Hi all! Anyone for Baccarat?");
    game.tap("BTN_Send_LobbyChat");
    // Waiting for the answer puts a line from each side into the picture.
    game.waitUntil([] { return room().List_LobbyChat.size() == kLinesOnEntry + 2; }, "a regular's answer");
    game.shot("lobby_chat");
}

}  // namespace
}  // namespace zelk::test
