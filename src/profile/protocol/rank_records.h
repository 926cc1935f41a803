#pragma once

// The rankings' records.

#include "net/wire/define_val.h"
#include "net/wire/packet.h"

namespace zelk {

// One ranked player.
struct RANK_DATA {
    uint16_t Rank_{};
    int64_t Chip_{};
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
    Text<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
    uint8_t PicUpload_{};  // the picture code
    uint16_t NationCode_{};
    int32_t FolderName_{};
    int32_t WinCount_{};
    int32_t LoseCount_{};
    int64_t Prize_{};
};
ZELK_RECORD(RANK_DATA, 229, Rank_, Chip_, UserID_, UserName_, PicUpload_, NationCode_, FolderName_, WinCount_,
            LoseCount_, Prize_);

}  // namespace zelk
