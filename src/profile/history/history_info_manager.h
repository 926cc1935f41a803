/*
 * Holds one ring of past results for each of five card games and gives read access to them.
 * LoadHistory fills the rings from storage, the AddGame methods put new results in, and windows
 * read them by slot, by key or as whole rings. Everything handed out is const, so entries are
 * added only through this class.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "foundation/base_singleton.h"
#include "games/badugi/protocol/badugi_card.h"
#include "profile/history/history_ring.h"

namespace zelk {

// The player's last results at each card game. They belong to the device, not to an account.
class HistoryInfoManager : public BaseSingleton<HistoryInfoManager> {
public:
    // Once a run.
    void LoadHistory();

    // A Baccarat game that is known already is not added again. HistoryData::GetCardString writes a side's cards.
    void AddGame(int64_t Seq, int64_t BetChip, int64_t GetChip, std::string PlayerCard, std::string BankerCard);
    // The hands are point totals as text, not card digits, and no check for a known game is made.
    void AddGame_BJ(int64_t Seq, int64_t BetChip, int64_t GetChip, std::string PlayerHand1, std::string PlayerHand2,
                    std::string DealerHand);
    // The cards are turned into text during the call, so the span need not outlive it. The same
    // holds for the two methods below.
    void AddGame_PK(int64_t Seq, int64_t BetChip, int64_t GetChip, std::span<const PlayingCard> pCards);
    void AddGame_BD(int64_t Seq, int64_t BetChip, int64_t GetChip, std::span<const BD_GAMECARD> pCards);
    // The two lists are stored as one run of cards, the hand first, with no mark of where it ends.
    void AddGame_HD(int64_t Seq, int64_t BetChip, int64_t GetChip, std::span<const PlayingCard> pCards_Hand,
                    std::span<const PlayingCard> pCards);

    // By ring slot.
    const auto& GetList_BC() const { return HistoryList_.bySlot(); }
    const auto& GetList_BJ() const { return HistoryList_BJ_.bySlot(); }
    const auto& GetList_PK() const { return HistoryList_PK_.bySlot(); }
    const auto& GetList_BD() const { return HistoryList_BD_.bySlot(); }
    const auto& GetList_HD() const { return HistoryList_HD_.bySlot(); }

    // The rings, for the order of their entries.
    const HistoryRing<HistoryData>& ring_BC() const { return HistoryList_; }
    const HistoryRing<HistoryData_BJ>& ring_BJ() const { return HistoryList_BJ_; }
    const HistoryRing<HistoryData_PK>& ring_PK() const { return HistoryList_PK_; }
    // HistoryData_BD and HistoryData_HD are other names for HistoryData_PK, so these three rings
    // have one and the same type. The compiler will not notice if one is passed where another is
    // meant.
    const HistoryRing<HistoryData_BD>& ring_BD() const { return HistoryList_BD_; }
    const HistoryRing<HistoryData_HD>& ring_HD() const { return HistoryList_HD_; }

    const HistoryData* GetHistoryData_BC(int64_t Key) const { return HistoryList_.at(Key); }
    const HistoryData_BJ* GetHistoryData_BJ(int64_t Key) const { return HistoryList_BJ_.at(Key); }
    const HistoryData_PK* GetHistoryData_PK(int64_t Key) const { return HistoryList_PK_.at(Key); }
    const HistoryData_BD* GetHistoryData_BD(int64_t Key) const { return HistoryList_BD_.at(Key); }
    const HistoryData_HD* GetHistoryData_HD(int64_t Key) const { return HistoryList_HD_.at(Key); }

    // Looks at Baccarat games only; a number from another game is not found here.
    bool FindGameData_ByGameSeq(int64_t GameSeq) const;

private:
    // Nothing sets this back, so the rings are read once and then stay in memory for the rest of
    // the run, across changes of account.
    bool bLoaded_ = false;
    HistoryRing<HistoryData> HistoryList_{"History_BC"};
    HistoryRing<HistoryData_BJ> HistoryList_BJ_{"History_BJ"};
    // This ring and the next two share an entry type, so the name given here is all that sets them
    // apart. Each ring needs a name of its own, and changing one would part it from what was
    // stored under the old name.
    HistoryRing<HistoryData_PK> HistoryList_PK_{"History_PK"};
    HistoryRing<HistoryData_BD> HistoryList_BD_{"History_BD"};
    HistoryRing<HistoryData_HD> HistoryList_HD_{"History_HD"};
};

}  // namespace zelk
