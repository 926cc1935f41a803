#pragma once

#include <string>
#include <string_view>

// Stand-in pictures as PNG. The same name always gives the same picture.
namespace zelk::practice {

std::string paintPortrait(std::string_view name);
std::string paintEmblem(std::string_view name);
std::string paintBanner(std::string_view name);

}  // namespace zelk::practice
