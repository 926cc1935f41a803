/*
 * Renders a message id in decimal, so number 5 of Domain::Shop becomes "12/5".
 */
#include "net/wire/message_id.h"

#include <fmt/format.h>

namespace zelk {

std::string toString(MessageId id) {
    return fmt::format("{}/{}", static_cast<int>(id.domain), id.number);
}

}  // namespace zelk
