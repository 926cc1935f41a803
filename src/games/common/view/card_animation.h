#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/node.h"
#include "games/baccarat/protocol/baccarat_types.h"

namespace zelk {

// On the root of a Baccarat card or of the red cut card. It moves the child "Card", by clips or by hand.
class CardAnimation : public Component {
public:
    void SetSide(CARD_POSITION Side) { CardSide_ = Side; }

    // The clip of this card's place for that state. isNine lays a card down with a flourish.
    void PlayAnimation(CARD_STATE card_state, bool isNine = false);
    void PlayAnimationToEnd(CARD_STATE card_state);
    void PlayAnimation(std::string_view Aniname, float fSpeed);
    void GoAnimationEnd(std::string_view Aniname);
    void Ani_Burn();
    // The clips of the table that takes the red card: its showing clears that table's cards.
    void UseClips(std::string_view clipFile);
    static constexpr std::string_view kTableClips = "table/card";

    // These three take the card away from its clip.
    void MoveCardTo(Vec3 pos);
    void RotCardTo(engine::Quat qut);
    void RotCardTo(Vec3 euler) { RotCardTo(engine::fromEuler(euler)); }
    void TweenMove(Vec3 pos, float fTime, engine::Curve curve = {});

    void RootPosToZero() { SetRootPosToZero(Vec3(0)); }
    void SetRootPosToZero(Vec3 pos) { node().setPosition(pos); }
    Vec3 GetCardPos() const { return card().position(); }
    engine::Quat GetCardRot() const { return card().rotation(); }
    void TurnOnOffAni(bool bON);
    // 0 unless that clip is the current one.
    float GetAniLength(std::string_view aniname) const;

    Routine _Wait_PlayingAni(std::string aniname);
    Routine WaitFinishAnimation(std::string Aniname, std::function<void()> callback);

    Node& card() const { return Animator_->node(); }

    // Where a card on its way to or from the dealer fades, by how far its middle lies towards the far rail: opaque
    // nearer than the first depth, gone beyond the second. By default it fades out over the far rail.
    void fadeBetween(float fromZ, float toZ) {
        fadeFromZ_ = fromZ;
        fadeToZ_ = toZ;
    }

private:
    void awake() override;
    void onDisable() override { TurnOnOffAni(false); }
    void lateUpdate() override;

    // Puts the root where the state's clip counts from. Empty when there is nothing to play.
    std::string prepareClip(CARD_STATE state, bool isNine);
    void play(std::string_view clip, float normalizedTime);

    Ref<engine::Animator> Animator_;
    CARD_POSITION CardSide_ = CARD_POSITION::BANKER_1;
    // Cards come from and go to a dealer who is not drawn.
    float fadeFromZ_ = -3.3f;
    float fadeToZ_ = -4.3f;
};

// Makes an empty node the red card that announces the last game of a shoe, with a CardAnimation.
void buildRedCard(Node& root);

}  // namespace zelk
