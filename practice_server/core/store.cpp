/*
 * Keeps typed sections over the JSON document read at the start; save lays those in use over a
 * copy of it, so the others are written back unchanged.
 */
#include "practice_server/core/store.h"

#include "engine/core/log.h"
#include "platform/files.h"

namespace zelk::practice {

Store::Store(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty() || !std::filesystem::exists(file_)) return;
    auto document = Json::parse(platform::readFile(file_).value_or(""));
    if (document && document->isObject()) {
        document_ = std::move(*document);
        return;
    }
    log::warning("{} cannot be read; it is kept aside and the server starts afresh", file_.string());
    platform::keepAside(file_);
}

void Store::save() {
    if (file_.empty()) return;
    Json current = document_;
    for (const auto& [name, section] : sections_) current.set(name, section.toJson());
    // Moves on only after a successful write, so a failed one is tried again at the next save.
    if (current != document_ && platform::writeFile(file_, current.dump(true))) document_ = std::move(current);
}

}  // namespace zelk::practice
