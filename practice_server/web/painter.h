#pragma once

#include <string>
#include <string_view>
#include <vector>

// Stand-in pictures as PNG. The same name always gives the same picture.
namespace zelk::practice {

std::string paintPortrait(std::string_view name);
// The lobby mascot, a white cat with golden ears.
std::string paintMascot(std::string_view name);
std::string paintEmblem(std::string_view name);
std::string paintBanner(std::string_view name);

// An offer's picture: its name, what it holds line by line (UTF-8) and a ribbon in its upper right corner, beside a
// pile of the chips, and the gems, that it gives. The upper left corner is left for the client's countdown.
struct OfferPicture {
    std::string title;
    std::vector<std::string> lines;
    std::string ribbon;
    bool gems = false;
};
std::string paintOffer(std::string_view name, const OfferPicture& offer);

// An event's picture of any shape: a heading and lines of text (UTF-8) among scattered chips, a wide one with the text
// beside its pile and a tall one with the text under it.
struct EventPicture {
    int width = 0;
    int height = 0;
    std::string title;
    std::vector<std::string> lines;
};
std::string paintEventPicture(std::string_view name, const EventPicture& picture);

}  // namespace zelk::practice
