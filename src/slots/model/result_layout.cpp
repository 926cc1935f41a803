/*
 * Turns a spin's point total into the symbols and states of the grid, then into the report of that
 * spin. ControlSharePoint clears what the last spin left, branches on the result type and fills
 * the grid; Confirm_ControlSharePoint reads the totals, grid and flags left behind, so it has to
 * run second. A cell's state matters as much as its symbol: lines are counted through winning
 * cells, while fillers are chosen so that they do not seem to lengthen a run. The free spin code
 * uses the same grid as its work area, so whatever stood there is lost when the plan is revised.
 */
#include "slots/model/result_layout.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace zelk::slots {
namespace {

// These three pay from a run of two cells, the other line symbols from three. Where wilds and
// fillers may stand depends on this split.
bool isHigh(int symbol) {
    return symbol >= Constants::Symbol_Panther && symbol <= Constants::Symbol_Lion;
}

// The nine line symbols, some of them excluded.
struct SymbolPool {
    std::array<bool, kPayingSymbols> excluded{};

    void exclude(int symbol) {
        // The range check lets callers pass a cell that is still empty (negative), a wild or a
        // bonus symbol without harm.
        if (symbol >= 0 && symbol < kPayingSymbols) excluded[symbol] = true;
    }
    // A random symbol, moved on past excluded ones; after nine moves the one reached is taken.
    int draw(std::mt19937& random) const {
        int symbol = std::uniform_int_distribution<int>(0, kPayingSymbols - 1)(random);
        // Nine steps lead back to the symbol first drawn, so when all nine are excluded the loop
        // still ends and returns that one.
        for (int moves = 0; moves < kPayingSymbols && excluded[symbol]; ++moves) symbol = (symbol + 1) % kPayingSymbols;
        return symbol;
    }
};

}  // namespace

// Both references are kept, so the user and the point manager must outlive the layout.
ResultLayout::ResultLayout(singletonUser& user, singleton_PointManager& points) : user_(user), points_(points) {
    grid_.clear();
    NoWin_FakeBonus_Init();
}

void ResultLayout::NoWin_FakeBonus_Init() {
    std::vector<uint8_t> kinds;
    // The counts add up to 100, so each is a share in percent. The kinds are those of
    // SetBonusInReel_ForNoWin: 65 in 100 are kind 0, which places no bonus symbol, and 17 are kind
    // 3, one on reel 0.
    for (const auto [kind, count] : {std::pair{0, 65}, {1, 5}, {2, 3}, {3, 17}, {4, 5}, {5, 5}})
        kinds.insert(kinds.end(), count, static_cast<uint8_t>(kind));
    ms_FakeBonusIndex.Locate(kinds.size(), &kinds, rng_);
}

// Moves a value to the end of the live part of the array, so that a caller who then lowers its
// count by one has taken it out. With 9 live entries, value 4 at place 4 trades places with the
// entry at 8. False, with nothing moved, when the value is absent or already past the live part.
bool ResultLayout::ReArrangeArray(std::array<int, kPayingSymbols>& array, int value, int available) {
    const auto found = std::ranges::find(array, value);
    const auto position = found - array.begin();
    if (found == array.end() || position >= available) return false;
    std::swap(array[position], array[available - 1]);
    return true;
}

void ResultLayout::FORWIN_BoxtoReel(const Str_PointBox& box) {
    grid_.clear();
    for (int cell = 0; cell < kCells; ++cell) {
        // Codes in the box are the symbol plus 3, which keeps symbol 0 (code 3) apart from an
        // empty cell (code 0). Code 12 is the wild, 9. Empty cells are left for fillUpAndSetWild.
        if (box.bfill[cell] == 0) continue;
        grid_.cells[cell].byte_state = kCellWinning;
        grid_.cells[cell].symbol = box.bfill[cell] - 3;
    }
}

int ResultLayout::FORWIN_FillUpAndSetWild() {
    return fillUpAndSetWild(false);
}

