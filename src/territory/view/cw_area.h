#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "family/protocol/city_war_records.h"
#include "territory/model/war_area.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
}  // namespace ui
namespace engine {
template <class Property>
class PropertyTween;
namespace property {
struct Position;
}
using TweenPosition = PropertyTween<property::Position>;
}  // namespace engine

class Panel_CityWar;

// A lucky box lying on an area, glittering now and then; it can also show what it gave, rising.
class CW_Event_LuckyBox_OnArea : public Component {
public:
    static constexpr float DELAYTIME_REPLAY_EFFECT = 5.0f;
    static constexpr float LIFETIME_LUCKY_TEXT = 3.0f;

    void ShowLuckyBox();
    void HideAfterDisplayResult(int tValue);

private:
    void awake() override;
    void update() override;

    Ref<Node> Obj_SP_LuckyBox;
    Ref<ui::Label> LB_LuckyBox_Result;
    Ref<Node> PS_CW_Effect_LuckyBox;
    float TimeCnt = 0;
};

// A district of the war map: its shape in its holder's colour, its label, its building, its highlight and its lucky
// box.
class CWArea : public Component {
public:
    explicit CWArea(uint8_t index) : AreaIndex_(index) {}

    void OnBTN_Click();
    void SetAreaData(CITYWAR_AREA_DATA& d);
    void Set_Panel_CityWar(Panel_CityWar& panel);
    void RefreshInfo(SHOW_INFO_TYPE ShowType, bool tIsDisplayAreaName);
    void Refresh_Name(SHOW_INFO_TYPE ShowType, bool tIsDisplayAreaName);
    void SetAreaColor();
    // The colour that the area's data names, or, for a status that keeps its colour, the one it rests on.
    Color restingColour() const;
    void OnOffActive(bool on);
    void SetActiveColor(Color c);
    void SetResMoveSoldier(int n);
    void SoldierNumByRandomLucky(int n);
    void SetLuckyBox(bool b);
    void Resize_Text(int xsize);
    // The building's sprite is drawn or not; the node stays.
    void showBuilding(bool shown);

    const uint8_t AreaIndex_;
    CITYWAR_AREA_DATA* Data_ = nullptr;
    Ref<ui::Label> AreaName_;
    Ref<Node> Active_;
    Ref<Node> Reward_;
    Ref<Node> Name_Tag_;
    Ref<Node> Obj_sword_;
    Ref<ui::Sprite> Shape_;
    Ref<CW_Event_LuckyBox_OnArea> CW_Event_LuckyBox_OnArea_;

private:
    void awake() override;
    void start() override;
    void fitNamePlate();

    Ref<Panel_CityWar> Panel_CityWar_;
    // The dark plate under the label, as large as its text.
    Ref<ui::Sprite> namePlate_;
};

// The mascot that flies over the map with the lucky events: it patrols between two points, flies to the event's
// area, drops its item there, shows what changed and flies back.
class CW_SP_Fly : public Component {
public:
    static constexpr Vec3 POS_START_READY_1{-1066, 76, 0};
    static constexpr Vec3 POS_START_READY_2{-578, 76, 0};

    void SetEventStart(const SC_CW_RANDOM_LUCKY& e);
    void onMoveStop();
    void SetMove(Vec3 target);
    void SetFlySpriteAnim(bool b);
    void Set_Panel_CityWar(Panel_CityWar& panel) { Panel_CityWar_ = panel; }

    int32_t FlyState_ = 0;
    int32_t AreaIndex_ = 0;
    std::optional<SC_CW_RANDOM_LUCKY> pSC_CW_RANDOM_LUCKY;
    int32_t SoldierNum_Reward = 0;
    float TimeCnt_StartDelay_Drop = 0.5f;
    float TimeCnt_Exposion = 0;

private:
    void awake() override;
    void start() override;
    void update() override;
    void landed();

    Ref<Panel_CityWar> Panel_CityWar_;
    Ref<engine::TweenPosition> TP_CWFly;
    Ref<Node> TR_SP_Fly;
    Ref<Node> TR_SP_Item_Drop;
    Ref<Node> TR_SP_Item_Default;
    Ref<Node> PS_Explosion_Effect;
    Ref<Node> LB_Fly_SolodierNum;
    float labelSeconds_ = 1.2f;
};

// The lucky events in the order they came, shown one at a time by the mascot while it patrols.
class CW_EventManager : public Component {
public:
    void Set_CW_Event(const SC_CW_RANDOM_LUCKY& e) { List_Event.push_back(e); }
    void setFly(CW_SP_Fly& fly) { CW_SP_Fly_ = fly; }
    size_t waiting() const { return List_Event.size(); }

    Ref<CW_SP_Fly> CW_SP_Fly_;
    std::deque<SC_CW_RANDOM_LUCKY> List_Event;

private:
    void update() override;
};

}  // namespace zelk
