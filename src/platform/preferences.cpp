/*
 * Keeps settings in memory as JSON values by key and writes them to one file as a single object.
 * Reads go through find and writes through put, which marks the settings as changed only when a
 * value differs; save writes only then.
 */
#include "platform/preferences.h"

namespace zelk::platform {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return;
    // A file that cannot be read is treated as empty text and takes the same path as broken JSON.
    const auto stored = Json::parse(readFile(file_).value_or(""));
    if (!stored || !stored->isObject()) {
        // Moved out of the way first, since the next save writes to this path.
        keepAside(file_);
        return;
    }
    // Bypasses put, so loading does not count as a change.
    for (const auto& [key, value] : stored->members()) values_[key] = value;
}

Preferences::~Preferences() {
    save();
}

int32_t Preferences::getInt(std::string_view key, int32_t fallback) const {
    return find(key).toInt(fallback);
}

int64_t Preferences::getInt64(std::string_view key, int64_t fallback) const {
    return find(key).toInt64(fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    return static_cast<float>(find(key).toDouble(fallback));
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    return find(key).toText(fallback);
}

bool Preferences::has(std::string_view key) const {
    return values_.contains(key);
}

void Preferences::setInt(std::string_view key, int64_t value) {
    put(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    put(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    put(key, value);
}

void Preferences::remove(std::string_view key) {
    changed_ |= values_.erase(std::string(key)) > 0;
}

void Preferences::clear() {
    changed_ |= !values_.empty();
    values_.clear();
}

bool Preferences::save() {
    if (!changed_) return true;
    Json::Object members;
    for (const auto& [key, value] : values_) members.push_back({key, value});
    lastWrite_ = tryWriteFile(file_, Json::object(std::move(members)).dump(/*pretty=*/true));
    // A failed write leaves the changes marked, so the next save tries again.
    changed_ = lastWrite_ != WriteResult::Written;
    return !changed_;
}

const Json& Preferences::find(std::string_view key) const {
    // Stands in for absent keys, so the getters return their fallback.
    static const Json missing;
    const auto found = values_.find(key);
    return found == values_.end() ? missing : found->second;
}

void Preferences::put(std::string_view key, Json value) {
    if (find(key) == value) return;
    values_[std::string(key)] = std::move(value);
    changed_ = true;
}

}  // namespace zelk::platform
