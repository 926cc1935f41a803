/*
 * Shows the game's effect popups and takes them away again. Most go through play, which switches
 * the node on, starts a clip and, given a time, schedules Hide; without a time the popup stays
 * until Hide is called. The others take similar steps by hand. Each showing cancels the calls
 * still pending, so an earlier Hide cannot end a later popup.
 */
#include "games/gostop/view/effect_popups_gs.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "foundation/saturating.h"
#include "games/gostop/view/popups_gs.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

constexpr double kWordSeconds = 2.5;
constexpr double kGoSeconds = 1.5;
constexpr double kJokboSeconds = 3;
constexpr float kClearFrom = 3;
constexpr float kClearSeconds = 0.7f;
constexpr Vec2 kPeeShift{280, 40};

}  // namespace

void PopUp_Effect_GS::play(std::string_view state, std::optional<double> seconds) {
    // Fetched on first use, so a subclass's awake need not do it. A node without an animator is
    // simply shown.
    if (!Animator_) Animator_ = node().get<engine::Animator>();
    cancelDelayedCalls();
    bShow_ = true;
    node().setActive(true);
    if (Animator_) {
        Animator_->setEnabled(true);
        Animator_->play(state);
    }
    if (seconds) after(*seconds, [this] { Hide(); });
}

void PopUp_Effect_GS::Hide() {
    if (!node().activeSelf()) return;
    cancelDelayedCalls();
    bShow_ = false;
    node().setActive(false);
    // Undoes a scale that the clear popup's tween had not yet brought back to 1.
    node().setScale(1);
}

// The words' sprites have no size of their own: each takes its picture's.
void PopUp_Effect_Text_GS::Show() {
    play("jjok", kWordSeconds);
}

void PopUp_Effect_Text_GS::Show(std::string_view state, double seconds) {
    play(state, seconds);
}

void PopUp_Effect_First_Fuck_GS::awake() {
    const ui::Layout view(node());
    Sprite_Fuck_ = view.find<ui::Sprite>("Sprite_Fuck_");
    Label_Money_ = view.find<ui::Label>("Label_Money_");
}

void PopUp_Effect_First_Fuck_GS::Show_First_Fuck(int64_t chips) {
    Sprite_Fuck_->setSprite("Icon_First_BBung");
    // Show_Fuck hides the money's parent on this same popup, so it has to be switched on again.
    Label_Money_->node().parent()->setActive(true);
    // The sign is written by hand and the amount turned positive: -500 becomes 500 behind a minus.
    // The saturating subtraction covers the lowest int64_t, whose plain negation would overflow.
    Label_Money_->setText(chips > 0 ? fmt::format("+{}", shopUnits(chips))
                                    : fmt::format("-{}", shopUnits(saturatingSub(0, chips))));
    play("jjok", kWordSeconds);
}

void PopUp_Effect_First_Fuck_GS::Show_Fuck(uint8_t count) {
    Label_Money_->node().parent()->setActive(false);
    Sprite_Fuck_->setSprite(count == 1 ? std::string("Icon_BBung") : ui::format("Icon_{0}_BBung", count));
    play("jjok", kWordSeconds);
}

void PopUp_Effect_GoCount_GS::awake() {
    UISprite_GoCount_ = ui::Layout(node()).find<ui::Sprite>("UISprite_GoCount_");
}

void PopUp_Effect_GoCount_GS::Show(uint8_t GoCount, bool /*bMy*/) {
    UISprite_GoCount_->setSprite(ui::format("Icon_GO_Number_0{0}", GoCount));
    // Counts up to 2 share one state, 3 to 5 have their own, such as "4GO", and from 6 on "6GO"
    // serves them all.
    const std::string state = GoCount <= 2   ? std::string("1GO_2GO_3GO")
                              : GoCount <= 5 ? ui::format("{0}GO", GoCount)
                                             : std::string("6GO");
    play(state, kGoSeconds);
}

void PopUp_Effect_Looser_GS::Show(uint8_t GoCount) {
    play(GoCount < 5 ? "3GO_Looser" : "5GO_Looser", std::nullopt);
}

void PopUp_Effect_Jokbo_GS::awake() {
    const ui::Layout view(node());
    if (view.has("Sprite_PeeCount_")) Sprite_PeeCount_ = view.find<ui::Sprite>("Sprite_PeeCount_");
}

void PopUp_Effect_Jokbo_GS::SetPosition(std::optional<Vec2> target, bool bMy, float x, float y) {
    if (!target) return;
    // The animator is off while the position is set; starting the clip turns it on again.
    if (Animator_) Animator_->setEnabled(false);
    // Only y is mirrored: with target (100, 200) and a shift of (40, 40), the popup lands at (140,
    // 240) when bMy is true and at (140, 160) when it is false.
    node().setPosition(Vec3(*target + Vec2(x, bMy ? y : -y), 0));
}

void PopUp_Effect_Jokbo_GS::Show(uint8_t kind, std::optional<Vec2> target, bool bMy, float x, float y) {
    // Needed before play would fetch it, because SetPosition can switch off only an animator it
    // already has.
    if (!Animator_) Animator_ = node().get<engine::Animator>();
    switch (kind) {
        case ONE_SHORT: SetPosition(target, bMy, x, y); return play("Font_BISANG", std::nullopt);
        case RIBBONS:
            SetPosition(target, bMy, 40, 40);
            return play(bMy ? "Font_Hongdan" : "Font_Hongdan_Another", kJokboSeconds);
        case THREE_BRIGHTS:
        case FOUR_BRIGHTS:
        case FIVE_BRIGHTS: {
            constexpr std::array<std::string_view, 3> kStates{"Font_BI_Kkang", "Font_4_Kkang", "Font_5_Kkang"};
            SetPosition(target, bMy, 140, 40);
            // This index needs the three brights' values to follow one another: FOUR_BRIGHTS gives
            // 1, which is "Font_4_Kkang".
            return play(kStates[kind - THREE_BRIGHTS], kJokboSeconds);
        }
        default: {
            // Shown, but with no state of its own.
            cancelDelayedCalls();
            bShow_ = true;
            node().setActive(true);
            after(kJokboSeconds, [this] { Hide(); });
        }
    }
}

// The count that the art lacks draws nothing.
void PopUp_Effect_Jokbo_GS::Show_PeeCount(int count, std::optional<Vec2> target, bool bMy) {
    if (!Sprite_PeeCount_) return;
    if (!Animator_) Animator_ = node().get<engine::Animator>();
    Sprite_PeeCount_->setSprite(ui::format("Font_{0}_Get", count));
    SetPosition(target, bMy, kPeeShift.x, kPeeShift.y);
    node().setActive(true);
    if (Animator_) {
        Animator_->setEnabled(true);
        Animator_->play(bMy ? "Font_Hongdan" : "Font_Hongdan_Another");
    }
    cancelDelayedCalls();
    after(kJokboSeconds, [this] { Hide(); });
}

void PopUp_Effect_Clear_GS::Show() {
    cancelDelayedCalls();
    bShow_ = true;
    node().setActive(true);
    // Starts at three times its size and bounces down to 1 in 0.7 seconds; the popup then stays
    // until 3 seconds have passed since Show.
    node().setScale(kClearFrom);
    engine::tweenScale(node(), Vec3(1), kClearSeconds, Ease::Bounce);
    after(kJokboSeconds, [this] { Hide(); });
}

}  // namespace zelk
