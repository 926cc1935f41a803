/*
 * Plays the server's part in a game against the robot. A request reaches ReceivePacket_GS from the
 * diversion or from the start button, is decoded and goes to the matching entry of the engine
 * under the player's own seat. The engine reports to Relay, which turns each report into a frame
 * and runs it through the table's routes. tick() drives the rest: the delayed join of the robot
 * and the engine's timed steps. The flags bRobotPlay_ and bUserPlay_ together decide whether
 * requests are diverted at all.
 */
#include "games/gostop/robot_gs.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "games/gostop/in_game_manager_gs.h"
#include "games/gostop/protocol/gostop_routes.h"
#include "net/wire/codec.h"

namespace zelk {
namespace {

using enum GOSTOP_MSG_C2S;

// Serves both the engine and WaitTime_, so their times are on one scale.
double realNow() {
    return gameClock().realNow();
}

// An engine's report goes the way of the server's: written as a frame, read back by the table's route and run.
template <class Record>
void runThroughRoutes(const Record& record) {
    // Built at the first report of each record type and kept, since every instance of the template
    // has its own static.
    static const RouteTable routes = gostopRoutes();
    const auto route = std::ranges::find_if(routes, [](const Route& each) { return each.id == Record::kId; });
    // A record without a route is dropped silently.
    if (route == routes.end()) return;
    const Frame frame = PacketUtil::Serialize(record);
    // The frame is a local that outlives the command, so the command may still refer to its bytes
    // while it runs.
    if (const auto command = route->decode(frame)) command->execute();
}

// Gives nothing for a frame that is too short or that the decoder rejects, so that no wire::Error
// reaches the code that sent the request. A frame longer than the record passes the size test.
template <class Request>
std::optional<Request> readRequest(FrameView packet) {
    if (packet.size() < wire::sizeOf<Request>()) return std::nullopt;
    try {
        return PacketUtil::Deserialize<Request>(packet);
    } catch (const wire::Error&) {
        return std::nullopt;
    }
}

}  // namespace

class Robot_GS::Relay final : public GoStopListener {
public:
    void Receive_StartGame(const SC_GOSTOP_START_GAME& record) override { runThroughRoutes(record); }
    void Receive_CancelStart() override { runThroughRoutes(SC_GS_CANCEL_START{}); }
    void Receive_AskDrawCard(const SC_GOSTOP_ASK_DRAW_CARD& record) override { runThroughRoutes(record); }
    void Receive_DrawCard(const SC_GOSTOP_RST_DRAW_CARD& record) override { runThroughRoutes(record); }
    void Receive_DrawCardBonus(const SC_GOSTOP_RST_DRAW_CARD_BONUS& record) override { runThroughRoutes(record); }
    void Receive_AskChooseCardTwo(const SC_GOSTOP_ASK_CHOOSE_CARD_TWO& record) override { runThroughRoutes(record); }
    void Receive_ChooseCardTwo(const SC_GOSTOP_RST_CHOOSE_CARD_TWO& record) override { runThroughRoutes(record); }
    void Receive_AskChooseGoStop(const SC_GOSTOP_ASK_CHOOSE_GO_STOP& record) override { runThroughRoutes(record); }
    void Receive_ChooseGoStop(const SC_GOSTOP_RST_CHOOSE_GO_STOP& record) override { runThroughRoutes(record); }
    void Receive_Shake(const SC_GOSTOP_RST_SHAKE& record) override { runThroughRoutes(record); }
    void Receive_Ask_Choose_Kukssang(const SC_GOSTOP_ASK_CHOOSE_KUKSSANG& record) override { runThroughRoutes(record); }
    void Receive_Choose_Kukssang(const SC_GOSTOP_RST_CHOOSE_KUKSSANG& record) override { runThroughRoutes(record); }
    void Receive_Ask_Choose_Chongtong(const SC_GOSTOP_ASK_CHOOSE_CHONGTONG& record) override {
        runThroughRoutes(record);
    }
    void Receive_Choose_Chongtong(const SC_GOSTOP_RST_CHOOSE_CHONGTONG& record) override { runThroughRoutes(record); }
    void Receive_First_Fuck(const SC_GOSTOP_RST_FIRST_FUCK& record) override { runThroughRoutes(record); }
    void Receive_Auto_Play_Status(const SC_GOSTOP_AUTO_PLAY_STATUS& record) override { runThroughRoutes(record); }
    void Receive_GameResult(const SC_GOSTOP_GAME_RESULT& record) override { runThroughRoutes(record); }
};

// The members are built in the order of their declaration: the engine needs the relay it reports
// to, and the diversion comes last because its handler uses the engine. Destruction runs
// backwards, so requests stop being diverted before the engine goes. Outside a robot game the
// handler declines and the server gets the request.
Robot_GS::Robot_GS(InGameManager_GS& table)
    : table_(table),
      relay_(std::make_unique<Relay>()),
      engine_(*relay_, realNow, [](int low, int high) { return gameRandom().range(low, high); }),
      diversion_([this](FrameView request) { return isGamePlay() && ReceivePacket_GS(request); }) {}

Robot_GS::~Robot_GS() = default;

void Robot_GS::Init(const GOSTOP_TABLE_INFO& pTABLE_INFO) {
    engine_.InitTable(pTABLE_INFO);
    bRobotPlay_ = bUserPlay_ = bJoinWaiting_ = bShowGameStart_ = false;
    WaitTime_ = 0;
    // Becomes the robot's chips in Send_JoinPlayer.
    MaxEnter_ = pTABLE_INFO.MaxEnter_;
    Clear_ForGame();
}

void Robot_GS::Robot_Start() {
    bJoinWaiting_ = false;
    bShowGameStart_ = !bUserPlay_;
}

// Leaves bUserPlay_ alone, so a real player at the table still counts as seated.
void Robot_GS::Robot_Stop() {
    bRobotPlay_ = false;
    bJoinWaiting_ = false;
    bShowGameStart_ = false;
    engine_.GameEndInit();
}

// Both must match, so a player who merely shares the robot's name is not taken for it.
bool Robot_GS::isJoinPlayer_Robot(const SEAT_INFO_GOSTOP& SeatInfos) {
    return SeatInfos.UserName_ == kRobotName && SeatInfos.UserID_ == kRobotUserId;
}

void Robot_GS::Take(const SEAT_INFO_GOSTOP& SeatInfo) {
    if (!isGoStopSeat(SeatInfo.SeatIndex_)) return;
    if (SeatInfo.SeatIndex_ == table_.play().MySeatIndex_) engine_.setLocalSeat(SeatInfo.SeatIndex_);
    engine_.TakeSeat(SeatInfo);
}

// Only one join can be pending, and a second call moves its time. At clock 100 with a wait of 3,
// the robot sits down on the first synchronised tick from 103 on.
void Robot_GS::JoinPlayer(int wait_time) {
    WaitTime_ = realNow() + wait_time;
    bJoinWaiting_ = true;
}

void Robot_GS::Send_JoinPlayer() {
    if (bUserPlay_) return;
    SC_GOSTOP_JOIN_PLAYER join;
    SEAT_INFO_GOSTOP& robot = join.SeatInfos_;
    robot.SeatIndex_ = static_cast<uint8_t>(GetOtherIndex(table_.play().MySeatIndex_));
    // The name and ID must be the constants that isJoinPlayer_Robot compares, or the robot would
    // pass for a real player.
    robot.UserName_ = kRobotName;
    robot.UserID_ = kRobotUserId;
    robot.Level_ = 1;
    robot.UploadPic_ = 0;
    robot.CurChip_ = MaxEnter_;
    robot.SeatState_ = GOSTOP_SEAT_STATUS::WAIT;
    table_.Receive_JoinPlayer(join);
}

// Calls ReceivePacket_GS directly because the diversion declines until bRobotPlay_ is set, which
// this very request does.
void Robot_GS::OnBTN_GameStart() {
    ReceivePacket_GS(PacketUtil::Serialize(CS_GOSTOP_GAME_START{}));
}

void Robot_GS::tick(bool drawingCards) {
    if (bJoinWaiting_ && table_.play().InGameFinishedSync_ && realNow() >= WaitTime_) {
        // Cleared before the join, so it happens once and a new JoinPlayer made during it is kept.
        bJoinWaiting_ = false;
        // A real player sat down during the wait, so the robot's join is dropped.
        if (bUserPlay_) {
            bShowGameStart_ = false;
        } else {
            Send_JoinPlayer();
        }
    }
    if (isGamePlay() && !drawingCards) engine_.OnCheckTableStatus();
}

bool Robot_GS::ReceivePacket_GS(FrameView packet) {
    const std::optional<MessageId> id = wire::messageIdOf(packet);
    if (!id || id->domain != Domain::GoStop) return false;
    const int own = table_.play().MySeatIndex_;
    if (!isGoStopSeat(own)) return false;
    // Deduces the request type from the engine entry, so a case names only the entry. A malformed
    // request also returns true: it counts as taken and is not passed on to the server.
    const auto take = [&]<class Request>(void (GoStop_Table::*entry)(int, const Request&)) {
        if (const auto request = readRequest<Request>(packet)) {
            (engine_.*entry)(own, *request);
        } else {
            log::warning("A malformed request {} was not played", id->number);
        }
        return true;
    };
    switch (static_cast<GOSTOP_MSG_C2S>(id->number)) {
        case GAME_START:
            // Set before the engine starts, so a request sent while its first reports run is
            // already diverted.
            bRobotPlay_ = true;
            bShowGameStart_ = false;
            // The player opens the game, with no drawing of cards for the first turn.
            engine_.FirstUserIndex_ = own;
            engine_.Change_TableStatus(GOSTOP_TABLE_STATUS::WAIT_GAME);
            engine_.DO_StartGame();
            // Status 1 switches auto-play on for the other seat, which is how the robot gets its
            // moves.
            engine_.DO_Choose_AutoPlay(GetOtherIndex(own), {.Status_ = 1});
            return true;
        case FINISH_ANI: return take(&GoStop_Table::DO_Finish_Ani);
        case DRAW_CARD: return take(&GoStop_Table::DO_Draw_Card);
        case CHOOSE_GOSTOP: return take(&GoStop_Table::DO_Choose_GoStop);
        case CHOOSE_CARD_TWO: return take(&GoStop_Table::DO_Choose_Card_Two);
        case REQ_SHAKE: return take(&GoStop_Table::DO_Shake);
        case CHOOSE_KUKSSANG: return take(&GoStop_Table::DO_Choose_KukSsang);
        case CHOOSE_AUTO_PLAY: return take(&GoStop_Table::DO_Choose_AutoPlay);
        case CHOOSE_CHONGTONG: return take(&GoStop_Table::DO_Choose_ChongTong);
        default: return false;  // the server's, even in a robot game
    }
}

}  // namespace zelk
