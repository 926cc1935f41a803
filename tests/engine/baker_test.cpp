/*
 * Runs the sprite baker as a separate program on a small tree of SVG files and judges it by its
 * exit status, what it prints and the files it leaves. Each test has a temporary folder for
 * sources, output and cache, so its first run finds nothing drawn. The order of writes and bakes
 * matters, because each later count depends on what the runs before it left in the cache.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/paths.h"

namespace zelk::engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Makes 3 sprites in 5 pictures: dot_a and dot_b at 1x and 2x, and plain at 1x only.
constexpr const char* kSheet = R"svg(<svg>
  <svg data-name="dot_{0}" data-each="a,red b,blue" width="8" height="6" data-slice="2"><use href="#dot" fill="{1}"/></svg>
  <svg data-name="plain" width="4" height="4" data-max-scale="1" data-batched="true"><rect width="4" height="4"/></svg>
</svg>)svg";

class Baker : public testing::Test {
protected:
    Baker() {
        // mkdtemp writes the name it chose over the six X's, so it needs a string that it can
        // change.
        std::string pattern = fs::temp_directory_path() / "zelk-bake-XXXXXX";
        folder_ = mkdtemp(pattern.data());
        write("_shared.svg", "<svg><circle id='dot' r='3'/></svg>");
        write("game/sheet.svg", kSheet);
    }
    ~Baker() override { fs::remove_all(folder_); }

    void write(const fs::path& file, const std::string& text) const {
        fs::create_directories((folder_ / "art" / file).parent_path());
        std::ofstream(folder_ / "art" / file) << text;
    }

    std::string read(const fs::path& file) const {
        std::ostringstream text;
        text << std::ifstream(folder_ / file).rdbuf();
        return text.str();
    }

    // What the baker printed.
    std::string bake(const std::string& output = "out", bool succeeds = true) const {
        // The cache has to lie in the test's folder, or the counts of drawn pictures would depend
        // on earlier runs.
        const std::string command = fmt::format("cd '{}' && XDG_CACHE_HOME=\"$PWD/cache\" '{}' art {} >log 2>&1",
                                                folder_.string(), bakedPath("../zelk-bake").string(), output);
        EXPECT_EQ(std::system(command.c_str()) == 0, succeeds);
        return read("log");
    }

    fs::path folder_;
};

TEST_F(Baker, DrawsOnlyWhatNoCheckoutHasDrawn) {
    EXPECT_EQ(bake(), "3 sprites, 5 pictures drawn\n");
    EXPECT_THAT(read("out/index"), testing::ContainsRegex("8 6 2 2 2 2 .*@1x .*@2x 0 game/dot_b\n"));
    EXPECT_THAT(read("out/index"), testing::ContainsRegex("4 4 0 0 0 0 .*@1x 1 game/plain\n"));
    EXPECT_EQ(bake("other"), "3 sprites, 0 pictures drawn\n");

    // The shared file changes, but nothing that a sprite uses does.
    write("_shared.svg", "<svg><circle id='dot' r='3'/><path id='unused'/></svg>");
    EXPECT_EQ(bake(), "3 sprites, 0 pictures drawn\n");
    // The folder's own dot goes before the shared one: 2 dots at 2 scales are drawn again, and
    // plain is not.
    write("game/_own.svg", "<svg><circle id='dot' r='2'/></svg>");
    EXPECT_EQ(bake(), "3 sprites, 4 pictures drawn\n");
    // 5 pictures and the index, so the 4 replaced ones have left the output.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "out"), {}), 6);
}

TEST_F(Baker, ForgetsOnlyOldPicturesThatNoBuildUses) {
    bake();
    write("game/_own.svg", "<svg><circle id='dot' r='2'/></svg>");
    bake();
    const fs::path cache = folder_ / "cache/zelk/art";
    // 5 from the first run and 4 from the second.
    EXPECT_EQ(std::distance(fs::directory_iterator(cache), {}), 9);

    // All 9 become old, but only the 4 that the next run does not use may go.
    for (const auto& picture : fs::directory_iterator(cache))
        fs::last_write_time(picture, picture.last_write_time() - std::chrono::years(1));
    bake();
    EXPECT_EQ(std::distance(fs::directory_iterator(cache), {}), 5);
}

TEST_F(Baker, NamesTheFileThatIsBroken) {
    const std::pair<const char*, const char*> cases[] = {
        {"<svg width='4' height='4'><rect fill='url(#nope)'/></svg>", "\"nope\""},
        {"<svg width='4' height='4' data-slice='3'/>", "data-slice"},
        {"<svg><rect/></svg>", "needs a width"},
        {"<svg><rect></svg>", "mismatch"},
        {"<svg><svg data-name='plain' width='4' height='4'/></svg>", "both make game/plain"},
    };
    for (const auto& [svg, complaint] : cases) {
        // Each case overwrites the same file; the last one clashes with the plain that sheet.svg
        // makes.
        write("game/bad.svg", svg);
        EXPECT_THAT(bake("out", false), testing::AllOf(HasSubstr("game/bad.svg"), HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace zelk::engine
