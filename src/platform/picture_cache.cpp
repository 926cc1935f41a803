/*
 * Answers from a list ordered by last use, or downloads the picture and answers everyone who asked
 * meanwhile. Callers for one address share an entry in the waiting map, which exists only while
 * its download runs.
 */
#include "platform/picture_cache.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "platform/http.h"

namespace zelk::platform {
namespace {

size_t bytesOf(const Texture& texture) {
    constexpr size_t kBytesPerPixel = 4;
    return static_cast<size_t>(texture.size().x) * static_cast<size_t>(texture.size().y) * kBytesPerPixel;
}

}  // namespace

void PictureCache::load(const std::string& url, std::function<void(const Texture&)> onLoaded) {
    if (const auto found = std::ranges::find(newestFirst_, url, &Entry::url); found != newestFirst_.end()) {
        newestFirst_.splice(newestFirst_.begin(), newestFirst_, found);
        // The callback gets its own copy of the handle, as it may clear the cache and destroy the
        // entry.
        onLoaded(Texture(found->texture));
        return;
    }
    auto& callbacks = waiting_[url];
    callbacks.push_back(std::move(onLoaded));
    if (callbacks.size() == 1) engine::startRoutine(*this, download(url));
}

void PictureCache::clear() {
    newestFirst_.clear();
    bytes_ = 0;
}

Routine PictureCache::download(std::string url) {
    const auto response = co_await http::get(url);
    const Texture texture = response.ok() ? Texture::decode(response.body) : Texture();
    if (texture) keep(url, texture);
    // Taken out before the calls, so that a callback asking for the same address again starts a
    // new download.
    const auto callbacks = std::move(waiting_.extract(url).mapped());
    for (const auto& callback : callbacks) engine::guarded("picture cache", [&] { callback(texture); });
}

void PictureCache::keep(const std::string& url, const Texture& texture) {
    newestFirst_.push_front({url, texture});
    bytes_ += bytesOf(texture);
    // A picture larger than the limit evicts everything, itself included; the waiting callbacks
    // still receive it.
    while (bytes_ > maxBytes_) {
        bytes_ -= bytesOf(newestFirst_.back().texture);
        newestFirst_.pop_back();
    }
}

}  // namespace zelk::platform
