#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/json.h"

namespace zelk::platform {

// The stored key-value settings. Changes reach the disk by themselves within seconds and at shut-down; call save()
// for what must survive a crash. Secrets belong in Credentials.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int32_t getInt(std::string_view key, int32_t fallback = 0) const;
    int64_t getInt64(std::string_view key, int64_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool has(std::string_view key) const;

    void setInt(std::string_view key, int64_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);
    void clear();

    bool save();
    WriteResult lastWrite() const { return lastWrite_; }

private:
    const Json& find(std::string_view key) const;
    void put(std::string_view key, Json value);

    std::filesystem::path file_;
    std::map<std::string, Json, std::less<>> values_;
    bool changed_ = false;
    WriteResult lastWrite_ = WriteResult::Written;
};

Preferences& preferences();

}  // namespace zelk::platform
