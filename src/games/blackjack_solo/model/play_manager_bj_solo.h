#pragma once

#include "games/blackjack/model/blackjack_model.h"
#include "games/blackjack_solo/protocol/blackjack_solo_records.h"

namespace zelk {

// The solo Blackjack table: all three boxes are the player's, and only the seat record at MySeatIndex_ is real.
class PlayManager_BJ_SOLO : public BlackjackModel {
public:
    void keep(TableKeepsake& kept) const override;
    // The solo sync carries no family tag, so the caller gives the player's own.
    void Sync(const SC_BJ_SOLO_TABLE_SYNC_DATA& sync, const FAMILY_REGI_INFO& ownFamily);

    bool isOwnBox(int) const override { return true; }
    int64_t GetBeforeTotalBet() const override;
    // As the bet and deal requests carry them.
    BoxStakes stakes() const;

private:
    void recall(const TableKeepsake& kept) override;
};

}  // namespace zelk
