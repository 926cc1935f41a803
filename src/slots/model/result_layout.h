#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "slots/model/bonus_plan.h"
#include "slots/model/jackpot_pick.h"
#include "slots/model/play_state.h"
#include "slots/model/point_manager.h"
#include "slots/model/slot_grid.h"
#include "slots/model/win_totals.h"

// The reel machine's result layout without a screen: it turns the server's win into the 20 symbols of the grid, so that
// the lines shown add up to what the grid pays, and tells the service what it showed.
namespace zelk::slots {

// What the spin finish reports.
struct SpinFinish {
    int64_t betAmount = 0;
    int64_t gameSeq = 0;
    int64_t paid = 0;
    int64_t unpaid = 0;
    std::string screenData;
};

class ResultLayout {
public:
    explicit ResultLayout(singletonUser& user = singletonUser::GetInstance(),
                          singleton_PointManager& points = singleton_PointManager::GetInstance());

    void seed(uint32_t value) { rng_.seed(value); }
    std::mt19937& random() { return rng_; }

    // Lays out the current result of the win totals.
    void ControlSharePoint(MainSlotCtrl& totals);
    // The report of the laid-out grid; empty for a free spin, which sends none. A jackpot reports the pots its pick
    // will open.
    std::optional<SpinFinish> Confirm_ControlSharePoint(MainSlotCtrl& totals);
    // False when a bonus plan did not fit the server's win: the spin is to be laid out again as a normal result.
    bool Confirmed() const { return mb_confirmed; }
    std::string GetReelResult_toBox_InString() const;

    void ClearReelWinData() { grid_.clear(); }
    void SetWinWild(int reel, int row) { grid_.at(reel, row).symbol = Constants::Symbol_Wild; }
    void FORWIN_BoxtoReel(const Str_PointBox& box);
    int FORWIN_FillUpAndSetWild();
    void FORWIN_SetResultDisPlay();
    void SetNoWinResult(bool bonusEvent);
    void SetWildForNoWin();
    int SetRestFillUpAndWild_ForBonusEvent();
    void SetBonusEvent_WildForNoWin(int count);
    void SetBonusEvent_BoxtoReel_NoWin(const Str_PointBox& box);
    void SetBonusEvent_BoxtoReel_Win(const Str_PointBox& box);
    // The grid back into the planned box of that free spin.
    void SetBonusEvent_ReelToBox_Final_NoWinOnly(int index);
    static int SetBounsEvent_GetWildCount_FromNoWin(const Str_PointBox& box);
    static int SetBounsEvent_GetWildCount_FromWin(const Str_PointBox& box);
    singleton_PointManager& pointManager() { return points_; }
    BonusControl& bonus() { return bonus_; }
    JackpotPick& jackpot() { return jackpot_; }
    const JackpotPick& jackpot() const { return jackpot_; }
    void SetBonusInReel_ForNoWin(int kind);
    void NoWin_FakeBonus_Init();
    static bool ReArrangeArray(std::array<int, kPayingSymbols>& array, int value, int available);

    const SlotGrid& grid() const { return grid_; }
    SlotGrid& grid() { return grid_; }
    const STR_WinDisply& winLines() const { return ms_WDisPlay; }
    STR_WinDisply& winLines() { return ms_WDisPlay; }
    int winKind() const { return mb_winkind; }
    // Chips the grid shows for this spin.
    int64_t winMoney() const { return ml_WinMoney100_BetTimes; }
    int64_t jackpotPrizeChips() const { return jackpot_.prizeChips(); }

private:
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    void layOutNoWin();
    int fillUpAndSetWild(bool bonusEvent);
    // Whether reel 0 holds a symbol above the cougar, or one that reel 2 shows too: then wilds keep off reel 1.
    bool firstReelMeetsThird() const;
    // The losing free spins keep the wilds of the winning ones before them.
    void reviseLosingSpins();
    void setBonusMarker(MYSLOT_RESULTTYPE type);

    singletonUser& user_;
    singleton_PointManager& points_;
    SlotGrid grid_;
    STR_WinDisply ms_WDisPlay;
    STR_BYTERandomArray ms_FakeBonusIndex;
    int mb_winkind = 0;
    // The builder placed nothing of a win: the grid shows none and the finish reports it all unpaid.
    bool mb_unplaced = false;
    bool mb_confirmed = true;
    BonusControl bonus_;
    JackpotPick jackpot_;
    int64_t ml_WinMoney100_BetTimes = 0;
    std::mt19937 rng_;
};

}  // namespace zelk::slots
