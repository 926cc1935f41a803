#include "engine/gfx/batcher.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace zelk::engine {
namespace {

constexpr const char* kVersion = "#version 300 es\nprecision highp float;\n";

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 texelIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec4 effectsIn;
layout(location = 4) in vec4 clipIn;
out vec3 texel;
centroid out vec4 color;
flat out vec4 effects;
flat out vec4 clip;
void main() {
    gl_Position = position;
    texel = texelIn;
    color = colorIn;
    effects = effectsIn;
    clip = clipIn;
})";

constexpr const char* kAtlasSampler = "uniform mediump sampler2DArray picture;\n#define TEXEL texel\n";
constexpr const char* kOwnSampler = "uniform mediump sampler2D picture;\n#define TEXEL texel.xy\n";

constexpr const char* kFragmentShader = R"(
in vec3 texel;
centroid in vec4 color;
flat in vec4 effects;
flat in vec4 clip;
out vec4 result;
// Leans to the larger mipmap, which keeps art crisp in a window a little below its size.
const float kSharpen = -0.6;
const vec3 kLuminance = vec3(0.299, 0.587, 0.114);
void main() {
    vec4 ink = texture(picture, TEXEL, kSharpen);
    bool outside = any(lessThan(gl_FragCoord.xy, clip.xy)) || any(greaterThan(gl_FragCoord.xy, clip.zw));
    if (outside || ink.a < effects.z) discard;
    ink = mix(ink, ink.aaaa, effects.y) * color;
    result = vec4(mix(ink.rgb, vec3(dot(ink.rgb, kLuminance)), effects.x), ink.a);
})";

void attach(GLuint program, GLenum kind, const char* prelude, const char* body) {
    const GLuint shader = glCreateShader(kind);
    const std::array sources{kVersion, prelude, body};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint makeProgram(const char* sampler) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, "", kVertexShader);
    attach(program, GL_FRAGMENT_SHADER, sampler, kFragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw std::runtime_error(std::string("The graphics driver refused a shader: ") + reason.data());
}

void describeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(GpuVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

Batcher::Batcher(RenderStats& stats)
    : stats_(stats), atlasProgram_(makeProgram(kAtlasSampler)), ownTextureProgram_(makeProgram(kOwnSampler)) {
    glBindVertexArray(vertexArray_.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());
    describeAttribute(0, 4, GL_FLOAT, offsetof(GpuVertex, position));
    describeAttribute(1, 3, GL_FLOAT, offsetof(GpuVertex, texel));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
    describeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, effects));
    describeAttribute(4, 4, GL_SHORT, offsetof(GpuVertex, clip));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

Batcher::~Batcher() {
    glDeleteProgram(atlasProgram_);
    glDeleteProgram(ownTextureProgram_);
}

void Batcher::add(std::span<const GpuVertex> vertices, std::span<const uint16_t> indices, GLuint ownTexture,
                  DepthUse depth) {
    if (indices.empty()) return;
    Run& run = open();
    solidSeen_ = solidSeen_ || depth == DepthUse::TestAndWrite;
    Queue& queue = solidSeen_ && depth != DepthUse::TestAndWrite ? run.afterSolids : run.first;
    if (queue.batches.empty() || queue.batches.back().ownTexture != ownTexture || queue.batches.back().depth != depth) {
        queue.batches.push_back({ownTexture, depth});
        ++stats_.drawCalls;
    }
    queue.batches.back().indexCount += std::ssize(indices);
    stats_.triangles += std::ssize(indices) / 3;

    const uint32_t base = run.vertices.size();
    run.vertices.insert(run.vertices.end(), vertices.begin(), vertices.end());
    for (const uint16_t index : indices) queue.indices.push_back(base + index);
}

void Batcher::addNothing(GLuint ownTexture) {
    constexpr std::array<GpuVertex, 3> kPoint{};
    constexpr std::array<uint16_t, 3> kIndices{0, 1, 2};
    add(kPoint, kIndices, ownTexture, DepthUse::None);
}

Batcher::Run& Batcher::open() {
    if (runOpen_) return frame_.runs[frame_.count - 1];
    if (frame_.count == frame_.runs.size()) frame_.runs.emplace_back();
    Run& run = frame_.runs[frame_.count++];
    run.clear();
    run.clearsDepth = std::exchange(clearsDepth_, false);
    runOpen_ = true;
    return run;
}

void Batcher::flush(GLuint atlas) {
    if (!runOpen_) return;
    frame_.runs[frame_.count - 1].atlas = atlas;
    runOpen_ = false;
    solidSeen_ = false;
}

void Batcher::clearDepth() {
    clearsDepth_ = true;
}

bool Batcher::Run::operator==(const Run& other) const {
    return clearsDepth == other.clearsDepth && atlas == other.atlas && vertices.size() == other.vertices.size() &&
           std::memcmp(vertices.data(), other.vertices.data(), std::span(vertices).size_bytes()) == 0 &&
           first == other.first && afterSolids == other.afterSolids;
}

void Batcher::Run::clear() {
    clearsDepth = false;
    atlas = 0;
    vertices.clear();
    for (Queue* queue : {&first, &afterSolids}) {
        queue->indices.clear();
        queue->batches.clear();
    }
}

bool Batcher::sameAsLast() const {
    return lastKept_ && frame_.count == last_.count &&
           std::equal(frame_.runs.begin(), frame_.runs.begin() + frame_.count, last_.runs.begin());
}

void Batcher::draw() {
    for (; drawn_ < frame_.count - (runOpen_ ? 1 : 0); ++drawn_) {
        const Run& run = frame_.runs[drawn_];
        if (run.clearsDepth) {
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glBindTexture(GL_TEXTURE_2D_ARRAY, run.atlas);
        glBufferData(GL_ARRAY_BUFFER, std::span(run.vertices).size_bytes(), run.vertices.data(), GL_STREAM_DRAW);
        draw(run.first);
        draw(run.afterSolids);
    }
}

void Batcher::draw(const Queue& queue) {
    if (queue.batches.empty()) return;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(queue.indices).size_bytes(), queue.indices.data(), GL_STREAM_DRAW);
    size_t offset = 0;
    for (const Batch& batch : queue.batches) {
        glUseProgram(batch.ownTexture ? ownTextureProgram_ : atlasProgram_);
        glBindTexture(GL_TEXTURE_2D, batch.ownTexture);
        (batch.depth == DepthUse::None ? glDisable : glEnable)(GL_DEPTH_TEST);
        glDepthMask(batch.depth == DepthUse::TestAndWrite);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
        offset += batch.indexCount * sizeof(uint32_t);
    }
}

void Batcher::endFrame(bool keep) {
    runOpen_ = false;
    solidSeen_ = false;
    clearsDepth_ = false;
    std::swap(frame_, last_);
    lastKept_ = keep;
    frame_.count = 0;
    drawn_ = 0;
}

}  // namespace zelk::engine
