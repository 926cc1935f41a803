#pragma once

#include <functional>
#include <map>

#include "foundation/base_singleton.h"
#include "profile/protocol/hall_of_fame_records.h"

namespace zelk {

// Every period of the hall of fame received in this run, and the latest one.
class HallOfFrameInfoManager : public BaseSingleton<HallOfFrameInfoManager> {
public:
    void Receive_HofWinnerList(const SC_RST_HOF_WINNER& record);
    void AddList(const SC_RST_HOF_WINNER& record) { HOFWinnerList_.insert_or_assign(record.Where_, record); }
    const SC_RST_HOF_WINNER* GetHofWinnerData(int Where) const;
    bool isData(int Where) const { return HOFWinnerList_.contains(Where); }

    std::map<int, SC_RST_HOF_WINNER> HOFWinnerList_;
    // Set by the first period stored.
    int Where_ = 0;
    // The open window's: a period was stored, or the one asked for does not exist.
    std::function<void()> onRefresh;
    std::function<void()> onSetWhere;
};

}  // namespace zelk
