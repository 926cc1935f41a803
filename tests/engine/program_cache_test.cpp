/*
 * Links small shader programs through a cache that keeps them as files, and checks when a later
 * cache over the same folder uses a file and when it compiles again. Each new cache on the folder
 * plays the part of another start, and its count of reused programs tells which way a link went.
 * Where the code that runs matters, the program also draws a small picture whose pixels are
 * compared. The fixture makes the GL context that all of this needs.
 */
#include "engine/gfx/program_cache.h"

#include <gmock/gmock.h>

#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "engine/gfx/batcher.h"
#include "engine/gfx/gl_object.h"
#include "engine/shell/gl_window.h"
#include "support/temporary_folder.h"

namespace zelk::engine {
namespace {

// The fragment shader divides by the same 8, so that its gradient spans the picture; change both
// together.
constexpr int kSide = 8;

// A gradient, so that a program that ran other code than was compiled would show it.
const ProgramSources kSources{
    .vertex = "#version 300 es\nlayout(location = 0) in vec4 position;\nvoid main() { gl_Position = position; }",
    .fragment =
        "#version 300 es\nprecision highp float;\nout vec4 result;\n"
        "void main() { result = vec4(gl_FragCoord.x / 8.0, gl_FragCoord.y / 8.0, 0.25, 1.0); }"};

// What the program draws over the whole of a small picture.
std::vector<uint8_t> drawnBy(GLuint program) {
    const GlFramebuffer framebuffer;
    const GlTexture color;
    glBindTexture(GL_TEXTURE_2D, color.name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSide, kSide);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.name(), 0);
    glViewport(0, 0, kSide, kSide);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    // One triangle of x, y, z, w corners reaching to 3 covers the whole square from -1 to 1, its
    // long side passing through the corner (1, 1).
    constexpr std::array<float, 12> kCorners{-1, -1, 0, 1, 3, -1, 0, 1, -1, 3, 0, 1};
    const GlVertexArray vertexArray;
    const GlBuffer buffer;
    glBindVertexArray(vertexArray.name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.name());
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    std::vector<uint8_t> pixels(kSide * kSide * 4);
    glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The program is used up here: a caller passes a freshly linked one and must not draw with it
    // again.
    glDeleteProgram(program);
    return pixels;
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void overwrite(const std::filesystem::path& file, const std::string& contents) {
    // The unnamed stream closes as the statement ends, so the next cache reads the complete file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
}

class KeptPrograms : public testing::Test {
protected:
    KeptPrograms() { GlWindow::offscreen(); }

