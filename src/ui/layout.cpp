/*
 * Turns a layout document into nodes below a parent, then serves as a view that finds them by
 * name. Loading and parsing meet in one build step, which remembers the document and the parent.
 * The setters and signal getters use the same lookup as everything else, so a wrong name throws
 * instead of being ignored. Narrowing a view changes only its root, so templates can still be made
 * from a view of a part.
 */
#include "ui/layout.h"

#include <fmt/format.h>

#include "ui/label.h"
#include "ui/layout/builder.h"
#include "ui/layout/library.h"
#include "ui/parts.h"
#include "ui/sprite.h"
#include "ui/toggle.h"

namespace zelk::ui {

Layout Layout::load(Node& parent, std::string_view name) {
    return build(parent, layout::loadDocument(name));
}

Layout Layout::parse(Node& parent, std::string_view xml) {
    return build(parent, layout::parseDocument(xml, "text"));
}

Layout Layout::build(Node& parent, std::shared_ptr<const layout::Document> document) {
    layout::buildChildren(parent, document->body, parent);
    Layout view(parent);
    view.scope_ = parent;
    view.document_ = std::move(document);
    return view;
}

// A view made straight from a node has neither document nor scope: it takes its templates from the
// shared document, and the new parent serves as the scope for toggle groups.
Layout Layout::instantiate(std::string_view templateName, Node& parent) const {
    const layout::Document& document = document_ ? *document_ : layout::sharedDocument();
    return rootedAt(layout::buildNode(parent, document.instance(templateName), scope_ ? *scope_ : parent));
}

Layout Layout::rootedAt(Node& root) const {
    Layout view = *this;
    view.root_ = root;
    return view;
}

Layout Layout::at(std::string_view name) const {
    return rootedAt(node(name));
}

// The search below the root comes first, so a node there that bears the root's own name wins over
// the root.
Node& Layout::node(std::string_view name) const {
    if (const Ref<Node> found = root_->find(name)) return *found;
    if (root_->name() != name) throwMissing(name, "there is no such node");
    return *root_;
}

// The order matters where a widget holds several labels: one on the node itself wins, then the
// part called Text, then whichever the child search gives.
Ref<Label> Layout::caption(std::string_view name) const {
    const Node& owner = node(name);
    Ref<Label> label = owner.get<Label>();
    if (!label) label = optionalPart<Label>(owner, "Text");
    if (!label) label = owner.getInChildren<Label>();
    if (!label) throwMissing(name, "it has no label");
    return label;
}

Signal<>& Layout::clickedOf(std::string_view name) const {
    return find<Touchable>(name)->clicked;
}

Signal<bool>& Layout::pressedOf(std::string_view name) const {
    return find<Touchable>(name)->pressed;
}

Signal<bool>& Layout::changedOf(std::string_view name) const {
    return find<Toggle>(name)->changed;
}

void Layout::setText(std::string_view name, std::string_view text) const {
    find<Label>(name)->setText(text);
}

void Layout::setSprite(std::string_view name, std::string_view sprite) const {
    find<Sprite>(name)->setSprite(sprite);
}

// Counting ends at the first gap: with row1, row2 and row4 present, the result is row1 and row2.
// An empty result throws, so callers get at least one name.
std::vector<std::string> Layout::numberedNames(std::string_view prefix) const {
    const auto numbered = [prefix](int number) { return fmt::format("{}{}", prefix, number); };
    std::vector<std::string> names;
    for (int number = has(numbered(0)) ? 0 : 1; has(numbered(number)); ++number) names.push_back(numbered(number));
    if (names.empty()) throwMissing(numbered(0), "there is no such node");
    return names;
}

void Layout::throwMissing(std::string_view name, std::string_view what) const {
    throw LayoutError(
        fmt::format("{}: \"{}\" below {}: {}", document_ ? document_->file : "layout", name, root_->path(), what));
}

Color color(std::string_view name) {
    return layout::sharedDefinitions().color(name);
}

}  // namespace zelk::ui
