#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "foundation/base_singleton.h"
#include "ui/text/format.h"

namespace zelk {

// Declared only: what names its enumerators includes it.
enum class LANGUAGE_TYPE : uint8_t;
// The ids are declared only, so that a new text recompiles what names an id and not every user of the table.
enum class STRING_NUMBER : int;

// The game's texts in the player's language, and the filters for what players write.
// A text that the table lacks is empty.
class StringManager : public BaseSingleton<StringManager> {
public:
    const std::string& GetStringData(STRING_NUMBER id) const;
    // By key: the name of an id, or a key of the tables that has no id.
    const std::string& GetStringData(std::string_view key) const;
    // The name of a territory-war area; 0 is "no area".
    const std::string& GetStringCWData(int index) const;
    const std::string& GetStringData_SpecialMission(int type) const;
    bool has(std::string_view key) const;

    LANGUAGE_TYPE language() const { return language_; }
    // The settings call this; it raises languageChanged.
    void setLanguage(LANGUAGE_TYPE language);

    // Whether the text contains a word barred from names, in any case.
    bool isBlockString(std::string_view text) const;
    // Whether the text is exactly a word of the chat filter.
    bool IsMatched(std::string_view text) const;
    // Whether the text contains a word of the chat filter once spaces, dots and commas are taken out.
    bool IsContains(std::string_view text) const;
    // The text with the chat filter's words starred out.
    std::string ChattingFilter(std::string_view text) const;

    Signal<> languageChanged;

private:
    LANGUAGE_TYPE language_{2};  // ENGLISH
};

// A text by id or key, as it is stored.
template <class Key>
const std::string& tr(const Key& key) {
    return StringManager::Instance().GetStringData(key);
}

// A number and the word of its unit as the player's language writes them: together in Korean ("29일"), apart in
// English ("29 days").
std::string withUnit(std::string_view number, std::string_view unit);

// A text by id or key, with its placeholders filled.
template <class Key, class First, class... Rest>
std::string tr(const Key& key, const First& first, const Rest&... rest) {
    return ui::format(tr(key), first, rest...);
}

}  // namespace zelk
