#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/gfx/image.h"
#include "engine/shell/display.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "lobby/lobby_event_receiver.h"
#include "minigames/game_center/game_center_manager.h"
#include "minigames/game_center/gc_widgets.h"
#include "minigames/game_center/panel_dart.h"
#include "minigames/game_center/panel_day_night.h"
#include "practice_server/core/server.h"
#include "practice_server/minigames/game_centre.h"
#include "ui/inspect.h"

namespace zelk::test {
namespace {

using practice::GameCentre;

// The game centre hangs on the mascot's button, which shows while the mascot is on.
void openGameCenter(Journey& game) {
    game.reachLobby();
    game.tap("BTN_SubButton");
    game.tap("BTN_Girl_");
    game.expect("CenterLobby_");
}

GameCentre& centre(Journey& game) {
    return game.server().domain<GameCentre>();
}

int64_t chipsHeld(Journey& game) {
    return game.server().session().account().chips;
}

GameCenterManager& manager() {
    return GameCenterManager::Instance();
}

// Seconds until betting on the dart game closes, as the client counts them.
int32_t dartSecondsLeft() {
    return gcSecondsLeft(manager().SC_GC_DART_INFO_.UnixBetEnd_, manager().SC_GC_DART_INFO_.ADDTIME_);
}

void composeDartBet(Journey& game) {
    // The third step is 100,000.
    game.tap("Panel_Dart_/BTN_SetMoney");
    game.tap("Panel_Dart_/BTN_SetMoney");
    game.tap("Panel_Dart_/BTN_Plus");
    game.tap("Panel_Dart_/SP_Black_");
}

TEST(GameCentre, ABetOnBlackLocksTheExitAndTheDartPaysWhatTheServerBooks) {
    Journey game;
    openGameCenter(game);
    game.tap("BTN_Dart");
    game.expect("Panel_Dart_");
    composeDartBet(game);
    game.tap("Panel_Dart_/BTN_Deal");
    game.wait(0.5);
    ASSERT_EQ(game.sent<CS_REQ_GC_DART_BET>().size(), 1u);
    EXPECT_EQ(game.sent<CS_REQ_GC_DART_BET>().back().BetValue_, 100'000);
    EXPECT_EQ(game.sent<CS_REQ_GC_DART_BET>().back().BetWhere_, DART_GAME_RESULT::BLACK);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chipsHeld(game));

    game.tap("CloseButton_");
    game.wait(0.5);
    EXPECT_TRUE(game.sees("Panel_Dart_"));

    centre(game).of(GC_GAME_TYPE::DART).stacked = toInt(DART_GAME_RESULT::BLACK);
    centre(game).decide(GC_GAME_TYPE::DART);
    game.wait(5);
    // Mid-throw: the dart sits on a black field.
    const Vec3 landed = game.expect("Panel_Dart_/DartInBoard_").position();
    EXPECT_TRUE(std::ranges::any_of(Panel_Dart::BlackPos_,
                                    [&](Vec2 point) { return point.x == landed.x && point.y == landed.y; }));
    game.wait(7);
    const auto& bets = manager().Dart_BetHistory_;
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(bets.back().GetValue_, 200'000);
    EXPECT_EQ(manager().Dart_History_.size(), 1u);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chipsHeld(game));
    // The top bar counts up once the winnings have flown in.
    game.wait(4);
    EXPECT_EQ(game.text("Plate_Chip/Label_Money"), ConstFunctions::GetStringWith3Dot(chipsHeld(game)));
    EXPECT_EQ(game.text("Panel_Dart_/History_/Data0000/LB_GameNumber_"), "0001");

    // The bet is over: the exit works again, and the own-bet list shows it.
    game.tap("Panel_Dart_/SP_BetHistory_");
    game.wait(0.5);
    EXPECT_EQ(game.text("Panel_Dart_/BetHistory_/Data0000/LB_GetValue_"), "$200,000");
    game.tap("CloseButton_");
    game.expect("CenterLobby_");
}

// Each landing point of the dart lies on a field of its colour in the board as it is drawn, at rest.
TEST(GameCentre, TheDartsLandingPointsLieOnFieldsOfTheirColour) {
    Journey game;
    openGameCenter(game);
    game.tap("BTN_Dart");
    game.expect("Panel_Dart_");
    game.wait(1);
    const engine::Image board = engine::display().capture();
    const Vec2 centre = ui::screenPosition(game.expect("Panel_Dart_/Board"));
    const float perUnit = static_cast<float>(board.width) / 1920;
    const auto brightness = [&](Vec2 point) {
        const Vec2 at = centre + point * perUnit;
        const uint8_t* pixel = board.pixel(static_cast<int>(at.x), board.height - 1 - static_cast<int>(at.y));
        return (pixel[0] + pixel[1] + pixel[2]) / 3;
    };
    for (const Vec2 point : Panel_Dart::BlackPos_) EXPECT_LT(brightness(point), 90) << point.x << "," << point.y;
    for (const Vec2 point : Panel_Dart::WhitePos_) EXPECT_GT(brightness(point), 150) << point.x << "," << point.y;
}

TEST(GameCentre, NoBetIsSentInTheLastTwoSeconds) {
    Journey game;
    openGameCenter(game);
    game.tap("BTN_Dart");
    game.expect("Panel_Dart_");
    composeDartBet(game);
    game.wait(dartSecondsLeft() - 1.5);
    ASSERT_LE(dartSecondsLeft(), GcGameView::kLastSeconds);
    game.tap("Panel_Dart_/BTN_Deal");
    game.wait(0.5);
    EXPECT_TRUE(game.sent<CS_REQ_GC_DART_BET>().empty());
}

TEST(GameCentre, TheWheelStopsInASectorOfTheServersOutcome) {
    for (const auto outcome : {DAYNIGHT_GAME_RESULT::DAY, DAYNIGHT_GAME_RESULT::NIGHT}) {
        Journey game;
        openGameCenter(game);
        game.tap("BTN_DayNight");
        game.expect("Panel_DayNight_");
        centre(game).of(GC_GAME_TYPE::DAYNIGHT).stacked = toInt(outcome);
        centre(game).decide(GC_GAME_TYPE::DAYNIGHT);
        const auto wheel = game.expect("Panel_DayNight_/Board").get<Turning>();
        game.wait(5);
        EXPECT_NE(wheel->duration(), 0) << "it turns";
        game.waitUntil([&] { return manager().SC_GC_DAYNIGHT_INFO_.GameSeq_ == 2 && wheel->duration() == 0; },
                       "the wheel at rest", 30);
        EXPECT_EQ(Panel_DayNight::Get_Now(wheel->angle()), outcome) << wheel->angle();
    }
}

// A result with no outcome gives the wheel no sector: it ends once its time is up, and the exit is free again.
TEST(GameCentre, ADayNightResultWithoutAnOutcomeEndsOnTime) {
    Journey game;
    openGameCenter(game);
    game.tap("BTN_DayNight");
    game.expect("Panel_DayNight_");
    game.server().controls().rewrite<SC_GC_DAYNIGHT_GAME_RESULT>(
        [](SC_GC_DAYNIGHT_GAME_RESULT& result) { result.GameResult_ = DAYNIGHT_GAME_RESULT::NONE; });
    centre(game).decide(GC_GAME_TYPE::DAYNIGHT);
    game.wait(11);
    EXPECT_EQ(game.expect("Panel_DayNight_/Board").get<Turning>()->duration(), 0);
    game.tap("CloseButton_");
    game.expect("CenterLobby_");
}

// A bet's answer and a game's payout are the player's whether or not he watches.
TEST(GameCentre, ABetAndItsPayoutAreBookedWithTheViewHidden) {
    Journey game;
    openGameCenter(game);
    game.tap("BTN_Dart");
    game.expect("Panel_Dart_");
    composeDartBet(game);
    game.server().controls().delay = 1;
    game.tap("Panel_Dart_/BTN_Deal");
    // The answer comes after the view has gone.
    LobbyEventReceiver::GetInst();
    game.expect("Panel_Dart_").setActive(false);
    game.wait(2);
    game.server().controls().delay = 0;
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chipsHeld(game));
    centre(game).of(GC_GAME_TYPE::DART).stacked = toInt(DART_GAME_RESULT::BLACK);
    centre(game).decide(GC_GAME_TYPE::DART);
    game.wait(1);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chipsHeld(game));
}

