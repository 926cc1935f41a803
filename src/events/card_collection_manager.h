#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "events/protocol/card_collection_records.h"
#include "foundation/base_singleton.h"

namespace zelk {

// The event in which players collect a deck of cards and a joker. The server holds the collection; this keeps the
// player's counts, marks the cards that came since the book was last closed, and the cards of the player whose profile
// is open. It lives for the whole run.
class CardCollectionManager : public BaseSingleton<CardCollectionManager> {
public:
    CardCollectionManager();

    bool isUse() const { return SC_RST_CARD_COLLECTION_INFO_.IsUse_ != 0; }
    // The share of the 52 deck cards collected, in percent: the player's, and the shown player's. The joker counts
    // above the deck, so a full collection reads more than 100.
    float GetGageValue() const { return gaugeOf(SC_RST_CARD_COLLECTION_INFO_.Card_Count_); }
    float GetGageValue_User() const { return gaugeOf(SC_RST_CARD_COLLECTION_INFO_USER_.Card_Count_); }
    static int GetCollectCardKindCount(const CardCounts& pCardCnt);
    static int GetCardCount(const CardCounts& pCardCnt);
    // All the cards of the player's record, or of the shown player's.
    int64_t GetCardCount(bool own) const {
        return GetCardCount(own ? SC_RST_CARD_COLLECTION_INFO_.Card_Count_
                                : SC_RST_CARD_COLLECTION_INFO_USER_.Card_Count_);
    }

    void InitNewCardCheck();
    // Marks each card of which the record holds more than the kept one; the number of marked cards.
    int CheckNewCard(const SC_RST_CARD_COLLECTION_INFO& record);
    bool isNewCard(int card) const {
        return card >= 0 && card < DEFINE_VAL::CARD_COLLECTION_CARD_MAX && IsNewCard_[card];
    }

    void Receive_CardCollection_Info(const SC_RST_CARD_COLLECTION_INFO& record);
    void Receive_CardCollection_Add(const SC_RST_CARD_COLLECTION_ADD& record);
    // The cards of the player whose profile is open, one of each number listed; numbers outside the collection are
    // left out.
    void setShownUser(const std::vector<int32_t>& cards);

    bool IsLoaded = false;
    int32_t NewCardNum_ = 0;
    std::array<bool, DEFINE_VAL::CARD_COLLECTION_CARD_MAX> IsNewCard_{};
    SC_RST_CARD_COLLECTION_INFO SC_RST_CARD_COLLECTION_INFO_{};
    SC_RST_CARD_COLLECTION_INFO SC_RST_CARD_COLLECTION_INFO_USER_{};

private:
    static float gaugeOf(const CardCounts& counts);
};

}  // namespace zelk
