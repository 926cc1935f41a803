/*
 * Asks the web server whether the player should be offered a move to another app, shows the offer,
 * and sends the request if it is taken up. Req_AppMove_Ing fills AppMove_Ing_, Req_AppMove sends
 * the request for that stored offer, and takeMoveReply ends the session or shows a message,
 * depending on the result. A log-out stops the query and clears the offer, after which Req_AppMove
 * does nothing until a new answer has come.
 */
#include "login/app_move/app_move_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/core/log.h"
#include "foundation/app_signals.h"
#include "foundation/const_values.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/navi_manager_manager.h"
#include "login/app_move/panel_app_move_app_down.h"
#include "login/app_move/panel_app_move_req.h"
#include "login/login_flow.h"
#include "net/web/json_helper.h"
#include "net/web/www_manager.h"
#include "platform/device.h"

namespace zelk {

// Gives enum_to_string in DebugUserID the names of the values; one that is not listed here is
// logged as "?".
BOOST_DESCRIBE_ENUM(LOGIN_TYPE, NONE, GUEST, EMAIL, FACEBOOK, GOOGLE, NAVER, ZIDADO, APPLE)

namespace {

using namespace login;

constexpr double kSecondsBeforeQuery = 3;

// Fixes the order of the fields: UDID, the client's fields with UserID directly before ClientType,
// the request's own fields, the system fields, and LanType last.
http::Form formWith(const http::Form& ownFields) {
    const http::Form client = WWWManager::clientFields();
    http::Form form = http::Form().add("UDID", platform::device().uniqueId());
    for (const auto& field : client.fields()) {
        if (field.name == "ClientType") form.add("UserID", UserInfoManager::Instance().UserID_);
        form.add(field.name, field.value);
    }
    return form.append(ownFields)
        .append(WWWManager::systemFields())
        .add("LanType", toInt(SettingInfoManager::Instance().GetLanguage()));
}

// A missing result would read as a success, and a success without the new login would lock the player out.
std::optional<CAppMove_Req_Response> readMoveReply(const Json& json) {
    const auto result = json["Result"].asInt();
    // Checked on the raw JSON, before the conversion can narrow the number: 256 cut to a byte
    // would become 0 and pass for another result.
    if (!result || !std::in_range<uint8_t>(*result)) return std::nullopt;
    auto reply = platform::fromJson<CAppMove_Req_Response>(json);
    if (reply.Result == AppMoveResult::Moved && reply.NewUserID.empty()) return std::nullopt;
    return reply;
}

// Like a log-out, but the stored login stays.
void leaveGame() {
    hangUp();
    UserInfoManager::Instance().InitValues();
    UserInfoManager::Instance().SCENE_INDEX_ = SCENE_INDEX::INTRO;
    NaviManagerManager::GetInst()->ShowLogin();
    SoundManager::Instance().StopBGM();
    clearLoginForm();
    if (const auto offer = ifOpen<Panel_AppMove_Req>()) offer->Hide();
    // Also reaches AppMoveManager's own handler, which drops the stored offer.
    appSignals().loggedOut.emit();
}

void showNewLogin() {
    sharedWindow<Panel_AppMove_AppDown>().Show();
}

}  // namespace

AppMoveManager::AppMoveManager() {
    // An offer belongs to one account.
    appSignals().loggedOut.connect(this, [this] {
        query_.stop();
        AppMove_Ing_.reset();
    });
}

void AppMoveManager::Req_AppMove_Ing() {
    // A query that is still waiting or under way is dropped, so repeated calls leave one running
    // and the delay starts again.
    query_.stop();
    query_ = engine::startRoutine(*this, EM_Req_AppMove_Ing());
}

Routine AppMoveManager::EM_Req_AppMove_Ing() {
    co_await seconds(kSecondsBeforeQuery);
    const auto response =
        co_await http::post(ConstValues::WebServerIP_ + "/072_App_Move/proc_Move_Ing.php", formWith({}));
    if (!response.ok()) {
        log::warning("실패:{}", response.error);
        co_return;
    }
    // Replaces the earlier offer even when the answer cannot be read; the member is then empty,
    // and Req_AppMove has nothing to send.
    AppMove_Ing_ = JsonHelper::FromJson<CAppMove_Ing>(response.body);
    if (!AppMove_Ing_ || AppMove_Ing_->Result != 0) {
        log::warning("에러:{}", AppMove_Ing_ ? std::to_string(AppMove_Ing_->Result) : response.whyUnreadable());
    } else if (isOfferDue()) {
        sharedWindow<Panel_AppMove_Req>().Show();
    }
    // Raised after the decision, so isOfferDue sees the count of earlier answers. An answer with
    // an error counts too, but a request that failed has already returned.
    ++AppMoveCheckCount;
}

// AppMove_Ing_ must hold an answer when this is called; the query tests that first.
bool AppMoveManager::isOfferDue() const {
    const int32_t interval = AppMove_Ing_->Count;
    if (!isMoveOffered() || interval == CAppMove_Ing::kNeverShown) return false;
    // An interval of 3 makes the offer due at counts 0, 3, 6 and so on. Zero means every time, and
    // is tested first because it cannot be a divisor.
    return interval == 0 || AppMoveCheckCount % interval == 0;
}

void AppMoveManager::Req_AppMove() {
    if (AppMove_Ing_) engine::startRoutine(*this, EM_Req_AppMove(*AppMove_Ing_));
}

// Takes the offer by value, because a log-out or a new query may reset or replace AppMove_Ing_
// while the request is awaited.
Routine AppMoveManager::EM_Req_AppMove(CAppMove_Ing offer) {
    const auto& user = UserInfoManager::Instance();
    const auto form = formWith(http::Form()
                                   .add("LoginType", toInt(user.LoginType_))
                                   .add("ToClientType", offer.ToClientType)
                                   .add("PW", user.UserPW_));
    const auto response = co_await http::post(ConstValues::WebServerIP_ + "/072_App_Move/proc_Move_Request.php", form);
    if (!response.ok()) {
        log::warning("실패:{}", response.error);
        co_return;
    }
    auto reply = readMoveReply(response.json());
    if (!reply) {
        log::warning("에러:{}", response.whyUnreadable());
        tell(GetResultMessage_AppMove(AppMoveResult::UnknownError));
        co_return;
    }
    // The store's address comes from the offer, and has to be filled in before takeMoveReply
    // stores its copy of the reply.
    reply->AppStoreUrl = offer.Url;
    takeMoveReply(*reply);
}

void AppMoveManager::takeMoveReply(const CAppMove_Req_Response& reply) {
    AppMove_Req_Response_ = reply;
    switch (reply.Result) {
        case AppMoveResult::Moved:
            leaveGame();
            // leaveGame keeps the stored login, so a completed move clears it here. After
            // MovedBefore it stays, and the new login is passed to the message as its follow-up.
            UserInfoManager::Instance().ClearUserInfo();
            showNewLogin();
            break;
        case AppMoveResult::MovedBefore:
            leaveGame();
            tell(GetResultMessage_AppMove(reply.Result), showNewLogin);
            break;
        default: tell(GetResultMessage_AppMove(reply.Result));
    }
}

// A result above NoSuchAccount has no text of its own, and gets the one for UnknownError with its
// number appended. UnknownError itself must not lie above NoSuchAccount, or the call would repeat
// without end.
std::string AppMoveManager::GetResultMessage_AppMove(AppMoveResult pResult) {
    if (pResult <= AppMoveResult::NoSuchAccount) return tr(fmt::format("APPMOVE_RESULT_{}", toInt(pResult)));
    return GetResultMessage_AppMove(AppMoveResult::UnknownError) + std::to_string(toInt(pResult));
}

void AppMoveManager::DebugUserID() {
    const auto& user = UserInfoManager::Instance();
    switch (user.LoginType_) {
        case LOGIN_TYPE::FACEBOOK: log::info("========= 페이스북유저"); break;
        case LOGIN_TYPE::GOOGLE: log::info("========= 구글유저"); break;
        default: log::info("========= 그외로그인타입:{}", boost::describe::enum_to_string(user.LoginType_, "?"));
    }
    log::info("UserNick_:{} C_Nick_:{}", user.UserNick_, user.C_Nick_);
}

}  // namespace zelk
