/*
 * Leads the player through the war map with a list of steps, played over a made-up war. onEnable
 * starts a routine that clears the screen, fills List_Tutorial a frame later and marks the
 * tutorial as seen. From then on update waits out ContinueTime and starts SetTutorial for the step
 * in TUTOState, standing still while that routine works. Next only ends the wait, and Skip moves
 * TUTOState past the list, so both leave the change of step to update. The steps' methods write
 * straight into the family manager's SC_CW_CURRENT_INFO_ and have the areas redrawn, so later
 * steps build on what earlier ones set.
 */
#include "territory/view/panel_city_war_tutorial.h"

#include "engine/core/clock.h"
#include "family/family_manager.h"
#include "family/panel_family_new.h"
#include "foundation/const_functions.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "platform/preferences.h"
#include "territory/view/cw_area.h"
#include "territory/view/cw_popup_buy_soldier.h"
#include "territory/view/panel_city_war.h"
#include "territory/view/panel_city_war_buttons.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/text/markup.h"
#include "ui/text/utf16.h"

namespace zelk {
namespace {

// Owner of the made-up enemy area.
constexpr int32_t kOtherFamilyId = 100;
// Written to the war's state and to both areas alike, so that the three agree.
constexpr int32_t kTutorialUnionId = 9999;
constexpr float kSoundGap = 0.1f;
constexpr float kFocusSeconds = 0.7f;

FamilyManager& tutorialFamilies() {
    return FamilyManager::Instance();
}

// Returns the live record, so writing to it changes what the map reads. The index isn't checked
// and has to be a valid area; callers here pass the tutorial's area constants.
CITYWAR_AREA_DATA& areaData(int index) {
    return tutorialFamilies().SC_CW_CURRENT_INFO_.AreaData_[static_cast<size_t>(index)];
}

Color magenta() {
    return ConstFunctions::GetColorFromRGB(255, 0, 255);
}

}  // namespace

Panel_CityWarTutorial::Panel_CityWarTutorial(Panel_CityWar& panel) : Panel_CityWar_(panel) {}

void Panel_CityWarTutorial::awake() {
    const ui::Layout view(node());
    OBJ_SP_Ondra_L = view.node("OBJ_SP_Ondra_L");
    OBJ_SP_Ondra_R = view.node("OBJ_SP_Ondra_R");
    OBJ_TalkBox = view.node("OBJ_TalkBox");
    OBJ_Parent_Arrow = view.node("OBJ_Parent_Arrow");
    OBJ_BTN_Tuto_Next = view.node("OBJ_BTN_Tuto_Next");
    OBJ_MapInfoArrow = view.node("OBJ_MapInfoArrow");
    OBJ_ChatArrow = view.node("OBJ_ChatArrow");
    SP_BTN_Tuto_Next_Flexable = view.node("SP_BTN_Tuto_Next_Flexable");
    OBJ_HighLightRoot_ = view.node("OBJ_HighLightRoot_");
    SP_BGShadow = view.node("SP_BGShadow");
    LB_Ondra_Talk = view.find<ui::Label>("LB_Ondra_Talk");
    // These buttons report their node's name to OnClick, so the names in the layout have to match
    // the strings that are compared there.
    for (const std::string_view name : {"BTN_Tuto_Next", "BTN_Tuto_Skip"}) {
        view.node(name).add<ClickButton_Tutorial>(*this);
    }
    // The arrow's target answers as Next does.
    view.onClick("SP_BTN_Tuto_Next_Flexable", this, [this] { OnClick("BTN_Tuto_Next"); });
}

void ClickButton_Tutorial::awake() {
    ui::Layout(node()).onClick(node().name(), this, [this] {
        // The reference is tested on each click, so a click without a tutorial behind it does
        // nothing.
        if (Panel_CityWarTutorial_) Panel_CityWarTutorial_->OnClick(node().name());
    });
}

// Only the presence of the key counts. The value stored is 0, so a test of the value would call a
// seen tutorial unseen.
bool Panel_CityWarTutorial::IsTutorialDone() {
    return platform::preferences().has(Key_PlayerPrefab_Turorial);
}

void Panel_CityWarTutorial::onEnable() {
    // It starts with the map's opening, not while the map still fades from an earlier one.
    if (!Panel_CityWar_ || !Panel_CityWar_->isOpen()) return;
    startRoutine(StartCWTutorial());
}

void Panel_CityWarTutorial::onDisable() {
    IsTutorial = false;
    // SetTutorial clears this only at its very end. If the routine is cut off, the flag would stay
    // set and update would stand still the next time.
    IsTutoStateProcessing = false;
    // Gives the union back when the tutorial is left midway. After a regular end the flag is
    // already down, so it isn't given back twice.
    if (unionSetAside_ && Panel_CityWar_) Panel_CityWar_->SetUnionDataForTutorial(false);
    unionSetAside_ = false;
}

Routine Panel_CityWarTutorial::StartCWTutorial() {
    TUTOState = 0;
    InitObj();
    IsTutorial = true;
    // This wait has to last beyond the next frame, in which the list is still being filled: update
    // takes an empty list for the tutorial's end.
    ContinueTime = CONTINUETIME_START;
    TimeCnt = 0;
    co_await nextFrame();
    SetTutorialData();
    // From here on the tutorial counts as seen, even if the player leaves before its end.
    platform::preferences().setInt(Key_PlayerPrefab_Turorial, TUTOState);
}

// Clears whatever the last step put on screen. It runs at the start, before each step and at the
// end, so it has to work with nothing shown.
void Panel_CityWarTutorial::InitObj() {
    OBJ_SP_Ondra_L->setActive(false);
    OBJ_SP_Ondra_R->setActive(false);
    OBJ_TalkBox->setActive(false);
    OBJ_Parent_Arrow->setActive(false);
    SP_BTN_Tuto_Next_Flexable->setActive(false);
    OBJ_BTN_Tuto_Next->setActive(false);
    // This object belongs to the map or the layout, so it is only hidden. The highlight further
    // down is a clone made by the tutorial, so it is destroyed.
    if (OBJ_Activate) OBJ_Activate->setActive(false);
    OBJ_Activate.reset();
    if (OBJ_HighLight) OBJ_HighLight->destroy();
    OBJ_HighLight.reset();
    SP_BGShadow->setAlpha(0);
    if (Panel_CityWar_) {
        if (CWArea* mine = Panel_CityWar_->area(TUTO_MYAREA)) mine->OnOffActive(false);
        if (CWArea* enemy = Panel_CityWar_->area(TUTO_ENERMYAREA)) enemy->OnOffActive(false);
        // The flag makes this happen once, although InitObj runs for each step.
        if (!unionSetAside_) {
            Panel_CityWar_->SetUnionDataForTutorial(true);
            unionSetAside_ = true;
        }
    }
    LB_Ondra_Talk->setText("");
}

void Panel_CityWarTutorial::update() {
    // Time doesn't count while a step is being set up or its text is typed, so the wait begins
    // when the whole step is visible. A Next pressed in the meantime isn't lost: it has filled
    // TimeCnt, and the step changes as soon as the routine is done.
    if (IsTutoStateProcessing) return;
    if (TimeCnt < ContinueTime) {
        TimeCnt += gameClock().delta();
        return;
    }
    TimeCnt = 0;
    if (TUTOState < static_cast<int32_t>(List_Tutorial.size())) {
        startRoutine(SetTutorial(TUTOState));
        return;
    }
    TUTOState = 0;
    // Has to come before the union is given back. With unionSetAside_ already cleared, InitObj
    // would set the union aside again.
    InitObj();
    if (Panel_CityWar_) Panel_CityWar_->SetUnionDataForTutorial(false);
    // Cleared before the node is switched off, so that onDisable doesn't give the union back a
    // second time.
    unionSetAside_ = false;
    node().setActive(false);
    RestartCityWarForTutorial(false);
}

Routine Panel_CityWarTutorial::SetTutorial(int32_t tState) {
    IsTutoStateProcessing = true;
    TUTOState = tState;
    InitObj();
    // A copy, because the routine runs on over many frames and must not depend on a list that a
    // restart fills again.
    const CTutorial step = List_Tutorial[static_cast<size_t>(tState)];
    ContinueTime = step.ContinueTime;
    SP_BGShadow->setAlpha(step.BgAlpha);
    if (!step.Method.empty()) {
        callMethod(step.Method);
        // Steps that move the map wait here. The arrow's place is read from its target only
        // afterwards, when the map has had time to move.
        if (step.Method == "FocusMyArea" || step.Method == "FocusEnemyArea") co_await seconds(kFocusSeconds);
    }
    // -1 shows the left figure and 1 the right one; 0 shows neither.
    if (step.OndraDir == -1) OBJ_SP_Ondra_L->setActive(true);
    if (step.OndraDir == 1) OBJ_SP_Ondra_R->setActive(true);
    if (step.ArrowTarget) {
        Node& target = *step.ArrowTarget;
        if (step.IsHighlight) {
            // The highlight is a copy under a root of its own, so the original stays where it is.
            // It takes the original's world scale and position to lie exactly over it.
            Node& copy = target.clone(*OBJ_HighLightRoot_);
            copy.setScale(target.worldScale());
            copy.setWorldPosition(target.worldPosition());
            copy.setActive(true);
            OBJ_HighLight = copy;
        }
        // The invisible click target follows the arrow, so a click on the spot it points at counts
        // as Next.
        SP_BTN_Tuto_Next_Flexable->setWorldPosition(target.worldPosition());
        SP_BTN_Tuto_Next_Flexable->setActive(true);
        OBJ_Parent_Arrow->setWorldPosition(target.worldPosition());
        OBJ_Parent_Arrow->setActive(true);
    }
    if (!step.TalkText.empty()) {
        OBJ_TalkBox->setActive(true);
        // Waits until the text is complete; only then does the Next button appear. Steps without
        // text don't show that button at all.
        co_await SetTutTextBox(step.TalkText);
        OBJ_BTN_Tuto_Next->setActive(true);
    }
    if (step.Obj_Active) {
        // The action bar comes as it would for the area the step speaks of.
        if (step.Obj_Active.get() == &Panel_CityWar_->Panel_CityWarButtons_->node() &&
            step.Method != "SelectEnemyArea") {
            // Skipped for SelectEnemyArea, whose method has already shown the bar for the enemy's
            // area and would be overruled here.
            Panel_CityWar_->buttonsShow(TUTO_MYAREA);
        }
        // Remembered so that the InitObj of the following step can hide it again.
        OBJ_Activate = step.Obj_Active;
        OBJ_Activate->setActive(true);
    }
    IsTutoStateProcessing = false;
    // Raised last, so while a step plays TUTOState is its own number, and afterwards the number of
    // the one to come.
    ++TUTOState;
}

Routine Panel_CityWarTutorial::SetTutTextBox(std::string tText) {
    // Starts at the full gap, so the first character sounds at once.
    float sound = kSoundGap;
    size_t shown = 0;
    while (shown < tText.size()) {
        // Moves the byte offset past one whole character, so the cut never falls inside a
        // character of several bytes. One character appears per frame: a text of 20 characters
        // takes 20 frames.
        shown = ui::nextCharacter(tText, shown);
        LB_Ondra_Talk->setText(tText.substr(0, shown));
        if (sound < kSoundGap) {
            sound += gameClock().delta();
        } else {
            // Subtracts the gap instead of going back to 0, so the excess counts towards the next
            // sound. With frames of 0.04 seconds the time climbs to 0.12, and the sound then
            // leaves 0.02.
            sound -= kSoundGap;
            SoundManager::Instance().PlaySoundFast(SOUND_NUMBER::MISSION_OPEN, 1.5f);
        }
        co_await nextFrame();
    }
}

void Panel_CityWarTutorial::OnClick(std::string_view tButtonName) {
    playSound(SOUND_NUMBER::CLICK);
    if (tButtonName == "BTN_Tuto_Next") {
        // Only ends the wait; update starts the next step.
        TimeCnt = ContinueTime;
    } else if (tButtonName == "BTN_Tuto_Skip") {
        // Skip ends it for good, also in the first frame, before the start has marked it seen.
        if (!IsTutorialDone()) platform::preferences().setInt(Key_PlayerPrefab_Turorial, 0);
        // A stopped routine no longer clears its own flag, so the line below does it. Otherwise
        // update would never reach the end.
        stopAllRoutines();
        IsTutoStateProcessing = false;
        // A state equal to the list's size makes update take its closing branch, so Skip tidies up
        // the same way as a regular end.
        TUTOState = static_cast<int32_t>(List_Tutorial.size());
        TimeCnt = ContinueTime;
    } else if (tButtonName == "Button_Start_CityWarTutorial") {
        if (!node().activeSelf()) node().setActive(true);
        RestartCityWarForTutorial(true);
    }
}

void Panel_CityWarTutorial::RestartCityWarForTutorial(bool tIsTutorial) {
    // Without the key the tutorial counts as unseen again.
    if (tIsTutorial) platform::preferences().remove(Key_PlayerPrefab_Turorial);
    IsTutorial = tIsTutorial;
    // The map is closed and opened again through the family panel if that is open, and directly
    // otherwise.
    if (const auto family = ifOpen<Panel_Family_NEW>()) {
        family->OnBTN_ReturnToFamilyFromCityWar();
        family->OnBTN_CityWar();
    } else if (Panel_CityWar_) {
        Panel_CityWar_->Hide();
        showCityWar();
    }
}

// Replaces the family's war with a made-up one: all areas empty and without owner, except the
// enemy's with 100 soldiers. The area records are taken from the given war, so fields not reset
// below keep their values.
void Panel_CityWarTutorial::SetStartTutorialData(const SC_CW_CURRENT_INFO& pCurInfo) {
    // Built in a local first, so it also works when pCurInfo is the very record that is
    // overwritten.
    SC_CW_CURRENT_INFO made{};
    made.WarSeq_ = 1;
    made.AreaData_ = pCurInfo.AreaData_;
    tutorialFamilies().SC_CW_CURRENT_INFO_ = made;
    for (CITYWAR_AREA_DATA& each : tutorialFamilies().SC_CW_CURRENT_INFO_.AreaData_) {
        each.AreaStatus_ = CITYWAR_AREA_STATUS::CWAS_EMPTY;
        each.Owner_ = 0;
        each.FamilyName_.clear();
    }
    CITYWAR_AREA_DATA& mine = areaData(TUTO_MYAREA);
    mine.AreaStatus_ = CITYWAR_AREA_STATUS::CWAS_EMPTY;
    mine.Owner_ = 0;
    mine.FamilyName_.clear();
    // SelectMyArea relies on this zero to tell that no soldiers have been placed yet.
    mine.CurSoldier_ = 0;
    mine.ResMoveSoldier_ = 0;
    CITYWAR_AREA_DATA& enemy = areaData(TUTO_ENERMYAREA);
    enemy.AreaStatus_ = CITYWAR_AREA_STATUS::CWAS_OCCUPIED;
    enemy.Owner_ = kOtherFamilyId;
    enemy.FamilyName_ = tr("CITYWAR_TUTORIAL_OTHER_FAMILY");
    enemy.CurSoldier_ = 100;
    enemy.ResMoveSoldier_ = 0;
}

// --- The steps' doings.

void Panel_CityWarTutorial::callMethod(std::string_view name) {
    using Method = void (Panel_CityWarTutorial::*)();
    // Maps the names used in the step list to methods. A new method needs an entry here and a
    // larger array size.
    static constexpr std::array<std::pair<std::string_view, Method>, 8> kMethods{{
        {"SetBuySoldierPopup", &Panel_CityWarTutorial::SetBuySoldierPopup},
        {"FocusMyArea", &Panel_CityWarTutorial::FocusMyArea},
        {"SelectMyArea", &Panel_CityWarTutorial::SelectMyArea},
        {"SetInputToMyArea", &Panel_CityWarTutorial::SetInputToMyArea},
        {"MoveToNearArea", &Panel_CityWarTutorial::MoveToNearArea},
        {"FocusEnemyArea", &Panel_CityWarTutorial::FocusEnemyArea},
        {"SelectEnemyArea", &Panel_CityWarTutorial::SelectEnemyArea},
        {"SetEnemyToUnion", &Panel_CityWarTutorial::SetEnemyToUnion},
    }};
    for (const auto& [each, method] : kMethods) {
        // A name that isn't in the table calls nothing.
        if (each == name) (this->*method)();
    }
}

void Panel_CityWarTutorial::SetBuySoldierPopup() {
    Panel_CityWar_->buySoldierShow(20000, 20, 1000);
}

void Panel_CityWarTutorial::FocusMyArea() {
    if (CWArea* mine = Panel_CityWar_->area(TUTO_MYAREA)) Panel_CityWar_->centreOn(mine->node());
}

void Panel_CityWarTutorial::FocusEnemyArea() {
    if (CWArea* enemy = Panel_CityWar_->area(TUTO_ENERMYAREA)) Panel_CityWar_->centreOn(enemy->node());
}

void Panel_CityWarTutorial::SelectMyArea() {
    CWArea* mine = Panel_CityWar_->area(TUTO_MYAREA);
    if (!mine) return;
    mine->SetActiveColor(ConstFunctions::GetColorFromRGB(255, 255, 255));
    mine->OnOffActive(true);
    // The step list uses this method twice. The first time the area has no soldiers and lights up
    // alone; after SetInputToMyArea has put 20 there, the neighbours light up too, as places to
    // move to.
    if (areaData(TUTO_MYAREA).CurSoldier_ < 1) return;
    for (const uint8_t near : TUTO_NEAR_AREAS) {
        if (CWArea* each = Panel_CityWar_->area(near)) {
            each->SetActiveColor(magenta());
            each->OnOffActive(true);
        }
    }
}

// The made-up war gives the area to the player's family with so many soldiers, and the map redraws it.
void Panel_CityWarTutorial::occupy(int index, int32_t soldiers) {
    const FAMILY_DATA& own = tutorialFamilies().ownFamily();
    CITYWAR_AREA_DATA& taken = areaData(index);
    taken.AreaStatus_ = CITYWAR_AREA_STATUS::CWAS_OCCUPIED;
    taken.Owner_ = own.FamilyID_;
    taken.FamilyName_ = own.FamliyName_;
    taken.CurSoldier_ = soldiers;
    if (CWArea* area = Panel_CityWar_->area(index)) {
        area->SetAreaColor();
        area->Refresh_Name(SHOW_INFO_TYPE::OWNERNAME, true);
    }
}

void Panel_CityWarTutorial::SetInputToMyArea() {
    // These 20 soldiers are what MoveToNearArea later splits.
    occupy(TUTO_MYAREA, 20);
}

void Panel_CityWarTutorial::MoveToNearArea() {
    // InitObj switches off only the own and the enemy area, so the neighbours lit by SelectMyArea
    // stay lit until this step.
    for (const uint8_t near : TUTO_NEAR_AREAS) {
        if (CWArea* each = Panel_CityWar_->area(near)) each->OnOffActive(false);
    }
    occupy(TUTO_MYAREA_TO_MOVE, 10);
    // The 20 soldiers are now split, 10 in the new area and 10 left here. The name is redrawn
    // because occupy has refreshed only the other area.
    areaData(TUTO_MYAREA).CurSoldier_ = 10;
    if (CWArea* area = Panel_CityWar_->area(TUTO_MYAREA)) area->Refresh_Name(SHOW_INFO_TYPE::OWNERNAME, true);
}

void Panel_CityWarTutorial::SelectEnemyArea() {
    Panel_CityWar_->buttonsShow(TUTO_ENERMYAREA);
    if (CWArea* enemy = Panel_CityWar_->area(TUTO_ENERMYAREA)) enemy->OnOffActive(true);
}

void Panel_CityWarTutorial::SetEnemyToUnion() {
    SC_CW_CURRENT_INFO& state = tutorialFamilies().SC_CW_CURRENT_INFO_;
    // The made-up union bears the name of the player's own family, and the label below reads it
    // from here.
    state.UnionInfo_[0].UnionName_ = tutorialFamilies().ownFamily().FamliyName_;
    state.UnionID_ = kTutorialUnionId;
    areaData(TUTO_MYAREA).UnionID_ = kTutorialUnionId;
    areaData(TUTO_ENERMYAREA).UnionID_ = kTutorialUnionId;
    for (const int index : {TUTO_MYAREA, TUTO_ENERMYAREA}) {
        if (CWArea* area = Panel_CityWar_->area(index)) {
            area->SetAreaColor();
            area->Refresh_Name(SHOW_INFO_TYPE::OWNERNAME, true);
        }
    }
    // The name is escaped because brackets in it could otherwise be read as markup.
    Panel_CityWar_->LB_UnionState_->setText(tr("CITYWAR_UNION_TEXT") + " : " +
                                            ui::escapeMarkup(state.UnionInfo_[0].UnionName_));
}

// --- The steps.

void Panel_CityWarTutorial::SetTutorialData() {
    Panel_CityWar& map = *Panel_CityWar_;
    // The number is the step's place in the list, with two digits: step 3 reads
    // CITYWAR_TUTORIAL_TALK_03. Inserting a step shifts the numbers of all texts after it.
    const auto talk = [](int step) { return tr(ui::format("CITYWAR_TUTORIAL_TALK_{0:D2}", step)); };
    // An area the map doesn't have gives an empty reference, and its step then plays without arrow
    // or highlight. barButton does the same for a missing button.
    const auto areaNode = [&](int index) -> Ref<Node> {
        CWArea* area = map.area(index);
        return area ? Ref<Node>(area->node()) : Ref<Node>();
    };
    const Ref<Node> bar(map.Panel_CityWarButtons_->node());
    const auto barButton = [&](std::string_view name) -> Ref<Node> {
        const ui::Layout& buttons = map.Panel_CityWarButtons_->view();
        if (!buttons.has(name)) return {};
        return Ref<Node>(buttons.node(name));
    };
    // As the active object of its step, the purchase popup is hidden again by the InitObj of the
    // step after it.
    const Ref<Node> purchase(sharedWindow<CW_Popup_BuySoldier>().node());
    const float normal = CONTINUETIME_NORMAL;
    const float click = CONTINUETIME_CLICK;
    const float none = CONTINUETIME_NONE;
    // Each row gives the figure's side, the text, the arrow's target, whether to highlight it, the
    // object to activate, the method, the shadow's strength and the wait. The order matters beyond
    // the texts: the soldiers have to be placed before the second SelectMyArea and before
    // MoveToNearArea. A row with an empty text has no Next button and goes on by a click on the
    // arrow's target or when its wait ends.
    List_Tutorial = {
        {-1, talk(0), {}, false, {}, "", 0.5f, normal},
        {-1, talk(1), {}, false, {}, "", 0.5f, normal},
        {0, "", map.BT_BuySoldier_, true, {}, "", 0.5f, click},
        {-1, talk(3), {}, false, purchase, "SetBuySoldierPopup", 0.1f, normal},
        {-1, talk(4), {}, false, {}, "", 0.5f, normal},
        {-1, talk(5), {}, false, {}, "", 0.1f, normal},
        {0, "", areaNode(TUTO_MYAREA), false, {}, "FocusMyArea", 0.1f, click},
        {-1, talk(7), {}, false, bar, "SelectMyArea", 0.5f, normal},
        {0, "", barButton("BT_Input_"), true, bar, "", 0.5f, click},
        {0, "", {}, false, {}, "SetInputToMyArea", 0.1f, none},
        {-1, talk(10), {}, false, {}, "", 0.5f, normal},
        {0, "", areaNode(TUTO_MYAREA), false, {}, "", 0.1f, click},
        {-1, talk(12), {}, false, {}, "SelectMyArea", 0.5f, normal},
        {0, "", areaNode(TUTO_MYAREA_TO_MOVE), false, {}, "", 0.1f, click},
        {0, "", barButton("BT_Move_"), true, bar, "MoveToNearArea", 0.5f, click},
        {-1, talk(15), {}, false, {}, "", 0.5f, normal},
        {-1, talk(16), {}, false, {}, "", 0.1f, normal},
        {0, "", areaNode(TUTO_ENERMYAREA), false, {}, "FocusEnemyArea", 0.1f, click},
        {0, "", barButton("BT_Union_"), true, bar, "SelectEnemyArea", 0.5f, click},
        {-1, talk(19), {}, false, {}, "SetEnemyToUnion", 0.1f, normal},
        {-1, talk(20), {}, false, {}, "", 0.1f, normal},
        {-1, talk(21), map.LB_Reserved_Input_->node(), true, {}, "", 0.5f, normal},
        {-1, talk(22), map.LB_UnionState_->node(), true, {}, "", 0.5f, normal},
        {-1, talk(23), map.LB_UnionReserveState_->node(), true, {}, "", 0.5f, normal},
        {-1, talk(24), map.LB_RIGHT_BTN_History->node(), false, {}, "", 0.1f, normal},
        {1, talk(25), {}, false, OBJ_MapInfoArrow, "", 0.1f, normal},
        {1, talk(26), {}, false, OBJ_ChatArrow, "", 0.1f, normal},
        {-1, talk(27), {}, false, {}, "", 0.1f, normal},
        {-1, talk(28), {}, false, {}, "", 0.1f, normal},
    };
}

}  // namespace zelk
