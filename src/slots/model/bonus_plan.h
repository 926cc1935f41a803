#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "slots/model/play_state.h"
#include "slots/model/point_manager.h"
#include "slots/model/slot_grid.h"

// The free-spin bonus, planned whole at the spin that triggers it: how many free spins win, how the points are shared
// over them, the layout of every free spin, their order and the extra bonus symbols that add free spins.
namespace zelk::slots {

class ResultLayout;

// One free spin. A winning box holds symbol + 3 for a cell of a win (12 a wild, 13 an added bonus symbol) and
// symbol + 100 elsewhere; a losing box holds the plain symbols.
struct STR_BonusGame {
    uint8_t state = 0;  // 0 unset, 1 winning, 2 losing
    int64_t point = 0;
    Str_PointBox Box;
    int Rwild = 0;
    int Fwild = 0;

    void Clear() {
        point = 0;
        Rwild = 0;
        state = 0;
        Box.Clear();
    }
};

struct STR_BonusEventManager {
    int64_t OriginPoint = 0;
    int TotalAddBonus = 0;
    int Wtimes = 0;
    int NonWtimes = 0;
    int addBonus_1 = 0;
    int addBonus_2 = 0;
    int addBonus_3 = 0;
    int Fwildcount = 0;
    std::array<STR_BonusGame, 16> M{};
    int EventWildnum = 0;
};

class BonusControl {
public:
    BonusControl();

    void seed(uint32_t value) { rng_.seed(value); }
    // Plans the bonus for P points on the reels and returns the points that no free spin carries.
    int64_t SetWinTimes(int64_t P, ResultLayout& reels);
    std::string GetResult_InString() const;

    int GetGOrderTotal() const { return mi_GOrderTotal; }
    int GetCurrentCount() const { return mi_GOrdercount; }
    void SetCurrentCount_Zero() { mi_GOrdercount = 0; }
    int64_t GetCurruntOrder_Point() const { return ms_GOrder[mi_GOrdercount].point; }
    const Str_PointBox& GetCurruntOrder_Box() const { return ms_GOrder[mi_GOrdercount].Box; }
    const STR_BonusGame& order(int index) const { return ms_GOrder[index]; }
    bool AddGOrdercount();
    void ChangeFinalBox_OnlyNoWin(const Str_PointBox& box, int index) { ms_GOrder[index].Box = box; }
    void RegisterEndGame(bool end) { mb_gameEnd = end; }
    bool Endgame() const { return mb_gameEnd; }
    bool BigWin() const { return mb_BigWin; }
    void SetBigWin(bool big) { mb_BigWin = big; }
    const STR_BonusEventManager& plan() const { return ms_BCtrl; }

    // The free-spin counter.
    int remaining() const { return mi_totalBonus; }
    void startCounter() {
        mi_totalBonus = 8;
        mi_SaveBonus = 0;
        mi_AddFreeSpin = 0;
    }
    void FreeSpinDisplay_Update() {
        mi_totalBonus = mi_totalBonus - 1 + mi_SaveBonus;
        mi_SaveBonus = 0;
    }
    // The spin's bonus symbols become pending spins, and the counter will count them up one pop at a time.
    void CheckBonusCount_ForWin();
    void CheckBonusCount_ForNoWin();
    // One pop of the count-up: the number it shows next.
    int FreeSpinDisplay_Update_Add() {
        --mi_AddFreeSpin;
        return ++mi_totlaBonus_ForAddFressSpin;
    }
    int popsLeft() const { return mi_AddFreeSpin; }
    void endPops() { mi_AddFreeSpin = 0; }

private:
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    int drawWinningSpins(int64_t ratio);
    void MakeGameOrder(ResultLayout& reels);
    void placeEvents(int twoSymbolEvents, int oneSymbolEvents);
    bool SetBonus_ForNoWin(Str_PointBox& box, int n);
    static bool Check_Bonus(const Str_PointBox& box);
    bool CheckAndSet_Bonus(Str_PointBox& box, int n);

    STR_BonusEventManager ms_BCtrl;
    std::array<STR_BonusGame, 50> ms_GOrder{};
    int mi_GOrdercount = 0;
    int mi_GOrderTotal = 0;
    bool mb_gameEnd = false;
    bool mb_BigWin = false;
    int mi_totalBonus = 0;
    int mi_SaveBonus = 0;
    int mi_AddFreeSpin = 0;
    int mi_totlaBonus_ForAddFressSpin = 0;
    STR_BYTERandomArray ms_PointShare;
    int64_t ml_PointShare80Money = 0;
    int64_t ml_PointShare20Money = 0;
    std::mt19937 rng_;
};

}  // namespace zelk::slots