int ResultLayout::SetRestFillUpAndWild_ForBonusEvent() {
    return fillUpAndSetWild(true);
}

// Works from reel 0 to the right, because each reel's fillers depend on the symbols and wilds
// already set to its left. The result packs two numbers: 1000 times the wilds on the grid plus the
// filler cells found fit for a wild, so 3 wilds and 4 such cells give 3004.
int ResultLayout::fillUpAndSetWild(bool bonusEvent) {
    const auto winning = [this](int reel, int row) { return grid_.at(reel, row).byte_state == kCellWinning; };
    const auto reelHasWild = [this](int reel) { return grid_.reelHas(reel, Constants::Symbol_Wild); };

    // In a free spin at most 12 wilds stand on the grid.
    int wilds = 0;
    for (int reel = 1; reel < kReels; ++reel)
        for (int row = 0; row < kRows; ++row) wilds += grid_.at(reel, row).symbol == Constants::Symbol_Wild;
    // Only the symbol changes and the cell stays winning, so lines still run through it. At the
    // limit the cell simply keeps its own symbol, which continues the run just as well.
    const auto makeWild = [&](int reel, int row) {
        if (bonusEvent && wilds >= 12) return;
        SetWinWild(reel, row);
        ++wilds;
    };

    SymbolPool pool;
    const auto excludeFirstReel = [&] {
        for (int row = 0; row < kRows; ++row)
            if (grid_.at(0, row).symbol < Constants::Symbol_Wild) pool.exclude(grid_.at(0, row).symbol);
    };
    // Reel 0: its empty cells get symbols that are not on it yet, low ones when reel 1 has a wild.
    excludeFirstReel();
    // A high symbol on reel 0 beside a wild on reel 1 would already look like a paying run of two,
    // so the fillers then stop at the cougar.
    const int highest = reelHasWild(1) ? Constants::Symbol_Cougar : Constants::Symbol_Lion;
    for (int row = 0; row < kRows; ++row) {
        ms_WinDeatil& cell = grid_.at(0, row);
        if (cell.symbol >= 0) continue;
        int symbol = uniform(0, highest);
        // The walk wraps at the highest allowed symbol, not at the ninth. It finds a free one:
        // with a cell still empty at the start, at most three symbols are excluded, and at least
        // six are allowed. The pool is not updated here, so two fillers may be alike.
        for (int moves = 0; moves < kPayingSymbols && pool.excluded[symbol]; ++moves)
            symbol = symbol == highest ? 0 : symbol + 1;
        cell.symbol = symbol;
        cell.byte_state = kCellFiller;
    }
    // The second call adds the fillers just placed. Reel 1's fillers then share no symbol with
    // reel 0, so no run can pass through them.
    excludeFirstReel();

    // Wild decoration, when reel 0 wins with one symbol only.
    int firstSymbol = -1;
    bool oneSymbol = true;
    int winningOnFirst = 0;
    bool fillerMatches = false;
    for (int row = 0; row < kRows; ++row) {
        const ms_WinDeatil& cell = grid_.at(0, row);
        if (cell.byte_state == kCellWinning) {
            ++winningOnFirst;
            if (firstSymbol < 0) firstSymbol = cell.symbol;
            oneSymbol &= cell.symbol == firstSymbol;
        } else if (isHigh(cell.symbol) || grid_.reelHas(2, cell.symbol)) {
            fillerMatches = true;
        }
    }
    // With two winning symbols on reel 0 a wild could serve the wrong one, so this step is left
    // out then.
    if (oneSymbol) {
        std::array<bool, kReels> wildReels{false, true, true, true, true};
        // Fillers on reel 0 must not gain a run through the new wilds. If one is high or also
        // stands on reel 2, a wild on reel 1 could complete it, so reel 1 is spared. Otherwise
        // reel 2 is spared, because wilds on reels 1 and 2 together would give a low filler its
        // run of three.
        if (winningOnFirst < kRows)
            wildReels =
                fillerMatches ? std::array{false, false, true, true, true} : std::array{false, true, false, true, true};
        for (int reel = 1; reel < kReels; ++reel)
            for (int row = 0; row < kRows && wildReels[reel]; ++row)
                if (winning(reel, row) && grid_.at(reel, row).symbol != Constants::Symbol_Wild) makeWild(reel, row);
    }

    for (int row = 0; row < kRows; ++row) {
        ms_WinDeatil& cell = grid_.at(1, row);
        if (cell.byte_state == kCellFiller) cell.symbol = pool.draw(rng_);
    }

    // When chain is set, the winning cells of the next reel become wild. When linesGoOn is false,
    // a reel without winning cells has been passed, and it stays false for the rest of the loop.
    bool chain = false;
    bool linesGoOn = true;
    int fitForWild = 0;
    for (int q = 2; q < kReels; ++q) {
        const int p = q - 1;
        pool = {};
        // A wild on the reel before can carry a run of any reel 0 symbol into this reel, so all of
        // those are excluded.
        if (reelHasWild(p)) {
            excludeFirstReel();
        } else {
            for (int row = 0; row < kRows; ++row) {
                if (!winning(p, row)) continue;
                const int symbol = grid_.at(p, row).symbol;
                // Without a wild, only winning symbols of the reel before can be lengthened by a
                // filler. After reel 2 each of them is excluded; after reels 1 and 3 only those
                // that also win on reel 0.
                if (p == 2) {
                    pool.exclude(symbol);
                } else {
                    for (int first = 0; first < kRows; ++first)
                        if (winning(0, first) && grid_.at(0, first).symbol == symbol) pool.exclude(symbol);
                }
            }
        }
        for (int row = 0; row < kRows; ++row) {
            ms_WinDeatil& cell = grid_.at(q, row);
            if (cell.byte_state == kCellWinning) {
                if (chain && cell.symbol != Constants::Symbol_Wild) makeWild(q, row);
            } else if (cell.byte_state == kCellFiller) {
                cell.symbol = pool.draw(rng_);
                // Counted only beyond a reel without winning cells, where a wild would not touch
                // the end of a winning run. The cell keeps its drawn symbol, but in a free spin it
                // already uses up one of the 12 places.
                if (!linesGoOn && (!bonusEvent || wilds < 12)) {
                    ++fitForWild;
                    if (bonusEvent) ++wilds;
                }
            }
        }
        // Set again after reels 2 and 3, then withdrawn below if the reel's winning cells are
        // mixed or include a wild. Example: reel 2 wins with symbol 4 only, so reel 3's winning
        // cells turn wild; those wilds clear the flag, and reel 4 keeps its symbols.
        if (p == 1 || p == 2) chain = true;
        if (linesGoOn) {
            int first = -1;
            bool any = false;
            for (int row = 0; row < kRows; ++row) {
                if (!winning(q, row)) continue;
                const int symbol = grid_.at(q, row).symbol;
                if (!any) {
                    first = symbol;
                    any = true;
                    if (symbol == Constants::Symbol_Wild) chain = false;
                } else if (symbol != first || symbol == Constants::Symbol_Wild) {
                    chain = false;
                }
            }
            linesGoOn = any;
        }
    }
    if (bonusEvent) {
        const auto taken = [&](int reel, int row) {
            const ms_WinDeatil& cell = grid_.at(reel, row);
            return cell.byte_state == kCellWinning || cell.symbol == Constants::Symbol_Wild;
        };
        const auto plain = [&](int reel, int row) {
            const ms_WinDeatil& cell = grid_.at(reel, row);
            return cell.byte_state != kCellWinning && cell.symbol != Constants::Symbol_Wild &&
                   cell.symbol != Constants::Symbol_Bonus;
        };
        // The top and bottom cells of the last reel are judged by the cells near them: a winning
        // or wild one there rules them out. The second check leaves the tally alone, as nothing
        // reads it afterwards.
        if (plain(4, 0) && !taken(3, 0) && !taken(3, 1) && !taken(3, 2) && !taken(4, 2) && wilds < 12) {
            ++fitForWild;
            ++wilds;
        }
        if (plain(4, 3) && !taken(3, 1) && !taken(3, 2) && !taken(3, 3) && !taken(4, 1) && wilds < 12) ++fitForWild;
    }
    return 1000 * grid_.count(Constants::Symbol_Wild) + fitForWild;
}

