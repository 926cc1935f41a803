#pragma once

#include <array>

#include "net/wire/stream.h"

namespace zelk::wire {

// Cuts a byte stream into frames by the length at the front of each. It allocates nothing.
class FrameCutter {
public:
    // One more than the longest frame, so there is always room to receive.
    static constexpr size_t BufferSize = 32768;

    // Where the next bytes are to be received. Ends the life of the frames handed out so far.
    std::span<uint8_t> space();
    void received(size_t count) { nwritepos_ += count; }

    // The next complete frame, or an empty view. Throws `Error` on a length that is less than a header.
    FrameView next();

private:
    std::array<uint8_t, BufferSize> buffer_;
    size_t nwritepos_ = 0;
    size_t usagepos_ = 0;
};

}  // namespace zelk::wire
