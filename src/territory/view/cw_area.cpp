/*
 * Runs what moves and changes on the war map's areas: name, colour, building and lucky box of each
 * area, and the mascot that brings random events. CW_EventManager hands the mascot one queued
 * event at a time, and only while it patrols. The mascot then flies to the area, drops its item,
 * shows the effect and flies back; the end of its position tween and the per-frame update move it
 * from state to state. On landing it writes a new soldier count into the area. An area works on a
 * record it does not own, and most of its methods do nothing until that is set.
 */
#include "territory/view/cw_area.h"

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/gfx/particles.h"
#include "engine/gfx/rect.h"
#include "engine/gfx/text_layout.h"
#include "family/family_manager.h"
#include "family/protocol/city_war_requests.h"
#include "foundation/const_functions.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "territory/model/soldier_counts.h"
#include "territory/view/panel_city_war.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

constexpr uint8_t kCastle = 49;
// How far the falling item drops below the mascot, and how fast.
constexpr float kDropEnd = -176;
constexpr float kDropSpeed = 100;
// The time is fixed, not the speed: a farther target is flown to faster.
constexpr float kFlightSeconds = 2;
// While it patrols between its two waiting points the mascot is decoration, and moves as the map's other ambient
// effects do; on its way to a lucky event it flies every frame.
constexpr float kPatrolStepsASecond = 10;
// Above an area, where the mascot hovers.
constexpr Vec3 kOverArea{0, 180, 0};
constexpr Vec3 kPictureRest{-30, 0, 0};

// Gathered afresh at each call, so a change of family or union counts from the next redraw on.
WarViewer viewer() {
    const FamilyManager& war = FamilyManager::Instance();
    return {.familyId = war.ownFamily().FamilyID_,
            .unionId = war.SC_CW_CURRENT_INFO_.UnionID_,
            .soldierMoveMin = war.SC_CW_CURRENT_INFO_.SoldierMoveMin_};
}

void playParticles(Node& node) {
    for (const Ref<engine::Particles>& system : node.allInChildren<engine::Particles>()) {
        // Cleared first, so that a replay does not mix with particles still in the air.
        system->clear();
        system->play();
    }
}

}  // namespace

// --- The lucky box on an area.

void CW_Event_LuckyBox_OnArea::awake() {
    const ui::Layout view(node());
    Obj_SP_LuckyBox = view.node("Obj_SP_LuckyBox");
    LB_LuckyBox_Result = view.find<ui::Label>("LB_LuckyBox_Result");
    PS_CW_Effect_LuckyBox = view.node("PS_CW_Effect_LuckyBox");
}

void CW_Event_LuckyBox_OnArea::ShowLuckyBox() {
    Obj_SP_LuckyBox->setActive(true);
    PS_CW_Effect_LuckyBox->setActive(true);
    LB_LuckyBox_Result->node().setActive(false);
    node().setActive(true);
    // One timer serves two phases: the wait between effect replays while the box shows, then the
    // life of the result text. Each change of phase must reset it.
    TimeCnt = 0;
    playParticles(*PS_CW_Effect_LuckyBox);
}

void CW_Event_LuckyBox_OnArea::HideAfterDisplayResult(int tValue) {
    Obj_SP_LuckyBox->setActive(false);
    PS_CW_Effect_LuckyBox->setActive(false);
    TimeCnt = 0;
    // Zero means there is no amount to tell, so the whole effect goes at once. Any other value
    // leaves the node on, and update hides it when the text has lived out its time.
    if (tValue == 0) {
        node().setActive(false);
        return;
    }
    // Only a gain needs its sign added: 250 shows as +250, while -30 brings its own minus.
    LB_LuckyBox_Result->setText(tValue >= 1 ? ui::format("+{0:N0}", tValue) : ui::format("{0:N0}", tValue));
    // The last showing left the label raised, so it starts from the origin again.
    LB_LuckyBox_Result->node().setPosition(Vec3{0});
    LB_LuckyBox_Result->node().setActive(true);
}

