#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/routine.h"
#include "family/protocol/city_war_records.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Panel_CityWar;

// One step of the tutorial: the guide's side, the talk, what is pointed at, lit or shown, the step's own doing,
// the shade and how long it stays.
struct CTutorial {
    int32_t OndraDir = 0;
    std::string TalkText;
    Ref<Node> ArrowTarget;
    bool IsHighlight = false;
    Ref<Node> Obj_Active;
    std::string Method;
    float BgAlpha = 0;
    float ContinueTime = 0;
};

// The first visit to the war map: the guide explains the war step by step over a made-up war, in which an area
// becomes the player's, soldiers move and a union forms. Next goes on, Skip ends it for good, and the map's help
// button plays it again.
class Panel_CityWarTutorial : public Component {
public:
    static constexpr float CONTINUETIME_NONE = 0.1f;
    static constexpr float CONTINUETIME_START = 1.0f;
    static constexpr float CONTINUETIME_NORMAL = 20.0f;
    static constexpr float CONTINUETIME_CLICK = 20.0f;
    static constexpr std::string_view Key_PlayerPrefab_Turorial = "CityWarTutorialDone";
    static constexpr int32_t TUTO_MYAREA = 37;
    static constexpr int32_t TUTO_MYAREA_TO_MOVE = 36;
    static constexpr std::array<uint8_t, 3> TUTO_NEAR_AREAS{34, 36, 38};
    static constexpr int32_t TUTO_ENERMYAREA = 34;

    explicit Panel_CityWarTutorial(Panel_CityWar& panel);

    static bool IsTutorialDone();
    void OnClick(std::string_view tButtonName);
    void SetStartTutorialData(const SC_CW_CURRENT_INFO& pCurInfo);
    void RestartCityWarForTutorial(bool tIsTutorial);
    size_t stepCount() const { return List_Tutorial.size(); }

    // The steps' own doings, called by name.
    void SetBuySoldierPopup();
    void FocusMyArea();
    void SelectMyArea();
    void SetInputToMyArea();
    void MoveToNearArea();
    void FocusEnemyArea();
    void SelectEnemyArea();
    void SetEnemyToUnion();

    bool IsTutorial = false;
    int32_t TUTOState = 0;
    bool IsTutoStateProcessing = false;
    float ContinueTime = 1;
    float TimeCnt = 0;

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void InitObj();
    void SetTutorialData();
    void callMethod(std::string_view name);
    void occupy(int index, int32_t soldiers);
    Routine StartCWTutorial();
    Routine SetTutorial(int32_t tState);
    Routine SetTutTextBox(std::string tText);

    Ref<Panel_CityWar> Panel_CityWar_;
    Ref<Node> OBJ_SP_Ondra_L;
    Ref<Node> OBJ_SP_Ondra_R;
    Ref<Node> OBJ_TalkBox;
    Ref<Node> OBJ_Parent_Arrow;
    Ref<Node> OBJ_BTN_Tuto_Next;
    Ref<Node> OBJ_MapInfoArrow;
    Ref<Node> OBJ_ChatArrow;
    Ref<Node> SP_BTN_Tuto_Next_Flexable;
    Ref<Node> OBJ_Activate;
    Ref<Node> OBJ_HighLight;
    Ref<Node> OBJ_HighLightRoot_;
    Ref<Node> SP_BGShadow;
    Ref<ui::Label> LB_Ondra_Talk;
    std::vector<CTutorial> List_Tutorial;
    // The map's union pair is put aside once for the whole tutorial, and given back when it ends.
    bool unionSetAside_ = false;
};

// On each button of the tutorial: a tap tells the tutorial the button's name.
class ClickButton_Tutorial : public Component {
public:
    explicit ClickButton_Tutorial(Panel_CityWarTutorial& tutorial) : Panel_CityWarTutorial_(tutorial) {}

private:
    void awake() override;

    Ref<Panel_CityWarTutorial> Panel_CityWarTutorial_;
};

}  // namespace zelk
