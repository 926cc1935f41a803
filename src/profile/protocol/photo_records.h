#pragma once

// The player's picture: a built-in one, none, or a photo that the web server holds.

#include "net/wire/packet.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_UPLOAD_PHOTO{18};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_UPLOAD_PHOTO{18};
}  // namespace LOBBY_MSG_S2C

namespace FAMILY_MSG_C2S {
inline constexpr Number REQ_ZELK_UPLOAD_MARK{18};
}  // namespace FAMILY_MSG_C2S

// The picture code as the server reports it after a change; the avatars add 21 to 42.
enum class UPLOAD_PROFILE_RESULT_TYPE : uint8_t { UPRT_REMOVE, UPRT_SUCCEED, UPRT_FAILED_BLOCK, UPRT_FOR_EXPLAIN };

enum class FAMILY_MARK_UPLOAD_RESULT : uint8_t { REMOVED, UPLOADED, UNKNOWN };

// 0 removes the picture, 1 takes the photo just uploaded, 21 to 42 a built-in one.
struct CS_REQ_UPLOAD_PHOTO : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_UPLOAD_PHOTO> {
    uint8_t Upload_{};
};
ZELK_RECORD(CS_REQ_UPLOAD_PHOTO, 13, Upload_);

// The player's new picture code.
struct SC_RST_PHOTO_UPLOAD : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_UPLOAD_PHOTO> {
    uint8_t Result_{};
};
ZELK_RECORD(SC_RST_PHOTO_UPLOAD, 11, Result_);

// The family's leader tells the server of a new mark. The family answers it.
struct CS_FM_ZELK_UPLOAD_MARK : Request<Domain::Family, FAMILY_MSG_C2S::REQ_ZELK_UPLOAD_MARK> {
    FAMILY_MARK_UPLOAD_RESULT Option_{};
};
ZELK_RECORD(CS_FM_ZELK_UPLOAD_MARK, 13, Option_);

namespace SendFunctions {

void Req_Upload_Photo(uint8_t xUpload);
void FM_Send_Family_Upload_Mark(FAMILY_MARK_UPLOAD_RESULT option);

}  // namespace SendFunctions

}  // namespace zelk
