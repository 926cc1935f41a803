/*
 * Tests how text is broken into lines, measured, hit by clicks and drawn, and how the fonts behind
 * it are loaded and released. The layout tests build a TextLayout and read its lines, carets or
 * glyphs, whose positions are byte offsets into the UTF-8 text. The font tests hold the loading
 * thread at a promise, to show that whoever needs the fonts blocks until it is done.
 */
#include "engine/gfx/text_layout.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>

#include "engine/gfx/fonts.h"
#include "support/resident_fonts.h"

namespace zelk::engine {
namespace {

using testing::ElementsAre;

using test::residentFontKilobytes;

// Cuts the text by each line's byte range, so the results show that a space at a break stays with
// the line before it, while a newline belongs to no line.
std::vector<std::string> linesOf(const std::string& text, const TextStyle& style) {
    std::vector<std::string> lines;
    const TextLayout layout(text, style);
    for (const TextLayout::Line& line : layout.lines()) lines.push_back(text.substr(line.begin, line.end - line.begin));
    return lines;
}

TEST(TextLayout, WrapsBetweenWordsUnlessOneIsTooLong) {
    EXPECT_THAT(linesOf("베팅할 금액을 선택", {.size = 20, .wrapWidth = 100}), ElementsAre("베팅할 ", "금액을 선택"));
    EXPECT_THAT(linesOf("가나다라마바사", {.size = 20, .wrapWidth = 100}), ElementsAre("가나다라마", "바사"));
    EXPECT_THAT(linesOf("one\n\ntwo", {}), ElementsAre("one", "", "two"));
    EXPECT_EQ(TextLayout("one two three four five six", {.wrapWidth = 100, .maxLines = 2}).lineCount(), 2);
}

TEST(TextLayout, FitsTheWidthItMeasured) {
    for (const char* text : {"Place your bets", "베팅 금액 1,000", "สวัสดี 😀"}) {
        for (const float size : {13.0f, 28.0f, 67.5f}) {
            const float width = TextLayout(text, {.size = size}).size().x;
            // The measured width must itself be enough: were it rounded down, the text would wrap
            // at its own size. Each text has a space, so one unit less moves its last word to a
            // second line.
            EXPECT_EQ(TextLayout(text, {.size = size, .wrapWidth = width}).lineCount(), 1) << text << size;
            EXPECT_EQ(TextLayout(text, {.size = size, .wrapWidth = width - 1}).lineCount(), 2) << text << size;
        }
    }
}

TEST(TextLayout, CaretsAndClicksAgree) {
    const TextLayout layout("fi가\n😀", {.align = TextAlign::Centre});
    // The syllable fills bytes 2 to 4, the newline is 5 and the emoji 6 to 9, so these are all the
    // places a caret can stand. Byte 3 falls back to 2, and 99 to the end at 10.
    for (const size_t byte : {0, 1, 2, 5, 6, 10}) EXPECT_EQ(layout.byteAt(layout.caret(byte).centre()), byte);
    EXPECT_EQ(layout.caret(3), layout.caret(2));
    EXPECT_EQ(layout.caret(99), layout.caret(10));
    EXPECT_GT(layout.caret(6).min.x, 0);
    EXPECT_GT(TextLayout("", {}).caret(0).size().y, 0);
}

TEST(TextLayout, AnIconNameIsOneSquareGlyph) {
    const TextLayout icon("arrow_back", {.font = Font::Icons, .size = 48});
    EXPECT_EQ(icon.glyphs().size(), 1);
    EXPECT_NEAR(icon.size().x, 48, 0.1);
    EXPECT_EQ(icon.size().y, 48);
}

TEST(TextLayout, BrokenUtf8KeepsItsBytesInPlace) {
    // The length is given because the text holds a zero byte. The stray byte, the zero and the
    // cut-off syllable fill bytes 1 to 4, so z must still report 5.
    EXPECT_EQ(TextLayout(std::string_view("a\xFF\0\xEA\xB0z", 6), {.wrapWidth = 500}).glyphs().back().byte, 5);
}

// What the fonts read stays in their files, and a glyph drawn after they let go of it has the same pixels.
TEST(TextLayout, GlyphsAreTheSameOnceTheFontsLetGoOfTheirPages) {
    const TextLayout text("베팅 금액을 선택하세요 Place your bets", {.font = Font::Serif, .size = 40});
    std::vector<fonts::GlyphBitmap> drawn;
    for (const TextLayout::Glyph& glyph : text.glyphs())
        drawn.push_back(fonts::rasterise({.face = glyph.face, .index = glyph.index, .size = 40}));
    // Shows that the measure sees the fonts at all; without it the zero below would prove nothing.
    EXPECT_GT(residentFontKilobytes(), 0);

    fonts::letGoOfOutlines();
    EXPECT_EQ(residentFontKilobytes(), 0);
    const TextLayout again("베팅 금액을 선택하세요 Place your bets", {.font = Font::Serif, .size = 40});
    ASSERT_EQ(again.glyphs().size(), text.glyphs().size());
    for (size_t at = 0; at < drawn.size(); ++at) {
        const TextLayout::Glyph& glyph = again.glyphs()[at];
        EXPECT_EQ(glyph.index, text.glyphs()[at].index);
        const fonts::GlyphBitmap bitmap = fonts::rasterise({.face = glyph.face, .index = glyph.index, .size = 40});
        EXPECT_EQ(bitmap.pixels.rgba, drawn[at].pixels.rgba) << at;
        EXPECT_EQ(bitmap.box, drawn[at].box) << at;
    }
}

// The window finds the fonts on a thread of its own once its first picture, which has no text, is shown.
TEST(Fonts, AreFoundAheadOnAThreadThatOthersWaitFor) {
    std::promise<void> started;
    std::promise<void> finish;
    std::atomic<bool> finished = false;
    // A shared future can be copied, and so can the lambda that holds it; a plain future would
    // make it move-only.
    fonts::openAhead([&started, waited = finish.get_future().share(), &finished] {
        started.set_value();
        waited.wait();
        // The thread that finds them does not wait for itself.
        EXPECT_GT(TextLayout("a", {}).size().x, 0);
        finished = true;
    });
    // Without this wait the layout below could start before the loading has.
    started.get_future().wait();
    std::future<bool> laidOut = std::async(std::launch::async, [&finished] {
        const TextLayout layout("가", {});
        // Read after the layout is built, so it is true only if building it waited for the
        // callback to end.
        return finished.load() && layout.size().x > 0;
    });
    // Must come before finish is set: the timeout shows that the layout is blocked, not merely
    // slow to start.
    EXPECT_EQ(laidOut.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    finish.set_value();
    EXPECT_TRUE(laidOut.get()) << "laid out once the fonts were found";
}

// A window that goes waits for them, so that the process never ends under a thread still shaping.
TEST(Fonts, FoundAheadAreAwaitedBeforeAnEnd) {
    std::promise<void> finish;
    std::atomic<bool> finished = false;
    fonts::openAhead([waited = finish.get_future().share(), &finished] {
        waited.wait();
        finished = true;
    });
    std::future<bool> awaited = std::async(std::launch::async, [&finished] {
        fonts::awaitOpened();
        // True only if awaitOpened returned after the callback's last step. Here nothing waits for
        // the callback to start, so the wait must hold from the call to openAhead on.
        return finished.load();
    });
    EXPECT_EQ(awaited.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    finish.set_value();
    EXPECT_TRUE(awaited.get());
}

}  // namespace
}  // namespace zelk::engine
