/*
 * Checks the text helpers through their return values alone, with literals on both sides. One
 * table runs number and string patterns through format, and the other tests take UTF-16 counting
 * and cutting, then the colour markup. The markup tests also run the writers, escapeMarkup and
 * colorTag, back through parseMarkup, so a change to the tag syntax has to reach both directions.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ui/text/format.h"
#include "ui/text/markup.h"
#include "ui/text/utf16.h"

namespace zelk::ui {
namespace {

TEST(UiText, FormatsThePatternsOfTheStringTables) {
    const std::pair<std::string, const char*> cases[] = {
        {format("{0:N0}", std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808"},
        {format("{1:N0} {0:N0} {1}", 999, uint8_t{7}), "7 999 7"},
        {format("{0:N1}|{1:N2}", 999.96, 1234), "1,000.0|1,234.00"},
        {format("{0:F1} {1:F0} {2:F1}", 0.15f, 2.5, -0.01), "0.2 3 0.0"},
        {format("{0:D2}:{1:D2}:{2:00}", -5, 123, 4), "-05:123:04"},
        {format("{0:#,##0.0#} {1:X2}", 1234.5, 10), "1,234.5 0A"},
        {format("[{0,3}][{0,-3}]", "a"), "[  a][a  ]"},
        {format("{{{0}}} {1} {x} {0:Q} {", 1), "{1} {1} {x} {0:Q} {"},
        {format("{0} {1}", "{1}", true), "{1} True"},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
}

TEST(UiText, CountsUtf16UnitsAndNeverSplitsACharacter) {
    // The units are 1 + 1 + 2, as the emoji is a surrogate pair. A prefix of 3 would end inside
    // that pair, so it stops after two units.
    EXPECT_EQ(utf16Length("a한😀"), 4);
    EXPECT_EQ(utf16Prefix("a한😀", 3), "a한");
    EXPECT_EQ(utf16Prefix("a한😀", 4), "a한😀");
    EXPECT_EQ(utf16Prefix("a", -1), "");
}

TEST(UiText, MarkupNestsColoursAndLeavesOtherBrackets) {
    // The unknown [b] stays as text and fills 0 to 3, so red covers 3 to 4, green 4 to 5, and red
    // again 5 to 6 once [-] has closed green. The surplus [-] vanishes, while [12345] and the lone
    // bracket stay.
    const MarkedText marked = parseMarkup("[b][FF0000]r[00FF0080]g[-]r[-][-][12345][");
    EXPECT_EQ(marked.text, "[b]rgr[12345][");
    ASSERT_EQ(marked.runs.size(), 3u);
    EXPECT_EQ(marked.runs[1].begin, 4u);
    EXPECT_EQ(marked.runs[1].color, Color::bytes(0, 255, 0, 128));
    EXPECT_EQ(marked.runs[2].end, 6u);
    EXPECT_EQ(marked.runs[2].color, Color::rgb(0xFF0000));

    const std::string name = "[[00FF00]GM[-]";
    // Escaped, the tags inside the name are plain characters, so the red round it remains a single
    // run.
    const MarkedText escaped = parseMarkup("[FF0000]" + escapeMarkup(name) + "[-]");
    EXPECT_EQ(escaped.text, name);
    EXPECT_EQ(escaped.runs.size(), 1u);
}

TEST(UiText, AColourTagReadsBackAsItsColour) {
    for (const Color color : {Color::rgb(0xF0C560), Color::bytes(0, 255, 0, 128), Color::black()}) {
        const MarkedText marked = parseMarkup(colorTag(color) + "x");
        EXPECT_EQ(marked.text, "x");
        ASSERT_EQ(marked.runs.size(), 1u);
        EXPECT_EQ(marked.runs[0].color, color);
    }
    EXPECT_EQ(colorTag(Color::rgb(0xF0C560)), "[F0C560]");
}

}  // namespace
}  // namespace zelk::ui
