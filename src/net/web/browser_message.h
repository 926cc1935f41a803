#pragma once

#include <map>
#include <string>

namespace zelk {

// What a web page tells the game: scheme://path?key=value&key=value. All is empty when the text is no such message.
struct BrowserMessage {
    explicit BrowserMessage(const std::string& message);

    std::string rawMessage;
    std::string scheme;
    std::string path;
    std::map<std::string, std::string, std::less<>> args;
};

}  // namespace zelk
