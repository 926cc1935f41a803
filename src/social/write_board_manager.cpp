/*
 * Holds one page of posts at a time: AddWriteData replaces the posts, page number and total
 * together, and the lookups read what it left. A pointer from GetBoardData leads into that list,
 * so the next page makes it invalid.
 */
#include "social/write_board_manager.h"

#include <algorithm>

namespace zelk {

void WriteBoardManager::AddWriteData(const SC_RST_WRITE_BOARD_LIST& record) {
    Board_Data_List_.clear();
    for (const WRITE_DATA_INFO& post : record.Write_Data_Info_) {
        if (post.Seq_ == 0) break;
        Board_Data_List_.push_back(post);
    }
    PageSeq_ = record.PageSeq_;
    TotalListCount_ = record.TotalCount_;
}

const WRITE_DATA_INFO* WriteBoardManager::GetBoardData(int64_t Seq) const {
    const auto found = std::ranges::find(Board_Data_List_, Seq, &WRITE_DATA_INFO::Seq_);
    return found == Board_Data_List_.end() ? nullptr : &*found;
}

int32_t WriteBoardManager::lastPage() const {
    // Twelve posts or fewer are page 0, while 30 posts give 30 / 12 = 2.
    return TotalListCount_ <= DEFINE_VAL::MAX_COUNT_WRITE_BOARD ? 0
                                                                : TotalListCount_ / DEFINE_VAL::MAX_COUNT_WRITE_BOARD;
}

}  // namespace zelk
