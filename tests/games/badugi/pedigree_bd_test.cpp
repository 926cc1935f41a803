/*
 * Checks the Badugi hand ranking in two ways: against a brute-force search over every four-card
 * hand, and against a table of worked hands. The search scores each choice of cards with an
 * independent measure and expects the ranking to pick an equally good choice, to score equal hands
 * alike and to order unequal ones strictly. The ranking reorders the cards it is given, so the
 * later checks read the same array after the call. The last test covers input with the wrong
 * number of cards or with repeated cards.
 */
#include "games/badugi/model/pedigree_bd.h"

#include <gtest/gtest.h>

#include <map>

#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/holdem/model/card_set.h"
#include "support/playing_cards.h"

namespace zelk {
namespace {

// A made hand as its missing cards above the bits of its numbers, so that the lower is the better; 0 for a clash.
unsigned worthOf(const BD_GAMECARD* cards, unsigned chosen) {
    unsigned numbers = 0;
    unsigned shapes = 0;
    unsigned missing = kBadugiHandSize;
    for (size_t i = 0; i < kBadugiHandSize; ++i) {
        if ((chosen >> i & 1) == 0) continue;
        // Two cards of one number or one suit cannot both count. A real choice never yields 0,
        // since its number bits are set, so 0 is free to mean a clash.
        if ((numbers >> cards[i].Number_ & 1) != 0 || (shapes >> cards[i].Shape_ & 1) != 0) return 0;
        numbers |= 1U << cards[i].Number_;
        shapes |= 1U << cards[i].Shape_;
        --missing;
    }
    // Numbers stay below bit 16, so one missing card outweighs any numbers. For 5h 3s 2d out of
    // four cards this is 1 << 16 | 0b101100 = 65580.
    return missing << 16 | numbers;
}

TEST(PedigreeBadugi, AgreesWithTryingEveryChoiceOfCardsOverAllHands) {
    Pedigree_BD pedigree;
    std::map<unsigned, PokerHandRankBadugi> rankByWorth;
    int agreed = 0;
    odds::forEachCardSet(kBadugiHandSize, 0, 0, [&](odds::CardSet set) {
        BD_GAMECARD cards[kBadugiHandSize];
        for (BD_GAMECARD& card : cards) {
            const int bit = std::countr_zero(set);
            set &= set - 1;
            card.Shape_ = bit / odds::kSuitStride;
            card.Number_ = bit % odds::kSuitStride + 1;
        }
        // A single card never clashes, so the loop always replaces this start value.
        unsigned best = ~0U;
        for (unsigned chosen = 1; chosen < 1U << kBadugiHandSize; ++chosen) {
            const unsigned worth = worthOf(cards, chosen);
            if (worth != 0 && worth < best) best = worth;
        }

        pedigree.EstimateInBaduckyRule(cards);
        // The ranking moves the counted cards to the front, and the major rank is the number left
        // out: 1 gives 0b0111, the first three cards.
        const unsigned madeHand = 0b1111U >> static_cast<int>(pedigree.m_rank.m_major_rank);
        // The first hand of each worth leaves its rank here, and later hands of that worth must
        // match its score.
        const PokerHandRankBadugi& itsLike = rankByWorth.try_emplace(best, pedigree.m_rank).first->second;
        agreed += worthOf(cards, madeHand) == best && itsLike.m_cardscore == pedigree.m_rank.m_cardscore;
    });
    // 52 · 51 · 50 · 49 / 24 hands, so one hand skipped or in disagreement fails the test.
    EXPECT_EQ(agreed, 270'725);
    // The map runs from the best worth to the worst, so each rank must be strictly less than the
    // next; a tie also counts as out of order.
    const auto outOfOrder = [](const auto& a, const auto& b) { return !a.second.LessThan(b.second); };
    EXPECT_EQ(std::ranges::adjacent_find(rankByWorth, outOfOrder), rankByWorth.end());
}

TEST(PedigreeBadugi, MarksSortsScoresAndNamesAHand) {
    using enum STRING_NUMBER;
    using enum BadugiPedigree;
    // Counted cards come first, from high to low, then the ones left out, marked with a star. The
    // score weighs the numbers by place: K Q J 10 gives 13000 + 1200 + 110 + 10 = 14320. Each
    // missing card moves the places up by ten, so fewer counted cards always score higher, which
    // is worse.
    const struct {
        std::string cards;
        std::string sorted;
        int64_t score;
        STRING_NUMBER word;
        std::string numbers;
        BadugiPedigree number;
    } cases[]{
        {"Ac 3d 2h 4s", "4s 3d 2h Ac", 4321, WORD_GOLF, "(A,2,3,4)", Golf},
        {"5s 3d 2h Ac", "5s 3d 2h Ac", 5321, WORD_SECOND, "(A,2,3,5)", Second},
        {"5s 4d 2h Ac", "5s 4d 2h Ac", 5421, WORD_THRID, "(A,2,4,5)", Third},
        {"Ts Jd Qh Kc", "Kc Qh Jd Ts", 14'320, WORD_MADE, "(10,J,Q,K)", Made},
        {"7s 4s 2d Ah", "4s 2d Ah 7s*", 52'100, WORD_BASE, "(A,2,4)", None},
        {"5s 5h 3s 2d", "5h 3s 2d 5s*", 63'200, WORD_BASE, "(2,3,5)", None},
        {"5s 5h 3s 2h", "3s 2h 5s* 5h*", 420'000, WORD_BASE, "(2,3)", None},
        {"5s 5h 3s 3h", "5s 3h 5h* 3s*", 630'000, WORD_BASE, "(3,5)", None},
        {"Qd Qs 7h 7c", "Qd 7c Qs* 7h*", 1'370'000, WORD_BASE, "(7,Q)", None},
        {"5s 5d 5h 5c", "5c 5s* 5d* 5h*", 6'000'000, WORD_BASE, "(5)", None},
        {"Ks Qs Js 2s", "2s Ks* Qs* Js*", 3'000'000, WORD_BASE, "(2)", None},
    };
    Pedigree_BD pedigree;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.cards);
        auto cards = test::cardsOf<BD_GAMECARD>(expected.cards);
        for (BD_GAMECARD& card : cards) card.UsedData_ = 9;  // stale marks must not count
        ASSERT_TRUE(pedigree.EstimateInBaduckyRule(cards));
        EXPECT_EQ(test::textOf(cards), expected.sorted);
        EXPECT_EQ(pedigree.m_rank.m_cardscore, expected.score);
        EXPECT_EQ(pedigree.GetJokboString(), tr(expected.word) + expected.numbers);
        EXPECT_EQ(pedigree.GetPedigreeNumber(), expected.number);
    }
}

TEST(PedigreeBadugi, KeepsItsRankForAWrongCountAndDoesNotRankPlaceholders) {
    Pedigree_BD pedigree;
    auto cards = test::cardsOf<BD_GAMECARD>("4s 3d 2h Ac");
    ASSERT_TRUE(pedigree.EstimateInBaduckyRule(cards));
    const PokerHandRankBadugi golf = pedigree.m_rank;
    for (const char* text : {"Ks Kd Kh", "Ks Kd Kh 2s 3s"}) {
        cards = test::cardsOf<BD_GAMECARD>(text);
        EXPECT_FALSE(pedigree.EstimateInBaduckyRule(cards));
        EXPECT_EQ(pedigree.m_rank.m_cardscore, golf.m_cardscore);
    }

    // Four cards pass the count check, so the call succeeds, but the hand gets neither a name nor
    // a rank better than the golf.
    cards = test::cardsOf<BD_GAMECARD>("As As As As");
    ASSERT_TRUE(pedigree.EstimateInBaduckyRule(cards));
    EXPECT_FALSE(pedigree.m_rank.LessThan(golf));
    EXPECT_EQ(pedigree.GetJokboString(), "");
    EXPECT_EQ(pedigree.GetPedigreeNumber(), BadugiPedigree::None);
}

}  // namespace
}  // namespace zelk
