/*
 * Rethrows the exception in flight to learn its type, so that a single function serves every
 * catch-all block.
 */
#include "engine/core/guard.h"

#include <exception>

#include "engine/core/log.h"

namespace zelk::engine {

void logCurrentException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& failure) {
        log::error("{}: {}", where, failure.what());
    } catch (...) {
        log::error("{}: unknown exception", where);
    }
}

}  // namespace zelk::engine