void ResultLayout::FORWIN_SetResultDisPlay() {
    ms_WDisPlay.count = 0;
    ms_WDisPlay.currentcount = 0;
    ms_WDisPlay.totalpoint = 0;
    for (int line = 0; line < kLines; ++line) {
        // The next free entry serves as scratch space. The count moves on only when the line pays,
        // so a losing line's entry is cleared and used again.
        STR_WinDisplyDetail& detail = ms_WDisPlay.M[ms_WDisPlay.count];
        detail.Clear();
        int lineSymbol = -1;
        int run = 0;
        for (int reel = 0; reel < kReels; ++reel) {
            const ms_WinDeatil& cell = grid_.at(reel, points_.Getrow_FromWinLine(line, reel));
            // A filler ends the run even if its symbol would fit, so only cells marked as winning
            // add points.
            if (cell.byte_state == kCellFiller || cell.byte_state == kCellBonus) break;
            if (reel == 0) {
                lineSymbol = cell.symbol;
            } else if (cell.symbol != Constants::Symbol_Wild && cell.symbol != lineSymbol) {
                break;
            }
            detail.symbol[reel] = cell.symbol;
            ++run;
        }
        // A wild on reel 0 gives the line no symbol of its own, and such a line does not pay.
        const bool pays = lineSymbol >= 0 && lineSymbol < Constants::Symbol_Wild && run >= (isHigh(lineSymbol) ? 2 : 3);
        if (!pays) {
            detail.Clear();
            continue;
        }
        detail.line = line;
        // The match table starts at runs of two, so a run of 3 reads entry 1 and a run of 5 entry
        // 3.
        detail.point = points_.GetmatchPoint(lineSymbol, run - 2);
        ms_WDisPlay.totalpoint += detail.point;
        ++ms_WDisPlay.count;
    }
}

