/*
 * Runs the buttons, the timer ring and the dimming around the raised cards. The table state
 * decides which buttons appear and where, while the timer is started and ended by ShowOpenTimer
 * alone. A press hides its own button and passes the card to the table.
 */
#include "games/baccarat/view/panel_ingame_things.h"

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "games/baccarat/model/baccarat_score.h"
#include "games/baccarat/model/card_phases.h"
#include "games/baccarat/model/play_manager.h"
#include "games/baccarat/view/etc_info.h"
#include "games/baccarat/view/table_host.h"

namespace zelk {
namespace {

constexpr float kBesideFirstCard = -450;
constexpr float kBesideThirdCard = 250;
constexpr float kDimSeconds = 0.3f;

}  // namespace

void OpenTimer::awake() {
    Sprite_Circle_ = ui::Layout(node()).find<ui::Sprite>("Sprite_Circle_");
}

void OpenTimer::Show(float ftime) {
    RunTime_ = ftime;
    Elapsed_Time_ = 0;
    Sprite_Circle_->setFillAmount(0);
    node().setActive(ftime > 0);
}

void OpenTimer::update() {
    // A hidden timer has a RunTime_ of 0, so this also guards the division below.
    if (RunTime_ <= 0) return;
    Elapsed_Time_ += gameClock().delta();
    // With 3 of 12 seconds gone the ring is a quarter full. It stays full if the phase outlasts
    // the time.
    Sprite_Circle_->setFillAmount(std::min(Elapsed_Time_ / RunTime_, 1.0f));
}

void Panel_Ingame_Things::awake() {
    const ui::Layout view(node());
    Button_Open_1_ = view.find("Button_Open_1_");
    Button_Open_2_ = view.find("Button_Open_2_");
    OpenTimer_ = view.node("OpenTimer_").add<OpenTimer>();
    Gradation_ = view.find("Gradation_");
    view.onClick("Button_Open_1_", this, &Panel_Ingame_Things::OnBTN_Open_1);
    view.onClick("Button_Open_2_", this, &Panel_Ingame_Things::OnBTN_Open_2);
    // Comes last, because it uses the buttons, the timer and the gradation found above.
    Init();
}

void Panel_Ingame_Things::Init() {
    HideOpenButtonAll();
    ShowOpenTimer(0);
}

void Panel_Ingame_Things::ShowOpenButton() {
    using enum TABLE_STATE;
    const TABLE_STATE state = openTable<TableHost>()->play().TABLE_STATE_;
    // Outside the squeeze states nothing changes; buttons already shown stay until they are
    // hidden.
    if (!isSqueezeState(state)) return;
    // With two raised cards each has a button. For a third card only the first button is used,
    // moved to the other side.
    const bool twoCards = state == TS_SQUEEZE_PLAYER || state == TS_SQUEEZE_BANKER;
    Button_Open_1_->setX(twoCards ? kBesideFirstCard : kBesideThirdCard);
    Button_Open_1_->setActive(true);
    Button_Open_2_->setActive(twoCards);
}

void Panel_Ingame_Things::HideOpenButton(int nwhere) {
    (nwhere == 1 ? Button_Open_1_ : Button_Open_2_)->setActive(false);
}

void Panel_Ingame_Things::HideOpenButtonAll() {
    Button_Open_1_->setActive(false);
    Button_Open_2_->setActive(false);
}

void Panel_Ingame_Things::ShowOpenTimer(float time) {
    OpenTimer_->Show(time);
    engine::tweenAlpha(*Gradation_, time > 0 ? 1 : 0, kDimSeconds);
    const auto raised = cardsSqueezedIn(openTable<TableHost>()->play().TABLE_STATE_);
    // Some states may raise no card, and front() needs one.
    if (time > 0 && !raised.empty()) ETCInfo::GetInst()->spotlightScore(sideOf(raised.front()));
}

void Panel_Ingame_Things::standTimerAt(Node& place) {
    Node& timer = OpenTimer_->node();
    timer.setParent(place);
    // Position and scale are relative to the parent, so they are reset after the move to the new
    // one.
    timer.setPosition(Vec3(0));
    timer.setScale(1);
}

void Panel_Ingame_Things::OnBTN_Open_1() {
    HideOpenButton(1);
    // The number names the button: for a third card it is 1 as well.
    openTable<TableHost>()->OpenCard(1);
}

void Panel_Ingame_Things::OnBTN_Open_2() {
    HideOpenButton(2);
    openTable<TableHost>()->OpenCard(2);
}

}  // namespace zelk
