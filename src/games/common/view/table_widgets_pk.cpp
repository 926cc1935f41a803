/*
 * Draws the moving parts of the poker tables: the pot's number on tiles, two countdowns, and the
 * bubble with a seat's word and turn timer. The timers share one pattern: Show or OnTimer sets
 * RunTime_ and clears Elapsed_Time_, update adds the frame's time, and a RunTime_ of 0 means at
 * rest. Sounds and delayed changes run as routines whose handles are stopped before a new start.
 * For a seat, actionWord turns an action into a word and showSeatWord brings it to the bubble,
 * leaving a running timer alone.
 */
#include "games/common/view/table_widgets_pk.h"

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "engine/gfx/mesh.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/resource_manager.h"
#include "foundation/saturating.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/common/view/particle_pk.h"
#include "widgets/effects/effect_time_gage.h"
#include "widgets/grids/number_grid_pk.h"

namespace zelk {

// Actions without a word of their own give an empty result, which showSeatWord takes as nothing to
// say.
std::optional<STRING_NUMBER> actionWord(five_seat::Action action) {
    using five_seat::Action;
    switch (action) {
        case Action::CHECK: return STRING_NUMBER::WORD_CHECK;
        case Action::BBING: return STRING_NUMBER::WORD_BBING;
        case Action::CALL: return STRING_NUMBER::WORD_CALL;
        case Action::DDADANG: return STRING_NUMBER::WORD_DOUBLE;
        case Action::HALF: return STRING_NUMBER::WORD_HALF;
        case Action::DIE: return STRING_NUMBER::WORD_DIE;
        default: return std::nullopt;
    }
}
namespace {

constexpr int kAfterDrawFrames = 2;
constexpr double kClickAfter = 0.5;
const Color kBarGreen = Color::bytes(0, 216, 10);
const Color kRed{1, 0, 0, 1};
const Color kWordIdle = Color::bytes(180, 180, 180);
const Color kWordWaiting = Color::bytes(128, 128, 128);
// The gold of a pill without an action's colour.
const Color kPillIdle = Color::bytes(242, 193, 78);
const Color kRingCalm = Color::bytes(0, 255, 139, 143);
const Color kRingAlert = Color::bytes(255, 0, 0, 143);
const Color kRing2Calm = Color::bytes(0, 255, 139, 226);
const Color kRing2Alert = Color::bytes(255, 0, 0, 226);
const Color kRingIdle = Color::bytes(255, 121, 0);
constexpr float kPopFrom = 0.8f;
constexpr float kPopSeconds = 0.2f;
constexpr float kAlertTint = 0.5f;

// The tile of each character: its picture's index, its kind and its digit.
struct Glyph {
    int index;
    NumberType_PK::Type type;
    int digit;
};

// Digits use pictures 0 to 9, and the letters and the dollar sign 11 to 14. Any other character
// falls through to picture 10 and counts as a comma. So '7' gives 7, Number, 7 and ',' gives 10,
// Comma, kNoDigit.
Glyph glyphOf(char character) {
    using enum NumberType_PK::Type;
    if (character >= '0' && character <= '9') return {character - '0', Number, character - '0'};
    if (character == 'K') return {11, Number, NumberType_PK::kNoDigit};
    if (character == 'M') return {12, Number, NumberType_PK::kNoDigit};
    if (character == 'B') return {13, Number, NumberType_PK::kNoDigit};
    if (character == '$') return {14, Number, NumberType_PK::kNoDigit};
    return {10, Comma, NumberType_PK::kNoDigit};
}

}  // namespace

void Number_PK::bind(Ref<Node> grid, Ref<Node> prefabsRoot, Ref<Node> prefabsImage, Ref<Node> allin) {
    NumberGrid_PK_ = std::move(grid);
    PrefabsRoot_ = std::move(prefabsRoot);
    PrefabsImage_ = std::move(prefabsImage);
    Allin_ = std::move(allin);
    Init();
}

// Each call with a picture to clone hides the all-in mark and the prefabs' root, but the tiles are
// made once, guarded by m_bInit. Without that picture it returns before setting the guard, so a
// later call can still build them.
void Number_PK::Init() {
    if (!PrefabsImage_) return;
    bAllin(false);
    if (PrefabsRoot_) PrefabsRoot_->setActive(false);
    if (std::exchange(m_bInit, true)) return;
    imageList.clear();
    // Names count down while the list counts up: with a Length_ of 12, imageList[0] is "12" and
    // the last is "01". DrawMoneyAnim fills from imageList[0].
    for (int tile = Length_; tile >= 1; --tile) {
        Node& made = PrefabsImage_->clone(*NumberGrid_PK_);
        made.setName(fmt::format("{:02}", tile));
        made.setPosition(Vec3(0));
        made.setRotation(engine::Quat{1, 0, 0, 0});
        made.setScale(1);
        made.setActive(false);
        made.getOrAdd<NumberType_PK>();
        imageList.emplace_back(made);
    }
    // The amount is drawn from the start, so that an empty pot reads 0 rather than nothing.
    setNumber(0);
    // setNumber returns early when the number is already 0, so the first drawing is asked for
    // here.
    DrawMoneyAnim();
}

void Number_PK::bAllin(bool shown) {
    if (Allin_) Allin_->setActive(shown);
}

// Counts up when the node is visible in the hierarchy; a hidden one takes the value at once and is
// drawn ready for when it appears.
void Number_PK::setNumber(int64_t value) {
    if (value == m_nNumber) return;
    m_nNumber = value;
    if (node().activeInHierarchy()) {
        startRoutine(EM_MoneyAnim());
    } else {
        number_Display = value;
        DrawMoneyAnim();
    }
}

Routine Number_PK::EM_MoneyAnim() {
    // Saturating, so that two amounts far apart cannot overflow the subtraction.
    const int64_t difference = saturatingSub(m_nNumber, number_Display);
    int64_t step = 0;
    if (difference < 0) {
        // A fall is not counted down: the display jumps to the lower number.
        number_Display = m_nNumber;
    } else {
        // A rise smaller than kCountUpFrames would divide to a step of 0 and never arrive, hence
        // at least 1.
        step = std::max<int64_t>(difference / kCountUpFrames, 1);
    }
    // The goal is read afresh each frame, so a number set meanwhile moves it, while the step stays
    // as first worked out. The min keeps the last step from passing the goal.
    for (;;) {
        if (number_Display < m_nNumber) {
            number_Display = std::min(saturatingAdd(number_Display, step), m_nNumber);
        } else {
            number_Display = m_nNumber;
        }
        DrawMoneyAnim();
        if (number_Display >= m_nNumber) break;
        co_await nextFrame();
    }
    co_await frames(kAfterDrawFrames);
}

// Hides every tile, then turns one on for each character from the left; characters beyond the last
// tile are dropped. If the amount reads "1,234", the edition with the dollar sign lights six
// tiles, starting with picture 14 for the sign.
void Number_PK::DrawMoneyAnim() {
    const std::string chips = ConstFunctions::GetChipsString(number_Display);
    const std::string text = ConstValues::IsKoreanEdition() ? chips : fmt::format("${0}", chips);
    for (const Ref<Node>& tile : imageList) tile->setActive(false);
    for (size_t character = 0; character < text.size() && character < imageList.size(); ++character) {
        Node& tile = *imageList[character];
        const Glyph glyph = glyphOf(text[character]);
        NumberType_PK& type = *tile.get<NumberType_PK>();
        type.Type_ = glyph.type;
        type.nNumber = glyph.digit;
        if (const Texture picture = ResourceManager::Instance().GetPotNumberTexture_PK(glyph.index)) {
            if (const Ref<Mesh> mesh = tile.getInChildren<Mesh>()) mesh->front = picture;
        }
        tile.setPosition({tile.position().x, tile.position().y, 0});
        tile.setRotation(engine::fromEuler({0, 180, 0}));
        tile.setActive(true);
    }
    // Laid out last, once it is settled which tiles show.
    if (const Ref<NumberGrid_PK> grid = NumberGrid_PK_->get<NumberGrid_PK>()) grid->Reposition();
}

// Reads the tiles back rather than the number, so it tells what is really lit. A tile with a
// negative digit gives '?', as the tile does not keep which sign it carries.
std::string Number_PK::shownText() const {
    std::string text;
    for (const Ref<Node>& tile : imageList) {
        if (!tile->activeSelf()) continue;
        const NumberType_PK& type = *tile->get<NumberType_PK>();
        text += type.Type_ == NumberType_PK::Type::Comma ? ','
                : type.nNumber >= 0                      ? static_cast<char>('0' + type.nNumber)
                                                         : '?';
    }
    return text;
}

void OpenTimer_PK::Show(float ftime) {
    click_.stop();
    RunTime_ = ftime;
    Elapsed_Time_ = 0;
    temp_time_old = 0;
    if (ftime > 0) {
        node().setActive(true);
        UILabel_Time_->setText(std::to_string(static_cast<int>(ftime)));
    } else {
        node().setActive(false);
    }
}

// With 5 seconds, 4.8 left makes whole 4 and the label 5; 0.5 left makes whole 0 and the label 1.
// At 6 seconds whole is -1 and Show(0) hides the label.
void OpenTimer_PK::update() {
    if (RunTime_ <= 0) return;
    Elapsed_Time_ += static_cast<float>(gameClock().delta());
    // Cut toward zero, so the 1 stays until a second past the end.
    const int whole = static_cast<int>(RunTime_ - Elapsed_Time_);
    if (whole < 0) return Show(0);
    UILabel_Time_->setText(std::to_string(whole + 1));
    // Sounds once per change of the whole second, not once per frame.
    if (whole != temp_time_old && ticksAloud_) {
        playSound(SOUND_NUMBER::TIME_ALERT_HARDER);
        // The click outlives the label, which hides a moment later.
        if (whole == 0) {
            click_ = startRoutine([]() -> Routine {
                co_await engine::seconds(kClickAfter);
                playSound(SOUND_NUMBER::CLICK_DEALBUTTON);
            }());
        }
    }
    temp_time_old = whole;
}

// A time of 0 or less stops the countdown and leaves the bar as it was drawn.
void ChooseCard_Timer_PK::Show(float ftime) {
    alert_.stop();
    Elapsed_Time_ = 0;
    RunTime_ = ftime;
    if (ftime > 0) {
        bAlertTime_ = false;
        Sprite_Bar_->setColor(kBarGreen);
        Sprite_Bar_->setFillAmount(1);
    } else {
        bAlertTime_ = true;
    }
}

void ChooseCard_Timer_PK::update() {
    if (RunTime_ <= 0) return;
    Elapsed_Time_ += static_cast<float>(gameClock().delta());
    // The share of time left: 4 seconds into 10 gives 0.6. It can dip below 0 on the last frame,
    // so the bar gets it clamped.
    const float fill = 1 - Elapsed_Time_ / RunTime_;
    Sprite_Bar_->setFillAmount(std::max(fill, 0.0f));
    // The flag lets the red bar and the alarm start once per countdown.
    if (!bAlertTime_ && fill <= kAlertBelow) {
        bAlertTime_ = true;
        Sprite_Bar_->setColor(kRed);
        alert_ = startRoutine(alert());
    }
    if (Elapsed_Time_ > RunTime_) {
        alert_.stop();
        Sprite_Bar_->setFillAmount(0);
        RunTime_ = 0;
    }
}

// Sounds at once, then after each wait looks at RunTime_ again, so it also ends by itself when the
// time has been cleared.
Routine ChooseCard_Timer_PK::alert() {
    while (RunTime_ > 0) {
        playSound(SOUND_NUMBER::TIME_ALERT_HARDER);
        co_await seconds(kAlertEvery);
    }
}

// Hide uses the bubble and its label without a check, so both must be set; the rings, the wave,
// the gauge and the avatar may be absent.
void BettingState_PK::bind(Parts parts) {
    parts_ = std::move(parts);
    Hide();
}

// An unlisted state gives kWordIdle, the colour Show tests for before it leaves the label alone.
Color BettingState_PK::colourOf(int state) {
    switch (static_cast<STRING_NUMBER>(state)) {
        case STRING_NUMBER::WORD_BBING: return Color::bytes(0, 255, 255);
        case STRING_NUMBER::WORD_CALL: return Color::bytes(0, 190, 139);
        case STRING_NUMBER::WORD_CHECK: return Color::bytes(255, 165, 27);
        case STRING_NUMBER::WORD_DOUBLE: return Color::bytes(0, 192, 211);
        case STRING_NUMBER::WORD_HALF: return Color::bytes(255, 76, 122);
        case STRING_NUMBER::WORD_DIE: return Color::bytes(255, 57, 30);
        case STRING_NUMBER::WORD_ALLIN: return Color::bytes(255, 149, 25);
        default: return kWordIdle;
    }
}

// Starts small and grows back to 1. Whoever cuts it short has to restore the scale, as Hide and
// OnTimer do.
void BettingState_PK::pop(Node& target) {
    target.setScale(kPopFrom);
    engine::tweenScale(target, Vec3(1), kPopSeconds, animationCurve);
}

// Shows a word in the bubble, popping it, and greys it after fWait seconds. Any state from 0 up
// also ends a running turn timer; a negative one shows the bubble without its label and leaves the
// timer as it is.
void BettingState_PK::Show(int state, float fWait) {
    // The delay of an earlier word would otherwise grey the new one too soon.
    wait_.stop();
    parts_.bubble->setScale(1);
    parts_.bubble->setActive(true);
    state_ = state;
    if (state < 0) {
        parts_.Label_State_->setText("?");
        parts_.Label_State_->node().setActive(false);
        parts_.Label_State_->setColor(kWordIdle);
        return;
    }
    if (parts_.Effect_RingWave_) parts_.Effect_RingWave_->Stop();
    if (parts_.Sprite_Timer_) parts_.Sprite_Timer_->setEnabled(false);
    if (parts_.Sprite_Timer2_) parts_.Sprite_Timer2_->setEnabled(false);
    if (parts_.Effect_TimeGage_) parts_.Effect_TimeGage_->SetValue(0, 0);
    // The countdown ends without its callback, since it did not run out.
    TimeStopCallback_ = {};
    // The alarm's loop sees the 0 after its present wait and ends.
    RunTime_ = Elapsed_Time_ = 0;
    const Color colour = wordColour(state);
    if (parts_.tintsBubble) {
        if (const Ref<ui::Sprite> pill = parts_.bubble->get<ui::Sprite>())
            pill->setColor(colour != kWordIdle ? colour : kPillIdle);
    }
    if (colour != kWordIdle) {
        parts_.Label_State_->node().setActive(true);
        parts_.Label_State_->setText(tr(static_cast<STRING_NUMBER>(state)));
        parts_.Label_State_->setColor(colour);
    }
    pop(*parts_.bubble);
    wait_ = startRoutine(afterWord(state, fWait));
}

Routine BettingState_PK::afterWord(int /*state*/, float fWait) {
    co_await seconds(fWait);
    Show_Wait();
}

// The word stays readable in grey, and state_ is kept, so showSeatWord does not pop the same word
// again.
void BettingState_PK::Show_Wait() {
    parts_.Label_State_->setColor(kWordWaiting);
    parts_.bubble->setScale(1);
    if (parts_.Root_Avata_) parts_.Root_Avata_->setScale(1);
}

void BettingState_PK::SetText(std::string_view text) {
    parts_.Label_State_->node().setActive(true);
    parts_.Label_State_->setText(text);
}

// A positive time starts a turn with both rings calm; 0 or less calls the turn off, and the
// callback is dropped unused. MyTimer decides whether the alarm will sound near the end.
void BettingState_PK::OnTimer(float ftime, bool MyTimer, Delegate_PK::CallBack TimeStopCallback) {
    wait_.stop();
    alert_.stop();
    Elapsed_Time_ = 0;
    RunTime_ = ftime;
    if (ftime > 0) {
        bMyTimer_ = MyTimer;
        bAlertTime_ = false;
        pop(*parts_.bubble);
        if (parts_.Root_Avata_) pop(*parts_.Root_Avata_);
        if (parts_.Sprite_Timer_) {
            parts_.Sprite_Timer_->setEnabled(true);
            parts_.Sprite_Timer_->setColor(kRingCalm);
        }
        if (parts_.Effect_RingWave_) parts_.Effect_RingWave_->Play();
        TimeStopCallback_ = std::move(TimeStopCallback);
        // The second ring, of the time left, starts calm and reddens with the first: a turn that begins is no alarm.
        if (parts_.Sprite_Timer2_) {
            parts_.Sprite_Timer2_->setEnabled(true);
            parts_.Sprite_Timer2_->setColor(kRing2Calm);
        }
    } else {
        if (parts_.Effect_RingWave_) parts_.Effect_RingWave_->Stop();
        parts_.bubble->setScale(1);
        if (parts_.Root_Avata_) parts_.Root_Avata_->setScale(1);
        if (parts_.Sprite_Timer_) parts_.Sprite_Timer_->setFillAmount(0);
        if (parts_.Sprite_Timer2_) parts_.Sprite_Timer2_->setFillAmount(0);
        TimeStopCallback_ = {};
        // A pop still running would write its own scale over the 1 set above.
        engine::stopTweens(*parts_.bubble);
    }
    if (parts_.Effect_TimeGage_)
        parts_.Effect_TimeGage_->SetValue(RunTime_, parts_.Sprite_Timer_ ? parts_.Sprite_Timer_->fillAmount() : 0);
}

void BettingState_PK::update() {
    if (RunTime_ <= 0) return;
    Elapsed_Time_ += static_cast<float>(gameClock().delta());
    // The share of time used: 4 seconds into 10 fills the first ring to 0.4 and leaves the second
    // at 0.6.
    const float fill = std::min(Elapsed_Time_ / RunTime_, 1.0f);
    if (parts_.Sprite_Timer_) parts_.Sprite_Timer_->setFillAmount(fill);
    if (!bAlertTime_ && fill >= kAlertFrom) {
        bAlertTime_ = true;
        if (parts_.Sprite_Timer_) {
            // Set back first, so the tint runs from calm to alert.
            parts_.Sprite_Timer_->setColor(kRingCalm);
            engine::tweenColor(parts_.Sprite_Timer_->node(), kRingAlert, kAlertTint);
        }
        if (bMyTimer_) alert_ = startRoutine(alert());
        if (parts_.Sprite_Timer2_) {
            parts_.Sprite_Timer2_->setColor(kRing2Calm);
            engine::tweenColor(parts_.Sprite_Timer2_->node(), kRing2Alert, kAlertTint);
        }
    }
    if (parts_.Sprite_Timer2_) parts_.Sprite_Timer2_->setFillAmount(1 - fill);
    if (parts_.Effect_TimeGage_) parts_.Effect_TimeGage_->SetValue(RunTime_, fill);
    if (RunTime_ <= Elapsed_Time_) {
        alert_.stop();
        // Set to 0 before the call, so the next update returns at its first line and the callback
        // runs once per timer.
        RunTime_ = 0;
        if (TimeStopCallback_) TimeStopCallback_(node());
    }
}

Routine BettingState_PK::alert() {
    while (RunTime_ > 0) {
        playSound(SOUND_NUMBER::TIME_ALERT_HARDER);
        co_await seconds(ChooseCard_Timer_PK::kAlertEvery);
    }
}

// Brings the bubble back to rest from any state: routines and tweens stopped, rings off and the
// callback dropped uncalled.
void BettingState_PK::Hide() {
    wait_.stop();
    alert_.stop();
    parts_.bubble->setScale(1);
    if (parts_.Root_Avata_) parts_.Root_Avata_->setScale(1);
    engine::stopTweens(*parts_.bubble);
    parts_.bubble->setActive(false);
    if (parts_.Sprite_Timer_) {
        parts_.Sprite_Timer_->setEnabled(false);
        parts_.Sprite_Timer_->setColor(kRingIdle);
    }
    // Show with a negative state turns the label off, so it is turned on again here under the
    // hidden bubble.
    parts_.Label_State_->node().setActive(true);
    parts_.Label_State_->setColor(kWordIdle);
    if (parts_.Sprite_Timer2_) parts_.Sprite_Timer2_->setEnabled(false);
    if (parts_.Effect_TimeGage_) parts_.Effect_TimeGage_->SetValue(0, 0);
    // Forgets the word, so that showSeatWord will show even the same one afresh.
    state_ = -1;
    RunTime_ = Elapsed_Time_ = 0;
    TimeStopCallback_ = {};
    if (parts_.Effect_RingWave_) parts_.Effect_RingWave_->Stop();
}

// Brings a seat in line with its latest word, and can be called again with the same one without
// restarting anything.
void showSeatWord(std::optional<STRING_NUMBER> word, BettingState_PK& bubble, Node& status, Node& seat) {
    constexpr float kFolded = 0.55f;
    constexpr float kWordFresh = 1;
    // The body sits back; what the seat offers beside it, such as another table, stays lit.
    Node& body = seat.find("Body") ? *seat.find("Body") : seat;
    // An empty word compares unequal to WORD_DIE, so the body returns to full strength once the
    // fold is cleared.
    body.setAlpha(word == STRING_NUMBER::WORD_DIE ? kFolded : 1);
    if (!word) {
        status.setActive(false);
        // Hide would wipe the timer and its callback, so a bubble that is counting down stays.
        if (!bubble.isTiming()) bubble.Hide();
        return;
    }
    // Showing the same word again would replay the pop, restart the delay and end a running timer.
    if (bubble.shownState() != static_cast<int>(*word)) bubble.Show(static_cast<int>(*word), kWordFresh);
}

}  // namespace zelk
