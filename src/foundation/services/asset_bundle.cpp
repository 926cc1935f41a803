/*
 * Converts a bundle of named assets to and from JSON, with the bytes as base64 text, since raw
 * bytes need not be valid in a JSON string.
 */
#include "foundation/services/asset_bundle.h"

#include "platform/crypto.h"
#include "platform/json.h"

namespace zelk {

std::optional<AssetBundle> AssetBundle::decode(std::string_view bytes) {
    // Unparsable input becomes an empty Json, which the next check rejects.
    const Json file = Json::parse(bytes).value_or(Json{});
    if (!file["assets"].isObject()) return std::nullopt;
    AssetBundle bundle;
    for (const auto& [name, text] : file["assets"].members()) {
        auto asset = text.isString() ? platform::base64Decode(text.toText()) : std::nullopt;
        // One unreadable asset rejects the whole bundle, so callers never get a partial one.
        if (!asset) return std::nullopt;
        bundle.assets[name] = std::move(*asset);
    }
    return bundle;
}

std::string AssetBundle::encode() const {
    Json encoded = Json::object();
    for (const auto& [name, asset] : assets) encoded.set(name, platform::base64Encode(asset));
    return Json::object().set("assets", std::move(encoded)).dump();
}

}  // namespace zelk
