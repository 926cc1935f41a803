#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/gfx/bend.h"
#include "engine/input/collider.h"
#include "games/common/view/card_base_pk.h"

namespace zelk {

// A Hold'em card opened by a finger: pushing up bends it up to 150 degrees, then moves the bend line along it until
// the card opens; a sideways move twists it. Its squeeze is kept in hundredths, and one given from outside is played
// towards within 0.3 s. The squeeze of the own cards bends two of them.
class BendCard_HD : public CardBase_PK {
public:
    using Squeeze = std::array<int32_t, 3>;
    static constexpr float kMaxAngle = 150;
    static constexpr float kFlatGizPosX = 0.4f;
    static constexpr float kOpenGizPosX = -0.2f;
    static constexpr float kRestGizRotY = 90;
    static constexpr float kReplaySeconds = 0.3f;
    // The share of the screen's height that a finger pushes to bend the card by 700 degrees.
    static constexpr float kScreenShare = 0.42f;

    void Init() override;
    void AddCompo();
    void InitBack();
    void ReadyOpen(bool isMyOpen);
    void OpenCard();
    void TunrOnOffCollider(bool active);
    // The card and all below it move to that layer after the wait.
    void SetLayer(int layer, float fWaitTime);

    void Set_Angle(float fV);
    void Set_GizmoPos_X(float fV);
    void Change_GizmoRot_Y(float fV);
    void Change_Angle(float fV) { Set_Angle(Current_Angle_ + fV); }
    void Change_GizmoPos_X(float fV) { Set_GizmoPos_X(Current_GizPosX_ + fV); }

    void On_DragStart(const Gesture& gesture) override;
    void On_Drag(const Gesture& gesture) override;
    // One step of a drag, from Before_Touch_ to Cache_Touch_.
    void ControlCard();
    void SetCurRotPos();
    void JJokiCard();
    void SetDestSqueeze(const Squeeze& Pos, const Squeeze& Rot);
    void CardSqueeze(const Squeeze& Pos, const Squeeze& Rot);
    void SetRotation(Vec3 rot) { node().setEuler(rot); }

    bool bIsMyOpenCard_ = false;
    bool bIsOpen_ = false;
    Squeeze Position_{};
    Squeeze Rotation_{};
    Squeeze Dest_Position_{};
    Squeeze Dest_Rotation_{};
    float SqueezeElapsedTick_ = 0;
    double SqueezeSendTick_ = 0;
    float Current_Angle_ = 0;
    float Current_GizPosX_ = kFlatGizPosX;
    float Current_GizRotY_ = kRestGizRotY;
    Vec2 Before_Touch_{0};
    Vec3 Cache_Touch_{0};

private:
    struct Part {
        Ref<Bend> bend;
        // The back is turned over within the card, so it bends the other way round.
        bool turned = false;
    };

    void awake() override;
    void update() override;
    void applyBends();
    Routine EM_SetLayer(int layer, float fWaitTime);

    std::vector<Part> BendList_;
    Ref<BoxCollider> Collider_;
};

}  // namespace zelk
