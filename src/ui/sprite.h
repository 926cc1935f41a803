#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/texture.h"
#include "ui/widget.h"

namespace zelk::ui {

// The way in which a partly filled sprite grows. The round ones begin at the top.
enum class Fill { None, Right, Left, Up, Down, Clockwise, Anticlockwise };

// Baked art by name, stretched between its slice borders if it has any. An unknown name draws nothing.
class Sprite : public Widget {
public:
    static bool exists(std::string_view name);

    const std::string& sprite() const { return name_; }
    // What is drawn: the named art, or that of the language shown where it has its own.
    const Texture& texture() const { return art_.texture; }
    // "lobby/logo", or just "logo" for a sprite in the folder of its first one.
    void setSprite(std::string_view name);
    void setFrame(std::string_view name) override { setSprite(name); }
    // Where names without a folder are looked for.
    void setFolder(std::string folder) { folder_ = std::move(folder); }
    // Whether setSprite would find it.
    bool has(std::string_view name) const { return exists(fullName(name)); }
    // Looks the art up again after the language changed: a name may have a picture of its own in a language.
    void localise();
    // Shown in place of the sprite while a control is pressed or disabled; empty for none.
    void setStandIn(std::string_view fullName);
    std::string fullName(std::string_view name) const;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    Fill fill() const { return fill_; }
    void setFill(Fill fill) { engine::changeShown(fill_, fill); }
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { engine::changeShown(flipX_, flip); }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { engine::changeShown(flipY_, flip); }
    bool additive() const { return additive_; }
    void setAdditive(bool additive) { engine::changeShown(additive_, additive); }
    // Fits the art inside the rectangle without distorting it.
    bool keepAspect() const { return keepAspect_; }
    void setKeepAspect(bool keep) { engine::changeShown(keepAspect_, keep); }

    void draw(engine::DrawList& list) const override;
    std::optional<uint64_t> appearance() const override;
    bool marksChanges() const override;
    bool mayCoverCanvas() const override;

protected:
    Vec2 naturalSize() const override;

private:
    struct Art {
        Texture texture;
        // How far its shadow or glow overhangs the rectangle.
        float bleed = 0;
    };

    static Art findArt(std::string_view name);

    std::string name_;
    std::string folder_;
    Art art_;
    Art standIn_;
    float fillAmount_ = 1;
    Fill fill_ = Fill::None;
    bool flipX_ = false;
    bool flipY_ = false;
    bool additive_ = false;
    bool keepAspect_ = false;
};

}  // namespace zelk::ui
