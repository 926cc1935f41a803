/*
 * Expands the one id list twice, into a switch from id to name and an array of ids, so both follow
 * the list.
 */
#include "foundation/strings/string_number.h"

namespace zelk {

std::string_view keyOf(STRING_NUMBER id) {
    switch (id) {
#define ZELK_ID(name, number) \
    case STRING_NUMBER::name: return #name;
#include "foundation/strings/string_ids.inc"
#undef ZELK_ID
    }
    // Reached by a number without an id.
    return {};
}

std::span<const STRING_NUMBER> allStringNumbers() {
    static constexpr STRING_NUMBER ids[] = {
#define ZELK_ID(name, number) STRING_NUMBER::name,
#include "foundation/strings/string_ids.inc"
#undef ZELK_ID
    };
    return ids;
}

}  // namespace zelk
