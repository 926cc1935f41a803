/*
 * Sends a picture to the web server as a PNG inside a form and tells the caller whether the
 * request went through. Both public routines build the same form and differ only in the endpoint;
 * upload() does the waiting and reports the outcome.
 */
#include "engine/core/log.h"
#include "engine/gfx/texture.h"
#include "foundation/const_values.h"
#include "net/web/www_manager.h"

namespace zelk {
namespace {

http::Form uploadForm(const std::string& filename, int foldername, const Texture& picture) {
    return http::Form()
        .add("action", "Upload Image")
        .add("filename", filename)
        .add("foldername", foldername)
        .addFile("fileUpload", engine::encodePng(picture.image()), filename, "image/png")
        .append(WWWManager::clientFields())
        .append(WWWManager::systemFields());
}

// Parameters are taken by value so that they live in the coroutine's frame across the wait.
Routine upload(std::string endpoint, http::Form form, WWWManager::UploadCallback callback) {
    const auto response = co_await http::post(ConstValues::WebServerIP_ + endpoint, std::move(form));
    if (!response.ok()) log::warning("The upload failed: {}", response.error);
    // Success is judged by the response's status alone, as the body is not read. The callback may
    // be empty.
    if (callback) callback(response.ok());
}

}  // namespace

Routine WWWManager::Upload_Photo(std::string filename, int foldername, Texture inTexture, UploadCallback callback) {
    log::info("Upload_Photo");
    http::Form form = uploadForm(filename, foldername, inTexture);
    log::info("step 4");
    co_await upload("/UploadFunction/upload_profile.php", std::move(form), std::move(callback));
}

Routine WWWManager::Upload_FamilyMark(std::string filename, int foldername, Texture inTexture,
                                      UploadCallback callback) {
    log::info("Upload_FamilyMark");
    co_await upload("/UploadFunction/upload_family_mark.php", uploadForm(filename, foldername, inTexture),
                    std::move(callback));
}

}  // namespace zelk
