#pragma once

#include "games/blackjack/model/blackjack_model.h"
#include "games/blackjack/protocol/blackjack_lobby_records.h"
#include "games/common/banked_table.h"

namespace zelk {

class InGameControls_BJ;
class InGameUI_BJ;

// What the shared and the solo Blackjack table have in common, which is nearly everything.
class BlackjackTable : public BankedTable {
public:
    // Screen positions.
    static constexpr int kOwnPlace = 1;
    static constexpr int kDealerPlace = 3;

    // Empty outside the two scenes.
    static Ref<BlackjackTable> current() { return dynamic_cast<BlackjackTable*>(ActiveTable::current()); }

    bool isSolo() const { return game() == GAME_TYPE::BLACKJACK_SOLO; }
    BlackjackModel& model() const { return model_; }
    const TABLE_INFO_BJ& room() const { return room_; }
    using CardTable::placeOf;
    // The seat or box at a screen position.
    int seatAt(int place) const {
        return (place - kOwnPlace + model_.MySeatIndex_ + DEFINE_VAL::SEAT_COUNT_BJ) % DEFINE_VAL::SEAT_COUNT_BJ;
    }

    // Draws the model's stakes and sends them: as they stand, or to end the player's betting.
    void SendBet(bool isDeal, BET_TYPE BetType);
    // With a stake on the table both clear it; with none they repeat or double the last round's.
    void ClearSameBet();
    void DoubleBet();
    // For the hand whose turn it is.
    virtual void sendAction(ACTION_BJ action) = 0;
    using ShuffleRequest = void (*)(bool isShuffleAll);
    virtual ShuffleRequest shuffleRequest() const = 0;

    // Adds a round's net to what the player has won at this table.
    void SetRvenue(int64_t value);
    void OnBTN_Advice();
    void OnBTN_FreeChip();
    void ShowRefill();

    Ref<InGameControls_BJ> InGameControls_BJ_;
    Ref<InGameUI_BJ> InGameUI_BJ_;

protected:
    BlackjackTable(TableTraits traits, BlackjackModel& model) : BankedTable(traits), model_(model) {}

private:
    BlackjackModel& model_;
    TABLE_INFO_BJ room_;
};

}  // namespace zelk
