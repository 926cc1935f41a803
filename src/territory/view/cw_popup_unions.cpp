/*
 * Lists the families united with the own one and the union requests received, and lets the player
 * lend soldiers, answer requests or open a whisper. Show drops the held union list and asks for a
 * new one; RefreshUI draws the rows from the list held at that moment, cloning missing rows from
 * row 0. Taps arrive through CW_PopupUnion_ClickList, which reads the row's number from the
 * object's name. Selecting in one list clears the selection in the other, and the operations act
 * on the selected index.
 */
#include "territory/view/cw_popup_unions.h"

#include <charconv>

#include "engine/core/log.h"
#include "family/protocol/city_war_requests.h"
#include "territory/model/soldier_counts.h"
#include "territory/model/war_messages.h"
#include "territory/view/cw_popup_chat.h"
#include "territory/view/war_view_support.h"
#include "ui/input.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/touchable.h"

namespace zelk {
namespace {

using namespace war_view;

// Colour components run from 0 to 1, hence the division of the byte values by 255.
const Color kSelected{7 / 255.0f, 164 / 255.0f, 161 / 255.0f, 1};
const Color kUnselected{0, 0, 0, 1};

// Gives a reference into the shared family state, so a reset or an edit made through it is seen by
// other readers of the list. It is empty while no list is held.
std::optional<SC_CW_RST_UNION_LIST>& held() {
    return family().pSC_CW_RST_UNION_LIST;
}

// The number after the last "_" of a name.
int indexIn(std::string_view name) {
    // Searches from the right because the prefixes hold underscores themselves: BTN_List_Unions_12
    // gives 12. A name without an underscore gives -1, and so does one with no digits after the
    // last one, since from_chars then leaves index as it was.
    const size_t bar = name.rfind('_');
    int index = -1;
    if (bar == std::string_view::npos) return index;
    std::from_chars(name.data() + bar + 1, name.data() + name.size(), index);
    return index;
}

}  // namespace

// The taps.

void CW_PopupUnion_ClickList::awake() {
    // The popup's Ref is assigned only after add has returned, so nothing here may use it; OnClick
    // reads it when a tap comes. A node without a Touchable gets no handler.
    if (const Ref<ui::Touchable> touch = node().get<ui::Touchable>()) {
        touch->clicked.connect(this, &CW_PopupUnion_ClickList::OnClick);
    }
}

void CW_PopupUnion_ClickList::OnClick() {
    CW_Popup_Unions* popup = CW_Popup_Unions_.get();
    if (!popup) return;
    const std::string& name = node().name();
    // The buttons bear the same name in each row, so their number comes from the parent's name. A
    // button must therefore be a direct child of its row; without a parent the index is -1.
    const auto parentIndex = [this] { return node().parent() ? indexIn(node().parent()->name()) : -1; };
    if (name.find("BTN_List_Unions_") != std::string::npos) {
        popup->SelectUnionFamily(indexIn(name));
    } else if (name == "BTN_GiveCancel") {
        // The row is selected first because GiveCancel works on the selected index. The request
        // buttons below depend on the same order.
        popup->SelectUnionFamily(parentIndex());
        popup->GiveCancel(parentIndex());
    }
    if (name.find("BTN_List_UnionReq_") != std::string::npos) {
        popup->SelectUnionReqFamily(indexIn(name));
    } else if (name == "BTN_Req_Union") {
        popup->SelectUnionReqFamily(parentIndex());
        popup->OnBTN_UnionResReq_FromUnionReqList();
    } else if (name == "BTN_Req_Union_Cancel") {
        popup->SelectUnionReqFamily(parentIndex());
        popup->OnBTN_UnionResCancelReq_FromUnionReqList();
    }
}

// The popup.

CW_Popup_Unions::CW_Popup_Unions() : Window("territory/cw_popup_unions", WindowStyle{.dims = false}) {}

void CW_Popup_Unions::bind(const ui::Layout& view) {
    Input_GiveSoldier = view.find<ui::Input>("Input_GiveSoldier");
    Input_GiveSoldier->changed.connect(this, &CW_Popup_Unions::OnInputChange);
    view.onClick("BTN_SetCount", this, &CW_Popup_Unions::OnBTN_SetCount);
    view.onClick("BTN_Plus", this, &CW_Popup_Unions::OnBTN_Plus);
    view.onClick("BTN_Minus", this, &CW_Popup_Unions::OnBTN_Minus);
    view.onClick("BTN_GiveSoldier", this, &CW_Popup_Unions::OnBTN_GiveSoldier);
    view.onClick("BTN_OpenChat_Person", this, &CW_Popup_Unions::OnBTN_OpenChat_Person_FromUnionList);
    // The slots are all made here but stay empty except for slot 0, the row that the layout brings
    // and that the others are cloned from. This lets row() index the vectors without growing them,
    // and lets RefreshUI tell from an empty vector that bind has not run.
    TR_Unions.assign(kUnionRows, {});
    TR_UnionReq.assign(kRequestRows, {});
    TR_Unions[0] = view.node("BTN_List_Unions_0");
    TR_UnionReq[0] = view.node("BTN_List_UnionReq_0");
    listen(*TR_Unions[0]);
    listen(*TR_UnionReq[0]);
}

// Puts a tap handler on the row itself and on those of the three buttons it holds. Union rows and
// request rows are served alike, so a button that is not found is simply passed over.
void CW_Popup_Unions::listen(Node& row) {
    const Ref<CW_Popup_Unions> self(*this);
    row.add<CW_PopupUnion_ClickList>().CW_Popup_Unions_ = self;
    for (std::string_view button : {"BTN_GiveCancel", "BTN_Req_Union", "BTN_Req_Union_Cancel"}) {
        if (const Ref<Node> found = row.find(button)) found->add<CW_PopupUnion_ClickList>().CW_Popup_Unions_ = self;
    }
}

void CW_Popup_Unions::refresh() {
    const ui::Layout& v = view();
    v.setText("LB_Title_", text("UNION_TEXT"));
    v.setText("Label_Unions", text("UNION_FAMILY"));
    v.setText("Label_Requests", text("UNION_REQUESTS"));
    v.setText("Label_SelectedFamily", text("SELECTED_FAMILY"));
    v.setText("Label_PossibleSoldierCount", text("POSSIBLE_GIVE"));
    v.setText("Label_WillGive", text("SOLDIER_NUM_WILL_GIVE"));
    v.setText("Label_BT_Whisper", text("WHISPER"));
    v.setText("Label_BT_Give", text("GIVE"));
    v.setText("LB_Count", "×" + std::to_string(kSoldierCountSteps[ChangeCountIdx]));
    for (const Ref<Node>& each : TR_UnionReq) {
        // Slots that RefreshUI has not filled yet hold no node. Rows cloned later get these two
        // captions there.
        if (!each) continue;
        const ui::Layout row(*each);
        row.setText("LB_Accept", text("UNION"));
        row.setText("LB_Withdraw", text("BTN_CANCEL"));
    }
    RefreshUI();
}

void CW_Popup_Unions::Show(Ref<CityWarScreen> pPanel_CityWar) {
    // Without an argument the map given at an earlier opening is kept.
    if (pPanel_CityWar) Panel_CityWar_ = std::move(pPanel_CityWar);
    SoldierNum_Give = 0;
    Input_GiveSoldier->setText("0");
    // The list of the last opening is forgotten: the rows stay empty until the new one comes.
    held().reset();
    open();
    SendFunctions::FM_Send_CW_Req_Unions_List();
}

// Gives the row at an index and clones row 0 under the same parent when the slot is still empty,
// so slot 0 must be filled. It sets made to true but never back to false: the caller has to clear
// it before counting on it.
Node& CW_Popup_Unions::row(std::vector<Ref<Node>>& rows, int index, std::string_view prefix, bool& made) {
    if (!rows[index]) {
        Node& copy = rows[0]->clone(*rows[0]->parent());
        // The number in the name is what OnClick reads back, so the name must end in an underscore
        // and the index.
        copy.setName(std::string(prefix) + std::to_string(index));
        copy.setScale(Vec3{1});
        // Rows lie 80 units apart downwards, so index 3 is placed at y = -240.
        copy.setPosition({0, -80.0f * index, 0});
        listen(copy);
        rows[index] = copy;
        made = true;
    }
    return *rows[index];
}

void CW_Popup_Unions::RefreshUI() {
    // Before bind the vectors are empty, and row() would index a slot that does not exist.
    if (TR_Unions.empty()) return;
    const SC_CW_CURRENT_INFO& current = war();
    // The reserve is added with its sign, so a negative one lowers what can be lent: 1000 soldiers
    // and a reserve of -300 leave 700.
    SoldierNum_PossibleGive = current.MySoldier_ + current.Solider_Reserve_Move_;
    const std::optional<SC_CW_RST_UNION_LIST>& list = held();
    // An index beyond the rows is dropped before it is used to read UnionData_ further down.
    if (list && Selected_UnionListIdx >= kUnionRows) Selected_UnionListIdx = -1;
    bool made = false;
    for (int i = 0; i < kUnionRows; ++i) {
        Node& each = row(TR_Unions, i, "BTN_List_Unions_", made);
        const bool shown = list && i < list->UnionCount_;
        each.setActive(shown);
        if (!shown) continue;
        const CITYWAR_UNION_DATA_INLIST& entry = list->UnionData_[i];
        const ui::Layout r(each);
        r.setText("LB_Name", entry.FamilyName_);
        // A loan already reserved for this family shows its number and the button to cancel it;
        // OnBTN_GiveSoldier refuses a second loan on the same condition.
        const bool lent = entry.MoveResSoldierCount_ >= 1;
        r.show("LB_GiveNum", lent);
        r.show("BTN_GiveCancel", lent);
        if (lent) r.setText("LB_GiveNum", ui::format("{0:N0}", entry.MoveResSoldierCount_));
        r.node("Face").get<ui::Sprite>()->setColor(i == Selected_UnionListIdx ? kSelected : kUnselected);
    }
    // A selected union takes precedence, so the request index is cleared whenever both would be
    // set.
    if (Selected_UnionListIdx >= 0 || (list && Selected_UnionReqListIdx >= kRequestRows)) Selected_UnionReqListIdx = -1;
    // Cleared between the loops so that newly cloned union rows do not reset the scroll position
    // of the request list.
    made = false;
    for (int i = 0; i < kRequestRows; ++i) {
        Node& each = row(TR_UnionReq, i, "BTN_List_UnionReq_", made);
        // Requests have no count: a slot is in use when its FamilyID_ is not 0. Each row belongs
        // to a fixed slot, so an empty slot between two requests leaves a gap.
        const bool shown = list && list->UnionReqData_[i].FamilyID_ != 0;
        each.setActive(shown);
        if (!shown) continue;
        const CITYWAR_RECEIVED_UNION_REQ_DATA& entry = list->UnionReqData_[i];
        const ui::Layout r(each);
        r.setText("LB_Name", entry.FamilyName_);
        r.setText("LB_Accept", text("UNION"));
        r.setText("LB_Withdraw", text("BTN_CANCEL"));
        // The family already asked, or accepted, for the next turn.
        const bool asked = entry.FamilyID_ == current.UnionInfo_[1].UnionID_;
        r.show("BTN_Req_Union", !asked);
        r.show("BTN_Req_Union_Cancel", asked);
        r.node("Face").get<ui::Sprite>()->setColor(i == Selected_UnionReqListIdx ? kSelected : kUnselected);
    }
    // Done only when request rows were cloned in this pass, so later refreshes leave the player's
    // scroll position alone.
    if (made) view().find<ui::ScrollView>("SV_UnionReq")->resetPosition();

    // Stays empty when nothing is selected or no list is held, which clears the label.
    std::string selected;
    if (list && Selected_UnionListIdx >= 0) {
        selected = list->UnionData_[Selected_UnionListIdx].FamilyName_;
    } else if (list && Selected_UnionReqListIdx >= 0) {
        selected = list->UnionReqData_[Selected_UnionReqListIdx].FamilyName_;
    }
    view().setText("LB_SelectedFamily", selected);
    showGive();
}

// The lending controls appear only while a united family is selected; a selected request hides
// them. While they are hidden their numbers are not updated, so selecting a family must pass
// through here again, as RefreshUI does.
void CW_Popup_Unions::showGive() {
    const bool lending = Selected_UnionListIdx >= 0;
    for (std::string_view part : {"Obj_SoldierCount", "Obj_GiveSoldier", "BTN_GiveSoldier"}) view().show(part, lending);
    if (!lending) return;
    view().setText("LB_SoldierNum_Have", ui::format("{0:N0}", SoldierNum_PossibleGive));
    view().setText("LB_SoldierNum_Give", ui::format("{0:N0}", SoldierNum_Give));
}

void CW_Popup_Unions::SelectUnionFamily(int index) {
    click();
    Selected_UnionListIdx = index;
    Selected_UnionReqListIdx = -1;
    RefreshUI();
}

void CW_Popup_Unions::SelectUnionReqFamily(int index) {
    click();
    Selected_UnionReqListIdx = index;
    Selected_UnionListIdx = -1;
    RefreshUI();
}

void CW_Popup_Unions::OnBTN_SetCount() {
    click();
    ChangeCountIdx = nextSoldierCountStep(ChangeCountIdx);
    view().setText("LB_Count", "×" + std::to_string(kSoldierCountSteps[ChangeCountIdx]));
}

void CW_Popup_Unions::OnBTN_Plus() {
    // SoldierLend serves as a calculator for this one call. The lasting count is SoldierNum_Give,
    // so the result has to be copied back.
    SoldierLend lend{.possible = SoldierNum_PossibleGive, .count = SoldierNum_Give};
    if (!lend.canGrow()) return;
    click();
    lend.plus(kSoldierCountSteps[ChangeCountIdx]);
    SoldierNum_Give = lend.count;
    Input_GiveSoldier->setText(std::to_string(SoldierNum_Give));
    RefreshUI();
}

void CW_Popup_Unions::OnBTN_Minus() {
    // With nothing to take back the tap passes without a sound.
    if (SoldierNum_Give < 1) return;
    click();
    SoldierLend lend{.possible = SoldierNum_PossibleGive, .count = SoldierNum_Give};
    lend.minus(kSoldierCountSteps[ChangeCountIdx]);
    SoldierNum_Give = lend.count;
    Input_GiveSoldier->setText(std::to_string(SoldierNum_Give));
    RefreshUI();
}

void CW_Popup_Unions::OnInputChange() {
    // The count starts from zero, not from SoldierNum_Give, because the typed text stands for the
    // whole number and not for a change to it.
    SoldierLend lend{.possible = SoldierNum_PossibleGive};
    lend.type(Input_GiveSoldier->text());
    // The box is rewritten only when the typed number is above the limit, so ordinary typing is
    // left undisturbed: with 700 possible, 900 is replaced by the count, while 650 stays as typed.
    const bool capped = typedSoldierCount(Input_GiveSoldier->text()) > SoldierNum_PossibleGive;
    SoldierNum_Give = lend.count;
    if (capped) Input_GiveSoldier->setText(std::to_string(SoldierNum_Give));
    view().setText("LB_SoldierNum_Give", ui::format("{0:N0}", SoldierNum_Give));
}

void CW_Popup_Unions::OnBTN_GiveSoldier() {
    click();
    const std::optional<SC_CW_RST_UNION_LIST>& list = held();
    if (!list) return;
    if (Selected_UnionListIdx < 0) {
        notice(text("SELECT_FAMILY_FIRST"));
        return;
    }
    const CITYWAR_UNION_DATA_INLIST& entry = list->UnionData_[Selected_UnionListIdx];
    if (entry.MoveResSoldierCount_ >= 1) {
        notice(text("ALREADY_SOLDIER_GAVE"));
    } else if (SoldierNum_Give == 0) {
        // The box opens with 0, so a player who has not chosen a number yet ends up here.
        notice(text("SET_SOLDIER_TO_GIVE"));
    } else if (SoldierNum_Give > SoldierNum_PossibleGive) {
        // The limit is tested again because RefreshUI may have lowered SoldierNum_PossibleGive
        // after the count was chosen.
        notice(text("NOT_ENOGH_SOLDIER"));
    } else {
        SendFunctions::FM_Send_CW_Req_MoveToUnion(war().MyFamilyID_, entry.FamilyID_, SoldierNum_Give, 0);
    }
}

// The argument is ignored: the loan cancelled is that of the selected family, so the row has to be
// selected first, as OnClick does.
void CW_Popup_Unions::GiveCancel(int /*index*/) {
    click();
    const std::optional<SC_CW_RST_UNION_LIST>& list = held();
    if (!list || Selected_UnionListIdx < 0) return;
    const CITYWAR_UNION_DATA_INLIST& entry = list->UnionData_[Selected_UnionListIdx];
    // The request names the loan by its sequence number, and without a reserved loan there is none
    // to name.
    if (entry.MoveResSoldierCount_ == 0) {
        log::warning("에러!!! 병력지원내역 없음");
        return;
    }
    SendFunctions::FM_Send_CW_Req_MoveToUnion_Cancel(war().MyFamilyID_, entry.FamilyID_, entry.MoveResSoldierSeq_);
}

// Takes the server's answer on a loan. A refusal shows its message, if there is one, and changes
// nothing; a success is written into the held list, so the rows are right without asking for the
// whole list again.
void CW_Popup_Unions::ResetAfterMoveResToUnion(const SC_CW_RST_MOVE_TO_UNION& reply) {
    if (reply.Result_ != CITYWAR_ACTION_RESULT::CWAR_SUCCEED) {
        const std::string message = cityWarErrorMessage(static_cast<uint8_t>(reply.Result_));
        if (!message.empty()) notice(message);
        return;
    }
    // Must be set before SetMyFamily and RefreshUI, since both read the reserve.
    war().Solider_Reserve_Move_ = reply.ResSoldierCount_From_;
    if (CityWarScreen* map = Panel_CityWar_.get()) map->SetMyFamily();
    std::optional<SC_CW_RST_UNION_LIST>& list = held();
    // The reply may come when no list is held or no family is selected; the entry is then left
    // alone and only the reserve changes.
    if (list && Selected_UnionListIdx >= 0 && Selected_UnionListIdx < kUnionRows) {
        CITYWAR_UNION_DATA_INLIST& entry = list->UnionData_[Selected_UnionListIdx];
        entry.MoveResSoldierCount_ = reply.MoveData_[0].SoldierCount_;
        // GiveCancel later sends this number back. A count of 0 in the entry hides the cancel
        // button again.
        entry.MoveResSoldierSeq_ = reply.MoveData_[0].Seq_;
    }
    RefreshUI();
}

void CW_Popup_Unions::OnBTN_UnionResReq_FromUnionReqList() {
    click();
    const std::optional<SC_CW_RST_UNION_LIST>& list = held();
    if (!list || Selected_UnionReqListIdx < 0) return;
    // Accepting a received request is sent as a union request of the own family to the one that
    // asked.
    SendFunctions::FM_Send_CW_Req_Union(CITYWAR_ACTION_TYPE::CWAT_REQ_UNION, family().ownFamily().FamilyID_,
                                        list->UnionReqData_[Selected_UnionReqListIdx].FamilyID_);
}

void CW_Popup_Unions::OnBTN_UnionResCancelReq_FromUnionReqList() {
    click();
    if (!held()) return;
    // The map's handler takes no family, so the selected row makes no difference to what is
    // cancelled.
    if (CityWarScreen* map = Panel_CityWar_.get()) map->OnBTN_UnionReserveCancel();
}

void CW_Popup_Unions::OnBTN_OpenChat_Person_FromUnionList() {
    click();
    if (Selected_UnionListIdx < 0 && Selected_UnionReqListIdx < 0) {
        notice(text("WHISPER_NO_TARGET"));
        return;
    }
    const std::optional<SC_CW_RST_UNION_LIST>& list = held();
    if (!list) return;
    CW_Popup_Chat& chat = sharedWindow<CW_Popup_Chat>();
    chat.bindChatHook();
    // The name is copied, so it no longer depends on the held list while the chat opens.
    std::string name;
    int32_t id = 0;
    if (Selected_UnionListIdx >= 0) {
        name = list->UnionData_[Selected_UnionListIdx].FamilyName_;
        id = list->UnionData_[Selected_UnionListIdx].FamilyID_;
    } else {
        // The request index is valid in this branch, because the check at the top has ruled out
        // that both indices are negative.
        name = list->UnionReqData_[Selected_UnionReqListIdx].FamilyName_;
        id = list->UnionReqData_[Selected_UnionReqListIdx].FamilyID_;
    }
    if (id == 0 || name.empty()) return;
    chat.Show(Panel_CityWar_);
    chat.SetPersonChat(name, id, id, CITYWAR_CHAT_GROUP::CWCC_TO_FAMILYZELK);
    if (CityWarScreen* map = Panel_CityWar_.get()) map->chatOpenedForWhisper();
    // The popup gives way only once the chat is open with its partner set; each early return above
    // leaves it on screen.
    Hide();
}

}  // namespace zelk
