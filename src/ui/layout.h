#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

// The widgets are declared only: a class includes the headers of those that it holds, so that a change to one widget
// recompiles only its users.
namespace zelk::ui {

class Label;
class Touchable;
class Toggle;

namespace layout {
struct Document;
}

// A fault in a layout, or a name that it lacks. The message names the file and the line.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds the nodes of a layout file and finds them by name; docs/layouts.md is the reference. Cheap to copy and keep.
class Layout {
public:
    Layout() = default;
    // A view of nodes that exist already, such as a cloned row.
    explicit Layout(Node& root) : root_(root) {}

    // Builds content/layouts/<name>.xml below `parent`, which becomes the root.
    static Layout load(Node& parent, std::string_view name);
    // The same from a text, for tests and tools.
    static Layout parse(Node& parent, std::string_view xml);
    // Builds a <template> of this layout, or of content/styles/, at the end of `parent`. Its top node is the root.
    Layout instantiate(std::string_view templateName, Node& parent) const;

    Node& root() const { return *root_; }
    bool has(std::string_view name) const { return root_->find(name) || root_->name() == name; }
    // The nearest node of that name, active or not; "A/B" is B below A. This and all below throw when there is none.
    Node& node(std::string_view name) const;
    // A view of a part, in which to look for names that several parts share.
    Layout at(std::string_view name) const;

    // The component on that node, or else the first one below it. For a Label, its part "Text" comes first.
    template <class T = Node>
    Ref<T> find(std::string_view name) const {
        if constexpr (std::is_same_v<T, Node>) {
            return node(name);
        } else if constexpr (std::is_same_v<T, Label>) {
            return caption(name);
        } else {
            const Ref<T> found = node(name).template getInChildren<T>();
            if (!found) throwMissing(name, "it lacks the component that is asked for");
            return found;
        }
    }

    // Those named prefix + 0, prefix + 1 and so on, as a <repeat> makes them. The first may also be 1.
    template <class T = Node>
    std::vector<Ref<T>> findAll(std::string_view prefix) const {
        std::vector<Ref<T>> found;
        for (const std::string& name : numberedNames(prefix)) found.push_back(find<T>(name));
        return found;
    }

    // Each takes a method of the owner or a lambda, and ends with the owner.
    template <class Owner, class Handler>
    void onClick(std::string_view name, Owner* owner, Handler handler) const {
        clickedOf(name).connect(owner, std::move(handler));
    }
    template <class Owner, class Handler>
    void onPress(std::string_view name, Owner* owner, Handler handler) const {
        pressedOf(name).connect(owner, std::move(handler));
    }
    template <class Owner, class Handler>
    void onToggle(std::string_view name, Owner* owner, Handler handler) const {
        changedOf(name).connect(owner, std::move(handler));
    }

    void setText(std::string_view name, std::string_view text) const;
    void setSprite(std::string_view name, std::string_view sprite) const;
    void show(std::string_view name, bool shown = true) const { node(name).setActive(shown); }
    void hide(std::string_view name) const { show(name, false); }

private:
    static Layout build(Node& parent, std::shared_ptr<const layout::Document> document);

    Ref<Label> caption(std::string_view name) const;
    Signal<>& clickedOf(std::string_view name) const;
    Signal<bool>& pressedOf(std::string_view name) const;
    Signal<bool>& changedOf(std::string_view name) const;
    Layout rootedAt(Node& root) const;
    [[noreturn]] void throwMissing(std::string_view name, std::string_view what) const;
    std::vector<std::string> numberedNames(std::string_view prefix) const;

    Ref<Node> root_;
    // Where the layout was loaded: the toggles of its rows form their groups there.
    Ref<Node> scope_;
    std::shared_ptr<const layout::Document> document_;
};

// A colour of the palette, such as "gold", or "#RRGGBB". Throws for anything else.
Color color(std::string_view name);

}  // namespace zelk::ui
