/*
 * Keeps a list of words and tests a text for them, as a whole, as a part or with ASCII case
 * ignored, or stars them out. The comparisons work on bytes, and the words stay as the constructor
 * read them.
 */
#include "foundation/strings/word_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "ui/text/trimmed.h"

namespace zelk {
namespace {

constexpr std::string_view kStars = "****";

// Hangul has no case, so folding ASCII covers both languages of the lists.
char folded(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

WordList::WordList(std::istream&& lines) {
    for (std::string line; std::getline(lines, line);) {
        const std::string word = ui::trimmed(line);
        // No stored word is ever empty; an empty one would be found in every text.
        if (word.empty()) break;
        // A lone star would match the mask itself.
        if (word != "*") words_.emplace_back(word);
    }
}

bool WordList::hasWord(std::string_view word) const {
    return std::ranges::find(words_, word) != words_.end();
}

bool WordList::occursIn(std::string_view text) const {
    return std::ranges::any_of(words_, [&](const std::string& word) { return text.find(word) != text.npos; });
}

bool WordList::occursInIgnoringCase(std::string_view text) const {
    return std::ranges::any_of(
        words_, [&](const std::string& word) { return !std::ranges::search(text, word, {}, folded, folded).empty(); });
}

std::string WordList::mask(std::string_view text) const {
    std::string masked(text);
    for (const std::string& word : words_) {
        size_t at = masked.find(word);
        if (at != masked.npos) log::info("금칙어:{}", word);
        // The search resumes behind the stars just written. With "bad", "a bad day" becomes "a
        // **** day" and goes on from position 6, so stars are not masked again.
        for (; at != masked.npos; at = masked.find(word, at + kStars.size())) masked.replace(at, word.size(), kStars);
    }
    return masked;
}

}  // namespace zelk
