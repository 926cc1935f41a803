// The connection ends after each frame that the server sends in an outing, a control channel's order too.

#include <ranges>

#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "net/async_socket.h"
#include "platform/credentials.h"
#include "stress/outings.h"
#include "stress/stress.h"
#include "stress/way_home.h"

namespace zelk::test {
namespace {

// A lost connection is noticed after 15 seconds at the latest.
constexpr double kSecondsToTell = 17;

// A frame of the server's, as a point at which to cut.
struct Moment {
    size_t delivered = 0;
    std::string kind = "none yet";
    double time = 0;
};

using FrameWatcher = std::function<void(const std::string& kind, Frame&)>;

// Data frames and the control channel's orders alike; an empty watcher stops watching.
void watchFrames(practice::Controls& controls, const FrameWatcher& watcher) {
    controls.tamper = watcher ? [watcher](MessageId id, Frame& frame) { watcher(toString(id), frame); }
                              : std::function<void(MessageId, Frame&)>();
    controls.tamperOrders =
        watcher ? [watcher](Frame& frame) { watcher(fmt::format("order {}", frame.at(wire::kDomainOffset)), frame); }
                : std::function<void(Frame&)>();
}

// A web server that is gone too is taken for one under maintenance.
bool isTold(const Journey& game) {
    constexpr int kGuessedMinutes = 60;
    return game.sees(tr(STRING_NUMBER::CUT_CONNECTION_WILLL_TRY)) ||
           game.sees(tr(STRING_NUMBER::MAINTANENCE_WITHIN, kGuessedMinutes));
}

class CutConnectionStress : public testing::TestWithParam<Outing> {
protected:
    using Fault = std::function<void(Journey&)>;

    // Before the first frame, and after each; of a burst of one kind, such as a list's rows, the first and the last.
    static std::vector<Moment> momentsOfOuting() {
        std::vector<Moment> moments(1);
        Journey game(GetParam().options);
        GetParam().prepare(game);
        watchFrames(game.server().controls(), [&](const std::string& kind, Frame&) {
            const Moment next{moments.back().delivered + 1, kind, game.server().timers().now()};
            const auto isSameBurst = [&](const Moment& other) { return other.kind == kind && other.time == next.time; };
            if (std::ranges::count_if(moments | std::views::reverse | std::views::take(2), isSameBurst) == 2)
                moments.pop_back();
            moments.push_back(next);
        });
        GetParam().play(game);
        watchFrames(game.server().controls(), {});
        return moments;
    }

    // The client gets `delivered` frames, and what else the server sends in that exchange is lost. The cut falls before
    // the client's next turn, so that nothing that it does on those frames reaches the server.
    static void strikeAfter(size_t delivered, const Fault& cut, const Fault& aftermath) {
        size_t sent = 0;
        size_t sentData = 0;
        size_t taken = 0;
        Journey game(GetParam().options);
        GetParam().prepare(game);
        const engine::Object listener;
        AsyncSocket::Instance().dataArrived.connect(listener, [&](Domain) { ++taken; });
        watchFrames(game.server().controls(), [&](const std::string& kind, Frame& frame) {
            if (++sent > delivered) {
                frame.clear();
            } else if (!kind.starts_with("order")) {
                ++sentData;
            }
        });
        ASSERT_TRUE(GetParam().playUntil(game, [&] { return sent >= std::max<size_t>(delivered, 1); }));
        watchFrames(game.server().controls(), {});
        cut(game);
        // Frames that have come wait for the client's next turn.
        game.waitUntil([&] { return taken >= sentData; }, "the client to take the frames it was sent", 1);

        // The login that the client has kept by then: an account that the server has made must not be replaced.
        const std::string account = platform::credentials().get("UserID_");
        aftermath(game);
        GetParam().meanwhile(game);
        expectBackInTheGame(game, account);
    }

    static void strikeEverywhere(const Fault& cut, const Fault& aftermath) {
        const auto moments = momentsOfOuting();
        const auto cases = casesToTry(moments.size(), 1);
        for (const size_t index : cases) {
            const Moment& moment = moments[index];
            SCOPED_TRACE(fmt::format("after frame {} ({}) at {:.1f} s", moment.delivered, moment.kind, moment.time));
            EXPECT_NO_THROW(strikeAfter(moment.delivered, cut, aftermath));
            Stress::reportErrors([] { return "the fault"; });
        }
        fmt::print("{} of {} moments in {} frames\n", cases.size(), moments.size(), moments.back().delivered);
    }

    // Boxes that were waiting from before come first, and a form learns of the loss when it is sent.
    static void expectToBeTold(Journey& game) {
        for (double waited = 0; !isTold(game); waited += 0.25) {
            if (waited > kSecondsToTell) throw JourneyFailure("the player is not told. On screen:\n" + game.tree());
            for (const char* button : {"Panel_Popup_/BTN_OK", "BTN_NoticeOK", "BTN_Skip", "Panel_Nickname_/Button_Ok_"})
                game.tapIfFree(button);
            game.wait(0.25);
        }
    }
};

TEST_P(CutConnectionStress, Cut) {
    strikeEverywhere([](Journey& game) { game.server().dropConnections(); }, expectToBeTold);
}

// The first try to get back finds no server.
TEST_P(CutConnectionStress, ServerRestarted) {
    strikeEverywhere(&Journey::stopServer, [](Journey& game) {
        expectToBeTold(game);
        game.wait(0.5);
        game.tapIfFree("Panel_Popup_/BTN_OK");
        game.wait(0.5);
        game.expect("Panel_Popup_/BTN_OK", kSecondsToTell);
        game.startServer();
    });
}

INSTANTIATE_TEST_SUITE_P(Login, CutConnectionStress, testing::ValuesIn(loginOutings()),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(SignUp, CutConnectionStress, testing::ValuesIn(signUpOutings()),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Table, CutConnectionStress, testing::ValuesIn(tableOutings()),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Window, CutConnectionStress, testing::ValuesIn(windowOutings()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zelk::test
