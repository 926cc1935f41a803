#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/json_record.h"

namespace zelk::practice {

// What the server remembers across restarts: named sections of one JSON file. Change a section freely; it is saved
// every few seconds and at the end.
class Store {
public:
    // Without a file, nothing outlasts the run.
    explicit Store(std::filesystem::path file);
    ~Store() { save(); }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // T is whatever platform/json_record.h can write. The reference stays good.
    template <class T>
    T& section(const std::string& name) {
        Section& section = sections_[name];
        if (!section.value.has_value()) {
            const T& value = section.value.emplace<T>(platform::fromJson<T>(document_[name]));
            section.toJson = [&value] { return platform::toJson(value); };
        }
        return std::any_cast<T&>(section.value);
    }

    // Writes only when something has changed.
    void save();

private:
    struct Section {
        std::any value;
        std::function<Json()> toJson;
    };

    std::filesystem::path file_;
    // As last read or written, with the sections that nobody has asked for.
    Json document_ = Json::object();
    std::map<std::string, Section> sections_;
};

}  // namespace zelk::practice
