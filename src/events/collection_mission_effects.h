#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "foundation/window.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

struct COLLECTION_MISSION_DATA;

// Asks before a mission is started, extended or cancelled, and sends the request on yes.
class CollectionMissionExtendMenu : public Window {
public:
    static constexpr WindowTraits kWindow{"CollectionMissionExtendMenu_", WindowKind::Popup};

    CollectionMissionExtendMenu() : Window("events/collection_mission_menu") {}

    void Show_Start(const COLLECTION_MISSION_DATA* mission);
    void Show_Extend(const COLLECTION_MISSION_DATA* mission);
    void Show_Cancel(uint8_t MissionType);
    void OnBTN_Yes();
    void OnBTN_Cancel() { Hide(); }

    uint8_t CtlID_ = 8;  // the request that yes sends: start 8, extend 9, cancel 12
    uint8_t MissionType_ = 0;

private:
    void bind(const ui::Layout& view) override;
    void showFee(uint8_t ctl, uint8_t type, uint8_t feeKind, int64_t fee);

    Ref<ui::Label> Const_Label_Explanation_, Label_Value_;
    Ref<ui::Sprite> Sprite_Type_;
};

CollectionMissionExtendMenu& extendMenu();

// The banner of a suit completed or of time run out. It plays once and destroys its node.
class CollectionMissionEffect : public Component {
public:
    void Show(uint8_t Shape, uint8_t Result);
    void Hide() { node().destroy(); }
};

// A rank just collected, rising from the table's collection button. It plays once and destroys its node.
class CollectionMission_LabelEffect : public Component {
public:
    void setNumber(std::string_view rank);
    void Hide() { node().destroy(); }
};

// The results that wait for their banner, on the popup service: one at a time, a second apart, the first at once.
class CollectionMissionBanners : public Component {
public:
    struct Result {
        uint8_t shape;
        uint8_t result;
    };

    std::deque<Result> waiting_;

private:
    void update() override;

    double nextAt_ = 0;
};

}  // namespace zelk
