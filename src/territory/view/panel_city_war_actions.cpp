// What the player does from the war map, and how the map takes the war's replies.

#include "engine/core/log.h"
#include "family/family_manager.h"
#include "family/protocol/city_war_requests.h"
#include "foundation/const_functions.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/korean_particles.h"
#include "foundation/strings/string_manager.h"
#include "territory/model/soldier_counts.h"
#include "territory/model/union_notices.h"
#include "territory/view/cw_area.h"
#include "territory/view/panel_city_war.h"
#include "territory/view/panel_city_war_tutorial.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/text/format.h"
#include "ui/text/markup.h"

namespace zelk {
namespace {

using Status = CITYWAR_UNION_STATUS;
using Result = CITYWAR_ACTION_RESULT;

// One way in to the war's shared state, returned by reference, so what a reply handler writes
// through it is what the buttons read next.
FamilyManager& actionsWar() {
    return FamilyManager::Instance();
}

// Returns the stored snapshot itself, not a copy. The soldier and move replies below patch its
// fields in place between two full snapshots.
SC_CW_CURRENT_INFO& actionsCurrent() {
    return actionsWar().SC_CW_CURRENT_INFO_;
}

void actionNotice(std::string text) {
    // The war's own toast reads the colour codes of its words.
    PopupManager::GetInst()->ShowNotify("territory/label_notice", std::move(text), 3, -100, 100, false);
}

// An area without data falls back to its own index as the string number, so a notice still gets
// some text.
std::string actionsAreaName(uint8_t index) {
    const CITYWAR_AREA_DATA* data = actionsWar().Get_CW_AreaData(index);
    return StringManager::Instance().GetStringCWData(data ? data->AreaNameIndex_ : index);
}

// The moves of a list, up to the first that ends it.
template <class Ends>
std::vector<CITYWAR_MOVE_DATA> movesUntil(const std::array<CITYWAR_MOVE_DATA, 10>& moves, Ends ends) {
    std::vector<CITYWAR_MOVE_DATA> taken;
    for (const CITYWAR_MOVE_DATA& move : moves) {
        // The entry that ends the list is left out, and nothing after it is looked at. With an end
        // at a count of 0 or less, counts of 50, 30, 0, 20 give 50 and 30.
        if (ends(move)) break;
        taken.push_back(move);
    }
    return taken;
}

}  // namespace

// Tells the player the reason itself, so a caller just returns on false. The war's status is
// tested first: a player without a family sees the "not processing" notice while no war runs, and
// the family notice once one does.
bool Panel_CityWar::warChecks() const {
    if (actionsCurrent().Status_ != CITYWAR_STATUS::CWS_RUNNING) {
        actionNotice(tr("CITYWAR_NOT_PROCESSING"));
        return false;
    }
    if (actionsWar().ownFamily().FamilyID_ == 0) {
        actionNotice(tr("CITYWAR_HAVE_TO_MAKE_OR_JOIN_FAMILY"));
        return false;
    }
    return true;
}

// --- Actions.

void Panel_CityWar::OnBTN_BuySoldier() {
    playSound(SOUND_NUMBER::CLICK);
    if (!warChecks()) return;
    buttonsHide();
    soldierMoveHide();
    // The mode outlives the click, because Receive_CW_MoveSoldier reads it to word its notice.
    // Here it goes back to NONE so that no half-made move stays chosen behind the purchase.
    MAP_CONTROL_STATUS_ = MAP_CONTROL_STATUS::NONE;
    startMarkers(0);
    buySoldierShow(actionsCurrent().MyCityGold_, actionsCurrent().MySoldier_, actionsCurrent().SoldierCost_);
}

void Panel_CityWar::OnBTN_Soldier_Move() {
    playSound(SOUND_NUMBER::CLICK);
    if (actionsCurrent().Status_ != CITYWAR_STATUS::CWS_RUNNING) {
        actionNotice(tr("CITYWAR_NOT_PROCESSING"));
        return;
    }
    // The index is tested before the lookup, so with no area of the map selected the pointer is
    // null and the condition below fails.
    const CITYWAR_AREA_DATA* selected =
        isMapArea(SelectAreaIndex_) ? actionsWar().Get_CW_AreaData(SelectAreaIndex_) : nullptr;
    const int32_t own = actionsWar().ownFamily().FamilyID_;
    // Soldiers leave an area of the player's own family. The test for own > 0 matters: without a
    // family the id is 0, which would equal the Owner_ of an area nobody holds.
    if (selected && own > 0 && selected->Owner_ == own) {
        OnActiveNear(SelectAreaIndex_);
        // From here the player still has to pick a target. The mode stays SELECT_MOVE until the
        // move reply, another action or a reset changes it.
        MAP_CONTROL_STATUS_ = MAP_CONTROL_STATUS::SELECT_MOVE;
        buttonsShowSelect();
    }
    startMarkers(0);
}

void Panel_CityWar::OnBTN_Soldier_Input() {
    playSound(SOUND_NUMBER::CLICK);
    if (actionsCurrent().Status_ != CITYWAR_STATUS::CWS_RUNNING) {
        actionNotice(tr("CITYWAR_NOT_PROCESSING"));
        return;
    }
    // ReservedMove_[0] holds the turn's one input from the command post. Receive_CW_MoveSoldier
    // fills it and Receive_CW_MoveSoldierCancel zeroes it, so a count of 1 or more means this
    // turn's input is taken.
    if (actionsCurrent().ReservedMove_[0].SoldierCount_ >= 1) {
        actionNotice(tr("CITYWAR_CAN_ONLY_ONE_INPUT_PER_ONE_TURN"));
        return;
    }
    buttonsHide();
    MAP_CONTROL_STATUS_ = MAP_CONTROL_STATUS::SELECT_INPUT;
    // Area 0 stands for the command post: an input goes from 0 to the selected area, and a return
    // below goes from the selected area to 0.
    soldierMoveShow(MAP_CONTROL_STATUS::SELECT_INPUT, 0, SelectAreaIndex_, actionsCurrent().MySoldier_,
                    actionsCurrent().ReservedMove_[0].SoldierCount_);
    startMarkers(0);
}

void Panel_CityWar::OnBTN_ReturnToBase() {
    playSound(SOUND_NUMBER::CLICK);
    if (actionsCurrent().Status_ != CITYWAR_STATUS::CWS_RUNNING) {
        actionNotice(tr("CITYWAR_NOT_PROCESSING"));
        return;
    }
    buttonsHide();
    MAP_CONTROL_STATUS_ = MAP_CONTROL_STATUS::SELECT_RETURNTOBASE;
    // The counts come from the last area soldier reply, which Receive_CW_AreaSoldierInfo stores.
    // Nothing is asked of the server here.
    const SC_CW_RST_AREA_INFO_SOLDIER& soldiers = actionsWar().SC_CW_RST_AREA_INFO_SOLDIER_;
    soldierMoveShow(MAP_CONTROL_STATUS::SELECT_RETURNTOBASE, SelectAreaIndex_, 0, soldiers.SoldierCount_,
                    reservedToLeave(soldiers));
    startMarkers(0);
}

void Panel_CityWar::OnBTN_CancelReservedMove() {
    playSound(SOUND_NUMBER::CLICK);
    // The reservation is named by its sequence number, and 0 means there is none to cancel. The
    // slot is left as it is until the server's reply clears it, so a refused cancel loses nothing.
    if (actionsCurrent().ReservedMove_[0].Seq_ > 0)
        SendFunctions::FM_Send_CW_MoveSoldierCancel(actionsCurrent().ReservedMove_[0].Seq_);
}

void Panel_CityWar::OnBTN_Union() {
    playSound(SOUND_NUMBER::CLICK);
    if (!warChecks()) return;
    const CITYWAR_AREA_DATA* selected =
        isMapArea(SelectAreaIndex_) ? actionsWar().Get_CW_AreaData(SelectAreaIndex_) : nullptr;
    // The request is addressed to the holder of the selected area, with 0 as the target when no
    // area is selected.
    SendFunctions::FM_Send_CW_Req_Union(CITYWAR_ACTION_TYPE::CWAT_REQ_UNION, actionsWar().ownFamily().FamilyID_,
                                        selected ? selected->Owner_ : 0);
}

void Panel_CityWar::OnBTN_UnionCancel() {
    playSound(SOUND_NUMBER::CLICK);
    if (!warChecks()) return;
    // Parting names the union in force, UnionID_, while the two cancels below name the reserved
    // one in UnionInfo_[1]. Mixing the two would address the wrong family.
    SendFunctions::FM_Send_CW_Req_Union(CITYWAR_ACTION_TYPE::CWAT_REQ_UNUNION, actionsWar().ownFamily().FamilyID_,
                                        actionsCurrent().UnionID_);
}

void Panel_CityWar::OnBTN_UnionReserveCancel() {
    if (!warChecks()) return;
    // The "cancelled" notice waits for the server's yes (Receive_CW_RST_UNION).
    SendFunctions::FM_Send_CW_Req_Union(CITYWAR_ACTION_TYPE::CWAT_CANCEL_UNION, actionsWar().ownFamily().FamilyID_,
                                        actionsCurrent().UnionInfo_[1].UnionID_);
}

void Panel_CityWar::OnBTN_UnUnionReserveCancel() {
    if (!warChecks()) return;
    // Takes back a reserved parting. As with the other union actions nothing changes on the screen
    // yet: the reply leads to a new snapshot, and Set_UnionState tells of the change.
    SendFunctions::FM_Send_CW_Req_Union(CITYWAR_ACTION_TYPE::CWAT_CANCEL_UNUNION, actionsWar().ownFamily().FamilyID_,
                                        actionsCurrent().UnionInfo_[1].UnionID_);
}

void Panel_CityWar::OnBTN_ShowUnions() {
    playSound(SOUND_NUMBER::CLICK);
    // warChecks shows its own notice, but a player without the IsFamilyZelk flag gets none.
    if (!warChecks() || !IsFamilyZelk) return;
    if (unionsOpen()) {
        unionsHide();
    } else {
        unionsShow();
        // Opening the list counts as seeing the requests. The icon comes on again when a request
        // arrives while the list is closed.
        Icon_New_UnionReq->setActive(false);
    }
}

void Panel_CityWar::OnBTN_ShowRewardHistory() {
    playSound(SOUND_NUMBER::CLICK);
    if (!warChecks()) return;
    if (rewardHistoryOpen()) {
        rewardHistoryHide();
    } else {
        // Asked for on each opening. The reply is dropped by Receive_CW_RST_REWARD_HISTORY if the
        // window has been closed in the meantime.
        SendFunctions::FM_Send_CW_Req_RewardHistory();
        rewardHistoryShow();
    }
}

void Panel_CityWar::OnBTN_AreaInfo() {
    playSound(SOUND_NUMBER::CLICK);
    if (SelectAreaIndex_ == 0) {
        actionNotice(tr("CITYWAR_PLEASE_SELECT_AREA"));
        return;
    }
    // Tested before Right_Tab_Off changes the tabs: coming from another tab asks for fresh soldier
    // numbers, while a second press on the information tab sends no request.
    if (RightTab != 0) SendFunctions::FM_Send_CW_AreaSoldierInfo(SelectAreaIndex_);
    Right_Tab_Off(0);
    menuShowInfo(SelectAreaIndex_);
    ShowAreaName(SelectAreaIndex_);
}

void Panel_CityWar::OnBTN_History() {
    playSound(SOUND_NUMBER::CLICK);
    if (SelectAreaIndex_ == 0) {
        actionNotice(tr("CITYWAR_PLEASE_SELECT_AREA"));
        return;
    }
    Right_Tab_Off(1);
    menuShowHistory();
    // The page opens at once and the rows follow with the reply, which Receive_CW_History takes in
    // if the same area is still selected.
    SendFunctions::FM_Send_CW_AreaHistoryInfo(SelectAreaIndex_);
}

void Panel_CityWar::OnBTN_ReserveInfo() {
    playSound(SOUND_NUMBER::CLICK);
    if (SelectAreaIndex_ == 0) {
        actionNotice(tr("CITYWAR_PLEASE_SELECT_AREA"));
        return;
    }
    Right_Tab_Off(2);
    // The page shows the list that the area's soldier reply filled; nothing is asked.
    menuShowMoveReserve(SelectAreaIndex_);
}

void Panel_CityWar::OnBTN_Top_Chat() {
    playSound(SOUND_NUMBER::CLICK);
    chatBindHook();
    chatOpenPopup();
    Icon_New_Chat->setActive(false);
}

void Panel_CityWar::OnBTN_OpenChat_Person() {
    playSound(SOUND_NUMBER::CLICK);
    chatBindHook();
    const CITYWAR_AREA_DATA* selected =
        isMapArea(SelectAreaIndex_) ? actionsWar().Get_CW_AreaData(SelectAreaIndex_) : nullptr;
    // A personal chat needs a family to talk to: an area that is not on the map, has no holder or
    // has no family name ends here without a notice.
    if (!selected || selected->Owner_ == 0 || selected->FamilyName_.empty()) return;
    chatOpenPopup();
    chatSetPerson(selected->FamilyName_, selected->Owner_);
    Icon_New_Chat->setActive(false);
    buttonsHide();
}

// --- The markers of the moves reserved out of the selected area.

Routine Panel_CityWar::ShowSoldierRes_NearArea(int tCenterAreaIdx) {
    // All markers go off first, so a run never leaves one from the area before. An index below 1
    // does no more than this, which makes 0 the way to clear them.
    for (const Ref<Node>& marker : TR_SoldierRes_NearArea) marker->setActive(false);
    if (tCenterAreaIdx < 1) {
        co_await nextFrame();
        co_return;
    }
    co_await seconds(0.3);
    size_t next = 0;
    // The list is read after the wait, so moves added during the 0.3 seconds are marked too.
    for (const CITYWAR_MOVE_DATA& row : menuMoveList()) {
        // The markers are a fixed pool; moves beyond its size get none.
        if (next >= TR_SoldierRes_NearArea.size()) break;
        // Marks outgoing moves that end on an area. With area 5 in the middle, a move 5 to 6 gets
        // a marker, while 7 to 5 (incoming) and 5 to 0 (back to the command post) are passed over.
        if (row.ToAreaIndex_ == 0 || row.FromAreaIndex_ != tCenterAreaIdx) continue;
        const CWArea* target = area(row.ToAreaIndex_);
        if (!target) continue;
        // The counter advances only for a row that passed the checks above, so skipped rows use up
        // no marker.
        Node& marker = *TR_SoldierRes_NearArea[next++];
        ui::Layout(marker).find<ui::Label>("Label_Count")->setText(ui::format("{0:N0}", row.SoldierCount_));
        marker.setPosition(target->node().position() + Vec3{0, 30, 0});
        marker.setActive(true);
    }
    co_await nextFrame();
}

// --- The replies.

bool Panel_CityWar::Receive_CurrentInfo(const SC_CW_CURRENT_INFO& p) {
    // During the tutorial the snapshot is handed over as its starting data and the server is told
    // that the panel is closed. The method then goes on and draws as usual.
    if (isTutorial()) {
        Panel_CityWarTutorial_->SetStartTutorialData(p);
        SendFunctions::FM_PanelOpenClose(CITYWAR_PANEL_OPEN_CLOSE::WPOC_CLOSE);
    }
    // The hooks stay bound while the map is hidden, so a reply can come with nothing on the screen
    // to draw.
    if (!node().activeInHierarchy()) return false;
    SetWarInfo();
    SetMyFamily();
    LinkAreaCurrentInfo();
    // Read from the shared state, the same slot that the move replies patch, and not from the
    // argument.
    const CITYWAR_MOVE_DATA& input = actionsCurrent().ReservedMove_[0];
    Set_Reserved_Input(input.ToAreaIndex_, input.SoldierCount_);
    Set_UnionState();
    if (chatOpen()) chatSetReqUnionButtons();
    startClock();
    return true;
}

// Draws the union lines and tells of a change since the last call. UnionInfo_[0] is the union in
// force and UnionInfo_[1] the one reserved, either as a request or as a parting. Every snapshot
// comes through here, so a notice must depend on a difference and not on the state alone.
void Panel_CityWar::Set_UnionState() {
    const CITYWAR_UNION_DATA& u0 = actionsCurrent().UnionInfo_[0];
    const CITYWAR_UNION_DATA& u1 = actionsCurrent().UnionInfo_[1];
    switch (unionNoticeFor(actionsCurrent().UnionInfo_, Rem_UnionData, actionsCurrent().CurTurn_)) {
        case UnionNotice::Became: actionNotice(tr("CITYWAR_BECOME_UNION", "[0000FF]", "[FFFFFF]")); break;
        case UnionNotice::Renamed:
            // The toast reads colour codes, so a union's name is escaped; brackets in it would
            // otherwise be taken for markup.
            actionNotice(formatWithParticles(tr("CITYWAR_UNION_NAME_CHANGED"), ui::escapeMarkup(u0.UnionName_)));
            break;
        case UnionNotice::RequestReserved: actionNotice(tr("CITYWAR_ALLIANCE_REQUEST_RESERVED")); break;
        case UnionNotice::PartingReserved: actionNotice(tr("CITYWAR_ALLIANCE_DESTROY_RESERVED")); break;
        case UnionNotice::PartingWithdrawn: actionNotice(tr("CITYWAR_UNUNION_RESERVE_CANCELED")); break;
        case UnionNotice::Parted:
            actionNotice(tr("CITYWAR_UNUNION_DONE"));
            chatUnionEnded();
            break;
        case UnionNotice::None: break;
    }
    // Must follow the comparison above. Stored earlier, old and new would be equal and no change
    // would be noticed; not stored at all, the same notice would come back with each snapshot.
    Rem_UnionData = {u0, u1};
    if (u0.Status_ == Status::CUS_UNION) {
        LB_UnionState_->setText(tr("CITYWAR_UNION_TEXT") + " : " + ui::escapeMarkup(u0.UnionName_));
        // Members without the IsFamilyZelk flag still read the state but get no button to change
        // it.
        BT_CancelUnion_->setActive(IsFamilyZelk);
    } else {
        LB_UnionState_->setText(tr("CITYWAR_UNION_TEXT") + " : " + tr("CITYWAR_NO_EXIST"));
        BT_CancelUnion_->setActive(false);
    }
    // The slot holds one kind of reservation at a time, so each branch sets both cancel buttons;
    // otherwise the button of the state before would stay visible.
    if (u1.Status_ == Status::CUS_REQ) {
        LB_UnionReserveState_->setText(tr("CITYWAR_RESERVED_UNION_TO", ui::escapeMarkup(u1.UnionName_)));
        BT_CancelUnionReserver_->setActive(IsFamilyZelk);
        BT_CancelUnUnionReserver_->setActive(false);
    } else if (u1.Status_ == Status::CUS_REQ_UNUNION) {
        LB_UnionReserveState_->setText(tr("CITYWAR_RESERVED_UNUNION_FROM", ui::escapeMarkup(u1.UnionName_)));
        BT_CancelUnionReserver_->setActive(false);
        BT_CancelUnUnionReserver_->setActive(IsFamilyZelk);
    } else {
        LB_UnionReserveState_->setText(tr("CITYWAR_NO_EXIST"));
        BT_CancelUnionReserver_->setActive(false);
        BT_CancelUnUnionReserver_->setActive(false);
    }
    if (unionsOpen()) unionsRefresh();
}

bool Panel_CityWar::Receive_TurnInfo(const SC_CW_RST_TURN_INFO& t) {
    // A map fading out is closed already: its result would stand alone over the lobby.
    if (!isOpen() || !node().activeInHierarchy()) return false;
    // The clock and the markers belong to the turn that has ended, so they stop before Init sets
    // the map back.
    stopClockAndMarkers();
    Init();
    // Looks at the first three rewards, and a value of 0 or less counts as none. With an empty war
    // list, values 0, 0, 0 skip the result screen, while 0, 500, 0 opens it.
    const bool noRewards = std::all_of(t.Rewards_.begin(), t.Rewards_.begin() + 3,
                                       [](const CITYWAR_AREA_REWARD_DATA& reward) { return reward.RewardValue_ <= 0; });
    if (actionsWar().WarDataList_.empty() && noRewards) {
        LinkAreaCurrentInfo();
        SetWarInfo();
        SetMyFamily();
        // The clock starts again here because no result is shown. On the other path it stays
        // stopped when this method returns.
        startClock();
        return true;
    }
    resultShown_ = true;
    resultShow(t);
    if (unionsOpen()) unionsHide();
    Icon_New_UnionReq->setActive(false);
    return true;
}

bool Panel_CityWar::Receive_StatusChange(const SC_CW_STATUS_CHANGE& /*s*/) {
    if (!node().activeInHierarchy()) return false;
    SetWarInfo();
    LinkAreaCurrentInfo();
    // Stopped before it is started, so two clocks never run side by side after a change of status.
    stopClockAndMarkers();
    startClock();
    return true;
}

bool Panel_CityWar::Receive_CW_BuySoldier(const SC_CW_RST_BUY_SOLDIER& r) {
    if (r.Result_ == Result::CWAR_SUCCEED) {
        actionNotice(tr("CITYWAR_SOME_SOLDIER_HIRED", r.SoldierAdd_));
        // The reply carries the totals after the purchase, so they are assigned and not added;
        // SoldierAdd_ serves the notice alone. Adding it as well would count the new soldiers
        // twice.
        actionsCurrent().MySoldier_ = r.SoldierResult_;
        actionsCurrent().MyCityGold_ = static_cast<int32_t>(r.ResultMoney_);
        SetMyFamily();
        buySoldierHide();
        return true;
    }
    switch (r.Result_) {
        case Result::CWAR_FAILED_MONEY: actionNotice(tr("CITYWAR_NOT_ENOUGH_MONEY")); break;
        case Result::CWAR_FAILED_AUTH: actionNotice(tr("CITYWAR_HAVE_NOT_AUTHORITY_HIRE")); break;
        case Result::CWAR_FAILED_TIME: actionNotice(tr("CITYWAR_ONLY_CAN_HIRE_DURING_WAR")); break;
        default: actionNotice(tr("CITYWAR_HIRE_FAIL")); break;
    }
    buySoldierHide();
    return true;
}

// Takes the answer to all three reservations: input, move and return to the command post. The
// reply does not name the kind, so the notice goes by the mode the buttons left in
// MAP_CONTROL_STATUS_, and the bookkeeping goes by the area indexes, where 0 is the command post.
bool Panel_CityWar::Receive_CW_MoveSoldier(const SC_CW_RST_MOVE& r) {
    const CITYWAR_MOVE_DATA& m = r.MoveData_[0];
    if (r.Result_ != Result::CWAR_SUCCEED) {
        switch (r.Result_) {
            case Result::CWAR_FAILED_AUTH: actionNotice(tr("CITYWAR_HAVE_NO_AUTHORITY_SOLDIER_MOVE")); break;
            case Result::CWAR_FAILED_UNKNOWN:
                actionNotice(tr("CITYWAR_FAILED_UNKNOWN_TEXT") + ":CWAR_FAILED_UNKNOWN");
                break;
            case Result::CWAR_FAILED_INWAR: actionNotice(tr("CITYWAR_CANT_MOVE_DURING_BATTLE")); break;
            case Result::CWAR_FAILED_NOT_NEAR: actionNotice(tr("CITYWAR_ISNOT_NEAR_AREA")); break;
            case Result::CWAR_FAILED_TIME: actionNotice(tr("CITYWAR_ONLY_CAN_MOVE_DURING_WAR")); break;
            case Result::CWAR_FAILED_CHAT_NOFAMILY: actionNotice(tr("CITYWAR_CANT_CHAT_ISNOT_FAMILY_MEMBER")); break;
            default:
                // The general refusal is worded by the action still chosen, and the mode is left
                // standing so that the player can try again.
                if (MAP_CONTROL_STATUS_ == MAP_CONTROL_STATUS::SELECT_INPUT) {
                    actionNotice(tr("CITYWAR_FAIL_TO_RESERVE_INPUT"));
                } else if (MAP_CONTROL_STATUS_ == MAP_CONTROL_STATUS::SELECT_MOVE) {
                    actionNotice(tr("CITYWAR_FAIL_TO_RESERVE_MOVE"));
                }
                break;
        }
        OffAllActive(SelectAreaIndex_);
        buySoldierHide();
        return true;
    }
    soldierMoveHide();
    const std::string from = m.FromAreaIndex_ == 0 ? tr("CITYWAR_COMMANDPOST") : actionsAreaName(m.FromAreaIndex_);
    const std::string to = actionsAreaName(m.ToAreaIndex_);
    // The mode has to be read before it is reset below, or no success notice would be shown.
    switch (MAP_CONTROL_STATUS_) {
        case MAP_CONTROL_STATUS::SELECT_RETURNTOBASE:
            actionNotice(tr("CITYWAR_RESERVE_RETURNTOBASE_FROM", m.SoldierCount_, from, to));
            break;
        case MAP_CONTROL_STATUS::SELECT_INPUT:
            actionNotice(tr("CITYWAR_RESERVE_MOVE_TO_FROM", m.SoldierCount_, from, to));
            break;
        case MAP_CONTROL_STATUS::SELECT_MOVE:
            actionNotice(tr("CITYWAR_SOME_SOLDIER_RESERVE_MOVE", m.SoldierCount_, from, to));
            break;
        default: break;
    }
    MAP_CONTROL_STATUS_ = MAP_CONTROL_STATUS::NONE;
    if (m.FromAreaIndex_ == 0) {
        CITYWAR_MOVE_DATA& input = actionsCurrent().ReservedMove_[0];
        input.Seq_ = m.Seq_;
        input.SoldierCount_ = m.SoldierCount_;
        input.ToAreaIndex_ = m.ToAreaIndex_;
        input.FromAreaIndex_ = m.FromAreaIndex_;
        Set_Reserved_Input(m.ToAreaIndex_, m.SoldierCount_);
        // Soldiers sent out leave the command post's figure and returning ones join it. From
        // 1,000, an input of 300 gives 700; a return of 200 from there gives 900. A move between
        // two areas leaves it alone.
        actionsCurrent().Solider_Reserve_Move_ -= m.SoldierCount_;
    } else if (m.ToAreaIndex_ == 0) {
        actionsCurrent().Solider_Reserve_Move_ += m.SoldierCount_;
    }
    // The area panel lists moves of the selected area: one that ends there is added as incoming,
    // one that starts there as outgoing, and others are not listed.
    if (SelectAreaIndex_ == m.ToAreaIndex_) {
        menuAddMove(false, m, true);
    } else if (SelectAreaIndex_ == m.FromAreaIndex_) {
        menuAddMove(true, m, true);
    }
    SetMyFamily();
    // The command post is index 0 and names no area, so for an input or a return one of these two
    // lookups finds nothing and its label update is skipped.
    if (CWArea* source = area(m.FromAreaIndex_)) {
        source->SetResMoveSoldier(r.ResSoldierCount_From_);
        source->Refresh_Name(SHOW_INFO_TYPE_, IsDisplayAreaName);
    }
    if (CWArea* target = area(m.ToAreaIndex_)) {
        target->SetResMoveSoldier(r.ResSoldierCount_To_);
        target->Refresh_Name(SHOW_INFO_TYPE_, IsDisplayAreaName);
    }
    OffAllActive(SelectAreaIndex_);
    buySoldierHide();
    return true;
}

// Undoes in the local state what Receive_CW_MoveSoldier did for the same move, then draws the map
// and the selection anew. A refusal returns early and leaves the reservation untouched.
bool Panel_CityWar::Receive_CW_MoveSoldierCancel(const SC_CW_RST_CITYWAR_MOVE_CANCEL& r) {
    const CITYWAR_MOVE_DATA& m = r.MoveData_[0];
    if (r.Result_ == Result::CWAR_FAILED_AUTH) {
        actionNotice(tr("CITYWAR_HAVE_NO_AUTHORITY_MOVE_CANCEL"));
        return true;
    }
    if (r.Result_ != Result::CWAR_SUCCEED) {
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("CITYWAR_CANT_MOVE_CANCEL"));
        return true;
    }
    const bool input = m.FromAreaIndex_ == 0;
    if (input) {
        CITYWAR_MOVE_DATA& reserved = actionsCurrent().ReservedMove_[0];
        // With the count back at 0, OnBTN_Soldier_Input accepts a new input in the same turn; with
        // Seq_ at 0, a second press on cancel sends nothing.
        reserved.Seq_ = 0;
        reserved.SoldierCount_ = 0;
        reserved.ToAreaIndex_ = 0;
        actionNotice(tr("CITYWAR_INPUT_RES_CANCELED"));
        // The reverse of the reservation: an input of 300 that took the figure from 1,000 to 700
        // brings it back to 1,000, and a cancelled return is subtracted again below.
        if (m.ToAreaIndex_ != 0) actionsCurrent().Solider_Reserve_Move_ += m.SoldierCount_;
    } else if (m.ToAreaIndex_ != 0) {
        actionNotice(tr("CITYWAR_MOVE_RES_CANCELED"));
    } else {
        actionNotice(tr("CITYWAR_RETURN_RES_CANCELED"));
        actionsCurrent().Solider_Reserve_Move_ -= m.SoldierCount_;
    }
    SetMyFamily();
    if (input) Set_Reserved_Input(0, 0);
    // The test for 0 is needed because 0 also stands for the command post; without it, a cancelled
    // input would match when no area is selected.
    if (SelectAreaIndex_ != 0 && (SelectAreaIndex_ == m.FromAreaIndex_ || SelectAreaIndex_ == m.ToAreaIndex_)) {
        menuFindAndDeleteMove(m);
    }
    if (CWArea* source = area(m.FromAreaIndex_)) {
        source->SetResMoveSoldier(r.ResSoldierCount_From_);
        source->Refresh_Name(SHOW_INFO_TYPE_, IsDisplayAreaName);
    }
    if (CWArea* target = area(m.ToAreaIndex_)) {
        target->SetResMoveSoldier(r.ResSoldierCount_To_);
        target->Refresh_Name(SHOW_INFO_TYPE_, IsDisplayAreaName);
    }
    // Copied before InitInside resets the map, so that Click_Area can select the same area again
    // afterwards.
    const uint8_t selected = SelectAreaIndex_;
    InitInside();
    Click_Area(selected);
    buttonsHide();
    soldierMoveHide();
    return true;
}

