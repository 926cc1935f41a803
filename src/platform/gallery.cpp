/*
 * Lists the pictures in one folder and saves new ones there as PNG files. The constructor settles
 * the folder, and both listing and saving start from it. Saving leaves the making of folders and
 * the replacing of files to writeFile.
 */
#include "platform/gallery.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>

#include "platform/files.h"

namespace zelk::platform {
namespace {

namespace fs = std::filesystem;

// Keeps the picker quick to open on a folder that holds a lifetime of photos.
constexpr int kMaxEntriesLookedAt = 5000;

fs::path desktopPictures() {
    const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    const fs::path home = g_get_home_dir();
    // GLib may report no picture folder, or the home folder itself; both lead to "Pictures" under
    // home, so that the whole home folder is not searched.
    return folder && folder != home ? fs::path(folder) : home / "Pictures";
}

bool isPicture(const fs::path& file) {
    std::string extension = file.extension().string();
    std::ranges::transform(extension, extension.begin(), g_ascii_tolower);
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

}  // namespace

Gallery::Gallery(const fs::path& dataFolder, bool useDesktop)
    : folder_(useDesktop ? desktopPictures() : dataFolder / "Pictures") {}

std::vector<fs::path> Gallery::pictures() const {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder_, fs::directory_options::skip_permission_denied, error);
    // The limit counts each entry visited, hidden ones and other files included, not just
    // pictures.
    for (int seen = 0; entry != end(entry) && seen < kMaxEntriesLookedAt; entry.increment(error), ++seen) {
        const bool hidden = entry->path().filename().string().starts_with('.');
        // Entries directly in the folder have depth 0. So "trip/a.jpg" is found, but
        // "trip/day/a.jpg" is not.
        if (hidden || entry.depth() > 0) entry.disable_recursion_pending();
        if (hidden || !isPicture(entry->path()) || !entry->is_regular_file(error)) continue;
        found.emplace_back(entry->last_write_time(error), entry->path());
    }
    // Pairs compare by time first; the path settles equal times.
    std::ranges::sort(found, std::greater());

    std::vector<fs::path> files;
    for (auto& [time, file] : found) files.push_back(std::move(file));
    return files;
}

std::optional<fs::path> Gallery::save(const std::string& fileName, const engine::Image& image,
                                      const std::string& album) const {
    if (!isPlainFileName(fileName) || (!album.empty() && !isPlainFileName(album))) return std::nullopt;
    const fs::path folder = folder_ / album;
    const fs::path name = fileName;
    fs::path file = folder / name;
    std::error_code error;
    // When "cat.png" is taken, "cat (2).png" is tried, then "cat (3).png". Each name is built from
    // the requested one, so the numbers do not pile up.
    for (int copy = 2; fs::exists(file, error); ++copy) {
        file = folder / fmt::format("{} ({}){}", name.stem().string(), copy, name.extension().string());
    }
    if (!writeFile(file, engine::encodePng(image))) return std::nullopt;
    return file;
}

}  // namespace zelk::platform