void CW_Event_LuckyBox_OnArea::update() {
    const float delta = gameClock().delta();
    // The box being active is what marks the first phase; the text is not touched until the box is
    // hidden.
    if (Obj_SP_LuckyBox->activeSelf()) {
        if (TimeCnt < DELAYTIME_REPLAY_EFFECT) {
            TimeCnt += delta;
        } else {
            // Subtracted and not zeroed, so that the overshoot counts toward the next replay.
            TimeCnt -= DELAYTIME_REPLAY_EFFECT;
            PS_CW_Effect_LuckyBox->setActive(true);
            playParticles(*PS_CW_Effect_LuckyBox);
        }
        return;
    }
    Node& label = LB_LuckyBox_Result->node();
    if (!label.activeSelf()) return;
    if (TimeCnt >= LIFETIME_LUCKY_TEXT) {
        Obj_SP_LuckyBox->setActive(false);
        label.setActive(false);
        TimeCnt = 0;
        node().setActive(false);
        return;
    }
    TimeCnt += delta;
    // Spread over the lifetime, the rise comes to about 50 units however long the text lives.
    label.setY(label.position().y + delta * 50 / LIFETIME_LUCKY_TEXT);
}

// --- The area.

void CWArea::awake() {
    const ui::Layout view(node());
    AreaName_ = view.find<ui::Label>("AreaName_");
    Active_ = view.node("Active_");
    Reward_ = view.node("Reward_");
    Name_Tag_ = view.node("Name_Tag_");
    namePlate_ = view.find<ui::Sprite>("Plate_");
    Obj_sword_ = view.node("Obj_sword_");
    Shape_ = view.find<ui::Sprite>("Shape_");
    view.onClick(node().name(), this, &CWArea::OnBTN_Click);
}

void CWArea::start() {
    // The record may have been set before start runs; only an area still without one is blanked.
    if (!Data_) AreaName_->setText("");
    if (!Data_) fitNamePlate();
    if (!Data_) Active_->setActive(false);
    if (!Data_) Reward_->setActive(false);
    // Also makes the lucky box effect if the panel is known by now, even when there is nothing to
    // show.
    SetLuckyBox(Data_ && Data_->IsLuckyBox_ == 1);
}

void CWArea::OnBTN_Click() {
    playSound(SOUND_NUMBER::CLICK);
    if (Panel_CityWar_) Panel_CityWar_->Click_Area(AreaIndex_);
}

void CWArea::Set_Panel_CityWar(Panel_CityWar& panel) {
    Panel_CityWar_ = panel;
}

void CWArea::SetAreaData(CITYWAR_AREA_DATA& d) {
    // Keeps the address, not a copy: the record must outlive its use here, and the setters below
    // write into it.
    Data_ = &d;
    SetLuckyBox(d.IsLuckyBox_ == 1);
}

// Shows or hides the box and records that in the area's data. The effect is cloned from the
// panel's template on the first call that has a panel. Without a record or an effect, the call
// changes neither picture nor data.
void CWArea::SetLuckyBox(bool b) {
    if (!CW_Event_LuckyBox_OnArea_ && Panel_CityWar_) {
        const Ref<Node> source = Panel_CityWar_->viewRoot().find("TR_Event_LuckyBox_For_Area");
        Node& copy = source->clone(node());
        copy.setPosition(Vec3{0});
        copy.setEuler(Vec3{0});
        copy.setScale(1);
        CW_Event_LuckyBox_OnArea_ = copy.add<CW_Event_LuckyBox_OnArea>();
    }
    if (!Data_ || !CW_Event_LuckyBox_OnArea_) return;
    if (b) {
        Data_->IsLuckyBox_ = 1;
        CW_Event_LuckyBox_OnArea_->ShowLuckyBox();
    } else {
        // Hides the whole effect at once, with any result text; HideAfterDisplayResult is the way
        // that tells the amount first.
        CW_Event_LuckyBox_OnArea_->node().setActive(false);
        Data_->IsLuckyBox_ = 0;
    }
}

