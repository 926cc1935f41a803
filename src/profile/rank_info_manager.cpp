/*
 * Stores the rankings from two sources. Socket pages go into maps ordered by rank, with the daily
 * ones grouped by day key. The node server's ranking comes over HTTP: Request_RealTimeRank fetches
 * it, ApplyRealTimeRank replaces or merges the lists, and then the open window is refreshed. Both
 * kinds of HTTP request, the top ten and the board's page, share one delay counter and one
 * remembered method.
 */
#include "profile/rank_info_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/user_info_manager.h"
#include "net/web/www_manager.h"
#include "platform/http.h"
#include "profile/panel_rank_new.h"
#include "profile/rank_my.h"

namespace zelk {
namespace {

// Pages may overlap or arrive twice. A rank already in the map keeps its first row: if rank 11
// comes again with other chips, the new row is dropped.
void addPage(std::map<int, RANK_DATA>& list, std::span<const RANK_DATA> page) {
    for (const RANK_DATA& entry : page) {
        if (entry.Rank_ == 0) continue;
        list.try_emplace(entry.Rank_, entry);
    }
}

// "2021-01-13" as days since 1970; empty for anything else.
std::optional<int64_t> daysOf(const std::string& key) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    if (std::sscanf(key.c_str(), "%d-%u-%u", &year, &month, &day) != 3) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // Refuses days that parse but do not exist, such as "2021-02-30". "2021-01-13" gives 18640.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date).time_since_epoch().count();
}

// A node of the node server's ranking; ranks there count from 0.
std::optional<RANK_DATA> entryOf(const Json& node, bool withPrize) {
    const auto rank = node["Rank_"].asInt64();
    // The rank grows by one and must still fit 16 bits: 0 becomes 1 and 65534 becomes 65535. With
    // 65535 the sum would wrap to 0, the mark of an empty row.
    if (!rank || *rank < 0 || *rank + 1 > UINT16_MAX) return std::nullopt;
    RANK_DATA entry;
    entry.Rank_ = static_cast<uint16_t>(*rank + 1);
    entry.Chip_ = node["WinMoney_"].toInt64();
    entry.UserID_ = node["UserID_"].toText();
    entry.UserName_ = node["UserName_"].toText();
    // Clamped before the cast, so 300 becomes 255 and does not wrap to 44.
    entry.PicUpload_ = static_cast<uint8_t>(std::clamp<int64_t>(node["Profile_"].toInt64(), 0, UINT8_MAX));
    entry.NationCode_ = static_cast<uint16_t>(std::clamp<int64_t>(node["NationCode_"].toInt64(), 0, UINT16_MAX));
    entry.FolderName_ = node["FolderName_"].toInt();
    if (withPrize) entry.Prize_ = node["Prize_"].toInt64();
    return entry;
}

// Appended while the list is shorter than the rank, else written at its place.
void putAtRank(std::vector<RANK_DATA>& list, const RANK_DATA& entry, int rank) {
    // `rank` counts from 1; entryOf gives nothing lower, so the index below cannot be negative.
    // While a list is being filled, a row lands at its own place only if the ranks come in rising
    // order from 1.
    if (std::ssize(list) < rank) {
        list.push_back(entry);
    } else {
        list[rank - 1] = entry;
    }
}

}  // namespace

std::string todayDayKey() {
    const DateTime today = ConstFunctions::UnixTimeStampToDateTime(ConstFunctions::UnixTimeNow());
    // Month and day are padded to two digits to match the form of the server's keys, as in
    // "2021-01-03".
    return fmt::format("{0}-{1:02}-{2:02}", today.Year, today.Month, today.Day);
}

void RankInfoManager::AddGoldRankList(const SC_RST_RANK_GOLD& record) {
    addPage(GoldRankList_, record.RankData_);
}

void RankInfoManager::AddHOFRankList(const SC_RST_RANK_HOF& record) {
    addPage(HOFRankList_, record.RankData_);
}

