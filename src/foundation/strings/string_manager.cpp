/*
 * Serves the game's texts from the shared string table in the chosen language, joins numbers with
 * their unit words, and checks what players write against two word lists. An id is first turned
 * into its key, so lookups by id, area index or mission type all end in the lookup by key.
 * Changing the language stores it and then signals the listeners; the table holds both languages,
 * so nothing is read again.
 */
#include "foundation/strings/string_manager.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/paths.h"
#include "foundation/enums/language_type.h"
#include "foundation/strings/string_number.h"
#include "foundation/strings/string_table.h"
#include "foundation/strings/units.h"
#include "foundation/strings/word_list.h"

namespace zelk {
namespace {

// Lookups return references, so the empty answer needs an object that outlives the call.
const std::string kNoText;

// Read on the first call and kept for good. A file that cannot be opened gives an empty list,
// which matches nothing.
const WordList& blockWords() {
    static const WordList words(std::ifstream(engine::contentPath("strings/block_words.txt")));
    return words;
}

const WordList& chatFilter() {
    static const WordList words(std::ifstream(engine::contentPath("strings/ac_ngwords.txt")));
    return words;
}

}  // namespace

const std::string& StringManager::GetStringData(STRING_NUMBER id) const {
    return GetStringData(keyOf(id));
}

const std::string& StringManager::GetStringData(std::string_view key) const {
    const StringTable::Row* row = StringTable::shipped().find(key);
    if (!row) return kNoText;
    // A Korean cell left empty falls back to the English one; every language but Korean reads
    // English.
    return language_ == LANGUAGE_TYPE::KOREAN && !row->korean.empty() ? row->korean : row->english;
}

std::string_view unitOf(std::string_view number, std::string_view unit) {
    const bool korean = StringManager::Instance().language() == LANGUAGE_TYPE::KOREAN;
    // The number is compared as text: "1" with "days" gives "day", while "1.0" keeps "days". The
    // size check keeps a unit that is just "s" from becoming empty.
    if (!korean && number == "1" && unit.size() > 1 && unit.back() == 's') unit.remove_suffix(1);
    return unit;
}

std::string withUnit(std::string_view number, std::string_view unit) {
    const bool korean = StringManager::Instance().language() == LANGUAGE_TYPE::KOREAN;
    std::string text(number);
    if (!korean) text += ' ';
    return text.append(unitOf(number, unit));
}

const std::string& StringManager::GetStringCWData(int index) const {
    if (index == 0) return GetStringData("CW_WORD_CITIWAR_NAME_NONE");
    // The index is padded to two digits: 3 reads CW_WORD_CITIWAR_NAME_11_03.
    return GetStringData(fmt::format("CW_WORD_CITIWAR_NAME_11_{:02}", index));
}

const std::string& StringManager::GetStringData_SpecialMission(int type) const {
    return GetStringData(fmt::format("SPECIAL_MISSION_TYPE_{}", type));
}

bool StringManager::has(std::string_view key) const {
    return StringTable::shipped().find(key) != nullptr;
}

void StringManager::setLanguage(LANGUAGE_TYPE language) {
    if (language == language_) return;
    // Set before the signal, because listeners fetch their texts again while it is being emitted.
    language_ = language;
    languageChanged.emit();
}

bool StringManager::isBlockString(std::string_view text) const {
    return blockWords().occursInIgnoringCase(text);
}

bool StringManager::IsMatched(std::string_view text) const {
    return chatFilter().hasWord(text);
}

bool StringManager::IsContains(std::string_view text) const {
    std::string joined(text);
    // Working byte by byte is fine for Hangul, since no byte of a multi-byte UTF-8 letter equals
    // an ASCII one. "b.a d" is searched as "bad".
    std::erase_if(joined, [](char letter) { return letter == ' ' || letter == '.' || letter == ','; });
    return chatFilter().occursIn(joined);
}

std::string StringManager::ChattingFilter(std::string_view text) const {
    return chatFilter().mask(text);
}

}  // namespace zelk
