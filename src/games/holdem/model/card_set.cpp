/*
 * Turns card text into a bit mask, taking a rank and then a suit for each card. Both helpers
 * shorten the same view from the front, so the order of the calls decides which letter each one
 * reads.
 */
#include "games/holdem/model/card_set.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

namespace zelk::odds {
namespace {

constexpr std::string_view kTen = "10";

// Takes the first letter off the text and returns its place in the alphabet, or -1.
int takeLetter(std::string_view& text, std::string_view alphabet) {
    if (text.empty()) return -1;
    // std::toupper is undefined for negative values, which a plain char can hold, hence the cast.
    const size_t place = alphabet.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text.front()))));
    text.remove_prefix(1);
    return place == std::string_view::npos ? -1 : static_cast<int>(place);
}

int takeRank(std::string_view& text) {
    if (!text.starts_with(kTen)) return takeLetter(text, kRankLetters);
    text.remove_prefix(kTen.size());
    return static_cast<int>(kRankLetters.find('T'));
}

}  // namespace

CardSet parseCards(std::string_view text) {
    CardSet cards = 0;
    for (std::string_view rest = text; !rest.empty();) {
        if (rest.front() == ' ') {
            rest.remove_prefix(1);
            continue;
        }
        // "Kh" gives rank 11 and suit 2, so bit 2 * 16 + 11 = 43.
        const int rank = takeRank(rest);
        const int suit = takeLetter(rest, kSuitLetters);
        // Must come before cardAt, where a -1 could make the shift negative.
        if (rank < 0 || suit < 0) throw std::invalid_argument(fmt::format("\"{}\" is not a list of cards", text));
        if ((cards & cardAt(rank, suit)) != 0) throw std::invalid_argument(fmt::format("\"{}\" repeats a card", text));
        cards |= cardAt(rank, suit);
    }
    return cards;
}

}  // namespace zelk::odds