void RankInfoManager::AddDailyList(const SC_RST_RANK_DAY_LIST& record) {
    // The count comes from the server and is held to the ten places of the array.
    const int count = std::min<int>(record.Count_, RANK_SEND_COUNT);
    // A day already known keeps the rows loaded for it; a new one starts with an empty list.
    for (int day = 0; day < count; ++day) DailyRankList_.try_emplace(record.DayList_[day].Day_);
}

void RankInfoManager::AddDailyRankList(const SC_RST_RANK_DAILY& record) {
    // Creates the day if its rows arrive before the day list does.
    addPage(DailyRankList_[record.Date_].RankList_, record.RankData_);
}

std::string RankInfoManager::GetRecentDay() const {
    // The last key is the newest day, because padded year-month-day keys sort as text in the order
    // of their dates.
    return DailyRankList_.empty() ? std::string() : DailyRankList_.rbegin()->first;
}

void RankInfoManager::ChooseShownDay(std::string& ShowDate, std::string& Show_NowDate) {
    // Fills in whichever day is still empty and leaves a chosen one alone. While no day is known
    // both stay empty, so a later call can try again.
    if (ShowDate.empty()) {
        ShowDate = Show_NowDate = GetRecentDay();
        CurPanelData_ = ShowDate;
    } else if (Show_NowDate.empty()) {
        Show_NowDate = GetRecentDay();
    }
}

// Null means an unknown day; a known day without rows gives an empty list. The pointer leads to
// the stored list, not to a copy.
const std::map<int, RANK_DATA>* RankInfoManager::GetDailyList(const std::string& date) const {
    const auto day = DailyRankList_.find(date);
    return day == DailyRankList_.end() ? nullptr : &day->second.RankList_;
}

// Finds the nearest stored day after `curDay` when `nwhere` is positive, or before it when
// negative; its size does not matter. With the 10th, 13th and 14th stored, going back from the
// 13th gives differences of 3, 0 and -1, so the 10th is returned. The result is empty when there
// is no day on that side.
std::string RankInfoManager::GetDay(const std::string& curDay, int nwhere) const {
    const auto current = daysOf(curDay);
    if (nwhere == 0 || !current) return {};
    std::string nearest;
    int64_t best = 0;
    for (const auto& [key, list] : DailyRankList_) {
        const auto day = daysOf(key);
        if (!day) continue;
        const int64_t difference = nwhere > 0 ? *day - *current : *current - *day;
        if (difference <= 0) continue;
        if (nearest.empty() || difference < best) {
            nearest = key;
            best = difference;
        }
    }
    return nearest;
}

Routine RankInfoManager::Request_RealTimeRank(int32_t pStartRank, NODE_E_REQ_METHOD pNODE_E_REQ_METHOD,
                                              bool pIsNeedForTop10) {
    // A call that comes before the counter has reached the limit ends without a request. The
    // counter is reset before the wait, so a second call does not slip in while the first is under
    // way.
    if (DelayCnt_Request_NodeRank_Auto < DELAY_REQ_RANK_ONCE) co_return;
    DelayCnt_Request_NodeRank_Auto = 0;
    NODE_E_REQ_METHOD_ = pNODE_E_REQ_METHOD;
    const http::Form paging = http::Form().add("Method", toInt(pNODE_E_REQ_METHOD)).add("ReqRank", pStartRank);
    const auto response = co_await http::post(ConstValues::NodeServerIP + "/sp_api/getrank",
                                              WWWManager::nodeServerForm(UserInfoManager::Instance().UserID_, paging));
    if (!response.ok()) {
        log::warning("Error:  {}", response.error);
        co_return;
    }
    if (!ApplyRealTimeRank(response.json(), pIsNeedForTop10)) co_return;
    if (pIsNeedForTop10) {
        // The window is looked up after the wait, since it may have been closed or opened in the
        // meantime.
        if (const auto top = ifOpen<Panel_Rank_NEW_Top>()) top->Refresh();
    } else if (const auto board = ifOpen<Panel_Rank_NEW>()) {
        // The marker shows the own rank even where its row is not on the page, at the list's edge.
        if (MyRankStruct_) board->list().marker().SetMyRankItem(*MyRankStruct_);
        board->RefreshDailyRank("");
    }
}

