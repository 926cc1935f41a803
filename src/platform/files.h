#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace zelk::platform {

// Empty when the file is missing, unreadable or larger than the limit.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    size_t maxBytes = std::numeric_limits<size_t>::max());

// Write, sync, rename: a crash leaves the old file or the new one, never half of either. Makes missing folders; only
// the owner can read the file. A failure is logged.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);

enum class WriteResult { Written, DiskFull, NotWritable };
// The same, for a caller that tells the player why.
WriteResult tryWriteFile(const std::filesystem::path& path, std::string_view bytes);

// Deletes what writes in that folder left behind when their process was killed.
void removeUnfinishedWrites(const std::filesystem::path& folder);

// Renames an unreadable file to "<name>.damaged", so that the next save does not destroy what is left of it.
void keepAside(const std::filesystem::path& path);

// Whether a name from outside names a file in a folder and nothing else: no separators, no leading dot.
bool isPlainFileName(std::string_view name);

// $XDG_DATA_HOME/<application>, by default under ~/.local/share.
std::filesystem::path defaultDataFolder(std::string_view application);

}  // namespace zelk::platform