bool Panel_CityWar::Receive_CW_AreaSoldierInfo(const SC_CW_RST_AREA_INFO_SOLDIER& r) {
    // Stored before any check, because OnBTN_ReturnToBase reads its counts from here.
    actionsWar().SC_CW_RST_AREA_INFO_SOLDIER_ = r;
    // A reply for an area the player has since left must not fill the panel of the one now
    // selected.
    if (r.AreaIndex_ != SelectAreaIndex_ || !isMapArea(r.AreaIndex_)) return true;
    // The rows are rebuilt from the whole reply, so the old ones go first; otherwise a second
    // reply would list the moves twice.
    menuDeleteAllMove();
    const CITYWAR_AREA_DATA* data = actionsWar().Get_CW_AreaData(r.AreaIndex_);
    const bool own = data && actionsWar().IsMyFamily(data->Owner_);
    std::string text;
    if (own) {
        text = tr("CITYWAR_SOLDIER_INFO") + tr("CITYWAR_NOW_SOLDIER") + ui::format("{0:N0}", r.SoldierCount_);
    }
    int64_t out = 0;
    // The two lists end differently. An outgoing move may have 0 as its target, the command post,
    // so its end is an empty count; an incoming one always has a real target, so there a target of
    // 0 is the end.
    for (const CITYWAR_MOVE_DATA& entry :
         movesUntil(r.SoldierMoveData_, [](const CITYWAR_MOVE_DATA& move) { return move.SoldierCount_ <= 0; })) {
        menuAddMove(true, entry, false);
        out += entry.SoldierCount_;
    }
    int64_t in = 0;
    for (const CITYWAR_MOVE_DATA& entry :
         movesUntil(r.SoldierInputData_, [](const CITYWAR_MOVE_DATA& move) { return move.ToAreaIndex_ == 0; })) {
        menuAddMove(false, entry, false);
        in += entry.SoldierCount_;
    }
    // The sums are shown for the player's own area alone, though the rows are listed for any area.
    // Outgoing moves of 1,000 and 250 read as 1,250.
    if (own) {
        text += "\n" + tr("CITYWAR_RESERVED_MOVE_SOLDIER") + ui::format("{0:N0}", out) + "\n" +
                tr("CITYWAR_RESERVED_RECRUIT_SOLDIER") + ui::format("{0:N0}", in) + "\n";
    }
    // The soldier lines have their own well above the information page, which shows every tab: the lines of the area
    // selected before go, also where another family's area has none.
    LB_AreaInfo_->setText(text);
    menuResetPositionMove();
    return true;
}

