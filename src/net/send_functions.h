#pragma once

#include "net/wire/codec.h"

// The request builders. Each feature declares its own in this namespace, beside its records.
namespace zelk::SendFunctions {

// Queues a written request for its connection; drops it while the client is not connected, and then says false.
bool SendFrame(Frame frame);

template <wire::Packet Record>
bool SendPacket(const Record& record) {
    static_assert(wire::Message<Record> || !std::is_base_of_v<UserOnData, Record>,
                  "a shared request needs its domain and number: use As<> or pass a MessageId");
    return SendFrame(PacketUtil::Serialize(record));
}

// For a builder that several tables share.
template <wire::Packet Record>
bool SendPacket(const Record& record, MessageId id) {
    return SendFrame(PacketUtil::Serialize(record, id));
}

// The connection's own messages.
void AuthenticationPacket();
void VersionCheck();
void Heartbeat();

// Sent by the pump when the player comes back from writing a review.
void Req_Review_BONUS();

}  // namespace zelk::SendFunctions