// Fills the grid with short vertical groups, taking symbols without repeats until all nine are
// used. A reel has at most four groups, so reels 0 and 1 together use at most eight different
// symbols and cannot share one: no line gets past reel 0.
void ResultLayout::SetNoWinResult(bool bonusEvent) {
    grid_.clear();
    std::array<int, kPayingSymbols> pool{};
    std::iota(pool.begin(), pool.end(), 0);
    int available = kPayingSymbols;
    const auto takeAt = [&](int position) {
        const int symbol = pool[position];
        ReArrangeArray(pool, symbol, available);
        // After the ninth symbol the whole pool is live again, so a symbol may return from then
        // on.
        if (--available < 1) available = kPayingSymbols;
        return symbol;
    };
    const auto take = [&] { return takeAt(uniform(0, available - 1)); };

    for (int reel = 0; reel < kReels; ++reel) {
        // In 19 of 20 free spin grids the first group takes one of the places 0 to 5. The pool is
        // still in order at this point, so these are the symbols 0 to 5, the ones that need a run
        // of three.
        int symbol = reel == 0 && bonusEvent && uniform(0, 19) < 19 ? takeAt(uniform(0, 5)) : take();
        int length = uniform(1, 3);
        int written = 0;
        for (int row = 0; row < kRows; ++row) {
            ms_WinDeatil& cell = grid_.at(reel, row);
            cell.symbol = symbol;
            cell.byte_state = kCellFiller;
            // No new group is begun after the last row, which would waste a symbol and ask for an
            // empty range. After row 1 two rows remain, and the next length is 1 or 2.
            if (++written == length && row < kRows - 1) {
                symbol = take();
                length = uniform(1, 3 - row);
                written = 0;
            }
        }
    }
}

