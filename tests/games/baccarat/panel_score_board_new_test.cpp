/*
 * Drives the score board panel through its slide, its roads, its previews and its rates. A test
 * builds a shoe from a string of letters, puts it into the play model and calls Sync, then reads
 * which sprites are active under each road. Games that arrive later go in through Add_A and stay
 * off the roads until DrawScore. Tests that tap the panel's own controls open it first, and that
 * waits out the slide.
 */
#include "games/baccarat/view/panel_score_board_new.h"

#include "engine/core/scenes.h"
#include "foundation/foundation_fixture.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/model/play_manager.h"
#include "games/baccarat/recording_host.h"
#include "games/baccarat/shoe_of.h"
#include "games/baccarat/view/score_board_lobby.h"

namespace zelk {
namespace {

class BaccaratScoreBoard : public test::WithFoundation {
protected:
    void sync(std::string_view games) {
        play.ScoreBoard_ = test::shoeOf(games);
        panel.Sync();
    }
    void open() {
        tap("BTN_ScoreBoard");
        world.run(0.6);
    }

    std::string text(std::string_view label) const { return view.find<ui::Label>(label)->text(); }
    Node& preview(std::string_view road) const { return view.at(road).node("obj_old_"); }
    std::vector<std::string> marks(std::string_view road) const {
        std::vector<std::string> sprites;
        // Inactive children are skipped, so the count is of marks on show and not of nodes that
        // exist.
        for (const auto& mark : view.at(road).node("Marks").children()) {
            if (mark->activeSelf()) sprites.push_back(mark->get<ui::Sprite>()->sprite());
        }
        return sprites;
    }

