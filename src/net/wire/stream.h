#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

using Frame = std::vector<uint8_t>;
using FrameView = std::span<const uint8_t>;

namespace wire {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they are");

// Bytes that cannot be what they claim to be. Ends the connection that they came from.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Appends fields to a frame.
class Writer {
public:
    explicit Writer(Frame& frame) : frame_(frame) {}

    void bytes(const void* source, size_t count);
    void text(std::string_view value, size_t units);

private:
    Frame& frame_;
};

// Takes fields from a frame. Whatever lies beyond the frame's end reads as zero.
class Reader {
public:
    explicit Reader(FrameView frame) : rest_(frame) {}

    void bytes(void* target, size_t count) {
        if (count > rest_.size()) [[unlikely]] {
            bytesPastEnd(target, count);
            return;
        }
        std::memcpy(target, rest_.data(), count);
        rest_ = rest_.subspan(count);
    }

    // A count above the block's units reads the block up to its first zero character.
    void text(std::string& value, size_t units);
    // A count above the block's units throws `Error`.
    void strictText(std::string& value, size_t units);

private:
    void bytesPastEnd(void* target, size_t count);

    FrameView rest_;
};

}  // namespace wire
}  // namespace zelk