bool ResultLayout::firstReelMeetsThird() const {
    for (int row = 0; row < kRows; ++row) {
        const int symbol = grid_.at(0, row).symbol;
        if (symbol > Constants::Symbol_Cougar || grid_.reelHas(2, symbol)) return true;
    }
    return false;
}

// Relies on reels 0 and 1 sharing no symbol. With reel 1 spared, a run ends after reel 0. With
// reel 2 spared, it ends after two cells, too few for the low symbols that reel 0 then holds. The
// chances give 3 wilds on average in the first case and 4 in the second.
void ResultLayout::SetWildForNoWin() {
    const bool matches = firstReelMeetsThird();
    const std::array<int, 3> reels = matches ? std::array{2, 3, 4} : std::array{1, 3, 4};
    const int outOf = matches ? 4 : 3;
    for (const int reel : reels)
        for (int row = 0; row < kRows; ++row)
            if (uniform(1, outOf) == 1) grid_.at(reel, row).symbol = Constants::Symbol_Wild;
}

// Goes after the fill and the wilds, since the fill clears the grid; the bonus symbol may replace
// a wild. Kind 100 puts one on each of reels 0, 2 and 4, and an unlisted kind, 0 among them,
// changes nothing.
void ResultLayout::SetBonusInReel_ForNoWin(int kind) {
    std::vector<int> reels;
    switch (kind) {
        case 1: reels = {0, 2}; break;
        case 2: reels = {0, 4}; break;
        case 3: reels = {0}; break;
        case 4: reels = {2}; break;
        case 5: reels = {4}; break;
        case 100: reels = {0, 2, 4}; break;
        default: return;
    }
    for (const int reel : reels) {
        ms_WinDeatil& cell = grid_.at(reel, uniform(0, kRows - 1));
        cell.symbol = Constants::Symbol_Bonus;
        cell.byte_state = kCellBonus;
    }
}

void ResultLayout::layOutNoWin() {
    // The fill comes first because the choice of reels for the wilds reads reels 0 and 2.
    SetNoWinResult(false);
    SetWildForNoWin();
}

void ResultLayout::setBonusMarker(MYSLOT_RESULTTYPE type) {
    if (type == MYSLOT_RESULTTYPE::BONUSCONFIRM || type == MYSLOT_RESULTTYPE::BONUS) {
        user_.SetBonusExistOnFirstReel(1);
        return;
    }
    // Needs the finished grid: 2 tells that reel 0 shows a bonus symbol outside a bonus round, 0
    // that it shows none.
    user_.SetBonusExistOnFirstReel(grid_.reelHas(0, Constants::Symbol_Bonus) ? 2 : 0);
}

