#pragma once

#include <array>
#include <cstdint>
#include <string>

// The DedaRid machine's 5 × 4 grid as a plain value, so that its rules need no screen.
namespace zelk::slots {

inline constexpr int kReels = 5;
inline constexpr int kRows = 4;
inline constexpr int kCells = kReels * kRows;
inline constexpr int kLines = 50;
inline constexpr int kPayingSymbols = 9;

// Symbol numbers; 0 to 8 pay on lines, 0 to 5 are low, 6 to 8 high.
namespace Constants {
inline constexpr int Symbol_10 = 0;
inline constexpr int Symbol_J = 1;
inline constexpr int Symbol_Q = 2;
inline constexpr int Symbol_K = 3;
inline constexpr int Symbol_A = 4;
inline constexpr int Symbol_Cougar = 5;
inline constexpr int Symbol_Panther = 6;
inline constexpr int Symbol_Tiger = 7;
inline constexpr int Symbol_Lion = 8;
inline constexpr int Symbol_Wild = 9;
inline constexpr int Symbol_Bonus = 10;

// The special win's kinds of the three jackpot prizes.
inline constexpr int Winkind_Nice = 10;
inline constexpr int Winkind_Great = 20;
inline constexpr int Winkind_Wonderful = 30;
inline constexpr int MaxCombine = 1048575;
inline constexpr int MaxBox = 20;
inline constexpr int MAKETABLE_BIGpoint = 50;
inline constexpr int MAKETABLE_MaxLoop = 50;
inline constexpr int MinCombinePoint = 2;

inline constexpr int64_t JP_MinorPrize10 = 150;
inline constexpr int64_t JP_MajorPrize10 = 1500;
inline constexpr int64_t JP_GrandPrize10 = 25000;

inline constexpr uint8_t CurChipState_None = 0;
inline constexpr uint8_t CurChipState_InstantChange = 1;
inline constexpr uint8_t CurChipState_InCreasingChange = 2;
inline constexpr uint8_t CurChipState_Wrong = 3;
}  // namespace Constants

// Cell states.
inline constexpr uint8_t kCellWinning = 1;
inline constexpr uint8_t kCellFiller = 2;
inline constexpr uint8_t kCellBonus = 3;

inline constexpr int cellIndex(int reel, int row) {
    return row * kReels + reel;
}

// One cell of a reel.
struct ms_WinDeatil {
    bool bstartani = false;
    uint8_t byte_state = 0;
    uint8_t spr = 0;
    int symbol = -1;

    void Clear() {
        symbol = -1;
        bstartani = false;
        byte_state = 0;
    }
};

// The symbols on show, cell index = row × 5 + reel.
struct SlotGrid {
    std::array<ms_WinDeatil, kCells> cells{};

    ms_WinDeatil& at(int reel, int row) { return cells[cellIndex(reel, row)]; }
    const ms_WinDeatil& at(int reel, int row) const { return cells[cellIndex(reel, row)]; }
    // Every cell a filler with no symbol.
    void clear();
    bool reelHas(int reel, int symbol) const;
    int count(int symbol) const;
};

// A cell box of the result builder: 0 empty, symbol + 3, 12 a wild shared by two patterns.
struct Str_PointBox {
    std::array<uint8_t, kCells> bfill{};

    void Clear() { bfill.fill(0); }
};

// One win line to display.
struct STR_WinDisplyDetail {
    int point = -1;
    int line = -1;
    std::array<int, kReels> symbol{-1, -1, -1, -1, -1};
    std::array<uint8_t, kReels> saveRowSpr{};

    void Clear() {
        point = -1;
        line = -1;
        symbol.fill(-1);
    }
};

// All win lines of a game.
struct STR_WinDisply {
    std::array<STR_WinDisplyDetail, kLines> M{};
    bool doneAllani = false;
    uint8_t allAni = 0;
    int count = 0;
    int currentcount = 0;
    int totalpoint = 0;

    void Clear() {
        doneAllani = false;
        allAni = 0;
        count = currentcount = totalpoint = 0;
        for (auto& line : M) line.Clear();
    }
};

// The letters in which a grid travels in the screen data: "a" for the ten up to "k" for the bonus.
char symbolLetter(int symbol);

}  // namespace zelk::slots
