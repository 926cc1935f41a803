#pragma once

#include <boost/describe.hpp>
#include <cstdint>

// The records of the DedaRid machine's own web service, read from and written as JSON under these field names.
namespace zelk::slots {

enum class N_SLOT_REQ_RESULT : int32_t {
    SSR_SUCCEES = 0,
    SSR_FAILED_UNKNOWN = 1,
    SSR_FAILED_NO_USER = 2,
    SSR_FAILED_NO_PW = 3,
    SSR_FAILED_MONEY_UNDER = 4,
    SSR_FAILED_SLOT_NOT_ACTIVE = 5,
    SSR_FAILED_LEVEL_UNDER = 6,
    SSR_COUNT = 7,
};
enum class N_SLOT_REQ_TYPE : int32_t { SRT_NONE = 0, SRT_USERINFO = 1, SRT_SPIN = 2, SRT_SPIN_SHOW = 3, SRT_OUT = 4 };
enum class N_SLOT_KIND : int32_t { SK_NONE = 0, SK_WILD_CAT = 1, SK_JINGLE = 2, SK_COUNT = 3 };
enum class N_SPIN_BONUS_RESULT_TYPE : int32_t {
    SSBRT_NORMAL = 0,
    SSBRT_BONUS = 1,
    SSBRT_JACKPOT_MINOR = 2,
    SSBRT_JACKPOT_MAJOR = 3,
    SSBRT_JACKPOT_GRAND = 4,
    SSBRT_COUNT = 5,
};
enum class N_SLOT_STATUS : int32_t { SS_NONE = 0, SS_ACTIVE = 1, SS_DEPRECATED = 2 };

struct MyJSon_UserInfo {
    int32_t UserIndex_ = 0;
    int64_t CurChip_ = 0;
};
BOOST_DESCRIBE_STRUCT(MyJSon_UserInfo, (), (UserIndex_, CurChip_))

struct MyJSon_SpinInfo {
    N_SLOT_KIND SlotKind_ = N_SLOT_KIND::SK_NONE;
    N_SPIN_BONUS_RESULT_TYPE SpinBonusType_ = N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL;
    N_SLOT_STATUS SlotStatus_ = N_SLOT_STATUS::SS_NONE;
    int64_t BetAmount_ = 0;
    int64_t WinAmount_ = 0;
    int64_t WinChip_ = 0;
    MyJSon_UserInfo UserInfo_;
    int64_t GameSeq_ = 0;
};
BOOST_DESCRIBE_STRUCT(MyJSon_SpinInfo, (),
                      (SlotKind_, SpinBonusType_, SlotStatus_, BetAmount_, WinAmount_, WinChip_, UserInfo_, GameSeq_))

// The reply to user info and to spin finish.
struct MyJSon_UserInfoRequest {
    N_SLOT_REQ_RESULT Result_ = N_SLOT_REQ_RESULT::SSR_SUCCEES;
    N_SLOT_REQ_TYPE Req_Type_ = N_SLOT_REQ_TYPE::SRT_NONE;
    MyJSon_UserInfo Data_;
};
BOOST_DESCRIBE_STRUCT(MyJSon_UserInfoRequest, (), (Result_, Req_Type_, Data_))

// The reply to a spin; its type travels as ReqType_, without the inner underscore.
struct MyJSon_SpinRequest {
    N_SLOT_REQ_RESULT Result_ = N_SLOT_REQ_RESULT::SSR_SUCCEES;
    N_SLOT_REQ_TYPE ReqType_ = N_SLOT_REQ_TYPE::SRT_NONE;
    MyJSon_SpinInfo Data_;
};
BOOST_DESCRIBE_STRUCT(MyJSon_SpinRequest, (), (Result_, ReqType_, Data_))

}  // namespace zelk::slots
