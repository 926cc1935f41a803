#pragma once

// The public chat room.
#include <array>
#include <string>

#include "foundation/enums/declarations.h"
#include "net/send_functions.h"
#include "net/wire/define_val.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int CHATROOM_CHAT_MAX_LENGTH = 64;
inline constexpr int CHATROOM_BEFORE_CHAT_COUNT = 10;
// The most that the server keeps for a page of older lines; the client keeps every line it receives.
inline constexpr int CHATROOM_BEFORE_MAX_CHAT = 100;
}  // namespace DEFINE_VAL

namespace ETC_MSG_C2S {
inline constexpr Number REQ_CHATROOM_INFO{101};
inline constexpr Number REQ_CHATROOM_ENTER_EXIT{102};
inline constexpr Number REQ_CHATROOM_CHAT{103};
inline constexpr Number REQ_CHATROOM_CHAT_BEFORE{111};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_CHATROOM_INFO{120};
inline constexpr Number RESULT_CHATROOM_ENTER_EXIT{121};
inline constexpr Number RESULT_CHATROOM_CHAT{122};
inline constexpr Number RESULT_CHATROOM_CHAT_BEFORE{130};
}  // namespace ETC_MSG_S2C

// The client asks to enter and to leave only.
enum class CHATROOM_REQ_TYPE : uint8_t { CRT_NONE, CRT_ENTER, CRT_EXIT, CRT_MOVE, CRT_MAKE, CRT_COUNT };

using CS_REQ_CHATROOM_INFO = Request<Domain::Etc, ETC_MSG_C2S::REQ_CHATROOM_INFO>;

struct CS_REQ_CHATROOM_ENTER_EXIT : Request<Domain::Etc, ETC_MSG_C2S::REQ_CHATROOM_ENTER_EXIT> {
    CHATROOM_REQ_TYPE Type_{};
    int64_t Reserved_{};
};
ZELK_RECORD(CS_REQ_CHATROOM_ENTER_EXIT, 21, Type_, Reserved_);

// One line of the room. Seq_ 0 is a blank, and the own copy of a line just sent.
struct CHATROOM_CHATDATA {
    int64_t Seq_{};
    uint16_t Country_{};
    Text<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
    Text<DEFINE_VAL::CHATROOM_CHAT_MAX_LENGTH> Chat_{};
};
ZELK_RECORD(CHATROOM_CHATDATA, 206, Seq_, Country_, UserName_, Chat_);

struct CS_REQ_CHATROOM_CHAT : Request<Domain::Etc, ETC_MSG_C2S::REQ_CHATROOM_CHAT> {
    Text<DEFINE_VAL::CHATROOM_CHAT_MAX_LENGTH> Chat_{};
    std::array<int64_t, 3> Reserved_{};
};
ZELK_RECORD(CS_REQ_CHATROOM_CHAT, 166, Chat_, Reserved_);

// The lines before that one.
struct CS_REQ_CHATROOM_CHAT_BEFORE : Request<Domain::Etc, ETC_MSG_C2S::REQ_CHATROOM_CHAT_BEFORE> {
    int64_t Seq_{};
};
ZELK_RECORD(CS_REQ_CHATROOM_CHAT_BEFORE, 20, Seq_);

struct SC_RST_CHATROOM_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_CHATROOM_INFO> {
    uint8_t IsUse_{};
    REWARD_TYPE EnterFeeRewardType_{};
    int32_t EnterFee_{};
    int32_t LeftTime_{};
};
ZELK_RECORD(SC_RST_CHATROOM_INFO, 20, IsUse_, EnterFeeRewardType_, EnterFee_, LeftTime_);

struct SC_RST_CHATROOM_ENTER_EXIT : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_CHATROOM_ENTER_EXIT> {
    CHATROOM_REQ_TYPE Req_{};
    uint8_t Result_{};  // 0 and 1 are success
};
ZELK_RECORD(SC_RST_CHATROOM_ENTER_EXIT, 12, Req_, Result_);

struct SC_RST_CHATROOM_CHAT : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_CHATROOM_CHAT> {
    CHATROOM_CHATDATA Result_{};
};
ZELK_RECORD(SC_RST_CHATROOM_CHAT, 216, Result_);

// Older lines, the newest first. A blank has Seq_ 0.
struct SC_RST_CHATROOM_CHAT_BEFORE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_CHATROOM_CHAT_BEFORE> {
    uint8_t IsMore_{};
    std::array<CHATROOM_CHATDATA, DEFINE_VAL::CHATROOM_BEFORE_CHAT_COUNT> ChatData_{};
};
ZELK_RECORD(SC_RST_CHATROOM_CHAT_BEFORE, 2071, IsMore_, ChatData_);

namespace SendFunctions {

inline void Send_LobbyChat_Info() {
    SendPacket(CS_REQ_CHATROOM_INFO{});
}

inline void Send_LobbyChat_InOut(CHATROOM_REQ_TYPE request) {
    SendPacket(CS_REQ_CHATROOM_ENTER_EXIT{.Type_ = request});
}

inline void Send_LobbyChat_Chat(const std::string& message) {
    SendPacket(CS_REQ_CHATROOM_CHAT{.Chat_ = message});
}

inline void Send_LobbyChat_List(int64_t Seq) {
    SendPacket(CS_REQ_CHATROOM_CHAT_BEFORE{.Seq_ = Seq});
}

}  // namespace SendFunctions
}  // namespace zelk
