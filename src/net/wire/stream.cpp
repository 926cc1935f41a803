#include "net/wire/stream.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

#include "net/wire/text.h"

namespace zelk::wire {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isLeadSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isTrailSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

char32_t joinSurrogates(char32_t lead, char32_t trail) {
    return 0x10000 + ((lead - 0xD800) << 10U) + (trail - 0xDC00);
}

char16_t takeUnit(Reader& reader) {
    char16_t unit{};
    reader.bytes(&unit, sizeof unit);
    return unit;
}

// A peer may have cut a text inside a surrogate pair, so half a pair is replaced, not refused.
void readUnits(Reader reader, size_t count, std::string& value) {
    for (size_t index = 0; index < count; ++index) {
        char32_t character = takeUnit(reader);
        Reader ahead = reader;
        if (isLeadSurrogate(character) && index + 1 < count && isTrailSurrogate(takeUnit(ahead))) {
            character = joinSurrogates(character, takeUnit(reader));
            ++index;
        } else if (isLeadSurrogate(character) || isTrailSurrogate(character)) {
            character = kReplacement;
        }
        utf8::unchecked::append(character, std::back_inserter(value));
    }
}

// A count beyond the block claims more than the block holds: the text is then the block, up to its first zero.
size_t filledUnits(Reader block, size_t units) {
    for (size_t index = 0; index < units; ++index) {
        if (takeUnit(block) == 0) return index;
    }
    return units;
}

}  // namespace

void Writer::bytes(const void* source, size_t count) {
    const auto* first = static_cast<const uint8_t*>(source);
    frame_.insert(frame_.end(), first, first + count);
}

void Writer::text(std::string_view value, size_t units) {
    std::u16string block = utf8::utf8to16(cutToUtf16Length(value, units));
    const auto count = static_cast<uint16_t>(block.size());
    block.resize(units);
    bytes(&count, sizeof count);
    bytes(block.data(), units * sizeof(char16_t));
}

void Reader::text(std::string& value, size_t units) {
    uint16_t count{};
    bytes(&count, sizeof count);
    value.clear();
    readUnits(*this, count <= units ? count : filledUnits(*this, units), value);
    rest_ = rest_.subspan(std::min(units * sizeof(char16_t), rest_.size()));
}

void Reader::strictText(std::string& value, size_t units) {
    // The count as `text` will read it, past the frame's end as zeros.
    uint16_t count{};
    if (rest_.size() >= sizeof count) {
        std::memcpy(&count, rest_.data(), sizeof count);
    } else if (!rest_.empty()) {
        count = rest_[0];
    }
    if (count > units) {
        throw Error("a text of " + std::to_string(count) + " units in a field of " + std::to_string(units));
    }
    text(value, units);
}

void Reader::bytesPastEnd(void* target, size_t count) {
    auto* first = static_cast<uint8_t*>(target);
    std::fill(std::copy(rest_.begin(), rest_.end(), first), first + count, uint8_t{0});
    rest_ = {};
}

}  // namespace zelk::wire
