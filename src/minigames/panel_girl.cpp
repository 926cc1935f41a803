/*
 * Drives the mascot's panel and her speech bubble. The tab toggles a slide between two positions
 * taken from the layout, and taps on her picture play a voice and show a random line in the
 * bubble, which hides itself when its time is up. bShow_ holds the wanted state, while the root
 * node stays active until a slide out has finished. The bonus button only sends a request;
 * TodayBonus takes the button away once the manager reports none left.
 */
#include "minigames/panel_girl.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "minigames/girl_manager_etc.h"
#include "net/web/qv_download_texture.h"
#include "platform/url.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

constexpr float kSlideSeconds = 0.5F;
constexpr int kVoices = 3;
constexpr int kTapsToSpecial = 10;
// Lines are drawn by number between first and last, so these entries must stay consecutive in the
// enum: one placed among them would be spoken too.
constexpr int kFirstTouchLine = toInt(STRING_NUMBER::ONDRA_TOUCH_01);
constexpr int kLastTouchLine = toInt(STRING_NUMBER::ONDRA_TOUCH_15);
constexpr int kFirstSpecialLine = toInt(STRING_NUMBER::ONDRA_TOUCH_16);
constexpr int kLastSpecialLine = toInt(STRING_NUMBER::ONDRA_TOUCH_17);

constexpr SOUND_NUMBER kVoice[kVoices] = {SOUND_NUMBER::ONDRA_02, SOUND_NUMBER::ONDRA_03, SOUND_NUMBER::ONDRA_05};

}  // namespace

Girl_SpeechBubble::Girl_SpeechBubble(const ui::Layout& view)
    : Sprite_Back_(view.find<ui::Sprite>("Sprite_Back_")), Label_Label_(view.find<ui::Label>("Label_Label_")) {}

void Girl_SpeechBubble::ShowChat(const std::string& str) {
    // Each new line restarts the time, so a bubble already up stays for the full span: at 100 with
    // the default 3, it ends at 103.
    EndTime_ = gameClock().realNow() + fAppearTime_;
    Label_Label_->node().setActive(true);
    Label_Label_->setText(str);

    const Vec2 printed = Label_Label_->textSize();
    const engine::Borders borders = Sprite_Back_->texture().borders();
    // The borders are added before truncation. A printed width of 120.7 with borders of 10.5 each
    // gives 120 + 21 = 141.
    const float width = std::trunc(printed.x) + std::trunc(borders.left + borders.right);
    const float height = std::trunc(printed.y) + std::trunc(borders.bottom + borders.top);
    Sprite_Back_->setSize({width, height});

    // The text sits in the middle of the part between the borders; both widgets are centred on their nodes, so the
    // background's width and the printed width need no correction.
    float offset = (borders.left - borders.right) * 0.5F;
    // Borders of 30 left and 10 right put the middle at 10; a flipped background swaps them, which
    // makes it -10.
    if (Sprite_Back_->flipX()) offset = -offset;
    Label_Label_->node().setPosition({offset, 0, 0});
    node().setActive(true);
}

void Girl_SpeechBubble::Hide() {
    node().setActive(false);
}

void Girl_SpeechBubble::update() {
    if (gameClock().realNow() >= EndTime_) Hide();
}

Panel_Girl::Panel_Girl(const ui::Layout& view)
    : Root_(view.node("Root_")),
      Button_Girl_(view.node("Button_Girl_")),
      ShowPos_(view.node("ShowPos_").position()),
      HidePos_(view.node("HidePos_").position()) {
    Girl_SpeechBubble_ = &view.node("Girl_SpeechBubble_").add<Girl_SpeechBubble>(view.at("Girl_SpeechBubble_"));
    QvDownLoadTexture_ = &view.node("QvDownLoadTexture_").add<QvDownLoadTexture>();
    view.onClick("BTN_Ondra", this, &Panel_Girl::Show);
    view.onClick("QvDownLoadTexture_", this, &Panel_Girl::OnBTN_Girl);
    view.onClick("Button_Girl_", this, &Panel_Girl::OnBTN_Girl_Bonus);
    // Matches bShow_, which starts false, so the first tap on the tab slides her in.
    Root_->setPosition(HidePos_);
    Root_->setActive(false);
}

