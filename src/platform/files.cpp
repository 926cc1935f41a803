/*
 * Reads whole files and replaces them by way of a temporary file beside the target. Both write
 * functions meet in tryWriteFile, which makes the folder, lets replaceFile do the work and sorts
 * the error into a full disk or anything else. The suffix of the temporary files is what
 * removeUnfinishedWrites later looks for.
 */
#include "platform/files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"

namespace zelk::platform {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxFileNameLength = 200;
constexpr std::string_view kUnfinishedSuffix = ".unfinished";

// One write may take only part of the bytes: if 4 of 10 are taken, the loop goes on with the other
// 6. An interrupted call is repeated.
bool writeAndSync(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        bytes.remove_prefix(written);
    }
    return ::fsync(file) == 0;
}

std::error_code replaceFile(const fs::path& path, std::string_view bytes) {
    // The temporary file lies in the target's folder because a rename cannot cross file systems.
    std::string temporary = path.string() + ".XXXXXX" + std::string(kUnfinishedSuffix);
    const int file = ::mkstemps(temporary.data(), kUnfinishedSuffix.size());
    if (file < 0) return {errno, std::generic_category()};

    const bool saved = writeAndSync(file, bytes) && ::rename(temporary.c_str(), path.c_str()) == 0;
    // The error is picked up before close and unlink, which may overwrite errno.
    const std::error_code error(saved ? 0 : errno, std::generic_category());
    ::close(file);
    if (!saved) ::unlink(temporary.c_str());
    return error;
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path, size_t maxBytes) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // The size is checked before any memory is set aside for the content.
    if (error || size > maxBytes) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool writeFile(const fs::path& path, std::string_view bytes) {
    return tryWriteFile(path, bytes) == WriteResult::Written;
}

WriteResult tryWriteFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    // A bare file name has no parent, and there is no folder to make for it.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (!error) error = replaceFile(path, bytes);
    if (!error) return WriteResult::Written;

    log::warning("Cannot write {}: {}", path.string(), error.message());
    const bool full = error.value() == ENOSPC || error.value() == EDQUOT || error.value() == EFBIG;
    return full ? WriteResult::DiskFull : WriteResult::NotWritable;
}

void removeUnfinishedWrites(const fs::path& folder) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == kUnfinishedSuffix) fs::remove(entry.path(), ignored);
    }
}

void keepAside(const fs::path& path) {
    const std::string aside = path.string() + ".damaged";
    std::error_code error;
    // An earlier ".damaged" file of the same name is replaced.
    fs::rename(path, aside, error);
    log::warning("{} is damaged; {}", path.string(), error ? error.message() : "kept as " + aside);
}

bool isPlainFileName(std::string_view name) {
    // Bytes are compared as unsigned, or those of UTF-8 letters could be negative and pass for
    // control characters.
    const auto isForbidden = [](unsigned char byte) {
        return byte < ' ' || byte == '/' || byte == '\\' || byte == ':';
    };
    return !name.empty() && name.size() <= kMaxFileNameLength && name.front() != '.' &&
           std::ranges::none_of(name, isForbidden);
}

fs::path defaultDataFolder(std::string_view application) {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && fs::path(data).is_absolute()) return fs::path(data) / application;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / application;
}

}  // namespace zelk::platform