void CWArea::RefreshInfo(SHOW_INFO_TYPE ShowType, bool tIsDisplayAreaName) {
    if (!Data_) {
        log::error("Error RefreshInfo DataBasic_ is null");
        return;
    }
    Refresh_Name(ShowType, tIsDisplayAreaName);
    // The castle keeps the picture it has; other areas pick theirs by landmark, and index 0 shows
    // none.
    if (AreaIndex_ == kCastle) {
        Reward_->setActive(true);
    } else if (AreaIndex_ != 0) {
        const Ref<ui::Sprite> building = Reward_->get<ui::Sprite>();
        // The number is padded to two digits: landmark 7 gives reward_icon_07.
        const std::string art = ui::format("reward_icon_{0:00}", Data_->LandMark_);
        // A building the art has no picture for keeps the one it had.
        if (building->has(art)) building->setSprite(art);
        Reward_->setActive(true);
        Reward_->setScale(Vec3{0.7f, 0.7f, 1});
    } else {
        Reward_->setActive(false);
    }
    // SetAreaColor puts the swords back if the record calls for them.
    Obj_sword_->setActive(false);
    SetAreaColor();
}

void CWArea::Refresh_Name(SHOW_INFO_TYPE ShowType, bool tIsDisplayAreaName) {
    if (!Data_) return;
    const std::string& name = StringManager::Instance().GetStringCWData(Data_->AreaNameIndex_);
    const std::optional<std::string> text = warAreaLabel(*Data_, ShowType, tIsDisplayAreaName, name, viewer());
    // No text at all hides the whole tag; an empty text keeps the tag and leaves it to
    // fitNamePlate to hide the plate.
    Name_Tag_->setActive(text.has_value());
    if (!text) return;
    AreaName_->setText(*text);
    fitNamePlate();
}

void CWArea::fitNamePlate() {
    // The plate covers the lines that show something: the blank line that keeps a name or a count in its place
    // gets none, and a label of blanks no plate at all.
    const std::string_view shown = AreaName_->shownText();
    const engine::TextLayout& layout = AreaName_->layout();
    std::optional<engine::Rect> ink;
    for (const engine::TextLayout::Line& line : layout.lines()) {
        // Line offsets count in the shown text, not in the text with its markup, so the slice must
        // come from shownText.
        if (shown.substr(line.begin, line.end - line.begin).find_first_not_of(" \n") == std::string_view::npos) {
            continue;
        }
        ink = ink ? ink->united(line.box) : line.box;
    }
    namePlate_->node().setActive(ink.has_value());
    if (!ink) return;
    // Line boxes are relative to the text's origin; adding the label's position as well brings
    // them to the coordinates the plate is placed in.
    const Vec2 origin = AreaName_->textOrigin() + Vec2(AreaName_->node().position());
    // The margin grows with the font: at size 20 it is 6 across and 3 up and down.
    const engine::Rect box = ink->moved(origin).grown(Vec2{0.3f, 0.15f} * layout.fontSize());
    namePlate_->node().setPosition(Vec3{box.centre(), 0});
    namePlate_->setSize(box.size());
}

// Colour and swords are decided apart. With no colour for this viewer the shape keeps the one it
// has, while the swords still follow the record.
void CWArea::SetAreaColor() {
    if (!Shape_) {
        log::error("Error SetAreaColor");
        return;
    }
    if (!Data_) {
        log::error("Error Data_ is null");
        return;
    }
    Obj_sword_->setActive(false);
    if (const std::optional<Color> colour = warAreaColour(*Data_, viewer())) {
        Shape_->setColor(*colour);
        // A flash still running would paint its end over the new colour.
        if (const auto flash = engine::TweenColor::on(Shape_->node()); flash && flash->playing()) flash->to = *colour;
    }
    if (showsSwords(*Data_)) Obj_sword_->setActive(true);
}

// The colour the area has when nothing flashes. A rule for the viewer comes first; without one, a
// running flash is asked for its end colour, since the shape itself then holds a passing mixture.
Color CWArea::restingColour() const {
    if (Data_) {
        if (const std::optional<Color> colour = warAreaColour(*Data_, viewer())) return *colour;
    }
    const auto flash = engine::TweenColor::on(Shape_->node());
    return flash && flash->playing() ? flash->to : Shape_->color();
}

