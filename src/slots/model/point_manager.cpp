/*
 * Fills a grid box with symbols whose line wins add up to a wanted number of points. For each
 * paying symbol a table lists, by points, the cell patterns that pay exactly that much; the tables
 * are read from files or worked out by trying the subsets of cells. MakeAllPointBox then lays up
 * to three patterns over each other in ms_FinalBox, weighs the box against the lines, and falls
 * back to a single pattern. The tables must be filled and SetMin_MaxPoint run before a box is
 * asked for, because the searches skip symbols whose point range does not hold the target.
 */
#include "slots/model/point_manager.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/log.h"
#include "foundation/services/asset_bundle_manager.h"
#include "platform/files.h"

namespace zelk::slots {
namespace {

// Cells hold 0 for empty, symbol + 3 for the paying symbols (3 to 11), and this code for a wild.
constexpr uint8_t kWildCode = 12;
// A pattern is a mask with one bit a cell, so no valid mask is above this.
constexpr uint32_t kAllCells = (1u << kCells) - 1;
constexpr std::string_view kTableMagic = "ZPT1";

void putU32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// Reads little-endian words and never past the end.
struct WordReader {
    std::string_view bytes;
    size_t at = 0;

    std::optional<uint32_t> next() {
        // The subtraction cannot wrap, as `at` starts behind a magic that was checked and moves on
        // only over words that are there.
        if (bytes.size() - at < 4) return std::nullopt;
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
        at += 4;
        return value;
    }
    size_t wordsLeft() const { return (bytes.size() - at) / 4; }
};

bool isLow(int symbol) {
    return symbol <= Constants::Symbol_Cougar;
}

}  // namespace

// Layout: the magic, the number of entries, then for each entry its mask count and its masks. A
// table of one entry with the single mask 3 takes 4 + 3 × 4 = 16 bytes.
std::string writePointTable(const PointTable& table) {
    std::string out(kTableMagic);
    putU32(out, static_cast<uint32_t>(table.size()));
    for (const auto& entry : table) {
        putU32(out, static_cast<uint32_t>(entry.com.size()));
        for (const int32_t mask : entry.com) putU32(out, static_cast<uint32_t>(mask));
    }
    return out;
}

std::optional<PointTable> readPointTable(std::string_view bytes) {
    // Above the highest value of any symbol, 200 × 50.
    constexpr uint32_t kMostEntries = 10001;
    if (!bytes.starts_with(kTableMagic)) return std::nullopt;
    WordReader reader{bytes, kTableMagic.size()};
    const auto entries = reader.next();
    // Each entry takes at least one word for its count, so a count above the words left is false
    // and is refused before memory is set aside for it.
    if (!entries || *entries > kMostEntries || *entries > reader.wordsLeft()) return std::nullopt;
    PointTable table(*entries);
    for (auto& entry : table) {
        const auto masks = reader.next();
        if (!masks || *masks > reader.wordsLeft()) return std::nullopt;
        entry.com.reserve(*masks);
        for (uint32_t i = 0; i < *masks; ++i) {
            // The check of the count against wordsLeft() guarantees this word, so the optional is
            // not empty here.
            const uint32_t mask = *reader.next();
            if (mask == 0 || mask > kAllCells) return std::nullopt;
            entry.com.push_back(static_cast<int32_t>(mask));
        }
    }
    // Bytes left over mean that the counts do not describe the file, so the whole table is
    // refused.
    if (reader.at != bytes.size()) return std::nullopt;
    return table;
}

// clang-format off
const std::array<std::array<uint8_t, kReels>, kLines> singleton_PointManager::mi_WinLineArray{{
    {0, 0, 0, 0, 0}, {3, 3, 3, 3, 3}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0},
    {3, 2, 1, 2, 3}, {2, 1, 0, 1, 2}, {1, 2, 3, 2, 1}, {0, 1, 0, 1, 0}, {3, 2, 3, 2, 3},
    {1, 0, 1, 0, 1}, {2, 3, 2, 3, 2}, {1, 2, 1, 2, 1}, {2, 1, 2, 1, 2}, {0, 1, 1, 1, 0},
    {3, 2, 2, 2, 3}, {1, 0, 0, 0, 1}, {2, 3, 3, 3, 2}, {1, 2, 2, 2, 1}, {2, 1, 1, 1, 2},
    {0, 0, 1, 0, 0}, {3, 3, 2, 3, 3}, {1, 1, 0, 1, 1}, {2, 2, 3, 2, 2}, {1, 1, 2, 1, 1},
    {2, 2, 1, 2, 2}, {0, 0, 2, 0, 0}, {3, 3, 1, 3, 3}, {2, 2, 0, 2, 2}, {1, 1, 3, 1, 1},
    {0, 2, 2, 2, 0}, {3, 1, 1, 1, 3}, {2, 0, 0, 0, 2}, {1, 3, 3, 3, 1}, {1, 0, 2, 0, 1},
    {2, 3, 1, 3, 2}, {1, 2, 0, 2, 1}, {2, 1, 3, 1, 2}, {0, 2, 0, 2, 0}, {3, 1, 3, 1, 3},
    {2, 0, 2, 0, 2}, {1, 3, 1, 3, 1}, {0, 2, 1, 2, 0}, {3, 1, 2, 1, 3}, {2, 0, 1, 0, 2},
    {1, 3, 2, 3, 1}, {0, 0, 1, 2, 3}, {3, 3, 2, 1, 0}, {0, 1, 2, 3, 3}, {3, 2, 1, 0, 0},
}};

