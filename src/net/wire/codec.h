#pragma once

// The writer and the reader of every record, derived from its list of fields.

#include <optional>

#include "net/wire/packet.h"
#include "net/wire/stream.h"

namespace zelk {
namespace wire {

template <class T>
concept Number = (std::is_arithmetic_v<T> || std::is_enum_v<T>) && !std::is_same_v<T, bool>;

template <class T>
void write(Writer& writer, const T& value);

template <class T>
void read(Reader& reader, T& value);

template <class T, template <class...> class List, class... Fields>
void writeFields([[maybe_unused]] Writer& writer, [[maybe_unused]] const T& record, List<Fields...>) {
    (wire::write(writer, record.*Fields::pointer), ...);
}

template <class T, template <class...> class List, class... Fields>
void readFields([[maybe_unused]] Reader& reader, [[maybe_unused]] T& record, List<Fields...>) {
    (wire::read(reader, record.*Fields::pointer), ...);
}

// Writes one field, or the fields of a record without its header.
template <class T>
void write(Writer& writer, const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        writer.bytes(&value, sizeof value);
    } else if constexpr (requires { T::kUnits; }) {
        writer.text(value, T::kUnits);
    } else if constexpr (requires { std::tuple_size<T>::value; }) {
        for (const auto& element : value) {
            wire::write(writer, element);
        }
    } else {
        writeFields(writer, value, FieldsOf<T>{});
    }
}

// Reads one field, or the fields of a record without its header.
template <class T>
void read(Reader& reader, T& value) {
    if constexpr (Number<T>) {
        reader.bytes(&value, sizeof value);
    } else if constexpr (std::is_same_v<T, bool>) {
        uint8_t flag{};
        reader.bytes(&flag, sizeof flag);
        value = flag != 0;
    } else if constexpr (requires { requires T::kCountMustFit; }) {
        reader.strictText(value, T::kUnits);
    } else if constexpr (requires { T::kUnits; }) {
        reader.text(value, T::kUnits);
    } else if constexpr (requires { requires Number<typename T::value_type>; }) {
        reader.bytes(value.data(), sizeof value);
    } else if constexpr (requires { std::tuple_size<T>::value; }) {
        for (auto& element : value) {
            wire::read(reader, element);
        }
    } else {
        readFields(reader, value, FieldsOf<T>{});
    }
}

// Where the header's bytes lie in a frame.
inline constexpr size_t kNumOffset = 6;
inline constexpr size_t kChannelOffset = 7;
inline constexpr size_t kDomainOffset = 8;
inline constexpr size_t kNumberOffset = 9;

// The client sends `num` 0 and hears only frames with this one.
inline constexpr uint8_t kServerNum = 3;

// The domain and number of a data frame; nothing for any other frame.
std::optional<MessageId> messageIdOf(FrameView frame);

// Makes a written request or reply the data message `id`.
void address(Frame& frame, MessageId id);

// Whether a record passes its own range check, the optional member `bool valid() const`.
template <class Record>
bool isValid(const Record& record) {
    if constexpr (requires { record.valid(); }) {
        return record.valid();
    } else {
        return true;
    }
}

}  // namespace wire

namespace PacketUtil {

// The record's frame, with its length and, when the record knows them, its domain and number.
template <wire::Packet Record>
Frame Serialize(const Record& record) {
    using Header = typename Record::Header;
    using Layout = typename wire::LayoutOf<Record>::Type;
    static_assert(SizeHelper::SizeOf<Record>() <= INT16_MAX, "the length does not fit its field");

    Header header = record;
    header.len = static_cast<int16_t>(SizeHelper::SizeOf<Record>());
    Frame frame;
    frame.reserve(wire::sizeOf<Record>());
    wire::Writer writer(frame);
    wire::write(writer, header);
    if constexpr (!std::is_same_v<Layout, Header>) {
        wire::write<Layout>(writer, record);
    }
    if constexpr (wire::Message<Record>) {
        wire::address(frame, Record::kId);
    }
    return frame;
}

// The frame of a shared record whose domain or number is known only at run time.
template <wire::Packet Record>
Frame Serialize(const Record& record, MessageId id) {
    Frame frame = Serialize(record);
    wire::address(frame, id);
    return frame;
}

// Fills the record from the frame; fields beyond a short frame's end are zero.
template <wire::Packet Record>
void Deserialize(Record& record, FrameView frame) {
    using Header = typename Record::Header;
    using Layout = typename wire::LayoutOf<Record>::Type;

    wire::Reader reader(frame);
    wire::read<Header>(reader, record);
    if constexpr (!std::is_same_v<Layout, Header>) {
        wire::read<Layout>(reader, record);
    }
}

template <wire::Packet Record>
Record Deserialize(FrameView frame) {
    Record record;
    Deserialize(record, frame);
    return record;
}

}  // namespace PacketUtil
}  // namespace zelk
