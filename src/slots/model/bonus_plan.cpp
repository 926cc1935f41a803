/*
 * Turns a sum of points into an order of free spins. SetWinTimes chooses how many spins win,
 * splits the points among them and has each winning box built; MakeGameOrder then mixes them with
 * no-win spins, and placeEvents writes the bonus symbols that earn the spins beyond the first
 * eight. The boxes are made one after another on the same ResultLayout grid, so each is copied out
 * before the next is begun. Afterwards AddGOrdercount steps through the order and the count
 * methods read the current box.
 */
#include "slots/model/bonus_plan.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/log.h"
#include "slots/model/result_layout.h"

namespace zelk::slots {
namespace {

// In a winning box a cell of the win holds its symbol plus 3 and any other cell its symbol plus
// 100. So 13 reads back as symbol 10, the one that a no-win box, which holds plain symbols, stores
// as kLosingBonus.
constexpr uint8_t kWinningWild = 12;
constexpr uint8_t kAddedBonus = 13;
constexpr uint8_t kOutside = 100;
constexpr uint8_t kLosingBonus = 10;
constexpr int kFirstFreeSpins = 8;

// Cells run row by row, so the remainder is the reel; bonus symbols are placed on the first, third
// and fifth only.
bool onBonusReel(int cell) {
    return cell % kReels == 0 || cell % kReels == 2 || cell % kReels == 4;
}

}  // namespace

BonusControl::BonusControl() {
    // Three zeros to seven ones: below 1200 points, SetWinTimes takes a 0 as an even split and a 1
    // as one large share with small ones.
    const std::vector<uint8_t> shares{0, 0, 0, 1, 1, 1, 1, 1, 1, 1};
    ms_PointShare.Locate(shares.size(), &shares, rng_);
}

int BonusControl::drawWinningSpins(int64_t ratio) {
    // Per row of ratios: the draw's upper bounds and the ranges they give.
    struct Band {
        int below;
        int low, high;
    };
    // The first band whose bound lies above the draw gives the range. With {3, 1, 3} and {10, 2,
    // 6} out of 10, draws 0 to 2 give 1 to 3 spins and draws 3 to 9 give 2 to 6. The last bound
    // must equal outOf, or some draws would fall through to 1.
    const auto pick = [this](int outOf, std::initializer_list<Band> bands) {
        const int draw = uniform(0, outOf - 1);
        for (const Band& band : bands)
            if (draw < band.below) return uniform(band.low, band.high);
        return 1;
    };
    if (ratio <= 10) return uniform(1, 5);
    if (ratio <= 30) return pick(10, {{3, 1, 3}, {10, 2, 6}});
    if (ratio <= 60) return pick(10, {{2, 2, 4}, {6, 3, 6}, {10, 5, 8}});
    if (ratio <= 100) return pick(100, {{15, 3, 5}, {40, 4, 7}, {70, 6, 12}, {100, 8, 15}});
    if (ratio <= 400) return pick(100, {{10, 3, 5}, {30, 4, 7}, {55, 6, 12}, {100, 8, 15}});
    return pick(100, {{3, 3, 5}, {13, 4, 7}, {33, 6, 12}, {100, 8, 15}});
}

// Plans the whole bonus for P points and returns the points that found no place in it, so the
// planned wins and the return value add up to P. With P at 1 or less no spin wins and P itself
// comes back.
int64_t BonusControl::SetWinTimes(int64_t P, ResultLayout& reels) {
    ms_BCtrl = {};
    ms_BCtrl.OriginPoint = P;
    int W = drawWinningSpins(P / 10);
    ml_PointShare80Money = ml_PointShare20Money = 0;
    bool even = true;
    if (P <= 1) {
        W = 0;
        log::debug("ms_BCtrl.Wtimes == 0");
    } else if (P == 2) {
        W = 1;
    } else {
        const uint8_t share = ms_PointShare.GetCurrentIndex(rng_);
        if (P < 1200 && share == 0) {
            // Keeps the average share at 2 or more: 7 points over 5 spins become 3 spins, with an
            // average of 2.
            if (P < 2 * W) {
                W = static_cast<int>(P / 2);
                log::debug("mpOriginPoint10 < Constants.MinCombinePoint * ms_BCtrl.Wtimes---ms_BCtrl.Wtimes 수정");
            }
        } else {
            even = false;
            // The first spin gets q percent and the others divide the rest. With P = 30 and q = 80
            // that is 24 and 6. If 5 spins were drawn, 6 is less than the 8 that four small wins
            // need, so W becomes 6 / 2 + 1 = 4, leaving three shares of 2 on average.
            const int q = P < 1200 ? uniform(70, 89) : uniform(75, 94);
            if (P >= 1200) log::debug("큰 몰아주기==tmprandvalue : {}", q);
            ml_PointShare80Money = P * q / 100;
            ml_PointShare20Money = P - ml_PointShare80Money;
            if (P * q < 300 || ml_PointShare20Money <= 1) {
                W = 1;
                even = true;
            } else if (W == 1) {
                even = true;
            } else if (ml_PointShare20Money < 2 * W - 2) {
                W = static_cast<int>(ml_PointShare20Money / 2 + 1);
            }
            // While even is false W is at least 2 here, so the division by W - 1 cannot be by
            // zero; testing even first is what ensures this.
            if (!even && (ml_PointShare80Money < 3 || ml_PointShare20Money < 2 || ml_PointShare20Money / (W - 1) < 2)) {
                W = 1;
                even = true;
            }
            // The two parts stay nonzero only when the points really are split that way.
            if (even) ml_PointShare80Money = ml_PointShare20Money = 0;
        }
    }

    // Sharing P over the winning spins.
    std::vector<int64_t> shares(static_cast<size_t>(W), 0);
    // Draws between 2 and the carry, whichever is the greater, and cuts off the fraction.
    const auto drawUpTo = [this](double carry) {
        return static_cast<int64_t>(
            std::uniform_real_distribution<double>(std::min(2.0, carry), std::max(2.0, carry))(rng_));
    };
    if (W > 0) {
        int64_t shared = 0;
        double carry = 0;
        const int64_t step = even ? P / W : ml_PointShare20Money / (W - 1);
        int first = 0;
        if (!even) {
            shares[0] = ml_PointShare80Money;
            shared = shares[0];
            first = 1;
        }
        bool stopped = false;
        for (int spin = first; spin < W - 1; ++spin) {
            // What a draw leaves of the average is carried to the next spin. With 20 points over 4
            // spins the step is 5: a draw of 3 leaves 2, so the next spin draws from up to 7. The
            // draws never exceed the steps added so far, so the last spin, which takes the
            // remainder, gets at least one step.
            carry += static_cast<double>(step);
            const int64_t points = drawUpTo(carry);
            if (points <= 1) {
                shares[0] += P - shared;
                shares.resize(static_cast<size_t>(std::max(spin, 1)));
                stopped = true;
                break;
            }
            shares[spin] = points;
            carry -= static_cast<double>(points);
            shared += points;
        }
        if (!stopped) shares[W - 1] = P - shared;
        W = static_cast<int>(shares.size());
    }

    // Building the winning spins.
    singleton_PointManager& builder = reels.pointManager();
    std::vector<STR_BonusGame> built;
    int64_t leftover = 0;
    for (int spin = 0; spin < W; ++spin) {
        // Points that earlier boxes could not hold are asked for once more in the last spin.
        const int64_t request = shares[spin] + (spin == W - 1 ? leftover : 0);
        int64_t rest = builder.MakeAllPointBox(request);
        // A negative answer counts as nothing built: the rest becomes the whole request, points is
        // 0 and the loop ends below.
        if (rest < 0) rest = request;
        const int64_t points = request - rest;
        if (points <= 1) {
            log::debug("점수가 작아용: 마지막 배열 나올수 없는 문제");
            break;
        }
        if (spin < W - 1) leftover += rest;
        const Str_PointBox final = builder.GetFinalBoxInstance();
        // The win must be on the grid before the remaining cells are filled round it, and the
        // symbols are read only after both. The fill's result carries the number of wilds in its
        // thousands.
        reels.FORWIN_BoxtoReel(final);
        STR_BonusGame game{.state = 1, .point = points};
        game.Rwild = reels.SetRestFillUpAndWild_ForBonusEvent() / 1000;
        for (int cell = 0; cell < kCells; ++cell) {
            const int symbol = reels.grid().cells[cell].symbol;
            if (final.bfill[cell] == 0) {
                game.Box.bfill[cell] = static_cast<uint8_t>(symbol + kOutside);
            } else {
                game.Box.bfill[cell] = symbol == Constants::Symbol_Wild ? kWinningWild : final.bfill[cell];
            }
        }
        built.push_back(game);
    }
    W = static_cast<int>(built.size());
    // Spins with fewer wilds come first and equal ones keep the order they were built in.
    // MakeGameOrder relies on this when it looks for the first win with wilds.
    std::ranges::stable_sort(built, {}, &STR_BonusGame::Rwild);
    for (int slot = 0; slot < W; ++slot) ms_BCtrl.M[slot] = built[slot];

    ms_BCtrl.Wtimes = W;
    // Whole-number division: 12 wins give 16 single and 2 double events, so the order has 8 + 16 +
    // 4 = 28 spins, 16 of them without a win. At most 15 wins are drawn, which makes 34 spins the
    // longest order.
    ms_BCtrl.addBonus_1 = 40 * W / 30;
    ms_BCtrl.addBonus_2 = 7 * W / 30;
    ms_BCtrl.addBonus_3 = 0;
    ms_BCtrl.TotalAddBonus = kFirstFreeSpins + ms_BCtrl.addBonus_1 + 2 * ms_BCtrl.addBonus_2;
    ms_BCtrl.NonWtimes = ms_BCtrl.TotalAddBonus - W;
    MakeGameOrder(reels);

    int64_t planned = 0;
    for (const auto& game : built) planned += game.point;
    return P - planned;
}

// Needs ms_BCtrl complete, with M sorted. It lays out T spins, W of them winning, and writes the
// bonus symbols last, because placing them depends on the finished boxes.
void BonusControl::MakeGameOrder(ResultLayout& reels) {
    const int T = ms_BCtrl.TotalAddBonus;
    const int W = ms_BCtrl.Wtimes;
    mi_GOrdercount = 0;
    mi_GOrderTotal = T;
    mb_gameEnd = false;
    for (auto& game : ms_GOrder) game.Clear();

    std::vector<bool> winning(static_cast<size_t>(T), false);
    std::fill_n(winning.begin(), W, true);
    // A full shuffle, so every arrangement of wins and no-wins is equally likely, the last
    // position included.
    for (int position = T - 1; position > 0; --position) {
        const int other = uniform(0, position);
        const bool swapped = winning[other];
        winning[other] = winning[position];
        winning[position] = swapped;
    }

    // The lead-in: the first no-win spin before the first winning spin with wilds gets as many.
    int leadIn = -1, leadWilds = 0, lastBefore = -1;
    for (int position = 0, slot = 0; position < T; ++position) {
        if (!winning[position]) continue;
        if (ms_BCtrl.M[slot].Rwild > 0) {
            leadIn = position;
            leadWilds = ms_BCtrl.M[slot].Rwild;
            break;
        }
        lastBefore = position;
        ++slot;
    }
    bool leadPlaced = false;
    for (int position = 0, slot = 0; position < T; ++position) {
        STR_BonusGame& game = ms_GOrder[position];
        if (winning[position]) {
            // The nth winning position takes the nth planned spin, the same pairing by which the
            // lead-in was found above.
            const STR_BonusGame& planned = ms_BCtrl.M[slot++];
            game.state = 1;
            game.point = planned.point;
            game.Rwild = planned.Rwild;
            game.Box = planned.Box;
            continue;
        }
        game.state = 2;
        reels.SetNoWinResult(true);
        // Only a spin between the last win without wilds and the first win with them will do. With
        // those at 2 and 5, position 3 gets the wilds and 4 does not; with the two side by side
        // there is no lead-in.
        if (leadIn >= 0 && !leadPlaced && position > lastBefore && position < leadIn) {
            reels.SetBonusEvent_WildForNoWin(leadWilds);
            leadPlaced = true;
        }
        for (int cell = 0; cell < kCells; ++cell)
            game.Box.bfill[cell] = static_cast<uint8_t>(reels.grid().cells[cell].symbol);
    }
    placeEvents(ms_BCtrl.addBonus_2, ms_BCtrl.addBonus_1);
}

// Every extra bonus symbol adds a free spin; none goes on the last spin of the order.
void BonusControl::placeEvents(int twoSymbolEvents, int oneSymbolEvents) {
    const int T = mi_GOrderTotal;
    std::vector<int> mark(static_cast<size_t>(T), 0);
    for (int position = 0; position + 1 < T; ++position) {
        const STR_BonusGame& game = ms_GOrder[position];
        // Marks: 0 has no room for a symbol, 1 is a win with room outside its winning cells, 10 is
        // a no-win spin. From 100 up the spin is taken, and the excess over 100 is the spins it
        // adds to the walk below. The last position stays 0.
        mark[position] = game.state == 2 ? 10 : Check_Bonus(game.Box) ? 1 : 0;
    }
    // The symbols needed in all, one for each spin beyond the first eight: 20 for an order of 28.
    const int B = T - kFirstFreeSpins;
    int placed = 0;

    // Two symbols, on no-win spins only, among the first T - 2 × events - 1.
    const int s = 2 * twoSymbolEvents;
    for (int event = 0; event < twoSymbolEvents; ++event) {
        const int span = T - s - 1;
        if (span <= 0) break;
        const int start = uniform(0, span - 1);
        // Starts at random and goes once round the span; with no unmarked no-win spin left the
        // event stays unplaced.
        for (int step = 0; step < span; ++step) {
            const int position = (start + step) % span;
            if (mark[position] != 10) continue;
            SetBonus_ForNoWin(ms_GOrder[position].Box, 2);
            mark[position] = 102;
            placed += 2;
            break;
        }
    }

    // One symbol each, by the spin-life walk: n free spins are left at the window's start u; a spin takes the next
    // event when it must (t false), or by a coin's throw while enough marked spins remain for the rest.
    int K = static_cast<int>(std::ranges::count_if(mark, [](int value) { return value != 0; }));
    int events = oneSymbolEvents;
    if (events > 0) {
        int u = 0;
        int n = kFirstFreeSpins;
        bool t = B < K;
        int steps = 0;
        const auto write = [&](int position) {
            Str_PointBox& box = ms_GOrder[position].Box;
            return ms_GOrder[position].state == 2 ? SetBonus_ForNoWin(box, 1) : CheckAndSet_Bonus(box, 1);
        };
        for (int i = 0; u < T - 1 && i < T - 1;) {
            const int k = i - u;
            if (++steps == 100) {
                log::debug("MakeGameOrder{}", steps);
                break;
            }
            bool chosen = false;
            if (t) {
                // Heads tries this spin, tails passes it by. A spin without room keeps the window
                // open and moves only i, so k grows and the spins already passed still count
                // against n.
                if (uniform(0, 1) == 1) {
                    if (mark[i] == 0) {
                        t = n - k - 1 > 2;
                        ++i;
                        continue;
                    }
                    chosen = true;
                } else {
                    // The spins left once this one is played, with those that a double event on it
                    // adds: n = 8 at the window's start leaves 7, or 9 with a double.
                    const int life = n - k - 1 + (mark[i] >= 100 ? mark[i] - 100 : 0);
                    if (mark[i] != 0) {
                        --K;
                        t = B - placed < K && life > 2;
                    } else {
                        t = life > 2;
                    }
                    u = i = i + 1;
                    n = life;
                    continue;
                }
            }
            // A spin with a double event takes no single one, but its two extra spins still
            // lengthen the life.
            if (mark[i] >= 100) {
                --K;
                const int life = n - k - 1 + mark[i] - 100;
                t = chosen && life > 2;
                u = i = i + 1;
                n = life;
                continue;
            }
            int d = 0;
            // Writing fails on a win without room. The walk then goes on with one spin fewer and
            // the event still to place.
            if (write(i)) {
                mark[i] = 100;
                d = 1;
                ++placed;
                --events;
                --K;
            }
            if (events == 0 || placed >= B) break;
            int life = n - k - 1 + d;
            // With a single spin left, an earlier win that still has room takes an event, which
            // raises the life to 2. No-win spins passed by are not used for this.
            if (life == 1) {
                life = 1;
                bool found = false;
                for (int earlier = 0; earlier < i && !found; ++earlier) {
                    if (mark[earlier] != 1 || !CheckAndSet_Bonus(ms_GOrder[earlier].Box, 1)) continue;
                    mark[earlier] = 100;
                    ++placed;
                    --events;
                    life = 2;
                    found = true;
                }
                if (!found) log::debug("희망 없음");
                if (events == 0 || placed >= B) break;
            }
            t = chosen && B - placed < K && life > 2;
            u = i = i + 1;
            n = life;
        }
    }
    if (placed != B) log::debug("모자라2");
    if (events > 0) log::debug("모자라2");
}

// Writes up to n symbols, each on a different one of the three bonus reels, whatever the cell held
// before. The random start varies the row and the reel.
bool BonusControl::SetBonus_ForNoWin(Str_PointBox& box, int n) {
    std::array<bool, kReels> used{};
    int written = 0;
    const int start = uniform(0, kCells - 1);
    for (int step = 0; step < kCells && written < n; ++step) {
        const int cell = (start + step) % kCells;
        if (!onBonusReel(cell) || used[cell % kReels]) continue;
        used[cell % kReels] = true;
        box.bfill[cell] = kLosingBonus;
        ++written;
    }
    return written > 0;
}

// Only cells from 100 up are free, since changing a lower one would break the win.
bool BonusControl::Check_Bonus(const Str_PointBox& box) {
    for (int cell = 0; cell < kCells; ++cell)
        if (onBonusReel(cell) && box.bfill[cell] >= kOutside) return true;
    return false;
}

bool BonusControl::CheckAndSet_Bonus(Str_PointBox& box, int n) {
    std::array<bool, kReels> free{};
    for (int cell = 0; cell < kCells; ++cell)
        if (onBonusReel(cell) && box.bfill[cell] >= kOutside) free[cell % kReels] = true;
    // Counts the reels with room before writing, so the box gets all n symbols or is left
    // untouched.
    if (std::ranges::count(free, true) < n) return false;
    std::array<bool, kReels> used{};
    int written = 0;
    const int start = uniform(0, kCells - 1);
    for (int step = 0; step < kCells && written < n; ++step) {
        const int cell = (start + step) % kCells;
        if (!onBonusReel(cell) || used[cell % kReels] || box.bfill[cell] < kOutside) continue;
        used[cell % kReels] = true;
        box.bfill[cell] = kAddedBonus;
        ++written;
    }
    return true;
}

// Returns true on the call that completes the order, the 28th for 28 spins.
bool BonusControl::AddGOrdercount() {
    ++mi_GOrdercount;
    if (mi_GOrdercount >= mi_GOrderTotal) {
        mb_gameEnd = true;
        return true;
    }
    return false;
}

// Counts the added symbols, 13, and the bonus symbols that the fill itself put outside the win,
// 110. A 10 is not counted, because in a winning box it stands for symbol 7.
void BonusControl::CheckBonusCount_ForWin() {
    const auto& box = GetCurruntOrder_Box().bfill;
    mi_SaveBonus =
        static_cast<int>(std::ranges::count_if(box, [](uint8_t code) { return code == kAddedBonus || code == 110; }));
    mi_AddFreeSpin = mi_SaveBonus;
    mi_totlaBonus_ForAddFressSpin = mi_totalBonus;
}

// No-win boxes hold plain symbols, so here the bonus symbol is 10.
void BonusControl::CheckBonusCount_ForNoWin() {
    const auto& box = GetCurruntOrder_Box().bfill;
    mi_SaveBonus =
        static_cast<int>(std::ranges::count_if(box, [](uint8_t code) { return code == kLosingBonus || code == 110; }));
    mi_AddFreeSpin = mi_SaveBonus;
    mi_totlaBonus_ForAddFressSpin = mi_totalBonus;
}

// Writes "B", the number of spins and then one letter for each cell. The points decide how a box
// is read: in a win 5 means symbol 2 and 105 means symbol 5, while in a no-win spin 5 is symbol 5.
std::string BonusControl::GetResult_InString() const {
    std::string text = "B" + std::to_string(mi_GOrderTotal);
    for (int spin = 0; spin < mi_GOrderTotal; ++spin) {
        const STR_BonusGame& game = ms_GOrder[spin];
        for (const uint8_t code : game.Box.bfill) {
            if (game.point > 0) {
                text += symbolLetter(code < kOutside ? code - 3 : code - kOutside);
            } else {
                text += symbolLetter(code);
            }
        }
    }
    return text;
}

}  // namespace zelk::slots