// The column is the run length less 2: symbol 8 pays 2, 8, 40 and 200 for two to five in a row.
// The zeros in the first column mean that symbols 0 to 5 pay nothing for a pair.
const std::array<std::array<int32_t, 4>, kPayingSymbols> singleton_PointManager::ma_Symbol_MatchPoint{{
    {0, 2, 4, 30}, {0, 2, 6, 40}, {0, 2, 8, 40}, {0, 4, 10, 60}, {0, 4, 15, 80},
    {0, 5, 25, 80}, {1, 8, 30, 100}, {1, 8, 30, 100}, {2, 8, 40, 200},
}};
// clang-format on

singleton_PointManager& singleton_PointManager::GetInstance() {
    static singleton_PointManager instance;
    return instance;
}

singleton_PointManager::singleton_PointManager() {
    Init();
}

void singleton_PointManager::Init() {
    for (auto& table : ms_PointTable) table.clear();
    for (int cell = 0; cell < kCells; ++cell) mi_BinarySave[cell] = 1 << cell;
    ms_FinalBox.Clear();
    ma_MinPointSymbol.fill(0);
    ma_MaxPointSymbol.fill(0);
}

// Here count is the table column, not the run length: (8, 3) asks for five in a row and gives 200.
// Outside the table the answer is -1, which no real price can be.
int singleton_PointManager::GetmatchPoint(int symbol, int count) const {
    if (symbol < 0 || symbol >= kPayingSymbols || count < 0 || count > 3) return -1;
    return ma_Symbol_MatchPoint[symbol][count];
}

bool singleton_PointManager::hasList(int symbol, int64_t point) const {
    const PointTable& table = ms_PointTable[symbol];
    return point >= 0 && point < static_cast<int64_t>(table.size()) && !table[point].com.empty();
}

// Has no range check of its own, so hasList must have said yes for the same symbol and point.
const std::vector<int32_t>& singleton_PointManager::list(int symbol, int64_t point) const {
    return ms_PointTable[symbol][point].com;
}

void singleton_PointManager::SetMin_MaxPoint() {
    for (int symbol = 0; symbol < kPayingSymbols; ++symbol) {
        // The price of five in a row on all the lines at once, for symbol 0 30 × 50 = 1500.
        ma_MaxPointSymbol[symbol] = ma_Symbol_MatchPoint[symbol][3] * kLines;
        // The least value is the first one with a pattern, so the tables must be filled before.
        // With no pattern found, the old minimum stays.
        for (int point = 0; point < ma_MaxPointSymbol[symbol]; ++point) {
            if (hasList(symbol, point)) {
                ma_MinPointSymbol[symbol] = point;
                break;
            }
        }
    }
}

