#pragma once

#include "foundation/base_game_object.h"
#include "foundation/enums/card_shape.h"
#include "games/common/view/card_model.h"

namespace zelk {

// The paper of a Blackjack card. Nothing happens when it is touched.
class CardBase_BJ : public BaseGameObject {
public:
    // An empty texture changes nothing.
    void ChangeTexture(const Texture& pTex) { model_->setFace(pTex); }
    void ChangeBackTexture(const Texture& pTex) { model_->setBack(pTex); }

    CARD_SHAPE Card_Shape_ = CARD_SHAPE::CLOVER;
    int Card_Number_ = 0;

private:
    void awake() override {
        Type_ = BASE_OBJECT_TYPE::CARD_NORMAL;
        model_ = node().add<CardModel>();
    }

    Ref<CardModel> model_;
};

}  // namespace zelk
