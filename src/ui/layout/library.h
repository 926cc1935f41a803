#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "ui/layout/element.h"

namespace zelk::ui::layout {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// The styles, colours and templates of one layout, or the shared ones. What it lacks it looks for in `outer`.
struct Definitions {
    // Takes the definitions out of the root's children.
    void collect(Element& root);

    const Element* style(std::string_view name) const;
    const Element* findTemplate(std::string_view name) const;
    // "#RRGGBB[AA]", "name" or "name:alpha". Throws std::invalid_argument.
    Color color(std::string_view text) const;
    bool namesColor(std::string_view text) const;
    float bleedOf(std::string_view sprite) const;

    const Definitions* outer = nullptr;
    ByName<Element> styles;
    ByName<Element> templates;
    ByName<Color> colors;
    ByName<float> bleeds;
};

// A parsed layout file.
struct Document {
    // A template with its defaults, ready to build: one of this layout, of one that it includes, or a shared one.
    const Element& instance(std::string_view templateName) const;

    std::string file;
    Definitions definitions;
    // The root as it was written, and its children ready to build.
    Element source;
    std::vector<Element> body;
    std::vector<std::shared_ptr<const Document>> includes;
    mutable ByName<Element> instances;
};

// Files are read once a process, since content never changes while it runs. All of these throw LayoutError.
std::shared_ptr<const Document> loadDocument(std::string_view name);
std::shared_ptr<const Document> parseDocument(std::string_view xml, std::string file);
// All of content/styles/.
const Document& sharedDocument();
const Definitions& sharedDefinitions();

// Every layout in content/layouts/, as Layout::load names them.
std::vector<std::string> layoutNames();

}  // namespace zelk::ui::layout
