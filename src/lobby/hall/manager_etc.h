#pragma once

#include <cstdint>
#include <optional>

#include "foundation/base_singleton.h"
#include "games/gostop/protocol/room_records.h"

namespace zelk {

struct SC_RST_EVENT_PAGE {
    uint8_t Count_{};
};

// Keeps the small replies that the lobby reads.
class Manager_ETC : public BaseSingleton<Manager_ETC> {
public:
    SC_GOSTOP_TABLE_USER_COUNT SC_GOSTOP_TABLE_USER_COUNT_;
    struct {
        uint8_t IsUse_ = 0;
    } SC_RST_FACEBOOK_FRIENDS_;
    std::optional<SC_RST_EVENT_PAGE> SC_RST_EVENT_PAGE_;
};

}  // namespace zelk
