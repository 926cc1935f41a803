/*
 * Parses XML text into a tree of elements that own their strings, so nothing refers to the
 * parser's document afterwards. Each element records its file and line, which fail() puts before
 * its message. Attributes are looked up, replaced and removed by name, and words() splits a value
 * that holds a list.
 */
#include "ui/layout/element.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "ui/layout.h"

namespace zelk::ui::layout {
namespace {

// Turns offsets into lines, in one pass as long as they only grow.
class LineCounter {
public:
    LineCounter(std::string_view text, std::string_view file) : text_(text), file_(file) {}

    std::string placeOf(ptrdiff_t offset) {
        for (; counted_ < std::min(offset, std::ssize(text_)); ++counted_) line_ += text_[counted_] == '\n';
        return fmt::format("{}:{}", file_, line_);
    }

private:
    std::string_view text_;
    std::string_view file_;
    ptrdiff_t counted_ = 0;
    int line_ = 1;
};

Element read(const pugi::xml_node& source, LineCounter& lines) {
    Element element;
    element.tag = source.name();
    // Set before the first check, since fail() prints it.
    element.where = lines.placeOf(source.offset_debug());
    if (source.type() != pugi::node_element) element.fail("text belongs in an attribute");
    for (const pugi::xml_attribute& attribute : source.attributes()) {
        // pugixml lets a repeated attribute through, and a lookup by name would then see only the
        // first.
        if (element.attribute(attribute.name())) element.fail(fmt::format("{} is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    // Depth first is document order, so the offsets grow as the line counter expects.
    for (const pugi::xml_node& child : source.children()) element.children.push_back(read(child, lines));
    return element;
}

}  // namespace

const Attribute* Element::attribute(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string Element::value(std::string_view name) const {
    const Attribute* found = attribute(name);
    return found ? found->value : std::string();
}

void Element::set(Attribute attribute) {
    // Taking the old one out first keeps names unique; a replaced attribute moves to the end of
    // the list.
    take(attribute.name);
    attributes.push_back(std::move(attribute));
}

std::string Element::take(std::string_view name) {
    std::string taken = value(name);
    std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
    return taken;
}

void Element::fail(std::string_view message) const {
    throw LayoutError(fmt::format("{}: <{}>: {}", where, tag, message));
}

Element parseXml(std::string_view xml, std::string_view file) {
    LineCounter lines(xml, file);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw LayoutError(fmt::format("{}: {}", lines.placeOf(result.offset), result.description()));
    return read(document.document_element(), lines);
}

std::vector<std::string> words(std::string_view text) {
    constexpr std::string_view kSeparators = " ,";
    std::vector<std::string> found;
    for (size_t begin = text.find_first_not_of(kSeparators); begin != std::string_view::npos;) {
        const size_t end = text.find_first_of(kSeparators, begin);
        // At the last word, end may be npos: substr() then takes the rest, and the next search
        // finds nothing and ends the loop.
        found.emplace_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(kSeparators, end);
    }
    return found;
}

}  // namespace zelk::ui::layout
