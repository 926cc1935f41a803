/*
 * Turns shader sources into linked GL programs, going through a folder of driver binaries when
 * there is one. Linking looks up a file named by a hash of the sources, and offers its binary to
 * the driver only if the stored driver text and sources match exactly; otherwise it compiles and
 * writes the file anew. Each link also records its file name, which the later clean-up uses to
 * decide what to spare, so that clean-up must come after the linking.
 */
#include "engine/gfx/program_cache.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace zelk::engine {
namespace {

// A file that begins otherwise is ignored and its program compiled again, so a change to the
// layout below needs a change here.
constexpr std::string_view kFirstLine = "zelk kept program 1\n";
constexpr std::string_view kExtension = ".program";

std::string driverSaying(GLenum question) {
    const auto* answer = reinterpret_cast<const char*>(glGetString(question));
    return answer ? answer : "";
}

// The sources as one text, which a kept file must hold to the letter.
std::string joined(const ProgramSources& sources) {
    // The zero byte marks the border, so that "ab" with "c" and "a" with "bc" give different
    // texts.
    return sources.vertex + '\0' + sources.fragment;
}

// Only names the file. Two sources with the same hash would share a file and overwrite each other,
// but the full comparison when linking keeps either from getting the other's program. The cast
// stops a negative char from spreading its sign into the upper bits.
uint64_t fnv1a(std::string_view text) {
    uint64_t hash = 0xCBF29CE484222325;
    for (const char each : text) hash = (hash ^ uint8_t(each)) * 0x100000001B3;
    return hash;
}

struct Kept {
    std::string driver;
    std::string sources;
    GLenum format = 0;
    std::string binary;
};

// A length-prefixed piece of the file.
bool readPiece(std::string_view& from, std::string& piece) {
    // The size is eight bytes in the machine's own order, so "abc" takes eleven bytes in all. It
    // is copied out because it may lie unaligned. After a failure the view may already be past the
    // size, so the caller has to give up on the file.
    uint64_t size = 0;
    if (from.size() < sizeof size) return false;
    std::copy_n(from.data(), sizeof size, reinterpret_cast<char*>(&size));
    from.remove_prefix(sizeof size);
    if (from.size() < size) return false;
    piece.assign(from.substr(0, size));
    from.remove_prefix(size);
    return true;
}

void writePiece(std::string& into, std::string_view piece) {
    const uint64_t size = piece.size();
    into.append(reinterpret_cast<const char*>(&size), sizeof size);
    into.append(piece);
}

std::optional<Kept> readKept(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A view into the text above, which has to outlive it.
    std::string_view rest = whole;
    if (!rest.starts_with(kFirstLine)) return std::nullopt;
    rest.remove_prefix(kFirstLine.size());
    Kept kept;
    std::string format;
    // The format's length is checked before its bytes are copied into the number, and leftover
    // bytes disqualify the file as a cut one does.
    if (!readPiece(rest, kept.driver) || !readPiece(rest, kept.sources) || !readPiece(rest, format) ||
        !readPiece(rest, kept.binary) || format.size() != sizeof kept.format || !rest.empty()) {
        return std::nullopt;
    }
    std::copy_n(format.data(), sizeof kept.format, reinterpret_cast<char*>(&kept.format));
    return kept;
}

// Written whole beside it and then renamed, so that a game starting meanwhile reads the old file or the new one.
bool writeKept(const std::filesystem::path& file, const Kept& kept) {
    std::string whole(kFirstLine);
    writePiece(whole, kept.driver);
    writePiece(whole, kept.sources);
    writePiece(whole, std::string_view(reinterpret_cast<const char*>(&kept.format), sizeof kept.format));
    writePiece(whole, kept.binary);
    std::error_code failed;
    // A failure here is not examined, as opening the file below then fails and is reported there.
    std::filesystem::create_directories(file.parent_path(), failed);
    // The added ending also keeps a half-written file out of the clean-up, which looks at the last
    // extension only.
    const std::filesystem::path written = file.string() + ".new";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out.write(whole.data(), std::streamsize(whole.size()));
        // Flushing brings out errors that buffering would hide, and fails as well if the file
        // never opened. The enclosing block closes the stream before the rename.
        if (!out.flush()) {
            log::warning("Cannot keep a shader program in {}", file.parent_path().string());
            return false;
        }
    }
    std::filesystem::rename(written, file, failed);
    if (failed) log::warning("Cannot keep a shader program in {}: {}", file.parent_path().string(), failed.message());
    return !failed;
}

