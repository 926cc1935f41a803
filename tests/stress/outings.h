#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "journeys/login_fixture.h"

namespace zelk::test {

// A stretch of ordinary play that goes the same way every time, for a fault to fall into at any of its moments.
struct Outing {
    std::string name;
    JourneyOptions options;
    // From a client that has not had a frame to where the outing begins. No fault falls into this.
    std::function<void(Journey&)> prepare = [](Journey&) {};
    std::function<void(Journey&)> play;
    // What the player does outside the game once a fault has struck, such as opening a mailed link.
    std::function<void(Journey&)> meanwhile = [](Journey&) {};

    // Plays until `struck` holds after a frame; false when it never did.
    bool playUntil(Journey& game, const std::function<bool()>& struck) const;

    friend void PrintTo(const Outing& outing, std::ostream* out) { *out << outing.name; }
};

// A first visit and a later one, to the lobby; and the other routes, as far as they differ.
std::vector<Outing> loginOutings();
// For every table that has a scene, with others and alone: sitting down, a round and leaving.
std::vector<Outing> tableOutings();
// Rounds from a stacked shoe, into the states that one ordinary round does not reach; part of the table outings.
std::vector<Outing> stackedTableOutings();
// Plays a round at the current table, by its buttons or its timers, until it is counted and the table may be left.
void playRound(Journey& game);
// What a player does with an account besides logging in.
std::vector<Outing> accountOutings();
// The routes that make an account through a sign-in service or the e-mail form, the nickname taken at first.
std::vector<Outing> signUpOutings();
// Errands in the lobby's windows that move money: purchases, a reward, a mini game's spin, a war turn.
std::vector<Outing> windowOutings();
// Errands that ask the web server for what the others never do: the privacy page, a profile, the log.
std::vector<Outing> webErrandOutings();

// The player must come to a lobby that works, as `account` if that is given, with the money that the server has.
void expectBackInTheGame(Journey& game, const std::string& account = {});

// The numbers below `count`: all of them in the full form, else that many, chosen by the seed and the name of the test.
std::vector<size_t> casesToTry(size_t count, int brief);

}  // namespace zelk::test
