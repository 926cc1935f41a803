/*
 * Builds the connection's own messages and hands each serialized frame to the send queue of the
 * one AsyncSocket. The builders return nothing, so a caller that must know whether a frame was
 * queued has to use SendPacket itself.
 */
#include "net/send_functions.h"

#include "net/async_socket.h"
#include "net/review_bonus_request.h"
#include "net/wire/connection_records.h"
#include "net/wire/define_val.h"

namespace zelk::SendFunctions {

bool SendFrame(Frame frame) {
    return AsyncSocket::Instance().Push_SendQueue(frame);
}

void AuthenticationPacket() {
    SendPacket(NET_AuthenticationPacket{});
}

void VersionCheck() {
    CS_REQ_VERSION_CHECK request{.Version_ = DEFINE_VAL::VERSION_STRING};
    // This record gets its channel and domain by hand, after the version text is in place.
    request.MainNum_ = Channel::Data;
    request.SubNum_ = static_cast<uint8_t>(Domain::Login);
    SendPacket(request);
}

void Heartbeat() {
    SendPacket(PacketBase2{.MainNum_ = Channel::Heartbeat});
}

void Req_Review_BONUS() {
    SendPacket(CS_REQ_REVIEW_BONUS{});
}

}  // namespace zelk::SendFunctions
