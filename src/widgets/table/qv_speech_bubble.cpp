/*
 * Shows one of three contents on a shared background: a chat line, a picture emoticon or a word
 * emoticon. Both Show methods go through present, which sets the time limit, picks the visible
 * content, sizes the background around it and activates the node. An emoticon then gets pop, which
 * swells it and hands over to the matching Ping method to settle. update compares the real clock
 * with EndTime_ and calls Hide, whose deactivation zeroes EndTime_ through onDisable.
 */
#include "widgets/table/qv_speech_bubble.h"

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "widgets/table/emoticon_manaer.h"

namespace zelk {
namespace {

constexpr Vec2 kPadding{24, 14};
// Room for the tail beside the rounded corners.
constexpr Vec2 kLeastSize{104, 56};

constexpr float kSwellSeconds = 0.05f;
constexpr float kSettleSeconds = 0.1f;
constexpr Vec3 kPictureSwollen{1.3f, 1.5f, 1};
constexpr Vec3 kWordSwollen{2.5f, 2.5f, 1};
constexpr Vec3 kWordSettled{1.5f, 1.5f, 1};

}  // namespace

void QvSpeechBubble::awake() {
    const ui::Layout view(node());
    Sprite_Back_ = view.find<ui::Sprite>("Sprite_Back_");
    Label_Label_ = view.find<ui::Label>("Label_Label_");
    Sprite_Emoticon_ = view.find<ui::Sprite>("Sprite_Emoticon_");
    Sprite_Emoticon_ABC_ = view.find("Sprite_Emoticon_ABC_");
    Label_Label_ABC_ = view.find<ui::Label>("Label_Label_ABC_");
    EmoticonSize_ = Sprite_Emoticon_->size().x;
}

void QvSpeechBubble::update() {
    if (gameClock().realNow() >= EndTime_) Hide();
}

void QvSpeechBubble::ShowChat(std::string_view str) {
    Label_Label_->setText(str);
    present(Label_Label_->node(), Label_Label_->textSize());
}

void QvSpeechBubble::ShowEmoticon(uint8_t EmoticonType, uint8_t EmoticonIndex) {
    if (Obj_Parent_MustActive) Obj_Parent_MustActive->setActive(true);
    if (EmoticonType == EmoticonManaer::kPictureType) {
        Sprite_Emoticon_->setSprite(EmoticonManaer::GetEmoticonSpriteName(EmoticonType, EmoticonIndex));
        // present comes before pop, as it stops the content's tweens and would end a pop already
        // started.
        present(Sprite_Emoticon_->node(), Vec2(EmoticonSize_));
        pop(Sprite_Emoticon_->node(), kPictureSwollen, &QvSpeechBubble::EmoticonPing);
    } else {
        Label_Label_ABC_->setText(EmoticonManaer::GetEmoticon_ABC(EmoticonType, EmoticonIndex));
        // The word comes to rest at 1.5 times its size, so the background is measured for that:
        // text of 40 by 20 counts as 60 by 30 and, with padding, gets 108 by 58.
        present(*Sprite_Emoticon_ABC_, Label_Label_ABC_->textSize() * Vec2(kWordSettled));
        pop(*Sprite_Emoticon_ABC_, kWordSwollen, &QvSpeechBubble::EmoticonPing_ABC);
    }
}

void QvSpeechBubble::EmoticonPing() {
    engine::tweenScale(Sprite_Emoticon_->node(), Vec3(1), kSettleSeconds);
}

void QvSpeechBubble::EmoticonPing_ABC() {
    engine::tweenScale(*Sprite_Emoticon_ABC_, kWordSettled, kSettleSeconds);
}

void QvSpeechBubble::Hide() {
    node().setActive(false);
}

// Whatever was shown, and a pop still under way, gives way; the time starts anew.
void QvSpeechBubble::present(Node& content, Vec2 contentSize) {
    StartTime_ = gameClock().realNow();
    EndTime_ = StartTime_ + fAppearTime_;
    for (Node* part : {&Label_Label_->node(), &Sprite_Emoticon_->node(), Sprite_Emoticon_ABC_.get()}) {
        engine::stopTweens(*part);
        part->setActive(part == &content);
    }
    const Vec2 size = glm::max(contentSize + 2.0f * kPadding, kLeastSize);
    Sprite_Back_->setSize(size);
    // The offset grows with the background, so the size must be settled first.
    content.setPosition(Vec3((ui::kCentre - Sprite_Back_->pivot()) * size, 0));
    node().setActive(true);
}

void QvSpeechBubble::pop(Node& emoticon, Vec3 swollen, void (QvSpeechBubble::*settle)()) {
    // A pop cut short may have left the content at another scale.
    emoticon.setScale(1);
    engine::tweenScale(emoticon, swollen, kSwellSeconds).then(emoticon, [this, settle] { (this->*settle)(); });
}

}  // namespace zelk
