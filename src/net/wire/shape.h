#pragma once

// A record's layout as data, for code that handles records of every kind without knowing their types.

#include <vector>

#include "net/wire/packet.h"

namespace zelk::wire {

struct Field {
    enum class Kind : uint8_t { Integer, Real, Text };

    Kind kind;
    // In bytes, from the start of the frame. A text's size includes its count.
    size_t offset;
    size_t size;
    // The elements of an array share this: it is the offset of their like in the first element.
    size_t family;
};

// The fields after the header, in wire order, with arrays and nested records spelt out.
struct Shape {
    std::vector<Field> fields;
    size_t size = 0;

    void add(Field::Kind kind, size_t bytes);
    // Makes an array of that many elements of the fields from `first` on.
    void repeat(size_t first, size_t elementSize, size_t count);
};

template <class T>
void addFields(Shape& shape);

template <class Owner, class Member>
void addMember(Shape& shape, Member Owner::*) {
    addFields<Member>(shape);
}

template <template <class...> class List, class... Members>
void addMembers([[maybe_unused]] Shape& shape, List<Members...>) {
    (addMember(shape, Members::pointer), ...);
}

template <class T>
void addFields(Shape& shape) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        shape.add(std::is_floating_point_v<T> ? Field::Kind::Real : Field::Kind::Integer, sizeof(T));
    } else if constexpr (requires { T::kUnits; }) {
        shape.add(Field::Kind::Text, sizeOf<T>());
    } else if constexpr (requires { std::tuple_size<T>::value; }) {
        const size_t first = shape.fields.size();
        addFields<typename T::value_type>(shape);
        shape.repeat(first, sizeOf<typename T::value_type>(), std::tuple_size_v<T>);
    } else {
        addMembers(shape, FieldsOf<T>{});
    }
}

template <Packet Record>
Shape shapeOf() {
    using Header = typename Record::Header;
    using Layout = typename LayoutOf<Record>::Type;

    Shape shape{.size = sizeOf<Header>()};
    if constexpr (!std::is_same_v<Layout, Header>) addFields<Layout>(shape);
    return shape;
}

}  // namespace zelk::wire
