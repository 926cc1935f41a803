/*
 * Writes game results as colour-tagged text lines and marks a hand's line in the hand-rank table.
 * The lines of all games go into one flat list with each game's start position noted beside it, so
 * AddStart must come before a game's Add and AddEnd. Blocks are cut from that list on request. The
 * rank table keeps no state: the line number is worked out first, then the lines are formatted.
 */
#include "games/poker/model/result_history_pk.h"

#include <fmt/format.h>

#include "foundation/const_functions.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"

namespace zelk {
namespace {

constexpr int kAceHigh = 14;
constexpr int kKing = 13;
constexpr int kFive = 5;

}  // namespace

std::string ResultHistoryData_PK::GetStringData() const {
    const std::string amount = ConstFunctions::GetStringWith3Dot(Chip_);
    if (Chip_ < 0)
        return fmt::format("[ea39ff]{0}[-] [a9a9a9]:[-] [FFCC00]{1}[-] [FF0000]{2}[-]", UserName_, Pedigree_, amount);
    return fmt::format("[ea39ff]{0}[-] [a9a9a9]:[-] [4AFFFD]{1}[-] [00FF00]{2}[-]", UserName_, Pedigree_, amount);
}

void ResultHistory_PK::AddStart(int64_t Seq) {
    // Noted before the push, so the position is that of the start line itself.
    BlockStarts_.push_back(ResultHistoryMessageList_.size());
    ResultHistoryMessageList_.push_back(fmt::format("[FFFFFD]-- No. {0}[-]", Seq));
}

void ResultHistory_PK::Add(std::string UserName, std::string Pedigree, int64_t Chip) {
    const ResultHistoryData_PK line{.UserName_ = std::move(UserName), .Pedigree_ = std::move(Pedigree), .Chip_ = Chip};
    ResultHistoryMessageList_.push_back(line.GetStringData());
}

std::vector<std::span<const std::string>> ResultHistory_PK::blocks() const {
    // The spans point into the list itself, so a later AddStart, Add, AddEnd or Init can leave
    // them dangling.
    const std::span<const std::string> lines = ResultHistoryMessageList_;
    std::vector<std::span<const std::string>> games;
    for (size_t n = 0; n < BlockStarts_.size(); ++n) {
        const size_t end = n + 1 < BlockStarts_.size() ? BlockStarts_[n + 1] : lines.size();
        games.push_back(lines.subspan(BlockStarts_[n], end - BlockStarts_[n]));
    }
    return games;
}

void ResultHistory_PK::AddEnd() {
    ResultHistoryMessageList_.emplace_back("[FFFFFD]-- End --[-]");
}

int pedigreeLineOf(int Rank, int Rank1, int Rank2) {
    switch (Rank) {
        case 9: return 1;
        // A straight flush from 10 up to the ace is already rank 9, so 14 here means A-2-3-4-5.
        case 8: return Rank1 == kAceHigh ? 2 : 3;
        case 7: return 4;
        case 6: return 5;
        case 5: return 6;
        case 4:
            // The ace comes first in both the highest and the back straight, so the second number
            // decides: 14, 13 gives 7; 14, 5 gives 8; 9, 8 gives 9.
            if (Rank1 == kAceHigh && Rank2 == kKing) return 7;
            return Rank1 == kAceHigh && Rank2 == kFive ? 8 : 9;
        case 3: return 10;
        case 2: return 11;
        case 1: return 12;
        case 0: return 13;
        default: return 0;
    }
}

std::array<std::string, 13> pedigreeLines(int Rank, int Rank1, int Rank2) {
    // Each line as it reads marked and unmarked; the numbers up to 9 are indented to line up with 10 to 13.
    struct Line {
        std::string_view marked;
        std::string_view plain;
        STRING_NUMBER word;
    };
    static constexpr std::array<Line, 13> kLines{{
        {"[0cff00]  1. {0}", "[FFFFFF]  1. {0}", STRING_NUMBER::WORD_ROYAL_STRAIGHT_FLUSH},
        {"[0cff00]  2. {0}", "[FFFFFF]  2. {0}", STRING_NUMBER::WORD_BACK_STRAIGHT_FLUSH},
        {"[0cff00]  3. {0}", "[FFFFFF]  3. {0}", STRING_NUMBER::WORD_STRAIGHT_FLUSH},
        {"[0cff00]  4. {0}", "[FFFFFF]  4. {0}", STRING_NUMBER::WORD_FOUR_OF_A_KIND},
        {"[0cff00]  5. {0}", "[FFFFFF]  5. {0}", STRING_NUMBER::WORD_FULL_HOUSE},
        {"[0cff00]  6. {0}", "[FFFFFF]  6. {0}", STRING_NUMBER::WORD_FLUSH},
        {"[0cff00]  7. A {0}", "[FFFFFF]  7. A {0}", STRING_NUMBER::WORD_STRAIGHT},
        {"[0cff00]  8. {0}", "[FFFFFF]  8. {0}", STRING_NUMBER::WORD_BACK_STRAIGHT},
        {"[0cff00]  9. {0}", "[FFFFFF]  9. {0}", STRING_NUMBER::WORD_STRAIGHT},
        {"[0cff00]10. {0}", "[FFFFFF]10. {0}", STRING_NUMBER::WORD_THREE_OF_A_KIND},
        {"[0cff00]11. {0}", "[FFFFFF]11. {0}", STRING_NUMBER::WORD_TWO_PAIR},
        {"[0cff00]12. {0}", "[FFFFFF]12. {0}", STRING_NUMBER::WORD_ONE_PAIR},
        {"[0cff00]13. {0}", "[FFFFFF]13. {0}", STRING_NUMBER::WORD_HIGH_CARD},
    }};
    const int marked = pedigreeLineOf(Rank, Rank1, Rank2);
    std::array<std::string, 13> lines;
    for (size_t line = 0; line < kLines.size(); ++line) {
        const Line& shown = kLines[line];
        // Lines count from 1 and the array from 0, so a marked of 0 matches none.
        const std::string_view format = static_cast<int>(line) + 1 == marked ? shown.marked : shown.plain;
        lines[line] = fmt::format(fmt::runtime(format), tr(shown.word));
    }
    return lines;
}

}  // namespace zelk
