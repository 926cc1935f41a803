/*
 * Turns a card's state and table place into a clip name, puts the root where that clip counts
 * from, and plays it on the child "Card". Clips and moves by hand both write that child's pose, so
 * a clip first stops its tweens and a move by hand first switches the animator off. The fade runs
 * beside both and follows only the card's depth in the world.
 */
#include "games/common/view/card_animation.h"

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "games/baccarat/view/table_geometry.h"
#include "games/common/view/card_model.h"

namespace zelk {
namespace {

constexpr float kClipSpeed = 1.5f;
constexpr float kClipStart = 0;
constexpr float kClipEnd = 1;

}  // namespace

void CardAnimation::awake() {
    Animator_ = node().find("Card")->add<engine::Animator>(kTableClips);
}

void CardAnimation::lateUpdate() {
    // The depths are negated because smoothstep needs its smaller edge first. With the defaults
    // the edges are 3.3 and 4.3, so a card at z -3.8 is halfway and gets alpha 0.5.
    card().setAlpha(1 - glm::smoothstep(-fadeFromZ_, -fadeToZ_, -card().worldPosition().z));
}

std::string CardAnimation::prepareClip(CARD_STATE state, bool isNine) {
    // COUNT and beyond must stop here, since the place indexes CARD_DOWN_POS_ below.
    if (CardSide_ >= CARD_POSITION::COUNT || state == CARD_STATE::NONE) return {};
    const int position = toInt(CardSide_);
    if (state == CARD_STATE::OPEN) {
        // Several places share each turning clip, so the root carries the place. The other clips
        // are named for each place and count from a root at zero.
        SetRootPosToZero(ConstValues::CARD_DOWN_POS_.at(position));
        return CardSide_ < CARD_POSITION::PLAYER_3 ? "TURN_1" : "TURN_2";
    }

    RootPosToZero();
    const std::string_view laying = isNine ? "DOWN_WIN" : "DOWN";
    const std::string_view motion = state == CARD_STATE::DRAW ? "DRAW" : state == CARD_STATE::UP ? "UP" : laying;
    // Even places are the player's, odd ones the banker's: place 3 with DRAW gives
    // "BANKER_DRAW_2".
    return fmt::format("{}_{}_{}", position % 2 == 0 ? "PLAYER" : "BANKER", motion, position / 2 + 1);
}

void CardAnimation::play(std::string_view clip, float normalizedTime) {
    engine::stopTweens(card());
    Animator_->play(clip, normalizedTime);
}

void CardAnimation::PlayAnimation(CARD_STATE card_state, bool isNine) {
    if (const std::string clip = prepareClip(card_state, isNine); !clip.empty()) PlayAnimation(clip, kClipSpeed);
}

void CardAnimation::PlayAnimationToEnd(CARD_STATE card_state) {
    if (const std::string clip = prepareClip(card_state, false); !clip.empty()) GoAnimationEnd(clip);
}

void CardAnimation::PlayAnimation(std::string_view Aniname, float fSpeed) {
    Animator_->setSpeed(fSpeed);
    play(Aniname, kClipStart);
}

void CardAnimation::GoAnimationEnd(std::string_view Aniname) {
    play(Aniname, kClipEnd);
}

void CardAnimation::Ani_Burn() {
    stopAllRoutines();
    RootPosToZero();
    play("BURN_CARD", kClipStart);
}

void CardAnimation::UseClips(std::string_view clipFile) {
    Animator_->setClips(engine::loadClips(clipFile));
}

void CardAnimation::MoveCardTo(Vec3 pos) {
    TurnOnOffAni(false);
    engine::stopTweens(card());
    card().setPosition(pos);
}

void CardAnimation::RotCardTo(engine::Quat qut) {
    TurnOnOffAni(false);
    card().setRotation(qut);
}

void CardAnimation::TweenMove(Vec3 pos, float fTime, engine::Curve curve) {
    TurnOnOffAni(false);
    engine::tweenPosition(card(), pos, fTime, std::move(curve));
}

void CardAnimation::TurnOnOffAni(bool bON) {
    if (Animator_) Animator_->setEnabled(bON);
}

float CardAnimation::GetAniLength(std::string_view aniname) const {
    return Animator_->clipName() == aniname ? Animator_->length() : 0;
}

Routine CardAnimation::_Wait_PlayingAni(std::string aniname) {
    // Goes on waiting while another clip is current, even a finished one.
    co_await until([this, &aniname] { return Animator_->clipName() == aniname && Animator_->finished(); });
}

Routine CardAnimation::WaitFinishAnimation(std::string Aniname, std::function<void()> callback) {
    RootPosToZero();
    play(Aniname, kClipStart);
    co_await seconds(Animator_->length());
    if (callback) callback();
}

void buildRedCard(Node& root) {
    // The child has to exist before CardAnimation's awake looks it up by name.
    CardModel& model = root.createChild("Card").add<CardModel>();
    model.setFace(Texture::sprite("cards/red_card"));
    model.setBack(Texture::sprite("cards/red_card"));
    root.add<CardAnimation>();
}

}  // namespace zelk
