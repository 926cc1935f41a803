#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "slots/model/slot_grid.h"

// Point tables and the builder that turns a point target into a grid that pays it on the 50 lines.
namespace zelk::slots {

// The cell masks that, filled with one symbol, pay one point value.
struct Str_TableForPoint {
    std::vector<int32_t> com;
};
// By point value; an entry without masks has no list.
using PointTable = std::vector<Str_TableForPoint>;

// The files of the nine tables in the app's storage, symbols 0 to 8.
inline constexpr std::array<std::string_view, kPayingSymbols> kSymbolFileNames{
    "Symbol_10.bytes",     "Symbol_J.bytes",       "Symbol_Q.bytes",     "Symbol_K.bytes",   "Symbol_A.bytes",
    "Symbol_Cougar.bytes", "Symbol_Panther.bytes", "Symbol_tiger.bytes", "Symbol_Lion.bytes"};

// A table file: "ZPT1", then a little-endian count of entries and, for each entry, a count of masks and the masks.
std::string writePointTable(const PointTable& table);
// Empty when the bytes are not a whole table, or a count or a mask is out of bounds.
std::optional<PointTable> readPointTable(std::string_view bytes);

class singleton_PointManager {
public:
    // The builder's outcome.
    struct LineTotal {
        int points = 0;
        bool wildOnReel1 = false;
        bool wildOnReel2 = false;
    };

    static singleton_PointManager& GetInstance();
    singleton_PointManager();

    void Init();
    void seed(uint32_t value) { rng_.seed(value); }
    std::mt19937& random() { return rng_; }

    std::array<PointTable, kPayingSymbols>& GetPointTableInstance() { return ms_PointTable; }
    void SetMin_MaxPoint();
    int Getrow_FromWinLine(int line, int reel) const { return mi_WinLineArray[line][reel]; }
    // Points of a run of count + 2 cells; -1 for a count outside 0 to 3.
    int GetmatchPoint(int symbol, int count) const;
    Str_PointBox& GetFinalBoxInstance() { return ms_FinalBox; }
    int MinPoint(int symbol) const { return ma_MinPointSymbol[symbol]; }
    int MaxPoint(int symbol) const { return ma_MaxPointSymbol[symbol]; }

    // Fills the result box for the target and returns the points it could not show, or -1 when it placed nothing.
    int64_t MakeAllPointBox(int64_t ORIGINPOINT);
    // Builds every table that is missing, so that the builder always has all nine.
    void ReQuestMakeStmbolData();
    // The tables of one symbol, made from the line and match tables.
    PointTable MakeSymbolData(int symbol) const;

    // What a result box pays on the 50 lines, and where its runs met wilds.
    LineTotal evaluate(const Str_PointBox& box) const;
    bool Inspect_Correct_Point(const Str_PointBox& box, int64_t target) const;
    int GetProperSymbolForPoint(int64_t target);

    // Reads the nine files of the folder into the tables; true when all nine have entries.
    bool CheckPlatForm_And_ReadData(const std::filesystem::path& folder);
    // From where the data bundle stored them.
    bool CheckPlatForm_And_ReadData();

    // Whether the symbol has masks at that value.
    bool hasList(int symbol, int64_t point) const;
    const std::vector<int32_t>& list(int symbol, int64_t point) const;

    static const std::array<std::array<uint8_t, kReels>, kLines> mi_WinLineArray;
    static const std::array<std::array<int32_t, 4>, kPayingSymbols> ma_Symbol_MatchPoint;

private:
    int64_t MakeCombinationPoint(int64_t target);
    int64_t MakeCombinationPoint_AllPut(int64_t target);
    bool CheckWild_ThenPut(Str_PointBox& box, int32_t mask, int symbol) const;
    bool CheckConflict_Wild_OVER_ThenPut(Str_PointBox& box, int32_t mask, int symbol) const;
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    std::array<PointTable, kPayingSymbols> ms_PointTable;
    std::array<int32_t, kPayingSymbols> ma_MinPointSymbol{};
    std::array<int32_t, kPayingSymbols> ma_MaxPointSymbol{};
    std::array<int32_t, kCells> mi_BinarySave{};
    Str_PointBox ms_FinalBox;
    std::mt19937 rng_;
};

}  // namespace zelk::slots
