#pragma once

#include <map>
#include <string>
#include <string_view>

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
    static WebReply failure(int status);
};

std::string escapeHtml(std::string_view text);

}  // namespace zelk::practice
