#include <gtest/gtest.h>

#include "engine/input/collider.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/strings/string_manager.h"
#include "games/gostop/in_game_manager_gs.h"
#include "games/gostop/view/card_3d_gs.h"
#include "games/gostop/view/table_view_gs.h"
#include "harness/journey.h"
#include "journeys/shots.h"
#include "lobby/model/room_info_manager.h"
#include "ui/label.h"

namespace zelk::test {
namespace {

using Question = InGameManager_GS::Question;

// A journey alone at a Go-Stop table of the first room, where the robot keeps it company.
class GoStopGame : public Journey {
public:
    explicit GoStopGame(JourneyOptions options = {}) : Journey(std::move(options)) {
        reachLobby();
        enterTable(GAME_TYPE::GOSTOP);
        waitUntil([] { return openTable<InGameManager_GS>() && play().InGameFinishedSync_; }, "the table");
    }

    static InGameManager_GS& table() { return *openTable<InGameManager_GS>(); }
    static PlayManager_GS& play() { return table().play(); }
    static TableView_GS& view() { return *table().view(); }
    static int own() { return play().MySeatIndex_; }
    static int robot() { return PlayManager_GS::otherSeat(own()); }

    void startGame() {
        waitUntil([] { return play().isSeatTaken(robot()); }, "the robot", 5);
        tap("BTN_GameStart");
        waitUntil([] { return table().Question_ == Question::DrawCard; }, "the first turn", 20);
    }

    // Answers whatever the table asks of the player, and plays the first card that takes a touch.
    bool answer() {
        for (const char* control : {"BTN_Stop", "PopUp_ChooseCard_GS/Card_0", "PopUp_ShakeYesNo_GS/BTN_No",
                                    "PopUp_Kukssang_YesNo_GS/BTN_Yes", "PopUp_Card4_YesNo_GS/BTN_Going"}) {
            if (tapIfFree(control)) return true;
        }
        if (!table().HandEnabled_) return false;
        for (const Ref<Node>& card : view().PlayerCard_GS_->Get_HandCardList()) {
            const Ref<BoxCollider> collider = card->get<BoxCollider>();
            if (!collider || !collider->enabled()) continue;
            tap(*card);
            return true;
        }
        return false;
    }

    // Plays on until the game's result has been shown, or the time runs out.
    void playToTheResult(const std::function<void()>& atEachPlay = {}) {
        const int before = table().ResultsShown_;
        waitUntil(
            [&] {
                if (answer() && atEachPlay) atEachPlay();
                return table().ResultsShown_ > before;
            },
            "the result", 240);
    }
};

TEST(GoStopJourney, AloneTheRobotSitsDownAndAWholeGameIsPlayedByTaps) {
    GoStopGame game;
    EXPECT_FALSE(GoStopGame::play().isSeatTaken(GoStopGame::robot())) << "the robot comes 3 s after the sync";
    game.wait(3.2);
    const int robot = GoStopGame::robot();
    ASSERT_TRUE(GoStopGame::play().isSeatTaken(robot));
    const SEAT_INFO_GOSTOP& seat = GoStopGame::play().SeatInfo_[robot];
    EXPECT_EQ(seat.UserName_, "젤크로봇");
    EXPECT_EQ(seat.Level_, 1);
    const GOSTOP_TABLE_INFO* room = RoomInfoManager::Instance().GetTableInfo_GS(GoStopGame::play().MinMaxType_);
    ASSERT_TRUE(room);
    EXPECT_EQ(seat.CurChip_, room->MaxEnter_);
    EXPECT_EQ(game.text("Seat_0/Label_UserName_"), "젤크로봇");

    game.startGame();
    EXPECT_EQ(GoStopGame::view().TableCard_GS_->TotalCount(), 8) << "eight to the floor";
    EXPECT_EQ(GoStopGame::view().PlayerCard_GS_->GetHandCardCount(), 10);
    EXPECT_EQ(GoStopGame::view().AnotherCard_GS_->GetHandCardCount(), 10);

    int plays = 0;
    int64_t chipsBefore = GoStopGame::play().SeatInfo_[GoStopGame::own()].CurChip_;
    game.playToTheResult([&] { ++plays; });
    EXPECT_GE(plays, 1);
    EXPECT_TRUE(GoStopGame::play().Result_);
    EXPECT_EQ(GoStopGame::play().SeatInfo_[GoStopGame::own()].CurChip_,
              GoStopGame::play().Result_->CurChip_[GoStopGame::own()]);
    (void)chipsBefore;
    EXPECT_EQ(GoStopGame::view().TableCard_GS_->TotalCount(), 0) << "the table is cleared for the next game";
}

TEST_P(Shots, GoStop) {
    GoStopGame game(inLanguage());
    game.waitUntil([] { return GoStopGame::play().isSeatTaken(GoStopGame::robot()); }, "the robot", 5);
    game.shot("gostop_robot_seated", 0.3);
    game.tap("BTN_GameStart");
    game.shot("gostop_deal", 2.4);
    game.waitUntil([] { return GoStopGame::table().HandEnabled_; }, "the own turn", 30);
    game.shot("gostop_own_turn", 0.4);
    bool captured = false;
    bool resultShot = false;
    const int before = GoStopGame::table().ResultsShown_;
    game.waitUntil(
        [&] {
            if (GoStopGame::table().ResultShown_ && !resultShot) {
                resultShot = true;
                game.shot("gostop_result", 0.8);
            }
            if (game.answer() && !captured && GoStopGame::view().PlayerCard_GS_->GotCard_.PEE_Count() > 0) {
                captured = true;
                game.shot("gostop_capture", 1.2);
            }
            return GoStopGame::table().ResultsShown_ > before;
        },
        "the result", 240);
}

}  // namespace
}  // namespace zelk::test
