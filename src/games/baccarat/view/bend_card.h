#pragma once

#include <vector>

#include "engine/gfx/bend.h"
#include "games/baccarat/view/base_card.h"

namespace zelk {

// The card that is squeezed: an upward drag curls its near edge, then draws the fold across it until it opens, and a
// sideways drag turns it. Its Position_ is the angle, the place and the direction of the fold.
class BendCard : public BaseCard {
public:
    static constexpr float kMaxAngle = 150;
    static constexpr float kFlatCentre = 0.4f;
    static constexpr float kOpenCentre = -0.2f;

    void Init() override;
    void ReadyOpen(bool isMyOpen) override;
    void SetCurRotPos() override;
    void CardSqueeze(const SqueezeVector& Pos, const SqueezeVector& Rot) override;

    float angle() const { return Current_Angle_; }
    float centre() const { return Current_GizPosX_; }

private:
    void awake() override;
    void ControlCard() override;
    void replay() override;

    void AddCompo();
    void InitBack();
    // Both return false when the step ends with them.
    bool pushUp(float distance);
    bool letDown(float distance);
    void turn(float pixels);
    void endSuspenseIfShowing() const;

    void Set_Angle(float angle);
    void Change_Angle(float by) { Set_Angle(glm::clamp(Current_Angle_ + by, 0.0f, kMaxAngle)); }
    void Set_GizmoPos_X(float centre);
    void Change_GizmoPos_X(float by) { Set_GizmoPos_X(Current_GizPosX_ + by); }
    void Change_GizmoRot_Y(float degrees);
    void SetRotation(Vec3 rot) { node().setEuler(rot); }

    std::vector<Ref<Bend>> BendList_;
    float Current_Angle_ = 0;
    float Current_GizPosX_ = kFlatCentre;
    float Current_GizRotY_ = 0;
};

}  // namespace zelk