// A bet on the next game, placed while the last one's dart is still in the air, stays open when that throw ends: the
// exit stays locked until its own game is decided, and its payout is booked and shown.
TEST(GameCentre, ABetPlacedDuringAThrowIsKeptForItsOwnGame) {
    Journey game;
    openGameCenter(game);
    game.tap("BTN_Dart");
    game.expect("Panel_Dart_");
    centre(game).decide(GC_GAME_TYPE::DART);
    game.wait(2);
    composeDartBet(game);
    game.tap("Panel_Dart_/BTN_Deal");
    game.wait(11);
    const auto dart = game.expect("Panel_Dart_").get<Panel_Dart>();
    EXPECT_TRUE(dart->Betting_);
    EXPECT_TRUE(game.sees("Panel_Dart_/GC_Result_/LB_BetMoney_"));
    EXPECT_EQ(game.text("Panel_Dart_/GC_Result_/LB_BetMoney_"), "100,000");
    game.tap("CloseButton_");
    game.wait(0.5);
    EXPECT_TRUE(game.sees("Panel_Dart_"));

    centre(game).of(GC_GAME_TYPE::DART).stacked = toInt(DART_GAME_RESULT::BLACK);
    centre(game).decide(GC_GAME_TYPE::DART);
    game.wait(10.5);
    EXPECT_TRUE(game.sees("Panel_Dart_/GC_Result_/SP_Win_"));
    EXPECT_FALSE(dart->Betting_);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chipsHeld(game));
    game.wait(4);
    EXPECT_EQ(game.text("Plate_Chip/Label_Money"), ConstFunctions::GetStringWith3Dot(chipsHeld(game)));
}

