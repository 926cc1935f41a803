#include "engine/gfx/batcher.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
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
// Leans to the larger mipmap, which keeps art crisp in a window a little below its size. The painter's
// kMostTexelsMagnified follows it.
const float kSharpen = -0.6;
const vec3 kLuminance = vec3(0.299, 0.587, 0.114);
void main() {
    if (any(lessThan(gl_FragCoord.xy, clip.xy)) || any(greaterThan(gl_FragCoord.xy, clip.zw))) discard;
    vec4 ink = texture(picture, TEXEL, kSharpen);
    if (ink.a < effects.z) discard;
    ink = mix(ink, ink.aaaa, effects.y) * color;
    result = vec4(mix(ink.rgb, vec3(dot(ink.rgb, kLuminance)), effects.x), ink.a);
})";

// What the frame's program draws of a white picture, whose every texel leaves a triangle's colour as it is, without
// sampling it.
constexpr const char* kWhiteShader = R"(
centroid in vec4 color;
flat in vec4 effects;
flat in vec4 clip;
out vec4 result;
const vec3 kLuminance = vec3(0.299, 0.587, 0.114);
void main() {
    if (any(lessThan(gl_FragCoord.xy, clip.xy)) || any(greaterThan(gl_FragCoord.xy, clip.zw))) discard;
    result = vec4(mix(color.rgb, vec3(dot(color.rgb, kLuminance)), effects.x), color.a);
})";

// A texel for a pixel, as it stands: unblended, the software driver fills such a draw in some 4 ns a pixel, where the
// frame's program takes 11.
constexpr const char* kCopyShader = R"(
uniform mediump sampler2D picture;
in vec3 texel;
out vec4 result;
void main() {
    result = texture(picture, texel.xy);
})";

ProgramSources sourcesFor(const char* sampler) {
    return {.vertex = std::string(kVersion) + kVertexShader,
            .fragment = std::string(kVersion) + sampler + kFragmentShader};
}

// Linked at its first use, after the first picture.
ProgramSources copySources() {
    return {.vertex = std::string(kVersion) + kVertexShader, .fragment = std::string(kVersion) + kCopyShader};
}

// Linked at its first use.
ProgramSources whiteSources() {
    return {.vertex = std::string(kVersion) + kVertexShader, .fragment = std::string(kVersion) + kWhiteShader};
}

void describeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(GpuVertex),
                          reinterpret_cast<const void*>(offset));
}

// Leaves the buffers bound.
void describeVertices(const GlVertexArray& array, const GlBuffer& vertices, const GlBuffer& indices) {
    glBindVertexArray(array.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.name());
    describeAttribute(0, 4, GL_FLOAT, offsetof(GpuVertex, position));
    describeAttribute(1, 3, GL_FLOAT, offsetof(GpuVertex, texel));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
    describeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, effects));
    describeAttribute(4, 4, GL_SHORT, offsetof(GpuVertex, clip));
}

// A point of a picture of the screen's size, in fractions of the screen, texel for pixel, unclipped. A picture whose
// rows run down is read from its top.
GpuVertex cornerOfScreen(float x, float y, bool rowsDown) {
    return {.position = Vec4(2 * x - 1, 2 * y - 1, 0, 1),
            .texel = Vec3(x, rowsDown ? 1 - y : y, 0),
            .color = {255, 255, 255, 255},
            .effects = {},
            .clip = {std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::min(),
                     std::numeric_limits<int16_t>::max(), std::numeric_limits<int16_t>::max()}};
}

// Of a quad's four corners.
constexpr std::array<uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};

}  // namespace

