/*
 * Builds and sends the player's war requests. Each function fills one CS_CW record and passes it
 * to SendPacket; nothing is awaited or returned here, so a result has to be taken from the
 * separate reply records. Arguments go out as given: soldier counts, areas and family IDs are not
 * checked before sending.
 */
#include "family/protocol/city_war_requests.h"

#include "net/send_functions.h"

namespace zelk {

void SendFunctions::FM_Send_CW_BuySoldier(int32_t BuyCount) {
    SendPacket(CS_CW_REQ_BUY_SOLDIER{.BuyCount_ = BuyCount});
}

// A new reservation has no number yet, so Seq_ stays 0; FM_Send_CW_MoveSoldierCancel later needs a
// number to name the move.
void SendFunctions::FM_Send_CW_Move(uint8_t FromAreaIndex, uint8_t ToAreaIndex, int32_t MoveSoldierCount) {
    CS_CW_REQ_MOVE request;
    request.MoveData_[0] = {
        .FromAreaIndex_ = FromAreaIndex, .ToAreaIndex_ = ToAreaIndex, .SoldierCount_ = MoveSoldierCount};
    SendPacket(request);
}

void SendFunctions::FM_Send_CW_MoveSoldierCancel(int32_t Seq) {
    SendPacket(CS_CW_REQ_ACTION_CANCEL{.Seq_ = Seq});
}

void SendFunctions::FM_Send_CW_AreaHistoryInfo(uint8_t AreaIndex) {
    SendPacket(CS_CW_REQ_HISTORY{.AreaIndex_ = AreaIndex});
}

// The user index, name and family ID describe the addressee, not the sender, whose own identity is
// not part of the request.
void SendFunctions::FM_Send_CW_Chat(CITYWAR_CHAT_GROUP Group, std::string_view msg, int32_t tReceiveUserIndex,
                                    std::string_view tRecvUserName, int32_t tRecvFamilyID) {
    CS_CW_CHAT_SEND request;
    request.ChatData_[0] = {.Group_ = Group,
                            .ReceiveUserIndex_ = tReceiveUserIndex,
                            .ReceiveFamilyID_ = tRecvFamilyID,
                            .UserName_ = tRecvUserName,
                            .ChatData_ = msg};
    SendPacket(request);
}

void SendFunctions::FM_Send_CW_Req_ChatLog(CITYWAR_CHAT_GROUP Group, int32_t Seq, uint8_t Count) {
    SendPacket(CS_CW_REQ_CHAT_LOG{.ChatGroup_ = Group, .Seq_ = Seq, .Count_ = Count});
}

void SendFunctions::FM_PanelOpenClose(CITYWAR_PANEL_OPEN_CLOSE OpenClose) {
    SendPacket(CS_CW_REQ_PANEL_OPEN_CLOSE{.Action_ = OpenClose});
}

void SendFunctions::FM_Send_CW_Req_Union(CITYWAR_ACTION_TYPE Type, int32_t FromFamilyID, int32_t ToFamilyID) {
    CS_CW_REQ_UNION request;
    // ReqType_ is a plain byte in this record, hence the cast.
    request.ReqUnionData_[0] = {
        .ReqType_ = static_cast<uint8_t>(Type), .FromFamilyID_ = FromFamilyID, .ToFamilyID_ = ToFamilyID};
    SendPacket(request);
}

void SendFunctions::FM_Send_CW_AreaSoldierInfo(uint8_t AreaIndex) {
    SendPacket(CS_CW_REQ_AREA_INFO_SOLDIER{.AreaIndex_ = AreaIndex});
}

void SendFunctions::FM_Send_CW_Req_MoveToUnion(int32_t FromFamilyID, int32_t ToFamilyID, int32_t SoldierNum,
                                               int32_t Seq) {
    // Shares its message with the cancel below; ReqType_ is what tells a move from its withdrawal.
    CS_CW_REQ_MOVE_TO_UNION request{.ReqType_ = CITYWAR_ACTION_TYPE::CWAT_SOLDIER_MOVE_TO_UNION};
    request.MoveData_[0] = {
        .Seq_ = Seq, .FromFamilyID_ = FromFamilyID, .ToFamilyID_ = ToFamilyID, .SoldierCount_ = SoldierNum};
    SendPacket(request);
}

void SendFunctions::FM_Send_CW_Req_MoveToUnion_Cancel(int32_t FromFamilyID, int32_t ToFamilyID, int32_t Seq) {
    // The move is named by Seq_ and the two families; the count has no part in a cancel and goes
    // out as 0.
    CS_CW_REQ_MOVE_TO_UNION request{.ReqType_ = CITYWAR_ACTION_TYPE::CWAT_CANCEL_SOLDIER_MOVE_TO_UNION};
    request.MoveData_[0] = {.Seq_ = Seq, .FromFamilyID_ = FromFamilyID, .ToFamilyID_ = ToFamilyID, .SoldierCount_ = 0};
    SendPacket(request);
}

void SendFunctions::FM_Send_CW_Req_Unions_List() {
    SendPacket(CS_CW_REQ_UNION_LIST{});
}

void SendFunctions::FM_Send_CW_Req_RewardHistory() {
    SendPacket(CS_CW_REQ_REWARD_HISTORY{});
}

}  // namespace zelk
