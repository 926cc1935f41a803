/*
 * Keeps the card counts the server sends and works out which cards are new. A full record is
 * compared with the kept one before it replaces it; an added card changes the kept counts directly
 * and is marked at once. IsLoaded says whether there is a baseline to compare with: logging out
 * clears it, so the first record after a login marks nothing.
 */
#include "events/card_collection_manager.h"

#include <algorithm>
#include <numeric>

#include "foundation/app_signals.h"
#include "net/command.h"

namespace zelk {
namespace {

constexpr int kDeckCards = 52;

using CollectionManager = CardCollectionManager;
using Execute_SC_RST_CARD_COLLECTION_INFO =
    Command<SC_RST_CARD_COLLECTION_INFO, &CollectionManager::Receive_CardCollection_Info>;
using Execute_SC_RST_CARD_COLLECTION_ADD =
    Command<SC_RST_CARD_COLLECTION_ADD, &CollectionManager::Receive_CardCollection_Add>;

}  // namespace

RouteTable cardCollectionRoutes() {
    return routesOf<Execute_SC_RST_CARD_COLLECTION_INFO, Execute_SC_RST_CARD_COLLECTION_ADD>();
}

void SendFunctions::ETC2_Send_Req_CardCollection_Info() {
    SendPacket(CS_REQ_CARD_COLLECTION_INFO{});
}

CardCollectionManager::CardCollectionManager() {
    // The next account must not see this one's marks.
    appSignals().loggedOut.connect(this, [this] {
        // The counts themselves stay until the next record overwrites them; with this false, they
        // are not compared with it.
        IsLoaded = false;
        InitNewCardCheck();
    });
}

int CardCollectionManager::GetCollectCardKindCount(const CardCounts& pCardCnt) {
    return static_cast<int>(std::ranges::count_if(pCardCnt, [](uint8_t count) { return count != 0; }));
}

int CardCollectionManager::GetCardCount(const CardCounts& pCardCnt) {
    return std::accumulate(pCardCnt.begin(), pCardCnt.end(), 0);
}

float CardCollectionManager::gaugeOf(const CardCounts& counts) {
    // Multiplied as integers, divided as float: 26 kinds give 50, 53 give about 101.9.
    return static_cast<float>(GetCollectCardKindCount(counts) * 100) / kDeckCards;
}

void CardCollectionManager::InitNewCardCheck() {
    NewCardNum_ = 0;
    IsNewCard_.fill(false);
}

int CardCollectionManager::CheckNewCard(const SC_RST_CARD_COLLECTION_INFO& record) {
    for (int card = 0; card < DEFINE_VAL::CARD_COLLECTION_CARD_MAX; ++card) {
        if (record.Card_Count_[card] > SC_RST_CARD_COLLECTION_INFO_.Card_Count_[card]) IsNewCard_[card] = true;
    }
    // Marks from earlier records count too, until InitNewCardCheck clears them; three more copies
    // of one card count as one.
    return static_cast<int>(std::ranges::count(IsNewCard_, true));
}

void CardCollectionManager::Receive_CardCollection_Info(const SC_RST_CARD_COLLECTION_INFO& record) {
    if (!IsLoaded) {
        IsLoaded = true;
        InitNewCardCheck();
    } else {
        NewCardNum_ = CheckNewCard(record);
    }
    // Comes after CheckNewCard, which needs the old counts: stored first, the record would be
    // compared with itself.
    SC_RST_CARD_COLLECTION_INFO_ = record;
}

void CardCollectionManager::Receive_CardCollection_Add(const SC_RST_CARD_COLLECTION_ADD& record) {
    if (record.Card_Number_ >= DEFINE_VAL::CARD_COLLECTION_CARD_MAX) return;
    uint8_t& count = SC_RST_CARD_COLLECTION_INFO_.Card_Count_[record.Card_Number_];
    count = static_cast<uint8_t>(count + record.Card_Count_);
    IsNewCard_[record.Card_Number_] = true;
    NewCardNum_ += record.Card_Count_;
}

void CardCollectionManager::setShownUser(const std::vector<int32_t>& cards) {
    // Emptied first, so that the cards of the player shown before do not linger.
    SC_RST_CARD_COLLECTION_INFO_USER_ = {};
    for (const int32_t card : cards) {
        if (card >= 0 && card < DEFINE_VAL::CARD_COLLECTION_CARD_MAX)
            SC_RST_CARD_COLLECTION_INFO_USER_.Card_Count_[card] = 1;
    }
}

}  // namespace zelk
