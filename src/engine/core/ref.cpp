/*
 * Raises the logic_error for an empty Ref, naming the accessor that was used.
 */
#include "engine/core/ref.h"

#include <stdexcept>
#include <string>

namespace zelk::engine {

void throwEmptyRef(const char* where) {
    throw std::logic_error(std::string("empty Ref used in ") + where);
}

}  // namespace zelk::engine
