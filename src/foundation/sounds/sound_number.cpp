/*
 * Expands the shared id list twice, into a switch that names each id and into an array of them
 * all.
 */
#include "foundation/sounds/sound_number.h"

namespace zelk {

std::string_view keyOf(SOUND_NUMBER id) {
    switch (id) {
#define ZELK_ID(name, number) \
    case SOUND_NUMBER::name: return #name;
#include "foundation/sounds/sound_ids.inc"
#undef ZELK_ID
    }
    return {};
}

std::span<const SOUND_NUMBER> allSoundNumbers() {
    // Static, so the returned span stays valid after the call.
    static constexpr SOUND_NUMBER ids[] = {
#define ZELK_ID(name, number) SOUND_NUMBER::name,
#include "foundation/sounds/sound_ids.inc"
#undef ZELK_ID
    };
    return ids;
}

}  // namespace zelk
