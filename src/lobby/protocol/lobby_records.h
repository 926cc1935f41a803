/*
 * Defines the lobby's small messages as records of fixed wire size, together with the functions
 * that send the requests. A request without fields is a plain alias of Request, and two replies of
 * the same layout share one record. Each ZELK_RECORD states the size in bytes, so adding or
 * widening a field means a new number there.
 */
#pragma once

// The lobby's small requests and replies.
#include "foundation/enums/client_type.h"
#include "foundation/enums/declarations.h"
#include "foundation/enums/language_type.h"
#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_DAILY_BONUS{22};
inline constexpr Number REQ_TABLE_DETAIL{27};
inline constexpr Number REQ_FAKETABLE_LIST{65};
inline constexpr Number REQ_WELCOME_MESSAGE{69};
inline constexpr Number REQ_TOKEN_TABLE_INFO{77};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
// Numbers count separately for each direction and domain: 27 is this reply here and
// REQ_TABLE_DETAIL among the requests.
inline constexpr Number TABLE_CHANGE_INFO{27};
inline constexpr Number RESULT_GAME_TABLE_INFO{64};
inline constexpr Number RESULT_FAKETABLE_LSIT{90};
inline constexpr Number RESULT_TOKEN_TABLE_INFO{104};
}  // namespace LOBBY_MSG_S2C

namespace ETC_MSG_C2S {
inline constexpr Number REQ_PERSONAL_POLICY_INFO{63};
inline constexpr Number REQ_SOCIAL_INFO{64};
inline constexpr Number REQ_TUTORIAL_INFO{109};
inline constexpr Number REQ_TUTORIAL_FINISH{110};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_PERSONAL_POLICY_INFO{81};
inline constexpr Number RESULT_SOCIAL_INFO{82};
inline constexpr Number RESULT_TUTORIAL_INFO{129};
}  // namespace ETC_MSG_S2C

// A listed table of the current game has gained or lost a player.
struct SC_TABLE_CHANGE_INFO : Reply<Domain::Lobby, LOBBY_MSG_S2C::TABLE_CHANGE_INFO> {
    uint16_t TableIndex_{};
    uint8_t UserCount_{};
};
// 10 bytes of reply header, then 2 and 1.
ZELK_RECORD(SC_TABLE_CHANGE_INFO, 13, TableIndex_, UserCount_);

// Any result but 0 makes onGameOpenOrClosed() try another game.
struct SC_RST_GAME_TABLE_INFO : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_GAME_TABLE_INFO> {
    uint8_t Result_{};  // 0: the game is open
};
ZELK_RECORD(SC_RST_GAME_TABLE_INFO, 11, Result_);

struct CS_REQ_TABLE_DETAIL_INFO : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_TABLE_DETAIL> {
    int32_t TableIndex_{};
};
// A request's header takes 12 bytes, two more than a reply's: 12 + 4 = 16.
ZELK_RECORD(CS_REQ_TABLE_DETAIL_INFO, 16, TableIndex_);

using CS_REQ_TOKEN_TABLE_INFO = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_TOKEN_TABLE_INFO>;

struct SC_TOKEN_TABLE_INFO : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_TOKEN_TABLE_INFO> {
    // Holds indices 0 to 14, so check a larger game number before using it here.
    std::array<uint8_t, 15> IsUse_{};  // by GAME_TYPE; 1 where there are token tables
};
ZELK_RECORD(SC_TOKEN_TABLE_INFO, 25, IsUse_);

using CS_REQ_FAKETABLE_LIST = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_FAKETABLE_LIST>;

struct FAKETABLE_DATA {
    GAME_TYPE GameType_{};
    int32_t TableIndex_{};  // below 1 in an empty slot
    uint8_t IsUse_{};
    int32_t ETC1_{};
    int32_t ETC2_{};
};
// The fields lie side by side on the wire: 1 + 4 + 1 + 4 + 4 = 14.
ZELK_RECORD(FAKETABLE_DATA, 14, GameType_, TableIndex_, IsUse_, ETC1_, ETC2_);

struct SC_FAKETABLE_LIST : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_FAKETABLE_LSIT> {
    uint8_t IsUse_{};
    // All 50 slots are sent, filled or not: 10 + 1 + 50 × 14 = 711.
    std::array<FAKETABLE_DATA, 50> TableList_{};
};
ZELK_RECORD(SC_FAKETABLE_LIST, 711, IsUse_, TableList_);

using CS_REQ_DAILY_BONUS = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_DAILY_BONUS>;

struct CS_REQ_WELCOME_MESSAGE : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_WELCOME_MESSAGE> {
    CLIENT_TYPE ClientType_{};
    LANGUAGE_TYPE LanType_{};
};
ZELK_RECORD(CS_REQ_WELCOME_MESSAGE, 14, ClientType_, LanType_);

// A page that the operator links to.
struct PageInfo : PacketBase2_S {
    uint8_t Result_{};  // 0: there is none
    // Takes 514 bytes, two for each of the 256 characters and two more; with header and result
    // that makes 525.
    Text<256> Url_{};
};
// The two page replies below use this layout and differ only in their message number.
ZELK_RECORD(PageInfo, 525, Result_, Url_);

using CS_REQ_PERSONAL_POLICY_INFO = Request<Domain::Etc, ETC_MSG_C2S::REQ_PERSONAL_POLICY_INFO>;
using CS_REQ_SOCIAL_INFO = Request<Domain::Etc, ETC_MSG_C2S::REQ_SOCIAL_INFO>;
using SC_RST_PERSONAL_POLICY_INFO = As<PageInfo, Domain::Etc, ETC_MSG_S2C::RESULT_PERSONAL_POLICY_INFO>;
using SC_RST_SOCIAL_INFO = As<PageInfo, Domain::Etc, ETC_MSG_S2C::RESULT_SOCIAL_INFO>;

using CS_REQ_TUTORIAL_INFO = Request<Domain::Etc, ETC_MSG_C2S::REQ_TUTORIAL_INFO>;
using CS_REQ_TUTORIAL_FINISH = Request<Domain::Etc, ETC_MSG_C2S::REQ_TUTORIAL_FINISH>;

struct SC_RST_TUTORIAL_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_TUTORIAL_INFO> {
    uint8_t IsUse_{};
    uint8_t AlreadyRewarded_{};
    uint8_t NeedToShow_{};
    REWARD_INFO Reward_{};

    // One reason is enough: switched off, already rewarded, or not to be shown. Only 1, 0, 1 in
    // the order of the fields leaves the tutorial to do. A record still at its defaults counts as
    // done.
    bool isDone() const { return IsUse_ == 0 || AlreadyRewarded_ != 0 || NeedToShow_ == 0; }
};
// 10 bytes of header and three flags leave 11 for the reward.
ZELK_RECORD(SC_RST_TUTORIAL_INFO, 24, IsUse_, AlreadyRewarded_, NeedToShow_, Reward_);

namespace SendFunctions {

void Send_Table_Detail(int Tableindex);
void Send_Token_Table_Info();
void Send_Req_FakeTable_List();
void Req_Daily_Bonus();
void Send_Welcome_Message();
void ETC_Send_Personal_Policy_Info();
void ETC_Send_Social_Info();
void Send_Tutorial_Info();
void Send_Tutorial_Finish();

}  // namespace SendFunctions
}  // namespace zelk
