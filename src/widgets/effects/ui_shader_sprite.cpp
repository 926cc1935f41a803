/*
 * Draws a sprite through a wrapper around the real draw list. UIShaderSprite::draw builds the
 * wrapper for one call and hands it to the ordinary Sprite::draw, so the sprite's own drawing code
 * needs no knowledge of effects. Drawing calls that take a Paint reach the real list with an
 * altered copy, while text, clipping and matrix calls pass through as they are.
 */
#include "widgets/effects/ui_shader_sprite.h"

#include "engine/gfx/draw_list.h"

namespace zelk {
namespace {

using engine::DrawList;
using engine::Paint;
using Shader = UIShaderSprite::Shader;

// Passes on what is drawn, with the shader's effect added to its paint.
class ShadedList final : public DrawList {
public:
    ShadedList(DrawList& list, Shader shader) : list_(list), shader_(shader) {}

    void quad(const Texture& texture, const ui::Rect& box, const Paint& paint, const ui::Rect& uv) override {
        list_.quad(texture, box, shaded(paint), uv);
    }
    void triangles(const Texture& texture, std::span<const engine::Vertex> vertices, std::span<const uint16_t> indices,
                   const Paint& paint) override {
        list_.triangles(texture, vertices, indices, shaded(paint));
    }
    // Text has a paint type of its own, which shaded does not handle, so it keeps its look.
    void text(const engine::TextLayout& layout, Vec2 topLeft, const engine::TextPaint& paint) override {
        list_.text(layout, topLeft, paint);
    }
    void covers(const Texture& texture, const ui::Rect& box, const Paint& paint, const ui::Rect& uv) override {
        list_.covers(texture, box, shaded(paint), uv);
    }
    void coversSliced(const Texture& texture, const SliceLines& x, const SliceLines& y, const Paint& paint) override {
        list_.coversSliced(texture, x, y, shaded(paint));
    }
    void clipTo(const ui::Rect& box) override { list_.clipTo(box); }
    void setMatrix(const engine::Mat4& toWorld) override { list_.setMatrix(toWorld); }
    engine::Quat viewRotation() const override { return list_.viewRotation(); }

private:
    // Works on a copy, so the caller's paint stays as it was. The blend changes only for Additive,
    // but grey and silhouette are overwritten for every shader, None included.
    Paint shaded(Paint paint) const {
        if (shader_ == Shader::Additive) paint.blend = engine::Blend::Additive;
        paint.grey = shader_ == Shader::Grey;
        paint.silhouette = shader_ == Shader::Silhouette;
        return paint;
    }

    DrawList& list_;
    Shader shader_;
};

}  // namespace

void UIShaderSprite::draw(DrawList& list) const {
    ShadedList shaded(list, mShader);
    Sprite::draw(shaded);
}

}  // namespace zelk
