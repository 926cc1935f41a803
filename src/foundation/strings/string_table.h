#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// The texts of every JSON file in a folder, by key.
class StringTable {
public:
    struct Row {
        std::string korean;
        std::string english;
    };
    using Rows = std::map<std::string, Row, std::less<>>;

    explicit StringTable(const std::filesystem::path& folder);

    // The game's own table. It never changes, so it is read once however often the client starts.
    static const StringTable& shipped();

    const Row* find(std::string_view key) const;
    const Rows& rows() const { return rows_; }
    // Keys that more than one file defines; the first file in name order wins.
    const std::vector<std::string>& repeatedKeys() const { return repeatedKeys_; }

private:
    void read(const std::filesystem::path& file);

    Rows rows_;
    std::vector<std::string> repeatedKeys_;
};

}  // namespace zelk
