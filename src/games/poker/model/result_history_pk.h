#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zelk {

// One seat's line of a game's result before it is written out.
struct ResultHistoryData_PK {
    std::string UserName_;
    std::string Pedigree_;
    int64_t Chip_ = 0;

    // The name purple, the colon grey; a gain or nothing in cyan and green, a loss in yellow and red.
    std::string GetStringData() const;
};

// The results of the games played since the player sat down at this table, a block each. The table keeps it, so
// that it goes with the table.
class ResultHistory_PK {
public:
    void Init() {
        ResultHistoryMessageList_.clear();
        BlockStarts_.clear();
    }
    const std::vector<std::string>& GetList() const { return ResultHistoryMessageList_; }
    // The lines of each game, oldest first: from its start line to the line before the next game's.
    std::vector<std::span<const std::string>> blocks() const;
    void AddStart(int64_t Seq);
    void Add(std::string UserName, std::string Pedigree, int64_t Chip);
    void AddEnd();

private:
    std::vector<std::string> ResultHistoryMessageList_;
    std::vector<size_t> BlockStarts_;
};

// The thirteen lines of the hand-rank table, best first, with the line of that rank in green. A rank of -1 marks none.
std::array<std::string, 13> pedigreeLines(int Rank, int Rank1, int Rank2);
// The line of a rank, 1 to 13; 0 for none.
int pedigreeLineOf(int Rank, int Rank1, int Rank2);

}  // namespace zelk
