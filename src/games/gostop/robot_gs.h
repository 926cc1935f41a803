#pragma once

#include <memory>
#include <string_view>

#include "games/gostop/protocol/send_functions_gs.h"
#include "games/gostop_engine/gostop_listener.h"
#include "games/gostop_engine/gostop_table.h"

namespace zelk {

class InGameManager_GS;

// Lets a player who sits alone play against a robot: it seats the robot at the empty seat, and while a robot game is
// on it takes the table's requests in place of the server and hands them to the offline engine, whose reports come
// back through the table's own routes as the server's replies would. It steps aside when a real player sits down.
// A member of the table's controller, which it drives every frame through tick().
class Robot_GS {
public:
    static constexpr std::string_view kRobotName = "젤크로봇";
    static constexpr std::string_view kRobotUserId = "zelk!robot!0!gostop";
    static constexpr int64_t kDefaultChips = 100'000;

    explicit Robot_GS(InGameManager_GS& table);
    ~Robot_GS();
    Robot_GS(const Robot_GS&) = delete;
    Robot_GS& operator=(const Robot_GS&) = delete;

    // At table set-up.
    void Init(const GOSTOP_TABLE_INFO& pTABLE_INFO);
    void Clear_ForGame() { engine_.GameEndInit(); }
    bool isGamePlay() const { return bRobotPlay_ && !bUserPlay_; }
    // The robot is seated: the game-start button shows unless a real player is at the table.
    void Robot_Start();
    void Robot_Stop();
    static int GetOtherIndex(int SeatIndex) { return GoStop_Table::GetOtherIndex(SeatIndex); }
    static bool isJoinPlayer_Robot(const SEAT_INFO_GOSTOP& SeatInfos);
    // Seats a player in the engine; the own seat is the engine's local seat.
    void Take(const SEAT_INFO_GOSTOP& SeatInfo);
    // The robot sits down that many seconds from now, once the table has been synchronised.
    void JoinPlayer(int wait_time);
    void Send_JoinPlayer();
    // The game-start button of a robot game.
    void OnBTN_GameStart();
    // Hands a request to the engine. False for those that the server answers even in a robot game.
    bool ReceivePacket_GS(FrameView packet);
    // Every frame: the robot's join when its time has come, and the engine's clock unless cards are moving.
    void tick(bool drawingCards);

    GoStop_Table& engine() { return engine_; }
    const GoStop_Table& engine() const { return engine_; }

    bool bRobotPlay_ = false;
    bool bUserPlay_ = false;
    bool bJoinWaiting_ = false;  // the robot's join is scheduled
    double WaitTime_ = 0;        // real seconds
    int64_t MaxEnter_ = kDefaultChips;
    // The game-start button, for the table's controls.
    bool bShowGameStart_ = false;

private:
    class Relay;

    InGameManager_GS& table_;
    std::unique_ptr<GoStopListener> relay_;
    GoStop_Table engine_;
    GoStopDiversion diversion_;
};

}  // namespace zelk