void Panel_Girl::start() {
    Girl_SpeechBubble_->Hide();
    ShowImage();
}

void Panel_Girl::ShowHIde(bool bShow, float fMoveTime) {
    // A hide still pending from an earlier slide out would otherwise switch the panel off after it
    // has come back.
    hiding_.stop();
    const Vec3 to = bShow ? ShowPos_ : HidePos_;
    if (bShow) {
        Root_->setActive(true);
        SoundIndex_ = gameRandom().range(0, kVoices);
    }
    if (fMoveTime > 0) {
        engine::tweenPosition(*Root_, to, fMoveTime, engine::Ease::InOut);
    } else {
        Root_->setPosition(to);
    }
    if (bShow) return;
    if (fMoveTime > 0) {
        // The root stays active during the slide, or she would vanish at once instead of moving
        // out.
        hiding_ = after(fMoveTime, [this] { Hide(); });
    } else {
        Hide();
    }
}

void Panel_Girl::Show() {
    playSound(SOUND_NUMBER::CLICK);
    Button_Girl_->setActive(GirlManager_ETC::Instance().isTodayBonus());
    bShow_ = !bShow_;
    ShowHIde(bShow_, kSlideSeconds);
    ShowImage();
}

void Panel_Girl::HIde() {
    // Already out or sliding out: a slide under way is left to finish.
    if (!bShow_) return;
    bShow_ = false;
    ShowHIde(false, 0);
}

// Only switches the nodes off. bShow_ and the position are left to HIde, Show and ShowHIde.
void Panel_Girl::Hide() {
    Girl_SpeechBubble_->Hide();
    Root_->setActive(false);
}

void Panel_Girl::ShowImage() {
    // Cleared first, so an address that is refused below leaves no earlier picture behind.
    QvDownLoadTexture_->RemovePhoto();
    const std::string& address = GirlManager_ETC::Instance().GetInfo().GirlPicUrl_;
    // Only a web address is fetched: the server's text must not reach files or other schemes.
    if (!platform::isWebUrl(address)) return;
    QvDownLoadTexture_->url = address;
    QvDownLoadTexture_->DrawPhoto(true);
}

void Panel_Girl::Show_Chat(const std::string& message) {
    Girl_SpeechBubble_->ShowChat(message);
}

void Panel_Girl::OndraPlaySound() {
    // Steps before playing, so the same voice never comes twice running: from index 2 it goes to
    // 0, then 1.
    SoundIndex_ = (SoundIndex_ + 1) % kVoices;
    SoundManager::Instance().PlaySound(kVoice[SoundIndex_]);
}

void Panel_Girl::OnBTN_Girl() {
    ++Click_Count_;
    OndraPlaySound();
    int line = 0;
    // Nine taps give ordinary lines, the tenth a special one, and the count starts again.
    if (Click_Count_ >= kTapsToSpecial) {
        Click_Count_ = 0;
        line = gameRandom().range(kFirstSpecialLine, kLastSpecialLine + 1);
    } else {
        // range stops short of its upper bound, so the + 1 lets the last line be drawn.
        line = gameRandom().range(kFirstTouchLine, kLastTouchLine + 1);
    }
    Show_Chat(tr(static_cast<STRING_NUMBER>(line)));
}

void Panel_Girl::OnBTN_Girl_Bonus() {
    OndraPlaySound();
    SendFunctions::ETC_Send_Girl_Bonus();
}

void Panel_Girl::TodayBonus() {
    if (GirlManager_ETC::Instance().isTodayBonus()) return;
    Button_Girl_->setActive(false);
    Show_Chat(tr(STRING_NUMBER::ONDRA_BONUS));
}

}  // namespace zelk
