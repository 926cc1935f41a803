#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelk::platform {

// What the browser view shows of an HTML page: its text, pictures and links, top to bottom. No scripts, styles or
// forms.
struct WebPage {
    enum class Kind { Title, Heading, Paragraph, ListItem, Rule, Picture, Link };

    struct Block {
        Kind kind = Kind::Paragraph;
        std::string text;
        // Absolute addresses: where a link or a linked picture leads, and where a picture comes from.
        std::string link;
        std::string source;

        bool operator==(const Block&) const = default;
    };

    // Takes any bytes. They are UTF-8 unless the content type or the page names another character set.
    static WebPage parse(std::string_view html, std::string_view url, std::string_view contentType = {});

    std::string title;
    std::vector<Block> blocks;
};

}  // namespace zelk::platform
