/*
 * Composes frames for one route from its wire shape: noise, fields filled afresh, or mutations of
 * frames seen before. The learn methods feed two pools of known frames, and make draws on them,
 * may alter the length and seals the result last. Everything random comes from the one shared
 * generator, so the order of the draws is part of what a seed reproduces.
 */
#include "stress/record_forge.h"

#include <cstring>
#include <limits>
#include <map>

#include "net/wire/codec.h"

namespace zelk::test {
namespace {

using wire::Field;

// The limit for each of the two pools, not for both together.
constexpr size_t kFramesKept = 16;
constexpr size_t kHeaderSize = wire::sizeOf<PacketBase2_S>();

// The last entry gives its length because a view built from the pointer alone would end at the
// zero, after one unit. The lone surrogates are not valid UTF-16.
constexpr auto kTexts = std::to_array<std::u16string_view>({u"",
                                                            u"a",
                                                            u"0",
                                                            u"-1",
                                                            u"99999999999999999999",
                                                            u"홍길동",
                                                            u"ไทย😀",
                                                            u"\xD800",
                                                            u"\xDC00x",
                                                            u"\n\r\t",
                                                            u"{0}{1}{",
                                                            u"%s%n",
                                                            u"[b][ff0000]<i>&",
                                                            u"../../x",
                                                            u"http://",
                                                            u"2026-13-45 99:99:99",
                                                            u"1,2|3;4:5_6",
                                                            {u"a\0b", 3}});

template <class Real>
constexpr std::array<Real, 8> kReals{0,
                                     1,
                                     -1,
                                     30,
                                     std::numeric_limits<Real>::max(),
                                     std::numeric_limits<Real>::denorm_min(),
                                     -std::numeric_limits<Real>::infinity(),
                                     std::numeric_limits<Real>::quiet_NaN()};

// A narrower field takes the low bytes.
template <class Value>
void put(Frame& frame, size_t offset, Value value, size_t size = sizeof(Value)) {
    // at() checks the field's last byte, so a field that runs past the frame throws before
    // anything is written. For offset 10 and size 4 it checks byte 13, then steps back 3 to start
    // at 10.
    std::memcpy(&frame.at(offset + size - 1) - (size - 1), &value, size);
}

}  // namespace

RecordForge::RecordForge(const Route& route, engine::Random& random)
    : id_(route.id), shape_(route.shape()), random_(random) {
    std::map<size_t, std::vector<Field>> byFamily;
    // Fields keep the shape's order within their family, so front() is the first one listed, which
    // mutate relies on.
    for (const Field& field : shape_.fields) byFamily[field.family].push_back(field);
    for (auto& [family, fields] : byFamily) families_.push_back(std::move(fields));
}

// About one frame in twenty is noise and some 12 in a hundred are filled afresh; the remaining 83
// or so start from a known or blank frame.
Frame RecordForge::make() {
    Frame frame;
    if (oneIn(20)) {
        frame = blank();
        // std::ref makes generate draw from the shared generator; a copy would leave random_ where
        // it was, and later draws would repeat these.
        std::generate(frame.begin() + kHeaderSize, frame.end(), std::ref(random_));
    } else if (oneIn(8)) {
        frame = filled(!oneIn(3));
    } else {
        const auto& known = !genuine_.empty() && oneIn(2) ? genuine_ : accepted_;
        // The test for an empty pool comes first, since anyOf takes a remainder by the pool's
        // size.
        frame = known.empty() || oneIn(8) ? blank() : anyOf(known);
        if (!oneIn(10)) mutate(frame);
    }
    // The new length is the header plus anything from 0 to the old length, so the frame may shrink
    // or grow but keeps room for what seal writes.
    if (oneIn(25)) frame.resize(kHeaderSize + random_() % (frame.size() + 1), static_cast<uint8_t>(random_()));
    seal(frame);
    return frame;
}

void RecordForge::mutate(Frame& frame) {
    if (families_.empty()) return;
    // A known frame may have another length; at the shape's size the field offsets lie within it
    // again.
    frame.resize(shape_.size);
    do {
        const auto& family = anyOf(families_);
        if (oneIn(4)) {
            // One value throughout, so that sums over an array overflow and its entries are not distinct.
            const Field& first = family.front();
            scramble(frame, first);
            // The loop also copies the first field onto itself, which memmove allows and memcpy
            // does not.
            for (const Field& field : family) std::memmove(&frame[field.offset], &frame[first.offset], first.size);
        } else {
            // In a family of ten the first field is picked 1/2 + 1/20 = 55% of the time.
            scramble(frame, oneIn(2) ? family.front() : anyOf(family));
        }
    } while (oneIn(2));
    // For callers that mutate a frame of their own; make seals once more after a change of length.
    seal(frame);
}

Frame RecordForge::blank() const {
    return Frame(shape_.size);
}

// Gently, the bytes that usually are seats, counts and kinds stay small.
Frame RecordForge::filled(bool gently) {
    Frame frame = blank();
    // One narrow range serves the whole frame, so its small integers lie close together, for
    // instance between 1 and 3.
    const int low = random_.range(0, 2);
    const int high = low + random_.range(1, 3);
    for (const Field& field : shape_.fields) {
        if (gently && field.kind == Field::Kind::Integer && field.size < sizeof(int64_t)) {
            put<int64_t>(frame, field.offset, random_.range(low, high), field.size);
        } else {
            scramble(frame, field);
        }
    }
    return frame;
}

// Once the pool is full a random slot is overwritten, so older frames can survive beside new ones.
void RecordForge::keep(std::vector<Frame>& frames, const Frame& frame) {
    if (frames.size() < kFramesKept) {
        frames.push_back(frame);
    } else {
        frames[random_() % kFramesKept] = frame;
    }
}

void RecordForge::scramble(Frame& frame, const Field& field) {
    if (field.kind == Field::Kind::Text) {
        writeText(frame, field);
    } else if (field.kind == Field::Kind::Integer) {
        put(frame, field.offset, integer(field), field.size);
    } else if (field.size == sizeof(float)) {
        put(frame, field.offset, anyOf(kReals<float>));
    } else {
        put(frame, field.offset, anyOf(kReals<double>));
    }
}

void RecordForge::writeText(Frame& frame, const Field& field) {
    // The first unit holds the length, so a field of 22 bytes has room for 10 characters.
    const size_t units = field.size / sizeof(char16_t) - 1;
    const std::u16string_view text = anyOf(kTexts);
    // One time in four a text is repeated to fill the field. An empty one is excluded: its count
    // stays 0, and the loop below never takes a remainder by zero.
    const size_t count = !text.empty() && oneIn(4) ? units : std::min(units, text.size());
    // Rarely the stated length is one more than the field can hold; the characters written still
    // stay within it.
    put<uint16_t>(frame, field.offset, oneIn(500) ? units + 1 : count);
    for (size_t unit = 0; unit < count; ++unit)
        put(frame, field.offset + (unit + 1) * sizeof(char16_t), text[unit % text.size()]);
}

int64_t RecordForge::integer(const Field& field) {
    const int bits = static_cast<int>(field.size) * 8;
    // For a field of 2 bytes the shift is 48, which gives 32767, and -highest - 1 is then -32768.
    const int64_t highest = INT64_MAX >> (64 - bits);
    switch (random_.range(0, 8)) {
        case 0: return anyOf(std::array<int64_t, 4>{highest, highest - 1, -highest, -highest - 1});
        case 1: return anyOf(std::array<int64_t, 4>{-1, -2, highest, highest / 2 + 1});
        case 2: return static_cast<int64_t>(random_());
        // The random shift varies the width: for 16 bits it is at least 48, so between 1 and 16
        // bits remain and small numbers come up as readily as large ones.
        case 3: return static_cast<int64_t>(random_() >> random_.range(64 - bits, 64));
        case 4: return random_.range(0, 64);
        case 5: return random_.range(0, 16);
        default: return random_.range(0, 4);
    }
}

// Has to follow any change of length, because it writes the frame's current size into the first
// two bytes.
void RecordForge::seal(Frame& frame) const {
    put<int16_t>(frame, 0, frame.size());
    wire::address(frame, id_);
    frame[wire::kNumOffset] = wire::kServerNum;
}

}  // namespace zelk::test
