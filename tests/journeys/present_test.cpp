/*
 * Plays the sending of chips from one player to another, through taps and typed text, against a
 * server whose rules and balances are set by hand. Each test goes through openPresent first, so
 * the amounts it expects can be worked out from known numbers. The tests then follow an amount
 * from the step button and the arrows to the request the server receives, and also check the
 * wording of the rules, the repeat of a held arrow and the layout.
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
#include "lobby/etc/manager_etc.h"
#include "social/panel_present.h"
#include "social/protocol/present_records.h"

namespace zelk::test {
namespace {

// Under the rules of a server whose least present is 100,000,000, in steps of 10,000,000.
void openPresent(Journey& game, int64_t chips) {
    // The receiver has to exist by the time the present is sent: the success message shows this
    // account's name, Pen Pal, and not the typed id.
    game.server().accounts().create("penpal01", "Pen Pal");
    // Waiting for the server's own rules first keeps their late arrival from overwriting the two
    // values set below.
    game.waitUntil([] { return Manager_ETC::Instance().SC_RST_SEND_PRESENT_INFO_.MinValue_ > 0; }, "the rules");
    auto& rules = Manager_ETC::Instance().SC_RST_SEND_PRESENT_INFO_;
    rules.MinValue_ = 100'000'000;
    rules.UnitValue_ = 10'000'000;
    // The server and the client each hold the balance, so both are set; otherwise the window would
    // count from another sum than the server.
    game.server().session().account().chips = chips;
    UserInfoManager::Instance().Chip_ = chips;
    game.tap("BTN_Menu");
    game.tap("Button_Gift_");
    game.expect("Input_UserID_");
}

TEST(PresentJourney, APresentAtTheMinimumSetsTheChipsToWhatTheServerLeft) {
    Journey game;
    game.reachLobby();
    openPresent(game, 150'000'000);
    auto& window = sharedWindow<Panel_Present>();
    EXPECT_EQ(window.UseAmountIdx_Present, 2) << "the step starts at the minimum";
    game.tap("BTN_UseAmount");
    EXPECT_EQ(window.UseAmountIdx_Present, 3);
    game.tap("BTN_UseAmount");
    game.tap("BTN_UseAmount");
    game.tap("BTN_UseAmount");
    game.tap("BTN_UseAmount");
    // Five taps in all come round from 2 to 2 again, without stopping at 0 or 1.
    EXPECT_EQ(window.UseAmountIdx_Present, 2) << "the small steps are skipped under the minimum";
    game.type("Input_UserID_", "penpal01");
    game.tap("BTN_Gift_Arrow");
    // One press moves one step before anything is sent: 150,000,000 splits into 100,000,000 to
    // give and 50,000,000 to keep.
    EXPECT_EQ(window.PresentChip_, 100'000'000);
    EXPECT_EQ(window.MyChip_, 50'000'000);
    game.tap("BTN_Send");
    game.expect(tr(STRING_NUMBER::SUCCEED_PRESENT, "Pen Pal", "100,000,000"));
    EXPECT_EQ(UserInfoManager::Instance().Chip_, 50'000'000);
    EXPECT_EQ(game.sent<CS_REQ_PRESENT_TO_PLAYER>().back().PresentAmount_, 100'000'000);
    EXPECT_EQ(window.PresentChip_, 0) << "the window starts afresh";
}

TEST(PresentJourney, TheRulesReadInTheReadersNumbers) {
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
        Journey game({.language = language});
        game.reachLobby();
        openPresent(game, 150'000'000);
        const std::string rules = game.text("Const_Insert_MinAmount_");
        SCOPED_TRACE(rules);
        // Comparing the search with the language checks both ways at once: the reader's own
        // notation is there and the other one is absent.
        EXPECT_EQ(rules.find("1억") != std::string::npos, language == LANGUAGE_TYPE::KOREAN);
        EXPECT_EQ(rules.find("100,000,000") != std::string::npos, language == LANGUAGE_TYPE::ENGLISH);
        // The fee's bracket stands apart from the sentence in English, against it in Korean.
        const std::string fee = "(" + tr(STRING_NUMBER::WORD_FEERATE, 5) + ")";
        EXPECT_TRUE(rules.ends_with((language == LANGUAGE_TYPE::KOREAN ? "." : ". ") + fee));
    }
}

TEST(PresentJourney, ARepeatedPressRunsOneRepeatAndAShortIdIsRefused) {
    Journey game;
    game.reachLobby();
    openPresent(game, 2'000'000'000);
    auto& window = sharedWindow<Panel_Present>();
    // Direct calls give two presses with no release between them, which a tap cannot do.
    window.OnBTN_Gift_Arrow();
    window.OnBTN_Gift_Arrow();
    window.OnBTN_GiftArrow_Off();
    game.wait(2);
    // Two presses of 100,000,000 make 200,000,000; the large balance leaves room for the sum to
    // grow if a repeat were still running.
    EXPECT_EQ(window.PresentChip_, 200'000'000) << "a released arrow repeats no more";
    game.type("Input_UserID_", "p");
    game.tap("BTN_Send");
    game.expect(tr(STRING_NUMBER::INSERT_USERID_FOR_PRESENT));
    EXPECT_TRUE(game.sent<CS_REQ_PRESENT_TO_PLAYER>().empty());
}

// The arrows stand between the two wells, apart from each other and from the step beneath them.
TEST(PresentJourney, TheArrowsStandApartBetweenTheWells) {
    Journey game;
    game.reachLobby();
    openPresent(game, 150'000'000);
    const float gap = 4 * screen().density();
    const ScreenBox more = widgetOnScreen("BTN_Gift_Arrow");
    const ScreenBox less = widgetOnScreen("BTN_GiftCancle_Arrrow");
    const ScreenBox step = widgetOnScreen("BTN_UseAmount");
    EXPECT_FALSE(more.overlaps(less, gap)) << describe(more) << " " << describe(less);
    EXPECT_FALSE(less.overlaps(step, gap)) << describe(less) << " " << describe(step);
    EXPECT_FALSE(more.overlaps(step, gap));
    for (const std::string_view well : {"Label_MyChip_", "Label_Present_Amount_"}) {
        // The label is only the text inside the well, so the box measured is that of its parent.
        const Node& around = *ui::findVisible(well)->parent();
        const ScreenBox box = onScreen(around, around.get<ui::Widget>()->rect());
        EXPECT_FALSE(more.overlaps(box) || less.overlaps(box)) << well << " " << describe(box);
    }
}

TEST_P(Shots, Present) {
    Journey game(inLanguage());
    game.reachLobby();
    openPresent(game, 1'500'000'000);
    game.type("Input_UserID_", "penpal01");
    game.tap("BTN_Gift_Arrow");
    game.shot("present");
}

}  // namespace
}  // namespace zelk::test
