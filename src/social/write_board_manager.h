#pragma once

#include <cstdint>
#include <vector>

#include "foundation/base_singleton.h"
#include "social/protocol/board_records.h"

namespace zelk {

// The page of the write board that came last.
class WriteBoardManager : public BaseSingleton<WriteBoardManager> {
public:
    // Keeps the page's posts up to its first blank.
    void AddWriteData(const SC_RST_WRITE_BOARD_LIST& record);
    // A post of the page held; none when it is not on it.
    const WRITE_DATA_INFO* GetBoardData(int64_t Seq) const;
    // The number of the last page: the count over twelve, as the server counts pages.
    int32_t lastPage() const;

    std::vector<WRITE_DATA_INFO> Board_Data_List_;
    int32_t PageSeq_ = 0;
    int32_t TotalListCount_ = 0;
};

}  // namespace zelk
