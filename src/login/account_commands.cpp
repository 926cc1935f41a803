/*
 * Handles the server's answers to a change of nickname or password, and offers both handlers to
 * the login code as a route table. Each answer takes down the wait circle, and the client's copy
 * of the name or password changes only on success.
 */
#include "foundation/app_signals.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/analytics.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "login/login_flow.h"
#include "login/login_routes.h"
#include "login/protocol/account_records.h"
#include "login/view/panel_change_password.h"
#include "net/command.h"

namespace zelk {
namespace {

using namespace login;

void takeNickname(const std::string& nickname) {
    const auto popups = PopupManager::GetInst();
    popups->Nickname_Delete_Mail();
    popups->Nickname_Hide();
    // Stored before the signal goes out, so that listeners who read the name back find the new
    // one.
    UserInfoManager::Instance().UserNick_ = nickname;
    appSignals().userInfoChanged.emit();
    Adbrix_Manager::Plenq_Adbrix_FirstTimeExperience_NickName();
    tell(STRING_NUMBER::CHANGE_NICKNAME_SUCCEED);
}

void onRenameAnswered(const SC_RST_CHANGE_NAME& reply) {
    switch (reply.Result_) {
        case RenameResult::Renamed: takeNickname(reply.Name_); break;
        case RenameResult::NicknameTaken: tell(STRING_NUMBER::ALREADY_NICKNAME); break;
        case RenameResult::Refused: tell(STRING_NUMBER::WORD_ADMIN_QUESTION_2); break;
    }
    // Stands after the switch, so that it runs for every result, even one that matches no case.
    showWaitCircle(false);
}

void onPasswordChangeAnswered(const SC_RST_CHANGE_PASSWORD& reply) {
    // Runs before the result is looked at, so the panel is cleared after a failure too; it may
    // also have been closed in the meantime.
    if (const auto panel = ifOpen<Panel_ChangePassword>()) panel->Clear();
    showWaitCircle(false);
    if (!require(reply.Result_ == PasswordChangeResult::Changed, STRING_NUMBER::ERROR_OCCURRED)) return;

    auto& user = UserInfoManager::Instance();
    // Taken from the reply, because the panel has been cleared by now, and set before the save so
    // that the new password is the one stored.
    user.UserPW_ = reply.AfterPassword_;
    user.SaveUserInfoToPlayerPrefs();
    tell(STRING_NUMBER::SUCC_CHANGE_PASSWORD);
}

using Execute_SC_RST_CHANGE_NAME = Command<SC_RST_CHANGE_NAME, &onRenameAnswered>;
using Execute_SC_RST_CHANGE_PASSWORD = Command<SC_RST_CHANGE_PASSWORD, &onPasswordChangeAnswered>;

}  // namespace

RouteTable accountRoutes() {
    return routesOf<Execute_SC_RST_CHANGE_NAME, Execute_SC_RST_CHANGE_PASSWORD>();
}

}  // namespace zelk
