/*
 * Deals through two layers: Cards_ holds the deck, Cards_Index_ the order in which its positions
 * are drawn, and CurCardPos_ parts the drawn from the undrawn. Init must come first, as it seeds
 * the generator and fills both lists; Shuffle then mixes them and applies any stacked order. Draws
 * only move CurCardPos_ forward, so no card leaves Cards_.
 */
#include "games/gostop_engine/gostop_shoes.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "games/gostop/model/const_values_gs.h"

namespace zelk {
namespace {

constexpr int kLeastPasses = 3;
constexpr int kCardPassSpread = 7;
constexpr int kOrderPassSpread = 6;
constexpr int kExtraPassModulus = 17;

// Each pass gives every item a random key and sorts by it. Unlike std::shuffle, a seed deals the same everywhere.
template <class Item>
void mix(std::span<Item> items, int passes, std::mt19937& keys) {
    std::vector<std::pair<uint32_t, Item>> keyed(items.size());
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < items.size(); ++i) keyed[i] = {keys(), items[i]};
        // Items with equal keys keep their order, so ties also come out the same with any standard
        // library.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
    }
}

}  // namespace

GoStop_Shoes::GoStop_Shoes(RandomRange random) : random_(std::move(random)) {}

void GoStop_Shoes::Init() {
    // The generator's seed comes from random_, so a repeatable random_ makes the deal repeatable.
    Rnd_.seed(random_(0, std::numeric_limits<int>::max()));
    CurCardPos_ = 0;
    Cards_.clear();
    Cards_Index_.clear();
    for (int position = 0; position < ConstValues_GS::TABLE_DECK_CARD_CNT_; ++position) {
        Cards_.push_back(flowerCard(position + 1));
        Cards_Index_.push_back(position);
    }
}

void GoStop_Shoes::Shuffle() {
    CurCardPos_ = 0;
    mix<FLOWER_CARD>(Cards_, kLeastPasses + random_(0, kCardPassSpread), Rnd_);
    // SomeValue_ adds up to 16 extra passes and is used up here; at zero, this step does nothing.
    mix<int>(Cards_Index_, std::exchange(SomeValue_, 0) % kExtraPassModulus, Rnd_);
    mix<int>(Cards_Index_, kLeastPasses + random_(0, kOrderPassSpread), Rnd_);
    // Has to come last, or the mixing would undo the stacked order.
    applyStack();
}

void GoStop_Shoes::stack(std::vector<int> identifiers) {
    stacked_ = std::move(identifiers);
}

void GoStop_Shoes::applyStack() {
    // Emptied as it is read, so a stack serves one shuffle only.
    const std::vector<int> wanted = std::exchange(stacked_, {});
    for (std::size_t position = 0; position < std::min(wanted.size(), Cards_Index_.size()); ++position) {
        const auto found = std::ranges::find_if(
            Cards_Index_, [&](int index) { return Cards_[index].Identifier_ == wanted[position]; });
        // A swap keeps every index in the list exactly once: the displaced card goes where the
        // wanted one was. An identifier not in the deck leaves its position as shuffled.
        if (found != Cards_Index_.end()) std::swap(*found, Cards_Index_[position]);
    }
}

std::optional<FLOWER_CARD> GoStop_Shoes::DrawCard_P(bool bRand) {
    if (CardsRemaining() < 1) return std::nullopt;
    // This may reorder all that is left, stacked cards included.
    if (bRand) Shuffle_Index();
    return UseOneCard();
}

// Only the undrawn cards take part, or one that is already out could be drawn again.
void GoStop_Shoes::Shuffle_Index() {
    if (random_(0, 2) == 0) mix(std::span(Cards_Index_).subspan(CurCardPos_), 1, Rnd_);
}

FLOWER_CARD GoStop_Shoes::UseOneCard() {
    // Has no bounds check of its own; DrawCard_P makes sure that a card remains.
    return Cards_[Cards_Index_[CurCardPos_++]];
}

FlowerCards GoStop_Shoes::undrawnCards() const {
    FlowerCards cards;
    // Listed in draw order, the next card first.
    for (const int index : std::span(Cards_Index_).subspan(CurCardPos_)) cards.push_back(Cards_[index]);
    return cards;
}

bool GoStop_Shoes::hasMonthCard() const {
    // Tells whether a turn can still end in a month card, or only run through bonus cards until
    // the deck is empty.
    return std::any_of(Cards_Index_.begin() + CurCardPos_, Cards_Index_.end(),
                       [this](int index) { return !isBonus(Cards_[index]); });
}

}  // namespace zelk