Batcher::Batcher(RenderStats& stats, const std::filesystem::path& keptPrograms)
    : stats_(stats),
      programs_(keptPrograms),
      atlasProgram_(programs_.link(sourcesFor(kAtlasSampler))),
      ownTextureProgram_(programs_.link(sourcesFor(kOwnSampler))) {
    programs_.forgetOthers(std::array{copySources(), whiteSources()});
    describeVertices(copyArray_, copyVertices_, copyIndices_);
    describeVertices(vertexArray_, vertexBuffer_, indexBuffer_);
    glSamplerParameteri(magnifiedAtlas_.name(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(magnifiedAtlas_.name(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

Batcher::~Batcher() {
    glDeleteProgram(atlasProgram_);
    glDeleteProgram(ownTextureProgram_);
    if (copyProgram_) glDeleteProgram(copyProgram_);
    if (whiteProgram_) glDeleteProgram(whiteProgram_);
}

void Batcher::add(std::span<const GpuVertex> vertices, std::span<const uint16_t> indices, BatchTexture texture,
                  DepthUse depth, std::optional<PixelBox> reach, size_t apartEvery) {
    if (indices.empty()) return;
    const PixelBox box = reach ? boxOf(vertices).meeting(*reach) : boxOf(vertices);
    apart_.clear();
    if (apartEvery != 0 && apartEvery < indices.size()) {
        for (size_t at = 0; at < indices.size(); at += apartEvery) {
            const size_t count = std::min(apartEvery, indices.size() - at);
            some_.clear();
            for (const uint16_t index : indices.subspan(at, count)) some_.push_back(vertices[index]);
            apart_.push_back({uint32_t(at), uint32_t(count), boxOf(some_).meeting(box)});
        }
    }
    const auto sumOf = [](auto span) {
        return uint64_t(std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char*>(span.data()), span.size_bytes())));
    };
    const uint64_t vertexSum = sumOf(vertices);
    const uint64_t indexSum = sumOf(indices);
    append(vertices, indices, texture, depth, box, apart_, vertexSum, indexSum);
    if (!keeping_) return;
    Kept& kept = *keeping_;
    kept.added_.push_back({uint32_t(kept.vertices_.size()), uint32_t(vertices.size()), uint32_t(kept.indices_.size()),
                           uint32_t(indices.size()), uint32_t(kept.apart_.size()), uint32_t(apart_.size()), texture,
                           depth, box, vertexSum, indexSum});
    kept.vertices_.insert(kept.vertices_.end(), vertices.begin(), vertices.end());
    kept.indices_.insert(kept.indices_.end(), indices.begin(), indices.end());
    kept.apart_.insert(kept.apart_.end(), apart_.begin(), apart_.end());
}

// The atlas's pieces take one draw where their order allows, whether magnified or not: a lobby's frame would take
// some 250 draws where it takes 55 if each change began another. Only a piece that fills enough pixels to pay for a
// draw of its own begins a batch that is sampled without mipmaps, which the small magnified ones that follow it join,
// and which ends at the first that is not.
bool Batcher::joins(const Batch& batch, BatchTexture texture, DepthUse depth, const PixelBox& box) {
    if (batch.depth != depth) return false;
    if (batch.texture == texture) return true;
    const bool atlas = !batch.texture.name && !texture.name && !batch.texture.white && !texture.white;
    return atlas && !batch.texture.magnified && texture.magnified && box.area() < kMostPixelsJoined;
}

void Batcher::append(std::span<const GpuVertex> vertices, std::span<const uint16_t> indices, BatchTexture texture,
                     DepthUse depth, const PixelBox& box, std::span<const Apart> apart, uint64_t vertexSum,
                     uint64_t indexSum) {
    Run& run = open();
    solidSeen_ = solidSeen_ || depth == DepthUse::TestAndWrite;
    Queue& queue = solidSeen_ && depth != DepthUse::TestAndWrite ? run.afterSolids : run.first;
    if (texture.white) {
        const bool joinsWhite =
            !queue.batches.empty() && queue.batches.back().texture.white && queue.batches.back().depth == depth;
        texture = whitePlainly_ && (joinsWhite || box.area() >= kMostPixelsJoined)
                      ? BatchTexture{.white = true}
                      : BatchTexture{.magnified = texture.magnified};
    }
    if (queue.batches.empty() || !joins(queue.batches.back(), texture, depth, box)) {
        queue.batches.push_back({texture, depth});
        ++stats_.drawCalls;
    }
    queue.batches.back().indexCount += std::ssize(indices);
    stats_.triangles += std::ssize(indices) / 3;

    if (!frame_.pieces.empty()) {
        Piece& piece = frame_.pieces.back();
        for (const uint64_t part : {vertexSum, indexSum, uint64_t(texture.name), uint64_t(depth)})
            piece.hash = (piece.hash ^ part) * 0x100000001B3;
        piece.addPart(box);
    }
    const auto piece = uint32_t(frame_.pieces.empty() ? 0 : frame_.pieces.size() - 1);
    const auto first = uint32_t(queue.indices.size());
    if (apart.empty()) {
        queue.spans.push_back({first, uint32_t(indices.size()), box, piece});
    } else {
        for (const Apart& each : apart) queue.spans.push_back({first + each.first, each.count, each.box, piece});
    }

    const uint32_t base = run.vertices.size();
    run.vertices.insert(run.vertices.end(), vertices.begin(), vertices.end());
    for (const uint16_t index : indices) queue.indices.push_back(base + index);
}

void Batcher::Kept::clear() {
    key = 0;
    whole = false;
    uses.clear();
    vertices_.clear();
    indices_.clear();
    added_.clear();
    apart_.clear();
    covers_.clear();
}

Batcher::Kept* Batcher::keptOf(const void* node) {
    if (keptNow_.contains(node)) return nullptr;
    auto kept = kept_.extract(node);
    if (kept.empty()) return &keptNow_[node];
    return &keptNow_.insert(std::move(kept)).position->second;
}

void Batcher::addKept(const Kept& kept) {
    const std::span<const GpuVertex> vertices(kept.vertices_);
    const std::span<const uint16_t> indices(kept.indices_);
    const std::span<const Apart> apart(kept.apart_);
    for (const Kept::Added& each : kept.added_) {
        append(vertices.subspan(each.firstVertex, each.vertexCount), indices.subspan(each.firstIndex, each.indexCount),
               each.texture, each.depth, each.box, apart.subspan(each.firstApart, each.apartCount), each.vertexSum,
               each.indexSum);
    }
    for (const PixelBox& box : kept.covers_) covers(box);
}

void Batcher::forgetKept() {
    kept_.clear();
    keptNow_.clear();
}

void Batcher::releaseWithScene() {
    framesToRelease_ = 2;
    forgetKept();
}

void Batcher::drawWhitePlainly(bool plainly) {
    whitePlainly_ = plainly;
    if (plainly && !whiteProgram_) whiteProgram_ = programs_.link(whiteSources());
}

void Batcher::addNothing(BatchTexture texture) {
    constexpr std::array<GpuVertex, 3> kPoint{};
    constexpr std::array<uint16_t, 3> kIndices{0, 1, 2};
    add(kPoint, kIndices, texture, DepthUse::None);
}

void Batcher::beginPiece(Screen screen, const void* node, const void* pass) {
    pieceScreen_ = screen;
    coversFound_ = false;
    frame_.pieces.push_back({node, pass});
    takeSpareParts(frame_.pieces.back());
}

void Batcher::beginPass(Screen screen, const void* camera) {
    pieceScreen_ = screen;
    coversFound_ = false;
    frame_.pieces.push_back({camera, camera, 0, PixelBox::everywhere(screen)});
    takeSpareParts(frame_.pieces.back());
}

// Each of a frame's hundreds of pieces tells its parts, in room that the last frame but one had them in.
void Batcher::takeSpareParts(Piece& piece) {
    if (spareParts_.empty()) return;
    piece.parts = std::move(spareParts_.back());
    spareParts_.pop_back();
}

void Batcher::covers(const PixelBox& box) {
    if (frame_.pieces.empty()) return;
    if (keeping_) keeping_->covers_.push_back(box);
    coversFound_ = false;
    std::array<PixelBox, Piece::kMostCovers>& covers = frame_.pieces.back().covers;
    const PixelBox within = box.within(pieceScreen_);
    PixelBox& least = *std::ranges::min_element(covers, {}, &PixelBox::area);
    if (within.area() > least.area()) least = within;
}

// A pixel's centre inside a triangle is inside its box; the margin is for rounding and multisampling. The program
// discards what lies outside a vertex's clip, so nothing is drawn beyond the clips either.
PixelBox Batcher::boxOf(std::span<const GpuVertex> vertices) const {
    PixelBox box{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                 std::numeric_limits<int>::min()};
    PixelBox clips;
    const Vec2 half = Vec2(pieceScreen_.width, pieceScreen_.height) / 2.0f;
    for (const GpuVertex& vertex : vertices) {
        const Vec4& at = vertex.position;
        // Behind the eye it may reach anywhere.
        if (!(at.w > 0) || !std::isfinite(at.x / at.w) || !std::isfinite(at.y / at.w))
            return PixelBox::everywhere(pieceScreen_);
        const Vec2 pixel = (Vec2(at.x, at.y) / at.w + 1.0f) * half;
        const Vec2 low = glm::clamp(glm::floor(pixel) - 1.0f, Vec2(-1), Vec2(pieceScreen_.width, pieceScreen_.height));
        const Vec2 high =
            glm::clamp(glm::ceil(pixel) + 1.0f, Vec2(-1), Vec2(pieceScreen_.width + 1, pieceScreen_.height + 1));
        box = {std::min(box.left, int(low.x)), std::min(box.bottom, int(low.y)), std::max(box.right, int(high.x)),
               std::max(box.top, int(high.y))};
        clips = clips.joined({vertex.clip[0] - 1, vertex.clip[1] - 1, vertex.clip[2] + 1, vertex.clip[3] + 1});
    }
    return box.within(pieceScreen_).meeting(clips);
}

Batcher::Run& Batcher::open() {
    if (runOpen_) return frame_.runs[frame_.count - 1];
    // A run may take the place of one that the buffers hold.
    held_ = {};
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

std::optional<std::vector<PixelBox>> Batcher::changedBoxes() const {
    if (!lastKept_) return std::nullopt;
    bool changed = false;
    std::optional<std::vector<PixelBox>> boxes =
        engine::changedBoxes(last_.pieces, frame_.pieces, &changed, !lastIndex().hasTwice());
    // Two frames that differ somewhere, though not in what their pieces drew.
    if (!changed) return std::nullopt;
    return boxes;
}

bool Batcher::flat() const {
    return std::all_of(frame_.runs.begin(), frame_.runs.begin() + frame_.count, [](const Run& run) {
        return !run.clearsDepth && run.afterSolids.batches.empty() &&
               std::ranges::all_of(run.first.batches, [](const Batch& batch) { return batch.depth == DepthUse::None; });
    });
}

bool Batcher::changed(const Piece& piece) const {
    const std::optional<size_t> was = pieceAt(piece.node, piece.pass, true);
    return !was || last_.pieces[*was].hash != piece.hash || last_.pieces[*was].box != piece.box;
}

std::optional<size_t> Batcher::largestChange(std::span<const PieceKey> of) const {
    std::optional<size_t> largest;
    for (size_t index = 0; index < frame_.pieces.size(); ++index) {
        const Piece& piece = frame_.pieces[index];
        if (!of.empty() && std::ranges::find(of, piece.key()) == of.end()) continue;
        if (!changed(piece)) continue;
        if (!largest || piece.area() > frame_.pieces[*largest].area()) largest = index;
    }
    return largest;
}

std::vector<PieceKey> Batcher::changedPieces() const {
    std::vector<PieceKey> keys;
    for (const Piece& piece : frame_.pieces) {
        if (changed(piece)) keys.push_back(piece.key());
    }
    return keys;
}

// Each piece of a frame is looked for among the last one's, some three hundred at rest in the lobby.
std::optional<size_t> Batcher::pieceAt(const void* node, const void* pass, bool last) const {
    if (last) return lastIndex().find({node, pass});
    const auto found = std::ranges::find_if(
        frame_.pieces, [&](const Piece& piece) { return piece.node == node && piece.pass == pass; });
    if (found == frame_.pieces.end()) return std::nullopt;
    return found - frame_.pieces.begin();
}

const PieceIndex& Batcher::lastIndex() const {
    if (!lastIndex_) lastIndex_.emplace(last_.pieces);
    return *lastIndex_;
}

std::optional<std::vector<PixelBox>> Batcher::changedBefore(size_t end, size_t lastEnd) const {
    if (!lastKept_) return std::nullopt;
    return engine::changedBoxes(std::span(last_.pieces).first(lastEnd), std::span(frame_.pieces).first(end), nullptr,
                                !lastIndex().hasTwice());
}

std::optional<std::vector<PixelBox>> Batcher::changedFrom(size_t first, size_t lastFirst) const {
    if (!lastKept_) return std::nullopt;
    return engine::changedBoxes(std::span(last_.pieces).subspan(lastFirst), std::span(frame_.pieces).subspan(first),
                                nullptr, !lastIndex().hasTwice());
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
        queue->spans.clear();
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
        bind(run);
        draw(run.first, run.atlas);
        draw(run.afterSolids, run.atlas);
    }
}

void Batcher::bind(const Run& run) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, run.atlas);
    if (std::exchange(held_.run, &run) == &run) return;
    glBufferData(GL_ARRAY_BUFFER, std::span(run.vertices).size_bytes(), run.vertices.data(), GL_STREAM_DRAW);
}

// The atlas's program samples the array texture bound, so a layered picture stands in for the atlas while it is drawn.
void Batcher::use(const Batch& batch, GLuint atlas) {
    (batch.depth == DepthUse::None ? glDisable : glEnable)(GL_DEPTH_TEST);
    glDepthMask(batch.depth == DepthUse::TestAndWrite);
    if (batch.texture.white) {
        if (!whiteProgram_) whiteProgram_ = programs_.link(whiteSources());
        glUseProgram(whiteProgram_);
        return;
    }
    const bool own = batch.texture.name && !batch.texture.layered;
    glUseProgram(own ? ownTextureProgram_ : atlasProgram_);
    glBindTexture(GL_TEXTURE_2D_ARRAY, batch.texture.layered ? batch.texture.name : atlas);
    // The atlas's filtering is shared by every piece, so a sampler stands in for it; the driver binds it only where it
    // changes.
    glBindSampler(0, !batch.texture.name && batch.texture.magnified ? magnifiedAtlas_.name() : 0);
    if (own) {
        glBindTexture(GL_TEXTURE_2D, batch.texture.name);
        // The driver sets this only where it changes, as where a picture is drawn larger than it was.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        batch.texture.magnified ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
    }
}

void Batcher::bindIndices(const Queue& queue) {
    if (std::exchange(held_.queue, &queue) == &queue) return;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(queue.indices).size_bytes(), queue.indices.data(), GL_STREAM_DRAW);
}

