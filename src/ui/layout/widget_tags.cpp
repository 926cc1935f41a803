/*
 * Creates the widgets and arrangements for their tags and fills them from the attributes.
 * `addWidget` first lets `addWidgetOfTag` build the component with what is special to it, then
 * applies size, pivot, colour and hug, which are common to all of them and so override what the
 * special part set. `addArrangement` works the other way round: the settings special to a grid or
 * table come first, because the shared `readArrangement` ends by laying the children out.
 */
#include "ui/anchor.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/layout/tags.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace zelk::ui::layout {
namespace {

using engine::Font;
using engine::TextAlign;

// The corner radius for a "round" picture that gives no radius of its own.
constexpr float kRoundRadius = 10'000;

Widget& addSprite(Node& node, Attributes& attributes) {
    auto& sprite = node.add<Sprite>();
    sprite.setFolder(attributes.text("folder"));
    sprite.setSprite(attributes.text("src"));
    const glm::bvec2 flip = attributes.axes("flip");
    sprite.setFlipX(flip.x);
    sprite.setFlipY(flip.y);
    // "none" is not among the words of `readFill`; leaving the attribute out is what gives
    // Fill::None.
    sprite.setFill(readFill(attributes, "fill", Fill::None));
    sprite.setFillAmount(attributes.number("amount", 1));
    sprite.setAdditive(attributes.flag("additive"));
    sprite.setKeepAspect(attributes.flag("keep-aspect"));
    return sprite;
}

Widget& addPicture(Node& node, Attributes& attributes) {
    using Fit = Picture::Fit;
    auto& picture = node.add<Picture>();
    if (attributes.has("src")) picture.setFrame(attributes.text("src"));
    // An explicit "radius" wins over "round". The flag is read in either case, as it is part of
    // the fallback argument.
    picture.setCornerRadius(attributes.number("radius", attributes.flag("round") ? kRoundRadius : 0));
    picture.setFit(attributes.choice("fit", Fit::Cover,
                                     {{"cover", Fit::Cover}, {"contain", Fit::Contain}, {"stretch", Fit::Stretch}}));
    return picture;
}

Label::Style readTextStyle(Attributes& attributes) {
    Label::Style style;
    engine::TextStyle& text = style.text;
    text.font = attributes.choice("font", Font::Sans,
                                  {{"sans", Font::Sans},
                                   {"bold", Font::SansBold},
                                   {"serif", Font::Serif},
                                   {"display", Font::Display},
                                   {"icons", Font::Icons}});
    // The fallback is the value that a fresh style already has, so the default stays defined in
    // one place. Line height works the same way.
    text.size = attributes.number("font-size", text.size);
    // Both spellings of the middle are accepted.
    text.align = attributes.choice("align", TextAlign::Centre,
                                   {{"left", TextAlign::Left},
                                    {"center", TextAlign::Centre},
                                    {"centre", TextAlign::Centre},
                                    {"right", TextAlign::Right}});
    text.maxLines = attributes.integer("max-lines", 0);
    text.lineHeight = attributes.number("line-height", text.lineHeight);
    text.letterSpacing = attributes.number("spacing", 0);
    // A whole point is read, but only its y counts here; `addLabel` uses the x of "align" in the
    // same way.
    style.verticalAlign = attributes.point("valign").value_or(kCentre).y;
    style.wrap = attributes.flag("wrap");
    style.overflow =
        attributes.choice("overflow", Overflow::Shrink,
                          {{"shrink", Overflow::Shrink}, {"ellipsis", Overflow::Ellipsis}, {"show", Overflow::Show}});
    style.markup = attributes.flag("markup");
    return style;
}

// The words of an effect; none when it is not there or is "none".
std::vector<std::string> effectWords(Attributes& attributes, std::string_view name, std::string_view form) {
    const std::string value = attributes.text(name, "none");
    // Lets an element switch off an effect that its style would otherwise give it, because its own
    // attribute beats the style's.
    if (value == "none") return {};
    std::vector<std::string> given = words(value);
    if (given.size() != words(form).size()) attributes.fail(name, "it takes: " + std::string(form));
    return given;
}

engine::TextPaint readTextEffects(Attributes& attributes) {
    engine::TextPaint paint;
    // The words have been counted by now, so indexing them below can't run past the end. When the
    // effect is absent, the paint keeps its defaults.
    if (const auto given = effectWords(attributes, "outline", "width colour"); !given.empty()) {
        paint.outlineWidth = attributes.toNumber("outline", given[0]);
        paint.outlineColor = attributes.toColor("outline", given[1]);
    }
    if (const auto given = effectWords(attributes, "shadow", "x y colour"); !given.empty()) {
        paint.shadowOffset = {attributes.toNumber("shadow", given[0]), attributes.toNumber("shadow", given[1])};
        paint.shadowColor = attributes.toColor("shadow", given[2]);
    }
    if (const auto given = effectWords(attributes, "gradient", "top bottom"); !given.empty()) {
        paint.gradientTop = attributes.toColor("gradient", given[0]);
        paint.gradientBottom = attributes.toColor("gradient", given[1]);
    }
    return paint;
}

std::string withLineBreaks(std::string text) {
    // Two characters, a backslash and an n, as they are typed in a layout file.
    constexpr std::string_view kBreak = "\\n";
    // Searching again from the same place is enough: the newline just put there can't begin
    // another match, and the text gets shorter each time.
    for (size_t at = text.find(kBreak); at != std::string::npos; at = text.find(kBreak, at))
        text.replace(at, kBreak.size(), "\n");
    return text;
}

Widget& addLabel(Node& node, Attributes& attributes) {
    auto& label = node.add<Label>();
    // The style has to be set before the pivot, which reads the vertical alignment back from the
    // label.
    label.setStyle(readTextStyle(attributes));
    label.setEffects(readTextEffects(attributes));
    // Gives labels their own default. `addWidget` reads "color" again later with the current
    // colour as fallback, so ivory survives when the attribute is missing.
    label.setColor(attributes.toColor("color", "ivory"));
    // The pivot follows the alignment, so a label without a "pivot" is held at the side its text
    // is aligned to. An explicit "pivot" replaces this in `addWidget`.
    label.setPivot({attributes.point("align").value_or(kCentre).x, label.style().verticalAlign});
    label.setText(withLineBreaks(attributes.text("text")));
    if (const std::string key = attributes.text("key"); !key.empty()) label.setKey(key);
    return label;
}

Widget* addWidgetOfTag(Node& node, Attributes& attributes) {
    const std::string& tag = attributes.element().tag;
    if (tag == "sprite") return &addSprite(node, attributes);
    if (tag == "label") return &addLabel(node, attributes);
    if (tag == "picture") return &addPicture(node, attributes);
    // Panels and boxes have nothing special to read; the common attributes in `addWidget` are all
    // they take here.
    if (tag == "panel") return &node.add<Panel>();
    if (tag == "box") return &node.add<Widget>();
    // Nothing has been added to the node at this point, so another reader can still take the tag.
    return nullptr;
}

void readArrangement(Arrangement& arrangement, Attributes& attributes) {
    arrangement.columns = attributes.integer("columns", 0);
    // Falls back from "pivot" to "anchor" and then to the centre, so an arrangement that is
    // anchored to a corner also grows from that corner.
    arrangement.pivot = attributes.point("pivot").value_or(attributes.point("anchor").value_or(kCentre));
    arrangement.automatic = attributes.flag("auto", true);
    // With "none" or no attribute, the order that the arrangement came with is left alone.
    if (attributes.choice("sort", false, {{"name", true}, {"none", false}})) arrangement.order = Arrangement::byName;
    if (attributes.has("center-on-child")) {
        arrangement.node().add<CenterOnChild>().springStrength = attributes.number("center-on-child", 0);
    }
    // Must stay last, since it lays out with the values set above and with those the caller set
    // beforehand. The children have to exist already.
    arrangement.reposition();
}

}  // namespace

