/*
 * Guards the layering of the client's sources by reading their include lines at test time.
 * clientIncludes walks src/ and has includeOn pick out the directives; layerOf turns a path's
 * folder into a number, and mayInclude refuses a header of a higher number, or a view from records
 * and rules. Two tests try the parser and the rule on fixed lines and paths, and three run over
 * the real sources.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/paths.h"

namespace zelk {
namespace {

struct Include {
    // Both relative to src/.
    std::string file;
    std::string header;
    // Written in quotes; angle brackets mark a library header.
    bool ours;
};

// The directive may be indented, or spaced after its '#', inside a conditional.
std::optional<Include> includeOn(const std::string& file, std::string_view line) {
    // On a blank line find_first_not_of returns npos, and the min cuts that to the line's length,
    // as remove_prefix must not go past the end.
    const auto afterSpace = [&line] { line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size())); };
    afterSpace();
    if (!line.starts_with('#')) return std::nullopt;
    line.remove_prefix(1);
    afterSpace();
    if (!line.starts_with("include")) return std::nullopt;
    line.remove_prefix(std::string_view("include").size());
    afterSpace();
    if (line.empty() || (line[0] != '"' && line[0] != '<')) return std::nullopt;
    // For ui/layout.h in quotes the closing mark is at 12, so substr takes the 11 characters from
    // 1.
    const size_t end = line.find_first_of("\">", 1);
    return Include{file, std::string(line.substr(1, end - 1)), line[0] == '"'};
}

std::vector<Include> clientIncludes() {
    const std::filesystem::path sources = engine::contentPath("../src");
    std::vector<Include> includes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        std::ifstream file(entry.path());
        const std::string name = entry.path().lexically_relative(sources).string();
        // The walk yields folders too; is_regular_file is tested first so that they are not read.
        for (std::string line; entry.is_regular_file() && std::getline(file, line);) {
            if (auto include = includeOn(name, line)) includes.push_back(*std::move(include));
        }
    }
    return includes;
}

TEST(Architecture, EveryFormOfTheDirectiveIsSeen) {
    EXPECT_EQ(includeOn("a.cpp", "#include \"ui/layout.h\"")->header, "ui/layout.h");
    EXPECT_EQ(includeOn("a.cpp", "  #  include <vector>")->header, "vector");
    EXPECT_FALSE(includeOn("a.cpp", "  #  include <vector>")->ours);
    EXPECT_TRUE(includeOn("a.cpp", "\t#include\"net/route.h\"")->ours);
    EXPECT_FALSE(includeOn("a.cpp", "// #include \"ui/layout.h\""));
    EXPECT_FALSE(includeOn("a.cpp", "#pragma once"));
}

// Every other folder of src/ is a feature, so a new one is covered as it comes.
int layerOf(const std::string& path) {
    // A file may include its own layer or a lower number. net and foundation share 4, so either
    // may include the other, and so may two features at 6.
    static const std::map<std::string, int> layers{{"engine", 0},     {"ui", 1},      {"platform", 2}, {"net", 4},
                                                   {"foundation", 4}, {"widgets", 5}, {"app", 7}};
    constexpr int kWire = 3;
    constexpr int kFeature = 6;
    constexpr int kOutsideTheClient = 8;

    const std::string folder = path.substr(0, path.find('/'));
    // Tested before the map, which would give these files the 4 of net.
    if (path.starts_with("net/wire/")) return kWire;
    if (folder == "practice_server" || folder == "harness") return kOutsideTheClient;
    if (layers.contains(folder)) return layers.at(folder);
    return kFeature;
}

// Inside a feature, records and rules compile without a screen: nothing in a protocol/ or model/ folder sees a view/.
bool isBelowViews(const std::string& path) {
    return path.find("/protocol/") != std::string::npos || path.find("/model/") != std::string::npos;
}

// An equal layer passes the first test. The second still stops a model/ or protocol/ file from
// including a view/ header of its own layer, while files elsewhere may include views.
bool mayInclude(const std::string& file, const std::string& header) {
    if (layerOf(header) > layerOf(file)) return false;
    return !isBelowViews(file) || header.find("/view/") == std::string::npos;
}

TEST(Architecture, TheRuleRefusesWhatPointsDown) {
    struct Case {
        const char* file;
        const char* header;
        bool allowed;
    };
    // The paths are compared as text and need not exist. road.h and score_board.h are both at 6,
    // so the view rule alone refuses that pair.
    for (const auto& [file, header, allowed] : std::vector<Case>{
             {"engine/core/node.cpp", "engine/core/clock.h", true},
             {"games/baccarat/view/seat.cpp", "widgets/table/seat_info.h", true},
             {"lobby/lobby_manager.cpp", "games/baccarat/in_game_manager.h", true},
             {"games/common/protocol/table_routes.cpp", "games/common/card_table.h", true},
             {"games/baccarat/model/road.h", "games/common/protocol/playing_card.h", true},
             {"net/wire/packet.h", "engine/core/log.h", true},
             {"app/routes.cpp", "games/common/protocol/table_routes.h", true},
             {"engine/core/node.cpp", "ui/layout.h", false},
             {"ui/layout.cpp", "platform/device.h", false},
             {"net/wire/packet.h", "net/route.h", false},
             {"net/route.h", "foundation/enums/game_type.h", true},
             {"foundation/enums/game_type.h", "widgets/table/seat_info.h", false},
             {"widgets/table/seat_info.h", "games/common/card_table.h", false},
             {"games/baccarat/in_game_manager.h", "app/client.h", false},
             {"app/client.cpp", "practice_server/tables/table.h", false},
             {"games/baccarat/model/road.h", "games/baccarat/view/score_board.h", false},
             {"games/common/protocol/table_routes.h", "games/common/view/key_gauge.h", false},
             {"lobby/model/jackpot_ticker.cpp", "slots/view/reel.h", false},
         }) {
        EXPECT_EQ(mayInclude(file, header), allowed) << file << " includes " << header;
    }
}

TEST(Architecture, NoLayerIncludesOneThatStandsOnIt) {
    const auto includes = clientIncludes();
    // With no includes found, the loop would pass without having tested anything.
    ASSERT_THAT(includes, testing::Not(testing::IsEmpty()));
    for (const auto& [file, header, ours] : includes) {
        // Library headers are let through by ours; by its folder name, vector would count as a
        // feature and be refused to every lower layer.
        EXPECT_TRUE(!ours || mayInclude(file, header)) << file << " includes " << header;
    }
}

// Each of these adds seconds to every source that sees it.
TEST(Architecture, NoHeaderOfAFeatureIncludesAHeavyLibrary) {
    for (const auto& [file, header, ours] : clientIncludes()) {
        // Takes in headers from layer 5 up: widgets, features, app, practice_server and harness.
        if (!file.ends_with(".h") || layerOf(file) < layerOf("widgets/")) continue;
        for (const char* heavy : {"asio", "nlohmann/", "SDL", "GLES", "pango", "curl/", "spdlog/", "regex"}) {
            // Matches the start of the name, so asio covers both asio.hpp and what lies under
            // asio/.
            EXPECT_FALSE(header.starts_with(heavy)) << file << " includes " << header;
        }
    }
}

// A table's play model is a member of its controller, which is reached by openTable; what the lobby knows of a table
// it keeps in records of its own. So nothing of a game lives for the whole run.
TEST(Architecture, NoGameKeepsItsStateInASingleton) {
    for (const auto& [file, header, ours] : clientIncludes()) {
        if (file.starts_with("games/")) EXPECT_NE(header, "foundation/base_singleton.h") << file;
    }
}

}  // namespace
}  // namespace zelk
