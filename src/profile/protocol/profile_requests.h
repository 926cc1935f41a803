#pragma once

#include <cstdint>

namespace zelk::SendFunctions {

void Req_MyInfo();
void Send_Req_InfoStep1();
// The membership.
void ETC_Send_Req_MyInfo();
void ETC_Send_IsAble_TableChange();
void ETC_Send_Card_Item_Use_Card_Change(uint8_t CardIndex);

}  // namespace zelk::SendFunctions
