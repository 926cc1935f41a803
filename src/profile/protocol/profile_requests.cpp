#include "profile/protocol/profile_requests.h"

#include "foundation/enums/function_method_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "net/send_functions.h"
#include "profile/protocol/item_records.h"
#include "profile/protocol/own_info_records.h"
#include "profile/protocol/user_info_records.h"

namespace zelk {

namespace {

// An id longer than its field would be cut and could name somebody else: it is not looked up, and the wait for it ends.
bool fitsItsField(const std::string& UserID) {
    if (Text<DEFINE_VAL::MAX_ID_LENGTH>(UserID).fits()) return true;
    PopupManager::GetInst()->OnOffWaitCircle(false);
    return false;
}

}  // namespace

void SendFunctions::ETC_Send_User_Data_Detail_NEW(const std::string& UserID) {
    if (!fitsItsField(UserID)) return;
    auto& user = UserInfoManager::Instance();
    if (!user.isSwitchedOn(FUNCTION_METHOD_TYPE::METHOD_USERINFO)) {
        SendPacket(CS_REQ_USER_INFO{.ReqValueString_ = UserID});
        return;
    }
    const auto popups = PopupManager::GetInst();
    popups->OnOffWaitCircle(false);
    // ClearAllPopup calls it off, so no profile opens after a log-out or a change of scene.
    popups->startRoutine(user.Request_UserInfo(UserID));
}

void SendFunctions::ETC_Send_User_Data_Detail(const std::string& UserID) {
    if (!fitsItsField(UserID)) return;
    SendPacket(CS_REQ_USER_DATA_DETAIL{.UserID_ = UserID});
}

bool SendFunctions::fitsIdField(const std::string& UserID) {
    return fitsItsField(UserID);
}

void SendFunctions::Req_MyInfo() {
    SendPacket(CS_REQ_MYINFO{});
}

void SendFunctions::Send_Req_InfoStep1() {
    SendPacket(CS_REQ_INFO_STEP_1{});
}

void SendFunctions::ETC_Send_Req_MyInfo() {
    SendPacket(CS_REQ_MY_INFO_ETC{});
}

void SendFunctions::ETC_Send_IsAble_TableChange() {
    SendPacket(CS_REQ_CHANGE_TABLE_INSIDE_INFO{});
}

void SendFunctions::ETC_Send_Card_Item_Use_Card_Change(uint8_t CardIndex) {
    SendPacket(CS_REQ_CARD_ITEM_USE_CARD_CHANGE{.CardIndex_ = CardIndex});
}

}  // namespace zelk
