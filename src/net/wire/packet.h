#pragma once

// What is needed to declare a record; see docs/network.md.

#include <algorithm>
#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/list.hpp>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

#include "net/wire/message_id.h"
#include "net/wire/text.h"

namespace zelk {

struct PacketBase;

namespace wire {

// Lists the fields of a struct in wire order. A record's header is not among them.
template <class T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_public>;

// A whole frame, as opposed to a record nested in one.
template <class T>
concept Packet = requires { typename T::Header; };

// A packet that knows its own domain and number.
template <class T>
concept Message = Packet<T> && requires { MessageId{T::kId}; };

// The struct that lists a packet's fields: itself, or the shared record that it readdresses.
template <class T>
struct LayoutOf {
    using Type = T;
};

template <class T>
constexpr size_t sizeOf();

template <class Owner, class Field>
constexpr size_t sizeOfField(Field Owner::*) {
    return sizeOf<Field>();
}

template <template <class...> class List, class... Fields>
constexpr size_t sizeOfFields(List<Fields...>) {
    return (size_t{0} + ... + sizeOfField(Fields::pointer));
}

template <class T>
constexpr size_t sizeOf() {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return sizeof(T);
    } else if constexpr (requires { T::kUnits; }) {
        return sizeof(uint16_t) + T::kUnits * sizeof(char16_t);
    } else if constexpr (requires { std::tuple_size<T>::value; }) {
        return std::tuple_size_v<T> * sizeOf<typename T::value_type>();
    } else if constexpr (Packet<T>) {
        using Layout = typename LayoutOf<T>::Type;
        constexpr size_t header = sizeOfFields(FieldsOf<typename T::Header>{});
        return std::is_same_v<Layout, typename T::Header> ? header : header + sizeOfFields(FieldsOf<Layout>{});
    } else {
        return sizeOfFields(FieldsOf<T>{});
    }
}

}  // namespace wire

namespace SizeHelper {

// The bytes that a record takes on the wire, its header included.
template <class Record>
constexpr int SizeOf() {
    return static_cast<int>(wire::sizeOf<Record>());
}

template <class Record>
constexpr int SizeOf(const Record&) {
    return SizeOf<Record>();
}

}  // namespace SizeHelper

namespace wire {

// Fails with both sizes in the compiler's message: <what the fields add up to, what the record says>.
template <int Fields, int Written>
constexpr bool sizesAgree() {
    static_assert(Fields == Written, "a record's fields do not add up to its size; the note below names it");
    return true;
}

// Stands for any field, so that an aggregate's members can be counted by how many of these build it.
struct AnyField {
    template <class T>
    operator T() const;
};

template <class T, size_t... Index>
constexpr bool buildsFrom(std::index_sequence<Index...>) {
    return requires { T{(void(Index), AnyField{})...}; };
}

// The members of an aggregate, its base counted as one.
template <class T, size_t Known = 0>
constexpr size_t memberCount() {
    if constexpr (buildsFrom<T>(std::make_index_sequence<Known + 1>{})) {
        return memberCount<T, Known + 1>();
    } else {
        return Known;
    }
}

template <class Owner, class Member>
Owner declarerOf(Member Owner::*);

// The class that declares a listed field: the record, or a record that it derives from.
template <class Field>
using DeclarerOf = decltype(declarerOf(Field::pointer));

template <class T, template <class...> class List, class... Fields>
constexpr size_t ownCount(List<Fields...>) {
    return (size_t{0} + ... + (std::is_same_v<DeclarerOf<Fields>, T> ? 1 : 0));
}

template <class T, class Declarer>
constexpr size_t listedBy() {
    if constexpr (std::is_same_v<T, Declarer> || !boost::describe::has_describe_members<Declarer>::value) {
        return 0;
    } else {
        return boost::mp11::mp_size<FieldsOf<Declarer>>::value;
    }
}

// The list of the record's base, which is the longest among those that declare the fields that it inherits. A base
// without a list of its own is taken at its word.
template <class T, template <class...> class List, class... Fields>
constexpr std::optional<size_t> baseCount(List<Fields...>) {
    constexpr bool listed =
        (true && ... &&
         (std::is_same_v<DeclarerOf<Fields>, T> || boost::describe::has_describe_members<DeclarerOf<Fields>>::value));
    if (!listed) return std::nullopt;
    size_t longest = 0;
    ((longest = std::max(longest, listedBy<T, DeclarerOf<Fields>>())), ...);
    return longest;
}

// Fails with both counts in the compiler's message: <members of the struct, members that its list names>. A base
// counts as one member: a packet's header, or a record whose fields the list names again.
template <size_t Members, size_t Listed>
constexpr bool everyMemberListed() {
    static_assert(Members == Listed, "a record's list of fields leaves out a member; the note below names it");
    return true;
}

// Fails with both counts: <fields of the base, those of them that the list names>.
template <size_t BaseFields, size_t Inherited>
constexpr bool everyInheritedFieldListed() {
    static_assert(BaseFields == Inherited, "a record's list of fields leaves out one of its base; the note names it");
    return true;
}

template <class T>
constexpr bool namesEveryMember() {
    constexpr FieldsOf<T> fields{};
    constexpr size_t own = ownCount<T>(fields);
    constexpr size_t inherited = boost::mp11::mp_size<FieldsOf<T>>::value - own;
    constexpr bool derived = std::is_base_of_v<PacketBase, T> || inherited > 0;
    return everyMemberListed<memberCount<T>(), own + (derived ? 1 : 0)>() &&
           everyInheritedFieldListed<baseCount<T>(fields).value_or(inherited), inherited>();
}

}  // namespace wire

