/*
 * Turns the server's answer to a table request into a move. Entered goes straight to the
 * navigation manager; any other result first becomes a message, which is then told by whichever
 * route fits: on an arrival already under way, after a way back to the lobby, or at once when the
 * lobby is showing. An empty message is not told, but the navigation still runs.
 */
#include "lobby/enter_reply.h"

#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/common/model/table_money.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/model/room_info_manager.h"
#include "lobby/navi_manager_manager.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

using ConstFunctions::GetStringWith3Dot;

constexpr int kMaintenanceMinutes = 60;

// Empty when the room or its money is unknown.
std::string leastMoneyText(const SC_RST_ENTER_TABLE& reply) {
    // The caller still uses an empty return, as a blank argument of NEED_MORE_CHIP.
    const auto range = RoomInfoManager::Instance().entryRange(reply.GameType_, reply.MinMaxType_);
    const REWARD_TYPE money = moneyOf(reply.GameType_);
    if (!range || (money != REWARD_TYPE::CHIP && money != REWARD_TYPE::CHIP_2)) return {};
    // The names cross: CHIP takes WORD_CHIP_2, and CHIP_2 takes WORD_TOKEN.
    const auto word = money == REWARD_TYPE::CHIP ? STRING_NUMBER::WORD_CHIP_2 : STRING_NUMBER::WORD_TOKEN;
    return ui::format("{0} {1}", GetStringWith3Dot(range->least), tr(word));
}

std::string outOfRangeText(const SC_RST_ENTER_TABLE& reply) {
    // This compares by the order of GAME_TYPE, so where a new game stands in the enum decides
    // whether its range is looked up.
    const bool tellsRange = reply.GameType_ <= GAME_TYPE::HOLDEM;
    const auto range =
        tellsRange ? RoomInfoManager::Instance().entryRange(reply.GameType_, reply.MinMaxType_) : EntryRange{};
    if (!range) return tr(STRING_NUMBER::NEED_ENTER_CHIP, "", "");
    return tr(STRING_NUMBER::NEED_ENTER_CHIP, GetStringWith3Dot(range->least), GetStringWith3Dot(range->most));
}

std::string lossLimitText(int32_t seconds) {
    // 3725 seconds read as 01:02:05: 3725 / 3600 is 1, the remaining 125 / 60 is 2, and 5 are
    // left.
    const std::string wait = ui::format(" {0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return tr(STRING_NUMBER::OVER_ONE_DAY_LOSE_WAIT_2, UserInfoManager::Instance().UserNick_, wait);
}

// Empty for a result that has no message.
std::string refusalText(const SC_RST_ENTER_TABLE& reply) {
    switch (reply.Result_) {
        case EnterResult::NotEnoughMoney: return tr(STRING_NUMBER::NEED_MORE_CHIP, leastMoneyText(reply));
        case EnterResult::TableNotAvailable: return tr("LOBBY_TABLE_NOT_AVAILABLE");
        case EnterResult::RoomFull: return tr(STRING_NUMBER::ROOM_IS_FULL);
        case EnterResult::DailyLossLimit: return lossLimitText(reply.LeftTick_);
        case EnterResult::AlreadyPlaying: return tr(STRING_NUMBER::CANT_ENTER_TABLE_YOU_PLAYING_GAME);
        case EnterResult::MoneyOutOfRange: return outOfRangeText(reply);
        case EnterResult::Maintenance: return tr(STRING_NUMBER::MAINTANENCE_WITHIN, kMaintenanceMinutes);
        default: log::warning("테이블 접속 결과(SC_RST_ENTER_TABLE). 기타에러:{}", toInt(reply.Result_)); return {};
    }
}

void explain(const std::string& message) {
    if (!message.empty()) tell(message);
}

}  // namespace

void receiveEnterReply(const SC_RST_ENTER_TABLE& reply) {
    const auto navigation = NaviManagerManager::GetInst();
    if (reply.Result_ == EnterResult::Entered) {
        navigation->Receive_EnterTable(reply);
        return;
    }

    // Built once, ahead of the branches, because an unknown result logs a warning each time. The
    // lambdas below take copies, as they can run after this returns.
    const std::string message = refusalText(reply);
    // A refusal that comes as the way to the lobby runs, such as one for a change of table given up on, is told
    // there in place of what the way would tell: once.
    if (!message.empty() && navigation->tellOnArrival([message] { explain(message); })) return;
    const auto lobby = LobbyEventReceiver::GetInst();
    if (!lobby || UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) {
        // The way back clears every popup, so this one waits for the arrival.
        navigation->GotoLobby([message] { explain(message); });
    } else if (reply.Result_ == EnterResult::AlreadyPlaying) {
        // MoveToUp is left out here, unlike in the next two branches;
        // Receive_EnterTable_YOU_PLAYING takes the reply instead.
        navigation->Receive_EnterTable_YOU_PLAYING(reply);
        explain(message);
    } else if (reply.Result_ == EnterResult::NotEnoughMoney) {
        // The popup may outlast the lobby, so whileAlive guards the pointer that its button uses.
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::SHOP, message,
                                              whileAlive(*lobby, [lobby] { lobby->GoShopCallbak(); }));
        navigation->MoveToUp();
    } else {
        explain(message);
        navigation->MoveToUp();
    }
}

}  // namespace zelk
