/*
 * Reads and writes the header bytes that tell which message a data frame carries.
 */
#include "net/wire/codec.h"

namespace zelk::wire {

std::optional<MessageId> messageIdOf(FrameView frame) {
    // The size is tested first: a frame under ten bytes has no number byte to read.
    if (frame.size() <= kNumberOffset || Channel{frame[kChannelOffset]} != Channel::Data) {
        return std::nullopt;
    }
    return MessageId(Domain{frame[kDomainOffset]}, frame[kNumberOffset]);
}

void address(Frame& frame, MessageId id) {
    frame.at(kChannelOffset) = static_cast<uint8_t>(Channel::Data);
    frame.at(kDomainOffset) = static_cast<uint8_t>(id.domain);
    frame.at(kNumberOffset) = id.number;
}

}  // namespace zelk::wire