bool linked(GLuint program) {
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    return status == GL_TRUE;
}

// The compile status is not asked for: a shader that failed makes the link fail, and that is
// checked. Deleting an attached shader only marks it, so it lives until the program lets go of it.
void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* const text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

ProgramCache::ProgramCache(std::filesystem::path folder) : folder_(std::move(folder)) {
    // With a folder, a GL context must be current by now, since the driver is questioned here.
    if (folder_.empty()) return;
    driver_ = fmt::format("{}\n{}\n{}\n{}", driverSaying(GL_VENDOR), driverSaying(GL_RENDERER),
                          driverSaying(GL_VERSION), driverSaying(GL_SHADING_LANGUAGE_VERSION));
}

std::filesystem::path ProgramCache::fileOf(const ProgramSources& sources) const {
    return folder_ / fmt::format("{:016x}{}", fnv1a(joined(sources)), kExtension);
}

GLuint ProgramCache::link(const ProgramSources& sources) {
    const std::string text = joined(sources);
    if (!folder_.empty()) {
        // Recorded before the lookup, so that a reused program's file is spared by the clean-up
        // just as a new one's is.
        linked_.insert(fileOf(sources));
        const std::optional<Kept> kept = readKept(fileOf(sources));
        if (kept && kept->driver == driver_ && kept->sources == text) {
            const GLuint program = glCreateProgram();
            glProgramBinary(program, kept->format, kept->binary.data(), GLsizei(kept->binary.size()));
            if (linked(program)) {
                ++reused_;
                return program;
            }
            // Refused, as a binary of another build of the driver is: what it says of that is no fault.
            glDeleteProgram(program);
            // Each call fetches one recorded error, so the loop drains them all; one left behind
            // would be blamed on a later, unrelated call.
            while (glGetError() != GL_NO_ERROR) {
            }
        }
    }

    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, sources.vertex);
    attach(program, GL_FRAGMENT_SHADER, sources.fragment);
    // The hint has to be set before linking to have an effect on it.
    if (!folder_.empty()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program);
    if (!linked(program)) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        glDeleteProgram(program);
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + reason.data());
    }
    if (folder_.empty()) return program;

    GLint size = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &size);
    // A driver may offer no binary; the program itself works all the same.
    if (size <= 0) return program;
    Kept made{.driver = driver_, .sources = text};
    made.binary.resize(size_t(size));
    GLsizei written = 0;
    glGetProgramBinary(program, size, &written, &made.format, made.binary.data());
    // The driver may write less than it announced, and only the written part is kept.
    made.binary.resize(size_t(written));
    // The write stands first because the operator skips its right side once the left is true: the
    // other way round, nothing would be written after the first success.
    if (written > 0) keptAnew_ = writeKept(fileOf(sources), made) || keptAnew_;
    return program;
}

void ProgramCache::forgetOthers(std::span<const ProgramSources> linkedLater) {
    // If no file was written, the folder is left as it is, old programs included.
    if (!keptAnew_) return;
    std::set<std::filesystem::path> kept = linked_;
    for (const ProgramSources& sources : linkedLater) kept.insert(fileOf(sources));
    std::error_code failed;
    // With the error code, a folder that cannot be read gives an empty loop instead of an
    // exception. Entries are the folder's path joined with a name, just as the recorded paths are
    // built, so the two compare equal.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder_, failed)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() == kExtension && !kept.contains(file)) std::filesystem::remove(file, failed);
    }
}

}  // namespace zelk::engine