// Resets the results of the last spin, including the flag for an unplaced win, before it branches;
// otherwise a later report could read old values.
void ResultLayout::ControlSharePoint(MainSlotCtrl& totals) {
    grid_.clear();
    ms_WDisPlay.Clear();
    mb_winkind = 0;
    ml_WinMoney100_BetTimes = 0;
    mb_unplaced = false;
    switch (totals.Get_SlotResultType()) {
        case MYSLOT_RESULTTYPE::NORMAL: {
            const int64_t points = totals.Get_WinTotal10_Origin();
            mb_winkind = winClass(points);
            if (mb_winkind == 0) {
                layOutNoWin();
                SetBonusInReel_ForNoWin(ms_FakeBonusIndex.GetCurrentIndex(rng_));
                break;
            }
            const int64_t extra = points_.MakeAllPointBox(points);
            if (extra < 0) {
                // Nothing could be placed: a grid without a win, and the whole win reported unpaid.
                totals.Set_Paid_WinTotal100(0);
                totals.Set_UnPaid_WinTotal100(totals.Get_WinTotal100_Origin());
                totals.Set_WinTotal100_BetTimes(0);
                totals.Set_WinTotal10_Origin(0);
                mb_winkind = 0;
                mb_unplaced = true;
                layOutNoWin();
                break;
            }
            totals.UpdateFinal_100BetTimes_And_Extra100(extra);
            // From here the totals hold what the grid shows. For 1000 points of which 30 could not
            // be placed, 970 remain, and the win class is worked out again from that.
            totals.Set_WinTotal10_Origin(static_cast<int32_t>(points - extra));
            mb_winkind = winClass(points - extra);
            ml_WinMoney100_BetTimes = totals.Get_WinTotal100_BetTimes();
            // The order matters: the box gives the winning cells, the fill adds the rest and may
            // turn some of them wild, and the line count reads the final symbols.
            FORWIN_BoxtoReel(points_.GetFinalBoxInstance());
            FORWIN_FillUpAndSetWild();
            FORWIN_SetResultDisPlay();
            break;
        }
        case MYSLOT_RESULTTYPE::JACKPOT:
            layOutNoWin();
            jackpot_.SetResult(totals.Get_JackPotResult(), user_.GetJPotPrize_100() * user_.Get_TotlaBetTimes(), rng_);
            break;
        // The grid stays empty here. Confirm_ControlSharePoint fills it once the free spins are
        // planned.
        case MYSLOT_RESULTTYPE::BONUSCONFIRM: break;
        case MYSLOT_RESULTTYPE::BONUS: {
            const int64_t points = bonus_.GetCurruntOrder_Point();
            mb_winkind = winClass(points);
            ml_WinMoney100_BetTimes = user_.bet10_to_betOneHundred(points) * user_.Get_TotlaBetTimes();
            bonus_.FreeSpinDisplay_Update();
            // The two kinds of box are coded differently, so this test must agree with the one in
            // reviseLosingSpins, which decides which boxes are written back as plain symbols.
            if (points > 1) {
                SetBonusEvent_BoxtoReel_Win(bonus_.GetCurruntOrder_Box());
                FORWIN_SetResultDisPlay();
                bonus_.CheckBonusCount_ForWin();
            } else {
                SetBonusEvent_BoxtoReel_NoWin(bonus_.GetCurruntOrder_Box());
                bonus_.CheckBonusCount_ForNoWin();
            }
            // Moves on to the next free spin, so it comes after everything that reads the current
            // one.
            bonus_.AddGOrdercount();
            break;
        }
    }
    setBonusMarker(totals.Get_SlotResultType());
}

// An empty result has two meanings: a free spin, with Confirmed() still true, or a bonus plan that
// did not fit, with Confirmed() false.
std::optional<SpinFinish> ResultLayout::Confirm_ControlSharePoint(MainSlotCtrl& totals) {
    mb_confirmed = true;
    SpinFinish finish{.betAmount = user_.Get_TotlaBetTimes(), .gameSeq = user_.Get_GameSeq()};
    switch (totals.Get_SlotResultType()) {
        case MYSLOT_RESULTTYPE::NORMAL:
            // An unplaced win has had its points set to 0, so the flag is needed for its unpaid
            // amount to reach the report.
            if (totals.Get_WinTotal10_Origin() > 1 || mb_unplaced) {
                finish.paid = totals.Get_Paid_WinTotal100();
                finish.unpaid = totals.Get_UnPaid_WinTotal100();
            }
            finish.screenData = GetReelResult_toBox_InString();
            return finish;
        case MYSLOT_RESULTTYPE::JACKPOT:
            finish.paid = user_.GetJPotPrize_100();
            finish.unpaid = totals.Get_WinTotal100_Origin() - finish.paid;
            finish.screenData = jackpot_.GetResult_InString();
            return finish;
        case MYSLOT_RESULTTYPE::BONUSCONFIRM: {
            const int64_t points = totals.Get_WinTotal10_Origin();
            // The points for the three bonus symbols are taken off first; only the rest is spread
            // over the free spins. The return value is what the plan could not place.
            const int64_t extra = bonus_.SetWinTimes(points - user_.Get_basic3BonusPoint10(), *this);
            if (!totals.UpdateFinal_100BetTimes_And_Extra100(extra)) {
                mb_confirmed = false;
                return std::nullopt;
            }
            totals.Set_WinTotal10_Origin(static_cast<int32_t>(points - extra));
            finish.paid = totals.Get_Paid_WinTotal100();
            finish.unpaid = totals.Get_UnPaid_WinTotal100();
            bonus_.SetBigWin(points - extra >= 200);
            // Must precede the report text, which is to carry the revised boxes. It also
            // overwrites the grid, so the grid with three bonus symbols is laid out after it.
            reviseLosingSpins();
            finish.screenData = bonus_.GetResult_InString();
            mb_winkind = 0;
            SetNoWinResult(false);
            SetBonusInReel_ForNoWin(100);
            user_.SetBonusExistOnFirstReel(1);
            return finish;
        }
        case MYSLOT_RESULTTYPE::BONUS: return std::nullopt;
    }
    return std::nullopt;
}

