/*
 * Loads the table's layout and binds its named nodes to the public fields through which other code
 * drives the table. All of it happens in awake, so the fields are empty until that has run.
 */
#include "games/baccarat/view/table_view.h"

#include "games/baccarat/view/card_maker.h"
#include "games/baccarat/view/etc_info.h"
#include "games/baccarat/view/panel_change_open.h"
#include "games/baccarat/view/panel_ingame_things.h"
#include "games/baccarat/view/panel_open_hand.h"
#include "games/baccarat/view/table.h"
#include "games/common/view/table_stage.h"
#include "widgets/grids/number_min_max.h"

namespace zelk {

void TableView::awake() {
    // This has to come first, because each lookup below goes through view_.
    view_ = ui::Layout::load(node(), "baccarat/table");
    HorizontalFOV_ = fitStageCameras(view_);
    // No field keeps this component, unlike the others added here.
    view_.node("CardRoot_").add<CardMaker>();
    Table_ = view_.node("Table_").add<Table>();
    ETCInfo_ = view_.node("ETCInfo_").add<ETCInfo>();
    Panel_Ingame_Things_ = view_.node("Panel_Ingame_Things_").add<Panel_Ingame_Things>();
    Panel_OpenHand_ = view_.node("Panel_OpenHand_").add<Panel_OpenHand>();
    Panel_ChangeOpen_ = view_.node("Panel_ChangeOpen_").add<Panel_ChangeOpen>();

    // Callers index this list by BET_AREA, so the layout must hold its marks in that order.
    WinMark_ = view_.findAll("WinMark_");
    Min_ = view_.node("Min_").add<Number_MinMax>();
    Max_ = view_.node("Max_").add<Number_MinMax>();
    TableNumber_ = view_.findAll<ui::Sprite>("TableNumber_");
    ParticleSystem_PP_ = view_.find<Particles>("ParticleSystem_PP_");
    ParticleSystem_BP_ = view_.find<Particles>("ParticleSystem_BP_");
    ParticleSystem_Tie_ = view_.find<Particles>("ParticleSystem_Tie_");
    ParticleSystem_S6_ = view_.find<Particles>("ParticleSystem_S6_");
    ParticleSystem_Dragon_ = view_.find<Particles>("ParticleSystem_Dragon_");
}

}  // namespace zelk
