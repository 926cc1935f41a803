/*
 * Sorts an area into one of four kinds, tested in order: empty, the family's own, its union
 * partner's, anyone else's. Each branch sets its title key and switches on only its own actions;
 * the rest stay false.
 */
#include "territory/model/war_actions.h"

namespace zelk {

WarActions warActionsFor(const CITYWAR_AREA_DATA& area, int32_t familyId, int32_t familyAreas,
                         const std::array<CITYWAR_UNION_DATA, 2>& unions) {
    WarActions actions;
    // A family without areas may enter an empty or enemy one; once it holds some, input is offered
    // only on its own.
    const bool holdsNone = familyAreas == 0;
    if (area.AreaStatus_ == CITYWAR_AREA_STATUS::CWAS_EMPTY) {
        actions.input = holdsNone;
        actions.title = "CITYWAR_AREA_DEFAULT";
    } else if (area.Owner_ == familyId) {
        actions.returnToBase = true;
        actions.input = true;
        actions.move = area.AreaStatus_ != CITYWAR_AREA_STATUS::CWAS_WAR;
        actions.title = "CITYWAR_AREA_MY";
    } else if (area.UnionID_ != 0 && area.UnionID_ == unions[0].UnionID_) {
        actions.unionCancel = true;
        actions.whisper = true;
        actions.title = "CITYWAR_AREA_UNION";
    } else {
        actions.input = holdsNone;
        actions.whisper = true;
        // No second request is offered to the union already named in the second entry.
        actions.unionRequest = !(area.UnionID_ != 0 && area.UnionID_ == unions[1].UnionID_);
        actions.title = "CITYWAR_AREA_ENEMY";
    }
    return actions;
}

}  // namespace zelk
