#pragma once

#include <initializer_list>

#include "net/wire/codec.h"

namespace zelk::test {

struct Poke {
    size_t offset;
    uint8_t value;
};

// Reads a frame that is all zeros but for some bytes, so that the cases pin the wire offsets too.
template <class Record>
Record received(std::initializer_list<Poke> pokes) {
    Frame frame(SizeHelper::SizeOf<Record>());
    for (const Poke poke : pokes) frame.at(poke.offset) = poke.value;
    return PacketUtil::Deserialize<Record>(frame);
}

template <class Record>
bool accepts(std::initializer_list<Poke> pokes) {
    return wire::isValid(received<Record>(pokes));
}

// Whether the byte at the offset may be as high as `highest` and no higher.
template <class Record>
bool limitedTo(size_t offset, uint8_t highest, Poke given = {}) {
    const uint8_t beyond = highest + 1;
    return accepts<Record>({given, {offset, highest}}) && !accepts<Record>({given, {offset, beyond}});
}

}  // namespace zelk::test
