/*
 * Reads a JSON file into an AppSettings and looks up single entries in it. AppSettings::load opens
 * and parses the file, read copies the fields, and a standard exception on the way is rethrown as
 * a std::runtime_error that begins with the file's path. The keys that read names are all
 * required, since json.at throws for a missing one; the defaults in the struct do not stand in for
 * them.
 */
#include "foundation/app_settings.h"

#include <fmt/format.h>

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/paths.h"
#include "platform/crypto.h"

namespace zelk {
namespace {

// The text has to match the enumerator's name exactly, including case: "Android" is found in
// RuntimePlatform, "android" throws.
template <class Enum>
Enum enumerator(const nlohmann::json& settings, const char* key) {
    const auto name = settings.at(key).get<std::string>();
    Enum value{};
    if (!boost::describe::enum_from_string(name.c_str(), value)) {
        throw std::runtime_error(fmt::format("\"{}\" is no {}", name, key));
    }
    return value;
}

AppSettings read(const nlohmann::json& json) {
    AppSettings settings;
    json.at("webServer").get_to(settings.webServer);
    json.at("developmentServers").get_to(settings.developmentServers);
    json.at("storePage").get_to(settings.storePage);
    json.at("argsKey").get_to(settings.argsKey);
    const auto iv = platform::hexDecode(json.at("argsIv").get<std::string>());
    // Sixteen bytes take 32 hexadecimal digits. Text that cannot be decoded fails in the same way
    // as a wrong length.
    if (!iv || iv->size() != 16) throw std::runtime_error("argsIv is no 16 bytes in hexadecimal");
    settings.argsIv = *iv;
    json.at("debugLog").get_to(settings.debugLog);
    settings.edition = enumerator<CLIENT_TYPE>(json, "edition");
    settings.platform = enumerator<RuntimePlatform>(json, "platform");
    settings.market = enumerator<OPEN_MARKET_TYPE>(json, "market");
    for (const auto& [name, value] : json.at("values").items()) settings.values[name] = value.get<std::string>();
    return settings;
}

}  // namespace

AppSettings AppSettings::load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be opened", file.string()));
    try {
        return read(nlohmann::json::parse(stream));
    } catch (const std::exception& fault) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), fault.what()));
    }
}

AppSettings AppSettings::loadBuiltIn() {
    return load(engine::contentPath("settings.json"));
}

std::string AppSettings::value(std::string_view name, CLIENT_TYPE forEdition) const {
    // For "supportMail" and CLIENT_TYPE::Pastrel this tries "supportMail.Pastrel" first, then
    // "supportMail".
    auto entry = values.find(fmt::format("{}.{}", name, boost::describe::enum_to_string(forEdition, "")));
    if (entry == values.end()) entry = values.find(name);
    return entry == values.end() ? std::string() : entry->second;
}

}  // namespace zelk
