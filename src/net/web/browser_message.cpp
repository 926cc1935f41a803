/*
 * Takes a web page's message apart into scheme, path and decoded arguments, by cutting it in turn
 * at "://", "?", "&" and "=".
 */
#include "net/web/browser_message.h"

#include <vector>

#include "engine/core/log.h"
#include "platform/url.h"

namespace zelk {
namespace {

// Never empty: an empty text is one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // The separator must not be empty: it would be found at 0 each time and the loop would never
    // end.
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace

BrowserMessage::BrowserMessage(const std::string& message) {
    const auto pieces = split(message, "://");
    if (pieces.size() < 2) {
        log::warning("Cannot parse the page's message: {}", message);
        return;
    }
    rawMessage = message;
    scheme = pieces.front();

    std::string rest;
    for (size_t index = 1; index < pieces.size(); ++index) rest += pieces[index];
    const auto pathAndQuery = split(rest, "?");
    // "shop//" becomes "shop". A path of slashes alone becomes empty, because npos + 1 wraps to 0.
    path = pathAndQuery[0].substr(0, pathAndQuery[0].find_last_not_of('/') + 1);
    if (pathAndQuery.size() < 2) return;

    for (const std::string& argument : split(pathAndQuery[1], "&")) {
        const auto keyAndValue = split(argument, "=");
        // Decoded only after the cuts, so an encoded "&" or "=" stays inside its value. A piece
        // without "=" is skipped, and a repeated key keeps its last value: "a=1&b&a=2" gives only
        // a=2.
        if (keyAndValue.size() >= 2) args[keyAndValue[0]] = platform::percentDecode(keyAndValue[1]);
    }
}

}  // namespace zelk
