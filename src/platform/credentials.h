#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace zelk::platform {

// Secrets, stored at once: in the desktop's secret service, or where none runs in an encrypted owner-only file.
class Credentials {
public:
    Credentials(std::filesystem::path folder, bool useSecretService);

    // Empty when there is none.
    std::string get(std::string_view key);
    bool set(std::string_view key, std::string_view secret);
    bool remove(std::string_view key);

private:
    void loadFile();
    bool saveFile();

    std::filesystem::path folder_;
    bool useSecretService_;
    // What the service did not take. It is newer than whatever the service has, so it is asked first.
    std::map<std::string, std::string, std::less<>> inFile_;
};

Credentials& credentials();

}  // namespace zelk::platform
