/*
 * Turns calls from the screens into family requests: each function fills one record and hands it
 * to SendPacket. Nothing is returned, so a caller learns the outcome only from a reply that
 * arrives later. The qualified names must match declarations made earlier in SendFunctions, so a
 * changed signature fails to compile here until its declaration follows. Most functions pass their
 * arguments on as they are; the salary and the scout request do some work first.
 */
#include "family/protocol/family_requests.h"

#include <algorithm>

#include "family/protocol/scout_records.h"
#include "net/send_functions.h"

namespace zelk {

void SendFunctions::FM_Send_Family_Use() {
    SendPacket(CS_FM_IS_USE{.Type_ = 0});
}

void SendFunctions::FM_Send_Family_Search(std::string_view FamliyName) {
    SendPacket(CS_FM_REQ_SEARCH{.FamilyName_ = FamliyName});
}

// The record wants Type_ first although the caller gives it last. Designated initializers must
// follow the order of the record's fields, so they cannot be sorted like the parameters.
void SendFunctions::FM_Send_Family_Create(REWARD_TYPE RewardType, std::string_view FamliyName,
                                          std::string_view Hello_Message, uint8_t Type) {
    SendPacket(CS_FM_REQ_CREATE{
        .Type_ = Type, .RewardType_ = RewardType, .FamliyName_ = FamliyName, .Hello_Message_ = Hello_Message});
}

void SendFunctions::FM_Send_Family_MyInfo() {
    SendPacket(CS_FM_REQ_MYINFO{});
}

void SendFunctions::FM_Send_Family_Info(int32_t FamilyID) {
    SendPacket(CS_FM_REQ_INFO{.FamilyID_ = FamilyID});
}

void SendFunctions::FM_Send_Family_Join(int32_t FamilyID) {
    SendPacket(CS_FM_REQ_JOIN{.FamilyID_ = FamilyID});
}

void SendFunctions::FM_Send_Family_Out() {
    SendPacket(CS_FM_REQ_OUT{.Reserved_ = 0});
}

void SendFunctions::FM_Send_Family_Zelk_Out(uint8_t MemberIndex) {
    SendPacket(CS_FM_ZELK_OUT{.MemberIndex_ = MemberIndex});
}

// One request serves both decisions, with IsAllow telling them apart; the reply then answers with
// AllOW_SUCCEED or DENY_SUCCEED.
void SendFunctions::FM_Send_Family_Zelk_Join_Allow_Deny(uint8_t ApplicantIndex, uint8_t IsAllow) {
    SendPacket(CS_FM_ZELK_JOIN_ALLOW_DENY{.ApplicantIndex_ = ApplicantIndex, .IsAllow_ = IsAllow});
}

void SendFunctions::FM_Send_Family_ApplicantList() {
    SendPacket(CS_FM_ZELK_APPLICANT_LIST{});
}

void SendFunctions::FM_Send_Family_Chat(uint8_t MemberIndex, std::string_view ChatData) {
    CS_FM_REQ_CHAT request;
    // ChatIndex_ stays 0 because the server gives the line its number. The record nests its line
    // in an array, so it is filled through element 0.
    request.Chat_[0] = {.MemberIndex_ = MemberIndex, .ChatIndex_ = 0, .ChatData_ = ChatData};
    SendPacket(request);
}

// From is 64 bits wide like ChatIndex_. Count can say up to 255, but one list reply has room for
// 30 lines.
void SendFunctions::FM_Send_Family_Chat_List(int64_t From, uint8_t Count) {
    SendPacket(CS_FM_REQ_CHAT_LIST{.From_ = From, .Count_ = Count});
}

void SendFunctions::FM_Send_Family_Rank(int32_t Rank, int32_t Count) {
    SendPacket(CS_FM_REQ_RANK{.Rank_ = Rank, .Count_ = Count});
}

// No argument is sent, here or in the other requests with empty braces, so the record's type alone
// says what is wanted.
void SendFunctions::FM_Send_Family_Delete() {
    SendPacket(CS_FM_REQ_DELETE{});
}

void SendFunctions::FM_Send_Family_Join_Cancel() {
    SendPacket(CS_FM_REQ_JOIN_CANCEL{});
}

// MemberPosition is the place the member is to get, in the same enum that the member list uses,
// not a step up or down.
void SendFunctions::FM_Send_Family_Meber_Promote_Demode(uint8_t MemberIndex, FAMILY_MEMBER_STATUS MemberPosition) {
    SendPacket(CS_FM_ZELK_PROMOTE_DEMOTE{.MemberIndex_ = MemberIndex, .MemberPosition_ = MemberPosition});
}

void SendFunctions::FM_Send_Family_Hello_Message(std::string_view Hello_Message) {
    SendPacket(CS_FM_ZELK_CHANGE_HELLO_MESSAGE{.Hello_Message_ = Hello_Message});
}

void SendFunctions::FM_Send_Family_MemberDetail(uint8_t MemberIndex) {
    SendPacket(CS_FM_REQ_MEMBER_DATA_DETAIL{.MemberIndex_ = MemberIndex});
}

void SendFunctions::FM_Send_Family_Today_Bonus() {
    SendPacket(CS_FM_REQ_TODAY_BONUS{});
}

void SendFunctions::FM_Send_Family_Meber_Zelk_Entrust(uint8_t MemberIndex) {
    SendPacket(CS_FM_ZELK_ENTRUST{.MemberIndex_ = MemberIndex});
}

void SendFunctions::FM_Send_Family_Applicant_Detail(uint8_t ApplicantIndex) {
    SendPacket(CS_FM_REQ_APPLICANT_DATA_DETAIL{.ApplicantIndex_ = ApplicantIndex});
}

void SendFunctions::FM_Send_Family_Zelk_Give_Salary(REWARD_TYPE SalaryType, int64_t SalaryValue,
                                                    std::string_view Message, uint8_t MemberCount,
                                                    std::span<const uint8_t> MemberIndex) {
    CS_FM_ZELK_GIVE_SALARY_NEW request{
        .SalaryType_ = SalaryType, .SalaryValue_ = SalaryValue, .Message_ = Message, .MemberCount_ = MemberCount};
    // The record holds 30 slots; a longer choice is cut there rather than written past them.
    const size_t copied = std::min({size_t{MemberCount}, MemberIndex.size(), request.MemberIndex_.size()});
    // The smallest of three bounds keeps the copy inside what the caller counted, what the span
    // holds and what the record has room for: a count of 3 with a span of 5 copies 3. The braces
    // widen the count to size_t, as std::min needs a single type for its list. Slots beyond the
    // copy keep their initial value.
    std::copy_n(MemberIndex.begin(), copied, request.MemberIndex_.begin());
    SendPacket(request);
}

void SendFunctions::FM_Send_Family_MemberList() {
    SendPacket(CS_FM_REQ_MEMBER_LIST{});
}

void SendFunctions::FM_Send_Family_Territory_List() {
    SendPacket(CS_FM_REQ_TERRITORY_LIST{});
}

void SendFunctions::FM_Send_Family_Territory_Reservation_List() {
    SendPacket(CS_FM_REQ_TERRITORY_RESERVATION_LIST{});
}

// The three places go out in the order given. A place without a territory is 0, the NONE of
// TERRITORY_TYPE, so 7, 0, 0 names Beijing alone.
void SendFunctions::FM_Send_Family_Territory_Reservation(uint8_t Type1, uint8_t Type2, uint8_t Type3) {
    SendPacket(CS_FM_TERRITORY_RESERVATION{.TerritoryType_ = {Type1, Type2, Type3}});
}

void SendFunctions::FM_Send_Family_Territory_Reservation_Family_List() {
    SendPacket(CS_FM_REQ_TERRITORY_RESERVATION_FAMILY_LIST{});
}

void SendFunctions::FM_Send_Family_Territory_Reservation_Cancel() {
    SendPacket(CS_FM_REQ_TERRITORY_RESERVATION_CANCEL{});
}

void SendFunctions::FM_Send_Family_Battle_Info() {
    SendPacket(CS_FM_REQ_BATTLE_INFO{});
}

// The two plain questions about the city war are sent from here; the war's other senders are
// declared in city_war_requests.h.
void SendFunctions::FM_Send_CW_Info() {
    SendPacket(CS_CW_REQ_INFO{});
}

void SendFunctions::FM_Send_CW_AreaInfo() {
    SendPacket(CS_CW_REQ_AREA_INFO{});
}

void SendFunctions::FM_Send_ScoutInfo() {
    SendPacket(CS_FM_REQ_SCOUT_INFO{});
}

void SendFunctions::FM_Send_Scout(std::string_view pTargetUserID) {
    // The text is put into the field before the test, since fits() judges it against that field's
    // own capacity. When it fails, nothing is sent and the caller gets no sign of it, so a screen
    // must not wait for a reply without a limit.
    CS_REQ_SCOUT request{.UserID_ = pTargetUserID};
    // An id that does not fit names nobody.
    if (!request.UserID_.fits()) return;
    SendPacket(request);
}

void SendFunctions::FM_Send_ScoutChoice(int32_t pReqSeq, SCOUT_ACCEPT_TYPE pSCOUT_ACCEPT_TYPE) {
    SendPacket(CS_REQ_SCOUT_ACCEPT{.ReqSeq_ = pReqSeq, .AcceptType_ = pSCOUT_ACCEPT_TYPE});
}

}  // namespace zelk
