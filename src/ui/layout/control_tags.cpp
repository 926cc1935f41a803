/*
 * Attaches the interactive components that an element's control attribute names, one or several to
 * a node. A table maps each name to a function that adds the component and reads its settings, and
 * related kinds of button and bar share a template. This runs after the node's children are built,
 * which the scroll view needs. A function reads just the attributes of its own control, so a
 * setting for a control that is not listed is left for the caller's final check.
 */
#include <map>

#include "ui/drag_drop_item.h"
#include "ui/drop_down.h"
#include "ui/input.h"
#include "ui/layout/tags.h"
#include "ui/picker.h"
#include "ui/scroll_view.h"
#include "ui/text_list.h"

namespace zelk::ui::layout {
namespace {

constexpr std::string_view kClickSound = "CLICK";

void readButton(Button& button, Attributes& attributes) {
    button.sound = attributes.text("sound", kClickSound);
    button.disabledSprite = attributes.text("disabled-src");
    button.showsPress = attributes.flag("press-look", true);
    button.setEnabled(attributes.flag("enabled", true));
}

void addTouch(Node& node, Attributes& attributes, Node&) {
    node.add<Touchable>().setEnabled(attributes.flag("enabled", true));
}

template <class Kind>
void addButton(Node& node, Attributes& attributes, Node&) {
    readButton(node.add<Kind>(), attributes);
}

void addToggle(Node& node, Attributes& attributes, Node& scope) {
    std::optional<Toggle::TextColors> colors;
    // The colours come as a pair led by on-color. An off-color on its own is not read, and an
    // on-color on its own leaves the other at a default Color.
    if (attributes.has("on-color")) colors = {attributes.color("on-color", {}), attributes.color("off-color", {})};
    auto& toggle = node.add<Toggle>(colors);
    toggle.setGroup(attributes.text("group"), scope);
    toggle.setOn(attributes.flag("on"));
    // A toggle is a button too, so its sound, press look and enabled state are read in the same
    // way.
    readButton(toggle, attributes);
}

void addInput(Node& node, Attributes& attributes, Node&) {
    using Accept = Input::Accept;
    auto& input = node.add<Input>();
    input.limit = attributes.integer("limit", 0);
    input.multiline = attributes.flag("multiline");
    input.accept = attributes.choice(
        "accept", Accept::Any,
        {{"any", Accept::Any}, {"digits", Accept::Digits}, {"letters-digits", Accept::LettersAndDigits}});
    input.setMasked(attributes.flag("mask"));
    input.setEnabled(attributes.flag("enabled", true));
}

template <class Kind>
void addBar(Node& node, Attributes& attributes, Node&) {
    ProgressBar& bar = node.add<Kind>();
    bar.direction = readFill(attributes, "direction", Fill::Right);
    bar.steps = attributes.integer("steps", 0);
    // The value goes in last, when direction and steps are already set.
    bar.setValue(attributes.number("value", 0));
}

void addScrollView(Node& node, Attributes& attributes, Node&) {
    auto& view = node.add<ScrollView>();
    view.movement = attributes.choice(
        "movement", Movement::Vertical,
        {{"vertical", Movement::Vertical}, {"horizontal", Movement::Horizontal}, {"both", Movement::Both}});
    view.bounded = attributes.flag("bounded", true);
    view.draggable = attributes.flag("draggable", true);
    view.padding = attributes.number("padding", 0);
    // Only direct children are searched, so a scroll bar nested deeper is not connected.
    for (const auto& child : node.children()) {
        if (const Ref<ScrollBar> bar = child->get<ScrollBar>()) view.setBar(bar);
    }
}

void addPicker(Node& node, Attributes& attributes, Node&) {
    auto& picker = node.add<Picker>();
    picker.rowHeight = attributes.number("row-height", picker.rowHeight);
    // The range comes before the value, so that a missing value falls back to what the picker
    // holds once its range is set.
    picker.setRange(attributes.integer("min", 0), attributes.integer("max", 0), attributes.text("pattern", "{0}"));
    picker.setValue(attributes.integer("value", picker.value()));
}

void addTextList(Node& node, Attributes& attributes, Node&) {
    auto& list = node.add<TextList>();
    list.capacity = static_cast<size_t>(attributes.integer("capacity", static_cast<int>(list.capacity)));
    list.followsEnd = attributes.flag("follow");
}

using AddControl = void (*)(Node&, Attributes&, Node& scope);

const std::map<std::string_view, AddControl> kControls{
    {"touch", addTouch},
    {"button", addButton<Button>},
    {"toggle", addToggle},
    {"input", addInput},
    {"progress", addBar<ProgressBar>},
    {"slider", addBar<Slider>},
    {"scrollbar", addBar<ScrollBar>},
    {"scroll", addScrollView},
    {"drop-down", addButton<DropDown>},
    {"picker", addPicker},
    {"text-list", addTextList},
};

}  // namespace

void addControls(Node& node, Attributes& attributes, Node& scope) {
    // "touch, scroll" adds both, in that order. Without the attribute the list is empty and the
    // loop does nothing.
    for (const std::string& name : words(attributes.text("control"))) {
        const auto control = kControls.find(name);
        if (control == kControls.end()) attributes.fail("control", "there is no control " + name);
        control->second(node, attributes, scope);
    }
    if (attributes.flag("drag-drop")) node.add<DragDropItem>();

    const Ref<Touchable> touch = node.get<Touchable>();
    // On a node without a touchable, keep-drags and touch-size are left unread, so that they do
    // not pass silently.
    if (!touch) return;
    touch->keepsDrags = attributes.flag("keep-drags", touch->keepsDrags);
    // Only the size changes: a lone 80 gives an area of 80 by 80 about the present centre.
    if (attributes.has("touch-size"))
        touch->setArea(Rect::centred(attributes.vec2("touch-size", {}), touch->area().centre()));
}

}  // namespace zelk::ui::layout
