#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zelk {

// Named files that are downloaded as one. As a file it is JSON: {"assets": {"<name>": "<Base64>"}}.
struct AssetBundle {
    static std::optional<AssetBundle> decode(std::string_view bytes);
    std::string encode() const;

    std::map<std::string, std::string> assets;
};

}  // namespace zelk
