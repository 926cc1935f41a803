// The message numbers are declared by the features that use them, so nothing but this test sees them all at once.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/routes.h"
#include "engine/core/paths.h"
#include "net/wire/codec.h"
#include "shop/protocol/stamp_records.h"

namespace zelk {
namespace {

// A request takes a number that goes to the server, a reply one that comes from it, both of the record's domain.
static_assert(wire::numberFits<UserOnData, Domain::Lobby, LOBBY_MSG_C2S::Number{10}>());
static_assert(!wire::numberFits<UserOnData, Domain::Lobby, LOBBY_MSG_S2C::Number{10}>());
static_assert(!wire::numberFits<PacketBase2_S, Domain::Lobby, LOBBY_MSG_C2S::Number{10}>());
static_assert(!wire::numberFits<UserOnData, Domain::Etc, LOBBY_MSG_C2S::Number{10}>());

struct Declaration {
    // The domain's namespace or the table's enumeration, which names the domain and the direction.
    std::string numbering;
    std::string name;
    int number;
    std::string file;
};

// `namespace LOBBY_MSG_C2S {` ... `inline constexpr Number REQ_X{10};`, and `enum class INGAME_MSG_S2C : uint8_t {`
// ... `RESULT_X = 3,`, where an enumerator without a number follows the one before.
std::vector<Declaration> declarationsIn(const std::string& file, const std::string& text) {
    static const std::regex opening(R"((namespace|enum class) (\w+_MSG_(?:C2S|S2C))\b[^{;]*\{)");
    static const std::regex constant(R"(inline constexpr Number (\w+)\{(\d+)\};)");
    static const std::regex enumerator(R"((\w+)\s*(?:=\s*(\d+))?\s*(?:,|$))");

    std::vector<Declaration> found;
    for (std::sregex_iterator block(text.begin(), text.end(), opening), end; block != end; ++block) {
        // To the brace that closes the block.
        size_t close = block->position() + block->length();
        for (int depth = 1; close < text.size() && depth > 0; ++close)
            depth += text[close] == '{' ? 1 : text[close] == '}' ? -1 : 0;
        const std::string body =
            text.substr(block->position() + block->length(), close - 1 - block->position() - block->length());
        const bool isEnum = (*block)[1] == "enum class";
        int next = 0;
        for (std::sregex_iterator entry(body.begin(), body.end(), isEnum ? enumerator : constant); entry != end;
             ++entry) {
            const int number = (*entry)[2].matched ? std::stoi((*entry)[2]) : next;
            found.push_back({(*block)[2], (*entry)[1], number, file});
            next = number + 1;
        }
    }
    return found;
}

// Comments are left out, so that an example in one does not count.
std::string withoutComments(std::istream& in) {
    std::string text;
    for (std::string line; std::getline(in, line);) {
        text += line.substr(0, line.find("//"));
        text += '\n';
    }
    return text;
}

std::vector<Declaration> allDeclarations() {
    const std::filesystem::path sources = engine::contentPath("../src");
    std::vector<Declaration> all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        const auto found = declarationsIn(entry.path().lexically_relative(sources).string(), withoutComments(in));
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

TEST(MessageNumbers, BothFormsOfDeclarationAreRead) {
    const auto found = declarationsIn("a.h", R"(
        namespace LOBBY_MSG_C2S {
        inline constexpr Number REQ_A{10};
        inline constexpr Number REQ_B{12};
        }
        enum class INGAME_MSG_S2C : uint8_t {
            FIRST = 3,
            SECOND,
            LAST = 9
        };
        namespace DEFINE_VAL { inline constexpr int MAX = 5; }
    )");
    std::vector<std::pair<std::string, int>> read;
    for (const auto& declaration : found)
        read.emplace_back(declaration.numbering + "::" + declaration.name, declaration.number);
    EXPECT_THAT(read, testing::ElementsAre(
                          testing::Pair("LOBBY_MSG_C2S::REQ_A", 10), testing::Pair("LOBBY_MSG_C2S::REQ_B", 12),
                          testing::Pair("INGAME_MSG_S2C::FIRST", 3), testing::Pair("INGAME_MSG_S2C::SECOND", 4),
                          testing::Pair("INGAME_MSG_S2C::LAST", 9)));
}

// Two features that took one number would each see the other's messages as their own.
TEST(MessageNumbers, NoTwoMessagesOfADomainAndDirectionShareANumberOrAName) {
    const auto all = allDeclarations();
    ASSERT_GT(all.size(), 300U) << "the declarations were not found";

    std::map<std::pair<std::string, int>, std::vector<std::string>> byNumber;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> byName;
    for (const auto& [numbering, name, number, file] : all) {
        byNumber[{numbering, number}].push_back(name + " in " + file);
        byName[{numbering, name}].push_back(file);
    }
    for (const auto& [key, holders] : byNumber) {
        EXPECT_EQ(holders.size(), 1U) << key.first << " " << key.second << ": " << testing::PrintToString(holders);
    }
    for (const auto& [key, files] : byName) {
        EXPECT_EQ(files.size(), 1U) << key.first << "::" << key.second << ": " << testing::PrintToString(files);
    }
}

TEST(MessageNumbers, NoTwoRoutesShareANumber) {
    std::map<uint16_t, int> routes;
    for (const Route& route : allRoutes()) {
        EXPECT_EQ(++routes[route.id.key()], 1) << toString(route.id);
    }
}

// It is the stamp list's record, readdressed.
TEST(MessageNumbers, TheStampCardIsAskedForByItsOwnNumber) {
    EXPECT_EQ(PacketUtil::Serialize(CS_REQ_BUY_STAMP_INFO{}),
              (Frame{16, 0, 0, 0, 0, 0, 0, 2, 12, 14, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace zelk