bool Panel_CityWar::Receive_CW_RandomLucky(const SC_CW_RANDOM_LUCKY& p) {
    // Luck for an index that names no area of the map is passed over.
    if (!isMapArea(p.AreaIndex_)) return false;
    CW_EventManager_->Set_CW_Event(p);
    return true;
}

bool Panel_CityWar::Receive_CW_History(const SC_CW_RST_HISTORY& p) {
    // History for an area no longer selected is not taken in, but the page is still rebuilt from
    // what it holds.
    if (p.AreaIndex_ == SelectAreaIndex_ && isMapArea(p.AreaIndex_)) menuSetHistory(p);
    menuRebuildHistory();
    return false;
}

bool Panel_CityWar::Receive_CW_RST_UNION(const SC_CW_RST_UNION& p) {
    const CITYWAR_REQ_UNION_DATA& request = p.ReqUnionData_[0];
    if (request.ReqType_ == toInt(CITYWAR_ACTION_TYPE::CWAT_SOLDIER_MOVE)) actionNotice(tr("CITYWAR_SOLDIER_MOVE"));
    // A withdrawn union request is told once the server has taken it back.
    if (request.ReqType_ == toInt(CITYWAR_ACTION_TYPE::CWAT_CANCEL_UNION) && p.Result_ == 0) {
        actionNotice(tr("CITYWAR_UNION_RESERVE_CANCELED"));
    }
    buttonsHide();
    // Asked for whatever the result was. The new snapshot brings the union lines up to date
    // through Receive_CurrentInfo and Set_UnionState.
    RequestCurrentInfo();
    return true;
}

