/*
 * Turns a folder of SVG files into a sorted list of sprites that each stand alone as a document.
 * All files are parsed first, because a sprite may use ids from its own file or from shared files,
 * whose names start with an underscore, in its folder or those above. Each sprite element is then
 * expanded to text, parsed again as a private copy, stripped of its data attributes and linked
 * with the definitions it needs. Any error travels up as an exception, and readSprites adds the
 * file's path to it.
 */
#include "art_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/gfx/baked_art.h"

namespace zelk::bake {
namespace {

namespace fs = std::filesystem;

// Keeps text nodes of pure white space, which pugixml drops by default and which can be visible
// between pieces of SVG text. Both parses use the same options, so the second loses nothing that
// the first kept.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;
constexpr float kMaxSpriteSide = 4096;

template <class Visit>
void forEachElement(pugi::xml_node element, const Visit& visit) {
    visit(element);
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) forEachElement(child, visit);
    }
}

// The raw format adds no indentation or line breaks, which would become text nodes when makeSprite
// parses the result again.
std::string toText(pugi::xml_node element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

// Drops empty parts: repeated separators count as one, and an empty text gives no parts at all.
std::vector<std::string> split(std::string text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(std::move(text));
    for (std::string part; std::getline(stream, part, separator);) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

// The nodes in byId are handles into document, so they are valid just as long as this object
// lives.
struct SvgFile {
    explicit SvgFile(fs::path file) : path(std::move(file)) {
        const pugi::xml_parse_result parsed = document.load_file(path.c_str(), kParseOptions);
        if (!parsed) {
            throw std::runtime_error(
                fmt::format("{}: {} at byte {}", path.string(), parsed.description(), parsed.offset));
        }
        forEachElement(root(), [this](pugi::xml_node element) {
            // emplace keeps the first element where an id occurs twice in a file.
            if (const pugi::xml_attribute id = element.attribute("id")) byId.emplace(id.value(), element);
        });
    }

    pugi::xml_node root() const { return document.document_element(); }
    bool isShared() const { return path.filename().string().starts_with('_'); }

    fs::path path;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node> byId;
};

// The files in which a sprite's references are looked up, nearest first.
using Scope = std::vector<const SvgFile*>;

// Climbs from the file's folder to the art folder, so the file must lie beneath it or the loop has
// no end. For a/b/x.svg the order is x.svg, then the shared files of a/b, of a, and of the art
// folder. The result points into files, which must outlive it.
Scope scopeOf(const SvgFile& file, const std::deque<SvgFile>& files, const fs::path& artFolder) {
    Scope scope{&file};
    for (fs::path folder = file.path.parent_path();; folder = folder.parent_path()) {
        for (const SvgFile& other : files) {
            if (other.isShared() && other.path.parent_path() == folder) scope.push_back(&other);
        }
        // Tested after the folder's files are gathered, so the art folder's own shared files are
        // included.
        if (fs::equivalent(folder, artFolder)) return scope;
    }
}

// Copies into a sprite whatever it refers to and does not hold, and so on for the copies.
class Linker {
public:
    Linker(pugi::xml_node sprite, const Scope& scope) : sprite_(sprite), scope_(scope) {}

    // The sprite is scanned first, so that ids it already holds are not copied in. Each copy is
    // scanned in turn and can add to wanted_. This ends even when a and b refer to each other,
    // because a copied element's id is in held_ by the time it is wanted again.
    void link() {
        scan(sprite_);
        pugi::xml_node defs = sprite_.prepend_child("defs");
        for (const SvgFile* file : scope_) {
            // Each copy goes to the front, so the nearest file's styles end up after those of
            // farther files and win between rules of equal weight. Scanning them also finds the
            // ids that their rules use.
            for (const pugi::xml_node style : file->root().children("style")) scan(sprite_.prepend_copy(style));
        }
        while (!wanted_.empty()) {
            const std::string id = wanted_.extract(wanted_.begin()).value();
            // Checked only now, because an id may have arrived meanwhile inside another copy, such
            // as a group that contains it.
            if (!held_.contains(id)) scan(defs.append_copy(find(id)));
        }
    }

private:
    pugi::xml_node find(const std::string& id) const {
        for (const SvgFile* file : scope_) {
            if (const auto found = file->byId.find(id); found != file->byId.end()) return found->second;
        }
        throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
    }

    void scan(pugi::xml_node subtree) {
        forEachElement(subtree, [this](pugi::xml_node element) {
            // The element's own text matters for style elements, whose rules can hold url(#id).
            scanUrls(element.child_value());
            for (const pugi::xml_attribute attribute : element.attributes()) {
                const std::string_view name = attribute.name();
                const std::string_view value = attribute.value();
                if (name == "id") held_.emplace(value);
                // Matches both href and xlink:href. A value without the leading # is not a
                // reference within the document and is left as it is.
                if (name.ends_with("href") && value.starts_with('#')) wanted_.emplace(value.substr(1));
                scanUrls(value);
            }
        });
    }

    void scanUrls(std::string_view text) {
        constexpr std::string_view kOpening = "url(#";
        // Cuts the text behind each match, so "url(#a) url(#b)" yields a and then b.
        for (size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening)) {
            text.remove_prefix(at + kOpening.size());
            wanted_.emplace(text.substr(0, text.find(')')));
        }
    }

    pugi::xml_node sprite_;
    const Scope& scope_;
    std::set<std::string> held_;
    std::set<std::string> wanted_;
};

// Takes commas and spaces alike: "8" gives 8 on all four sides, "4,8,4,8" is used as it stands,
// and an empty text gives zeros. The sprite's width and height must be set before the call, as the
// sides are checked against them.
std::array<float, 4> readSlice(const SpriteSource& sprite, std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::vector<float> sides;
    for (const std::string& side : split(text, ' ')) sides.push_back(std::stof(side));
    if (sides.empty()) return {};
    if (sides.size() == 1) sides.resize(4, sides[0]);
    if (sides.size() != 4) throw std::runtime_error("data-slice takes one number, or left, top, right and bottom");
    if (sides[0] + sides[2] > sprite.width || sides[1] + sides[3] > sprite.height) {
        throw std::runtime_error("data-slice is larger than the sprite");
    }
    return {sides[0], sides[1], sides[2], sides[3]};
}

void setDefault(pugi::xml_node element, const char* name, const std::string& value) {
    if (!element.attribute(name)) element.append_attribute(name) = value.c_str();
}

SpriteSource makeSprite(const std::string& svg, const Scope& scope, const fs::path& folder) {
    pugi::xml_document document;
    // The values of data-each are put in as raw text, so an escaped < in one arrives here as a
    // real one.
    if (!document.load_string(svg.c_str(), kParseOptions)) throw std::runtime_error("data-each breaks the XML");
    pugi::xml_node root = document.document_element();

    SpriteSource sprite;
    sprite.file = scope.front()->path;
    const std::string stem = sprite.file.stem().string();
    // For a file directly in the art folder the folder is ".", which normalising removes. In
    // chips/sheet.svg a data-name of Chip_5B gives chips/Chip_5B; without one the file's stem is
    // used.
    sprite.name = (folder / root.attribute("data-name").as_string(stem.c_str())).lexically_normal().generic_string();
    sprite.width = root.attribute("width").as_float();
    sprite.height = root.attribute("height").as_float();
    // A missing attribute reads as 0 and so fails here too.
    if (std::min(sprite.width, sprite.height) < 1 || std::max(sprite.width, sprite.height) > kMaxSpriteSide) {
        throw std::runtime_error(
            fmt::format("{} needs a width and a height from 1 to {}", sprite.name, kMaxSpriteSide));
    }
    sprite.slice = readSlice(sprite, root.attribute("data-slice").value());
    sprite.maxScale = root.attribute("data-max-scale").as_int(engine::baked::kScaleCount);
    sprite.batched = root.attribute("data-batched").as_bool();

    // Where a sheet shows the sprite, and what is said about it, must not change its pixels or their hash.
    for (const char* name : {"x", "y", "data-name", "data-each", "data-slice", "data-max-scale", "data-batched"}) {
        // Must follow the reads above. Every variant still carries the whole data-each list, so
        // without this a new row would change the hash of its siblings.
        root.remove_attribute(name);
    }
    // An element taken out of a sheet may have relied on the namespaces declared by its parent.
    setDefault(root, "xmlns", "http://www.w3.org/2000/svg");
    setDefault(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    // The viewBox maps the sprite's units onto the viewport, which has another size at other
    // scales.
    setDefault(root, "viewBox", fmt::format("0 0 {} {}", sprite.width, sprite.height));
    Linker(root, scope).link();
    sprite.svg = toText(root);
    return sprite;
}

// data-each="a,1 b,2" gives the element twice, with {0} and {1} replaced.
std::vector<std::string> expand(pugi::xml_node element) {
    const std::string pattern = toText(element);
    std::vector<std::string> variants;
    for (const std::string& row : split(element.attribute("data-each").value(), ' ')) {
        std::string& text = variants.emplace_back(pattern);
        int column = 0;
        for (const std::string& value : split(row, ',')) {
            const std::string mark = fmt::format("{{{}}}", column++);
            // Goes on behind the inserted value, so a value that contains its own mark does not
            // loop forever. A mark with no value in the row stays in the text.
            for (size_t at = text.find(mark); at != text.npos; at = text.find(mark, at + value.size())) {
                text.replace(at, mark.size(), value);
            }
        }
    }
    if (variants.empty()) variants.push_back(pattern);
    return variants;
}

// A file is a sheet if its root has direct svg children with a data-name; otherwise the whole file
// is one sprite.
std::vector<pugi::xml_node> spriteElements(const SvgFile& file) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : file.root().children("svg")) {
        if (child.attribute("data-name")) elements.push_back(child);
    }
    if (elements.empty()) elements.push_back(file.root());
    return elements;
}

