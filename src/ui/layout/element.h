#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelk::ui::layout {

struct Definitions;

struct Attribute {
    std::string name;
    std::string value;
    // Its value was a parameter that came out empty: it counts as not given.
    bool vanished = false;
};

// An element of a layout file, as written or with its templates, repeats and styles worked in.
struct Element {
    const Attribute* attribute(std::string_view name) const;
    // Empty when it is not there.
    std::string value(std::string_view name) const;
    void set(Attribute attribute);
    // Removes the attribute and gives its value.
    std::string take(std::string_view name);

    // Throws a LayoutError that says where the element was written.
    [[noreturn]] void fail(std::string_view message) const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    // "file:line"
    std::string where;
    // The palette in which its colours are looked up.
    const Definitions* definitions = nullptr;
};

// The root element. Throws a LayoutError for XML that is not well formed.
Element parseXml(std::string_view xml, std::string_view file);

// Split at spaces and commas.
std::vector<std::string> words(std::string_view text);

}  // namespace zelk::ui::layout