bool Panel_CityWar::Receive_CW_RST_UNION_LIST(const SC_CW_RST_UNION_LIST& p) {
    // Kept even while the list is closed, so later single requests have something to be merged
    // into.
    actionsWar().pSC_CW_RST_UNION_LIST = p;
    if (unionsOpen()) unionsRefresh();
    return true;
}

bool Panel_CityWar::Receive_CW_RST_MOVE_TO_UNION(const SC_CW_RST_MOVE_TO_UNION& p) {
    if (unionsOpen()) unionsAfterMoveToUnion(p);
    return true;
}

bool Panel_CityWar::Receive_CW_RST_REWARD_HISTORY(const SC_CW_RST_REWARD_HISTORY& p) {
    if (rewardHistoryOpen()) rewardHistorySet(p);
    return true;
}

bool Panel_CityWar::Receive_CW_RST_RECEIVED_UNION_REQ(const SC_CW_RST_RECEIVED_UNION_REQ& p) {
    const CITYWAR_RECEIVED_UNION_REQ_DATA& q = p.UnionReqData_[0];
    // Merges one request into the stored list, if one has arrived. A FamilyID_ of 0 marks a free
    // slot: from 7, 0, 9 a request by 4 gives 7, 4, 9, and a cancel by 7 then gives 0, 4, 9. A
    // family already listed is not added twice, and with no free slot the request is not stored.
    if (auto& list = actionsWar().pSC_CW_RST_UNION_LIST) {
        auto& slots = list->UnionReqData_;
        const auto same = std::ranges::find(slots, q.FamilyID_, &CITYWAR_RECEIVED_UNION_REQ_DATA::FamilyID_);
        if (p.IsCancel_ != 0) {
            if (same != slots.end()) *same = CITYWAR_RECEIVED_UNION_REQ_DATA{};
        } else if (same == slots.end()) {
            const auto free = std::ranges::find(slots, 0, &CITYWAR_RECEIVED_UNION_REQ_DATA::FamilyID_);
            if (free != slots.end()) *free = q;
        }
    }
    if (unionsOpen()) {
        // An open list shows the change directly; the icon is for a player who has it closed.
        unionsRefresh();
    } else {
        Icon_New_UnionReq->setActive(p.IsCancel_ == 0);
    }
    return true;
}

