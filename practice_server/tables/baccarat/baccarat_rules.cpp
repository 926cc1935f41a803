/*
 * Deals a whole game from the shoe in one go and works out from its cards who won and what each
 * bet returns. dealCoup fixes the cards; after that score, winningAreas, scoreboardEntry and
 * payouts compute their answers from them on each call and store nothing. The score is the base of
 * the others: winningAreas compares the two scores, and both the scoreboard entry and the payouts
 * build on its marks.
 */
#include "practice_server/tables/baccarat/baccarat_rules.h"

#include <algorithm>

#include "games/baccarat/model/baccarat_score.h"

namespace zelk::practice {
namespace {

using enum BET_AREA;
using enum CARD_POSITION;

constexpr int kHighestDrawingScore = 5;
constexpr int kSuper6Score = 6;

// What a winning bet of 100 returns, by BET_AREA.
constexpr AreaAmounts kReturns{200, 195, 900, 1300, 1200, 1200};
// A Super 6 table takes no commission, but pays half when Banker wins with 6.
constexpr int64_t kSuper6BankerReturn = 200;
constexpr int64_t kSuper6BankerSixReturn = 150;

// Applies once the player has taken a third card, whose points are playersThird. With a banker
// score of 6, a third card of 6 or 7 makes the banker draw and a 5 does not.
bool bankerDrawsAgainst(int bankerScore, int playersThird) {
    switch (bankerScore) {
        case 3: return playersThird != 8;
        case 4: return playersThird >= 2 && playersThird <= 7;
        case 5: return playersThird >= 4 && playersThird <= 7;
        case 6: return playersThird == 6 || playersThird == 7;
        // Scores 0 to 2 draw against any card, and 7 stands.
        default: return bankerScore < 3;
    }
}

}  // namespace

Coup dealCoup(Shoe& shoe) {
    Coup coup;
    const auto deal = [&](CARD_POSITION position) {
        // Asked before the draw, since drawing moves the shoe on.
        if (shoe.isAtCut()) coup.cutBefore = toInt(position);
        return coup.cards[toInt(position)] = {shoe.draw(), CARD_STATE::DRAW};
    };
    // The order matters: the cards alternate between the sides as they leave the shoe.
    for (const CARD_POSITION position : {PLAYER_1, BANKER_1, PLAYER_2, BANKER_2}) deal(position);

    const int player = coup.score(BA_PLAYER);
    const int banker = coup.score(BA_BANKER);
    // A natural on either side ends the game at four cards.
    if (std::max(player, banker) >= kLowestNatural) return coup;

    // The player's third card is dealt inside this expression, and so before the banker's. If the
    // player stands on 6 or 7, the banker draws on 5 or less.
    const bool bankerDraws = player <= kHighestDrawingScore ? bankerDrawsAgainst(banker, baccaratPoints(deal(PLAYER_3)))
                                                            : banker <= kHighestDrawingScore;
    if (bankerDraws) deal(BANKER_3);
    return coup;
}

int Coup::score(BET_AREA side) const {
    return baccaratScore(cards, side);
}

WinMarks Coup::winningAreas(bool super6) const {
    const int player = score(BA_PLAYER);
    const int banker = score(BA_BANKER);
    WinMarks marks{};
    marks[toInt(BA_PLAYER)] = player > banker;
    marks[toInt(BA_BANKER)] = banker > player;
    marks[toInt(BA_TIE)] = banker == player;
    marks[toInt(BA_SUPER6)] = super6 && banker > player && banker == kSuper6Score;
    marks[toInt(BA_PP)] = cards[toInt(PLAYER_1)].Number_ == cards[toInt(PLAYER_2)].Number_;
    marks[toInt(BA_BP)] = cards[toInt(BANKER_1)].Number_ == cards[toInt(BANKER_2)].Number_;
    return marks;
}

SCORE_DATA Coup::scoreboardEntry() const {
    constexpr std::pair<BET_AREA, WININFO> kFlags[] = {{BA_PLAYER, WININFO::PLAYER},
                                                       {BA_BANKER, WININFO::BANKER},
                                                       {BA_TIE, WININFO::TIE},
                                                       {BA_PP, WININFO::PP},
                                                       {BA_BP, WININFO::BP}};
    // The entry has no flag for Super 6, so the marks are taken as for an ordinary table.
    const WinMarks won = winningAreas(false);
    SCORE_DATA entry{.WinNumber_ = static_cast<uint8_t>(std::max(score(BA_PLAYER), score(BA_BANKER)))};
    for (const auto& [area, flag] : kFlags) {
        if (won[toInt(area)]) entry.WinInfo_ |= toInt(flag);
    }
    return entry;
}

AreaAmounts Coup::payouts(const AreaAmounts& bets, bool super6) const {
    const WinMarks won = winningAreas(super6);
    AreaAmounts returns = kReturns;
    // A bet of 1000 on Banker returns 1500 when Banker wins with 6 and 2000 otherwise; at an
    // ordinary table it returns 1950.
    if (super6) returns[toInt(BA_BANKER)] = won[toInt(BA_SUPER6)] ? kSuper6BankerSixReturn : kSuper6BankerReturn;

    AreaAmounts paid{};
    for (const BET_AREA area : kBetAreas) {
        const int index = toInt(area);
        if (won[index]) {
            // Whole-number division drops the fraction: 10 on Banker at 195 gives 19.
            paid[index] = bets[index] * returns[index] / 100;
        } else if (won[toInt(BA_TIE)] && area <= BA_BANKER) {
            paid[index] = bets[index];
        }
    }
    return paid;
}

}  // namespace zelk::practice