void Batcher::bindBuffers() const {
    glBindVertexArray(vertexArray_.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
}

// The picture takes the place of what the boxes showed, unblended, with a program of its own that only samples it,
// which costs the software driver a third of what drawing it with the frame's program does. Its quads have buffers of
// their own, so that the frame's, which the boxes draw from next, stay uploaded. Each box's quad has its corners on the
// pixels' edges and a texel is sampled at its middle, so each pixel shows its own texel; the boxes take one draw
// between them, where a quad over the whole screen, scissored, took one each.
void Batcher::copyPicture(GLuint picture, bool rowsDown, std::span<const PixelBox> boxes, Screen screen) {
    if (boxes.empty()) return;
    std::vector<GpuVertex> vertices;
    std::vector<uint32_t> indices;
    vertices.reserve(boxes.size() * 4);
    indices.reserve(boxes.size() * kQuad.size());
    for (const PixelBox& box : boxes) {
        const auto base = uint32_t(vertices.size());
        for (const glm::ivec2 corner : {glm::ivec2(box.left, box.bottom), glm::ivec2(box.right, box.bottom),
                                        glm::ivec2(box.right, box.top), glm::ivec2(box.left, box.top)}) {
            vertices.push_back(cornerOfScreen(float(corner.x) / float(screen.width),
                                              float(corner.y) / float(screen.height), rowsDown));
        }
        for (const uint32_t corner : kQuad) indices.push_back(base + corner);
    }
    // Made at its first use, after the first picture, so that a start that draws none need not link it.
    if (!copyProgram_) copyProgram_ = programs_.link(copySources());
    glBindVertexArray(copyArray_.name());
    glBindBuffer(GL_ARRAY_BUFFER, copyVertices_.name());
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);
    glUseProgram(copyProgram_);
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
    glEnable(GL_BLEND);
    bindBuffers();
}

