#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelk {

// The family's addresses come from the server. Only a whole http or https address, with no blank or control
// character, is handed to the browser or the picture loader; anything else reads as empty.
std::string familyWebAddress(std::string_view url);

// The picture of a family's mark, empty when the server's prefix is no web address.
std::string FamilyMarkURL(int64_t familyId);

// The help page at `page`, in the language the server was told; empty when it is off or no web address.
std::string FamilyHelpURL(int page);

}  // namespace zelk
