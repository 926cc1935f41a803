/*
 * Sends the lobby's requests: each function builds its record on the spot and passes it to
 * SendPacket(). No result is returned to the caller; replies come in as messages of their own.
 */
#include "foundation/const_values.h"
#include "foundation/setting_info_manager.h"
#include "lobby/protocol/enter_table.h"
#include "lobby/protocol/lobby_records.h"
#include "net/send_functions.h"

namespace zelk::SendFunctions {

void Enter_Table_New(GAME_TYPE GameType, uint8_t MultiType, uint8_t MinMaxType, uint16_t TableIndex, uint8_t Option_1,
                     uint8_t Option_2, uint8_t Option_3) {
    // Reserved_ is not named and goes out as zeros. The initializers have to keep the order in
    // which the record declares its fields.
    SendPacket(CS_REQ_ENTER_TABLE_NEW{.GameType_ = GameType,
                                      .MultiTable_ = MultiType,
                                      .MinMaxType_ = MinMaxType,
                                      .TableIndex_ = TableIndex,
                                      .Options_ = {Option_1, Option_2, Option_3}});
}

void Send_Table_Detail(int Tableindex) {
    SendPacket(CS_REQ_TABLE_DETAIL_INFO{.TableIndex_ = Tableindex});
}

void Send_Token_Table_Info() {
    // A request without fields says everything by its message number.
    SendPacket(CS_REQ_TOKEN_TABLE_INFO{});
}

void Send_Req_FakeTable_List() {
    SendPacket(CS_REQ_FAKETABLE_LIST{});
}

void Req_Daily_Bonus() {
    SendPacket(CS_REQ_DAILY_BONUS{});
}

void Send_Welcome_Message() {
    // The language is read at the moment of sending, so a later change of the setting does not
    // affect this request.
    SendPacket(CS_REQ_WELCOME_MESSAGE{.ClientType_ = ConstValues::CLIENT_TYPE_,
                                      .LanType_ = SettingInfoManager::Instance().GetLanguage()});
}

void ETC_Send_Personal_Policy_Info() {
    SendPacket(CS_REQ_PERSONAL_POLICY_INFO{});
}

void ETC_Send_Social_Info() {
    SendPacket(CS_REQ_SOCIAL_INFO{});
}

void Send_Tutorial_Info() {
    SendPacket(CS_REQ_TUTORIAL_INFO{});
}

void Send_Tutorial_Finish() {
    SendPacket(CS_REQ_TUTORIAL_FINISH{});
}

}  // namespace zelk::SendFunctions
