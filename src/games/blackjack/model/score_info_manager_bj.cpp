/*
 * Turns the server's shoe history into rounds keyed by game index, rates a seat's score against
 * the dealer's, and stores the rounds of the current shoe. GameIndex_ follows the last round
 * added, and the overload that takes bare scores numbers its round from there.
 */
#include "games/blackjack/model/score_info_manager_bj.h"

namespace zelk {
namespace {

constexpr uint8_t kHighestTotal = 21;

}  // namespace

ScoreInfoList_BJ scoreColumnsOf(const GAME_HISTORY_BJ& dealer, const PerBlackjackSeat<GAME_HISTORY_BJ>& players) {
    ScoreInfoList_BJ rounds;
    for (int i = 0; i < std::ssize(dealer.Numberlist_); ++i) {
        // A skipped entry leaves a gap and the later rounds keep their numbers: the entry at
        // position 4 is always round 5.
        if (dealer.Numberlist_[i] == GAME_HISTORY_BJ::kNotPlayed) continue;
        rounds[i + 1] = {i + 1, dealer.Numberlist_[i], players[0].Numberlist_[i], players[1].Numberlist_[i],
                         players[2].Numberlist_[i]};
    }
    return rounds;
}

// The order of the tests decides. An empty seat comes first, or a dealer's blackjack would mark it
// as lost. The player's bust comes before the dealer's, so 22 against 23 is Bust, not Win.
ScoreMark_BJ scoreMarkOf(uint8_t dealer, uint8_t player) {
    if (player == GAME_HISTORY_BJ::kNotPlayed) return ScoreMark_BJ::None;
    if (dealer == GAME_HISTORY_BJ::kBlackjack) return ScoreMark_BJ::Lose;
    if (player == GAME_HISTORY_BJ::kBlackjack) return ScoreMark_BJ::Blackjack;
    if (player > kHighestTotal) return ScoreMark_BJ::Bust;
    if (dealer > kHighestTotal || player > dealer) return ScoreMark_BJ::Win;
    return player == dealer ? ScoreMark_BJ::Push : ScoreMark_BJ::Lose;
}

void ScoreInfoManager_BJ::AddScoreInfo(const ScoreInfo_BJ& round) {
    ScoreInfoList_[round.GameIndex_] = round;
    GameIndex_ = round.GameIndex_;
}

void ScoreInfoManager_BJ::AddScoreInfo(uint8_t Dealer, uint8_t Player_1, uint8_t Player_2, uint8_t Player_3) {
    AddScoreInfo({GameIndex_ + 1, Dealer, Player_1, Player_2, Player_3});
}

void ScoreInfoManager_BJ::Clear() {
    ScoreInfoList_.clear();
    // The next round added by its scores alone becomes round 1 again.
    GameIndex_ = 0;
}

}  // namespace zelk
