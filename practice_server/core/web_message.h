#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/json.h"

namespace zelk::practice {

struct WebRequest {
    // Decoded, and without the query.
    std::string path;
    // From the query and from the form; an uploaded file is a field too.
    std::map<std::string, std::string, std::less<>> fields;
    std::string body;
    // The decrypted `Args` field; null when there is none, or it does not open.
    Json args;
    // From the Accept-Language header: true when the reader asks for Korean first.
    bool korean = false;

    // Empty, or the fallback, for a field that is missing.
    std::string field(std::string_view name) const;
    int64_t number(std::string_view name, int64_t fallback = 0) const;
};

struct WebReply {
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    int status = 200;
    // Seconds of the server's clock for which it is held back.
    double delay = 0;

    static WebReply json(const Json& value);
    static WebReply png(std::string bytes);
    // A simple page for the in-app browser. The title is text, the content is HTML.
    static WebReply page(std::string_view title, std::string_view content);
    // The same page in the reader's language: Korean, or else English.
    static WebReply page(const WebRequest& request, std::pair<std::string_view, std::string_view> koreanPage,
                         std::pair<std::string_view, std::string_view> englishPage);
    static WebReply failure(int status);
};

std::string escapeHtml(std::string_view text);

}  // namespace zelk::practice
