#pragma once

#include <cstdint>

#include "slots/model/play_state.h"

// Turns the slot service's spin reply into the numbers the reel machine plays: the result type, the jackpot grade,
// the win in chips per bet unit and in points, and the parts of it that the grid pays and cannot show.
namespace zelk::slots {

enum class MYSLOT_RESULTTYPE : uint8_t { NORMAL = 0, BONUSCONFIRM = 1, BONUS = 2, JACKPOT = 3 };

// 30, 20 and 10 for the big wins above 999, 499 and 199 points, 1 for any other win of 2 points or more, else 0.
int winClass(int64_t points);

class MainSlotCtrl {
public:
    explicit MainSlotCtrl(singletonUser& user = singletonUser::GetInstance()) : singleton(user) {}

    bool Check_Need_ServerRequest() const { return me_SlotType_Server != N_SPIN_BONUS_RESULT_TYPE::SSBRT_BONUS; }
    // False for a refused reply: the balance stays, the totals are a spin without a win, and no finish is due.
    bool UpdateSpinRequest();
    bool UpdateFinal_100BetTimes_And_Extra100(int64_t extra);
    void Set_WinTotal100_BetTimes(int32_t amount) {
        ml_WinTotal100_BetTimes = int64_t{amount} * singleton.Get_TotlaBetTimes();
    }

    MYSLOT_RESULTTYPE Get_SlotResultType() const { return me_SlotResultType; }
    void Set_SlotResultType(MYSLOT_RESULTTYPE type) { me_SlotResultType = type; }
    N_SPIN_BONUS_RESULT_TYPE Get_SlotType_Server() const { return me_SlotType_Server; }
    void Set_SlotType_Server(N_SPIN_BONUS_RESULT_TYPE type) { me_SlotType_Server = type; }
    MYSLOT_JACKPOTRESULT Get_JackPotResult() const { return me_JackpotResult; }
    void Set_JackPotResult(MYSLOT_JACKPOTRESULT result) { me_JackpotResult = result; }
    int64_t Get_WinTotal10_Origin() const { return ml_WinTotal10; }
    void Set_WinTotal10_Origin(int32_t points) { ml_WinTotal10 = points; }
    int64_t Get_WinTotal100_Origin() const { return ml_WinTotal100; }
    void Set_WinTotal100_Origin(int64_t amount) { ml_WinTotal100 = amount; }
    int64_t Get_WinTotal100_BetTimes() const { return ml_WinTotal100_BetTimes; }
    int64_t Get_Paid_WinTotal100() const { return ml_Paid_WinTotal100; }
    void Set_Paid_WinTotal100(int64_t amount) { ml_Paid_WinTotal100 = amount; }
    int64_t Get_UnPaid_WinTotal100() const { return ml_UnPaid_WinTotal100; }
    void Set_UnPaid_WinTotal100(int64_t amount) { ml_UnPaid_WinTotal100 = amount; }
    N_SLOT_STATUS Get_SlotStatus() const { return me_SlotStatus; }

private:
    N_SLOT_STATUS me_SlotStatus = N_SLOT_STATUS::SS_NONE;
    N_SPIN_BONUS_RESULT_TYPE me_SlotType_Server = N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL;
    MYSLOT_RESULTTYPE me_SlotResultType = MYSLOT_RESULTTYPE::NORMAL;
    MYSLOT_JACKPOTRESULT me_JackpotResult = MYSLOT_JACKPOTRESULT::MINOR;
    int64_t ml_WinTotal10 = 0;
    int64_t ml_WinTotal100 = 0;
    int64_t ml_WinTotal100_BetTimes = 0;
    int64_t ml_Paid_WinTotal100 = 0;
    int64_t ml_UnPaid_WinTotal100 = 0;
    singletonUser& singleton;
};

}  // namespace zelk::slots
