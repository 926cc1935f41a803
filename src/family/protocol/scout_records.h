/*
 * Describes the records for family offers in both directions: the client asks for its list, sends
 * an offer or answers one, and the server replies to each and also announces single new offers.
 * ReqSeq_ identifies an offer throughout, from the list through the answer to its result. The
 * sizes count a 12-byte header for requests and a 10-byte one for replies, without padding.
 */
#pragma once

// Offers from a family's officers to a player outside it.

#include <string_view>

#include "family/protocol/family_numbers.h"
#include "net/wire/define_val.h"
#include "net/wire/packet.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int MAX_SCOUT_REQ_COUNT = 10;
}  // namespace DEFINE_VAL

enum class SCOUT_ACCEPT_TYPE : uint8_t { SRT_REFUSE, SRT_ACCEPT };

// GetScoutErrorMessage uses these values as indexes into its table of texts, so the order here and
// there must match. 0 to 4 answer a sent offer, 5 to 8 an acceptance, 9 and 10 a refusal.
enum class SCOUT_REQ_RESULT : uint8_t {
    SRR_REQ_OK,
    SRR_REQ_FAILED_ALREADY,
    SRR_REQ_FAILED_AUTHORITY,
    SRR_REQ_FAILED_FULL,
    SRR_REQ_FAILED_ETC,
    SRR_ACCEPT_OK,
    SRR_ACCEPT_FAILED_ALREADY,
    SRR_ACCEPT_FAILED_FULL,
    SRR_ACCEPT_FAILED,
    SRR_REFUSE_OK,
    SRR_REFUSE_FAILED
};

// One offer; a sequence of 0 marks an empty slot.
struct SCOUT_REQ_DATA {
    int32_t ReqSeq_{};
    Text<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
    int32_t FamilyID_{};
    Text<DEFINE_VAL::MAX_LEN_FAMILY_NAME> FamilyName_{};
    uint8_t UploadMark_{};
    // An age in seconds, not a point in time, so it is right only for the moment the record
    // arrived.
    int32_t PassedSec_{};
};
ZELK_RECORD(SCOUT_REQ_DATA, 115, ReqSeq_, UserName_, FamilyID_, FamilyName_, UploadMark_, PassedSec_);

using CS_FM_REQ_SCOUT_INFO = Request<Domain::Family, FAMILY_MSG_C2S::REQ_SCOUT_INFO>;

struct CS_REQ_SCOUT : Request<Domain::Family, FAMILY_MSG_C2S::REQ_SCOUT_SEND> {
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
    // FM_Send_Scout takes a single id, so callers cannot fill this second 130-byte field.
    Text<DEFINE_VAL::MAX_ID_LENGTH> Reserved_{};
};
ZELK_RECORD(CS_REQ_SCOUT, 272, UserID_, Reserved_);

struct CS_REQ_SCOUT_ACCEPT : Request<Domain::Family, FAMILY_MSG_C2S::REQ_SCOUT_CHOICE> {
    int32_t ReqSeq_{};
    SCOUT_ACCEPT_TYPE AcceptType_{};
};
ZELK_RECORD(CS_REQ_SCOUT_ACCEPT, 17, ReqSeq_, AcceptType_);

struct SC_RST_SCOUT_INFO : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_SCOUT_INFO> {
    uint8_t IsUse_{};
    // Ten slots travel even when fewer offers exist: 10 + 1 + 10 * 115 = 1161. Readers have to
    // skip the slots whose ReqSeq_ is 0.
    std::array<SCOUT_REQ_DATA, DEFINE_VAL::MAX_SCOUT_REQ_COUNT> Scout_Req_Data_{};
};
ZELK_RECORD(SC_RST_SCOUT_INFO, 1161, IsUse_, Scout_Req_Data_);

struct SC_RST_SCOUT_SEND : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_SCOUT_SEND> {
    uint8_t Result_{};  // a SCOUT_REQ_RESULT
    Text<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
};
ZELK_RECORD(SC_RST_SCOUT_SEND, 77, Result_, UserName_);

struct SC_RST_SCOUT_RECEIVE : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_SCOUT_RECEIVE> {
    std::array<SCOUT_REQ_DATA, 1> Scout_Req_Data_{};
};
ZELK_RECORD(SC_RST_SCOUT_RECEIVE, 125, Scout_Req_Data_);

struct SC_RST_SCOUT_ACCEPT : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_SCOUT_CHOICE> {
    int32_t ReqSeq_{};
    uint8_t Result_{};  // a SCOUT_REQ_RESULT
};
ZELK_RECORD(SC_RST_SCOUT_ACCEPT, 15, ReqSeq_, Result_);

namespace SendFunctions {
void FM_Send_ScoutInfo();
// Offers the player of that id a place in the own family.
void FM_Send_Scout(std::string_view pTargetUserID);
void FM_Send_ScoutChoice(int32_t pReqSeq, SCOUT_ACCEPT_TYPE pSCOUT_ACCEPT_TYPE);
}  // namespace SendFunctions

}  // namespace zelk