// Walks the free spins in order. Once a winning spin has had wilds, each losing spin is given the
// count of the latest winning one; before that, the first count above zero found in a losing spin
// serves the later ones. Example: a loss with 3 wilds, a loss, a win with 5, a loss: the second
// spin is given 3 and the fourth 5.
void ResultLayout::reviseLosingSpins() {
    int lastWilds = 0;
    bool hadWilds = false;
    int firstLosingWilds = 0;
    for (int index = 0; index < bonus_.GetGOrderTotal(); ++index) {
        const STR_BonusGame& game = bonus_.order(index);
        if (game.point > 1) {
            lastWilds = SetBounsEvent_GetWildCount_FromWin(game.Box);
            hadWilds |= lastWilds > 0;
            continue;
        }
        SetBonusEvent_BoxtoReel_NoWin(game.Box);
        if (hadWilds) {
            SetBonusEvent_WildForNoWin(lastWilds);
        } else if (firstLosingWilds != 0) {
            SetBonusEvent_WildForNoWin(firstLosingWilds);
        } else {
            firstLosingWilds = SetBounsEvent_GetWildCount_FromNoWin(game.Box);
        }
        SetBonusEvent_ReelToBox_Final_NoWinOnly(index);
    }
    bonus_.SetCurrentCount_Zero();
    bonus_.RegisterEndGame(false);
}

void ResultLayout::SetBonusEvent_ReelToBox_Final_NoWinOnly(int index) {
    Str_PointBox box;
    // Losing boxes hold the plain symbol without an offset, as SetBonusEvent_BoxtoReel_NoWin reads
    // them. Each cell must be filled by now, because an empty one is negative and does not fit a
    // byte.
    for (int cell = 0; cell < kCells; ++cell) box.bfill[cell] = static_cast<uint8_t>(grid_.cells[cell].symbol);
    bonus_.ChangeFinalBox_OnlyNoWin(box, index);
}

void ResultLayout::SetBonusEvent_BoxtoReel_NoWin(const Str_PointBox& box) {
    grid_.clear();
    for (int cell = 0; cell < kCells; ++cell) {
        ms_WinDeatil& detail = grid_.cells[cell];
        detail.symbol = box.bfill[cell];
        detail.byte_state = detail.symbol == Constants::Symbol_Bonus ? kCellBonus : kCellFiller;
    }
}

void ResultLayout::SetBonusEvent_BoxtoReel_Win(const Str_PointBox& box) {
    grid_.clear();
    for (int cell = 0; cell < kCells; ++cell) {
        ms_WinDeatil& detail = grid_.cells[cell];
        const int code = box.bfill[cell];
        // A winning cell is stored as symbol plus 3, any other as symbol plus 100: 12 is a wild in
        // a line, 109 a wild outside one. A code of 0 has no meaning here, so the box must be
        // full.
        detail.symbol = code >= 100 ? code - 100 : code - 3;
        detail.byte_state = detail.symbol == Constants::Symbol_Bonus ? kCellBonus
                            : code >= 100                            ? kCellFiller
                                                                     : kCellWinning;
    }
}

