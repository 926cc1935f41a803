/*
 * Hands out complete frames from a fixed buffer; callers fill space(), report the count to
 * received(), then call next() until it returns an empty view.
 */
#include "net/wire/frame_cutter.h"

#include <fmt/format.h>

#include "net/wire/packet.h"

namespace zelk::wire {

std::span<uint8_t> FrameCutter::space() {
    const size_t remaining = nwritepos_ - usagepos_;
    // The ranges may overlap, hence memmove. With 100 bytes received and 60 already cut, the last
    // 40 move to the front.
    std::memmove(buffer_.data(), buffer_.data() + usagepos_, remaining);
    nwritepos_ = remaining;
    usagepos_ = 0;
    return std::span(buffer_).subspan(nwritepos_);
}

FrameView FrameCutter::next() {
    const FrameView rest(buffer_.data() + usagepos_, nwritepos_ - usagepos_);
    int16_t len{};
    if (rest.size() < sizeof len) return {};
    std::memcpy(&len, rest.data(), sizeof len);

    constexpr int kHeaderSize = SizeHelper::SizeOf<PacketBase>();
    if (len < kHeaderSize) throw Error(fmt::format("a frame of {} bytes", len));
    const auto length = static_cast<size_t>(len);
    // Nothing is consumed, so the same frame is tried again once more bytes have arrived.
    if (rest.size() < length) return {};
    usagepos_ += length;
    return rest.first(length);
}

}  // namespace zelk::wire
