#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zelk::test {

// An HTTP server on loopback that answers what a test tells it to, and remembers what it was asked.
class ScriptedWebServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::string contentType = "text/html";
        std::string location;
    };

    struct Call {
        // With its query.
        std::string target;
        // Empty for a multipart form, whose entries are in `entries`: "name" or "name;file name;content type".
        std::string body;
        std::map<std::string, std::string> entries;
    };

    ScriptedWebServer();
    ~ScriptedWebServer();

    std::string url(const std::string& path = {}) const;
    // Any other path answers 404.
    void answer(const std::string& path, Answer answer);
    std::vector<Call> calls(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace zelk::test