int ResultLayout::SetBounsEvent_GetWildCount_FromNoWin(const Str_PointBox& box) {
    return static_cast<int>(std::ranges::count(box.bfill, Constants::Symbol_Wild));
}

int ResultLayout::SetBounsEvent_GetWildCount_FromWin(const Str_PointBox& box) {
    return static_cast<int>(std::ranges::count_if(box.bfill, [](uint8_t code) { return code == 12 || code == 109; }));
}

// Adds wilds to a losing grid on the same reels as SetWildForNoWin. Cells already wild or holding
// a bonus symbol are passed over and not counted, so there may be fewer than 12 places.
void ResultLayout::SetBonusEvent_WildForNoWin(int count) {
    if (count <= 0) return;
    const bool matches = firstReelMeetsThird();
    std::vector<int> candidates;
    for (const int reel : matches ? std::array{2, 3, 4} : std::array{1, 3, 4})
        for (int row = 0; row < kRows; ++row) candidates.push_back(cellIndex(reel, row));
    int placed = 0;
    for (int pick = 0; pick < 12 && placed < count; ++pick) {
        const int available = static_cast<int>(candidates.size());
        // The list starts with the four cells of reel 1, so the first wild is drawn from that
        // reel. Drawn cells leave the list, so the next draw may also reach the top cell of reel
        // 3.
        const int range = !matches && placed < 2 ? std::min(4, available) : available;
        const int drawn = uniform(0, range - 1);
        ms_WinDeatil& cell = grid_.cells[candidates[drawn]];
        candidates.erase(candidates.begin() + drawn);
        if (cell.symbol == Constants::Symbol_Wild || cell.symbol == Constants::Symbol_Bonus) continue;
        cell.symbol = Constants::Symbol_Wild;
        ++placed;
    }
    if (placed >= count) return;

    // Not enough room: the grid is rebuilt column by column until the count stands.
    const int bonuses = grid_.count(Constants::Symbol_Bonus);
    // Pattern 1 makes reels 2 to 4 wild, the others reels 1, 3 and 4. Two bonus symbols need reels
    // 0 and 2 free of wilds, hence the fixed -1.
    const int pattern = bonuses == 2 ? -1 : uniform(0, 2);
    placed = 0;
    const auto fill = [&](int reel, int low, int high, bool bonusAtRow) {
        const int bonusRow = uniform(0, kRows - 1);
        for (int row = 0; row < kRows; ++row) {
            ms_WinDeatil& cell = grid_.at(reel, row);
            cell.byte_state = kCellFiller;
            cell.symbol = bonusAtRow && row == bonusRow ? Constants::Symbol_Bonus : uniform(low, high);
            if (cell.symbol == Constants::Symbol_Bonus) cell.byte_state = kCellBonus;
        }
    };
    const bool oneBonus = bonuses == 1;
    for (int reel = 0; reel < kReels && placed < count; ++reel) {
        const bool wildReel = pattern == 1 ? reel >= 2 : reel == 1 || reel == 3 || reel == 4;
        if (wildReel) {
            for (int row = 0; row < kRows && placed < count; ++row) {
                grid_.at(reel, row).symbol = Constants::Symbol_Wild;
                grid_.at(reel, row).byte_state = kCellFiller;
                ++placed;
            }
        } else if (reel == 0) {
            // Reel 0 gets only 0 to 5 and the other plain reel only 6 to 8. With no symbol in
            // common, a run from reel 0 ends there or after one wild, short of the three cells it
            // needs.
            fill(0, 0, 5, bonuses == 2 || (oneBonus && pattern != 2));
        } else {
            fill(reel, 6, 8, bonuses == 2 || (oneBonus && pattern == 2));
        }
    }
}

std::string ResultLayout::GetReelResult_toBox_InString() const {
    std::string text = "N";
    for (const auto& cell : grid_.cells) text += symbolLetter(cell.symbol);
    return text;
}

}  // namespace zelk::slots
