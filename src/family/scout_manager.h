#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "family/protocol/scout_records.h"
#include "foundation/base_singleton.h"

namespace zelk {

// Offers from families to the player: those the server lists, and those told during this run.
class ScoutManager : public BaseSingleton<ScoutManager> {
public:
    // Merges offers into the table, first emptying it when asked; offers of this run that the table no longer
    // holds are forgotten.
    void Set_ScoutInfoList(std::span<const SCOUT_REQ_DATA> list, bool NeedClear);
    void Add_ScoutInfoList(const SC_RST_SCOUT_RECEIVE& record);
    void Receive_ScoutInfo(const SC_RST_SCOUT_INFO& record);
    // The newest offer of this run.
    std::optional<SCOUT_REQ_DATA> Get_ScoutList_Now() const;
    void RemoveScoutItem(int32_t pSeq);
    // The text of a scouting reply's result.
    std::string GetScoutErrorMessage(int pErrorCode) const;
    // The badges of the lobby's family button, the family window and the own seat at a table.
    void ScoutCount_Button_Refesh();

    bool holdsOffer() const { return !ScoutInfoList_.empty(); }
    // The answer to the player's choice: the offer list, while it is shown, tells its result.
    void Receive_ScoutChoice(const SC_RST_SCOUT_ACCEPT& record);

    // For the offer list while it is shown: after every change of the table, and with each answer to a choice.
    Signal<> changed;
    Signal<const SC_RST_SCOUT_ACCEPT&> choiceAnswered;

    uint8_t IsUse_ = 0;
    // Keyed by the offer's sequence written in decimal.
    std::map<std::string, SCOUT_REQ_DATA> ScoutInfoList_;
    // Oldest first.
    std::vector<SCOUT_REQ_DATA> ScoutList_Now_;
};

}  // namespace zelk