// Follows a record's struct: lists its fields in wire order, proves that the list names every member, and derives the
// record's size from it.
#define ZELK_RECORD_FIELDS(Record, ...)              \
    BOOST_DESCRIBE_STRUCT(Record, (), (__VA_ARGS__)) \
    static_assert(::zelk::wire::namesEveryMember<Record>())

// The same for a record whose size the server's protocol fixes: the size is written out, as the check against it.
#define ZELK_RECORD(Record, wireSize, ...)   \
    ZELK_RECORD_FIELDS(Record, __VA_ARGS__); \
    static_assert(::zelk::wire::sizesAgree<::zelk::SizeHelper::SizeOf<Record>(), (wireSize)>())

// A header lists the fields that it inherits as well, and has no member check.
#define ZELK_HEADER(Record, wireSize, ...)           \
    BOOST_DESCRIBE_STRUCT(Record, (), (__VA_ARGS__)) \
    static_assert(::zelk::wire::sizesAgree<::zelk::SizeHelper::SizeOf<Record>(), (wireSize)>())

// The header of every frame.
struct PacketBase {
    using Header = PacketBase;

    int16_t len{};
    uint32_t checksum{};
    uint8_t num{};
};
ZELK_HEADER(PacketBase, 7, len, checksum, num);

// The header of control, version and heartbeat frames.
struct PacketBase2 : PacketBase {
    using Header = PacketBase2;

    Channel MainNum_{};
    uint8_t SubNum_{};
};
ZELK_HEADER(PacketBase2, 9, len, checksum, num, MainNum_, SubNum_);

// The header of replies and notices.
struct PacketBase2_S : PacketBase2 {
    using Header = PacketBase2_S;

    uint8_t PacketEnum_{};
};
ZELK_HEADER(PacketBase2_S, 10, len, checksum, num, MainNum_, SubNum_, PacketEnum_);

// The header of requests.
struct UserOnData : PacketBase2 {
    using Header = UserOnData;

    uint8_t CtlID_{};
    uint16_t SlotID_{};
};
ZELK_HEADER(UserOnData, 12, len, checksum, num, MainNum_, SubNum_, CtlID_, SlotID_);

#undef ZELK_HEADER

// Gives a record its domain and number. A record that travels under several numbers derives from
// the bare header and is named once for each: `using CS_PK_CHAT = As<CS_CHAT, Domain::Poker, 8>`.
namespace wire {

// A number declared as a `MessageNumber` names its domain and direction: a request takes one that goes to the server,
// a reply or notice one that comes from it, and both of the record's own domain.
template <class Record, Domain InDomain, auto Number>
constexpr bool numberFits() {
    using Declared = decltype(Number);
    if constexpr (requires { Declared::kDirection; }) {
        constexpr Direction way = std::is_base_of_v<UserOnData, Record> ? Direction::ToServer : Direction::ToClient;
        return Declared::kDomain == InDomain && Declared::kDirection == way;
    } else {
        return true;
    }
}

}  // namespace wire

template <class Record, Domain InDomain, auto Number>
struct As : Record {
    static_assert(wire::numberFits<Record, InDomain, Number>(), "the number is of another domain or direction");
    static constexpr MessageId kId{InDomain, Number};
};

template <class Record, Domain InDomain, auto Number>
struct wire::LayoutOf<As<Record, InDomain, Number>> : wire::LayoutOf<Record> {};

// The base of a `CS_*` record; on its own, a request that is only a header.
template <Domain InDomain, auto Number>
using Request = As<UserOnData, InDomain, Number>;

// The base of an `SC_*` record; on its own, a reply or notice that is only a header.
template <Domain InDomain, auto Number>
using Reply = As<PacketBase2_S, InDomain, Number>;

}  // namespace zelk
