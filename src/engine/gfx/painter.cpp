#include "engine/gfx/painter.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/gfx/camera.h"

namespace zelk::engine {
namespace {

constexpr float kInvisible = 0.5f / 255;
constexpr float kSolidCutoff = 0.35f;
// Each solid, and what follows it, comes this much nearer in clip space: of two cards in one plane the later one wins.
constexpr float kDepthBiasStep = 5e-7f;
constexpr int kCornerSteps = 12;

uint8_t toByte(float value) {
    return value > 0 ? static_cast<uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

std::array<uint8_t, 4> premultiply(Color color, Blend blend) {
    const float alpha = std::min(color.a, 1.0f);
    return {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha),
            toByte(blend == Blend::Additive ? 0 : alpha)};
}

Mat4 canvasProjection(Screen screen) {
    return glm::scale(Mat4(1), Vec3(2.0f / screen.canvas(), 0));
}

std::array<int16_t, 4> toPixelBox(const Rect& box, Screen screen) {
    const glm::ivec2 low = glm::clamp(glm::round(screen.toScreen(box.min)), Vec2(0), screen.pixels());
    const glm::ivec2 high = glm::clamp(glm::round(screen.toScreen(box.max)), Vec2(0), screen.pixels());
    return {int16_t(low.x), int16_t(low.y), int16_t(high.x), int16_t(high.y)};
}

}  // namespace

Painter::Painter(Screen screen, const Camera* camera, TextureCache& textures, Batcher& batcher)
    : screen_(screen),
      underCamera_(camera != nullptr),
      viewProjection_(camera ? camera->viewProjection() : canvasProjection(screen)),
      textures_(textures),
      batcher_(batcher) {
    if (camera) viewRotation_ = camera->node().worldRotation();
}

void Painter::paint(const PlacedNode& placed) {
    const Rect canvas = Rect::centred(screen_.canvas());
    const Rect clip = placed.clip && !underCamera_ ? placed.clip->intersection(canvas) : canvas;
    if (placed.alpha < kInvisible || clip.empty()) return;
    alpha_ = placed.alpha;
    grey_ = placed.grey;
    for (const auto& component : placed.node->components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component.get());
        if (!drawable || !drawable->live()) continue;
        clip_ = clip;
        setMatrix(placed.node->worldMatrix());
        guarded("drawing", [&] { drawable->draw(*this); });
    }
}

void Painter::clipTo(const Rect& box) {
    if (!underCamera_) clip_ = clip_.intersection(box.transformed(toWorld_));
}

void Painter::setMatrix(const Mat4& toWorld) {
    toWorld_ = toWorld;
    toClipSpace_ = viewProjection_ * toWorld;
}

bool Painter::hidden(const Rect& box) const {
    const Rect upright{glm::min(box.min, box.max), glm::max(box.min, box.max)};
    return !underCamera_ && upright.transformed(toWorld_).intersection(clip_).empty();
}

float Painter::pixelsPerUnit(Vec2 at) const {
    const float distance = std::max((toClipSpace_ * Vec4(at, 0, 1)).w, kInvisible);
    const Vec2 half = screen_.pixels() / 2.0f;
    return std::max(glm::length(Vec2(toClipSpace_[0]) * half), glm::length(Vec2(toClipSpace_[1]) * half)) / distance;
}

void Painter::quad(const Texture& texture, const Rect& box, const Paint& paint, const Rect& uv) {
    if (!texture || hidden(box)) return;
    if (paint.cornerRadius > 0) return roundedQuad(texture, box, paint, uv);
    const auto corner = [&](Vec2 fraction) { return Vertex{{box.at(fraction), 0}, uv.at(fraction)}; };
    quad(texture, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, paint);
}

// A fan with a rim one pixel wide that fades out, which smooths the edge.
void Painter::roundedQuad(const Texture& texture, const Rect& box, const Paint& paint, const Rect& uv) {
    if (box.empty()) return;
    const float radius = std::min(paint.cornerRadius, std::min(box.size().x, box.size().y) / 2);
    const float rim = std::min(1 / pixelsPerUnit(box.centre()), radius);
    const Rect centres = box.grown(Vec2(-radius));
    const auto vertexAt = [&](Vec2 point, Color color) {
        return Vertex{{point, 0}, uv.at((point - box.min) / box.size()), color};
    };

    std::vector<Vertex> vertices;
    constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float angle = (corner + static_cast<float>(step) / kCornerSteps) * std::numbers::pi_v<float> / 2;
            const Vec2 outward(std::cos(angle), std::sin(angle));
            vertices.push_back(vertexAt(centres.at(kCorners[corner]) + outward * (radius - rim), Color::white()));
            vertices.push_back(vertexAt(centres.at(kCorners[corner]) + outward * radius, Color::clear()));
        }
    }

    std::vector<uint16_t> indices;
    const int count = std::ssize(vertices);
    for (int inner = 0; inner < count; inner += 2) {
        const int next = (inner + 2) % count;
        for (const int index : {0, inner, next, inner, inner + 1, next + 1, inner, next + 1, next})
            indices.push_back(index);
    }
    triangles(texture, vertices, indices, paint);
}

void Painter::triangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                        const Paint& paint) {
    if (indices.empty() || paint.color.a * alpha_ < kInvisible) return;
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        throw std::out_of_range("Indices must name whole triangles of the given vertices");
    }
    if (const std::optional<Placement> placement = textures_.place(texture)) emit(*placement, vertices, indices, paint);
}

void Painter::emit(const Placement& placement, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                   const Paint& paint) {
    const Color tint = paint.color.withAlpha(paint.color.a * alpha_);
    const bool solid = underCamera_ && paint.solid && paint.blend == Blend::Alpha;
    const std::array effects{toByte(paint.grey || grey_), toByte(paint.silhouette), toByte(solid ? kSolidCutoff : 0),
                             uint8_t{0}};
    const std::array clip = toPixelBox(clip_, screen_);

    projected_.clear();
    for (const Vertex& vertex : vertices) {
        Vec4 position = toClipSpace_ * Vec4(vertex.position, 1);
        position.z -= depthBias_ * position.w;
        const Vec3 texel(placement.uv.at(vertex.uv), placement.page);
        projected_.push_back({position, texel, premultiply(vertex.color * tint, paint.blend), effects, clip});
    }
    if (solid) depthBias_ += kDepthBiasStep;

    const DepthUse depth = solid ? DepthUse::TestAndWrite : underCamera_ ? DepthUse::Test : DepthUse::None;
    batcher_.add(projected_, facing(indices, paint.faces), placement.ownTexture, depth);
}

// Culls here, because culling in GL is state that would split the batch.
std::span<const uint16_t> Painter::facing(std::span<const uint16_t> indices, Faces faces) {
    if (faces == Faces::Both) return indices;
    const auto corner = [this](uint16_t index) {
        const Vec4& position = projected_[index].position;
        return glm::dvec3(position.x, position.y, position.w);
    };
    kept_.clear();
    for (size_t at = 0; at < indices.size(); at += 3) {
        const double turn = glm::dot(corner(indices[at]), glm::cross(corner(indices[at + 1]), corner(indices[at + 2])));
        if ((turn > 0) == (faces == Faces::Front)) kept_.insert(kept_.end(), &indices[at], &indices[at] + 3);
    }
    return kept_;
}

}  // namespace zelk::engine
