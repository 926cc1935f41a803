/*
 * Runs two betting games, dart and day-night, in endless rounds. A timer for each calls decide(),
 * which draws the outcome, pays the bets, opens the next round, pushes the result to the sessions
 * watching and sets the timer again. In between, bet() takes stakes for the open round, while
 * infoOf(), history() and betHistory() report from the same CentreGame. Both games go through the
 * same templates, which differ by the record types of their replies. Rounds go on whether or not
 * anyone watches or bets.
 */
#include "practice_server/minigames/game_centre.h"

#include <algorithm>

#include "foundation/enums/reward_type.h"
#include "practice_server/core/server.h"
#include "practice_server/core/session.h"

namespace zelk::practice {
namespace {

// Day-night starts its games half a cycle after dart, so that the two do not end together.
constexpr int64_t kDayNightOffset = GameCentre::kBettingSeconds / 2;
// A game is decided every 40 seconds for as long as the server runs, and a player bets on as many as he likes: only the
// newest that a history tells are kept, and a bet that is not decided yet.
constexpr size_t kDecidedKept =
    std::max(DEFINE_VAL::GC_DART_MAX_HISTORY_COUNT, DEFINE_VAL::GC_DAYNIGHT_MAX_HISTORY_COUNT);
// The one added is for the open bet, which betHistory() skips; without it, a full history would
// lose its oldest entry whenever a bet is placed.
constexpr size_t kBetsKept =
    std::max(DEFINE_VAL::GC_DART_MAX_BET_HISTORY_COUNT, DEFINE_VAL::GC_DAYNIGHT_MAX_BET_HISTORY_COUNT) + 1;

// Expects the oldest first. With 12 entries and 10 to keep, the first 2 go. The size check is
// needed because a shorter list would put the end of the erased range before its beginning.
template <class Each>
void keepNewest(std::vector<Each>& list, size_t kept) {
    if (list.size() > kept) list.erase(list.begin(), list.end() - static_cast<ptrdiff_t>(kept));
}

// The two games have enums of their own for the sides, so the type is taken from the record being
// filled and the stored number is cast to it. A bet still open goes out with outcome 0.
template <class Bet, class Held>
Bet clientBet(const Held& held) {
    using Side = decltype(Bet{}.BetType_);
    return Bet{.GameSeq_ = held.game,
               .BetType_ = static_cast<Side>(held.side),
               .GameResult_ = static_cast<Side>(held.outcome),
               .RewardType_ = held.kind,
               .BetValue_ = held.stake,
               .GetValue_ = held.won,
               .ResultValue_ = held.balanceAfter};
}

}  // namespace

// With 40 seconds of betting, dart is first decided at 40 and day-night at 60, and from then on
// one of them ends every 20 seconds. betEnd must be set before schedule(), which works out the
// delay from it.
GameCentre::GameCentre(Server& server) : server_(server) {
    const int64_t now = server.unixSeconds();
    dart_.betEnd = now + kBettingSeconds;
    dayNight_.betEnd = now + kBettingSeconds + kDayNightOffset;
    schedule(GC_GAME_TYPE::DART);
    schedule(GC_GAME_TYPE::DAYNIGHT);
}

void GameCentre::schedule(GC_GAME_TYPE type) {
    CentreGame& game = of(type);
    Timers::Handle& timer = type == GC_GAME_TYPE::DART ? dartTimer_ : dayNightTimer_;
    // Leaves one timer at most for each game, so that a round is not decided twice.
    timer.cancel();
    // A round whose end has already passed gets a delay of 0 instead of a negative one.
    const double in = static_cast<double>(std::max<int64_t>(0, game.betEnd - server_.unixSeconds()));
    timer = server_.timers().after(*this, in, [this, type] { decide(type); });
}

void GameCentre::decide(GC_GAME_TYPE type) {
    CentreGame& game = of(type);
    // A stacked outcome is cleared as it is read, so it serves a single round; the next is drawn
    // by chance again.
    const uint8_t outcome =
        game.stacked ? *std::exchange(game.stacked, std::nullopt) : static_cast<uint8_t>(server_.random().range(1, 3));
    const int32_t decided = game.game;
    game.decided.emplace_back(decided, outcome);
    keepNewest(game.decided, kDecidedKept);
    // Bets are paid as the game is decided, whoever watches.
    for (auto& [id, bets] : game.bets) {
        // Looking at the last bet is enough: bet() appends in round order and takes one bet a
        // round from each account. The list may be empty, because push() creates one for a watcher
        // who has not bet.
        if (bets.empty() || bets.back().game != decided) continue;
        CentreGame::Bet& bet = bets.back();
        bet.outcome = outcome;
        Account* account = server_.accounts().find(id);
        if (!account) continue;
        // The stake was taken when the bet was placed, so a loss needs no further payment.
        // Outcomes other than 1 and 2 pay nobody, as those are the only sides that bet() accepts.
        if (bet.side == outcome) {
            bet.won = bet.stake * kPayFactor;
            account->earn(bet.kind, bet.won);
        }
        // Read after the payment, so that it includes the winnings. The kind is known to have a
        // balance, since bet() lets only chip kinds through.
        bet.balanceAfter = *account->balance(bet.kind);
    }
    // The round moves on before the push, which reads the next number and end time from the game.
    // After round 7 the message says 7 was decided and 8 is next, which is why the old number was
    // copied first.
    ++game.game;
    game.betEnd = server_.unixSeconds() + kBettingSeconds;
    if (type == GC_GAME_TYPE::DART) {
        push<SC_GC_DART_GAME_RESULT>(game, decided, outcome);
    } else {
        push<SC_GC_DAYNIGHT_GAME_RESULT>(game, decided, outcome);
    }
    schedule(type);
}

template <class Result>
void GameCentre::push(CentreGame& game, int32_t decided, uint8_t outcome) {
    // Must come before the loop, which follows each reference and asks the session for its
    // account.
    std::erase_if(watching_, [](const Ref<Session>& session) { return !session || !session->loggedIn(); });
    for (const Ref<Session>& session : watching_) {
        Result result{.GameSeq_ = decided,
                      .ADDTIME_ = 0,
                      .SpinSec_ = kSpinSeconds,
                      .GameResult_ = static_cast<decltype(Result{}.GameResult_)>(outcome),
                      .NextGameSeq_ = game.game,
                      .NextUnixBetEnd_ = game.betEnd};
        const auto& bets = game.bets[session->account().id];
        // A watcher whose last bet was on an earlier round gets the result without bet data.
        if (!bets.empty() && bets.back().game == decided) {
            result.BetData_[0] = clientBet<std::decay_t<decltype(result.BetData_[0])>>(bets.back());
        }
        session->send(result);
    }
}

void GameCentre::openPanel(Session& session, bool open) {
    // Removing the session first serves both cases: closing needs nothing more, and opening twice
    // does not make it receive each result twice. Sessions that are gone are cleared out as well.
    std::erase_if(watching_, [&session](const Ref<Session>& held) { return !held || held.get() == &session; });
    if (open) watching_.emplace_back(&session);
}

// The status is always BETTING, because decide() opens the next round in the same step that ends
// the last. The player's own bet is added only if it is on the round now open.
template <class Info>
Info GameCentre::infoOf(Session& session, GC_GAME_TYPE type) {
    const CentreGame& game = of(type);
    Info info{.OnOff_ = 1,
              .Status_ = DAYNIGHT_GAME_STATUS::BETTING,
              .GameSeq_ = game.game,
              .UnixBetEnd_ = game.betEnd,
              .UnixSpinStart_ = game.betEnd,
              .ADDTIME_ = 0,
              .SpinSec_ = kSpinSeconds,
              .MinBet_ = kMinBet,
              .MaxBet_ = kMaxBet};
    const auto found = game.bets.find(session.account().id);
    if (found != game.bets.end() && !found->second.empty() && found->second.back().game == game.game) {
        info.BetData_[0] = clientBet<std::decay_t<decltype(info.BetData_[0])>>(found->second.back());
    }
    return info;
}

// The reply repeats the request and gives the balance before and after, so a refusal shows two
// equal amounts.
template <class Reply, class Request>
Reply GameCentre::bet(Session& session, const Request& request, GC_GAME_TYPE type) {
    CentreGame& game = of(type);
    Account& account = session.account();
    Reply reply{.GameSeq_ = game.game,
                .BetWhere_ = request.BetWhere_,
                .BetRewardType_ = request.BetRewardType_,
                .BetValue_ = request.BetValue_};
    const bool money = request.BetRewardType_ == REWARD_TYPE::CHIP || request.BetRewardType_ == REWARD_TYPE::CHIP_2;
    // Only the two chip kinds are looked up. Any other kind reports 0 and is refused below, before
    // its balance is needed.
    const int64_t before = money ? *account.balance(request.BetRewardType_) : 0;
    auto& bets = game.bets[account.id];
    const uint8_t side = static_cast<uint8_t>(request.BetWhere_);
    // The checks stop at the first that fails. pay() has to be the last, since it takes the money:
    // a refusal after it would cost the player the stake.
    GC_BET_RESULT result = GC_BET_RESULT::SUCCEED;
    // The end itself is too late: with betEnd at 1000, a bet at 999 counts and one at 1000 does
    // not, even if the timer has yet to fire.
    if (server_.unixSeconds() >= game.betEnd) {
        result = GC_BET_RESULT::FAILED_TIME;
    } else if (!money || (side != 1 && side != 2) || (!bets.empty() && bets.back().game == game.game)) {
        // Covers a kind that is not chips, a side other than 1 or 2, and a second bet on the same
        // round.
        result = GC_BET_RESULT::FAILED_UNKNOWN;
    } else if (request.BetValue_ < kMinBet) {
        result = GC_BET_RESULT::FAILED_MIN;
    } else if (request.BetValue_ > kMaxBet) {
        result = GC_BET_RESULT::FAILED_MAX;
    } else if (!account.pay(request.BetRewardType_, request.BetValue_)) {
        result = GC_BET_RESULT::FAILED_NOT_ENOUGH_MONEY;
    }
    if (result == GC_BET_RESULT::SUCCEED) {
        bets.push_back({.game = game.game, .side = side, .kind = request.BetRewardType_, .stake = request.BetValue_});
        keepNewest(bets, kBetsKept);
    }
    reply.Result_ = result;
    reply.BeforeValue_ = before;
    // The true balance, refused or not.
    reply.AfterValue_ = money ? *account.balance(request.BetRewardType_) : 0;
    return reply;
}

// Gives the rounds after the one the client names, oldest first. If they do not all fit, the
// newest are kept: with rounds 1 to 12 decided, after at 0 and room for 10, from is 2 and the
// reply holds 3 to 12.
template <class Reply>
Reply GameCentre::history(GC_GAME_TYPE type, int32_t after) {
    Reply reply{};
    const CentreGame& game = of(type);
    std::vector<std::pair<int32_t, uint8_t>> newer;
    for (const auto& decided : game.decided) {
        if (decided.first > after) newer.push_back(decided);
    }
    const size_t count = std::min(newer.size(), reply.History_.size());
    const size_t from = newer.size() - count;
    using Side = decltype(reply.History_[0].ResultType_);
    for (size_t i = 0; i < count; ++i) {
        reply.History_[i] = {.GameSeq_ = newer[from + i].first,
                             .ResultType_ = static_cast<Side>(newer[from + i].second)};
    }
    return reply;
}

template <class Reply>
Reply GameCentre::betHistory(Session& session, GC_GAME_TYPE type, int32_t after) {
    Reply reply{};
    const auto& bets = of(type).bets[session.account().id];
    size_t slot = 0;
    // Newer first; an undecided bet is not history yet.
    for (auto bet = bets.rbegin(); bet != bets.rend() && slot < reply.BetHistory_.size(); ++bet) {
        // Rounds only get older from here, so the search can end. With bets on 3, 5 and 8, after
        // at 3 and round 8 still open, 8 is skipped, 5 is given and 3 ends the loop.
        if (bet->game <= after) break;
        if (bet->outcome == 0) continue;
        reply.BetHistory_[slot++] = clientBet<std::decay_t<decltype(reply.BetHistory_[0])>>(*bet);
    }
    return reply;
}

// The handlers share one GameCentre by reference. Dart and day-night replies are different types,
// so the game in a request has to be matched to a template argument here; a request that names
// another game gets no reply.
void installGameCentre(Server& server) {
    GameCentre& centre = server.domain<GameCentre>();
    // The list of games is told only when asked: the window hides its game views at each one.
    server.on<CS_REQ_GC_INFO>([](Session& session) {
        // Starts with every entry at 0, so games not switched on below are reported as off.
        SC_RST_GC_INFO info{};
        info.OnOff_[toInt(GC_GAME_TYPE::DAYNIGHT)] = 1;
        info.OnOff_[toInt(GC_GAME_TYPE::DART)] = 1;
        session.send(info);
    });
    server.on<CS_REQ_GC_PANEL_OPEN_CLOSE>([&centre](Session& session, const CS_REQ_GC_PANEL_OPEN_CLOSE& request) {
        centre.openPanel(session, request.Action_ == GC_GAME_PANEL_OPEN_CLOSE::OPEN);
    });
    server.on<CS_REQ_GC_GAMEINFO>([&centre](Session& session, const CS_REQ_GC_GAMEINFO& request) {
        if (request.GameType_ == GC_GAME_TYPE::DART) {
            session.send(centre.infoOf<SC_GC_DART_INFO>(session, GC_GAME_TYPE::DART));
        } else if (request.GameType_ == GC_GAME_TYPE::DAYNIGHT) {
            session.send(centre.infoOf<SC_GC_DAYNIGHT_INFO>(session, GC_GAME_TYPE::DAYNIGHT));
        }
    });
    server.on<CS_REQ_GC_DART_BET>([&centre](Session& session, const CS_REQ_GC_DART_BET& request) {
        session.send(centre.bet<SC_RST_GC_DART_BET>(session, request, GC_GAME_TYPE::DART));
    });
    server.on<CS_REQ_GC_DAYNIGHT_BET>([&centre](Session& session, const CS_REQ_GC_DAYNIGHT_BET& request) {
        session.send(centre.bet<SC_RST_GC_DAYNIGHT_BET>(session, request, GC_GAME_TYPE::DAYNIGHT));
    });
    server.on<CS_REQ_GC_GAMEHISTORY>([&centre](Session& session, const CS_REQ_GC_GAMEHISTORY& request) {
        if (request.GameType_ == GC_GAME_TYPE::DART) {
            session.send(centre.history<SC_GC_DART_HISTORY>(GC_GAME_TYPE::DART, request.GameSeq_));
        } else if (request.GameType_ == GC_GAME_TYPE::DAYNIGHT) {
            session.send(centre.history<SC_GC_DAYNIGHT_HISTORY>(GC_GAME_TYPE::DAYNIGHT, request.GameSeq_));
        }
    });
    server.on<CS_REQ_GC_BETHISTORY>([&centre](Session& session, const CS_REQ_GC_BETHISTORY& request) {
        if (request.GameType_ == GC_GAME_TYPE::DART) {
            session.send(centre.betHistory<SC_GC_DART_BET_HISTORY>(session, GC_GAME_TYPE::DART, request.GameSeq_));
        } else if (request.GameType_ == GC_GAME_TYPE::DAYNIGHT) {
            session.send(
                centre.betHistory<SC_GC_DAYNIGHT_BET_HISTORY>(session, GC_GAME_TYPE::DAYNIGHT, request.GameSeq_));
        }
    });
}

}  // namespace zelk::practice
