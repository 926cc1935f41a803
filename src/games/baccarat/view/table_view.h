#pragma once

#include <vector>

#include "engine/gfx/particles.h"
#include "foundation/scene_singleton.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {

class ETCInfo;
class HorizontalFOV;
class Number_MinMax;
class Panel_ChangeOpen;
class Panel_Ingame_Things;
class Panel_OpenHand;
class Table;

// The Baccarat table itself: room, cameras, felt, bet areas, effects and the aids for opening cards. It loads the
// layout "baccarat/table" and brings its pieces to life. Seats, bars and windows are the controller's.
class TableView : public SceneSingleton<TableView> {
public:
    // For what has no field here: "SeatPlace_0" to "SeatPlace_4".
    const ui::Layout& layout() const { return view_; }

    Ref<HorizontalFOV> HorizontalFOV_;
    Ref<Table> Table_;
    Ref<ETCInfo> ETCInfo_;
    Ref<Panel_Ingame_Things> Panel_Ingame_Things_;
    Ref<Panel_OpenHand> Panel_OpenHand_;
    Ref<Panel_ChangeOpen> Panel_ChangeOpen_;

    // By BET_AREA. Each has the outline of the layout that Table::SetSuper6 chose.
    std::vector<Ref<Node>> WinMark_;
    Ref<Number_MinMax> Min_;
    Ref<Number_MinMax> Max_;
    // Hundreds, tens and units.
    std::vector<Ref<ui::Sprite>> TableNumber_;
    Ref<Particles> ParticleSystem_PP_;
    Ref<Particles> ParticleSystem_BP_;
    Ref<Particles> ParticleSystem_Tie_;
    Ref<Particles> ParticleSystem_S6_;
    Ref<Particles> ParticleSystem_Dragon_;

private:
    void awake() override;

    ui::Layout view_;
};

}  // namespace zelk
