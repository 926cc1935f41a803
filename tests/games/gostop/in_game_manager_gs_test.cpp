/*
 * Drives the Go-Stop controller with server records and checks the model, the robot and the
 * widgets that follow from them. A record passed to receive() is serialized, decoded by its route
 * and executed, so the validation in the route is exercised as well. The first sync has to come
 * before other seat records count, and world.run() then moves simulated time for the robot's
 * arrival, countdowns and animations. GoStopServerGame starts from a running game between two
 * people and records the numbers of outgoing requests instead of letting them go to a server.
 */
#include "games/gostop/in_game_manager_gs.h"

#include <gtest/gtest.h>

#include "app/routes.h"
#include "engine/core/scenes.h"
#include "foundation/foundation_fixture.h"
#include "foundation/user_info_manager.h"
#include "games/gostop/view/effect_popups_gs.h"
#include "games/gostop/view/effects_gs.h"
#include "games/gostop/view/in_game_controls_gs.h"
#include "games/gostop/view/panels_gs.h"
#include "games/gostop/view/seat_info_gs.h"
#include "games/gostop/view/table_view_gs.h"
#include "lobby/model/room_info_manager.h"
#include "net/wire/codec.h"
#include "platform/preferences.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk::test {
namespace {

using enum GOSTOP_TABLE_STATUS;
using Question = InGameManager_GS::Question;

// Serves twice: as the upper entry limit of the test room and as the chips the robot is expected
// to bring when it sits down.
constexpr int64_t kMaxEnter = 300'000;

// The Go-Stop controller as the client's routes reach it: each record is written, read back by its route and run.
class GoStopController : public WithFoundation {
protected:
    // The own seat is 1 although syncOf files it in slot 0, so a mix-up of slot and seat index
    // shows in the tests.
    static constexpr uint8_t kMe = 1;
    static constexpr uint8_t kOther = 0;

