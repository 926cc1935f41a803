#include "games/badugi/model/pedigree_bd.h"

#include <algorithm>
#include <vector>

namespace zelk {
namespace {

using Cards = std::span<BD_GAMECARD>;

// A mark is the number of the card that pushed this one out, or this where no single card did.
constexpr uint8_t kLeftOut = 204;

// Unmarked copies of the cards whose number occurs more than once: the highest such number, and the other one.
struct PairedCards {
    std::vector<BD_GAMECARD> first;
    std::vector<BD_GAMECARD> second;
};

bool sharesOnlyShape(const BD_GAMECARD& a, const BD_GAMECARD& b) {
    return a.Shape_ == b.Shape_ && a.Number_ != b.Number_;
}

size_t countLeftOut(Cards cards) {
    return std::ranges::count_if(cards, &BD_GAMECARD::isLeftOut);
}

void sortCards(Cards cards, int32_t (*order)(const BD_GAMECARD&, const BD_GAMECARD&)) {
    std::ranges::sort(cards, [order](const BD_GAMECARD& a, const BD_GAMECARD& b) { return order(a, b) < 0; });
}

PairedCards findPairs(Cards hand) {
    PairedCards pairs;
    for (const BD_GAMECARD& card : hand) {
        if (std::ranges::count(hand, card.Number_, &BD_GAMECARD::Number_) < 2) continue;
        const bool isFirst = pairs.first.empty() || pairs.first.front().Number_ == card.Number_;
        (isFirst ? pairs.first : pairs.second).push_back({{card.Shape_, card.Number_}});
    }
    return pairs;
}

// Of the highest pair, gives up the card whose shape is wanted for the lowest other card.
void markPairs(PairedCards& pairs, Cards hand) {
    if (pairs.first.empty()) return;
    for (BD_GAMECARD& paired : pairs.first) {
        for (const BD_GAMECARD& card : hand) {
            if (sharesOnlyShape(paired, card)) paired.UsedData_ = card.Number_;
        }
    }

    const size_t marked = countLeftOut(pairs.first);
    if (marked == 0) pairs.first.front().UsedData_ = kLeftOut;
    if (marked < 2) return;

    BD_GAMECARD& kept = *std::ranges::max_element(pairs.first, {}, &BD_GAMECARD::UsedData_);
    const bool againstOtherPair = std::ranges::count(pairs.first, kept.UsedData_, &BD_GAMECARD::UsedData_) > 1;
    kept.UsedData_ = 0;
    if (!againstOtherPair) return;
    for (BD_GAMECARD& card : pairs.second) {
        if (sharesOnlyShape(card, kept)) card.UsedData_ = kept.Number_;
    }
}

void copyMarks(Cards group, Cards hand) {
    for (BD_GAMECARD& card : hand) {
        for (const BD_GAMECARD& copy : group) {
            if (copy.isLeftOut() && copy.isSameCard(card)) card.UsedData_ = copy.UsedData_;
        }
    }
}

// Of every two cards still in the hand that share a shape or a number, gives up the higher.
void markConflicts(Cards hand) {
    for (BD_GAMECARD& card : hand) {
        if (card.isLeftOut()) continue;
        for (BD_GAMECARD& other : hand) {
            if (other.isLeftOut() || other.isSameCard(card)) continue;
            if (other.Shape_ != card.Shape_ && other.Number_ != card.Number_) continue;
            (other.Number_ > card.Number_ ? other : card).UsedData_ = kLeftOut;
        }
    }
}

// Each card fewer moves the digits one place up, so a larger hand always scores lower than a smaller one.
PokerHandRankBadugi rankOf(Cards sortedHand) {
    constexpr std::array<int64_t, kBadugiHandSize> kTopCardWeight{1'000, 10'000, 100'000, 1'000'000};
    const size_t leftOut = countLeftOut(sortedHand);
    // Only a hand of identical placeholders loses all its cards.
    if (leftOut == kBadugiHandSize) return {};

    int64_t weight = kTopCardWeight[leftOut];
    PokerHandRankBadugi rank{.m_cardscore = leftOut == 0 ? 0 : weight, .m_major_rank = static_cast<BD_RANK>(leftOut)};
    for (size_t i = 0; i < kBadugiHandSize - leftOut; ++i) {
        rank.m_minor_rank[i] = sortedHand[i].Number_;
        rank.m_cardscore += sortedHand[i].Number_ * weight;
        weight /= 10;
    }
    return rank;
}

}  // namespace

bool Pedigree_BD::EstimateInBaduckyRule(std::span<BD_GAMECARD> comp_cards) {
    if (comp_cards.size() != kBadugiHandSize) return false;
    sortCards(comp_cards, CardNumberSort);

    PairedCards pairs = findPairs(comp_cards);
    markPairs(pairs, comp_cards);
    for (BD_GAMECARD& card : comp_cards) card.UsedData_ = 0;
    copyMarks(pairs.first, comp_cards);
    copyMarks(pairs.second, comp_cards);
    // With two cards given up, the pairs have settled the hand already.
    if (countLeftOut(comp_cards) < 2) markConflicts(comp_cards);

    sortCards(comp_cards, CardNumberSortEx);
    m_rank = rankOf(comp_cards);
    return true;
}

int32_t Pedigree_BD::CardNumberSort(const BD_GAMECARD& a, const BD_GAMECARD& b) {
    if (a.Number_ != b.Number_) return a.Number_ > b.Number_ ? -1 : 1;
    if (a.Shape_ != b.Shape_) return a.Shape_ < b.Shape_ ? -1 : 1;
    return 0;
}

int32_t Pedigree_BD::CardNumberSortEx(const BD_GAMECARD& a, const BD_GAMECARD& b) {
    if (a.isLeftOut() != b.isLeftOut()) return a.isLeftOut() ? 1 : -1;
    return CardNumberSort(a, b);
}

}  // namespace zelk
