#pragma once

#include <cstdint>
#include <string>

namespace zelk::SendFunctions {

// Any player's profile, by socket or on the web as the server has chosen. The answer goes to Manager_ETC's
// onUserDataDetail_NEW.
void ETC_Send_User_Data_Detail_NEW(const std::string& UserID);
// The own win rates. The answer goes to Manager_ETC's onUserDataDetail_.
void ETC_Send_User_Data_Detail(const std::string& UserID);

// Whether an id fits the 64 characters of the lookups' field; when it does not, the wait circle ends.
bool fitsIdField(const std::string& UserID);

void Req_MyInfo();
void Send_Req_InfoStep1();
// The membership.
void ETC_Send_Req_MyInfo();
void ETC_Send_IsAble_TableChange();
void ETC_Send_Card_Item_Use_Card_Change(uint8_t CardIndex);

}  // namespace zelk::SendFunctions
