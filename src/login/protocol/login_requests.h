#pragma once

#include <string>

namespace zelk::SendFunctions {

// Each creation request also describes the device, and carries the verified code and phone of AuthManager.
void CreateGuest_New();
void CreateEmail_New(const std::string& UserEmail, const std::string& UserPW, const std::string& UserNick);
void CreateFaceBook_New(const std::string& UserEmail, const std::string& FaceBookID, const std::string& UserNick);
// These three show the login error, and send nothing, for an id that cannot be a provider's.
void CreateGoogle_New(const std::string& GoogleID, const std::string& UserNick);
void CreateApple_New(const std::string& UserEmail, const std::string& AppleID, const std::string& UserNick);
void CreateZidado_New(const std::string& ZidadoID, const std::string& UserNick);

void Req_ChangeName(const std::string& Name);
void Req_Change_Password(const std::string& BeforePassword, const std::string& ChangePassword);
void Send_Auth_Finish();

}  // namespace zelk::SendFunctions