singleton_PointManager::LineTotal singleton_PointManager::evaluate(const Str_PointBox& box) const {
    LineTotal total;
    for (const auto& rows : mi_WinLineArray) {
        const uint8_t first = box.bfill[cellIndex(0, rows[0])];
        // An empty cell or a wild on the first reel starts no run, so such a line pays nothing.
        if (first < 3 || first > 11) continue;
        int run = 1;
        bool metReel1 = false;
        bool metReel2 = false;
        for (int reel = 1; reel < kReels; ++reel) {
            const uint8_t cell = box.bfill[cellIndex(reel, rows[reel])];
            if (cell != first && cell != kWildCode) break;
            if (cell == kWildCode && reel == 1) metReel1 = true;
            if (cell == kWildCode && reel == 2) metReel2 = true;
            ++run;
        }
        if (run < 2) continue;
        // With 9, 12, 9, 0 on a line's first four reels, the run is 3 and symbol 6 pays 8; the
        // wild on reel 1 is noted. The flags gather over all paired lines, so the two wilds may
        // lie on different ones.
        total.points += ma_Symbol_MatchPoint[first - 3][run - 2];
        total.wildOnReel1 |= metReel1;
        total.wildOnReel2 |= metReel2;
    }
    return total;
}

bool singleton_PointManager::Inspect_Correct_Point(const Str_PointBox& box, int64_t target) const {
    const LineTotal total = evaluate(box);
    // Only too many points are refused; a box that pays less than the target passes.
    if (total.points > target) return false;
    const bool firstReelFull = box.bfill[0] && box.bfill[5] && box.bfill[10] && box.bfill[15];
    // With wilds on both reels 1 and 2, a symbol put later into an empty first-reel cell could run
    // through them and pay, so the first reel has to be full already.
    return !(total.wildOnReel1 && total.wildOnReel2 && !firstReelFull);
}

// Gives the symbol to start from, drawn from a band that climbs with the target: 120 gives 6, 7 or
// 8. The callers step down from it and wrap around, so the other symbols get their turn as well.
int singleton_PointManager::GetProperSymbolForPoint(int64_t target) {
    if (target <= 2) return uniform(0, 2);
    if (target <= 34) return uniform(0, 8);
    if (target <= 49) return uniform(2, 8);
    if (target <= 99) return uniform(5, 8);
    if (target <= 199) return uniform(6, 8);
    return Constants::Symbol_Lion;
}

// A cell that is already taken becomes a wild and so serves both patterns. On false the cells
// before the clash are already written, so the caller must restore its copy of the box.
bool singleton_PointManager::CheckWild_ThenPut(Str_PointBox& box, int32_t mask, int symbol) const {
    int wilds = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        if (!(mask & mi_BinarySave[cell])) continue;
        if (box.bfill[cell] != 0) {
            // A wild cannot stand on the first reel, since evaluate starts no run from one.
            if (cell % kReels == 0) return false;
            box.bfill[cell] = kWildCode;
            ++wilds;
        } else {
            box.bfill[cell] = static_cast<uint8_t>(symbol + 3);
        }
    }
    if (wilds > 12) log::debug("와이륻");
    return true;
}

// Unlike CheckWild_ThenPut this allows no overlap at all, so the last layer adds no wilds. It too
// leaves a half-written box behind on false.
bool singleton_PointManager::CheckConflict_Wild_OVER_ThenPut(Str_PointBox& box, int32_t mask, int symbol) const {
    for (int cell = 0; cell < kCells; ++cell) {
        if (!(mask & mi_BinarySave[cell])) continue;
        if (box.bfill[cell] != 0) return false;
        box.bfill[cell] = static_cast<uint8_t>(symbol + 3);
    }
    return true;
}

// Returns the points that could not be placed, or -1 when there is no box. Targets of 3000 and
// more go straight to the single pattern.
int64_t singleton_PointManager::MakeAllPointBox(int64_t ORIGINPOINT) {
    if (ORIGINPOINT < 3000) {
        const int64_t rest = MakeCombinationPoint(ORIGINPOINT);
        if (rest != -1) return rest;
    }
    return MakeCombinationPoint_AllPut(ORIGINPOINT);
}

