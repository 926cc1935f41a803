#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// Words that players may not use, in the order of their file.
class WordList {
public:
    // One word a line, trimmed; the first empty line ends the list.
    explicit WordList(std::istream&& lines);

    bool hasWord(std::string_view word) const;
    bool occursIn(std::string_view text) const;
    bool occursInIgnoringCase(std::string_view text) const;
    // The text with every occurrence of a word starred out.
    std::string mask(std::string_view text) const;

private:
    std::vector<std::string> words_;
};

}  // namespace zelk
