#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/gfx/texture.h"

namespace zelk::platform {

// Downloads each picture once and hands all who ask the same texture. Over its size, it forgets those that were used
// longest ago; a widget that shows one keeps it alive.
class PictureCache : public engine::Object {
public:
    explicit PictureCache(size_t maxBytes = 96 << 20) : maxBytes_(maxBytes) {}

    // Calls back at once for a picture that it has. A failure gives an empty texture, and is tried again next time.
    void load(const std::string& url, std::function<void(const Texture&)> onLoaded);
    void clear();

private:
    struct Entry {
        std::string url;
        Texture texture;
    };

    Routine download(std::string url);
    void keep(const std::string& url, const Texture& texture);

    size_t maxBytes_;
    size_t bytes_ = 0;
    std::list<Entry> newestFirst_;
    std::map<std::string, std::vector<std::function<void(const Texture&)>>> waiting_;
};

PictureCache& pictureCache();

}  // namespace zelk::platform
