#pragma once

#include <map>
#include <string>

#include "practice_server/core/server.h"

namespace zelk::practice {

// Takes uploaded photos and family marks and serves them back. Any other ".png" that no domain serves is painted from
// its path, so that robots have faces and events have banners.
class Pictures {
public:
    explicit Pictures(Server& server);

private:
    WebReply upload(const WebRequest& request, const std::string& folder);
    WebReply download(const std::string& path);
    std::filesystem::path fileOf(const std::string& path) const;

    Server& server_;
    std::map<std::string, std::string> cache_;
};

}  // namespace zelk::practice