std::deque<SvgFile> readFiles(const fs::path& artFolder) {
    // Directory order is unspecified; the set sorts the paths, so shared files in one folder are
    // always searched in the same order.
    std::set<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(artFolder)) {
        if (entry.path().extension() == ".svg") paths.insert(entry.path());
    }
    return {paths.begin(), paths.end()};
}

}  // namespace

std::vector<SpriteSource> readSprites(const fs::path& artFolder) {
    const std::deque<SvgFile> files = readFiles(artFolder);
    std::vector<SpriteSource> sprites;
    for (const SvgFile& file : files) {
        if (file.isShared()) continue;
        const Scope scope = scopeOf(file, files, artFolder);
        const fs::path folder = file.path.parent_path().lexically_relative(artFolder);
        try {
            for (const pugi::xml_node element : spriteElements(file)) {
                for (const std::string& svg : expand(element)) sprites.push_back(makeSprite(svg, scope, folder));
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file.path.string(), error.what()));
        }
    }

    // Sorting also puts equal names side by side, which the search for twins below relies on.
    std::ranges::sort(sprites, {}, &SpriteSource::name);
    if (const auto twin = std::ranges::adjacent_find(sprites, {}, &SpriteSource::name); twin != sprites.end()) {
        throw std::runtime_error(
            fmt::format("{} and {} both make {}", twin->file.string(), (twin + 1)->file.string(), twin->name));
    }
    return sprites;
}

}  // namespace zelk::bake
