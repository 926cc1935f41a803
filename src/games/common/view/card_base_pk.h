#pragma once

#include <optional>

#include "engine/gfx/mesh.h"
#include "foundation/base_game_object.h"
#include "foundation/enums/card_shape.h"

namespace zelk {

// The paper of a poker-family card on the 3D table: the face picture, the number face, the back, a second back laid
// over the face (peeled off by a finger), the dimming over the face and the shadow. It builds them below its node,
// face up when not turned. The seven-card, Badugi and Hold'em cards are made on it.
class CardBase_PK : public BaseGameObject {
public:
    static constexpr Vec2 kSize{0.76f, 1.064f};

    // The layer on which the card is held up to the player, where it wears the 2x pictures.
    std::optional<int> closeUpLayer;

    void Shadow_SetPostion();
    void Opacity_SetActive(bool value);
    void Back2_SetActive(bool value);
    void Number_SetActive(bool value);
    void FrontPic_SetActive(bool value);
    // An empty texture changes nothing; a hidden part stays hidden.
    void ChangeTexture(const Texture& texture);
    void ChangeBackTexture(const Texture& texture);
    void ChangeOpacityTexture(const Texture& texture);
    virtual void Init() {}

    bool isOpacityShown() const { return Opacity_->activeSelf(); }
    bool isBack2Shown() const { return Back2_->activeSelf(); }
    bool isNumberShown() const { return Number_->activeSelf(); }
    const Texture& face() const { return face_; }
    Node& back2() const { return *Back2_; }

    CARD_SHAPE Card_Shape_ = CARD_SHAPE::CLOVER;
    int32_t Card_Number_ = 0;

protected:
    void awake() override;
    void update() override;

private:
    void dress();

    Texture face_;
    Texture back_;
    Texture paper_;
    bool closeUp_ = false;
    Ref<Node> FrontPic_;
    Ref<Node> Back_;
    Ref<Node> Opacity_;
    Ref<Node> Back2_;
    Ref<Node> Number_;
    Ref<Node> Shadow_;
};

}  // namespace zelk
