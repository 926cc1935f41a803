#pragma once

#include "games/baccarat/protocol/baccarat_types.h"
#include "net/active_table.h"

namespace zelk {

class PlayManager;

// What the cards, chips and buttons on a Baccarat table ask of its controller, which they reach as
// openTable<TableHost>().
class TableHost {
public:
    virtual ~TableHost() = default;

    // The table's play model, which its controller owns.
    virtual PlayManager& play() = 0;
    virtual const PlayManager& play() const = 0;

    virtual bool IsSubPanelShowing() const = 0;
    virtual void OpenUpCard(bool bMyOpen, CARD_STATE card_state, CARD_POSITION card_pos, const SqueezeVector& pos,
                            const SqueezeVector& rot) = 0;
    virtual void OpenCard(int nWhere) = 0;
    virtual void AniClearSame(bool showclear) = 0;
    virtual void ShowFingerHand() = 0;
    virtual void BettingFromUI(BET_AREA area, int64_t chips) = 0;
    virtual void Cancel_BetAmount(BET_AREA area) = 0;
};

}  // namespace zelk
