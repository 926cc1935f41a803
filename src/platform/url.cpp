/*
 * Escapes and unescapes text for addresses, and takes addresses apart with libcurl's URL
 * functions. The scheme is read by hand, so urlScheme and isWebUrl work without curl. urlHost and
 * resolveUrl go through parseUrl, which escapes the address before curl sees it, and pieceOf,
 * which copies one part out. Without curl, urlHost gives an empty string, and resolveUrl answers
 * only for links that carry their own scheme.
 */
#include "platform/url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/curl_library.h"

namespace zelk::platform {
namespace {

constexpr std::string_view kUnreserved = "-._~";
constexpr std::string_view kReserved = ":/?#[]@!$&'()*+,;=";

// The bound comes first so that std::isalnum, whose answer depends on the locale, is asked about
// ASCII only; bytes of UTF-8 sequences are always escaped.
bool isAlphanumeric(unsigned char byte) {
    return byte < 0x80 && std::isalnum(byte);
}

bool isOneOf(char character, std::string_view set) {
    return set.find(character) != std::string_view::npos;
}

// The index must lie inside the text. Both hex digits must be there too: "%41" counts at index 0
// because 0 + 2 < 3, while a trailing "%4" does not.
bool isEscapeAt(std::string_view text, size_t index) {
    return text[index] == '%' && index + 2 < text.size() &&
           std::isxdigit(static_cast<unsigned char>(text[index + 1])) &&
           std::isxdigit(static_cast<unsigned char>(text[index + 2]));
}

using CurlUrl = std::unique_ptr<CURLU, ZELK_LATE_DELETER(kCurl, curl_url_cleanup)>;

// Empty, as for an address that cannot be read, when there is no curl.
CurlUrl parseUrl(std::string_view url) try {
    startCurl();
    CurlUrl parsed(ZELK_LATE(kCurl, curl_url)());
    if (ZELK_LATE(kCurl, curl_url_set)(parsed.get(), CURLUPART_URL, escapeUrl(url).c_str(), 0) != CURLUE_OK)
        parsed.reset();
    return parsed;
} catch (const engine::LateLibrary::Missing&) {
    return {};
}

// A part that the address lacks makes curl return an error, which becomes an empty string, as does
// a null handle. With flags of 0 curl does not fill in a scheme's default port.
std::string pieceOf(const CurlUrl& url, CURLUPart piece) {
    char* text = nullptr;
    if (!url || ZELK_LATE(kCurl, curl_url_get)(url.get(), piece, &text, 0) != CURLUE_OK) return {};
    std::string copy = text;
    // curl allocates the text, so it goes back through curl_free, and only after it has been
    // copied.
    ZELK_LATE(kCurl, curl_free)(text);
    return copy;
}

}  // namespace

std::string percentEncode(std::string_view value) {
    std::string encoded;
    for (const char character : value) {
        if (isAlphanumeric(character) || isOneOf(character, kUnreserved)) {
            encoded += character;
        } else {
            // The cast keeps a byte above 0x7F from being formatted as a negative number. "é" in
            // UTF-8 becomes "%C3%A9", and a blank becomes "%20", not "+".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view value) {
    std::string decoded;
    for (size_t index = 0; index < value.size(); ++index) {
        if (isEscapeAt(value, index)) {
            decoded += static_cast<char>(std::stoi(std::string(value.substr(index + 1, 2)), nullptr, 16));
            // Skips the two hex digits; the loop's own step passes the "%". For "%41" the digits
            // give 65, which is "A".
            index += 2;
        } else {
            decoded += value[index] == '+' ? ' ' : value[index];
        }
    }
    return decoded;
}

std::string escapeUrl(std::string_view url) {
    std::string escaped;
    for (size_t index = 0; index < url.size(); ++index) {
        // "%" is not in kReserved, so one that starts no escape is itself escaped: "50%" becomes
        // "50%25", while "%20" stays and is not escaped twice.
        if (isOneOf(url[index], kReserved) || isEscapeAt(url, index)) {
            escaped += url[index];
        } else {
            escaped += percentEncode(url.substr(index, 1));
        }
    }
    return escaped;
}

std::string urlScheme(std::string_view url) {
    const size_t colon = url.find(':');
    // An empty address has no colon, so the test stops before it reads url[0].
    if (colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(url[0]))) return {};
    std::string scheme;
    for (const char character : url.substr(0, colon)) {
        // A character that no scheme may hold means the colon belongs to something later:
        // "page/a:b" has no scheme because of the slash.
        if (!isAlphanumeric(character) && !isOneOf(character, "+-.")) return {};
        scheme += static_cast<char>(std::tolower(character));
    }
    return scheme;
}

std::string urlHost(std::string_view url) {
    const CurlUrl parsed = parseUrl(url);
    const std::string port = pieceOf(parsed, CURLUPART_PORT);
    return pieceOf(parsed, CURLUPART_HOST) + (port.empty() ? "" : ":" + port);
}

bool isWebUrl(std::string_view url) {
    const std::string scheme = urlScheme(url);
    return scheme == "http" || scheme == "https";
}

std::optional<std::string> resolveUrl(std::string_view base, std::string_view link) {
    // A link with its own scheme is returned as it stands, neither escaped nor parsed, so it does
    // not need a readable base.
    if (!urlScheme(link).empty()) return std::string(link);
    const CurlUrl parsed = parseUrl(base);
    if (!parsed) return std::nullopt;
    // Setting a URL on a handle that already holds one makes curl resolve it against the first. An
    // empty link skips this and gives the base address itself.
    if (!link.empty() &&
        ZELK_LATE(kCurl, curl_url_set)(parsed.get(), CURLUPART_URL, escapeUrl(link).c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    return pieceOf(parsed, CURLUPART_URL);
}

}  // namespace zelk::platform
