#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "games/common/protocol/playing_card.h"

namespace zelk {

enum class BET_AREA : uint8_t;

// What every finished game records. Each kind of entry is stored as one line of fields between colons.
struct HistoryEntry {
    // The present on the scale of GameTime_: about seconds since the year 1, and good only for differences.
    static int64_t now();

    // Four digits a card: the shape, then the number.
    static std::string GetCardString(const auto& pCards) {
        std::string text;
        for (const PlayingCard& card : pCards) text += cardDigits(card);
        return text;
    }

    int64_t Seq_ = 0;  // the server's number of the game
    int64_t BetMoney_ = 0;
    int64_t GetMoney_ = 0;
    int64_t GameTime_ = 0;

private:
    static std::string cardDigits(const PlayingCard& card);
};

// A game of Baccarat. Each side has three cards, of which the last may be none.
struct HistoryData : HistoryEntry {
    static std::optional<HistoryData> parse(std::string_view line);
    std::string GetStringData() const;
    // Empty for a card that was not drawn or cannot be read.
    std::optional<PlayingCard> GetCard(BET_AREA area, int cardindex) const;

    std::string PlayerCards_;
    std::string BankerCards_;
};

// A game of Blackjack, as point totals; "0" for a hand that does not exist.
struct HistoryData_BJ : HistoryEntry {
    static std::optional<HistoryData_BJ> parse(std::string_view line);
    std::string GetStringData() const;

    std::string PlayerHand1_;
    std::string PlayerHand2_;
    std::string DealerHand_;
};

// A hand of seven-card poker, Badugi or Hold'em, where the community cards follow the player's own.
struct HistoryData_PK : HistoryEntry {
    static std::optional<HistoryData_PK> parse(std::string_view line);
    std::string GetStringData() const;
    std::optional<PlayingCard> GetCard(int cardindex) const;

    int32_t CardCnt_ = 0;
    std::string Cards_;
};
using HistoryData_BD = HistoryData_PK;
using HistoryData_HD = HistoryData_PK;

}  // namespace zelk
