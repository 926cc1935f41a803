#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelk::platform {

// For one value inside an address or a form: everything but letters, digits and "-._~" is escaped.
std::string percentEncode(std::string_view value);
// Also reads "+" as a blank. A broken escape stays as it is.
std::string percentDecode(std::string_view value);
// For a whole address: reserved characters and existing escapes stay, what no URI may hold is escaped.
std::string escapeUrl(std::string_view url);

// In lower case; empty when the address has none.
std::string urlScheme(std::string_view url);
// "host" or "host:port"; empty when the address has none.
std::string urlHost(std::string_view url);
bool isWebUrl(std::string_view url);
// The absolute address of a link on the page at `base`.
std::optional<std::string> resolveUrl(std::string_view base, std::string_view link);

}  // namespace zelk::platform
