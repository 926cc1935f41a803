/*
 * Asks for periods of the hall of fame and takes in the answers. Each answer ends the wait circle
 * and goes to HallOfFrameInfoManager, which stores it and then calls the open window back.
 */
#include "foundation/popup/popup_manager.h"
#include "net/command.h"
#include "net/send_functions.h"
#include "profile/hall_of_frame_info_manager.h"
#include "profile/profile_routes.h"
#include "profile/rank_senders.h"

namespace zelk {
namespace {

void onPeriod(const SC_RST_HOF_WINNER& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    HallOfFrameInfoManager::Instance().Receive_HofWinnerList(record);
}

using Execute_SC_RST_HOF_WINNER = Command<SC_RST_HOF_WINNER, &onPeriod>;

}  // namespace

void HallOfFrameInfoManager::Receive_HofWinnerList(const SC_RST_HOF_WINNER& record) {
    if (record.Where_ < 1) {
        if (onSetWhere) onSetWhere();
        return;
    }
    // Only the first period stored sets this; fetching others later leaves it alone.
    if (Where_ == 0) Where_ = record.Where_;
    // Stored before onRefresh, so that the window finds the record.
    AddList(record);
    if (onRefresh) onRefresh();
}

const SC_RST_HOF_WINNER* HallOfFrameInfoManager::GetHofWinnerData(int Where) const {
    const auto period = HOFWinnerList_.find(Where);
    return period == HOFWinnerList_.end() ? nullptr : &period->second;
}

RouteTable hallOfFameRoutes() {
    return routesOf<Execute_SC_RST_HOF_WINNER>();
}

void SendFunctions::Send_Req_HallOfFrameWinnerList() {
    // Stored periods count from 1, so 0 names none of them.
    Send_Req_HallOfFrameWinner(0);
}

void SendFunctions::Send_Req_HallOfFrameWinner(int32_t Where) {
    SendPacket(CS_REQ_HOF_WINNER{.Where_ = Where});
}

}  // namespace zelk
