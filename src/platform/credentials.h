#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace zelk::platform {

// Secrets, stored at once: in the desktop's secret service, or where none runs in an encrypted owner-only file.
class Credentials {
public:
    using Secrets = std::map<std::string_view, std::string_view>;

    Credentials(std::filesystem::path folder, bool useSecretService);

    // Empty when there is none.
    std::string get(std::string_view key);
    bool set(std::string_view key, std::string_view secret);
    // A crash leaves all of them or none, as an id and its password need.
    bool setTogether(const Secrets& secrets);
    bool remove(std::string_view key);

    // Writes again what the disk refused.
    void retry();
    WriteResult lastWrite() const { return lastWrite_; }

private:
    void loadFile();
    bool saveFile();
    WriteResult writeSealed() const;

    std::filesystem::path folder_;
    bool useSecretService_;
    // What the service did not take. It is newer than whatever the service has, so it is asked first.
    std::map<std::string, std::string, std::less<>> inFile_;
    WriteResult lastWrite_ = WriteResult::Written;
};

Credentials& credentials();

}  // namespace zelk::platform
