#pragma once

#include <filesystem>
#include <string_view>

namespace zelk::engine {

// A file under content/, such as "layouts/login/panel_login.xml".
std::filesystem::path contentPath(std::string_view relative = {});

// A file that the build made from content/.
std::filesystem::path bakedPath(std::string_view relative = {});

}  // namespace zelk::engine
