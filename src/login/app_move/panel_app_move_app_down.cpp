#include "login/app_move/panel_app_move_app_down.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/shell/display.h"
#include "events/panel_attendance_week.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/tables/panel_lobby_table_list.h"
#include "lobby/tables/panel_lobby_table_list_new.h"
#include "lobby/tutorial/panel_tutorial_new.h"
#include "login/app_move/app_move_manager.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/gallery.h"
#include "platform/preferences.h"
#include "social/panel_invite.h"

namespace zelk {
namespace {

constexpr std::string_view kIdKey = "AppMove_ID";
constexpr std::string_view kPasswordKey = "AppMove_PW";
constexpr std::string_view kStoreKey = "TarvelURL_";

constexpr float kToastSeconds = 3;

void toast(std::string message) {
    PopupManager::GetInst()->ShowRisingNotice(std::move(message), kToastSeconds, false);
}

void remember(const CAppMove_Req_Response& reply) {
    // A reply that repeats an earlier move may come without the login, which must not wipe the stored one.
    if (!reply.NewUserID.empty()) {
        platform::credentials().setTogether({{kIdKey, reply.NewUserID}, {kPasswordKey, reply.Password}});
    }
    platform::preferences().setString(kStoreKey, reply.AppStoreUrl);
}

template <class Panel>
void putAway() {
    if (const auto panel = ifOpen<Panel>()) panel->node().setActive(false);
}

void clearLobby() {
    if (LobbyEventReceiver::GetInst()) {
        if (const auto tutorial = ifOpen<Panel_Tutorial_NEW>()) tutorial->OnClick(Panel_Tutorial_NEW::kSkip);
        putAway<Panel_LobbyTableList>();
        putAway<Panel_LobbyTableList_NEW>();
        putAway<Panel_AttendanceWeek>();
        putAway<Panel_Invite>();
    }
    PopupManager::GetInst()->ClearAllPopup();
}

}  // namespace

void Panel_AppMove_AppDown::bind(const ui::Layout& view) {
    Label_NewID_ = view.find<ui::Label>("Label_NewID_");
    Label_NewPW_ = view.find<ui::Label>("Label_NewPW_");
    view.onClick("BTN_CopyID", this, &Panel_AppMove_AppDown::OnBTN_CopyID);
    view.onClick("BTN_CopyPW", this, &Panel_AppMove_AppDown::OnBTN_CopyPW);
    view.onClick("BTN_Save_Screen", this, &Panel_AppMove_AppDown::OnBTN_Save_Screen);
    view.onClick("BTN_GoTo_Store", this, &Panel_AppMove_AppDown::OnBTN_GoTo_Store);
}

void Panel_AppMove_AppDown::Show() {
    clearLobby();
    const auto& reply = AppMoveManager::Instance().AppMove_Req_Response_;
    if (reply) remember(*reply);

    const bool google = reply && reply->LoginType == LOGIN_TYPE::GOOGLE;
    view().show("Parent_Google_", google);
    view().show("Parent_NonGoogle_", !google);
    const bool justMoved = reply && reply->Result == AppMoveResult::Moved;
    view().find<ui::Label>("Const_Label_New_ID_")->setKey(justMoved ? "WORD_ID" : "APPMOVE_NEW_ID");

    // The reply is the only copy of the new login, so it is shown even when the device could not store it.
    const bool hasLogin = reply && !reply->NewUserID.empty();
    Label_NewID_->setText(hasLogin ? reply->NewUserID : platform::credentials().get(kIdKey));
    Label_NewPW_->setText(hasLogin ? reply->Password : platform::credentials().get(kPasswordKey));
    TarvelURL_ = platform::preferences().getString(kStoreKey, TarvelURL_);
    open();
}

void Panel_AppMove_AppDown::OnBTN_CopyID() {
    platform::device().setClipboard(Label_NewID_->text());
    toast(tr(STRING_NUMBER::APPMOVE_ID_COPY_DONE));
}

void Panel_AppMove_AppDown::OnBTN_CopyPW() {
    platform::device().setClipboard(Label_NewPW_->text());
    toast(tr(STRING_NUMBER::APPMOVE_PW_COPY_DONE));
}

void Panel_AppMove_AppDown::OnBTN_Save_Screen() {
    const DateTime now = ConstFunctions::UnixTimeStampToDateTime(ConstFunctions::UnixTimeNow());
    const char* edition = boost::describe::enum_to_string(ConstValues::CLIENT_TYPE_, "");
    startRoutine(ScreenshotAndGallery(
        fmt::format("ScreenCapture_{}_{}{}{}{}.png", edition, now.Day, now.Hour, now.Minute, now.Second)));
}

Routine Panel_AppMove_AppDown::ScreenshotAndGallery(std::string pFileName) {
    co_await nextFrame();
    const auto file =
        platform::gallery().save(pFileName, engine::display().capture(), ConstValues::Setting("siblingAppName"));
    toast(file ? tr(STRING_NUMBER::PHOTO_GALLERY_SAVED) : tr("SCREENSHOT_FAILED"));
}

void Panel_AppMove_AppDown::OnBTN_GoTo_Store() {
    if (!TarvelURL_.empty()) platform::device().openUrl(TarvelURL_);
}

}  // namespace zelk
