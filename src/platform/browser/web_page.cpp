#include "platform/browser/web_page.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/core/late_library.h"
#include "platform/url.h"
#include "ui/text/trimmed.h"
#include "ui/text/utf16.h"

namespace zelk::platform {
namespace {

// Each block becomes a widget, so a page must not choose their number or their size.
constexpr size_t kMaxBlocks = 500;
constexpr int kMaxBlockLength = 3000;
constexpr int kMaxTitleLength = 200;
constexpr size_t kMaxAddressBytes = 8192;
constexpr engine::LateLibrary kHtml("libxml2.so.2");

using Kind = WebPage::Kind;

std::string_view textOf(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string attribute(const xmlNode* element, std::string_view name) {
    for (const xmlAttr* entry = element->properties; entry; entry = entry->next) {
        if (textOf(entry->name) == name && entry->children) return std::string(textOf(entry->children->content));
    }
    return {};
}

bool isOneOf(std::string_view tag, std::initializer_list<std::string_view> tags) {
    return std::ranges::find(tags, tag) != tags.end();
}

// Walks a document and cuts its text into blocks.
class PageReader {
public:
    explicit PageReader(std::string_view url) : url_(url) {}

    WebPage read(const xmlNode* root) {
        if (root) visit(root);
        endBlock();
        return std::move(page_);
    }

private:
    void visit(const xmlNode* node) {
        if (node->type == XML_TEXT_NODE) addText(textOf(node->content));
        if (node->type != XML_ELEMENT_NODE) return;

        const std::string_view tag = textOf(node->name);
        if (isOneOf(tag, {"script", "style", "template", "select", "textarea"})) return;
        if (tag == "title") {
            if (node->children)
                page_.title = ui::utf16Prefix(ui::trimmed(textOf(node->children->content)), kMaxTitleLength);
        } else if (tag == "br") {
            text_ += '\n';
        } else if (tag == "hr") {
            endBlock();
            add({Kind::Rule});
        } else if (tag == "img") {
            endBlock();
            add({Kind::Picture, attribute(node, "alt"), link_, address(attribute(node, "src"))});
        } else if (tag == "a") {
            visitLink(node);
        } else if (const auto kind = kindOf(tag)) {
            visitBlock(node, *kind);
        } else {
            visitChildren(node);
            if (tag == "td" || tag == "th") text_ += "    ";
        }
    }

    std::optional<Kind> kindOf(std::string_view tag) const {
        if (tag == "h1") return Kind::Title;
        if (isOneOf(tag, {"h2", "h3", "h4", "h5", "h6"})) return Kind::Heading;
        if (tag == "li") return Kind::ListItem;
        if (isOneOf(tag,
                    {"p", "div", "tr", "dt", "dd", "pre", "blockquote", "section", "article", "header", "footer"})) {
            return kind_;
        }
        return std::nullopt;
    }

    void visitChildren(const xmlNode* element) {
        for (const xmlNode* child = element->children; child; child = child->next) visit(child);
    }

    void visitBlock(const xmlNode* element, Kind kind) {
        endBlock();
        const Kind outer = std::exchange(kind_, kind);
        visitChildren(element);
        endBlock();
        kind_ = outer;
    }

    void visitLink(const xmlNode* element) {
        link_ = address(attribute(element, "href"));
        linkText_.clear();
        visitChildren(element);
        if (!link_.empty() && !ui::trimmed(linkText_).empty())
            links_.push_back({Kind::Link, ui::trimmed(linkText_), link_});
        link_.clear();
    }

    std::string address(const std::string& reference) const {
        const std::string target = ui::trimmed(reference);
        if (target.size() > kMaxAddressBytes) return {};
        if (target.empty() || target.starts_with('#') || urlScheme(target) == "javascript") return {};
        return resolveUrl(url_, target).value_or("");
    }

    void addText(std::string_view text) {
        appendCollapsed(text_, text);
        if (!link_.empty()) appendCollapsed(linkText_, text);
        hasProse_ |= link_.empty() && text.find_first_not_of(ui::kBlanks) != std::string_view::npos;
    }

    static void appendCollapsed(std::string& to, std::string_view text) {
        for (const char character : text) {
            if (ui::kBlanks.find(character) == std::string_view::npos) {
                to += character;
            } else if (!to.empty() && to.back() != ' ' && to.back() != '\n') {
                to += ' ';
            }
        }
    }

    // Links follow their paragraph as buttons; a paragraph of nothing but links is only the buttons.
    void endBlock() {
        if (std::exchange(hasProse_, false)) add({kind_, ui::trimmed(text_)});
        text_.clear();
        for (WebPage::Block& link : std::exchange(links_, {})) add(std::move(link));
    }

    void add(WebPage::Block block) {
        block.text = std::string(ui::utf16Prefix(block.text, kMaxBlockLength));
        if (page_.blocks.size() < kMaxBlocks) page_.blocks.push_back(std::move(block));
    }

    std::string_view url_;
    WebPage page_;
    Kind kind_ = Kind::Paragraph;
    std::string text_;
    bool hasProse_ = false;
    std::string link_;
    std::string linkText_;
    std::vector<WebPage::Block> links_;
};

// The name after the first "charset=".
std::string characterSetIn(std::string_view text) {
    constexpr std::string_view kMarker = "charset=";
    const size_t start = text.find(kMarker);
    if (start == std::string_view::npos) return {};
    text.remove_prefix(start + kMarker.size());
    if (text.starts_with('"') || text.starts_with('\'')) text.remove_prefix(1);
    return std::string(text.substr(0, text.find_first_of("\"'; />")));
}

}  // namespace

WebPage WebPage::parse(std::string_view html, std::string_view url, std::string_view contentType) {
    constexpr size_t kHeadBytes = 1024;
    std::string characterSet = characterSetIn(contentType);
    if (characterSet.empty()) characterSet = characterSetIn(html.substr(0, kHeadBytes));
    if (characterSet.empty()) characterSet = "UTF-8";

    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        ZELK_LATE(kHtml, htmlReadMemory)(
            html.data(), static_cast<int>(html.size()), nullptr, characterSet.c_str(),
            HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_IGNORE_ENC),
        ZELK_LATE(kHtml, xmlFreeDoc));
    return PageReader(url).read(ZELK_LATE(kHtml, xmlDocGetRootElement)(document.get()));
}

}  // namespace zelk::platform
