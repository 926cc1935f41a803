/*
 * Declares the packets by which the war's screens buy and move soldiers, deal with unions, chat
 * and read history, together with the functions that send them. Each Request base ties its record
 * to the family domain and to one number of family_numbers.h, so the type that is chosen decides
 * what the server is asked. The ZELK_RECORD under a record gives its packed size and its fields,
 * and has to change together with them.
 */
#pragma once

// What the war's screens ask. Area 0 is the command post.

#include <string_view>

#include "family/protocol/city_war_records.h"

namespace zelk {

// The request header takes 12 bytes, so the four-byte count makes 16. The other Request sizes
// below are the same sum: header, then the fields end to end without padding.
struct CS_CW_REQ_BUY_SOLDIER : Request<Domain::Family, FAMILY_MSG_C2S::REQ_CITYWAR_BUY_SOLDIER> {
    int32_t BuyCount_{};
};
ZELK_RECORD(CS_CW_REQ_BUY_SOLDIER, 16, BuyCount_);

struct CS_CW_REQ_MOVE : Request<Domain::Family, FAMILY_MSG_C2S::REQ_CITYWAR_MOVE> {
    std::array<CITYWAR_MOVE_DATA, 1> MoveData_{};
};
ZELK_RECORD(CS_CW_REQ_MOVE, 22, MoveData_);

struct CS_CW_REQ_ACTION_CANCEL : Request<Domain::Family, FAMILY_MSG_C2S::REQ_CITYWAR_MOVE_CANCEL> {
    int32_t Seq_{};
};
ZELK_RECORD(CS_CW_REQ_ACTION_CANCEL, 16, Seq_);

// 12 + 1 + 1 + 4 + 1 = 19, so Seq_ starts at byte 14, straight after the two one-byte fields.
struct CS_CW_REQ_HISTORY : Request<Domain::Family, FAMILY_MSG_C2S::REQ_CITYWAR_HISTORY> {
    uint8_t AreaGroup_{};
    uint8_t AreaIndex_{};
    int32_t Seq_{};
    uint8_t Count_{};
};
ZELK_RECORD(CS_CW_REQ_HISTORY, 19, AreaGroup_, AreaIndex_, Seq_, Count_);

struct CS_CW_CHAT_SEND : Request<Domain::Family, FAMILY_MSG_C2S::REQ_CITYWAR_CHAT> {
    std::array<CITYWAR_CHAT_DATA_SEND, 1> ChatData_{};
};
ZELK_RECORD(CS_CW_CHAT_SEND, 209, ChatData_);

// Of the protocol's vocabulary; the client sends its lines as CS_CW_CHAT_SEND.
struct CS_CW_REQ_CHAT : UserOnData {
    CITYWAR_CHAT_GROUP ChatGroup_{};
    Text<DEFINE_VAL::CITYWAR_MAX_CHAT_LEN> Chat_{};
};
ZELK_RECORD(CS_CW_REQ_CHAT, 135, ChatGroup_, Chat_);

struct CS_CW_REQ_CHAT_LOG : Request<Domain::Family, FAMILY_MSG_C2S::REQ_CITYWAR_CHAT_LOG> {
    CITYWAR_CHAT_GROUP ChatGroup_{};
    int32_t Seq_{};
    uint8_t Count_{};
};
ZELK_RECORD(CS_CW_REQ_CHAT_LOG, 18, ChatGroup_, Seq_, Count_);

struct CS_CW_REQ_PANEL_OPEN_CLOSE : Request<Domain::Family, FAMILY_MSG_C2S::REQ_CITYWAR_PANEL_OPEN_CLOSE> {
    CITYWAR_PANEL_OPEN_CLOSE Action_{};
};
ZELK_RECORD(CS_CW_REQ_PANEL_OPEN_CLOSE, 13, Action_);

struct CS_CW_REQ_UNION : Request<Domain::Family, FAMILY_MSG_C2S::REQ_CITYWAR_UNION> {
    std::array<CITYWAR_REQ_UNION_DATA, 1> ReqUnionData_{};
};
ZELK_RECORD(CS_CW_REQ_UNION, 21, ReqUnionData_);

struct CS_CW_REQ_AREA_INFO_SOLDIER : Request<Domain::Family, FAMILY_MSG_C2S::REQ_CITYWAR_AREA_INFO_SOLDIER> {
    uint8_t AreaIndex_{};
};
ZELK_RECORD(CS_CW_REQ_AREA_INFO_SOLDIER, 13, AreaIndex_);

// ReqType_ stands once before the data, not inside it: 12 + 1 + 16 = 29.
struct CS_CW_REQ_MOVE_TO_UNION : Request<Domain::Family, FAMILY_MSG_C2S::REQ_CITYWAR_MOVE_TO_UNION> {
    CITYWAR_ACTION_TYPE ReqType_{};
    std::array<CITYWAR_MOVE_TO_UNION_DATA, 1> MoveData_{};
};
ZELK_RECORD(CS_CW_REQ_MOVE_TO_UNION, 29, ReqType_, MoveData_);

using CS_CW_REQ_UNION_LIST = Request<Domain::Family, FAMILY_MSG_C2S::REQ_CITYWAR_UNION_LIST>;
using CS_CW_REQ_REWARD_HISTORY = Request<Domain::Family, FAMILY_MSG_C2S::REQ_CITYWAR_REWARD_HISTORY>;

namespace SendFunctions {
void FM_Send_CW_BuySoldier(int32_t BuyCount);
void FM_Send_CW_Move(uint8_t FromAreaIndex, uint8_t ToAreaIndex, int32_t MoveSoldierCount);
void FM_Send_CW_MoveSoldierCancel(int32_t Seq);
// The caller gives the area alone, though the history record also has a group, a sequence and a
// count to fill.
void FM_Send_CW_AreaHistoryInfo(uint8_t AreaIndex);
void FM_Send_CW_Chat(CITYWAR_CHAT_GROUP Group, std::string_view msg, int32_t tReceiveUserIndex,
                     std::string_view tRecvUserName, int32_t tRecvFamilyID);
void FM_Send_CW_Req_ChatLog(CITYWAR_CHAT_GROUP Group, int32_t Seq, uint8_t Count);
void FM_PanelOpenClose(CITYWAR_PANEL_OPEN_CLOSE OpenClose);
void FM_Send_CW_Req_Union(CITYWAR_ACTION_TYPE Type, int32_t FromFamilyID, int32_t ToFamilyID);
void FM_Send_CW_AreaSoldierInfo(uint8_t AreaIndex);
void FM_Send_CW_Req_MoveToUnion(int32_t FromFamilyID, int32_t ToFamilyID, int32_t SoldierNum, int32_t Seq);
// No soldier count is passed, unlike the move itself, and FAMILY_MSG_C2S has no separate number
// for cancelling a move to a union.
void FM_Send_CW_Req_MoveToUnion_Cancel(int32_t FromFamilyID, int32_t ToFamilyID, int32_t Seq);
void FM_Send_CW_Req_Unions_List();
void FM_Send_CW_Req_RewardHistory();
}  // namespace SendFunctions

}  // namespace zelk
