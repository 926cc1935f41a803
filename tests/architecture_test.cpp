#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/paths.h"

namespace zelk {
namespace {

struct Include {
    // Both relative to src/.
    std::string file;
    std::string header;
    bool ours;
};

std::vector<Include> clientIncludes() {
    const std::filesystem::path sources = engine::contentPath("../src");
    std::vector<Include> includes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        std::ifstream file(entry.path());
        constexpr std::string_view kDirective = "#include ";
        for (std::string line; entry.is_regular_file() && std::getline(file, line);) {
            if (!line.starts_with(kDirective)) continue;
            const size_t begin = kDirective.size() + 1;
            includes.push_back({entry.path().lexically_relative(sources).string(),
                                line.substr(begin, line.find_first_of("\">", begin) - begin), line[begin - 1] == '"'});
        }
    }
    return includes;
}

// Every other folder of src/ is a feature, so a new one is covered as it comes.
int layerOf(const std::string& path) {
    static const std::map<std::string, int> layers{{"engine", 0},     {"ui", 1},      {"platform", 2}, {"net", 4},
                                                   {"foundation", 4}, {"widgets", 5}, {"app", 7}};
    constexpr int kWire = 3;
    constexpr int kFeature = 6;
    constexpr int kOutsideTheClient = 8;

    const std::string folder = path.substr(0, path.find('/'));
    if (path.starts_with("net/wire/")) return kWire;
    if (folder == "practice_server" || folder == "harness") return kOutsideTheClient;
    if (layers.contains(folder)) return layers.at(folder);
    return kFeature;
}

TEST(Architecture, NoLayerIncludesOneThatStandsOnIt) {
    const auto includes = clientIncludes();
    ASSERT_THAT(includes, testing::Not(testing::IsEmpty()));
    for (const auto& [file, header, ours] : includes) {
        EXPECT_TRUE(!ours || layerOf(header) <= layerOf(file)) << file << " includes " << header;
    }
}

// Each of these adds seconds to every source that sees it.
TEST(Architecture, NoHeaderOfAFeatureIncludesAHeavyLibrary) {
    for (const auto& [file, header, ours] : clientIncludes()) {
        if (!file.ends_with(".h") || layerOf(file) < layerOf("widgets/")) continue;
        for (const char* heavy : {"asio", "nlohmann/", "SDL", "GLES", "pango", "curl/", "spdlog/", "regex"}) {
            EXPECT_FALSE(header.starts_with(heavy)) << file << " includes " << header;
        }
    }
}

}  // namespace
}  // namespace zelk
