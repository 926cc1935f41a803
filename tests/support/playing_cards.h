#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/protocol/playing_card.h"

namespace zelk::test {

inline constexpr std::string_view kNumberLetters = "-A23456789TJQK";
inline constexpr std::string_view kShapeLetters = "sdhc";

// Reads cards written as "As Td 2c".
template <class Card = PlayingCard>
std::vector<Card> cardsOf(const std::string& text) {
    std::vector<Card> cards;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        Card& card = cards.emplace_back();
        card.Number_ = static_cast<uint8_t>(kNumberLetters.find(word.at(0)));
        card.Shape_ = static_cast<uint8_t>(kShapeLetters.find(word.at(1)));
    }
    return cards;
}

// The other way round; a card that Badugi leaves out gets a star.
template <class Card>
std::string textOf(const std::vector<Card>& cards) {
    std::string text;
    for (const Card& card : cards) {
        if (!text.empty()) text += ' ';
        text += {kNumberLetters.at(card.Number_), kShapeLetters.at(card.Shape_)};
        if constexpr (requires { card.isLeftOut(); }) {
            if (card.isLeftOut()) text += '*';
        }
    }
    return text;
}

}  // namespace zelk::test