    // The scene sets itself up on its first frame; the test then enters its own room.
    GoStopController() {
        world.run(engine::kFrameSeconds);
        // The room is registered before enter() refers to it; MinMaxType_ 2 in the entry
        // corresponds to Type_ 2 here.
        RoomInfoManager::Instance().AddRoomInfo_GS(
            {.Type_ = 2, .MinEnter_ = 1'000, .MaxEnter_ = kMaxEnter, .Jum_ = 10});
        table.enter(TableEntry{{.MinMaxType_ = 2}});
        table.InitTable();
    }

    // False when the route refuses the frame.
    template <class Record>
    bool receive(const Record& record) {
        // A static in a member template exists once per instantiation, so the route table is built
        // once for each record type used.
        static const RouteTable routes = allRoutes();
        const Frame frame = PacketUtil::Serialize(record);
        const auto route = std::ranges::find_if(routes, [](const Route& each) { return each.id == Record::kId; });
        EXPECT_NE(route, routes.end());
        // EXPECT_NE records a failure but does not stop, so this return keeps the end iterator
        // from being dereferenced.
        if (route == routes.end()) return false;
        const auto command = route->decode(frame);
        // A null command is the refusal. Nothing has been executed at this point, so a refused
        // record cannot have changed the table.
        if (!command) return false;
        command->execute();
        return true;
    }

    // Name and id get the same text. A person called like the robot therefore still has a
    // different id from the robot, which the robot test relies on.
    static SEAT_INFO_GOSTOP seatOf(uint8_t seat, std::string name) {
        SEAT_INFO_GOSTOP info{
            .SeatIndex_ = seat, .Level_ = 3, .SeatState_ = GOSTOP_SEAT_STATUS::WAIT, .CurChip_ = 50'000};
        info.UserName_ = name;
        info.UserID_ = name;
        return info;
    }

    // The seats of the record are filed against their order, which must not matter.
    SC_GOSTOP_SYNC syncOf(bool withOther, GOSTOP_TABLE_STATUS status = WAIT) const {
        SC_GOSTOP_SYNC sync{.TableStatus_ = status, .MyIndex_ = kMe};
        sync.SeatInfo_[0] = seatOf(kMe, "me");
        // Without the other person this slot keeps its default values and seat 0 counts as free,
        // which is the condition for the robot to sit down.
        if (withOther) sync.SeatInfo_[1] = seatOf(kOther, "other");
        return sync;
    }

    SC_GOSTOP_JOIN_PLAYER joinOf(std::string name) const { return {.SeatInfos_ = seatOf(kOther, std::move(name))}; }

    // The order of these three members matters: play and robot are references obtained from table,
    // so table has to be initialised first. All three are ready before the constructor body runs.
    InGameManager_GS& table = scenes().root().createChild().add<InGameManager_GS>();
    PlayManager_GS& play = table.play();
    Robot_GS& robot = table.robot();
};

TEST_F(GoStopController, TakesNothingButTheSyncUntilItHasHadOneAndFilesSeatsByTheirIndex) {
    // This join comes before any sync and must leave seat 0 empty; the same person is seated only
    // by the sync that follows.
    receive(joinOf("other"));
    EXPECT_FALSE(play.isSeatTaken(kOther));
    receive(syncOf(true));
    EXPECT_TRUE(table.isSynced());
    EXPECT_EQ(play.MySeatIndex_, kMe);
    EXPECT_EQ(play.SeatInfo_[kMe].UserName_, "me");
    EXPECT_EQ(play.SeatInfo_[kOther].UserName_, "other");
    // A place is a side of the screen, not a seat: the own seat takes place 1 whatever its index,
    // and the opponent takes place 0.
    EXPECT_EQ(table.placeOf(kMe), 1);
    EXPECT_EQ(table.placeOf(kOther), 0);
    EXPECT_TRUE(robot.bUserPlay_);
    // Four seconds are longer than the robot's three-second wait, so a robot that ignored the
    // taken seat would have replaced the name by now.
    world.run(4);
    EXPECT_EQ(play.SeatInfo_[kOther].UserName_, "other") << "no robot sits down beside a person";
}

TEST_F(GoStopController, SeatAddressedStateFollowsTheSeatAndIgnoresOthers) {
    receive(syncOf(true));
    table.Set_Score(kMe, 300);
    // 300 does not fit into eight bits and wraps to 300 - 256 = 44, while the model behind the
    // widget keeps the full 300.
    EXPECT_EQ(table.Get_Score(kMe), 44) << "the widget keeps eight bits";
    EXPECT_EQ(play.Game_[kMe].Score_, 300);
    // Seats 5 and -1 do not exist: writes to them are dropped, and reads answer 0 or false instead
    // of indexing outside the two seats.
    table.Set_Score(5, 9);
    table.Set_GoCount(-1, 2);
    EXPECT_EQ(table.Get_Score(5), 0);
    EXPECT_FALSE(table.isAutoPlay(2));
    table.Set_Turn(kOther);
    EXPECT_TRUE(table.isTurn(kOther));
    EXPECT_FALSE(table.isTurn(kMe));
    // An index that names no seat clears the turn, and further down Set_Zelk(7) likewise resets
    // ZelkSeat_ to -1.
    table.Set_Turn(-1);
    EXPECT_FALSE(table.isTurn(kOther));
    table.Set_Zelk(kOther, 0.3f);
    EXPECT_EQ(table.ZelkSeat_, kOther);
    table.Set_Zelk(7, 0);
    EXPECT_EQ(table.ZelkSeat_, -1);

    // Only MyIndex_ changes in this second sync. The seats keep their data but swap places, so the
    // places have to be worked out again on each sync.
    SC_GOSTOP_SYNC other = syncOf(true);
    other.MyIndex_ = kOther;
    receive(other);
    EXPECT_EQ(table.placeOf(kOther), 1);
    EXPECT_EQ(table.placeOf(kMe), 0);
}

TEST_F(GoStopController, RecordsNamingNoSeatAreRefused) {
    receive(syncOf(false));
    SC_GOSTOP_JOIN_PLAYER join = joinOf("far");
    // With two seats the valid indices are 0 and 1, so 2 is the first value that has to be
    // refused.
    join.SeatInfos_.SeatIndex_ = 2;
    EXPECT_FALSE(receive(join));
    EXPECT_FALSE(receive(SC_GOSTOP_LEAVE_PLAYER{.SeatIndex_ = 7}));
    EXPECT_FALSE(receive(SC_GOSTOP_ASK_DRAW_CARD{.SeatIndex_ = 2, .GiveSec_ = 10}));
    SC_GOSTOP_SYNC sync = syncOf(false);
    sync.MyIndex_ = 3;
    EXPECT_FALSE(receive(sync));
    // The refused sync named seat 3; the index from the earlier accepted sync has to survive it.
    EXPECT_EQ(play.MySeatIndex_, kMe);
}

TEST_F(GoStopController, AloneTheRobotSitsDownAfterThreeSecondsAndGivesWayToAPerson) {
    receive(syncOf(false));
    // 2.8 seconds and then 0.4 more bracket the three-second wait: the seat is still free at 2.8
    // and taken by 3.2.
    world.run(2.8);
    EXPECT_FALSE(play.isSeatTaken(kOther));
    world.run(0.4);
    ASSERT_TRUE(play.isSeatTaken(kOther));
    EXPECT_EQ(play.SeatInfo_[kOther].UserName_, "젤크로봇");
    EXPECT_EQ(play.SeatInfo_[kOther].Level_, 1);
    EXPECT_EQ(play.SeatInfo_[kOther].CurChip_, kMaxEnter);
    EXPECT_TRUE(robot.bShowGameStart_);

    table.OnBTN_GameStart();
    EXPECT_TRUE(robot.isGamePlay());
    EXPECT_EQ(play.MyHandCard_.size(), 10u);
    // The hand has ten slots whether or not they hold cards, so size() alone proves nothing;
    // presentCards counts the filled ones, and after the resume below it gives 0.
    EXPECT_EQ(presentCards(play.MyHandCard_).size(), 10u);

    // A resume ends the robot game; the robot sits down again and waits for the start.
    table.resynchronise();
    receive(syncOf(false));
    EXPECT_FALSE(robot.isGamePlay());
    EXPECT_EQ(presentCards(play.MyHandCard_).size(), 0u);
    world.run(3.2);
    ASSERT_TRUE(robot.bShowGameStart_);
    table.OnBTN_GameStart();
    ASSERT_TRUE(robot.isGamePlay());

    // A robot's name with another id is a person's.
    SC_GOSTOP_JOIN_PLAYER person = joinOf("젤크로봇");
    receive(person);
    EXPECT_FALSE(robot.isGamePlay());
    EXPECT_FALSE(robot.bShowGameStart_);
    EXPECT_EQ(play.SeatInfo_[kOther].UserID_, "젤크로봇");
    EXPECT_EQ(presentCards(play.MyHandCard_).size(), 0u);

    receive(SC_GOSTOP_LEAVE_PLAYER{.SeatIndex_ = kOther});
    EXPECT_FALSE(play.isSeatTaken(kOther));
    // After a person leaves, the robot waits about five seconds instead of three: the seat is free
    // at 4.8 and taken at 5.2.
    world.run(4.8);
    EXPECT_FALSE(play.isSeatTaken(kOther));
    world.run(0.4);
    EXPECT_TRUE(Robot_GS::isJoinPlayer_Robot(play.SeatInfo_[kOther]));
}

// The start button follows the robot at the table: a resume takes it away until the robot has sat down again.
TEST_F(GoStopController, TheStartButtonGoesWithAResumeAndComesBackWithTheRobot) {
    // Reads the button in the view rather than robot.bShowGameStart_, so the test covers what the
    // player sees and not just the robot's flag.
    const auto startShown = [this] { return table.view()->InGameControls_GS_->isGameStartShown(); };
    receive(syncOf(false));
    world.run(3.2);
    ASSERT_TRUE(startShown());
    table.resynchronise();
    EXPECT_FALSE(startShown());
    receive(syncOf(false));
    EXPECT_FALSE(startShown()) << "the robot sits down again first";
    world.run(3.2);
    EXPECT_TRUE(startShown());
}

TEST_F(GoStopController, APersonWhoSitsDownBeforeTheRobotKeepsTheSeat) {
    receive(syncOf(false));
    // No time runs between the sync and this join, so the robot's wait is still pending and has to
    // be given up.
    receive(joinOf("other"));
    world.run(4);
    EXPECT_EQ(play.SeatInfo_[kOther].UserName_, "other");
    EXPECT_FALSE(robot.bShowGameStart_);
    // Seat 0 is held by a person now, so a further join for it must not replace the holder.
    receive(joinOf("third"));
    EXPECT_EQ(play.SeatInfo_[kOther].UserName_, "other");
}

TEST_F(GoStopController, ReservationsMarkTheirSeatAndAnAcceptedLeaveForgetsTheTable) {
    receive(syncOf(true));
    receive(SC_GOSTOP_RST_OUT_RESERVE{.SeatIndex_ = kMe, .Out_Reserve_ = GOSTOP_OUT_RESERVE_TYPE::RESERVE});
    EXPECT_EQ(play.Out_Reserved_[kMe], GOSTOP_OUT_RESERVE_TYPE::RESERVE);
    EXPECT_EQ(play.Out_Reserved_[kOther], GOSTOP_OUT_RESERVE_TYPE::NONE);
    // Result_ 1 means the leave was not accepted, so the table stays synced. Only the reply with
    // Result_ 0 clears the seats and hands its chips and level to the user's data.
    receive(SC_GOSTOP_RST_LEAVE_TABLE{{.Result_ = 1, .Chip_ = 1}});
    EXPECT_TRUE(table.isSynced());
    receive(SC_GOSTOP_RST_LEAVE_TABLE{{.Result_ = 0, .Chip_ = 12'345, .Level_ = 4}});
    EXPECT_FALSE(table.isSynced());
    EXPECT_FALSE(play.isSeatTaken(kOther));
    EXPECT_EQ(UserInfoManager::Instance().PHBG_Chip_(), 12'345);
    EXPECT_EQ(UserInfoManager::Instance().Level_, 4);
}

TEST_F(GoStopController, AReservationStaysSignedWhenTheSeatsAreShownAgain) {
    SC_GOSTOP_SYNC sync = syncOf(true);
    sync.SeatInfo_[0].Out_Reserved_ = GOSTOP_OUT_RESERVE_TYPE::RESERVE;
    receive(sync);
    // The view's SeatInfo_ is indexed by place: the own seat is at 1 here because of its place,
    // although its record came in slot 0 of the sync.
    const SeatInfo_GS& mine = *table.view()->SeatInfo_[1];
    EXPECT_EQ(int(mine.Out_Reserved()), 1) << "a resumed table shows the reservation it had";
    EXPECT_TRUE(table.view()->layout().node("Sprite_OutReserved_").activeSelf());

    receive(SC_GOSTOP_LEAVE_PLAYER{.SeatIndex_ = kOther});
    // 5.2 seconds get past the longer wait that follows a leave, so the robot's arrival has shown
    // the seats once more.
    world.run(5.2);
    ASSERT_TRUE(Robot_GS::isJoinPlayer_Robot(play.SeatInfo_[kOther]));
    EXPECT_EQ(int(mine.Out_Reserved()), 1) << "the robot's arrival leaves the own sign";
    EXPECT_EQ(int(table.view()->SeatInfo_[0]->Out_Reserved()), 0);
}

TEST_F(GoStopController, AnEmoticonFromASeatWhoseChatIsOffIsNotShown) {
    receive(syncOf(true));
    table.setChatOn(kOther, false);
    receive(SC_GS_RST_EMOTICON{{{.SeatIndex_ = kOther, .Type_ = 1, .Index_ = 2}}});
    EXPECT_FALSE(play.Emoticon_[kOther]);
    receive(SC_GS_RST_EMOTICON{{{.SeatIndex_ = kMe, .Type_ = 1, .Index_ = 2}}});
    ASSERT_TRUE(play.Emoticon_[kMe]);
    EXPECT_EQ(play.Emoticon_[kMe]->Index_, 2);
}

// The requests of a server game, as the table sends them.
class GoStopServerGame : public GoStopController {
protected:
    // With both seats taken by people no robot game can start, so the requests in these tests
    // belong to a server game.
    GoStopServerGame() { receive(syncOf(true, GAMING)); }

    // Declared before capture because the callback writes into it: members are destroyed in
    // reverse order, so the diversion is gone before the vector is.
    std::vector<GOSTOP_MSG_C2S> requests;
    GoStopDiversion capture{[this](FrameView frame) {
        requests.push_back(static_cast<GOSTOP_MSG_C2S>(wire::messageIdOf(frame)->number));
        return true;
    }};
};

TEST_F(GoStopServerGame, AQuestionsDeadlineRunsFromItsArrivalAndAnAnswerClosesIt) {
    receive(SC_GOSTOP_ASK_CHOOSE_GO_STOP{.GiveSec_ = 10, .SeatIndex_ = kMe, .GoCount_ = 1, .Score_ = 8});
    EXPECT_EQ(table.Question_, Question::GoStop);
    world.run(4);
    EXPECT_NEAR(table.Get_GiveSec(), 6, 0.1);
    EXPECT_EQ(play.Game_[kMe].Score_, 8);
    world.run(7);
    // Eleven seconds have passed since the question with its ten, and the remaining time stops at
    // 0 instead of turning negative. The question itself stays open until the reply below.
    EXPECT_EQ(table.Get_GiveSec(), 0);
    receive(
        SC_GOSTOP_RST_CHOOSE_GO_STOP{.SeatIndex_ = kMe, .IsGoStop_ = GOSTOP_RESULT::GO, .GoCount_ = 2, .Score_ = 8});
    EXPECT_EQ(table.Question_, Question::None);
    EXPECT_EQ(play.Game_[kMe].GoCount_, 2);
}

// The other seat's winnings are the player's loss; at the ends of the range they read as the most there is.
TEST_F(GoStopServerGame, AFirstPpeokWritesTheAmountWonOrLostEvenAtTheEndsOfTheRange) {
    const ui::Label& money =
        *ui::Layout(table.view()->InGameUI_GS_->Panel_PopupEffect_Manager_GS_->PopUp_Effect_First_Fuck_GS_->node())
             .find<ui::Label>("Label_Money_");
    struct Case {
        uint8_t seat;
        int64_t chips;
        std::string shown;
    };
    const int64_t most = std::numeric_limits<int64_t>::max();
    const int64_t least = std::numeric_limits<int64_t>::min();
    // For the own seat the amount is shown with its sign, for the other seat it is negated. The
    // lowest int64_t has no positive counterpart, so plain negation would overflow; it has to read
    // as the highest value, 9,223,372,036,854,775,807, which is cut to whole millions as
    // 9,223,372,036,854M.
    for (const auto& [seat, chips, shown] :
         {Case{kMe, 700, "+700"}, Case{kOther, 700, "-700"}, Case{kOther, least, "+9,223,372,036,854M"},
          Case{kMe, least, "-9,223,372,036,854M"}, Case{kOther, most, "-9,223,372,036,854M"}}) {
        SCOPED_TRACE(fmt::format("{} to seat {}", chips, seat));
        ASSERT_TRUE(receive(SC_GOSTOP_RST_FIRST_FUCK{.SeatIndex_ = seat, .GetChip_ = chips}));
        world.run(1.1);
        EXPECT_EQ(money.text(), shown);
    }
}

TEST_F(GoStopServerGame, TheOwnTurnOnAutoPlayLeavesTheHandDisabledUntilItIsTakenBack) {
    receive(SC_GOSTOP_AUTO_PLAY_STATUS{.SeatIndex_ = kMe, .Status_ = 2});
    receive(SC_GOSTOP_ASK_DRAW_CARD{.SeatIndex_ = kMe, .GiveSec_ = 10});
    EXPECT_EQ(table.Question_, Question::DrawCard);
    // The question is open, but auto-play answers it, so the player must not be able to play a
    // card as well.
    EXPECT_FALSE(table.HandEnabled_);
    table.StopAutoPlay();
    // StopAutoPlay sends a request; the hand is checked again after the server's status record,
    // where Status_ 3 turns auto-play off.
    EXPECT_EQ(requests, std::vector{GOSTOP_MSG_C2S::CHOOSE_AUTO_PLAY});
    receive(SC_GOSTOP_AUTO_PLAY_STATUS{.SeatIndex_ = kMe, .Status_ = 3});
    EXPECT_FALSE(play.Game_[kMe].AutoPlay_);
    EXPECT_TRUE(table.HandEnabled_);
    receive(SC_GOSTOP_AUTO_PLAY_STATUS{.SeatIndex_ = kOther, .Status_ = 1});
    EXPECT_TRUE(play.Game_[kOther].AutoPlay_);
    // Auto-play at the other seat must not disable the own hand.
    EXPECT_TRUE(table.HandEnabled_);
}

TEST_F(GoStopServerGame, TheDealEndsWithItsReportAndTheResultWithItsOwnAfterTheWindow) {
    SC_GOSTOP_START_GAME start{.FirstActionIndex_ = kOther, .CardCount_ = 51, .GameSeq_ = 77};
    start.MyHandCard_[0] = flowerCard(1);
    receive(start);
    EXPECT_EQ(play.GameSeq_, 77);
    EXPECT_EQ(play.FirstActionIndex_, kOther);
    world.run(4.5);
    // The end of the deal animation is reported once; the result adds a second report of the same
    // kind further down.
    EXPECT_EQ(requests, std::vector{GOSTOP_MSG_C2S::FINISH_ANI});

    // A marker value that differs from the 10,000 in the result, so the last check proves that the
    // day's winnings were taken over.
    UserInfoManager::Instance().WinChip_Daily_ = 5;
    SC_GOSTOP_GAME_RESULT result{.WinnerIndex_ = kMe, .TotalScore_ = 9, .GoCount_ = 1};
    result.CurChip_ = {40'000, 60'000};
    result.WinChip_Daily_[kMe] = 10'000;
    // While this flag is set the result is held back, even after two seconds; once it is cleared,
    // 0.7 seconds are enough for the window to appear.
    table.bDrawCards_ = true;
    receive(result);
    world.run(2);
    EXPECT_FALSE(table.ResultShown_) << "the result waits for the cards";
    table.bDrawCards_ = false;
    world.run(0.7);
    EXPECT_TRUE(table.ResultShown_);
    EXPECT_EQ(play.Game_[kMe].Score_, 9);
    world.run(5);
    EXPECT_FALSE(table.ResultShown_);
    EXPECT_EQ(requests, (std::vector{GOSTOP_MSG_C2S::FINISH_ANI, GOSTOP_MSG_C2S::FINISH_ANI}));
    // CurChip_ is indexed by seat, so seat 1 gets 60,000. It is checked after the window has
    // closed, when the score of 9 is back at 0 too.
    EXPECT_EQ(play.SeatInfo_[kMe].CurChip_, 60'000);
    EXPECT_EQ(play.Game_[kMe].Score_, 0);
    EXPECT_EQ(UserInfoManager::Instance().WinChip_Daily_, 10'000);
}

TEST_F(GoStopServerGame, EachGameCountsOnceTowardsTheInvitationWhetherItsStartWasSeenOrNot) {
    // Reads the stored counter afresh at each call; a key that was not written yet counts as 0.
    const auto played = [] { return platform::preferences().getInt("GamePlayCount", 0); };
    SC_GOSTOP_START_GAME start{.FirstActionIndex_ = kOther, .CardCount_ = 51, .GameSeq_ = 77};
    start.MyHandCard_[0] = flowerCard(1);
    receive(start);
    EXPECT_EQ(played(), 1);
    SC_GOSTOP_GAME_RESULT result{.WinnerIndex_ = kMe, .TotalScore_ = 9, .GoCount_ = 1};
    receive(result);
    world.run(7);
    EXPECT_EQ(played(), 1) << "the start counted this game already";
    // The same record starts another game although its GameSeq_ is still 77, because the result in
    // between has ended the first one.
    receive(start);
    EXPECT_EQ(played(), 2);
}

TEST_F(GoStopServerGame, AResumeDuringTheDrawForTheLeadOffersTheCardsAgain) {
    SC_GOSTOP_SYNC sync = syncOf(true, CHOOSE_CARD);
    sync.SeatInfo_[0].SeatState_ = GOSTOP_SEAT_STATUS::CHOOSE_CARD;
    receive(sync);
    // The sync alone does not open the panel: the seconds left come with SC_GOSTOP_SYNC_GAME, and
    // that record brings the question back.
    EXPECT_FALSE(table.view()->Panel_DealerChooseCard_GS_->isShow);
    receive(SC_GOSTOP_SYNC_GAME{.Left_Sec_ = 7});
    EXPECT_TRUE(table.view()->Panel_DealerChooseCard_GS_->isShow);
    EXPECT_EQ(table.Question_, Question::ChooseFirst);
    EXPECT_GT(table.view()->SeatInfo_[1]->RunTime_, 0) << "the own countdown runs";

    // A seat that has picked already is only waiting.
    sync.SeatInfo_[0].SeatState_ = GOSTOP_SEAT_STATUS::WAIT;
    receive(sync);
    receive(SC_GOSTOP_SYNC_GAME{.Left_Sec_ = 7});
    EXPECT_FALSE(table.view()->Panel_DealerChooseCard_GS_->isShow);
}

TEST_F(GoStopServerGame, AResumeReopensTheOwnGoStopQuestionWithTheSecondsLeft) {
    SC_GOSTOP_SYNC sync = syncOf(true, GAMING_GOSTOP);
    sync.SeatInfo_[0].SeatState_ = GOSTOP_SEAT_STATUS::CHOOSE_GOSTOP;
    receive(sync);
    // The arrays of this record are indexed by seat, so GoCount_[1] = 2 belongs to the player and
    // has to turn up in the reopened question.
    SC_GOSTOP_SYNC_GAME game{.FirstUserIndex_ = kOther, .ActionUserIndex_ = kMe, .Left_Sec_ = 6, .GameSEq_ = 9};
    game.MyHandCard_[0] = flowerCard(5);
    game.DrawCount_ = {4, 4};
    game.GoCount_[kMe] = 2;
    game.Score_ = {3, 8};
    game.IsAuto_[kOther] = 1;
    receive(game);
    EXPECT_EQ(table.Question_, Question::GoStop);
    // An ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(table.AskGoStop_);
    EXPECT_EQ(table.AskGoStop_->GoCount_, 2);
    EXPECT_NEAR(table.Get_GiveSec(), 6, 0.1);
    EXPECT_EQ(play.Game_[kOther].DrawCount_, 4);
    EXPECT_TRUE(play.Game_[kOther].AutoPlay_);
    EXPECT_EQ(play.FirstActionIndex_, kOther);
    ASSERT_TRUE(table.Resumed_);
}

// A robot game is played through the diversion: the engine answers through the client's routes.
TEST_F(GoStopController, ARobotGamePlaysThroughToItsResultWithoutTheServer) {
    receive(syncOf(false));
    world.run(3.2);
    UserInfoManager::Instance().WinChip_Daily_ = 5;
    for (int game = 0; game < 3; ++game) {
        table.OnBTN_GameStart();
        // No frame runs between this call and the check below it, so the robot's engine has to
        // answer the request within the call itself.
        SendFunctions::GS_Send_Choose_AutoPlay(1);
        EXPECT_TRUE(play.Game_[kMe].AutoPlay_);
        // Steps of one simulated second, at most 400 of them, so a game that gets stuck fails at
        // the ASSERT instead of looping forever.
        for (int second = 0; second < 400 && !play.Result_; ++second) world.run(1);
        ASSERT_TRUE(play.Result_) << "game " << game;
        world.run(10);
        EXPECT_FALSE(table.ResultShown_);
        EXPECT_TRUE(robot.isGamePlay());
    }
    EXPECT_EQ(UserInfoManager::Instance().WinChip_Daily_, 5) << "an offline game leaves the day's winnings alone";
}

}  // namespace
}  // namespace zelk::test
