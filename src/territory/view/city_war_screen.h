#pragma once

// What the war's popups, menus and result ask of the map screen that opened them. The map screen's component
// implements it.

#include <cstdint>

#include "engine/core/component.h"

namespace zelk {

class CityWarScreen {
public:
    virtual ~CityWarScreen() = default;

    // The move's target is no longer being chosen; the selection stays lit.
    virtual void ClearSoldierMove() = 0;
    // Redraws the own family's name, city gold and soldiers.
    virtual void SetMyFamily() = 0;
    // Withdraws the union asked for, or accepted, for the next turn.
    virtual void OnBTN_UnionReserveCancel() = 0;
    // The chat has been opened for a whisper: the new-chat mark and the action bar go.
    virtual void chatOpenedForWhisper() = 0;
    // The war chat's lines go to the map's own handler again, for the ticker and the marks.
    virtual void takeChatBack() = 0;
    // Centres the map on the area and flashes it yellow, back to its own colour.
    virtual void focusArea(uint8_t area) = 0;
    // The turn's result has been shown: the map is drawn afresh and its clock runs again.
    virtual void Finish_Show_Result() = 0;
};

// A popup holds the screen as `Ref<Component>(map).as<CityWarScreen>()`, which reads as empty once the map is gone.

}  // namespace zelk
