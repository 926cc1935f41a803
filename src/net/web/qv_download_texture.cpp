/*
 * Loads the picture at url into the node's widget, either with a download routine of its own or
 * through the shared picture cache. Both ways first give up the earlier request and end in show,
 * which sets texture, scale and height. The node must hold a ui::Picture; only setColor does
 * without one.
 */
#include "net/web/qv_download_texture.h"

#include <cmath>

#include "platform/http.h"
#include "platform/picture_cache.h"
#include "ui/picture.h"

namespace zelk {

void QvDownLoadTexture::DrawPhoto(bool bHeight) {
    if (url.empty()) return;
    abandonRequest();
    if (node().activeInHierarchy()) startRoutine(download(url, bHeight));
}

void QvDownLoadTexture::DrawPhoto_LocalCache(bool bHeight) {
    if (url.empty()) return;
    abandonRequest();
    bHeight_ = bHeight;
    // The callback carries the number of its request. If request 4 is still open when another draw
    // makes it 5, the answer to 4 is ignored.
    platform::pictureCache().load(url, whileAlive(*this, [this, request = request_](const Texture& picture) {
                                      if (request == request_) OnLoaded_Texture2D(picture);
                                  }));
}

void QvDownLoadTexture::OnLoaded_Texture2D(const Texture& pTexture2D) {
    // A picture handed in directly also ends a running download, which would otherwise replace it
    // later.
    abandonRequest();
    show(pTexture2D, bHeight_);
}

void QvDownLoadTexture::RemovePhoto() {
    abandonRequest();
    url.clear();
    mTex = {};
    widget().setTexture({});
    node().setScale(TextureScale);
}

void QvDownLoadTexture::setColor(Color color) {
    if (const auto picture = node().get<ui::Picture>()) picture->setColor(color);
}

ui::Picture& QvDownLoadTexture::widget() const {
    return *node().get<ui::Picture>();
}

// The address is a copy, because url may change or be cleared during the wait.
Routine QvDownLoadTexture::download(std::string address, bool bHeight) {
    const auto response = co_await http::get(address);
    // The callbacks run as copies, because one may replace itself.
    if (!response.ok()) {
        if (const auto failed = onDownLoadError_) failed();
        co_return;
    }
    show(Texture::decode(response.body), bHeight);
    // Runs only when show has stored a picture, so an empty decoding result does not count as
    // loaded.
    if (const auto shown = onDownLoad_; shown && mTex) shown();
}

void QvDownLoadTexture::show(const Texture& picture, bool fitHeight) {
    mTex = picture;
    if (!picture) return;
    widget().setTexture(picture);
    node().setScale(TextureScale);
    // The width stays and the height follows, cut to a whole number: width 100 and a picture of
    // 300 by 200 give 66.
    if (fitHeight) widget().setHeight(std::trunc(widget().width() / picture.size().x * picture.size().y));
}

void QvDownLoadTexture::abandonRequest() {
    // Stopping the routines ends a download but not a cache load, which the new number makes stale
    // instead.
    ++request_;
    stopAllRoutines();
}

}  // namespace zelk
