/*
 * Shows one player's seat at the Go-Stop table: name, portrait, money, level, score, counters,
 * turn timer and emoticons. awake collects whatever parts the layout has, and the methods tolerate
 * missing ones, so differently built seats can share this code. TakeSeat_GS fills the seat from a
 * SEAT_INFO_GOSTOP and LeaveSeat_GS empties and hides it, both going through Clear. Rising values
 * play a short animation first and get their new text a moment later, through delayed calls that
 * Clear cancels. The timer is advanced in update and runs between StartTimer and StopTimer.
 */
#include "games/gostop/view/seat_info_gs.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/portraits.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/gostop/view/popups_gs.h"
#include "net/active_table.h"
#include "net/web/qv_download_texture.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/picture.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/text/trimmed.h"
#include "widgets/table/icon_over100_level.h"
#include "widgets/table/qv_speech_bubble.h"

namespace zelk {
namespace {

constexpr Color kTimerColour{241 / 255.0f, 1, 0, 143 / 255.0f};
constexpr Color kWarningColour{1, 0, 0, 143 / 255.0f};
// The share of the time used up at which the warning starts: 11 seconds into a turn of 20.
constexpr float kWarningShare = 0.55f;
// The wait between starting the animation of a label and writing its new number.
constexpr double kRedrawSeconds = 0.15;
constexpr float kWarningTurnSeconds = 0.5f;

template <class T>
Ref<T> findIfPresent(const ui::Layout& view, std::string_view name) {
    return view.has(name) ? view.find<T>(name) : Ref<T>{};
}

Ref<Node> nodeIfPresent(const ui::Layout& view, std::string_view name) {
    return view.has(name) ? view.find(name) : Ref<Node>{};
}

void setText(const Ref<ui::Label>& label, std::string_view text) {
    if (label) label->setText(text);
}

void pop(const Ref<ui::Label>& label) {
    if (!label) return;
    if (const Ref<engine::Animator> animator = label->node().get<engine::Animator>()) animator->play("Font_Score");
}

}  // namespace

void SeatInfo_GS::awake() {
    const ui::Layout view(node());
    if (view.has("UserPic_")) UserPic_ = view.node("UserPic_").getOrAdd<QvDownLoadTexture>();
    if (view.has("AvataBox_")) {
        // The seat index is read when the box is clicked, not when the handler is set, so it fits
        // whoever sits there by then.
        view.onClick("AvataBox_", this, [this] {
            if (const Ref<ActiveTable> table = openTable()) table->ShowUserInfo(RealSeatIndex_);
        });
    }
    SP_Avatar_ = findIfPresent<ui::Sprite>(view, "SP_Avatar_");
    Animator_Effect_ = nodeIfPresent(view, "Animator_Effect_");
    Animator_BG_ = nodeIfPresent(view, "Animator_BG_");
    Label_UserName_ = findIfPresent<ui::Label>(view, "Label_UserName_");
    Label_Level_ = findIfPresent<ui::Label>(view, "Label_Level_");
    Label_Chip_ = findIfPresent<ui::Label>(view, "Label_Chip_");
    Label_Score_ = findIfPresent<ui::Label>(view, "Label_Score_");
    Label_GoCount_ = findIfPresent<ui::Label>(view, "Label_GoCount_");
    Label_ShakeCount_ = findIfPresent<ui::Label>(view, "Label_ShakeCount_");
    Label_FuckCount_ = findIfPresent<ui::Label>(view, "Label_FuckCount_");
    Label_GoCount_Text_ = findIfPresent<ui::Label>(view, "Label_GoCount_Text_");
    Label_ShakeCount_Text_ = findIfPresent<ui::Label>(view, "Label_ShakeCount_Text_");
    Label_FuckCount_Text_ = findIfPresent<ui::Label>(view, "Label_FuckCount_Text_");
    Label_Score_Text_ = findIfPresent<ui::Label>(view, "Label_Score_Text_");
    Sprite_Timer_ = findIfPresent<ui::Sprite>(view, "Sprite_Timer_");
    Zelk_Pos_ = nodeIfPresent(view, "Zelk_Pos_");
    Sprite_Fire_ = findIfPresent<ui::Sprite>(view, "Sprite_Fire_");
    Sprite_Reserved_ = nodeIfPresent(view, "Sprite_Reserved_");
    Sprite_Chat_ = nodeIfPresent(view, "Sprite_Chat_");
    Level_100_ = nodeIfPresent(view, "Level_100_");
    if (view.has("Icon_Over100Level_"))
        Icon_Over100Level_ = view.node("Icon_Over100Level_").getOrAdd<Icon_Over100Level>();
    BuddyCount_ = nodeIfPresent(view, "BuddyCount_");
    ScoutCount_ = nodeIfPresent(view, "ScoutCount_");
    GoBadge_ = nodeIfPresent(view, "GoBadge_");
    if (view.has("QvSpeechBubble_")) QvSpeechBubble_ = view.node("QvSpeechBubble_").getOrAdd<QvSpeechBubble>();
}

void SeatInfo_GS::Init() {
    setText(Label_GoCount_Text_, tr(STRING_NUMBER::GS_WORD_GO));
    setText(Label_ShakeCount_Text_, tr(STRING_NUMBER::GS_WORD_SHAKE));
    setText(Label_FuckCount_Text_, tr(STRING_NUMBER::GS_WORD_FUCK));
    setText(Label_Score_Text_, tr(STRING_NUMBER::GS_WORD_SCORE));
    // Clear covers what changes within a game; the marks hidden after it are those it doesn't
    // touch.
    Clear();
    if (Level_100_) Level_100_->setActive(false);
    if (Sprite_Fire_) {
        Sprite_Fire_->node().setActive(false);
    } else {
        // Unlike the other optional parts, a missing fire mark is reported in the log.
        log::error("에러!!! Sprite_Fire_ 빠졌다.");
    }
    if (BuddyCount_) BuddyCount_->setActive(false);
    if (ScoutCount_) ScoutCount_->setActive(false);
}

// Resets the state of the game but leaves the name, portrait, level, money and a running timer
// alone; LeaveSeat_GS deals with those itself.
void SeatInfo_GS::Clear() {
    setOut_Reserved(0);
    bAutoPlay_ = bTurn_ = false;
    GoCount_ = FuckCount_ = ShakeCount_ = 0;
    Score_ = 0;
    // A number waiting to be redrawn would otherwise appear on the emptied labels a moment later.
    cancelDelayedCalls();
    for (const Ref<ui::Label>& label : {Label_GoCount_, Label_ShakeCount_, Label_FuckCount_}) setText(label, "");
    setText(Label_Score_, "");
    if (Label_Score_) Label_Score_->node().setActive(false);
    if (Label_Score_Text_) Label_Score_Text_->node().setActive(false);
    if (GoBadge_) GoBadge_->setActive(false);
    Set_Pills(0, false, false, false);
    Turn_AniStop();
}

void SeatInfo_GS::TakeSeat_GS(const SEAT_INFO_GOSTOP& seat) {
    Clear();
    pSEAT_INFO_GOSTOP_ = seat;
    // Set directly rather than through setLevel, so that taking a seat doesn't animate as if the
    // level had risen.
    Level_ = seat.Level_;
    RealSeatIndex_ = seat.SeatIndex_;
    node().setActive(true);
    setText(Label_UserName_, ui::trimmed(seat.UserName_));
    Set_Level();
    SetMoney(seat.CurChip_);
    const Ref<ui::Picture> picture = UserPic_ ? UserPic_->node().get<ui::Picture>() : Ref<ui::Picture>{};
    // Shared by the default portrait and the chosen avatars: drops any photo and shows the sprite
    // in its place.
    const auto showAvatar = [&](std::string_view sprite) {
        if (UserPic_) {
            UserPic_->RemovePhoto();
            UserPic_->node().setActive(false);
        }
        if (SP_Avatar_) {
            SP_Avatar_->node().setActive(true);
            SP_Avatar_->setSprite(sprite);
        }
    };
    if (seat.UploadPic_ == portraits::kNone) {
        // A picture is only found when UserPic_ exists, so checking it also covers the uses of
        // UserPic_ below. Without the isRobot function the player gets the default portrait.
        if (isRobot && isRobot(seat) && picture) {
            UserPic_->RemovePhoto();
            UserPic_->node().setActive(true);
            picture->setTexture(Texture::sprite("gostop/picture_Robot"));
            if (SP_Avatar_) SP_Avatar_->node().setActive(false);
        } else {
            showAvatar(portraits::kDefaultSprite);
        }
    } else if (seat.UploadPic_ == portraits::kUploadedPhoto) {
        if (SP_Avatar_) SP_Avatar_->node().setActive(false);
        if (UserPic_) {
            UserPic_->node().setActive(true);
            // DrawPhoto takes no address, so the url has to be set before it is called.
            UserPic_->url = ConstFunctions::GetUserPicURL(seat.UserID_, seat.FolderName_);
            UserPic_->DrawPhoto(false);
        }
    } else if (portraits::isAvatar(seat.UploadPic_)) {
        showAvatar(portraits::spriteOf(seat.UploadPic_));
    }
    if (Level_100_) Level_100_->setActive(Level_ >= 100);
}

void SeatInfo_GS::LeaveSeat_GS() {
    RealSeatIndex_ = -1;
    setText(Label_UserName_, "");
    setText(Label_Level_, "");
    if (Icon_Over100Level_) Icon_Over100Level_->SetIcon(0);
    pSEAT_INFO_GOSTOP_.reset();
    if (UserPic_) {
        UserPic_->RemovePhoto();
        UserPic_->node().setActive(false);
    }
    if (SP_Avatar_) {
        SP_Avatar_->node().setActive(true);
        SP_Avatar_->setSprite(portraits::kDefaultSprite);
    }
    Clear();
    // Clear doesn't reset the level. With it at 0, the next level set through setLevel counts as a
    // rise.
    Level_ = 0;
    SetMoney(0);
    // Clear leaves the timer running, so it is stopped here before the node is switched off.
    StopTimer();
    Hide_Emoticon();
    node().setActive(false);
}

void SeatInfo_GS::SetMoney(int64_t Chip) {
    if (!Label_Chip_) return;
    // In English the Korean editions write money as at the other tables, without the dollar.
    if (readsKoreanUnits()) {
        Label_Chip_->setText(ConstFunctions::GetChips_Shop_KR(Chip));
    } else if (ConstValues::IsKoreanEdition()) {
        Label_Chip_->setText(ConstFunctions::GetChipsString(Chip));
    } else {
        Label_Chip_->setText("$ " + ConstFunctions::GetChipsString(Chip));
    }
}

// The stored value changes at once and the label after 0.15 seconds. Going from 1 to 2 plays the
// animation, stores 2 and then writes "2"; an equal or lower value is redrawn without animation,
// and 0 empties the label immediately.
void SeatInfo_GS::setCounter(const Ref<ui::Label>& label, uint8_t& stored, uint8_t value) {
    if (value == 0) {
        stored = 0;
        setText(label, "");
        return;
    }
    if (value > stored) pop(label);
    stored = value;
    // The label and value are copied into the call, which runs after this method has returned.
    // to_string promotes the uint8_t to int, so 3 is written as a digit and not as a character.
    after(kRedrawSeconds, [label, value] { setText(label, std::to_string(value)); });
}

void SeatInfo_GS::setGoCount(uint8_t value) {
    setCounter(Label_GoCount_, GoCount_, value);
    if (GoBadge_) {
        GoBadge_->setActive(value > 0);
        if (value > 0) {
            // The text is only touched when there is a go to show; at 0 the hidden badge keeps its
            // old one.
            if (const Ref<ui::Label> badge = GoBadge_->getInChildren<ui::Label>())
                badge->setText(tr("GS_GO_BADGE", value));
        }
    }
}

void SeatInfo_GS::Set_Pills(uint8_t ShakeCount, bool KwangBak, bool PeeBak, bool MungBak) {
    const ui::Layout view(node());
    // Seats without the group of pills skip all of this.
    if (!view.has("Pills_")) return;
    view.show("Pill_Shake_", ShakeCount > 0);
    // Each shake doubles what a win pays.
    if (ShakeCount > 0) view.setText("Label_Shake_", tr("GS_PILL_SHAKE", 1 << std::min<int>(ShakeCount, 7)));
    view.show("Pill_KWANG_BAK_", KwangBak);
    view.show("Pill_PEE_BAK_", PeeBak);
    view.show("Pill_MUNG_BAK_", MungBak);
}

void SeatInfo_GS::setShakeCount(uint8_t value) {
    setCounter(Label_ShakeCount_, ShakeCount_, value);
}

void SeatInfo_GS::setFuckCount(uint8_t value) {
    setCounter(Label_FuckCount_, FuckCount_, value);
}

void SeatInfo_GS::setScore(int value) {
    // No score means no label: the number and its unit are hidden rather than showing 0.
    if (value <= 0) {
        Score_ = value;
        setText(Label_Score_, "");
        if (Label_Score_) Label_Score_->node().setActive(false);
        if (Label_Score_Text_) Label_Score_Text_->node().setActive(false);
        return;
    }
    if (Label_Score_) Label_Score_->node().setActive(true);
    if (Label_Score_Text_) Label_Score_Text_->node().setActive(true);
    if (value > Score_) pop(Label_Score_);
    Score_ = value;
    after(kRedrawSeconds, [this, value] {
        setText(Label_Score_, std::to_string(value));
        // Has to follow the new text, because the place of the unit depends on the width of the
        // digits.
        placeScoreUnit();
    });
}

// The unit follows the score's last digit, so that the two read as one word however many digits there are.
void SeatInfo_GS::placeScoreUnit() {
    if (!Label_Score_ || !Label_Score_Text_) return;
    constexpr float kGap = 8;
    // Both labels are taken as centred on their nodes. With the score at x = 100 and 40 wide, the
    // digits end at 120; a unit 30 wide then goes to 120 + 8 + 15 = 143.
    const float digitsEnd = Label_Score_->node().position().x + Label_Score_->textSize().x / 2;
    Vec3 at = Label_Score_Text_->node().position();
    at.x = digitsEnd + kGap + Label_Score_Text_->textSize().x / 2;
    Label_Score_Text_->node().setPosition(at);
}

void SeatInfo_GS::setLevel(uint8_t value) {
    if (value == 0) {
        Set_Level();
        Level_ = 0;
        return;
    }
    if (value > Level_) pop(Label_Level_);
    Level_ = value;
    // Reads Level_ when it fires, unlike the counters, which carry their value along.
    after(kRedrawSeconds, [this] { Set_Level(); });
}

void SeatInfo_GS::Set_Level() {
    if (Label_Level_) {
        // At 99 only the text shows, at 100 both the text and the Level_100_ mark, and from 101
        // the text is hidden.
        Label_Level_->node().setActive(Level_ <= 100);
        Label_Level_->setText(ui::format("Lv {0}", Level_));
    }
    if (Icon_Over100Level_) Icon_Over100Level_->SetIcon(Level_);
    if (Level_100_) Level_100_->setActive(Level_ >= 100);
}

void SeatInfo_GS::setOut_Reserved(uint8_t value) {
    Out_Reserved_ = value;
    // Only the value 1 shows the mark; others are stored but not displayed.
    if (Sprite_Reserved_) Sprite_Reserved_->setActive(value == 1);
}

void SeatInfo_GS::Turn_AniPlay() {
    bTurn_ = true;
    if (Animator_Effect_) Animator_Effect_->setActive(true);
}

void SeatInfo_GS::Turn_AniStop() {
    bTurn_ = false;
    if (Animator_Effect_) Animator_Effect_->setActive(false);
}

void SeatInfo_GS::StartTimer(float fSec, bool bMy) {
    // The previous turn may have ended in the warning colour, so each start sets the normal one
    // again.
    if (Sprite_Timer_) Sprite_Timer_->setColor(kTimerColour);
    RunTime_ = fSec;
    bColorTime_ = false;
    Elapsed_Time_ = 0;
    temp_time_old = 0;
    // Decides whether the warning phase is also heard; with false it is only seen.
    bAlertTime_ = bMy;
}

void SeatInfo_GS::StopTimer() {
    bColorTime_ = true;
    bAlertTime_ = false;
    // A RunTime_ of 0 is what makes update return early, so this is the actual stop.
    RunTime_ = 0;
    Elapsed_Time_ = 0;
    temp_time_old = 0;
    if (Sprite_Timer_) Sprite_Timer_->setFillAmount(0);
}

void SeatInfo_GS::update() {
    if (RunTime_ <= 0) return;
    Elapsed_Time_ += gameClock().delta();
    // The sprite fills up as time passes and stays full once time is over. The timer doesn't end
    // by itself; it runs until StopTimer.
    const float fill = std::min(Elapsed_Time_ / RunTime_, 1.0f);
    if (Sprite_Timer_) Sprite_Timer_->setFillAmount(fill);
    // Cut down to whole seconds, so it changes once a second and serves as the beat of the alert.
    const int left = static_cast<int>(RunTime_ - Elapsed_Time_);
    // bColorTime_ makes this happen once per timer; otherwise the colour change would restart
    // every frame.
    if (!bColorTime_ && fill >= kWarningShare) {
        bColorTime_ = true;
        if (Sprite_Timer_) {
            Sprite_Timer_->setColor(kTimerColour);
            engine::tweenColor(Sprite_Timer_->node(), kWarningColour, kWarningTurnSeconds);
        }
    }
    // With 20 seconds the alert begins after about 11 and sounds again whenever the whole seconds
    // left change, down to 0. Truncation keeps left at 0 until a full second past the end; then it
    // turns negative and the alerts cease.
    if (left >= 0 && bColorTime_ && bAlertTime_) {
        if (left != temp_time_old) playSound(SOUND_NUMBER::TIME_ALERT);
        temp_time_old = left;
    }
}

// The sound of each emoticon: pictures (type 1) and words have their own.
void SeatInfo_GS::Show_Emoticon(uint8_t Emoticon_Type, uint8_t Emoticon_Index) {
    using enum SOUND_NUMBER;
    // Any type other than 1 is treated as words.
    const bool picture = Emoticon_Type == 1;
    SOUND_NUMBER sound = EMOTICON;
    switch (Emoticon_Index) {
        case 1: sound = CRYING; break;
        case 3: sound = picture ? MAN_ANGRY1 : EMOTICON; break;
        case 7: sound = KID_OH_YES2; break;
        case 8: sound = MAN_ANGRY1; break;
        case 9: sound = picture ? KID_OH_YES1 : MAN_ANGRY1; break;
        case 10: sound = KID_OH_YES3; break;
        case 11: sound = ALL_IN; break;
        case 12: sound = picture ? SAY_HI : EMOTICON; break;
        case 13: sound = picture ? OUT_ROOM : EMOTICON; break;
        case 14: sound = EMOTICON_GG; break;
        case 15: sound = picture ? EMOTICON_BYE : EMOTICON; break;
        case 17:
        case 18: sound = picture ? EMOTICON : MAN_ANGRY1; break;
        // Indexes not listed keep the plain EMOTICON sound.
        default: break;
    }
    playSound(sound);
    // The sound plays even on a seat without a speech bubble.
    if (QvSpeechBubble_) QvSpeechBubble_->ShowEmoticon(Emoticon_Type, Emoticon_Index);
}

void SeatInfo_GS::Hide_Emoticon() {
    if (QvSpeechBubble_) QvSpeechBubble_->Hide();
}

void SeatInfo_GS::RefreshChatOnOffButton_GS(bool isOwnSeat, bool chatOn) {
    // The own seat's button is left as it is; only the other seats switch between the two icons.
    if (!Sprite_Chat_ || isOwnSeat) return;
    if (const Ref<ui::Sprite> button = Sprite_Chat_->getInChildren<ui::Sprite>())
        button->setSprite(chatOn ? "seat/Icon_Notice" : "seat/Icon_Notice_X");
}

void SeatInfo_GS::SetFire_Mark(std::span<const uint8_t> Marks) {
    if (!Sprite_Fire_) {
        log::error("에러!!! Sprite_Fire_ 빠졌다.");
        return;
    }
    // The mark at index 2 wins over the one at index 1, and index 0 isn't looked at. The size is
    // checked first, so a short or empty list simply counts as unmarked.
    if (Marks.size() > 2 && Marks[2] != 0) {
        Sprite_Fire_->node().setActive(true);
        Sprite_Fire_->setColor(Color{0, 1, 244 / 255.0f, 1});
    } else if (Marks.size() > 1 && Marks[1] != 0) {
        Sprite_Fire_->node().setActive(true);
        // White leaves the sprite in its own colours and also removes the tint of the branch
        // above.
        Sprite_Fire_->setColor(Color{1, 1, 1, 1});
    } else {
        Sprite_Fire_->node().setActive(false);
    }
}

}  // namespace zelk
