#pragma once

#include <cstdint>
#include <map>

#include "games/blackjack/protocol/blackjack_types.h"

namespace zelk {

// One round of the shoe. A score is a hand's total, or GAME_HISTORY_BJ's kNotPlayed or kBlackjack.
struct ScoreInfo_BJ {
    int64_t GameIndex_ = 0;  // from 1
    uint8_t Dealer_ = 0;
    uint8_t Player_1_ = 0;
    uint8_t Player_2_ = 0;
    uint8_t Player_3_ = 0;
};

// By game index.
using ScoreInfoList_BJ = std::map<int64_t, ScoreInfo_BJ>;

// The rounds of a history as the server sends it.
ScoreInfoList_BJ scoreColumnsOf(const GAME_HISTORY_BJ& dealer, const PerBlackjackSeat<GAME_HISTORY_BJ>& players);

enum class ScoreMark_BJ : uint8_t { Blackjack, Win, Push, Lose, Bust, None };

// How a seat fared, as the scoreboard tells it: a dealer's blackjack beats every seat, one with a blackjack too.
ScoreMark_BJ scoreMarkOf(uint8_t dealer, uint8_t player);

// The rounds of the current shoe, at either Blackjack table. The table's scoreboard holds it, and so it goes with the
// table.
class ScoreInfoManager_BJ {
public:
    // Replaces a round of the same index.
    void AddScoreInfo(const ScoreInfo_BJ& round);
    // As the round after the last one added.
    void AddScoreInfo(uint8_t Dealer, uint8_t Player_1, uint8_t Player_2, uint8_t Player_3);
    void Clear();
    const ScoreInfoList_BJ& GetList() const { return ScoreInfoList_; }

    // Of the last round added.
    int64_t GameIndex_ = 0;

private:
    ScoreInfoList_BJ ScoreInfoList_;
};

}  // namespace zelk
