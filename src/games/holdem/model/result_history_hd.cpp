/*
 * Formats each result as one line of coloured text and appends it to the table's list. Only the
 * finished text is kept, so the word for the hand stays in the language in use when the line was
 * added.
 */
#include "games/holdem/model/result_history_hd.h"

#include <fmt/format.h>

#include "foundation/const_functions.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "ui/text/markup.h"

namespace zelk {

std::string ResultHistoryData_HD::GetStringData() const {
    return fmt::format("[4AFFFD]{0} #{1}[-] [a9a9a9]:[-] [ea39ff]{2}[-] {3}[-] [00FF00]{4}[-] {5}[-]",
                       tr(STRING_NUMBER::WORD_HAND_HD), GameSeq_, ui::escapeMarkup(UserName_), Pot_str_,
                       ConstFunctions::GetStringWith3Dot(Chip_), Card_str_);
}

void ResultHistory_HD::Add(int64_t Seq, std::string UserName, std::string Pot_str, int64_t Chip, std::string Card_str) {
    // Pedigree_ is not filled in here and does not appear in the line.
    const ResultHistoryData_HD line{.GameSeq_ = Seq,
                                    .UserName_ = std::move(UserName),
                                    .Pot_str_ = std::move(Pot_str),
                                    .Chip_ = Chip,
                                    .Card_str_ = std::move(Card_str)};
    ResultHistoryMessageList_.push_back(line.GetStringData());
}

void ResultHistory_HD::AddEnd() {
    ResultHistoryMessageList_.emplace_back(
        "[5A5A5A]---------------------------------------------------------------[-]");
}

}  // namespace zelk
