#include "profile/panel_rank_new.h"

#include "engine/core/clock.h"
#include "foundation/enums/function_method_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "profile/panel_user_info_manager.h"
#include "profile/protocol/profile_requests.h"
#include "profile/rank_info_manager.h"
#include "profile/rank_senders.h"

namespace zelk {
namespace {

bool webRoute() {
    return UserInfoManager::Instance().isSwitchedOn(FUNCTION_METHOD_TYPE::METHOD_RANK);
}

}  // namespace

void Panel_Rank_NEW::Show() {
    node().setActive(true);
    ShowDate_.clear();
    Show_NowDate_.clear();
    auto& ranks = RankInfoManager::Instance();
    if (!started_) {
        started_ = true;
        if (webRoute()) {
            ranks.List_RealTimeRank_.clear();
            ranks.DelayCnt_Request_NodeRank_Auto = RankInfoManager::DELAY_REQ_RANK_ONCE;
            PopupManager::GetInst()->startRoutine(ranks.Request_RealTimeRank(0, NODE_E_REQ_METHOD::ERM_NONE, false));
        } else {
            // With no day known yet the server answers for today.
            SendFunctions::Rank_Daily(ranks.GetRecentDay(), 1);
        }
    }
    ShowDate_ = Show_NowDate_ = ranks.GetRecentDay();
}

void Panel_Rank_NEW::Hide() {
    node().setActive(false);
}

// The web route refreshes itself every minute.
void Panel_Rank_NEW::update() {
    if (!webRoute()) return;
    auto& ranks = RankInfoManager::Instance();
    if (ranks.DelayCnt_Request_NodeRank_Auto < RankInfoManager::DELAY_REQ_RANK_AUTO) {
        ranks.DelayCnt_Request_NodeRank_Auto += gameClock().delta();
        return;
    }
    if (isWindowOpen<Panel_Rank_NEW_Top>()) return;
    PopupManager::GetInst()->startRoutine(ranks.Request_RealTimeRank(0, NODE_E_REQ_METHOD::ERM_NONE, false));
}

void Panel_Rank_NEW::RefreshDailyRank(const std::string& ShowDate) {
    if (webRoute() || ShowDate.empty()) return;
    auto& ranks = RankInfoManager::Instance();
    const bool changed = ShowDate != ShowDate_;
    ShowDate_ = ShowDate;
    ranks.CurPanelData_ = ShowDate;
    const auto* list = ranks.GetDailyList(ShowDate);
    if (list && changed && list->empty()) SendFunctions::Rank_Daily(ShowDate, 1);
}

void Panel_Rank_NEW::OnBTN_RankItem(const RANK_DATA& entry, RankType type) {
    OnBTN_RankItem(entry, type, RankInfoManager::Instance().CurPanelData_);
}

void Panel_Rank_NEW::OnBTN_RankItem(const RANK_DATA& entry, RankType type, std::string day) {
    Selected_RANK_DATA = entry;
    selectedType_ = type;
    selectedDay_ = std::move(day);
    Manager_ETC::Instance().onUserDataDetail_NEW = whileAlive(*this, [this](const SC_RST_USER_INFO& info) {
        PopupManager::GetInst()->OnOffWaitCircle(false);
        if (Selected_RANK_DATA)
            sharedWindow<Panel_UserInfoManager>().Show_Lobby_Rank_Detail_NEW(info, *Selected_RANK_DATA);
    });
    PopupManager::GetInst()->OnOffWaitCircle(true);
    SendFunctions::ETC_Send_User_Data_Detail_NEW(entry.UserID_);
}

const RANK_DATA* Panel_Rank_NEW::GetRankData_From_SelectedRankItem(int step) const {
    if (!Selected_RANK_DATA) return nullptr;
    const int wanted = Selected_RANK_DATA->Rank_ + step;
    const auto& ranks = RankInfoManager::Instance();
    if (selectedType_ == RankType::DAILY_RANK && webRoute()) {
        for (const RANK_DATA& entry : ranks.List_RealTimeRank_) {
            if (entry.Rank_ == wanted) return &entry;
        }
        return nullptr;
    }
    const std::map<int, RANK_DATA>* list =
        selectedType_ == RankType::GOLD_RANK ? &ranks.GoldRankList_ : ranks.GetDailyList(selectedDay_);
    if (!list) return nullptr;
    const auto found = list->find(wanted);
    return found == list->end() ? nullptr : &found->second;
}

}  // namespace zelk
