#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/base_singleton.h"
#include "platform/json.h"
#include "profile/protocol/rank_records.h"

namespace zelk {

// The ranking of one day: its ranks, by rank.
struct DailyRankList {
    int64_t Seq_ = 0;
    std::map<int, RANK_DATA> RankList_;
};

// Every ranking received in this run. Pages only add to it: a rank stored once is never replaced, except on the
// node server's live list, which holds the last page received.
class RankInfoManager : public BaseSingleton<RankInfoManager> {
public:
    // The least spacing of two requests to the node server, and the board's refresh.
    static constexpr float DELAY_REQ_RANK_ONCE = 0.5f;
    static constexpr float DELAY_REQ_RANK_AUTO = 60.0f;

    void AddGoldRankList(const SC_RST_RANK_GOLD& record);
    void AddHOFRankList(const SC_RST_RANK_HOF& record);
    void AddDailyList(const SC_RST_RANK_DAY_LIST& record);
    void AddDailyRankList(const SC_RST_RANK_DAILY& record);

    // The latest day known, "" when none is.
    std::string GetRecentDay() const;
    // Where a daily panel opens: on the latest day while it shows none, which the paging then follows.
    void ChooseShownDay(std::string& ShowDate, std::string& Show_NowDate);
    // Null where the day is not known.
    const std::map<int, RANK_DATA>* GetDailyList(const std::string& date) const;
    // The nearest known day after curDay (nwhere > 0) or before it (nwhere < 0); "" where there is none.
    std::string GetDay(const std::string& curDay, int nwhere) const;

    // One request to the node server for the live daily ranking; none within half a second of the last.
    Routine Request_RealTimeRank(int32_t pStartRank, NODE_E_REQ_METHOD pNODE_E_REQ_METHOD, bool pIsNeedForTop10);
    // Files the entries of the node server's reply; false when the reply is not a success.
    bool ApplyRealTimeRank(const Json& reply, bool pIsNeedForTop10);
    // Where a live entry goes in List_RealTimeRank_; -1 when it replaced the entry of its rank.
    int FindInsertIdx_Rank(const RANK_DATA& entry);
    // The own entry in List_RealTimeRank_, -1 when it is absent.
    int Find_MyRankList_Index() const;

    std::string CurPanelData_;
    std::map<int, RANK_DATA> GoldRankList_;
    std::map<int, RANK_DATA> HOFRankList_;
    std::map<std::string, DailyRankList> DailyRankList_;
    std::vector<RANK_DATA> List_RealTimeRank_;
    std::vector<RANK_DATA> List_RankTop3_;
    std::vector<RANK_DATA> List_RankTop_;
    // The own entry of the last reply that carried it, for the board's marker.
    std::optional<RANK_DATA> MyRankStruct_;
    int32_t MyRealTimeRank = -1;
    int32_t MyRealTimeRank_OLD = -1;
    int32_t MyRealTimeRankChange = 0;
    float DelayCnt_Request_NodeRank_Auto = 0;
    NODE_E_REQ_METHOD NODE_E_REQ_METHOD_ = NODE_E_REQ_METHOD::ERM_NONE;
    NODE_E_REQ_METHOD NODE_E_REQ_METHOD_REM_ = NODE_E_REQ_METHOD::ERM_NONE;
    int32_t TotalRankCount_ = 99999;
    int32_t RankCount_Once_ = 0;
};

// Today's local date as a day key: "2021-01-13".
std::string todayDayKey();

}  // namespace zelk