// Most pieces cover nothing, and each box of a frame looks through those that do.
std::optional<size_t> Batcher::coveringPiece(size_t end, const PixelBox& box) const {
    if (!flat() || box.empty()) return std::nullopt;
    if (!coversFound_) {
        covers_.clear();
        for (size_t index = 0; index < frame_.pieces.size(); ++index) {
            for (const PixelBox& cover : frame_.pieces[index].covers) {
                if (!cover.empty()) covers_.push_back({index, cover});
            }
        }
        coversFound_ = true;
    }
    for (auto cover = covers_.rbegin(); cover != covers_.rend(); ++cover) {
        if (cover->piece < end && box.meeting(cover->box) == box) return cover->piece;
    }
    return std::nullopt;
}

void Batcher::drawPieces(std::span<const BoxFrom> boxes, size_t end) {
    for (size_t index = 0; index < frame_.count - (runOpen_ ? 1 : 0); ++index) {
        const Run& run = frame_.runs[index];
        if (run.clearsDepth) {
            glDepthMask(GL_TRUE);
            for (const BoxFrom& each : boxes) {
                glScissor(each.box.left, each.box.bottom, each.box.right - each.box.left,
                          each.box.top - each.box.bottom);
                glClear(GL_DEPTH_BUFFER_BIT);
            }
        }
        bind(run);
        drawWithin(run.first, run.atlas, boxes, end);
        drawWithin(run.afterSolids, run.atlas, boxes, end);
    }
}

