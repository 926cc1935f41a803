#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelk {

// One line of the Hold'em result history: who won how much of which pot, with which hand.
struct ResultHistoryData_HD {
    int64_t GameSeq_ = 0;
    std::string UserName_;
    // The pot and win (or tie) words, already worded and coloured.
    std::string Pot_str_;
    int64_t Chip_ = 0;
    // The winning hand, already worded and coloured; may be empty.
    std::string Card_str_;
    std::string Pedigree_;

    // The line, in the text list's colour markup. The name is the player's own and is shown literally.
    std::string GetStringData() const;
};

// The lines of every hand played at this table, oldest first; the sit-out options dialog lists them. The table owns
// it, so that it lasts exactly as long as the stay at the table.
class ResultHistory_HD {
public:
    void Init() { ResultHistoryMessageList_.clear(); }
    const std::vector<std::string>& GetList() const { return ResultHistoryMessageList_; }
    void Add(int64_t Seq, std::string UserName, std::string Pot_str, int64_t Chip, std::string Card_str);
    void AddEnd();

private:
    std::vector<std::string> ResultHistoryMessageList_;
};

}  // namespace zelk
