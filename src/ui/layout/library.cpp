/*
 * Reads layout and style files, sorts their definitions into tables by name, and caches the
 * finished documents. `parseDocument` moves definitions out of the tree, links them to the shared
 * ones and lets the expander build the body; the expander calls `loadDocument` again for each
 * include, so loading is recursive. Names are looked up from the inside out, which lets a layout
 * replace a shared definition. Pointers and references to map entries are handed out freely, as
 * std::map keeps them valid while other entries are added.
 */
#include "ui/layout/library.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/paths.h"
#include "ui/layout.h"
#include "ui/layout/expander.h"
#include "ui/layout/expression.h"

namespace zelk::ui::layout {
namespace {

std::string readContent(const std::string& file) {
    std::ifstream stream(engine::contentPath(file), std::ios::binary);
    if (!stream) throw LayoutError(file + ": there is no such file");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Without folder and extension.
std::vector<std::string> xmlFilesIn(std::string_view folder) {
    const std::filesystem::path root = engine::contentPath(folder);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".xml") continue;
        // "menus/main.xml" below the folder becomes "menus/main", with forward slashes on each
        // platform.
        names.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    // Directory order is unspecified, yet it matters for styles: a colour can refer to one from a
    // file read earlier.
    std::ranges::sort(names);
    return names;
}

template <class T>
void define(ByName<T>& known, const Element& element, const std::string& name, T value) {
    if (name.empty()) element.fail("it needs a name");
    // Duplicates are refused within one table only; the same name in `outer` is shadowed without
    // complaint.
    if (!known.emplace(name, std::move(value)).second) element.fail(name + " is defined twice");
}

template <class T>
const T* lookUp(const Definitions* at, ByName<T> Definitions::* table, std::string_view name) {
    for (; at; at = at->outer) {
        if (const auto found = (at->*table).find(name); found != (at->*table).end()) return &found->second;
    }
    return nullptr;
}

// False for an element that defines nothing.
bool addDefinition(Definitions& definitions, const Element& element) try {
    if (element.tag == "style" || element.tag == "template") {
        if (element.tag == "template" && element.children.size() != 1) element.fail("it needs exactly one top element");
        Element definition = element;
        // The name is removed from the copy because each attribute left there has a meaning: a
        // style would pass it on to its users, and a template would treat it as a parameter.
        const std::string name = definition.take("name");
        define(element.tag == "style" ? definitions.styles : definitions.templates, element, name,
               std::move(definition));
    } else if (element.tag == "color") {
        // The value is worked out at once, so it can name a colour defined further up or in
        // `outer`, but not one that follows.
        define(definitions.colors, element, element.value("name"), definitions.color(element.value("value")));
    } else if (element.tag == "art") {
        const auto bleed = static_cast<float>(toNumber(element.value("bleed")));
        for (const std::string& sprite : words(element.value("src")))
            define(definitions.bleeds, element, sprite, bleed);
    } else {
        return false;
    }
    return true;
} catch (const std::invalid_argument& fault) {
    element.fail(fault.what());
}

// Searches depth first through the includes. The shared templates are not among them, so null can
// also mean a shared one.
const Document* ownerOfTemplate(const Document& document, std::string_view name) {
    if (document.definitions.templates.contains(name)) return &document;
    for (const auto& included : document.includes) {
        if (const Document* owner = ownerOfTemplate(*included, name)) return owner;
    }
    return nullptr;
}

// `outer` stays null here, which is where each lookup ends.
Document readSharedDocument() {
    Document shared;
    shared.file = "styles";
    for (const std::string& name : xmlFilesIn("styles")) {
        const std::string file = fmt::format("styles/{}.xml", name);
        Element root = parseXml(readContent(file), file);
        shared.definitions.collect(root);
        // `collect` has removed the definitions, so a child that remains is something else.
        if (!root.children.empty()) root.children.front().fail("only definitions belong in a styles file");
    }
    return shared;
}

}  // namespace

void Definitions::collect(Element& root) {
    std::vector<Element> others;
    for (Element& element : root.children) {
        if (!addDefinition(*this, element)) others.push_back(std::move(element));
    }
    root.children = std::move(others);
}

const Element* Definitions::style(std::string_view name) const {
    return lookUp(this, &Definitions::styles, name);
}

const Element* Definitions::findTemplate(std::string_view name) const {
    return lookUp(this, &Definitions::templates, name);
}

// Ignores an alpha after the colon without checking it, and is false for a "#RRGGBB" that nobody
// defined as a name.
bool Definitions::namesColor(std::string_view text) const {
    return lookUp(this, &Definitions::colors, text.substr(0, text.find(':'))) != nullptr;
}

Color Definitions::color(std::string_view text) const {
    const size_t colon = text.find(':');
    const std::string_view name = text.substr(0, colon);
    const Color* named = lookUp(this, &Definitions::colors, name);
    // A defined name wins over parsing. As the colon is split off first, "#FF0000:0.5" works just
    // like "gold:0.5".
    const std::optional<Color> found = named ? *named : Color::parse(name);
    if (!found) throw std::invalid_argument(fmt::format("\"{}\" is no colour", text));
    return colon == std::string_view::npos ? *found
                                           : found->withAlpha(static_cast<float>(toNumber(text.substr(colon + 1))));
}

float Definitions::bleedOf(std::string_view sprite) const {
    const float* bleed = lookUp(this, &Definitions::bleeds, sprite);
    return bleed ? *bleed : 0;
}

const Element& Document::instance(std::string_view templateName) const {
    if (const auto made = instances.find(templateName); made != instances.end()) return made->second;
    const Document* owner = ownerOfTemplate(*this, templateName);
    // The template is expanded with its owner's definitions, so the styles and templates it uses
    // are found where it was written. Without an owner, this document's definitions lead on to the
    // shared ones. If expanding throws, nothing is stored.
    return instances.emplace(templateName, expandTemplate((owner ? owner : this)->definitions, templateName, file))
        .first->second;
}

std::shared_ptr<const Document> parseDocument(std::string_view xml, std::string file) {
    auto document = std::make_shared<Document>();
    document->source = parseXml(xml, file);
    document->file = std::move(file);
    if (document->source.tag != "layout") document->source.fail("the root must be <layout>");
    // Must come before `collect`, since a colour here may be based on a shared one. Collecting in
    // turn precedes expanding, so a template can be used above its definition.
    document->definitions.outer = &sharedDefinitions();
    document->definitions.collect(document->source);
    // Expanded elements keep a pointer to `definitions`, so the document must already be at its
    // final address.
    expandBody(*document);
    return document;
}

std::shared_ptr<const Document> loadDocument(std::string_view name) {
    // An empty entry is a file that is being read.
    static ByName<std::shared_ptr<const Document>> cache;
    // The empty entry goes in before the file is read. If a includes b and b includes a, the
    // second request for a finds that entry and throws instead of recursing forever.
    const auto [entry, isNew] = cache.try_emplace(std::string(name));
    if (entry->second) return entry->second;

    const std::string file = fmt::format("layouts/{}.xml", name);
    if (!isNew) throw LayoutError(file + ": it includes itself");
    try {
        return entry->second = parseDocument(readContent(file), file);
    } catch (...) {
        // Without this, the empty entry would stay and the next attempt would report a
        // self-inclusion instead of the real fault.
        cache.erase(entry);
        throw;
    }
}

const Document& sharedDocument() {
    // Read on first use; if reading throws, the next call tries again.
    static const Document shared = readSharedDocument();
    return shared;
}

const Definitions& sharedDefinitions() {
    return sharedDocument().definitions;
}

std::vector<std::string> layoutNames() {
    return xmlFilesIn("layouts");
}

}  // namespace zelk::ui::layout
