/*
 * Scores a captured pile in two steps: countPile tallies the cards into a PileCount, and scorePile
 * turns those tallies into points without seeing the cards again. Both tables are indexed by
 * GOSTOP_SCORE_TYPE, so the same entry holds a count in the first and points in the second. No
 * state outlives a call.
 */
#include "games/gostop/model/pile_score.h"

#include <numeric>

namespace zelk {
namespace {

using enum GOSTOP_SCORE_TYPE;
using Attribute = FLOWER_CARD_ATTRI;

constexpr int kSetSize = 3;
constexpr int kRibbonSetPoints = 3;
constexpr int kGodoriPoints = 5;
constexpr int kFirstScoringJunk = 10;
constexpr int kFirstScoringAnimal = 5;
constexpr int kFirstScoringRibbon = 5;

// An undecided choice (NO_SELECT) counts as an animal, just like SELECT_GURIM. NONE adds nothing
// at all.
void countKukssang(ScoreFigures& counts, const FLOWER_CARD& card, KUKSSANG_TYPE choice) {
    if (choice == KUKSSANG_TYPE::SELECT_PEE) {
        counts[PEE] += card.Score_;
    } else if (choice != KUKSSANG_TYPE::NONE) {
        ++counts[GURIM];
    }
}

void countRibbon(ScoreFigures& counts, const FLOWER_CARD& card) {
    counts[DDI] += card.Score_;
    if (card.has(Attribute::CHODAN)) {
        ++counts[CHODAN];
    } else if (card.has(Attribute::HONGDAN)) {
        ++counts[HONGDAN];
    } else if (card.has(Attribute::CHUNGDAN)) {
        ++counts[CHUNGDAN];
    }
}

int brightPoints(const PileCount& pile) {
    // The rain bright lowers only a set of three, from 3 points to 2; sets of four and five ignore
    // it.
    switch (pile.counts[KWANG]) {
        case 3: return pile.hasRainBright ? 2 : 3;
        case 4: return 4;
        case 5: return 15;
        default: return 0;
    }
}

// One point for the first scoring card and one for each after it.
int runPoints(int count, int firstScoring) {
    // With 12 junk and a first scoring count of 10 this gives 12 - 10 + 1 = 3; with 9 it gives 0.
    return count < firstScoring ? 0 : count - firstScoring + 1;
}

}  // namespace

PileCount countPile(std::span<const FLOWER_CARD> pile, KUKSSANG_TYPE kukssang) {
    PileCount result;
    ScoreFigures& counts = result.counts;
    for (const FLOWER_CARD& card : pile) {
        // The first matching bit decides the kind, so this test has to stay ahead of PEE and GURIM
        // for the player's choice to rule. A card with none of these bits, such as zeroed padding,
        // adds nothing.
        if (card.has(Attribute::KUKSSANG)) {
            countKukssang(counts, card, kukssang);
        } else if (card.has(Attribute::PEE)) {
            counts[PEE] += card.Score_;
        } else if (card.has(Attribute::GURIM)) {
            ++counts[GURIM];
            // A bird counts twice, as an animal and towards the set of three.
            if (card.has(Attribute::GODORI)) ++counts[GODORI];
        } else if (card.has(Attribute::DDI)) {
            countRibbon(counts, card);
        } else if (card.has(Attribute::KWANG)) {
            ++counts[KWANG];
            if (Get_KWANG_Type(card) == FLOWER_KWANG_TYPE::BE) result.hasRainBright = true;
        }
    }
    return result;
}

ScoreFigures scorePile(const PileCount& pile) {
    const ScoreFigures& counts = pile.counts;
    ScoreFigures points;
    if (counts[GODORI] == kSetSize) points[GODORI] = kGodoriPoints;
    for (const GOSTOP_SCORE_TYPE set : {CHUNGDAN, CHODAN, HONGDAN}) {
        if (counts[set] == kSetSize) points[set] = kRibbonSetPoints;
    }
    points[KWANG] = brightPoints(pile);
    points[PEE] = runPoints(counts[PEE], kFirstScoringJunk);
    points[GURIM] = runPoints(counts[GURIM], kFirstScoringAnimal);
    points[DDI] = runPoints(counts[DDI], kFirstScoringRibbon);
    // TOTAL is itself one of the summed entries. It is still zero here because points starts
    // zeroed, so the sum holds just the kinds.
    points[TOTAL] = std::accumulate(points.entries.begin(), points.entries.end(), 0);
    return points;
}

}  // namespace zelk