// Searches for a first, a second and a third pattern, each of another symbol, and returns the
// rest, 0 or 1. One failure budget covers all the loops. After -1 the box may hold leftovers,
// which MakeCombinationPoint_AllPut clears before it starts.
int64_t singleton_PointManager::MakeCombinationPoint(int64_t target) {
    Str_PointBox& box = ms_FinalBox;
    int failures = 0;
    // True once the budget is spent.
    const auto fail = [&failures] { return ++failures >= Constants::MAKETABLE_MaxLoop; };
    const auto inRange = [this](int symbol, int64_t point) {
        return point >= ma_MinPointSymbol[symbol] && point <= ma_MaxPointSymbol[symbol];
    };
    const auto put = [](Str_PointBox& into, int32_t mask, int symbol) {
        for (int cell = 0; cell < kCells; ++cell)
            if (mask & (1 << cell)) into.bfill[cell] = static_cast<uint8_t>(symbol + 3);
    };

    const int start = GetProperSymbolForPoint(target);
    int64_t result = -1;
    for (int first = 0; first < kPayingSymbols; ++first) {
        // Steps down with a wrap: from a start of 1 the order is 1, 0, 8, 7 and so on.
        const int s = (start - first + kPayingSymbols) % kPayingSymbols;
        result = -1;
        if (!inRange(s, target)) continue;
        box.Clear();
        int64_t v = target;
        if (target >= 11 && target < 50) {
            // Giving the first pattern just a share leaves points for other symbols: 30 becomes
            // 30, 15 or 10, but not less than the symbol's minimum.
            v = std::max<int64_t>(target / uniform(1, 3), ma_MinPointSymbol[s]);
        } else if (target >= 50 && uniform(0, 2) != 0) {
            const int64_t k = uniform(0, 1) ? 8 : 5;
            // A target of 100 draws from 80 to 100 or from 50 to 100; one time in three this
            // branch is skipped and the whole target is tried first.
            v = std::uniform_int_distribution<int64_t>(k * target / 10, target)(rng_);
        }
        for (; v >= ma_MinPointSymbol[s]; --v) {
            if (!hasList(s, v)) {
                if (fail()) return -1;
                continue;
            }
            const auto& patterns = list(s, v);
            const int size = static_cast<int>(patterns.size());
            const int drawn = uniform(0, size - 1);
            for (int j = 0; j < size; ++j) {
                box.Clear();
                // Goes once round the list from a random place: with 4 patterns and 2 drawn, the
                // order is 3, 0, 1, 2.
                put(box, patterns[(drawn + 1 + j) % size], s);
                const int64_t r = target - v;
                // A rest of 1 counts as done, since the second and third patterns are not tried
                // for less than 2 points.
                if (r <= 1 && Inspect_Correct_Point(box, target)) return r;
                const Str_PointBox copyA = box;
                for (int second = 1; second < kPayingSymbols; ++second) {
                    const int s2 = (s - second + kPayingSymbols) % kPayingSymbols;
                    if (!inRange(s2, r)) {
                        if (fail()) return -1;
                        continue;
                    }
                    // The second pattern takes as much of the rest as it can, and what it leaves
                    // goes to the third.
                    for (int64_t w = r; w >= 2; --w) {
                        if (!hasList(s2, w)) {
                            if (fail()) return -1;
                            continue;
                        }
                        for (const int32_t pattern : list(s2, w)) {
                            if (!CheckWild_ThenPut(box, pattern, s2)) {
                                box = copyA;
                                if (fail()) return -1;
                                continue;
                            }
                            const int64_t r2 = r - w;
                            if (r2 <= 1) {
                                if (Inspect_Correct_Point(box, target)) return r2;
                                box = copyA;
                                if (fail()) return -1;
                                continue;
                            }
                            const Str_PointBox copyB = box;
                            for (int third = 1; third < kPayingSymbols; ++third) {
                                const int s3 = (s2 - third + kPayingSymbols) % kPayingSymbols;
                                // The third symbol must differ from both others; equal symbols
                                // would join into runs that neither pattern counted.
                                if (s3 == s) continue;
                                if (!inRange(s3, r2) || !hasList(s3, r2)) {
                                    if (fail()) return -1;
                                    continue;
                                }
                                // The third pattern must pay the rest exactly, so success here
                                // leaves 0.
                                for (const int32_t last : list(s3, r2)) {
                                    if (CheckConflict_Wild_OVER_ThenPut(box, last, s3) &&
                                        Inspect_Correct_Point(box, target))
                                        return 0;
                                    // Takes away the failed third pattern but keeps the first two.
                                    box = copyB;
                                    if (fail()) return -1;
                                }
                            }
                            box = copyA;
                        }
                    }
                }
                box = copyA;
            }
        }
    }
    return result;
}

