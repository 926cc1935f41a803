#include <cstdlib>

#include "app/routes.h"
#include "engine/core/log.h"
#include "net/dispatcher.h"
#include "net/wire/codec.h"
#include "net/wire/connection_records.h"
#include "net/wire/frame_cutter.h"

// Feeds the frame cutter and every registered decoder. The first two bytes choose a route, the third the size of a
// read.
namespace zelk {
namespace {

constexpr size_t kSteeringBytes = 3;

const RouteTable& routes() {
    static const RouteTable all = allRoutes();
    return all;
}

// The frames up to the first that would end the connection.
std::vector<Frame> cut(FrameView stream, size_t readSize) {
    static const Dispatcher dispatcher(routes());
    std::vector<Frame> frames;
    wire::FrameCutter cutter;
    try {
        while (!stream.empty()) {
            const auto space = cutter.space();
            const size_t count = std::min({readSize, space.size(), stream.size()});
            if (count == 0) std::abort();
            std::ranges::copy(stream.first(count), space.begin());
            stream = stream.subspan(count);
            cutter.received(count);
            for (FrameView frame = cutter.next(); !frame.empty(); frame = cutter.next()) {
                // A copy of exactly its size, so that a read past the end is seen.
                const Frame& copy = frames.emplace_back(frame.begin(), frame.end());
                if (const auto id = wire::messageIdOf(copy)) dispatcher.decode(*id, copy);
            }
        }
    } catch (const wire::Error&) {
        // The connection ends here.
    }
    return frames;
}

// Straight to one decoder, so that none depends on the fuzzer guessing its header. A decoder reads any bytes, or
// refuses them as the connection's end.
void decode(const Route& route, FrameView bytes) {
    try {
        route.decode(bytes);
    } catch (const wire::Error&) {
        // The connection ends here.
    }
    PacketUtil::Deserialize<CS_SERVER_CONNECTION_DATA>(bytes);
}

}  // namespace
}  // namespace zelk

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zelk;
    log::setConsoleLevel(log::Level::Error);
    if (size < kSteeringBytes) return 0;
    const FrameView stream(data + kSteeringBytes, size - kSteeringBytes);

    decode(routes()[(data[0] << 8U | data[1]) % routes().size()], stream);
    if (cut(stream, data[2] + 1U) != cut(stream, SIZE_MAX)) std::abort();
    return 0;
}
