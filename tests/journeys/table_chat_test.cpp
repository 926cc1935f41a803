/*
 * Plays a person at a card table who chats and sends emoticons, and checks both what goes to the
 * server and what stands on the screen. TableChat brings the client to a synced table as it is
 * constructed; its helpers then tap and type in the chat window and read back the requests sent,
 * the input and the log. The first tests follow a line or an emoticon from the tap to the request
 * and on to the bubble at the seat, and their waits matter because the client refuses a second one
 * that comes too soon. The later tests measure the open windows against seats, bubble, pot and
 * table plate on a 16:9 and a 4:3 screen. The Shots tests walk the same steps and take pictures in
 * each language they are given.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "foundation/enums/reward_type.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/in_game_manager.h"
#include "games/baccarat/protocol/baccarat_records.h"
#include "games/blackjack/protocol/blackjack_records.h"
#include "games/holdem/in_game_manager_hd.h"
#include "games/poker/in_game_manager_pk.h"
#include "games/poker/protocol/poker_records.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/blackjack_game.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/sprite.h"
#include "ui/text/markup.h"

namespace zelk::test {
namespace {

// The own place at the five-seat tables.
constexpr std::string_view kOwnBubble = "Seat_2/QvSpeechBubble_";

class TableChat : public Journey {
public:
    // Returns only when the table can be played at, so a test may tap at once. Each game has a
    // manager class of its own, hence the three waits. Games other than Hold'em and seven-card
    // fall to the last branch, which looks for InGameManager, so a game with yet another manager
    // would wait there in vain.
    explicit TableChat(GAME_TYPE game = GAME_TYPE::BACCARAT, JourneyOptions options = {})
        : Journey(std::move(options)) {
        reachLobby();
        enterTable(game);
        if (game == GAME_TYPE::HOLDEM) {
            // The server seats a person who enters.
            waitUntil(
                [] {
                    // The table is looked up afresh on each poll and tested before use, since
                    // there is none until the scene has opened. Synced alone is not enough here:
                    // the seat index stays below zero until the server has given a seat.
                    return openTable<InGameManager_HD>() && openTable<InGameManager_HD>()->isSynced() &&
                           openTable<InGameManager_HD>()->ownSeatIndex() >= 0;
                },
                "the own seat");
            // The buy-in panel comes up after seating. It has to be gone before the test goes on,
            // or it would still be open over the table.
            tap("Panel_BuyInfo_HD_/BTN_Ok");
            expectGone("Panel_BuyInfo_HD_/BTN_Ok");
        } else if (game == GAME_TYPE::POKER) {
            waitUntil([] { return openTable<InGameManager_PK>() && openTable<InGameManager_PK>()->isSynced(); },
                      "the table");
        } else {
            waitUntil([] { return openTable<InGameManager>() && openTable<InGameManager>()->isSynced(); }, "the table");
        }
    }

    // Opens the window only when its input is out of sight, so that several lines can follow one
    // another through the same window. It does not wait for the request, nor notice a refusal: a
    // caller that counts lines has to wait for them itself.
    void say(std::string_view line) {
        if (!sees("UIInput_Chat_")) tap("BTN_Chat");
        type("UIInput_Chat_", line);
        tap("BTN_Send");
    }
    // Reads the requests of one domain, CS_BC_CHAT. At a seven-card table the list stays empty
    // however much is said, which a test below relies on.
    std::vector<std::string> linesSent() {
        std::vector<std::string> lines;
        for (const CS_BC_CHAT& chat : sent<CS_BC_CHAT>()) lines.push_back(chat.Message_);
        return lines;
    }
    // Asks the input itself and not its label, because the label of an empty input shows the
    // prompt "Type a message".
    std::string typed() { return expect("UIInput_Chat_").getInChildren<ui::Input>()->text(); }
    // The log as the label holds it, colour codes and all.
    std::string log() { return expect("UITextList_/Text").get<ui::Label>()->text(); }
    std::string spriteOf(std::string_view name) { return expect(name).getInChildren<ui::Sprite>()->sprite(); }
};

// Five lines go out in all, in this order: the markup, "again", the cut z's, the y's and the
// Korean line. The indexes 2 to 4 at the end count on that order, so a line added in between
// shifts them.
TEST(TableChatJourney, ALineIsCutToTheWireSentUnfilteredAndShownLiterallyOverTheSeatForThreeSeconds) {
    TableChat game;
    const std::string nick = UserInfoManager::Instance().UserNick_;
    game.tap("BTN_Chat");
    EXPECT_EQ(game.text("Label_UserName_"), nick) << "the window names who speaks";
    EXPECT_EQ(game.text("UIInput_Chat_"), "Type a message") << "the empty input asks for a line, not for a name";
    game.type("UIInput_Chat_", "hi");
    EXPECT_EQ(game.text("Label_UserName_"), "hi") << "then the name gives way to the line as it is typed";
    // Removes the "hi" that was typed but not sent, so that the next line holds nothing but its
    // own text.
    game.expect("UIInput_Chat_").getInChildren<ui::Input>()->clear();

    const std::string markup = "[ff0000]red [-]<b>bold</b>";
    // Three spaces before and two behind: the request must carry the line without them, but with
    // its tags untouched.
    game.say("   " + markup + "  ");
    game.waitUntil([&] { return game.linesSent().size() == 1; }, "the line");
    EXPECT_EQ(game.linesSent().back(), markup);
    game.expect(kOwnBubble);
    EXPECT_EQ(game.text("Seat_2/Label_Label_"), markup);
    // The raw label text holds the colour codes, so name and line are looked for in their escaped
    // form. The check on the rendered text further down then shows that escaping leaves the tags
    // readable as typed.
    EXPECT_NE(game.log().find("[FF67A3]" + ui::escapeMarkup(nick) + " [A0A0A0]" + ui::escapeMarkup(markup)),
              std::string::npos)
        << "the own name in pink: " << game.log();
    EXPECT_NE(game.text("UITextList_").find(markup), std::string::npos) << "read as it was typed";
    EXPECT_EQ(game.typed(), "");

    // Within two seconds the window refuses, and the text waits in the input.
    game.say("again");
    // A request that must not come cannot be waited for, so a fixed second passes before the count
    // is taken. It stays under the two-second limit.
    game.wait(1);
    EXPECT_EQ(game.linesSent().size(), 1u);
    EXPECT_EQ(game.typed(), "again");
    // Together with the second above this makes 2.95 seconds since the refused line, which itself
    // was said after the bubble had been seen.
    game.wait(1.95);
    EXPECT_FALSE(game.sees(kOwnBubble)) << "three seconds after it came";

    game.tap("BTN_Send");
    game.waitUntil([&] { return game.linesSent().size() == 2; }, "the line kept in the input");

    // The two lengths lie on either side of the limit: 70 letters are cut to 63, and 63 go through
    // whole.
    const std::string seventy(70, 'z');
    const std::string sixtyThree(63, 'y');
    // These waits let the two-second limit run out before each line; without them the line would
    // stay in the input and the count would never reach five.
    game.wait(2);
    game.say(seventy);
    game.wait(2);
    game.say(sixtyThree);
    game.wait(2);
    // A line of nothing but spaces is cleared and not sent. It does not start the two-second limit
    // either: the Korean line goes out only half a second later.
    game.say("     ");
    EXPECT_EQ(game.typed(), "");
    game.wait(0.5);
    game.say("씨발 좋은 패");
    game.waitUntil([&] { return game.linesSent().size() == 5; }, "the last line");
    const std::vector<std::string> lines = game.linesSent();
    EXPECT_EQ(lines[2], std::string(63, 'z'));
    EXPECT_EQ(lines[3], sixtyThree);
    EXPECT_EQ(lines[4], "씨발 좋은 패") << "a block word goes as it was typed: the table's chat is not masked here";
}

TEST(TableChatJourney, ARobotAnswersInItsOwnBubbleAndTheLogShowsItsNameInGrey) {
    TableChat game;
    game.say("hello, table");
    game.waitUntil(
        [&] {
            // The four seats other than the own Seat_2. Any of them may answer, so the first
            // bubble found ends the wait.
            for (const char* seat : {"Seat_0", "Seat_1", "Seat_3", "Seat_4"}) {
                if (game.sees(std::string(seat) + "/QvSpeechBubble_")) return true;
            }
            return false;
        },
        "a robot's answer", 10);
    // At this table the own name is logged in [FF67A3], so the grey code can only come from
    // another speaker.
    EXPECT_NE(game.log().find("[787878]"), std::string::npos) << game.log();
}

TEST(TableChatJourney, AnEmoticonGoesOncePerFiveSecondsAndTheTabsHoldTheirOrder) {
    TableChat game;
    game.tap("BTN_Emot");
    // The pictures do not stand in the order of their numbers. The third cell, 0003, shows picture
    // 08, and that is why tapping it must send index 8 and not 3.
    const char* pictures[] = {"02", "03", "08", "01", "07", "05", "09", "12", "11", "14", "15"};
    for (int i = 0; i < 11; ++i) {
        // Cells are numbered from 1 with four digits: i = 2 gives the cell 0003 and the sprite
        // Emot_01_08.
        EXPECT_EQ(game.spriteOf(fmt::format("Grid_List_0/{:04}/Sprite_Emoticon_", i + 1)),
                  fmt::format("Emot_01_{}", pictures[i]));
    }
    game.tap("Grid_List_0/0003");
    game.expectGone("Panel_Emoticon_/Content_");
    game.waitUntil([&] { return !game.sent<CS_BC_EMOTICON>().empty(); }, "the emoticon");
    EXPECT_EQ(game.sent<CS_BC_EMOTICON>().back().Index_, 8);
    game.expect("Seat_2/Sprite_Emoticon_");
    EXPECT_EQ(game.spriteOf("Seat_2/Sprite_Emoticon_"), "Emot_01_08");

    game.tap("Button_Emoticon_");
    game.tap("Tab_02");
    EXPECT_EQ(game.text("Grid_List_1/0022"), "See you");
    // The first emoticon went out a moment ago, so this tap is refused: the count stays at one and
    // the picker does not close as it did after the first.
    game.tap("Grid_List_1/0001");
    game.wait(1);
    EXPECT_EQ(game.sent<CS_BC_EMOTICON>().size(), 1u) << "within five seconds";
    EXPECT_TRUE(game.sees("Grid_List_1/0001")) << "the picker stays";

    // With the second waited above this makes the five seconds, after which the same tap goes
    // through.
    game.wait(4);
    game.tap("Grid_List_1/0001");
    game.waitUntil([&] { return game.sent<CS_BC_EMOTICON>().size() == 2; }, "the second emoticon");
    // The type tells the tabs apart: a line from the second tab goes as type 2, and shows as text
    // in a label of its own at the seat.
    EXPECT_EQ(game.sent<CS_BC_EMOTICON>().back().Type_, 2);
    game.expect("Seat_2/Sprite_Emoticon_ABC_");
    EXPECT_EQ(game.text("Seat_2/Label_Label_ABC_"), "Hello!");
    game.back();
    game.expectGone("Grid_List_1/0001", 1);
}

TEST(TableChatJourney, TheSevenCardTableChatsInItsOwnDomain) {
    TableChat game(GAME_TYPE::POKER);
    game.say("seven cards");
    game.waitUntil([&] { return !game.sent<CS_PK_CHAT>().empty(); }, "the line");
    // The line went as CS_PK_CHAT, and nothing went as CS_BC_CHAT beside it.
    EXPECT_TRUE(game.linesSent().empty());
    game.expect(kOwnBubble);
    EXPECT_EQ(game.text("Seat_2/Label_Label_"), "seven cards");
}

TEST(TableChatJourney, TheHoldemTableLogsTheOwnNameInGreyAndTheOthersInPink) {
    TableChat game(GAME_TYPE::HOLDEM);
    const std::string nick = ui::escapeMarkup(UserInfoManager::Instance().UserNick_);
    game.say("all in?");
    game.waitUntil([&] { return game.log().find("all in?") != std::string::npos; }, "the line");
    // The reverse of Baccarat, where the own name is pink. The name was escaped above because the
    // raw log holds it that way.
    EXPECT_NE(game.log().find("[787878]" + nick + " [A0A0A0]all in?"), std::string::npos) << game.log();
}

// The solo table carries both windows, though its layout shows neither button, and its domain has no chat and no
// emoticon: nothing leaves the client.
TEST(TableChatJourney, TheSoloBlackjackTableSendsNeitherLinesNorEmoticons) {
    BlackjackGame game(GAME_TYPE::BLACKJACK_SOLO);
    // Calls the button's handler directly, as there is no button in sight to tap.
    BlackjackGame::table().OnBTN_Chat();
    game.type("UIInput_Chat_", "anyone here?");
    game.tap("BTN_Send");
    // Gives a request time to leave, so that the empty lists checked at the end mean something.
    game.wait(0.5);
    EXPECT_EQ(game.expect("UIInput_Chat_").getInChildren<ui::Input>()->text(), "") << "the line is cleared";
    game.tap("BTN_CloseChat");
    game.expectGone("UIInput_Chat_");

    BlackjackGame::table().OnBTN_Emot();
    game.tap("Grid_List_0/0001");
    game.wait(0.5);
    EXPECT_TRUE(game.sees("Grid_List_0/0001")) << "the picker stays open";
    game.tap("BTN_CloseEmoticon");
    game.expectGone("Grid_List_0/0001");
    // Both domains are searched, since a line could also go out by mistake as one of the Baccarat
    // table's requests.
    EXPECT_TRUE(game.sent<CS_BJ_CHAT>().empty());
    EXPECT_TRUE(game.sent<CS_BC_CHAT>().empty());
    EXPECT_TRUE(game.sent<CS_BJ_EMOTICON>().empty());
    EXPECT_TRUE(game.sent<CS_BC_EMOTICON>().empty());
}

TEST_P(Shots, TableChatAndEmoticons) {
    TableChat game(GAME_TYPE::BACCARAT, inLanguage());
    game.tap("BTN_Chat");
    game.shot("table_chat_open");
    // The colour code in the line shows in the picture whether it is drawn as text or taken as
    // markup.
    game.say(GetParam() == LANGUAGE_TYPE::KOREAN ? "오늘 뱅커가 잘 나오네요 [ff0000]ㅋㅋ"
                                                 : "Banker's on a run [ff0000]lol");
    game.waitUntil([&] { return game.sees(kOwnBubble); }, "the own line");
    // Longer than the three seconds a bubble stands, so the picture shows the window without the
    // own bubble.
    game.wait(3.2);
    game.shot("table_chat");
    game.tap("BTN_Chat");
    game.tap("BTN_Emot");
    game.shot("table_emoticons");
    game.tap("Grid_List_0/0001");
    game.wait(0.3);
    game.shot("table_emoticon_bubble");
    game.tap("BTN_Emot");
    game.tap("Tab_02");
    game.shot("table_emoticon_words");
}

// The window that the table's button opens, once it has come to rest and shows what it holds.
ScreenBox openedWindow(TableChat& game, std::string_view button, std::string_view inside) {
    game.tap(button);
    game.expect(inside);
    game.wait(0.5);
    // Both windows are measured under the same name, Back_, so only one of them should be open
    // when this is called.
    return widgetOnScreen("Back_");
}

ScreenBox openedChatWindow(TableChat& game) {
    return openedWindow(game, "BTN_Chat", "UIInput_Chat_");
}

// The open chat window stands over the middle of the felt at a five-seat table, clear of every seat's picture and
// name, on either screen shape.
TEST(TableChatJourney, TheChatWindowLeavesTheFiveSeatsInSight) {
    // One wide and one 4:3 screen, each with a game of its own.
    for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        TableChat game(GAME_TYPE::POKER, {.screen = screen});
        const ScreenBox window = openedChatWindow(game);
        for (int place = 0; place < 5; ++place) {
            if (place == 2) continue;  // the own seat stands below the window
            const std::string seat = "Seat_" + std::to_string(place);
            for (const char* part : {"/SP_Avatar_", "/Label_UserName_"}) {
                const ScreenBox box = widgetOnScreen(seat + part);
                EXPECT_FALSE(window.overlaps(box))
                    << screen.width << " x " << screen.height << ": the window " << describe(window) << " over " << seat
                    << part << " " << describe(box);
            }
        }
    }
}

// The own line said with the window open stands in sight above the own seat, tail and all, at seven-card and at
// Baccarat, on either screen shape: the window keeps above the bubble of a line that wraps.
TEST(TableChatJourney, TheChatWindowLeavesTheOwnBubbleInSight) {
    for (const GAME_TYPE table : {GAME_TYPE::POKER, GAME_TYPE::BACCARAT}) {
        for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
            TableChat game(table, {.screen = screen});
            game.say("A line long enough to wrap onto a second line in the bubble");
            game.waitUntil([&] { return game.sees(kOwnBubble); }, "the own line");
            game.wait(0.5);
            // The window is already open, because say() opened it, so it is measured without
            // another tap on the button.
            const ScreenBox window = widgetOnScreen("Back_");
            const Ref<Node> bubble = ui::findVisible(kOwnBubble);
            // Stops the test here, as the bubble is dereferenced below.
            ASSERT_TRUE(bubble);
            int sprites = 0;
            // Walks the bubble's nodes from the top down. It is a std::function and not auto
            // because it has to call itself.
            const std::function<void(const Node&)> look = [&](const Node& node) {
                // Returning here leaves out the node's children as well, so a hidden branch is not
                // measured. The emoticon's sprite is skipped by name, since a line of chat is what
                // is being looked at.
                if (!node.activeInHierarchy() || node.name() == "Sprite_Emoticon_") return;
                if (const Ref<ui::Sprite> sprite = node.get<ui::Sprite>()) {
                    ++sprites;
                    const ScreenBox box = onScreen(node, sprite->rect());
                    EXPECT_FALSE(window.overlaps(box))
                        << int(table) << " at " << screen.width << " x " << screen.height << ": the window "
                        << describe(window) << " over the bubble's " << node.name() << " " << describe(box);
                }
                for (const auto& child : node.children()) look(*child);
            };
            look(*bubble);
            // Without this count the test would pass if the walk found no sprite at all and so
            // compared nothing.
            EXPECT_EQ(sprites, 2) << "the bubble and its tail";
        }
    }
}

ScreenBox openedEmoticons(TableChat& game) {
    return openedWindow(game, "BTN_Emot", "Grid_List_0/0001");
}

// The open chat window and the open emoticon picker stand clear of the pot above them at seven-card and of the plate
// that names the table at Baccarat, on either screen shape.
TEST(TableChatJourney, TheChatWindowAndTheEmoticonsLeaveThePotAndTheTablesPlateInSight) {
    // Two tables, two screens and two windows make eight games, each with one window opened on a
    // fresh table. The two opening functions share a signature, so the inner loop can hold
    // pointers to them.
    for (const auto& [table, above] : {std::pair{GAME_TYPE::POKER, "PotPlate"}, {GAME_TYPE::BACCARAT, "TableSign_"}}) {
        for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
            for (const auto& [name, open] : {std::pair{"chat", &openedChatWindow}, {"emoticons", &openedEmoticons}}) {
                TableChat game(table, {.screen = screen});
                const ScreenBox window = open(game);
                const ScreenBox box = widgetOnScreen<ui::Sprite>(above);
                // The margin is multiplied by the density, so it scales with the screen and is not
                // a fixed number of pixels.
                EXPECT_FALSE(window.overlaps(box, 4 * screen.density()))
                    << screen.width << " x " << screen.height << ": the " << name << " " << describe(window) << " over "
                    << above << " " << describe(box);
            }
        }
    }
}

// The open emoticon picker at seven-card leaves the own seat's picture and level in sight under it, on either screen
// shape, where its foot lay over the level's badge.
TEST(TableChatJourney, TheEmoticonsLeaveTheOwnSeatInSight) {
    for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        TableChat game(GAME_TYPE::POKER, {.screen = screen});
        const ScreenBox window = openedEmoticons(game);
        // The avatar and the level's badge are measured apart, so a failure names the one that is
        // covered.
        for (const char* part : {"Seat_2/SP_Avatar_", "Seat_2/Level_Bg_"}) {
            const ScreenBox box = widgetOnScreen(part);
            EXPECT_FALSE(window.overlaps(box, 4 * screen.density()))
                << screen.width << " x " << screen.height << ": the emoticons " << describe(window) << " over " << part
                << " " << describe(box);
        }
    }
}

// At rest, each tab of the emoticon picker shows its rows whole: every picture or line whose words stand in the
// list's view lies wholly in it, where the fourth row of lines was cut off at the view's foot.
TEST(TableChatJourney, TheEmoticonsTabsShowTheirRowsWhole) {
    TableChat game(GAME_TYPE::POKER);
    openedEmoticons(game);
    for (const auto& [tab, list] : {std::pair{"Tab_01", "Grid_List_0"}, {"Tab_02", "Grid_List_1"}}) {
        // The first tab is tapped too, though the picker opened on it, so both lists are measured
        // after the same steps.
        game.tap(tab);
        game.wait(0.5);
        const ScreenBox view = widgetOnScreen<ui::Panel>("Scroll_");
        int whole = 0;
        for (const Ref<Node>& item : ui::findVisible(list)->childRefs()) {
            if (!item->activeSelf()) continue;
            const std::string path = fmt::format("{}/{}", list, item->name());
            // Picks what decides whether an item is in view: the box of its words if it has a
            // label, otherwise that of its picture.
            const ScreenBox shown = item->get<ui::Label>() || item->getInChildren<ui::Label>()
                                        ? textOnScreen(path)
                                        : widgetOnScreen<ui::Sprite>(path + "/Sprite_Emoticon_");
            // An item whose words lie wholly below the view has yet to be scrolled to and is
            // passed over. One whose words are in view but whose own box reaches past the view's
            // edge goes on to the check and fails it.
            if (!shown.overlaps(view)) continue;
            const ScreenBox box = onScreen(*item, item->get<ui::Widget>()->rect());
            EXPECT_TRUE(view.holds(box)) << path << " " << describe(box) << " cut by the list " << describe(view);
            ++whole;
        }
        // Guards against an empty pass: if the list had no items in view, the loop would have
        // checked nothing.
        EXPECT_GE(whole, 8) << list;
    }
}

TEST_P(Shots, SevenCardChat) {
    for (const auto& [screen, name] : {std::pair{engine::Screen{1280, 720}, "seven_card_chat"},
                                       std::pair{engine::Screen{1024, 768}, "seven_card_chat_4x3"}}) {
        TableChat game(GAME_TYPE::POKER, inLanguage({.screen = screen}));
        game.say(GetParam() == LANGUAGE_TYPE::KOREAN ? "좋은 패 나와라~" : "Come on, good cards!");
        // The bubble has to stand before the picture is taken, and it is gone after three seconds.
        game.waitUntil([&] { return game.sees(kOwnBubble); }, "the own line");
        game.shot(name);
    }
}

}  // namespace
}  // namespace zelk::test
