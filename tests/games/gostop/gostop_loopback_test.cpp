#include <gtest/gtest.h>

#include <deque>

#include "engine/core/scenes.h"
#include "foundation/enums/game_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/user_info_manager.h"
#include "games/gostop/in_game_manager_gs.h"
#include "practice_server/tables/gostop/gostop_table.h"
#include "support/client_routes.h"
#include "support/table_peer.h"

namespace zelk::test {
namespace {

using enum GOSTOP_TABLE_STATUS;

// Two people at a Go-Stop table of the practice server: ann's frames reach the client's controller through its
// routes, and what the controller sends goes back to the server as ann's; bob is a bare socket.
class GoStopLoopback : public WithFoundation {
protected:
    GoStopLoopback() {
        const practice::Entry entry{GAME_TYPE::GOSTOP, practice::LobbyTable{.roomType = 1, .seats = 2}};
        for (TablePeer* person : {&ann, &bob}) {
            person->account().chips = 10'000'000;
            person->sit(tables, entry);
        }
        // The scene sets itself up on its first frame; here the peers ask for the table instead.
        world.run(engine::kFrameSeconds);
        requests.clear();
        client.InitTable();
        ann.send(CS_GOSTOP_READY{});
        bob.send(CS_GOSTOP_READY{});
    }

    // The server's frames so far reach the controller, and the controller's requests the server.
    void step(double seconds = 0.25) {
        server.advance(server.timers().now() + seconds);
        world.run(seconds);
        for (const Frame& frame : ann.receivedFrames()) {
            const auto id = wire::messageIdOf(frame);
            EXPECT_TRUE(runOnTheClient(frame)) << (id ? toString(*id) : "?");
        }
        bobHeard.clear();
        for (Frame& frame : bob.receivedFrames()) bobHeard.push_back(std::move(frame));
        while (!requests.empty()) {
            const Frame frame = std::move(requests.front());
            requests.pop_front();
            switch (static_cast<GOSTOP_MSG_C2S>(wire::messageIdOf(frame)->number)) {
                case GOSTOP_MSG_C2S::FINISH_ANI: ann.send(PacketUtil::Deserialize<CS_GOSTOP_FINISH_ANI>(frame)); break;
                case GOSTOP_MSG_C2S::CHOOSE_AUTO_PLAY:
                    ann.send(PacketUtil::Deserialize<CS_GOSTOP_CHOOSE_AUTO_PLAY>(frame));
                    break;
                default: ADD_FAILURE() << "an unexpected request";
            }
        }
    }

    bool bobHears(MessageId id) const {
        return std::ranges::any_of(bobHeard, [id](const Frame& frame) { return wire::messageIdOf(frame) == id; });
    }

    template <class Condition>
    void stepUntil(Condition condition, double most = 300) {
        for (double waited = 0; !condition(); waited += 0.25) {
            ASSERT_LT(waited, most);
            step();
        }
    }

    // Bob answers as a table would: he reports the deal and lets auto-play play for him; ann's table reports the end
    // of the result.
    void bobPlaysAlong() {
        if (bobHears(SC_GOSTOP_ASK_CHOOSE_CARD::kId)) bob.send(CS_GOSTOP_CHOOSE_CARD_FOR_FIRST{});
        if (bobHears(SC_GOSTOP_START_GAME::kId)) {
            bob.send(CS_GOSTOP_FINISH_ANI{.TableStatus_ = FIRST_CARD_DRAW});
            bob.send(CS_GOSTOP_CHOOSE_AUTO_PLAY{.Status_ = 1});
        }
    }

    practice::Server server{{.keepRequests = true}};
    practice::Tables<practice::GoStopTable>& tables = server.domain<practice::Tables<practice::GoStopTable>>();
    TablePeer ann{server, "ann"};
    TablePeer bob{server, "bob"};
    InGameManager_GS& client = scenes().root().createChild().add<InGameManager_GS>();
    PlayManager_GS& play = client.play();
    std::deque<Frame> requests;
    std::vector<Frame> bobHeard;
    GoStopDiversion toTheServer{[this](FrameView frame) {
        requests.emplace_back(frame.begin(), frame.end());
        return true;
    }};
};

TEST_F(GoStopLoopback, AServerGameFromTheDrawForTheLeadToTheResultAndTheNextDeal) {
    stepUntil([&] { return client.isSynced(); });
    EXPECT_EQ(client.ownSeatIndex(), ann.seat());
    EXPECT_EQ(play.SeatInfo_[bob.seat()].UserName_, "bob");
    EXPECT_TRUE(client.robot().bUserPlay_);

    stepUntil([&] {
        bobPlaysAlong();
        return client.Question_ == InGameManager_GS::Question::ChooseFirst;
    });
    ann.send(CS_GOSTOP_CHOOSE_CARD_FOR_FIRST{});
    stepUntil([&] {
        bobPlaysAlong();
        return play.GameSeq_ != 0;
    });
    EXPECT_EQ(play.FirstActionIndex_, client.ZelkSeat_);
    EXPECT_EQ(presentCards(play.MyHandCard_).size(), 10u);
    SendFunctions::GS_Send_Choose_AutoPlay(1);

    stepUntil([&] {
        bobPlaysAlong();
        return client.ResultShown_;
    });
    ASSERT_TRUE(play.Result_);
    stepUntil([&] {
        bobPlaysAlong();
        return !client.ResultShown_;
    });
    EXPECT_EQ(play.SeatInfo_[ann.seat()].CurChip_, ann.account().chips);
    EXPECT_EQ(play.SeatInfo_[bob.seat()].CurChip_, bob.account().chips);
    EXPECT_EQ(UserInfoManager::Instance().WinChip_Daily_, play.Result_->WinChip_Daily_[ann.seat()]);

    // The next game is dealt, and a resume in its middle brings it back.
    const int64_t first = play.GameSeq_;
    stepUntil([&] {
        bobPlaysAlong();
        return play.GameSeq_ != first && play.Game_[0].DrawCount_ + play.Game_[1].DrawCount_ >= 4;
    });
    client.resynchronise();
    EXPECT_FALSE(client.isSynced());
    ann.send(CS_GOSTOP_REQ_SYNC{});
    stepUntil([&] { return client.Resumed_.has_value(); }, 5);
    EXPECT_TRUE(client.isSynced());
    EXPECT_GE(play.Game_[0].DrawCount_ + play.Game_[1].DrawCount_, 4);
    EXPECT_EQ(play.Mission_.Data_.Type_, GOSTOP_MISSION_TYPE::COLLECT_SPECIFIC);
}

}  // namespace
}  // namespace zelk::test