// The fallback is returned when the attribute is missing, so each caller decides what no fill
// means for it.
Fill readFill(Attributes& attributes, std::string_view name, Fill fallback) {
    return attributes.choice(name, fallback,
                             {{"right", Fill::Right},
                              {"left", Fill::Left},
                              {"up", Fill::Up},
                              {"down", Fill::Down},
                              {"clockwise", Fill::Clockwise},
                              {"anticlockwise", Fill::Anticlockwise}});
}

bool addWidget(Node& node, Attributes& attributes) {
    Widget* widget = addWidgetOfTag(node, attributes);
    if (!widget) return false;

    // One number sets just the width, two set both: "40" leaves the height as it was, "40 20"
    // doesn't.
    const std::vector<float> size = attributes.numbers("size", 1, 2);
    if (!size.empty()) widget->setWidth(size[0]);
    if (size.size() > 1) widget->setHeight(size[1]);
    // Read after "size", so a separate width or height overrides that part of it.
    if (attributes.has("width")) widget->setWidth(attributes.number("width", 0));
    if (attributes.has("height")) widget->setHeight(attributes.number("height", 0));
    if (const auto pivot = attributes.point("pivot")) widget->setPivot(*pivot);
    // The present colour is the fallback, which keeps the default of each kind of widget.
    widget->setColor(attributes.color("color", widget->color()));
    // Comes after the sizes above because it passes the widget's size on as it is at this moment.
    if (attributes.has("hug")) node.add<Hug>(attributes.vec2("hug", Vec2(0)), widget->size());
    return true;
}

bool addArrangement(Node& node, Attributes& attributes) {
    const std::string& tag = attributes.element().tag;
    if (tag == "grid") {
        auto& grid = node.add<Grid>();
        grid.cell = attributes.vec2("cell", grid.cell);
        grid.rows = attributes.integer("rows", 0);
        // The cell and rows must be set before this call, as it ends with a layout. The same goes
        // for the table's fields below.
        readArrangement(grid, attributes);
    } else if (tag == "table") {
        auto& table = node.add<Table>();
        table.gap = attributes.vec2("gap", table.gap);
        table.align = attributes.point("align").value_or(kCentre);
        table.fits = attributes.flag("fit");
        readArrangement(table, attributes);
    }
    // For another tag nothing was read or added, and false tells the caller so.
    return tag == "grid" || tag == "table";
}

}  // namespace zelk::ui::layout
