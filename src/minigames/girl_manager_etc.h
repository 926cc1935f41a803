#pragma once

#include "foundation/base_singleton.h"
#include "minigames/protocol/girl_records.h"

namespace zelk {

// The mascot event: the server's last word on it, which it sends unasked, and the daily bonus.
class GirlManager_ETC : public BaseSingleton<GirlManager_ETC> {
public:
    // The lobby's mascot button is shown exactly while this holds.
    bool isUse() const { return SC_RST_GIRL_INFO_.Result_ != GIRL_INFO_RESULT::NOT_USE; }
    // Today's bonus can still be taken.
    bool isTodayBonus() const {
        return SC_RST_GIRL_INFO_.Result_ == GIRL_INFO_RESULT::BONUS && SC_RST_GIRL_INFO_.TodayBonus_ == 0;
    }
    const SC_RST_GIRL_INFO& GetInfo() const { return SC_RST_GIRL_INFO_; }

    void Receive_Girl_Info(const SC_RST_GIRL_INFO& info);
    // Shows each reward given; the balances are not touched here.
    void Receive_Girl_Bonus(const SC_RST_GIRL_BONUS& reply);

    SC_RST_GIRL_INFO SC_RST_GIRL_INFO_{};
};

}  // namespace zelk
