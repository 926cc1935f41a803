/*
 * Rewrites a tree of parsed elements into one in which templates, repeats, slots, includes and
 * styles have been worked in. `expand` is the centre: it substitutes variables, tests conditions,
 * merges what a template's user gave, applies styles, and then hands the element to the branch for
 * its tag, which calls back into `expand` for what lies inside. A Scope travels down by const
 * reference and is copied or built anew wherever variables, slot or definitions change, so inner
 * changes don't leak out. Results are appended to `into`, because one source element can yield
 * none, one or many.
 */
#include "ui/layout/expander.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/math.h"
#include "ui/layout/attributes.h"
#include "ui/layout/expression.h"

namespace zelk::ui::layout {
namespace {

constexpr int kDeepestNesting = 32;
constexpr int kMostRepeats = 5000;

using Elements = std::vector<Element>;
using Includes = std::vector<std::shared_ptr<const Document>>;

// What the elements at one place of a file can refer to.
struct Scope {
    const Definitions& definitions;
    Includes& includes;
    Variables variables;
    // Points at elements that were already expanded in the scope of the template's user, so they
    // are copied in without another substitution. Null outside a template.
    const Elements* slot = nullptr;
    // Where the outermost template was used: its faults are mostly its user's.
    std::string usedAt;
    int nesting = 0;
};

void expand(const Element& source, const Scope& scope, const Element& given, Elements& into);

Elements expandAll(const Elements& sources, const Scope& scope) {
    Elements expanded;
    for (const Element& source : sources) expand(source, scope, {}, expanded);
    return expanded;
}

bool isTrue(std::string_view value) {
    return !value.empty() && value != "0" && value != "false";
}

bool hasSlot(const Element& element) {
    return element.tag == "slot" || std::ranges::any_of(element.children, hasSlot);
}

// Names are applied last to first and an attribute that is already there is kept, so the element's
// own values win and later styles beat earlier ones: with style="a b", `b` fills its values before
// `a`. A style's own styles are worked into the copy first. Values are copied as written, since
// substitution has already run by now.
void applyStyles(Element& element, const Definitions& definitions, int nesting = 0) {
    if (nesting > kDeepestNesting) element.fail("a style refers to itself");
    std::vector<std::string> names = words(element.take("style"));
    std::ranges::reverse(names);
    for (const std::string& name : names) {
        const Element* found = definitions.style(name);
        if (!found) element.fail("there is no style " + name);
        Element style = *found;
        applyStyles(style, definitions, nesting + 1);
        for (const Attribute& attribute : style.attributes) {
            const Attribute* own = element.attribute(attribute.name);
            if (!own || own->vanished) element.set(attribute);
        }
    }
}

// The element without its children, with its values worked out.
Element resolve(const Element& source, const Scope& scope) {
    Element element;
    element.tag = source.tag;
    element.where = scope.usedAt.empty() ? source.where : fmt::format("{} (through {})", scope.usedAt, source.where);
    // A bare pointer, so the document that owns these definitions must outlive the element.
    element.definitions = &scope.definitions;
    for (const Attribute& attribute : source.attributes) {
        try {
            std::string value = substitute(attribute.value, scope.variables);
            // An attribute that had text but came out empty, such as color="$c" with an empty `c`,
            // counts as not written: styles may fill it, and it doesn't override a template's
            // value.
            const bool vanished = value.empty() && !attribute.value.empty();
            element.attributes.push_back({attribute.name, std::move(value), vanished});
        } catch (const std::invalid_argument& fault) {
            element.fail(fmt::format("{}: {}", attribute.name, fault.what()));
        }
    }
    return element;
}

bool takeConditions(Element& element) {
    // A missing "if" means wanted, whereas an "if" that is empty after substitution means
    // unwanted.
    const bool wanted = !element.attribute("if") || isTrue(element.take("if"));
    return wanted && !isTrue(element.take("unless"));
}

// Takes the parameters that `declaration` has out of `use`.
Variables takeParameters(const Element& declaration, Element& use) {
    Variables variables;
    for (const Attribute& parameter : declaration.attributes) {
        // What is taken here no longer reaches the template's top element as an ordinary
        // attribute; whatever stays in `use` does.
        variables[parameter.name] = use.attribute(parameter.name) ? use.take(parameter.name) : parameter.value;
    }
    return variables;
}

void shift(Element& element, Vec3 offset) {
    // Leaves an element without "pos" as it is when there is nothing to add.
    if (offset == Vec3(0)) return;
    const Vec3 position = Attributes(element).vec3("pos", Vec3(0)) + offset;
    element.set({"pos", fmt::format("{} {} {}", position.x, position.y, position.z)});
}

// Works on the unexpanded body, because its variables have a new value in each round. The words of
// "each" come first, followed by the counted numbers.
void expandRepeat(const Element& repeat, const Elements& body, const Scope& scope, Elements& into) {
    Attributes attributes(repeat);
    std::vector<std::string> values = words(attributes.text("each"));
    const int from = attributes.integer("from", 0);
    const int times = attributes.integer("count", 0);
    if (times > kMostRepeats) repeat.fail("too many repeats");
    for (int i = 0; i < times; ++i) values.push_back(std::to_string(from + i));

    const int count = static_cast<int>(values.size());
    const std::string variable = attributes.text("var", "i");
    const Vec3 step = attributes.vec3("step", Vec3(0));
    const int columns = attributes.integer("columns", 0);
    // With 3 columns, item 7 lies in cell (1, 2, 2): x counts columns, y and z both count rows.
    // Without columns it is (7, 7, 7), and `step` decides which axes move.
    const auto cellOf = [columns](int i) {
        return columns > 0 ? Vec3(i % columns, i / columns, i / columns) : Vec3(i);
    };
    // The far corner of the block, not the cell of the last item: 8 items in 3 columns give (2, 2,
    // 2), so the middle is (1, 1, 1) even though the last row is short.
    const Vec3 lastCell(columns > 0 ? std::min(columns, count) - 1 : count - 1, cellOf(count - 1).y,
                        cellOf(count - 1).z);
    const Vec3 middle = attributes.flag("centred") ? lastCell / 2.0f : Vec3(0);
    attributes.finish();

    Scope inner = scope;
    for (int i = 0; i < count; ++i) {
        inner.variables[variable] = values[i];
        // Counts from 0 whatever "from" is, and is set second, so it wins if "var" is also
        // "index".
        inner.variables["index"] = std::to_string(i);
        for (Element& element : expandAll(body, inner)) {
            shift(element, (cellOf(i) - middle) * step);
            into.push_back(std::move(element));
        }
    }
}

void expandUse(const Element& declaration, Element use, const Scope& scope, Elements& into) {
    if (scope.nesting > kDeepestNesting) declaration.fail("a template uses itself");
    const Element& top = declaration.children.front();
    // The children go either into the slot or, when the template has none, stay in `use` and are
    // appended to the top element. Emptying `use` here keeps them from appearing twice.
    const Elements slot = hasSlot(top) ? std::exchange(use.children, {}) : Elements();
    const Scope inner{.definitions = scope.definitions,
                      .includes = scope.includes,
                      .variables = takeParameters(declaration, use),
                      .slot = &slot,
                      .usedAt = scope.usedAt.empty() ? use.where : scope.usedAt,
                      .nesting = scope.nesting + 1};
    expand(top, inner, use, into);
}

void fillInclude(Element& element, const Scope& scope) {
    std::shared_ptr<const Document> included;
    try {
        included = loadDocument(element.take("src"));
    } catch (const std::runtime_error& fault) {
        element.fail(fault.what());
    }
    // Keeps the document alive for the elements that point at its definitions. Nested includes
    // land in this same list, as the inner scope shares it.
    scope.includes.push_back(included);
    const Scope inner{.definitions = included->definitions,
                      .includes = scope.includes,
                      .variables = takeParameters(included->source, element),
                      .usedAt = {}};
    // Expanded afresh from the source instead of copied from the included body, because the
    // parameters may differ here.
    const Elements body = expandAll(included->source.children, inner);
    element.children.insert(element.children.begin(), body.begin(), body.end());
    element.tag = "node";
}

// `given` holds what the user of a template adds to its top element.
void expand(const Element& source, const Scope& scope, const Element& given, Elements& into) {
    Element element = resolve(source, scope);
    // Comes before the children are expanded, so a branch that is switched off loads no includes
    // and can't run into its own template again.
    if (!takeConditions(element)) return;
    for (const Attribute& attribute : given.attributes) {
        // Set before the styles, which makes the order of strength: the template's user, the
        // element itself, its styles.
        if (!attribute.vanished) element.set(attribute);
    }
    applyStyles(element, scope.definitions);

    if (element.tag == "slot") {
        if (scope.slot) into.insert(into.end(), scope.slot->begin(), scope.slot->end());
        return;
    }
    if (element.tag == "repeat") return expandRepeat(element, source.children, scope, into);

    element.children = expandAll(source.children, scope);
    element.children.insert(element.children.end(), given.children.begin(), given.children.end());
    if (const Element* declaration = scope.definitions.findTemplate(element.tag)) {
        return expandUse(*declaration, std::move(element), scope, into);
    }
    if (element.tag == "include") fillInclude(element, scope);
    std::erase_if(element.attributes, [](const Attribute& attribute) { return attribute.vanished; });
    into.push_back(std::move(element));
}

}  // namespace

void expandBody(Document& document) {
    Element defaults;
    const Scope scope{.definitions = document.definitions,
                      .includes = document.includes,
                      .variables = takeParameters(document.source, defaults),
                      .usedAt = {}};
    document.body = expandAll(document.source.children, scope);
}

Element expandTemplate(const Definitions& definitions, std::string_view name, std::string_view file) {
    Element use;
    use.tag = name;
    use.where = file;
    const Element* declaration = definitions.findTemplate(name);
    if (!declaration) use.fail("there is no such template");

    Includes includes;
    Elements expanded;
    // The file name served only the message above; left in place, it would be put in front of the
    // position of each element made here.
    use.where.clear();
    expandUse(*declaration, use, {.definitions = definitions, .includes = includes, .variables = {}, .usedAt = {}},
              expanded);
    // A condition or a repeat at the top can make none or several.
    if (expanded.size() != 1) declaration->fail("it must make exactly one node");
    if (!expanded.front().attribute("name")) expanded.front().set({"name", std::string(name)});
    return std::move(expanded.front());
}

}  // namespace zelk::ui::layout
