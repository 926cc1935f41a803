/*
 * Checks how WriteBoardManager takes in a page of records and finds the last page number from the
 * total.
 */
#include <gtest/gtest.h>

#include "social/write_board_manager.h"

namespace zelk {
namespace {

// Entries after the given seqs keep their default and act as blanks. The seqs must fit in
// Write_Data_Info_, as n is not checked.
SC_RST_WRITE_BOARD_LIST pageOf(std::initializer_list<int64_t> seqs, int32_t total, int32_t page = 0) {
    SC_RST_WRITE_BOARD_LIST record{.TotalCount_ = total, .PageSeq_ = page};
    size_t n = 0;
    for (const int64_t seq : seqs) record.Write_Data_Info_[n++].Seq_ = seq;
    return record;
}

TEST(WriteBoard, APageEndsAtItsFirstBlank) {
    WriteBoardManager board;
    board.AddWriteData(pageOf({7, 6, 5, 4, 3, 2, 1}, 7));
    EXPECT_EQ(board.Board_Data_List_.size(), 7u);
    // Page 1 replaces page 0: 30 and 29 stay, the 0 ends the reading, and 27 is dropped.
    board.AddWriteData(pageOf({30, 29, 0, 27}, 30, 1));
    ASSERT_EQ(board.Board_Data_List_.size(), 2u) << "a blank in the middle ends the page";
    EXPECT_EQ(board.PageSeq_, 1);
    EXPECT_EQ(board.TotalListCount_, 30);
    EXPECT_EQ(board.GetBoardData(29)->Seq_, 29);
    EXPECT_EQ(board.GetBoardData(27), nullptr) << "past the blank";
    EXPECT_EQ(board.GetBoardData(7), nullptr) << "on the page before";
}

TEST(WriteBoard, TheLastPageIsTheCountOverTwelve) {
    WriteBoardManager board;
    // From 13 up the page is the whole quotient, as in 30 / 12 = 2; a total of 12 still gives 0.
    for (const auto& [total, last] : {std::pair{0, 0}, {12, 0}, {13, 1}, {24, 2}, {30, 2}, {36, 3}}) {
        board.TotalListCount_ = total;
        EXPECT_EQ(board.lastPage(), last) << total;
    }
}

}  // namespace
}  // namespace zelk