bool Panel_CityWar::OnChatEvent(const SC_CW_CHAT_SEND& p) {
    const CITYWAR_CHAT_DATA_RECEIVE& c = p.ChatData_[0];
    // Passed on before the result is checked, so the chat also learns of a refused line.
    chatPassEvent(p);
    // A refused line has no words to show or to tell of.
    if (p.Result_ != 0) return true;
    miniChat(c.UserName_, c.Group_, c.ChatData_);
    const auto group = static_cast<CITYWAR_CHAT_GROUP>(c.Group_);
    chatBadge(group);
    // Lines to all and the war's own messages come without a sound; the other groups ring.
    if (group != CITYWAR_CHAT_GROUP::CWCC_ALL && group != CITYWAR_CHAT_GROUP::CWCC_WARINFO) {
        playSound(SOUND_NUMBER::BUDDY_NOTIFY);
    }
    Icon_New_Chat->setActive(true);
    return true;
}

// Finds the first area that carries the player's union but is held by another family. Areas count
// from 1 to 49, which leaves 0 free to mean that none was found.
int32_t Panel_CityWar::FindMyUnionAreaIdx() const {
    for (uint8_t i = 1; i <= 49; ++i) {
        const CITYWAR_AREA_DATA* data = actionsWar().Get_CW_AreaData(i);
        if (data && data->UnionID_ == actionsCurrent().UnionID_ && data->Owner_ != actionsCurrent().MyFamilyID_)
            return i;
    }
    return 0;
}

// An index puts the lucky box on that area and leaves the others as they are; -1 takes it off
// every area. An index that names no area does nothing.
void Panel_CityWar::SetBulletObj(int tAreaIdx) {
    if (tAreaIdx != -1) {
        if (CWArea* target = area(tAreaIdx)) target->SetLuckyBox(true);
        return;
    }
    for (auto& [index, each] : AreaList_) each->SetLuckyBox(false);
}

}  // namespace zelk
