#pragma once

#include <limits>

#include "engine/input/collider.h"
#include "foundation/base_game_object.h"
#include "foundation/enums/card_shape.h"
#include "foundation/enums/game_layer.h"
#include "games/baccarat/protocol/baccarat_types.h"
#include "games/common/view/card_model.h"

namespace zelk {

// A Baccarat card: its face and back, and the reports and replays of its being opened by hand. It sits on the child
// "Card" of a card object, which is the node that CardAnimation moves.
class BaseCard : public BaseGameObject {
public:
    // The least time between two reports of a squeeze, and so the time in which a watcher plays one.
    static constexpr float kReportSeconds = 0.3f;

    virtual void ReadyOpen(bool isMyOpen);
    // Writes the pose into Position_ and Rotation_.
    virtual void SetCurRotPos() = 0;
    virtual void CardSqueeze(const SqueezeVector& Pos, const SqueezeVector& Rot) = 0;
    virtual void Init() = 0;

    void SetLayer(GAME_LAYER layer, float fWaitTime);
    void TunrOnOffCollider(bool active) { collider_->setEnabled(active); }
    void TurnOnOffNumber(bool active) { model_->showNumber(active); }
    void ChangeTexture(const Texture& pTex) { model_->setFace(pTex); }
    void ChangeBackTexture(const Texture& pTex) { model_->setBack(pTex); }
    // The pose that the player who opens the card has reported.
    void SetDestSqueeze(const SqueezeVector& Pos, const SqueezeVector& Rot);

    bool bIsMyOpenCard_ = false;
    bool bIsOpen_ = false;
    CARD_SHAPE Card_Shape_ = CARD_SHAPE::CLOVER;
    int Card_Number_ = 0;
    CARD_POSITION Card_Pos_{};
    SqueezeVector Position_{};
    SqueezeVector Rotation_{};
    SqueezeVector Dest_Position_{};
    SqueezeVector Dest_Rotation_{};

protected:
    static SqueezeVector toHundredths(Vec3 value);
    static Vec3 fromHundredths(const SqueezeVector& value);
    // How many pixels a finger travels to move a card by one unit.
    static float dragScale();

    void awake() override;
    void On_DragStart(const Gesture& gesture) override;
    void On_Drag(const Gesture& gesture) override;

    // One step of the own drag, from Before_Touch_ to Cache_Touch_.
    virtual void ControlCard() = 0;
    // One frame of another player's; SqueezeElapsedTick_ is what is left of the step.
    virtual void replay() = 0;

    void OpenCard();
    // Reports the pose, unless that was done a moment ago.
    void JJokiCard();
    static void Stop_CartoonLine_Effect();
    CardModel& model() const { return *model_; }

    Vec2 Before_Touch_{0};
    Vec2 Cache_Touch_{0};
    float SqueezeElapsedTick_ = 0;

private:
    void update() override;
    Routine ChangeLayer(GAME_LAYER layer, float fWaitTime);

    double SqueezeSendTick_ = -std::numeric_limits<double>::infinity();
    Ref<CardModel> model_;
    Ref<BoxCollider> collider_;
};

}  // namespace zelk