void CWArea::OnOffActive(bool on) {
    Active_->setActive(on);
    if (!on) return;
    auto& pulse = engine::TweenAlpha::begin(*Active_, 0, 1, engine::Curve());
    pulse.from = 1;
    pulse.to = 0;
    // The pulse goes from opaque to clear and back. The ends and the repeat are set before
    // restart, so that it plays with them from its first frame.
    pulse.repeated(engine::Repeat::PingPong);
    pulse.restart();
}

void CWArea::SetActiveColor(Color c) {
    Active_->get<ui::Sprite>()->setColor(c);
}

void CWArea::SetResMoveSoldier(int n) {
    if (!Data_) {
        log::error("ERROR!!! SetResMoveSoldier().Data_ == null");
        return;
    }
    // Only stored: the name label is not redrawn here, unlike in SoldierNumByRandomLucky.
    Data_->ResMoveSoldier_ = n;
}

void CWArea::SoldierNumByRandomLucky(int n) {
    if (!Data_) {
        log::error("ERROR!!! SoldierNumByRandomLucky(.).Data_ == null");
        return;
    }
    Data_->CurSoldier_ = n;
    // Redrawn with the panel's current display choice; without a panel the new count waits for the
    // next refresh.
    if (Panel_CityWar_) Refresh_Name(Panel_CityWar_->SHOW_INFO_TYPE_, Panel_CityWar_->IsDisplayAreaName);
}

void CWArea::Resize_Text(int xsize) {
    AreaName_->setFontSize(static_cast<float>(xsize));
    // The plate is measured from the laid-out text, so a new font size needs a new fit.
    fitNamePlate();
}

void CWArea::showBuilding(bool shown) {
    // Disables the sprite and not the node, so the node's active state stays with RefreshInfo.
    if (const Ref<ui::Sprite> building = Reward_->get<ui::Sprite>()) building->setEnabled(shown);
}

// --- The mascot.

void CW_SP_Fly::awake() {
    const ui::Layout view(node());
    TR_SP_Fly = view.node("TR_SP_Fly");
    TR_SP_Item_Drop = view.node("TR_SP_Item_Drop");
    TR_SP_Item_Default = view.node("TR_SP_Item_Default");
    PS_Explosion_Effect = view.node("PS_Explosion_Effect");
    LB_Fly_SolodierNum = view.node("LB_Fly_SolodierNum");
    TP_CWFly = engine::TweenPosition::on(node(), "TP_CWFly");
    // SetMove restarts this same tween for every flight, so each arrival comes back through
    // onMoveStop.
    TP_CWFly->finished.connect(this, [this] { onMoveStop(); });
    // The growth of the label also sets how long the landing effect stays up.
    if (const auto scale = engine::TweenScale::on(*LB_Fly_SolodierNum, "Scale")) labelSeconds_ = scale->duration;
}

void CW_SP_Fly::start() {
    TR_SP_Item_Default->setActive(true);
    TR_SP_Item_Drop->setActive(false);
    TR_SP_Item_Drop->setPosition(TR_SP_Item_Default->position());
    PS_Explosion_Effect->setActive(false);
    LB_Fly_SolodierNum->setActive(false);
    SetFlySpriteAnim(true);
    SetMove(POS_START_READY_2);
    FlyState_ = 1;
}

void CW_SP_Fly::SetFlySpriteAnim(bool b) {
    const auto bob = engine::TweenPosition::on(*TR_SP_Fly, "TP_SP_Fly");
    if (!bob) return;
    bob->setEnabled(b);
    if (b) {
        bob->playForward();
    } else {
        bob->stop();
        // Stopping the bob can leave the picture anywhere on its swing, so it is put back to rest.
        TR_SP_Fly->setPosition(kPictureRest);
    }
}

// Flies from wherever the mascot is now, so a patrol can be broken off midway without a jump.
void CW_SP_Fly::SetMove(Vec3 target) {
    const Vec3 from = node().position();
    TP_CWFly->from = from;
    TP_CWFly->to = target;
    TP_CWFly->duration = kFlightSeconds;
    TP_CWFly->ambientRate = FlyState_ == 2 ? 0 : kPatrolStepsASecond;
    TP_CWFly->restart();
    // The picture faces its way.
    TR_SP_Fly->setEuler(target.x < from.x ? Vec3{0, 180, 0} : Vec3{0});
}