// What lies outside a box would be clipped away, so only the spans that reach into it are drawn, as few calls as their
// order allows.
void Batcher::drawWithin(const Queue& queue, GLuint atlas, std::span<const BoxFrom> boxes, size_t endPiece) {
    if (queue.batches.empty()) return;
    bindIndices(queue);
    const BoxFrom* scissored = nullptr;
    auto batchSpans = queue.spans.begin();
    uint32_t batchStart = 0;
    for (const Batch& batch : queue.batches) {
        const uint32_t batchEnd = batchStart + batch.indexCount;
        const auto spansEnd =
            std::find_if(batchSpans, queue.spans.end(), [&](const Span& span) { return span.first >= batchEnd; });
        bool stateSet = false;
        for (const BoxFrom& each : boxes) {
            const PixelBox& box = each.box;
            const auto reaches = [&](const Span& span) {
                return span.piece >= each.first && span.piece < endPiece && span.box.left < box.right &&
                       box.left < span.box.right && span.box.bottom < box.top && box.bottom < span.box.top;
            };
            for (auto span = batchSpans; span != spansEnd;) {
                if (!reaches(*span)) {
                    ++span;
                    continue;
                }
                const uint32_t first = span->first;
                uint32_t end = span->first + span->count;
                for (++span; span != spansEnd && reaches(*span); ++span) end = span->first + span->count;
                if (!std::exchange(stateSet, true)) use(batch, atlas);
                if (std::exchange(scissored, &each) != &each)
                    glScissor(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
                glDrawElements(GL_TRIANGLES, GLsizei(end - first), GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(size_t(first) * sizeof(uint32_t)));
            }
        }
        batchSpans = spansEnd;
        batchStart = batchEnd;
    }
}

void Batcher::draw(const Queue& queue, GLuint atlas) {
    if (queue.batches.empty()) return;
    bindIndices(queue);
    size_t offset = 0;
    for (const Batch& batch : queue.batches) {
        use(batch, atlas);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
        offset += batch.indexCount * sizeof(uint32_t);
    }
}

void Batcher::endFrame(bool keep) {
    // A frame that painted nothing, such as one that only readies the driver, keeps what the last one painted.
    if (!frame_.pieces.empty()) {
        std::swap(kept_, keptNow_);
        keptNow_.clear();
    }
    keeping_ = nullptr;
    held_ = {};
    runOpen_ = false;
    solidSeen_ = false;
    clearsDepth_ = false;
    std::swap(frame_, last_);
    lastIndex_.reset();
    coversFound_ = false;
    lastKept_ = keep;
    frame_.count = 0;
    for (Piece& piece : frame_.pieces) {
        piece.parts.clear();
        spareParts_.push_back(std::move(piece.parts));
    }
    frame_.pieces.clear();
    drawn_ = 0;
    // Each run keeps the room of the most that it ever took, which a table's frames make larger than the lobby's.
    if (framesToRelease_ > 0) {
        --framesToRelease_;
        frame_ = {};
        covers_ = {};
        spareParts_ = {};
    }
    stats_.frameBytes = frame_.bytes() + last_.bytes();
}

size_t Batcher::Frame::bytes() const {
    const auto room = [](const auto& items) { return items.capacity() * sizeof(items[0]); };
    size_t total = room(runs) + room(pieces);
    for (const Run& run : runs) {
        total += room(run.vertices);
        for (const Queue* queue : {&run.first, &run.afterSolids})
            total += room(queue->indices) + room(queue->batches) + room(queue->spans);
    }
    return total;
}

}  // namespace zelk::engine
