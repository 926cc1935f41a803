/*
 * Takes in the ranking replies and sends the ranking requests. A page or day list goes into
 * RankInfoManager first, and then the lobby or the open rank window is told to redraw, which
 * happens in the lobby scene alone. The bonus rate is kept in UserInfoManager instead.
 */
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "net/command.h"
#include "net/send_functions.h"
#include "profile/panel_rank.h"
#include "profile/profile_routes.h"
#include "profile/protocol/rank_records.h"
#include "profile/rank_info_manager.h"
#include "profile/rank_senders.h"

namespace zelk {
namespace {

// Outside the lobby the rankings are stored and nothing is redrawn.
Ref<LobbyEventReceiver> lobbyShown() {
    // An empty Ref tests false, so callers combine the scene check and the lookup in one `if`.
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return {};
    return LobbyEventReceiver::GetInst();
}

void onGoldPage(const SC_RST_RANK_GOLD& record) {
    // Stored before the redraw, so that the refresh finds the new rows, and stored in any scene,
    // so that they are there on a return to the lobby.
    RankInfoManager::Instance().AddGoldRankList(record);
    if (const auto lobby = lobbyShown()) lobby->RefreshGoldRank();
}

void onDayList(const SC_RST_RANK_DAY_LIST& record) {
    RankInfoManager::Instance().AddDailyList(record);
    if (!lobbyShown()) return;
    // The day list concerns the rank window rather than the lobby's own view, so the lobby serves
    // here just as a test of the scene.
    if (const auto window = ifOpen<Panel_Rank>()) window->OnDaysKnown();
}

void onDailyPage(const SC_RST_RANK_DAILY& record) {
    RankInfoManager::Instance().AddDailyRankList(record);
    // The day goes along because daily rows are stored by day, and the reply may be for another
    // day than the one on show.
    if (const auto lobby = lobbyShown()) lobby->RefreshDailyRank(record.Date_);
}

void onHallOfFamePage(const SC_RST_RANK_HOF& record) {
    RankInfoManager::Instance().AddHOFRankList(record);
    if (const auto lobby = lobbyShown()) lobby->RefreshHOFRank();
}

void onBonusRate(const SC_RST_RANK_BONUS_RATE& record) {
    // No redraw follows; the rate is there for whoever reads it next.
    UserInfoManager::Instance().RankBonusRate_ = record.Rate_;
}

using Execute_SC_RST_RANK_GOLD = Command<SC_RST_RANK_GOLD, &onGoldPage>;
using Execute_SC_RST_RANK_DAY_LIST = Command<SC_RST_RANK_DAY_LIST, &onDayList>;
using Execute_SC_RST_RANK_DAILY = Command<SC_RST_RANK_DAILY, &onDailyPage>;
using Execute_SC_RST_RANK_HOF = Command<SC_RST_RANK_HOF, &onHallOfFamePage>;
using Execute_SC_RST_RANK_BONUS_RATE = Command<SC_RST_RANK_BONUS_RATE, &onBonusRate>;

}  // namespace

RouteTable rankRoutes() {
    return routesOf<Execute_SC_RST_RANK_GOLD, Execute_SC_RST_RANK_DAY_LIST, Execute_SC_RST_RANK_DAILY,
                    Execute_SC_RST_RANK_HOF, Execute_SC_RST_RANK_BONUS_RATE>();
}

void SendFunctions::Rank_GoldList() {
    // Ranks count from 1 in these requests. A reply has ten rows, so the page after this one
    // starts at 11.
    Rank_Gold(1);
}

void SendFunctions::Rank_Gold(int32_t fromrank) {
    SendPacket(CS_RANK_GOLD{.FromRank_ = fromrank});
}

void SendFunctions::Req_DailyRankList() {
    SendPacket(CS_REQ_RANK_DAILY_LIST{});
}

void SendFunctions::Rank_Daily(const std::string& strDay, int32_t fromrank) {
    CS_RANK_DAILY request{.FromRank_ = fromrank};
    request.Day_ = strDay;
    // A day key longer than its field is not sent, since a cut key would name a different day. The
    // caller is not told.
    if (!request.Day_.fits()) return;
    SendPacket(request);
}

void SendFunctions::Rank_HOF(int32_t fromseq) {
    SendPacket(CS_RANK_HOF{.FromSeq_ = fromseq});
}

void SendFunctions::ETC_Send_Rank_Bonus_Rate() {
    SendPacket(CS_REQ_RANK_BONUS_RATE{});
}

}  // namespace zelk
