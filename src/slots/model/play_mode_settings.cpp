/*
 * Loads and saves the settings as one JSON object: a load lays the file's values over the caller's
 * base record, and a save writes the whole record as text.
 */
#include "slots/model/play_mode_settings.h"

#include "platform/files.h"
#include "platform/json_record.h"
#include "platform/platform.h"

namespace zelk::slots {

std::optional<MyscrpitableObject> loadPlayMode(const std::filesystem::path& file, MyscrpitableObject base) {
    const auto text = platform::readFile(file);
    if (!text) return std::nullopt;
    const auto json = Json::parse(*text);
    // Valid JSON that is no object, such as [1], is refused too.
    if (!json || !json->isObject()) return std::nullopt;
    platform::readJson(*json, base);
    return base;
}

bool savePlayMode(const std::filesystem::path& file, const MyscrpitableObject& settings) {
    return platform::writeFile(file, platform::toJson(settings).dump());
}

std::filesystem::path playModePath() {
    return platform::dataFolder() / kPlayModeFile;
}

}  // namespace zelk::slots
