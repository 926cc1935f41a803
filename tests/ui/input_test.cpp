/*
 * Drives a text field with the events a player would cause and compares what it shows with what it
 * holds. focusedField builds the field and taps it, so type and keys reach it by way of the focus,
 * and typing after the focus has gone must change nothing. Copy, cut and paste go through hooks to
 * a string of the fixture.
 */
#include "ui/input.h"

#include "ui/ui_fixture.h"

namespace zelk::test {
namespace {

using engine::Key;

class UiInput : public UiTest {
protected:
    UiInput() {
        canvas.hooks.readClipboard = [this] { return clipboard; };
        canvas.hooks.writeClipboard = [this](const std::string& text) { clipboard = text; };
    }

    Ref<ui::Input> focusedField(const std::string& attributes) {
        view = load(R"(<input name="In" text="Hint" )" + attributes + R"(/><button name="Ok" pos="0 300"/>)");
        tap("In");
        return view.find<ui::Input>("In");
    }
    void type(std::string text) { send(engine::TextEvent{std::move(text)}); }
    void keys(std::initializer_list<Key> pressed) {
        for (const Key key : pressed) send(engine::KeyEvent{key});
    }

    ui::Layout view;
    std::string clipboard;
};

// The limit of 5 counts an emoji as two: a, 😀 and 한 make 4, and another 😀 would make 6. The four
// keys then leave 한 with the caret before it, so the paste loses its line break and has room for
// xy12.
TEST_F(UiInput, EditsByWholeCharactersWithinItsLimit) {
    const auto field = focusedField(R"(limit="5")");
    EXPECT_EQ(ui::shownText(field->node()), "Hint");
    type("a😀한😀");
    EXPECT_EQ(ui::shownText(field->node()), "a😀한");
    keys({Key::Left, Key::Backspace, Key::Home, Key::Delete});
    clipboard = "x\r\ny12345";
    keys({Key::Paste});
    EXPECT_EQ(field->text(), "xy12한");
    keys({Key::SelectAll, Key::Cut});
    EXPECT_EQ(clipboard, "xy12한");
    EXPECT_EQ(field->text(), "");

    field->accept = ui::Input::Accept::Digits;
    type("1a한-2");
    EXPECT_EQ(field->text(), "12");
}

// In UTF-8, 0x80 can only continue a character and 0xE3 opens one that never ends here. One
// replacement character beside the a fills the limit of 2.
TEST_F(UiInput, BytesThatAreNoTextCannotSlipPastTheLimit) {
    const auto field = focusedField(R"(limit="2")");
    clipboard = "a" + std::string(1000, '\x80') + "\xE3";
    keys({Key::Paste});
    EXPECT_EQ(field->text(), "a\uFFFD");
}

TEST_F(UiInput, ShowsHangulWhileItIsComposedAndKeepsItWhenAButtonIsTapped) {
    const auto field = focusedField("");
    send(engine::CompositionEvent{"해"});
    EXPECT_EQ(ui::shownText(field->node()), "해");
    EXPECT_EQ(field->text(), "");
    type("행");
    send(engine::CompositionEvent{"운"});
    EXPECT_TRUE(display.input().textField());

    std::string sent;
    view.onClick("Ok", &owner, [&] { sent = field->text(); });
    // The handler must already read 운, so the composed syllable has to be committed before the
    // click is reported.
    tap("Ok");
    type("x");
    EXPECT_EQ(sent, "행운");
    EXPECT_EQ(field->text(), "행운");
    EXPECT_FALSE(display.input().textField());
}

TEST_F(UiInput, APasswordIsNeitherShownNorCopied) {
    const auto field = focusedField(R"(mask="true")");
    type("비밀1");
    keys({Key::SelectAll, Key::Copy});
    EXPECT_EQ(ui::shownText(field->node()), "•••");
    EXPECT_EQ(clipboard, "");
    // The tap left of the text drops the selection and puts the caret first; otherwise the 0 would
    // replace everything.
    tap(Vec2(-200, 0));
    type("0");
    EXPECT_EQ(field->text(), "0비밀1");
}

TEST_F(UiInput, TheCaretStaysInViewAndEnterSubmitsOnlyOneLine) {
    for (const bool multiline : {false, true}) {
        const auto field = focusedField(multiline ? R"(multiline="true" size="420 120")" : R"(align="center")");
        int submitted = 0;
        field->submitted.connect(*field, [&] { ++submitted; });
        type(std::string(200, 'w'));
        keys({Key::Enter});
        EXPECT_EQ(submitted, multiline ? 0 : 1);
        for (const Key key : {Key::End, Key::Home}) {
            keys({key});
            EXPECT_TRUE(field->area().contains(view.node("Caret").worldPosition()));
        }
        view.root().destroy();
    }
}

// From B the order wraps round to Behind, which the shade covers, and so goes on to A.
TEST_F(UiInput, TabPassesOverCoveredFieldsAndAHiddenFieldLetsGo) {
    view = load(R"(<input name="Behind" pos="0 300"/><shade/><input name="A"/><input name="B" pos="0 -200"/>)");
    tap("B");
    keys({Key::Tab});
    EXPECT_TRUE(view.find<ui::Input>("A")->focused());
    EXPECT_FALSE(view.find<ui::Input>("B")->focused());
    view.hide("A");
    type("x");
    EXPECT_EQ(view.find<ui::Input>("A")->text(), "");
}

}  // namespace
}  // namespace zelk::test