    test::RecordingHost& host = engine::scenes().root().createChild().add<test::RecordingHost>();
    PlayManager& play = host.play();
    Panel_ScoreBoard_New& panel = engine::scenes().root().createChild().add<Panel_ScoreBoard_New>();
    ui::Layout view = ui::Layout(panel.node()).at("Slide");
};

TEST_F(BaccaratScoreBoard, SyncHoldsBackTheRunningGameAndCountsRatesOverWhatItShows) {
    play.IsNeedAddScore_ = true;
    // Small letters add pairs to the game before them, so this is four games: P with both pairs, T
    // with a Player pair, B and B. The last is held back as still running, and the rates are over
    // three: Player 1/3 = 33.3%, Player pair 2/3 = 66.7%.
    sync("PpbTpBB");
    EXPECT_EQ(marks("Road_NORMAL").size(), 3u);
    EXPECT_TRUE(marks("Road_ORI").front().ends_with("01_PLAY_PB_Pair"));
    EXPECT_EQ(text("Road_ORI/Marks/Label_"), "9");
    EXPECT_EQ(text("Label_PlayerRate_"), "33.3%");
    EXPECT_EQ(text("Label_PPRate_"), "66.7%");

    // With no games there is nothing to divide by, and a rate reads "-".
    sync("");
    EXPECT_TRUE(marks("Road_NORMAL").empty());
    EXPECT_EQ(text("Label_TieRate_"), "-");
}

TEST_F(BaccaratScoreBoard, AGameShowsOnlyOnceDrawnAndTheHundredAndFirstIsIgnored) {
    sync(std::string(99, 'P'));
    // The two games would be the 100th and the 101st. Neither shows yet; after DrawScore the count
    // stops at 100 and the last mark is the tie, so it was the second that was dropped.
    panel.Add_A({0, 0, 0, 0, 0, 1}, 6);
    panel.Add_A({1, 0, 0, 0, 0, 0}, 8);
    EXPECT_EQ(marks("Road_NORMAL").size(), 99u);

    play.CurCardPos_ = 120;
    panel.DrawScore();
    EXPECT_EQ(play.ScoreBoard_.Count_, 100);
    EXPECT_TRUE(marks("Road_NORMAL").back().ends_with("05_TIE_B_Pair"));

    panel.Add_CardCount();
    panel.Add_CardCount();
    EXPECT_EQ(text("Label_CardCount_"), "122");
    EXPECT_EQ(text("Label_CardCount_2_"), "122 / 416 ");
}

TEST_F(BaccaratScoreBoard, TheNewestMarkOfALongRoadIsInSight) {
    sync(std::string(60, 'B'));
    open();
    const Node& drawn = view.node("Road_ORI/Marks");
    const Node& paper = view.node("Road_ORI");
    // The last child is the newest mark. Its position is taken into the paper's own space, so that
    // it can be held against the paper's rectangle.
    const Vec3 newest = paper.toLocal(drawn.child(drawn.childCount() - 1).worldPosition());
    EXPECT_TRUE(paper.get<ui::Widget>()->rect().contains(newest));
}

TEST_F(BaccaratScoreBoard, APreviewBlinksAndNeitherLastsNorGivesTheRunningGameAway) {
    sync("BBPBB");
    open();
    tap("BTN_Banker");
    const Vec3 place = preview("Road_ORI").position();
    const std::string derived = preview("Road_GUN_1").get<ui::Sprite>()->sprite();
    EXPECT_TRUE(preview("Road_ORI").activeSelf());
    world.run(0.4);
    EXPECT_FALSE(preview("Road_ORI").activeSelf());

    // A Player win is now known to the panel but not drawn. The Banker preview must still continue
    // the last column of two Bankers; had it counted the hidden win, it would open a new column
    // and betray the result.
    panel.Add_A({1, 0, 0, 0, 0, 0}, 8);
    tap("BTN_Banker");
    EXPECT_EQ(preview("Road_ORI").position(), place);
    EXPECT_EQ(preview("Road_GUN_1").get<ui::Sprite>()->sprite(), derived);

    panel.DrawScore();
    world.run(0.5);
    EXPECT_FALSE(preview("Road_ORI").activeSelf());
    EXPECT_EQ(marks("Road_ORI").size(), 6u);
}

TEST_F(BaccaratScoreBoard, TheTieBoxChangesOnlyTheBigRoad) {
    // Ties take no cell of their own on the big road until the box is ticked: two marks, four,
    // then two again. The bead road keeps all four throughout.
    sync("PTTB");
    open();
    tap("CheckBox_Tie_");
    EXPECT_EQ(marks("Road_ORI").size(), 4u);
    tap("CheckBox_Tie_");
    EXPECT_EQ(marks("Road_ORI").size(), 2u);
    EXPECT_EQ(marks("Road_NORMAL").size(), 4u);
}

TEST_F(BaccaratScoreBoard, OpensByItselfWhenAskedAndClosesOnlyOnceAtRest) {
    panel.ShowIfAutoUse();
    EXPECT_FALSE(panel.isShowing());

    open();
    tap("CheckBox_Auto_");
    EXPECT_TRUE(UserInfoManager::Instance().isScoreBoardShowAuto());
    HideGameObjectManager::Instance().Proc_Android_BackButton();
    world.run(0.6);
    EXPECT_FALSE(panel.isShowing());

    panel.ShowIfAutoUse();
    // Hide comes while the panel is still sliding in and is ignored, so the slide ends at its
    // place of rest.
    panel.Hide();
    world.run(0.6);
    EXPECT_TRUE(panel.isShowing());
    EXPECT_EQ(view.root().position(), Vec3(0));
}

TEST_F(BaccaratScoreBoard, TheSmallBeadPlateFillsColumnsOfEight) {
    auto& plate = panel.node().createChild().add<ScoreBoard_Lobby>();
    // An empty score adds no mark, which is why ten games make ten children.
    plate.Add({});
    const SCORE_BOARD_ARRAY shoe = test::shoeOf("PPPPPPPPBT");
    for (const SCORE_DATA& score : shoe.entries()) plate.Add(score);
    ASSERT_EQ(plate.node().childCount(), 10);
    // The tenth mark has index 9: column 9 / 8 = 1, row 9 % 8 = 1, at 32 to a cell and downwards.
    EXPECT_EQ(plate.node().child(9).position(), Vec3(32, -32, 0));
}

}  // namespace
}  // namespace zelk