// Places one pattern worth as much of the target as possible. For 12000 the search gets no match
// above 10000, the maximum of symbol 8, so the rest is at least 2000.
int64_t singleton_PointManager::MakeCombinationPoint_AllPut(int64_t target) {
    ms_FinalBox.Clear();
    if (target < 2) return -1;
    const int start = GetProperSymbolForPoint(target);
    for (int64_t p = target; p >= 2; --p) {
        for (int tryNo = 0; tryNo < kPayingSymbols; ++tryNo) {
            const int s = (start - tryNo + kPayingSymbols) % kPayingSymbols;
            if (p < ma_MinPointSymbol[s] || p > ma_MaxPointSymbol[s] || !hasList(s, p)) continue;
            const auto& patterns = list(s, p);
            const int32_t mask = patterns[uniform(0, static_cast<int>(patterns.size()) - 1)];
            for (int cell = 0; cell < kCells; ++cell)
                if (mask & (1 << cell)) ms_FinalBox.bfill[cell] = static_cast<uint8_t>(s + 3);
            return target - p;
        }
    }
    return -1;
}

PointTable singleton_PointManager::MakeSymbolData(int symbol) const {
    // One entry for each value from 0 to the maximum, so that the points serve as the index: 1501
    // for symbol 0.
    const size_t size = static_cast<size_t>(ma_Symbol_MatchPoint[symbol][3]) * kLines + 1;
    std::vector<std::vector<int32_t>> lists(size);
    // One bit for each possible mask. Subsets that differ only in cells outside the paying runs
    // come down to the same mask, which is listed once.
    std::vector<uint64_t> seen((kAllCells >> 6) + 1);
    // The lines through any of a reel's chosen cells, one bit a line, for every choice of that reel's cells: ANDed
    // reel by reel from the first, they are the lines that a subset runs along for at least that many reels. Each of a
    // million subsets is weighed against all the lines at once.
    static_assert(kLines <= 64);
    std::array<std::array<uint64_t, 1 << kRows>, kReels> linesThrough{};
    for (int reel = 0; reel < kReels; ++reel)
        for (uint32_t chosen = 0; chosen < linesThrough[reel].size(); ++chosen)
            for (int line = 0; line < kLines; ++line)
                if (chosen & (1u << mi_WinLineArray[line][reel])) linesThrough[reel][chosen] |= uint64_t{1} << line;
    // The shortest run that pays, in line with the zeros of ma_Symbol_MatchPoint.
    const int counted = isLow(symbol) ? 3 : 2;
    const auto& match = ma_Symbol_MatchPoint[symbol];

    // Depth first: {0}, {0,1}, {0,1,2}, …, each subset growing by a cell above its last. `chosen` is the subset reel
    // by reel, a bit a row.
    std::array<int, kCells> cells{};
    // The walk starts at {0}; cells, subset and chosen all describe this same set and must change
    // together.
    int depth = 1;
    uint32_t subset = 1;
    std::array<uint32_t, kReels> chosen{1};
    const auto toggle = [&](int cell) {
        subset ^= 1u << cell;
        chosen[cell % kReels] ^= 1u << (cell / kReels);
    };
    // atLeast[n]: the lines whose run from the first reel is longer than n reels.
    std::array<uint64_t, kReels + 1> atLeast{};
    while (true) {
        uint64_t running = ~uint64_t{0};
        // A reel without a chosen cell has no lines through it, so every run ends there. The extra
        // last element stays 0, which lets the count below treat five in a row like the shorter
        // runs.
        for (int reel = 0; reel < kReels; ++reel) atLeast[reel] = running &= linesThrough[reel][chosen[reel]];
        if (atLeast[counted - 1]) {
            // Lines with exactly this run are those of at least the run without those that go
            // further. For symbol 6, two lines of two and one of three give 2 × 1 + 8 = 10.
            int points = 0;
            for (int run = counted; run <= kReels; ++run)
                points += std::popcount(atLeast[run - 1] & ~atLeast[run]) * match[run - 2];
            // The cells of the runs that pay.
            uint32_t marked = 0;
            for (int reel = 0; reel < kReels; ++reel) {
                // On the first reels a cell counts only if its line reaches the shortest paying
                // run; further on, the line must reach that reel.
                const uint64_t paying = atLeast[std::max(reel, counted - 1)];
                for (int row = 0; row < kRows && paying; ++row)
                    if (paying & linesThrough[reel][1u << row]) marked |= 1u << cellIndex(reel, row);
            }
            if (static_cast<size_t>(points) >= size) break;
            uint64_t& word = seen[marked >> 6];
            const uint64_t bit = uint64_t{1} << (marked & 63);
            if (!(word & bit)) {
                word |= bit;
                lists[points].push_back(static_cast<int32_t>(marked));
                // A full list ends the whole walk, so the order of the subsets decides which
                // patterns the table holds.
                if (lists[points].size() >= size) break;
            }
        }
        const int last = cells[depth - 1];
        if (last < kCells - 1) {
            cells[depth++] = last + 1;
            toggle(last + 1);
            continue;
        }
        // The last cell is used up: drop it and move the one before it on by a cell. That one is
        // below the dropped cell, so the step stays on the grid. The walk ends after the subset of
        // the last cell alone.
        toggle(last);
        if (--depth == 0) break;
        const int grown = cells[depth - 1]++;
        toggle(grown);
        toggle(grown + 1);
    }

    PointTable table(size);
    for (size_t point = 0; point < size; ++point) table[point].com = std::move(lists[point]);
    return table;
}

