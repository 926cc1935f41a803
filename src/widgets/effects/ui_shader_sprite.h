#pragma once

#include "ui/sprite.h"

namespace zelk {

// A sprite that is drawn with one of the renderer's effects. They cost no batch, so there is no material to share.
class UIShaderSprite : public ui::Sprite {
public:
    // Silhouette is the sprite's shape in its flat colour, as for a flash.
    enum class Shader { None, Additive, Grey, Silhouette };

    void SetShader(Shader shd) { mShader = shd; }
    void draw(engine::DrawList& list) const override;

private:
    Shader mShader = Shader::None;
};

}  // namespace zelk
