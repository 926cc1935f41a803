/*
 * Turns the results of finished games into history entries and adds each to the ring of its game.
 * The poker kinds go through handOf, which writes the cards as digits, while Baccarat and
 * Blackjack arrive as finished strings.
 */
#include "profile/history/history_info_manager.h"

#include <algorithm>

namespace zelk {
namespace {

HistoryData_PK handOf(HistoryEntry game, const auto&... cardLists) {
    // Counts and joins the lists in the order given: two own cards and five shared ones give a
    // count of 7 and 28 digits. GameTime_ is left at 0 here.
    return {game, static_cast<int32_t>((cardLists.size() + ...)), (HistoryEntry::GetCardString(cardLists) + ...)};
}

}  // namespace

void HistoryInfoManager::LoadHistory() {
    if (bLoaded_) return;
    HistoryList_.load();
    HistoryList_BJ_.load();
    HistoryList_PK_.load();
    HistoryList_BD_.load();
    HistoryList_HD_.load();
    // Set only after all five rings have loaded, so that later calls return at once.
    bLoaded_ = true;
}

void HistoryInfoManager::AddGame(int64_t Seq, int64_t BetChip, int64_t GetChip, std::string PlayerCard,
                                 std::string BankerCard) {
    // Only games in the ring are found, so saved ones count only after LoadHistory.
    if (FindGameData_ByGameSeq(Seq)) return;
    HistoryList_.add({{Seq, BetChip, GetChip}, std::move(PlayerCard), std::move(BankerCard)});
}

void HistoryInfoManager::AddGame_BJ(int64_t Seq, int64_t BetChip, int64_t GetChip, std::string PlayerHand1,
                                    std::string PlayerHand2, std::string DealerHand) {
    HistoryList_BJ_.add(
        {{Seq, BetChip, GetChip}, std::move(PlayerHand1), std::move(PlayerHand2), std::move(DealerHand)});
}

void HistoryInfoManager::AddGame_PK(int64_t Seq, int64_t BetChip, int64_t GetChip,
                                    std::span<const PlayingCard> pCards) {
    HistoryList_PK_.add(handOf({Seq, BetChip, GetChip}, pCards));
}

void HistoryInfoManager::AddGame_BD(int64_t Seq, int64_t BetChip, int64_t GetChip,
                                    std::span<const BD_GAMECARD> pCards) {
    HistoryList_BD_.add(handOf({Seq, BetChip, GetChip}, pCards));
}

void HistoryInfoManager::AddGame_HD(int64_t Seq, int64_t BetChip, int64_t GetChip,
                                    std::span<const PlayingCard> pCards_Hand, std::span<const PlayingCard> pCards) {
    // The player's own cards must come first, since readers tell them from the community cards by
    // position alone.
    HistoryList_HD_.add(handOf({Seq, BetChip, GetChip}, pCards_Hand, pCards));
}

bool HistoryInfoManager::FindGameData_ByGameSeq(int64_t GameSeq) const {
    // Walks through the whole Baccarat ring; the slots are not keyed by game number.
    return std::ranges::any_of(GetList_BC(), [GameSeq](const auto& slot) { return slot.second.Seq_ == GameSeq; });
}

}  // namespace zelk
