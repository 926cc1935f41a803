/*
 * Keeps uploaded PNG pictures and serves paths ending in .png, painting one where nothing was
 * uploaded. An upload is checked, written to its file if a data folder is set, and then put in
 * cache_ under its path. A download looks for that path in cache_, then in the file, then has it
 * painted, so both sides must arrive at the same path text.
 */
#include "practice_server/web/pictures.h"

#include <fmt/format.h>

#include "platform/crypto.h"
#include "platform/files.h"
#include "practice_server/web/painter.h"

namespace zelk::practice {
namespace {

constexpr std::string_view kPhotoFolder = "/UploadUserPhotos/";
constexpr std::string_view kMascotFolder = "/UploadUserPhotos/ondra/";
constexpr std::string_view kMarkFolder = "/UploadFamilyMarks/";
constexpr std::string_view kExtension = ".png";
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

std::string paint(const std::string& path) {
    // The mascot folder lies inside the photo folder, so it is tested first; otherwise its
    // pictures would come out as portraits.
    if (path.starts_with(kMascotFolder)) return paintMascot(path);
    if (path.starts_with(kPhotoFolder)) return paintPortrait(path);
    if (path.starts_with(kMarkFolder)) return paintEmblem(path);
    return paintBanner(path);
}

}  // namespace

Pictures::Pictures(Server& server) : server_(server) {
    WebServer& web = server.web();
    web.on("/UploadFunction/upload_profile.php", [this](const WebRequest& request) {
        return upload(request, fmt::format("{}{}/", kPhotoFolder, request.number("foldername")));
    });
    web.on("/UploadFunction/upload_family_mark.php",
           [this](const WebRequest& request) { return upload(request, std::string(kMarkFolder)); });
    web.on("/", [this](const WebRequest& request) { return download(request.path); });
}

WebReply Pictures::upload(const WebRequest& request, const std::string& folder) {
    const std::string name = request.field("filename");
    std::string picture = request.field("fileUpload");
    if (name.empty() || !picture.starts_with(kPngSignature)) return WebReply::failure(kBadRequest);

    // With folder number 12 and the name face, the path is /UploadUserPhotos/12/face.png, which is
    // what a download must ask for.
    const std::string path = fmt::format("{}{}{}", folder, name, kExtension);
    const auto file = fileOf(path);
    // Written before it is cached, so a failed write leaves the earlier picture in cache_.
    if (!file.empty() && !platform::writeFile(file, picture)) return WebReply::failure(kServerError);
    cache_[path] = std::move(picture);
    return {};
}

WebReply Pictures::download(const std::string& path) {
    if (!path.ends_with(kExtension)) return WebReply::failure(kNotFound);
    // The lookup adds an empty entry for a new path, and the steps below fill it in place, so the
    // next request skips both the file and the painter.
    std::string& picture = cache_[path];
    if (picture.empty()) picture = platform::readFile(fileOf(path)).value_or("");
    if (picture.empty()) picture = paint(path);
    return WebReply::png(picture);
}

// Named by a digest, so that nothing a client sends chooses where a file goes. Empty when nothing is kept.
std::filesystem::path Pictures::fileOf(const std::string& path) const {
    const auto& dataDir = server_.options().dataDir;
    if (dataDir.empty()) return {};
    return dataDir / "pictures" / (platform::hexEncode(platform::sha256(path)) + std::string(kExtension));
}

void installPictures(Server& server) {
    server.domain<Pictures>();
}

}  // namespace zelk::practice
