/*
 * Grades a win by its points and turns a spin reply into the totals and the result type that the
 * machine plays. UpdateSpinRequest comes first and sets the full win.
 * UpdateFinal_100BetTimes_And_Extra100 then splits that win into a paid and an unpaid part, once
 * the points beyond the grid are known. Both set the NORMAL types when they return false.
 */
#include "slots/model/win_totals.h"

#include "engine/core/log.h"

namespace zelk::slots {

int winClass(int64_t points) {
    if (points > 999) return 30;
    if (points > 499) return 20;
    if (points > 199) return 10;
    if (points > 1) return 1;
    return 0;
}

bool MainSlotCtrl::UpdateSpinRequest() {
    if (singleton.LastSpinRefused()) {
        me_SlotType_Server = N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL;
        me_SlotResultType = MYSLOT_RESULTTYPE::NORMAL;
        ml_WinTotal10 = ml_WinTotal100 = ml_WinTotal100_BetTimes = 0;
        ml_Paid_WinTotal100 = ml_UnPaid_WinTotal100 = 0;
        return false;
    }
    const MyJSon_SpinInfo& spin = singleton.Get_SpinRequest().Data_;
    ml_WinTotal100 = spin.WinAmount_;
    ml_WinTotal100_BetTimes = int64_t{static_cast<int32_t>(spin.WinAmount_)} * singleton.Get_TotlaBetTimes();
    ml_WinTotal10 = static_cast<int32_t>(spin.WinAmount_ / 10);
    // After the integer division a win below 20 is one point at most, so it goes whole into the
    // unpaid part: 19 / 10 = 1 gives paid 0 and unpaid 19.
    if (ml_WinTotal10 <= 1) {
        ml_Paid_WinTotal100 = 0;
        ml_UnPaid_WinTotal100 = spin.WinAmount_;
        ml_WinTotal100_BetTimes = 0;
        ml_WinTotal10 = 0;
    }
    me_SlotStatus = spin.SlotStatus_;
    me_SlotType_Server = spin.SpinBonusType_;
    singleton.set_updateCurchip_display(Constants::CurChipState_InstantChange);
    switch (spin.SpinBonusType_) {
        case N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_MINOR:
        case N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_MAJOR:
        case N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_GRAND:
            me_SlotResultType = MYSLOT_RESULTTYPE::JACKPOT;
            me_JackpotResult =
                spin.SpinBonusType_ == N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_GRAND   ? MYSLOT_JACKPOTRESULT::GRAND
                : spin.SpinBonusType_ == N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_MAJOR ? MYSLOT_JACKPOTRESULT::MAJOR
                                                                                       : MYSLOT_JACKPOTRESULT::MINOR;
            singleton.SetJPotPrize(me_JackpotResult);
            break;
        case N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL: me_SlotResultType = MYSLOT_RESULTTYPE::NORMAL; break;
        case N_SPIN_BONUS_RESULT_TYPE::SSBRT_BONUS:
            // A bonus needs 42 points: 420 / 10 = 42 is confirmed, while 419 / 10 = 41 is played
            // as a normal spin.
            if (ml_WinTotal10 > 41) {
                me_SlotResultType = MYSLOT_RESULTTYPE::BONUSCONFIRM;
            } else {
                me_SlotType_Server = N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL;
                me_SlotResultType = MYSLOT_RESULTTYPE::NORMAL;
            }
            break;
        default: break;
    }
    return true;
}

bool MainSlotCtrl::UpdateFinal_100BetTimes_And_Extra100(int64_t extra) {
    // A win of 1005 is 100 points. With an extra of 20, shown is (100 - 20) * 10 = 800 and 205
    // stays unpaid, the 5 lost in the division included.
    const int64_t shown = (ml_WinTotal10 - extra) * 10;
    if (extra >= 0 && ml_WinTotal100 >= shown) {
        ml_Paid_WinTotal100 = shown;
        ml_UnPaid_WinTotal100 = ml_WinTotal100 - shown;
        ml_WinTotal100_BetTimes = shown * singleton.Get_TotlaBetTimes();
        return true;
    }
    me_SlotType_Server = N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL;
    me_SlotResultType = MYSLOT_RESULTTYPE::NORMAL;
    log::debug("보너스 구성 점수가 서버에서 온 값 보다 크다. 잘못됨");
    return false;
}

}  // namespace zelk::slots
