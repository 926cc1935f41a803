/*
 * Checks the text layer from the stored rows up to what a caller gets back. The table tests read
 * the shipped table itself, so a missing row, an empty language or a placeholder left out of one
 * translation fails here. The fixture tests go through the one StringManager, whose current
 * language decides what tr and the unit helpers return, so a test that depends on the language
 * sets it first. The last test feeds a word list from a stream.
 */
#include "foundation/strings/string_manager.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "foundation/enums/language_type.h"
#include "foundation/strings/string_number.h"
#include "foundation/strings/string_table.h"
#include "foundation/strings/units.h"
#include "foundation/strings/word_list.h"

namespace zelk {
namespace {

// Each entry runs from the opening brace up to, but without, the closing one, so "{0} of {1}"
// gives "{0" and "{1". Being a set, it ignores order and repeats, which lets a translation move
// its placeholders about.
std::set<std::string> placeholdersOf(std::string_view text) {
    std::set<std::string> found;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        found.emplace(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

class StringManagerTest : public testing::Test {
protected:
    // The language lives in a singleton, so without this one test's setLanguage would reach the
    // next.
    ~StringManagerTest() override { destroySingletons(); }

    StringManager& strings = StringManager::Instance();
};

TEST(StringTableTest, EveryIdHasARow) {
    for (const STRING_NUMBER id : allStringNumbers()) EXPECT_TRUE(StringTable::shipped().find(keyOf(id))) << keyOf(id);
}

TEST(StringTableTest, EveryRowHasBothLanguagesWithTheSamePlaceholders) {
    EXPECT_THAT(StringTable::shipped().repeatedKeys(), testing::IsEmpty());
    for (const auto& [key, row] : StringTable::shipped().rows()) {
        EXPECT_FALSE(row.korean.empty() || row.english.empty()) << key;
        EXPECT_EQ(placeholdersOf(row.korean), placeholdersOf(row.english)) << key;
    }
}

// Seven-card poker reads by one name in each language, in the lobby, at the table and in every notice.
TEST(StringTableTest, SevenCardPokerHasOneNameInEachLanguage) {
    const StringTable& table = StringTable::shipped();
    const StringTable::Row* name = table.find("WORD_SEVEN_POKER");
    ASSERT_TRUE(name);
    for (const char* key : {"GAME_NAME_POKER", "CAROUSEL_POKER"}) {
        const StringTable::Row* row = table.find(key);
        ASSERT_TRUE(row) << key;
        EXPECT_EQ(row->korean, name->korean) << key;
        std::string english = name->english;
        // Carousel rows are the same name in capitals, so the expected English is raised before it
        // is compared.
        if (std::string_view(key).starts_with("CAROUSEL_")) std::ranges::transform(english, english.begin(), ::toupper);
        EXPECT_EQ(row->english, english) << key;
    }
    for (const auto& [key, row] : table.rows()) {
        std::string english = row.english;
        std::ranges::transform(english, english.begin(), ::tolower);
        EXPECT_EQ(english.find("7 poker"), std::string::npos) << key;
    }
}

TEST_F(StringManagerTest, FollowsTheLanguageAndFallsBackToEnglish) {
    const engine::Object listener;
    std::vector<std::string> seen;
    // The text is fetched inside the handler, so the new language must be in force before the
    // signal goes out. Three calls give two entries: repeating Korean is silent, and Thai reads as
    // English.
    strings.languageChanged.connect(listener, [&] { seen.push_back(tr(STRING_NUMBER::WORD_CANCEL)); });

    strings.setLanguage(LANGUAGE_TYPE::KOREAN);
    strings.setLanguage(LANGUAGE_TYPE::KOREAN);
    strings.setLanguage(LANGUAGE_TYPE::THAI);

    EXPECT_THAT(seen, testing::ElementsAre("취소", "Cancel"));
}

TEST_F(StringManagerTest, AnEnglishUnitOfOneIsSingularAndAKoreanOneStandsAsStored) {
    strings.setLanguage(LANGUAGE_TYPE::ENGLISH);
    EXPECT_EQ(withUnit("1", "days"), "1 day");
    EXPECT_EQ(withUnit("29", "days"), "29 days");
    EXPECT_EQ(withUnit("1", "Chips"), "1 Chip");
    // A unit that is nothing but "s" keeps it, since dropping it would leave no unit at all.
    EXPECT_EQ(unitOf("1", "s"), "s");
    EXPECT_EQ(unitOf("10", "days"), "days");
    strings.setLanguage(LANGUAGE_TYPE::KOREAN);
    EXPECT_EQ(withUnit("1", "일"), "1일");
    EXPECT_EQ(unitOf("1", "days"), "days");
}

TEST_F(StringManagerTest, FindsTextsByNumberFamilyAndKey) {
    EXPECT_EQ(tr(STRING_NUMBER{1083 + 4}), "Korea");
    EXPECT_EQ(tr(STRING_NUMBER::DAILY_QUEST_01 + 53), tr("DAILY_QUEST_54"));
    EXPECT_EQ(strings.GetStringCWData(0), "Headquarters");
    EXPECT_EQ(strings.GetStringCWData(9), "The Vineyard");
    EXPECT_EQ(strings.GetStringData_SpecialMission(2), "Win at Blackjack");
    // A number is grouped by thousands on its way in, 50000 becoming "50,000", while text such as
    // "1,000" goes in as it stands.
    EXPECT_EQ(tr(STRING_NUMBER::NEED_MORE_CHIP_TOKEN, 50000, "Chips"), "You need at least 50,000 Chips to enter.");
    EXPECT_EQ(tr(STRING_NUMBER::YOU_SHOULD_BET, "1,000"), "The minimum bet is 1,000.");

    // A number or index outside the table gives an empty string.
    EXPECT_EQ(tr(STRING_NUMBER{-1}), "");
    EXPECT_EQ(strings.GetStringCWData(50), "");
}

TEST_F(StringManagerTest, EachFilterHasItsOwnWayOfMatching) {
    // The name filter ignores case and finds its word inside a longer name. IsMatched wants the
    // whole text to be a listed word, IsContains looks past spaces and punctuation, and
    // ChattingFilter masks just the word.
    EXPECT_TRUE(strings.isBlockString("TheModeRator7"));
    EXPECT_FALSE(strings.isBlockString("Modest"));
    EXPECT_TRUE(strings.IsMatched("머니상"));
    EXPECT_FALSE(strings.IsMatched("머니상 구함"));
    EXPECT_FALSE(strings.IsMatched(""));
    EXPECT_TRUE(strings.IsContains("머 니.상, 구함"));
    EXPECT_FALSE(strings.IsContains("좋은 패네요"));
    EXPECT_EQ(strings.ChattingFilter("머니상 구함"), "**** 구함");
}

TEST(WordListTest, MasksEveryOccurrenceUpToTheFirstEmptyLine) {
    // Spaces and the carriage return around a line are dropped, and "fine" comes after the empty
    // line, so it is no entry. A mask is four asterisks whatever the word's length, so "badworse"
    // becomes eight. The listed "*" changes neither the text's own asterisk nor a finished mask,
    // and "Bad" stays because case counts.
    const WordList words(std::istringstream(" bad \r\n*\nworse\n\nfine\n"));
    EXPECT_EQ(words.mask("bad * badworse, Bad but fine"), "**** * ********, Bad but fine");
}

}  // namespace
}  // namespace zelk