void CW_SP_Fly::SetEventStart(const SC_CW_RANDOM_LUCKY& e) {
    // Set before SetMove, which reads it to choose the every-frame flight. It also keeps the queue
    // from handing over another event.
    FlyState_ = 2;
    pSC_CW_RANDOM_LUCKY = e;
    // A signed change: from 120 to 90 soldiers gives -30. It picks the falling picture here and
    // the colour of the label on landing.
    SoldierNum_Reward = e.AfterValue_ - e.BeforeValue_;
    TR_SP_Item_Default->setActive(false);
    const Ref<ui::Sprite> item = TR_SP_Item_Drop->get<ui::Sprite>();
    if (e.LuckyType_ == CITYWAR_LUCKY_TYPE::CLT_LUCKY_BOX) {
        item->setSprite("Icon_Girl");
    } else if (e.LuckyType_ == CITYWAR_LUCKY_TYPE::CLT_SOLDIER_AREA) {
        item->setSprite(SoldierNum_Reward < 1 ? "Fly_Ondra01" : "Fly_Ondra02");
    }
    // Comes after the choice of picture, whose size it takes.
    item->useNaturalSize();
    TR_SP_Item_Drop->setPosition(TR_SP_Item_Default->position());
    TR_SP_Item_Drop->setActive(true);
    TR_SP_Item_Drop->setScale(e.LuckyType_ == CITYWAR_LUCKY_TYPE::CLT_LUCKY_BOX ? 0.7f : 1.0f);
    PS_Explosion_Effect->setActive(false);
    AreaIndex_ = e.AreaIndex_;
    const CWArea* area = Panel_CityWar_ ? Panel_CityWar_->area(AreaIndex_) : nullptr;
    if (!area) {
        // An event for no area of the map is passed over; the patrol goes on.
        FlyState_ = 5;
        SetMove(POS_START_READY_1);
        return;
    }
    SetMove(area->node().position() + kOverArea);
}

// Picks the next step when a flight ends. States 0 and 1 patrol toward the first and the second
// waiting point, 2 flies to an event and 5 flies back. In states 3 and 4 the mascot hovers, and
// update does the work.
void CW_SP_Fly::onMoveStop() {
    switch (FlyState_) {
        case 0:
            SetMove(POS_START_READY_2);
            FlyState_ = 1;
            break;
        case 1:
            SetMove(POS_START_READY_1);
            FlyState_ = 0;
            break;
        case 2:
            SetFlySpriteAnim(false);
            // A short pause over the area before update lets the item fall.
            TimeCnt_StartDelay_Drop = 0.5f;
            FlyState_ = 3;
            TR_SP_Fly->setEuler(Vec3{0});
            break;
        case 5:
            // The carried item reappears only here, so the way back is flown without it.
            TR_SP_Item_Default->setActive(true);
            SetFlySpriteAnim(true);
            SetMove(POS_START_READY_1);
            FlyState_ = 0;
            break;
        default: break;
    }
}