// Coming back from the background mid-throw closes the view before the throw ends: the payout is booked all the
// same, in either game.
TEST(GameCentre, APayoutCutShortByTheBackgroundIsBookedAllTheSame) {
    for (const GC_GAME_TYPE type : {GC_GAME_TYPE::DART, GC_GAME_TYPE::DAYNIGHT}) {
        const bool dart = type == GC_GAME_TYPE::DART;
        const std::string view = dart ? "Panel_Dart_" : "Panel_DayNight_";
        Journey game;
        openGameCenter(game);
        game.tap(dart ? "BTN_Dart" : "BTN_DayNight");
        game.expect(view);
        game.tap(view + "/BTN_Plus");
        game.tap(view + (dart ? "/SP_Black_" : "/SP_Day_"));
        game.tap(view + "/BTN_Deal");
        game.wait(0.5);
        ASSERT_EQ(UserInfoManager::Instance().Chip_, chipsHeld(game));
        centre(game).of(type).stacked = 1;
        centre(game).decide(type);
        game.wait(2);
        game.pause(1);
        game.wait(1);
        EXPECT_FALSE(game.sees(view)) << view;
        EXPECT_EQ(UserInfoManager::Instance().Chip_, chipsHeld(game)) << view;
        game.wait(3);
        EXPECT_EQ(game.text("Plate_Chip/Label_Money"), ConstFunctions::GetStringWith3Dot(chipsHeld(game))) << view;
    }
}

// A bet whose game is decided while the client is away is paid all the same, and the next run shows it.
TEST(GameCentre, ABetCutOffByQuittingIsPaidAndShownOnTheNextRun) {
    Journey game;
    openGameCenter(game);
    game.tap("BTN_Dart");
    game.expect("Panel_Dart_");
    composeDartBet(game);
    game.tap("Panel_Dart_/BTN_Deal");
    game.wait(0.5);
    game.restart(0, [&] {
        centre(game).of(GC_GAME_TYPE::DART).stacked = toInt(DART_GAME_RESULT::BLACK);
        centre(game).decide(GC_GAME_TYPE::DART);
    });
    game.reachLobby();
    game.wait(2);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chipsHeld(game));
    EXPECT_EQ(game.text("Plate_Chip/Label_Money"), ConstFunctions::GetStringWith3Dot(chipsHeld(game)));
}

TEST_P(Shots, GameCentre) {
    Journey game(inLanguage());
    openGameCenter(game);
    game.shot("game_centre_choice");
    game.tap("BTN_Dart");
    game.expect("Panel_Dart_");
    game.shot("game_centre_dart");
    game.tap("Panel_Dart_/SP_Black_");
    game.tap("Panel_Dart_/BTN_Plus");
    game.tap("Panel_Dart_/BTN_Deal");
    game.wait(1);
    game.shot("game_centre_dart_bet");
    centre(game).decide(GC_GAME_TYPE::DART);
    game.wait(4.5);
    game.shot("game_centre_dart_throw", 0);
    game.wait(8);
    game.shot("game_centre_dart_result", 0);
    game.wait(3);
    game.tap("CloseButton_");
    game.tap("BTN_DayNight");
    game.expect("Panel_DayNight_");
    game.tap("Panel_DayNight_/SP_Night_");
    game.tap("Panel_DayNight_/BTN_Plus");
    game.tap("Panel_DayNight_/BTN_Deal");
    game.wait(1);
    game.shot("game_centre_daynight_bet");
    game.tap("Panel_DayNight_/SP_BetHistory_");
    // The list keeps the window's padding above its bottom trim, its last row cut by the list rather than the trim.
    const ScreenBox list = widgetOnScreen("Panel_DayNight_/BetHistory_");
    const ScreenBox frame = widgetOnScreen("BackGround_");
    const float unit = (frame.max.x - frame.min.x) / 1800;
    EXPECT_GE(list.min.y - frame.min.y, 20 * unit) << describe(list) << " in " << describe(frame);
    centre(game).decide(GC_GAME_TYPE::DAYNIGHT);
    game.wait(2);
    game.shot("game_centre_daynight_spin", 0);
    game.wait(14);
    game.shot("game_centre_daynight_result", 0);
}

}  // namespace
}  // namespace zelk::test
