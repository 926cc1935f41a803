/*
 * Measures how many poker records a second one thread can cut out of a byte stream and decode.
 * oneHand builds the stream once; decodeAll then feeds it to the FrameCutter in limited reads and
 * gives each frame that comes out to the Dispatcher. Decoded commands are counted and dropped
 * without being run, so handlers take no part in the figure.
 */
#include <chrono>

#include "bench/limits.h"
#include "games/poker/protocol/poker_records.h"
#include "net/command.h"
#include "net/dispatcher.h"
#include "net/wire/frame_cutter.h"

namespace zelk {
namespace {

constexpr double kLeastRecordsPerSecond = 1'000'000;
constexpr size_t kReadBytes = 1460;

void ignore() {}

// What a seven-card table hears in one hand of five players, a chat line included.
Frame oneHand() {
    Frame stream;
    const auto add = [&stream](const auto& record) {
        const Frame frame = PacketUtil::Serialize(record);
        stream.insert(stream.end(), frame.begin(), frame.end());
    };
    SC_PK_RST_CHAT chat;
    chat.Message_ = "좋은 패네요! Nice hand.";

    add(SC_PK_FIRST_CARD{});
    // Four streets of one card record and ten betting records make 44; with the first card, the
    // chat and the result, a hand is 47 records.
    for (int street = 0; street < 4; ++street) {
        add(SC_PK_CARD_5{});
        for (int seat = 0; seat < 5; ++seat) {
            add(SC_PK_CHOOSE_BET{});
            add(SC_PK_RST_BET{});
        }
    }
    add(chat);
    add(SC_PK_GAME_RESULT{});
    return stream;
}

// All that the network thread does with the bytes: cut, route, decode, check and wrap in a command.
int decodeAll(FrameView stream, wire::FrameCutter& cutter, const Dispatcher& dispatcher) {
    int commands = 0;
    while (!stream.empty()) {
        const FrameView read = stream.first(std::min(kReadBytes, stream.size()));
        stream = stream.subspan(read.size());
        // The copy does not check for room, so space() must hold a whole read.
        std::ranges::copy(read, cutter.space().begin());
        cutter.received(read.size());
        for (FrameView frame = cutter.next(); !frame.empty(); frame = cutter.next()) {
            if (!dispatcher.decode(*wire::messageIdOf(frame), frame)) throw std::logic_error("a record was refused");
            ++commands;
        }
    }
    return commands;
}

void CutAndDecodeTableRecords(benchmark::State& state) {
    // Routes the six record types that oneHand sends; a type added there needs a route here as
    // well.
    const Dispatcher dispatcher(routesOf<Command<SC_PK_FIRST_CARD, &ignore>, Command<SC_PK_CARD_5, &ignore>,
                                         Command<SC_PK_CHOOSE_BET, &ignore>, Command<SC_PK_RST_BET, &ignore>,
                                         Command<SC_PK_RST_CHAT, &ignore>, Command<SC_PK_GAME_RESULT, &ignore>>());
    const Frame stream = oneHand();
    wire::FrameCutter cutter;
    double records = 0;

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) records += decodeAll(stream, cutter, dispatcher);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    // At the limit of a million a second, a hand of 47 records may take 47 microseconds.
    bench::atLeast(state, records / elapsed.count(), kLeastRecordsPerSecond, "records a second");
}
BENCHMARK(CutAndDecodeTableRecords);

}  // namespace
}  // namespace zelk
