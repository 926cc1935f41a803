#include "login/protocol/login_requests.h"

#include "foundation/const_values.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_number.h"
#include "login/auth/auth_manager.h"
#include "login/login_flow.h"
#include "login/protocol/account_records.h"
#include "login/typed_text.h"
#include "net/send_functions.h"
#include "platform/device.h"
#include "ui/text/utf16.h"

namespace zelk {
namespace {

// The server keeps the last character of these fields for a terminator.
template <class Field>
void fillCut(Field& field, std::string_view text) {
    field = ui::utf16Prefix(text, Field::kUnits - 1);
}

template <class Record>
Record creationRequest() {
    Record request;
    request.UDID_ = platform::device().uniqueId();
    fillCut(request.DeviceName_, platform::device().model());
    fillCut(request.OSName_, platform::device().operatingSystem());
    request.ClientType_ = ConstValues::CLIENT_TYPE_;
    request.AuthCode_ = AuthManager::Instance().AuthCode_;
    request.AuthPhone_ = AuthManager::Instance().AuthPhone_;
    return request;
}

template <class Record, class Field>
void createWithProvider(Field idField, const std::string& id, const std::string& nickname,
                        const std::string& email = {}) {
    if (!login::isProviderId(id)) {
        tell(STRING_NUMBER::WORD_LOGIN_ERROR);
        return;
    }
    auto request = creationRequest<Record>();
    fillCut(request.*idField, id);
    fillCut(request.UserName_, nickname);
    request.Email_ = email;
    SendFunctions::SendPacket(request);
}

}  // namespace

void SendFunctions::CreateGuest_New() {
    SendPacket(creationRequest<CS_REQ_CREATE_GUEST_NEW_249>());
}

void SendFunctions::CreateEmail_New(const std::string& UserEmail, const std::string& UserPW,
                                    const std::string& UserNick) {
    auto request = creationRequest<CS_REQ_CREATE_EMAIL_NEW_249>();
    request.Email_ = UserEmail;
    request.UserPW_ = UserPW;
    fillCut(request.UserName_, UserNick);
    SendPacket(request);
}

void SendFunctions::CreateFaceBook_New(const std::string& UserEmail, const std::string& FaceBookID,
                                       const std::string& UserNick) {
    auto request = creationRequest<CS_REQ_CREATE_FACEBOOK_NEW_249>();
    request.FacebookID_ = FaceBookID;
    fillCut(request.UserEmail_, UserEmail);
    fillCut(request.UserName_, UserNick);
    SendPacket(request);
}

void SendFunctions::CreateGoogle_New(const std::string& GoogleID, const std::string& UserNick) {
    createWithProvider<CS_REQ_CREATE_GOOGLE_249>(&ProviderCreation::ProviderID_, GoogleID, UserNick);
}

void SendFunctions::CreateApple_New(const std::string& UserEmail, const std::string& AppleID,
                                    const std::string& UserNick) {
    createWithProvider<CS_REQ_CREATE_APPLE_249>(&ProviderCreation::ProviderID_, AppleID, UserNick, UserEmail);
}

void SendFunctions::CreateZidado_New(const std::string& ZidadoID, const std::string& UserNick) {
    createWithProvider<CS_REQ_CREATE_ZIDADO>(&CS_REQ_CREATE_ZIDADO::ZidadoID_, ZidadoID, UserNick);
}

void SendFunctions::Req_ChangeName(const std::string& Name) {
    SendPacket(CS_REQ_CHANGE_NAME{.Name_ = Name});
}

void SendFunctions::Req_Change_Password(const std::string& BeforePassword, const std::string& ChangePassword) {
    SendPacket(CS_REQ_CHANGE_PASSWORD{.BeforePassword_ = BeforePassword, .AfterPassword_ = ChangePassword});
}

void SendFunctions::Send_Auth_Finish() {
    SendPacket(CS_REQ_FINISH_AUTH{});
}

}  // namespace zelk