// Works out only the tables without a pattern, so those read from files are kept. Call it after
// reading even if all were read, because reading does not set the point ranges.
void singleton_PointManager::ReQuestMakeStmbolData() {
    for (int symbol = 0; symbol < kPayingSymbols; ++symbol) {
        const auto& table = ms_PointTable[symbol];
        if (std::ranges::none_of(table, [](const auto& entry) { return !entry.com.empty(); }))
            ms_PointTable[symbol] = MakeSymbolData(symbol);
    }
    SetMin_MaxPoint();
}

bool singleton_PointManager::CheckPlatForm_And_ReadData() {
    return CheckPlatForm_And_ReadData(AssetBundleManager::assetPath(kSymbolFileNames[0]).parent_path());
}

// A bad file empties its own table and the others are still read. True means that every symbol has
// at least one pattern, so a readable file without patterns gives false as well.
bool singleton_PointManager::CheckPlatForm_And_ReadData(const std::filesystem::path& folder) {
    log::debug("-- CheckPlatForm_And_ReadData()");
    bool all = true;
    for (int symbol = 0; symbol < kPayingSymbols; ++symbol) {
        const auto bytes = platform::readFile(folder / kSymbolFileNames[symbol]);
        auto table = bytes ? readPointTable(*bytes) : std::nullopt;
        if (!table) {
            log::warning("The point table {} cannot be read", kSymbolFileNames[symbol]);
            ms_PointTable[symbol].clear();
            all = false;
            continue;
        }
        ms_PointTable[symbol] = std::move(*table);
        all &= std::ranges::any_of(ms_PointTable[symbol], [](const auto& entry) { return !entry.com.empty(); });
    }
    return all;
}

}  // namespace zelk::slots
