/*
 * Loads every JSON file of a folder into one map from key to Korean and English text, and notes
 * keys that come up again. The shared table is built on first use; lookups after that only read
 * it.
 */
#include "foundation/strings/string_table.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace zelk {

StringTable::StringTable(const std::filesystem::path& folder) {
    // Directory order is unspecified; the sorted set fixes which file wins a repeated key.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") files.insert(entry.path());
    }
    for (const auto& file : files) read(file);
}

const StringTable& StringTable::shipped() {
    static const StringTable table(engine::contentPath("strings"));
    return table;
}

const StringTable::Row* StringTable::find(std::string_view key) const {
    const auto found = rows_.find(key);
    return found == rows_.end() ? nullptr : &found->second;
}

void StringTable::read(const std::filesystem::path& file) {
    try {
        const auto document = nlohmann::json::parse(std::ifstream(file));
        for (const auto& [key, columns] : document.items()) {
            // try_emplace leaves an existing row untouched. A missing column becomes an empty
            // text.
            const bool added = rows_.try_emplace(key, Row{columns.value("ko", ""), columns.value("en", "")}).second;
            if (!added) repeatedKeys_.push_back(key);
        }
    } catch (const nlohmann::json::exception& failure) {
        // Rows read before the failure stay, and the next file is still read.
        log::error("String table {}: {}", file.string(), failure.what());
    }
}

}  // namespace zelk
