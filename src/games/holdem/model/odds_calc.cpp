/*
 * Turns card text into percentages by parsing it into masks, running a count over them and
 * converting the outcome to a float. The rate functions do this inside orFallback, which logs a
 * standard exception and returns zeros instead. Parsing therefore belongs inside the lambdas,
 * since a throw outside them would reach the caller.
 */
#include "games/holdem/model/odds_calc.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "games/holdem/model/hand_odds.h"
#include "games/holdem/model/starting_hands.h"

namespace zelk {
namespace {

constexpr int kFlopSize = 3;

// The cards come from the server, so a bad one must not end the caller's sequence.
template <class Result, class Compute>
Result orFallback(Result fallback, const Compute& compute) {
    // std::invalid_argument derives from std::exception, so its handler has to stay first for its
    // message to be logged.
    try {
        return compute();
    } catch (const std::invalid_argument& error) {
        log::warning("Unable to process: {}.", error.what());
    } catch (const std::exception&) {
        log::warning("Unable to process: Please check pocket, board, and dead card definitions for errors.");
    }
    return fallback;
}

}  // namespace

float OddsCalc::GetScore_PocketHand169TYpe(std::string_view card) {
    return orFallback(0.0F, [&] {
        constexpr int kWeakest = odds::kStartingHandCount - 1;
        // Index 0 scores 100 and kWeakest scores 0. The cast comes before the division, which
        // would otherwise drop the fraction.
        return static_cast<float>(kWeakest - odds::startingHandIndex(odds::parseCards(card))) / kWeakest * 100;
    });
}

float OddsCalc::GetWinRate_Without_Player(std::string_view myCards, std::string_view boardCards) {
    return orFallback(0.0F, [&] {
        const odds::CardSet board = odds::parseCards(boardCards);
        // A shorter board would take many frames to count.
        if (std::popcount(board) < kFlopSize) throw std::invalid_argument("the board has no flop");
        return static_cast<float>(odds::countAgainstOneHand(odds::parseCards(myCards), board).winPercent());
    });
}

float OddsCalc::GetWinRate_Against_Players(std::string_view myCards, std::string_view boardCards, int players) {
    // Enough deals to come within a point of the true chance, and few enough for one frame.
    constexpr int kDeals = 20'000;
    return orFallback(0.0F, [&] {
        const odds::CardSet board = odds::parseCards(boardCards);
        if (std::popcount(board) < kFlopSize) throw std::invalid_argument("the board has no flop");
        const odds::CardSet hand = odds::parseCards(myCards);
        // The seed comes from the masks, not the text, so "As Ks" and "ksas" get the same deals.
        return static_cast<float>(
            odds::countAgainstHands(hand, board, players, kDeals, hand ^ (board << 1)).winPercent());
    });
}

std::vector<float> OddsCalc::Holdem_OddsCalc(std::span<const std::string> pUserCard, std::string_view pDeadCard,
                                             std::string_view pTableCard) {
    // The fallback also has one entry per seat, so callers can index the result by seat even after
    // a failure.
    return orFallback(std::vector<float>(pUserCard.size()), [&] {
        std::vector<size_t> seats;
        std::vector<odds::CardSet> hands;
        for (size_t seat = 0; seat < pUserCard.size(); ++seat) {
            // An empty text would parse to a hand of no cards, which countShowdowns rejects, and
            // every seat would then rate 0.
            if (pUserCard[seat].empty()) continue;
            seats.push_back(seat);
            hands.push_back(odds::parseCards(pUserCard[seat]));
        }

        const auto outcomes = odds::countShowdowns(hands, odds::parseCards(pTableCard), odds::parseCards(pDeadCard));
        std::vector<float> rates(pUserCard.size());
        // With seat 1 of three empty, seats is {0, 2}, so outcomes[1] goes to rates[2] and
        // rates[1] stays 0.
        for (size_t i = 0; i < seats.size(); ++i) rates[seats[i]] = static_cast<float>(outcomes[i].winPercent());
        return rates;
    });
}

void OddsCalc::start() {
    // Five known cards leave 47, so this counts 1,081 board completions times 990 opposing hands.
    log::debug("승률:{:.2f}%", GetWinRate_Without_Player("As Ks", "ad Qs 2d"));
}

}  // namespace zelk