    const test::TemporaryFolder folder_;
};

TEST_F(KeptPrograms, ANextStartUsesTheKeptProgramWhichDrawsAsTheCompiledOne) {
    // The test does not make this subfolder; the cache must see to it before it can keep anything.
    ProgramCache first(folder_.path() / "programs");
    const std::vector<uint8_t> compiled = drawnBy(first.link(kSources));
    EXPECT_EQ(first.reused(), 0);
    EXPECT_TRUE(std::filesystem::exists(first.fileOf(kSources)));

    ProgramCache next(folder_.path() / "programs");
    EXPECT_EQ(drawnBy(next.link(kSources)), compiled);
    EXPECT_EQ(next.reused(), 1);
}

TEST_F(KeptPrograms, OtherSourcesAreCompiledAndKeptApart) {
    ProgramCache(folder_.path()).link(kSources);
    ProgramSources other = kSources;
    other.fragment.replace(other.fragment.find("0.25"), 4, "0.75");

    ProgramCache next(folder_.path());
    const std::vector<uint8_t> pixels = drawnBy(next.link(other));
    EXPECT_EQ(next.reused(), 0);
    // The third byte is the first pixel's blue: 0.75 * 255 = 191.25 is stored as 191, where the
    // kept program's 0.25 would give 64.
    EXPECT_EQ(pixels[2], 191) << "the blue of the other sources";
    EXPECT_NE(next.fileOf(other), next.fileOf(kSources));
}

// A file that was cut short, garbled, written for other sources or by another driver is not used, and is kept anew.
TEST_F(KeptPrograms, AFileThatDoesNotFitIsCompiledAgainAndReplaced) {
    const auto garble = [](std::string contents) {
        for (size_t at = contents.size() / 2; at < contents.size(); at += 7) contents[at] = char(~contents[at]);
        return contents;
    };
    const auto otherSources = [](std::string contents) {
        contents.replace(contents.find("0.25"), 4, "0.50");
        return contents;
    };
    // The file must hold the driver's name as plain text, and that name must contain "Mesa": where
    // find() comes back empty-handed, replace() throws std::out_of_range and the test fails.
    const auto otherDriver = [](std::string contents) {
        contents.replace(contents.find("Mesa"), 4, "Nova");
        return contents;
    };
    const auto cutShort = [](std::string contents) { return contents.substr(0, contents.size() - 9); };
    // This cache is given no folder, so the reference picture does not come from the file under
    // test.
    const std::vector<uint8_t> compiled = drawnBy(ProgramCache().link(kSources));
    // The unary plus turns each captureless lambda into a plain function pointer, giving the list
    // one element type.
    for (const auto& spoil : {+garble, +otherSources, +otherDriver, +cutShort}) {
        ProgramCache(folder_.path()).link(kSources);
        const std::filesystem::path file = ProgramCache(folder_.path()).fileOf(kSources);
        const std::string kept = contentsOf(file);
        overwrite(file, spoil(kept));

        ProgramCache next(folder_.path());
        EXPECT_EQ(drawnBy(next.link(kSources)), compiled);
        EXPECT_EQ(next.reused(), 0);
        // Only the cut changes the length; the other three spoilers replace bytes one for one. For
        // those, it is the reuse by the cache after this one that proves the file was replaced.
        EXPECT_EQ(contentsOf(file).size(), kept.size()) << "kept anew";
        ProgramCache after(folder_.path());
        after.link(kSources);
        EXPECT_EQ(after.reused(), 1);
    }
}

// After an update that changed one program, the file of its old sources goes as the new one is kept; the file of a
// program that did not change, and what else is in the folder, stay.
TEST_F(KeptPrograms, KeepingAProgramAnewRemovesThoseThatNoLongerExist) {
    ProgramSources changed = kSources;
    changed.fragment.replace(changed.fragment.find("0.25"), 4, "0.50");
    ProgramSources unchanged = kSources;
    unchanged.fragment.replace(unchanged.fragment.find("0.25"), 4, "0.75");
    ProgramCache before(folder_.path());
    before.link(kSources);
    before.link(unchanged);
    before.forgetOthers();
    overwrite(folder_.path() / "notes.txt", "the player's own");

    ProgramCache reusing(folder_.path());
    reusing.link(unchanged);
    // The old sources were not linked here, yet their file stays, because this cache took its only
    // program from a file and wrote none.
    reusing.forgetOthers();
    EXPECT_TRUE(std::filesystem::exists(before.fileOf(kSources))) << "nothing was kept anew";

    ProgramCache updated(folder_.path());
    updated.link(changed);
    updated.link(unchanged);
    updated.forgetOthers();
    EXPECT_EQ(updated.reused(), 1);
    EXPECT_FALSE(std::filesystem::exists(before.fileOf(kSources)));
    EXPECT_TRUE(std::filesystem::exists(updated.fileOf(changed)));
    EXPECT_TRUE(std::filesystem::exists(updated.fileOf(unchanged)));
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "notes.txt"));
}

// The program that copies a kept picture is linked at its first use, after the cache has forgotten the others: a start
// after an update, which keeps another program anew, leaves its file for the next.
TEST_F(KeptPrograms, AnUpdateLeavesTheFileOfAProgramLinkedLater) {
    const auto files = [&] {
        std::set<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) found.insert(entry.path());
        return found;
    };
    RenderStats stats;
    std::set<std::filesystem::path> atFirst;
    {
        Batcher first(stats, folder_.path());
        atFirst = files();
        first.copyPicture(0, false, std::array{PixelBox{0, 0, 1, 1}}, Screen{16, 16});
    }
    std::set<std::filesystem::path> copying = files();
    ASSERT_EQ(atFirst.size() + 1, copying.size());
    // What remains is the one file that copying a picture added, whatever the cache named it.
    for (const auto& file : atFirst) copying.erase(file);
    // Spoiling one of the files made at construction forces the next batcher to compile and keep
    // it anew, which is what sets off the removal of others. The count at the end stays the same,
    // as that file is replaced and not added.
    overwrite(*atFirst.begin(), "made by an older build");
    {
        const Batcher updated(stats, folder_.path());
    }
    EXPECT_TRUE(std::filesystem::exists(*copying.begin()));
    EXPECT_EQ(files().size(), atFirst.size() + 1);
}

TEST_F(KeptPrograms, SourcesThatTheDriverRefusesThrowAndAreNotKept) {
    ProgramSources broken = kSources;
    broken.fragment += "\nnot glsl";
    ProgramCache cache(folder_.path());
    EXPECT_THROW(cache.link(broken), std::runtime_error);
    // A refused program leaves no file behind, so a later start cannot pick one up.
    EXPECT_FALSE(std::filesystem::exists(cache.fileOf(broken)));
}

}  // namespace
}  // namespace zelk::engine
