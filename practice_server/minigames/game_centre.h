#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "minigames/protocol/game_center_records.h"
#include "practice_server/core/timers.h"

namespace zelk::practice {

class Server;
class Session;

// One of the game centre's games, dart or day-night: a numbered game takes bets until its end of betting, is then
// decided and paid, and the next one begins.
struct CentreGame {
    // A player's bet on one game.
    struct Bet {
        int32_t game = 0;
        uint8_t side = 0;
        uint8_t outcome = 0;
        REWARD_TYPE kind{};
        int64_t stake = 0;
        int64_t won = 0;
        int64_t balanceAfter = 0;
    };

    GC_GAME_TYPE type{};
    int32_t game = 1;
    int64_t betEnd = 0;
    // Decided games, older first: the newest that a history can tell.
    std::vector<std::pair<int32_t, uint8_t>> decided;
    // Every player's bets, older first, by account: the newest that a history can tell, and one not decided yet.
    std::map<std::string, std::vector<Bet>> bets;
    // The next outcome, when a test decides it.
    std::optional<uint8_t> stacked;
};

class GameCentre : public engine::Object {
public:
    // A game is decided this long after its betting opens; its animation takes SpinSec_.
    static constexpr int64_t kBettingSeconds = 40;
    static constexpr int32_t kSpinSeconds = 10;
    static constexpr int64_t kMinBet = 10'000;
    static constexpr int64_t kMaxBet = 10'000'000;
    // A winning bet is paid this many times its stake.
    static constexpr int64_t kPayFactor = 2;

    explicit GameCentre(Server& server);

    CentreGame& of(GC_GAME_TYPE type) { return type == GC_GAME_TYPE::DART ? dart_ : dayNight_; }
    // Decides the game now, as its end of betting would.
    void decide(GC_GAME_TYPE type);

    void openPanel(Session& session, bool open);
    template <class Info>
    Info infoOf(Session& session, GC_GAME_TYPE type);
    template <class Reply, class Request>
    Reply bet(Session& session, const Request& request, GC_GAME_TYPE type);
    template <class Reply>
    Reply history(GC_GAME_TYPE type, int32_t after);
    template <class Reply>
    Reply betHistory(Session& session, GC_GAME_TYPE type, int32_t after);

private:
    template <class Result>
    void push(CentreGame& game, int32_t decided, uint8_t outcome);
    void schedule(GC_GAME_TYPE type);

    Server& server_;
    CentreGame dart_{.type = GC_GAME_TYPE::DART};
    CentreGame dayNight_{.type = GC_GAME_TYPE::DAYNIGHT};
    std::vector<Ref<Session>> watching_;
    Timers::Handle dartTimer_;
    Timers::Handle dayNightTimer_;
};

}  // namespace zelk::practice