bool RankInfoManager::ApplyRealTimeRank(const Json& reply, bool pIsNeedForTop10) {
    // On any other result the method leaves before it touches the stored lists, so the old ranking
    // stays on show.
    if (reply["Result_"].toText() != "0") return false;
    const Json& entries = reply["RankList_"];
    if (!pIsNeedForTop10) {
        if (const auto total = reply["TotalRankCount_"].asInt()) {
            TotalRankCount_ = *total;
        } else {
            log::warning("Error:{}", "TotalRankCount_");
        }
        // Counts the nodes received, including those that entryOf refuses further down.
        RankCount_Once_ = static_cast<int32_t>(entries.size());
        if (reply.has("MyRankStruct_")) {
            if (const auto own = entryOf(reply["MyRankStruct_"], false)) {
                MyRankStruct_ = own;
                MyRealTimeRank = own->Rank_;
                // -1 means that no own rank was known yet. If the first reply says 120 and the
                // next 95, MyRealTimeRank becomes 95 and this value stays 120 here.
                if (MyRealTimeRank_OLD == -1) MyRealTimeRank_OLD = MyRealTimeRank;
            }
        }
    }
    // The method is remembered only once a reply is accepted; after a failed request the earlier
    // one remains.
    NODE_E_REQ_METHOD_REM_ = NODE_E_REQ_METHOD_;
    (pIsNeedForTop10 ? List_RankTop_ : List_RealTimeRank_).clear();
    for (const Json& node : entries.items()) {
        const auto entry = entryOf(node, true);
        if (!entry) continue;
        if (!pIsNeedForTop10) {
            FindInsertIdx_Rank(*entry);
        } else if (entry->Rank_ <= 3) {
            // The first three are not cleared with the other lists: the first reply appends them
            // and later ones overwrite them in place, rank 2 at index 1.
            putAtRank(List_RankTop3_, *entry, entry->Rank_);
        } else {
            // This list was just cleared and starts at rank 4, so rows in rising order are
            // appended: rank 4 goes to index 0 and rank 10 to index 6.
            putAtRank(List_RankTop_, *entry, entry->Rank_);
        }
    }
    return true;
}

// Keeps the list sorted by rank, with one row for each. It returns the index of a new row, or -1
// if a held row was replaced. With ranks 11 and 13 held, 12 goes in at index 1, a second 13
// replaces the old row, and 20 goes to the end.
int RankInfoManager::FindInsertIdx_Rank(const RANK_DATA& entry) {
    for (size_t index = 0; index < List_RealTimeRank_.size(); ++index) {
        RANK_DATA& held = List_RealTimeRank_[index];
        if (held.Rank_ == entry.Rank_) {
            held = entry;
            return -1;
        }
        if (held.Rank_ > entry.Rank_) {
            List_RealTimeRank_.insert(List_RealTimeRank_.begin() + static_cast<std::ptrdiff_t>(index), entry);
            return static_cast<int>(index);
        }
    }
    List_RealTimeRank_.push_back(entry);
    return static_cast<int>(List_RealTimeRank_.size()) - 1;
}

// Looks for the own row by nick and takes the first match. -1 means that the loaded rows do not
// include the player.
int RankInfoManager::Find_MyRankList_Index() const {
    const std::string& nick = UserInfoManager::Instance().UserNick_;
    for (size_t index = 0; index < List_RealTimeRank_.size(); ++index) {
        if (std::string(List_RealTimeRank_[index].UserName_) == nick) return static_cast<int>(index);
    }
    return -1;
}

}  // namespace zelk
