/*
 * Plays the board that players write on through a practice game and checks its captions, its
 * paging, the fee and cutting of a post, and the room round its captions. Each test starts a
 * Journey of its own, reaches the lobby and opens the board from the menu. What comes of a tap is
 * read from the screen, from the requests that the game has sent and from the singletons that hold
 * the board and the user. Replies and redraws take time, so checks that depend on them come after
 * an expect, a waitUntil or a short wait.
 */
#include <gmock/gmock.h>

#include "foundation/enums/language_type.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "practice_server/core/server.h"
#include "social/panel_write_board.h"
#include "social/protocol/board_records.h"
#include "social/write_board_manager.h"
#include "ui/label.h"

namespace zelk::test {
namespace {

// In chips. The posting test compares it with the fee that the game holds, and expects it written
// out as "100,000" in the refusal.
constexpr int64_t kFee = 100'000;

WriteBoardManager& board() {
    return WriteBoardManager::Instance();
}

void openBoard(Journey& game) {
    game.tap("BTN_Menu");
    game.tap("Button_Board_");
    game.expect("Board_List_");
}

// What the rows show, top to bottom.
std::vector<std::string> numbersShown(Journey& game) {
    std::vector<std::pair<float, std::string>> rows;
    for (const auto& row : game.expect("Grid_List_").children()) {
        // Hidden rows are left out, so the size of the result is the number of rows on the page,
        // such as 6 on the last one.
        if (!row->activeSelf()) continue;
        const auto label = row->getInChildren<ui::Label>();
        rows.emplace_back(row->worldPosition().y, label->shownText());
    }
    // Each text travels with its row's height, as the order of the children need not be the order
    // on the screen. Height grows upwards, so the greatest comes first; the texts themselves are
    // not compared.
    std::ranges::sort(rows, std::ranges::greater{}, &std::pair<float, std::string>::first);
    std::vector<std::string> shown;
    for (const auto& [y, text] : rows) shown.push_back(text);
    return shown;
}

// The names come in the order of the list below, not by where the buttons stand, so a test can
// compare the whole sequence.
std::vector<std::string> buttonsShown(Journey& game) {
    std::vector<std::string> shown;
    for (const char* button : {"Button_First_", "Button_Left_", "Button_Page_1", "Button_Page_2", "Button_Page_3",
                               "Button_Right_", "Button_End_"}) {
        if (game.sees(button)) shown.emplace_back(button);
    }
    return shown;
}

// Every text and icon shown at and below the node, glyphs by their names.
std::string marksShown(const Node& node) {
    // A hidden node hides what is beneath it, so the walk stops here. A label that is not live
    // adds no text of its own, but its children are still read.
    if (!node.activeSelf()) return "";
    const Ref<ui::Label> label = node.get<ui::Label>();
    std::string shown = label && label->live() ? label->shownText() : "";
    for (const auto& child : node.children()) shown += marksShown(*child);
    return shown;
}

// The dock's button opens the notices, which are only read; the menu's opens the board that players write on. Their
// captions tell them apart in either language.
TEST(WriteBoardJourney, TheDocksNoticesAndTheMenusBoardHaveCaptionsOfTheirOwn) {
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
        Journey game({.language = language});
        game.reachLobby();
        game.tap("BTN_SubButton");
        const std::string dock = game.text("BTN_WriteBoard");
        // The caption is read while the group of more buttons is open; this second tap folds the
        // group away before the menu opens.
        game.tap("BTN_SubButton");
        game.tap("BTN_Menu");
        const std::string menu = game.text("Button_Board_");
        // An empty caption would also differ from the menu's and pass the next check, so it is
        // ruled out first.
        EXPECT_FALSE(dock.empty());
        EXPECT_NE(dock, menu);
        game.tap("Button_Board_");
        game.expect("Board_List_");
        EXPECT_NE(dock, game.text("Panel_Write_Board_/Label_Title"));
    }
}

// The count of 30 takes in the two notices: at twelve rows a page it makes pages of 12, 12 and 6.
// The first holds the notices and posts 30 to 21.
TEST(WriteBoardJourney, ThePagesGoByTheCountOverTwelveAndNoticesComeFirst) {
    Journey game;
    game.reachLobby();
    openBoard(game);
    EXPECT_EQ(board().TotalListCount_, 30);
    const auto first = numbersShown(game);
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(first[0], tr(STRING_NUMBER::WORD_NOTICE));
    EXPECT_EQ(first[1], tr(STRING_NUMBER::WORD_NOTICE));
    EXPECT_EQ(first[2], "30") << "then the newest post";
    EXPECT_EQ(first[11], "21");
    // The middle one of the three page buttons stands for the current page, so the first page has
    // no Button_Page_1 and its Button_Page_2 reads "1". On the last page Button_Page_3 is the one
    // missing.
    EXPECT_THAT(buttonsShown(game),
                testing::ElementsAre("Button_Page_2", "Button_Page_3", "Button_Right_", "Button_End_"));
    EXPECT_EQ(game.text("Label_Page_2"), "1");
    game.shot("write_board");

    game.tap("Button_Right_");
    // PageSeq_ counts from zero, so 1 is the second page and 2 the last.
    game.waitUntil([] { return board().PageSeq_ == 1; }, "the second page");
    game.wait(0.3);
    EXPECT_EQ(buttonsShown(game).size(), 7u);
    EXPECT_EQ(game.text("Label_Page_1") + game.text("Label_Page_2") + game.text("Label_Page_3"), "123");

    game.tap("Button_End_");
    game.waitUntil([] { return board().PageSeq_ == 2; }, "the last page");
    game.wait(0.3);
    EXPECT_THAT(buttonsShown(game),
                testing::ElementsAre("Button_First_", "Button_Left_", "Button_Page_1", "Button_Page_2"));
    EXPECT_EQ(numbersShown(game).size(), 6u);
    // Counted before the list is shown again, so neither Show_List nor the handler may send a
    // request. The handler is called directly because its button is hidden on the last page.
    const size_t asked = game.sent<CS_REQ_WRITE_BOARD>().size();
    sharedWindow<Panel_Write_Board>().Show_List(0);
    game.expect("Board_List_").getInChildren<Board_Write_List>()->OnBTN_End();
    game.wait(0.3);
    EXPECT_EQ(game.sent<CS_REQ_WRITE_BOARD>().size(), asked) << "the last button on the last page asks nothing";

    // A row's name ends in ten thousand million less the post's number: 9999999995 is post 5, and
    // 9999999970 in the later tests is post 30.
    game.tap("B_9999999995");
    EXPECT_EQ(game.text("Board_Content_/Label_Seq_"), "5");
    EXPECT_FALSE(game.text("Board_Content_/Label_Content_").empty());
    game.tap("Board_Content_/BTN_Back");
    game.expect("Board_List_");
    // Post 5 was shown just before, so its title must be cleared and not left standing.
    sharedWindow<Panel_Write_Board>().Show_Content(12345);
    EXPECT_EQ(game.text("Board_Content_/Label_Title_"), "") << "a post that the page does not hold is empty";
}

TEST(WriteBoardJourney, APostNeedsTheFeeIsCutToItsFieldsAndComesFirstOnceWritten) {
    Journey game;
    game.reachLobby();
    openBoard(game);
    auto& user = UserInfoManager::Instance();
    EXPECT_EQ(user.NeedChipForWrite_, kFee);
    // One chip short: the refusal names the fee and the form stays shut. Only the game's own count
    // is changed here.
    user.Chip_ = kFee - 1;
    game.tap("BTN_Write");
    game.expect(tr(STRING_NUMBER::NEED_GOLD_FOR_WRITE, "100,000"));
    game.tap("BTN_OK");
    EXPECT_FALSE(game.sees("Board_Write_"));

    // Exactly the fee is enough. The server's account is set to the same sum, so that paying
    // leaves 0, which is what the wait below looks for.
    user.Chip_ = kFee;
    game.server().session().account().chips = kFee;
    game.tap("BTN_Write");
    game.expect("Board_Write_");
    game.type("Input_Title_", "   ");
    game.type("Input_Contents_", "no title");
    game.tap("BTN_WriteSend");
    game.wait(0.3);
    EXPECT_TRUE(game.sent<CS_WRITE_BOARD>().empty()) << "an empty title sends nothing";
    // The colour tag's 8 characters and 24 letters make 32, one more than is sent: the tag counts
    // as plain text and the last letter is cut. The message of 199 goes out whole.
    const std::string title = "[ff0000]" + std::string(24, 't');
    game.type("Input_Title_", title);
    game.type("Input_Contents_", std::string(199, 'm'));
    game.tap("BTN_WriteSend");
    game.waitUntil([] { return UserInfoManager::Instance().Chip_ == 0; }, "the fee to be paid");
    ASSERT_EQ(game.sent<CS_WRITE_BOARD>().size(), 1u);
    EXPECT_EQ(std::string(game.sent<CS_WRITE_BOARD>()[0].Title_), title.substr(0, 31));
    EXPECT_EQ(std::string(game.sent<CS_WRITE_BOARD>()[0].Message_), std::string(199, 'm'));
    game.expect("Board_List_");
    game.waitUntil([&] { return numbersShown(game).size() == 12; }, "the first page");
    EXPECT_EQ(numbersShown(game)[2], "31");
    EXPECT_EQ(std::string(board().GetBoardData(31)->UserID_), UserInfoManager::Instance().UserNick_);
}

// The message's caption stands clear of the field above it and of the well it heads, in the post and in the form, and
// the form's fields stand bare under their captions.
TEST(WriteBoardJourney, TheCaptionsNameTheFieldsAndKeepClearOfThem) {
    Journey game;
    game.reachLobby();
    openBoard(game);
    game.wait(0.5);
    const float gap = 8 * screen().density();
    // A failed assertion in here leaves only this lambda, so the remaining captions are still
    // checked.
    const auto apart = [&](const ScreenBox& caption, const Node& node, std::string_view what) {
        const Ref<ui::Widget> widget = node.get<ui::Widget>();
        ASSERT_TRUE(widget) << what;
        const ScreenBox box = onScreen(node, widget->rect());
        EXPECT_FALSE(caption.overlaps(box, gap)) << describe(caption) << " against " << what << " " << describe(box);
    };
    game.tap("B_9999999970");
    const ScreenBox reading = textOnScreen("Board_Content_/C_Label_Contents_");
    // Measured against the parent, the frame round the text, as the text alone may be smaller than
    // its field.
    apart(reading, *ui::findVisible("Board_Content_/Label_Title_")->parent(), "the title's field");
    apart(reading, *ui::findVisible("Label_Content_")->parent(), "the message's well");
    game.tap("Board_Content_/BTN_Back");
    game.tap("BTN_Write");
    const ScreenBox writing = textOnScreen("Board_Write_/C_Label_Contents_");
    apart(writing, *ui::findVisible("Input_Title_"), "the title's input");
    apart(writing, *ui::findVisible("Input_Contents_"), "the message's input");
    // The captions name the fields: an empty one shows nothing that could be taken for a letter typed.
    for (const char* input : {"Input_Title_", "Input_Contents_"}) {
        EXPECT_EQ(marksShown(*ui::findVisible(input)), "") << input;
    }
}

// The message is left empty in the last picture, which so shows a filled field beside a bare one.
TEST_P(Shots, WriteBoard) {
    Journey game(inLanguage());
    game.reachLobby();
    openBoard(game);
    game.wait(0.5);
    game.shot("write_board");
    game.tap("B_9999999970");
    game.shot("write_board_post");
    game.tap("Board_Content_/BTN_Back");
    game.tap("BTN_Write");
    game.type("Input_Title_", GetParam() == LANGUAGE_TYPE::KOREAN ? "오늘의 승부" : "Tonight's game");
    game.shot("write_board_write");
}

}  // namespace
}  // namespace zelk::test
