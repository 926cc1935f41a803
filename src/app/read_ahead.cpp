#include "app/read_ahead.h"

#include <exception>

#include "engine/gfx/texture.h"
#include "foundation/strings/string_table.h"
#include "ui/layout/library.h"

namespace zelk {

void readContentAhead() {
    // A damaged file is reported where it is first used, as it would be without this.
    try {
        StringTable::shipped();
        engine::readArtIndex();
        ui::layout::sharedDocument();
    } catch (const std::exception&) {
    }
}

}  // namespace zelk
