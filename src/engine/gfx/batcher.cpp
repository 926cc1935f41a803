#include "engine/gfx/batcher.h"

#include <cstddef>
#include <stdexcept>
#include <string>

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
    solidSeen_ = solidSeen_ || depth == DepthUse::TestAndWrite;
    Queue& queue = solidSeen_ && depth != DepthUse::TestAndWrite ? afterSolids_ : first_;
    if (queue.batches.empty() || queue.batches.back().ownTexture != ownTexture || queue.batches.back().depth != depth) {
        queue.batches.push_back({ownTexture, depth});
    }
    queue.batches.back().indexCount += std::ssize(indices);

    const uint32_t base = vertices_.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (const uint16_t index : indices) queue.indices.push_back(base + index);
}

void Batcher::addNothing(GLuint ownTexture) {
    constexpr std::array<GpuVertex, 3> kPoint{};
    constexpr std::array<uint16_t, 3> kIndices{0, 1, 2};
    add(kPoint, kIndices, ownTexture, DepthUse::None);
}

void Batcher::flush(GLuint atlas) {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D_ARRAY, atlas);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices_).size_bytes(), vertices_.data(), GL_STREAM_DRAW);
    draw(first_);
    draw(afterSolids_);
    vertices_.clear();
    solidSeen_ = false;
}

void Batcher::draw(Queue& queue) {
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
        ++stats_.drawCalls;
        stats_.triangles += batch.indexCount / 3;
    }
    queue.indices.clear();
    queue.batches.clear();
}

}  // namespace zelk::engine
