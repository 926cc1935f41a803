/*
 * Reads fields out of a web request and builds the replies that handlers return: JSON, a picture,
 * a small HTML page or a bare status.
 */
#include "practice_server/core/web_message.h"

#include <fmt/format.h>

namespace zelk::practice {

std::string WebRequest::field(std::string_view name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

int64_t WebRequest::number(std::string_view name, int64_t fallback) const {
    return Json(field(name)).toInt64(fallback);
}

WebReply WebReply::json(const Json& value) {
    return {.body = value.dump(), .contentType = "application/json"};
}

WebReply WebReply::png(std::string bytes) {
    return {.body = std::move(bytes), .contentType = "image/png"};
}

WebReply WebReply::page(const WebRequest& request, std::pair<std::string_view, std::string_view> koreanPage,
                        std::pair<std::string_view, std::string_view> englishPage) {
    // The pairs hold views, so their texts must last until the page is formatted. That happens
    // before this returns, so temporaries in the caller's argument list will do.
    const auto& [title, content] = request.korean ? koreanPage : englishPage;
    return page(title, content);
}

WebReply WebReply::page(std::string_view title, std::string_view content) {
    constexpr std::string_view kPage =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"/><title>{0}</title></head>"
        "<body><h1>{0}</h1>{1}</body></html>";
    // Only the title is escaped. The content goes in as it stands, so a caller that puts plain
    // text there passes it through escapeHtml first.
    return {.body = fmt::format(kPage, escapeHtml(title), content), .contentType = "text/html; charset=utf-8"};
}

WebReply WebReply::failure(int status) {
    return {.status = status};
}

std::string escapeHtml(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        // One pass over the source, so the ampersands that the replacements bring in are not
        // escaped again.
        switch (character) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += character;
        }
    }
    return escaped;
}

}  // namespace zelk::practice
