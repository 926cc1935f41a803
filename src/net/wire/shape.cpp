/*
 * Spells a record out as a flat list of fields: `add` appends one at the running size, `repeat`
 * copies an array's first element.
 */
#include "net/wire/shape.h"

namespace zelk::wire {

void Shape::add(Field::Kind kind, size_t bytes) {
    fields.push_back({.kind = kind, .offset = size, .size = bytes, .family = size});
    size += bytes;
}

void Shape::repeat(size_t first, size_t elementSize, size_t count) {
    const size_t end = fields.size();
    for (size_t element = 1; element < count; ++element) {
        for (size_t index = first; index < end; ++index) {
            Field field = fields[index];
            // With 11-byte elements, a field at 14 recurs at 25 and 36, its `family` still 14.
            field.offset += element * elementSize;
            fields.push_back(field);
        }
        size += elementSize;
    }
}

}  // namespace zelk::wire