void CW_SP_Fly::update() {
    const float delta = gameClock().delta();
    if (FlyState_ == 3) {
        if (TimeCnt_StartDelay_Drop > 0) {
            TimeCnt_StartDelay_Drop -= delta;
            return;
        }
        if (TR_SP_Item_Drop->position().y > kDropEnd) {
            // Clamped to the end height, so a long frame cannot drop the item past it; the frame
            // that reaches the end also lands it.
            TR_SP_Item_Drop->setY(std::max(kDropEnd, TR_SP_Item_Drop->position().y - kDropSpeed * delta));
            if (TR_SP_Item_Drop->position().y > kDropEnd) return;
        }
        landed();
    } else if (FlyState_ == 4) {
        TimeCnt_Exposion -= delta;
        // State 4 lasts until the label's time has run out; then the mascot turns back.
        if (TimeCnt_Exposion > 0) return;
        TimeCnt_Exposion = 0;
        PS_Explosion_Effect->setActive(false);
        LB_Fly_SolodierNum->setActive(false);
        FlyState_ = 5;
        SetMove(POS_START_READY_1);
        // The box stays where it fell until the explosion is over, then SetBulletObj is called for
        // its area. A soldier item was already hidden on landing.
        if (pSC_CW_RANDOM_LUCKY && pSC_CW_RANDOM_LUCKY->LuckyType_ == CITYWAR_LUCKY_TYPE::CLT_LUCKY_BOX) {
            if (Panel_CityWar_) Panel_CityWar_->SetBulletObj(AreaIndex_);
            TR_SP_Item_Drop->setActive(false);
            TR_SP_Item_Drop->setPosition(TR_SP_Item_Default->position());
        }
        SetFlySpriteAnim(true);
    }
}

void CW_SP_Fly::landed() {
    const float zoom = Panel_CityWar_ ? Panel_CityWar_->fZoom_ : Panel_CityWar::DEFAULT_ZOOM;
    // The explosion follows the map's zoom: at 1.5 it is scaled to 0.3.
    PS_Explosion_Effect->setScale(Vec3{0.2f * zoom, 0.2f * zoom, 1});
    PS_Explosion_Effect->setPosition(TR_SP_Item_Drop->position());
    PS_Explosion_Effect->setActive(true);
    playParticles(*PS_Explosion_Effect);
    // State 3 is reached only through SetEventStart, which has stored the event by then.
    const SC_CW_RANDOM_LUCKY& event = *pSC_CW_RANDOM_LUCKY;
    if (event.LuckyType_ == CITYWAR_LUCKY_TYPE::CLT_SOLDIER_AREA) {
        TR_SP_Item_Drop->setActive(false);
        TR_SP_Item_Drop->setPosition(TR_SP_Item_Default->position());
        // A gain of 30 reads +30 in one colour; a loss of 30 reads -30 in the other, and so does a
        // change of zero, without a plus.
        const std::string change = SoldierNum_Reward >= 1 ? ui::format("{0}+{1:N0}", "[00FFFF]", SoldierNum_Reward)
                                                          : ui::format("{0}{1:N0}", "[FF1010]", SoldierNum_Reward);
        ui::Layout(*LB_Fly_SolodierNum).find<ui::Label>("Label")->setText(change);
        LB_Fly_SolodierNum->setActive(true);
        if (const auto grow = engine::TweenScale::on(*LB_Fly_SolodierNum, "Scale")) grow->restart();
        if (Panel_CityWar_) {
            // Passes the new total, not the change.
            if (CWArea* area = Panel_CityWar_->area(AreaIndex_)) area->SoldierNumByRandomLucky(event.AfterValue_);
        }
    }
    FlyState_ = 4;
    TimeCnt_Exposion = labelSeconds_;
    // The open page may be out of date after the event, so it is asked for again. This goes by the
    // selected area, whether or not it is the one that was hit.
    if (Panel_CityWar_ && Panel_CityWar_->SelectAreaIndex_ != 0) {
        const uint8_t selected = Panel_CityWar_->SelectAreaIndex_;
        if (Panel_CityWar_->RightTab == 0) {
            Panel_CityWar_->showInfoPage();
            SendFunctions::FM_Send_CW_AreaSoldierInfo(selected);
        } else if (Panel_CityWar_->RightTab == 1) {
            SendFunctions::FM_Send_CW_AreaHistoryInfo(selected);
        }
    }
}

// --- The queue.

void CW_EventManager::update() {
    if (!CW_SP_Fly_ || List_Event.empty()) return;
    // Events wait here in order until the mascot is back on patrol; one handed over earlier would
    // overwrite the event in progress.
    if (CW_SP_Fly_->FlyState_ != 0 && CW_SP_Fly_->FlyState_ != 1) return;
    const SC_CW_RANDOM_LUCKY next = List_Event.front();
    List_Event.pop_front();
    CW_SP_Fly_->SetEventStart(next);
}

}  // namespace zelk
