/*
 * Lets the player choose how many soldiers a reserved move takes, and sends the request. Show
 * fills move_ with the source's figures and opens the window; plus, minus and typing then change
 * move_.count, and the input box and labels are written from it. Confirm checks the minimum and
 * the turn's end before it sends, and leaves the window open, while Cancel also clears the move on
 * the map. The handlers work on the areas and counts that Show stored, so Show has to come first.
 */
#include "territory/view/cw_popup_solder_move.h"

#include "family/protocol/city_war_requests.h"
#include "foundation/strings/string_manager.h"
#include "territory/view/war_view_support.h"
#include "ui/input.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

using namespace war_view;

// The command post where a move starts or ends there.
const std::string& areaName(uint8_t area) {
    // Index 0 stands for the command post and has its own text; another index is itself the key
    // into the city war strings.
    return area == 0 ? text("COMMANDPOST") : StringManager::Instance().GetStringCWData(area);
}

// Reduces the map's control states to three kinds of move. A state other than the two named here,
// SELECT_INPUT among them, counts as input from the command post.
SoldierMoveKind kindOf(MAP_CONTROL_STATUS status) {
    switch (status) {
        case MAP_CONTROL_STATUS::SELECT_MOVE: return SoldierMoveKind::Move;
        case MAP_CONTROL_STATUS::SELECT_RETURNTOBASE: return SoldierMoveKind::Return;
        default: return SoldierMoveKind::Input;
    }
}

}  // namespace

CW_Popup_SolderMove::CW_Popup_SolderMove() : Window("territory/cw_popup_solder_move", WindowStyle{.dims = false}) {}

void CW_Popup_SolderMove::bind(const ui::Layout& view) {
    Input_SoldierMove = view.find<ui::Input>("Input_SoldierMove");
    Input_SoldierMove->changed.connect(this, &CW_Popup_SolderMove::OnInputChange);
    view.onClick("BTN_Confirm", this, &CW_Popup_SolderMove::OnBTN_Confirm);
    view.onClick("BTN_Cancel", this, &CW_Popup_SolderMove::OnBTN_Cancel);
    view.onClick("BTN_Plus", this, &CW_Popup_SolderMove::OnBTN_Plus);
    view.onClick("BTN_Minus", this, &CW_Popup_SolderMove::OnBTN_Minus);
    view.onClick("BTN_SetCount", this, &CW_Popup_SolderMove::OnBTN_SetCount);
}

void CW_Popup_SolderMove::Show(MAP_CONTROL_STATUS MapStatus, uint8_t FromAreaIndex, uint8_t ToAreaIndex,
                               int32_t CurSoldierCount, int32_t MoveResSoldier, Ref<CityWarScreen> pPanel_CityWar) {
    MoveType = MapStatus;
    FromAreaIndex_ = FromAreaIndex;
    ToAreaIndex_ = ToAreaIndex;
    // Built anew on each call, so no count or reserve of an earlier move is carried over, and the
    // minimum is the one in force now. CountIndex_ is not reset: the step size last chosen stays.
    move_ = {.kind = kindOf(MapStatus),
             .soldiers = CurSoldierCount,
             .reserved = MoveResSoldier,
             .minimum = war().SoldierMoveMin_,
             .count = 0};
    Panel_CityWar_ = std::move(pPanel_CityWar);
    // The input is used before open(), so bind must have found it by then. The zero agrees with
    // the count just set in move_.
    Input_SoldierMove->setText("0");
    open();
}

void CW_Popup_SolderMove::Hide() {
    const ui::Layout& v = view();
    v.setText("LB_Title_", "");
    v.setText("LB_CurSoldier_", "");
    v.setText("LB_MoveSoldier_", "");
    Window::Hide();
}

void CW_Popup_SolderMove::refresh() {
    const ui::Layout& v = view();
    const bool input = move_.kind == SoldierMoveKind::Input;
    // An input always starts from the command post, so its title names the target alone; the other
    // two kinds name both ends.
    if (input) {
        v.setText("LB_Title_", ui::format(text("SOLDIER_INPUT_FROM_BASE"), areaName(ToAreaIndex_)));
    } else {
        const std::string& pattern =
            text(move_.kind == SoldierMoveKind::Move ? "SOLDIER_MOVE_FROM_TO" : "SOLDIER_RETURN_FROM_TO");
        v.setText("LB_Title_", ui::format(pattern, areaName(FromAreaIndex_), areaName(ToAreaIndex_)));
    }
    v.setText("LB_BTN_Confirm", text(input ? "INPUT" : "MOVE"));
    v.setText("LB_BTN_Cancel", text("BTN_CANCEL"));
    v.setText("LB_Label_SoldierCount", text("LABEL_SOLDIER_HOLD"));
    v.setText("LB_Label_MoveSoldier", text("LABEL_SOLDIER_MOVE"));
    const std::string& caption = text(input                                 ? "POSSIBLE_INPUT"
                                      : move_.kind == SoldierMoveKind::Move ? "POSSIBLE_MOVE"
                                                                            : "POSSIBLE_RETURN");
    std::string soldiers;
    // The breakdown is added only for a move or return whose source has soldiers already reserved
    // to leave: with 500 held and 200 reserved the line ends in (500-200).
    if (input || move_.reserved == 0) {
        soldiers = ui::format("{0} {1}{2:N0}", caption, "[6FFF00]", move_.shown());
    } else {
        soldiers = ui::format("{0} {1}{2:N0} {3}({4:N0}-{5:N0})", caption, "[6FFF00]", move_.shown(), "[FFFFFF]",
                              move_.soldiers, move_.reserved);
    }
    v.setText("LB_CurSoldier_", soldiers);
    v.setText("LB_Hint_", ui::format(StringManager::Instance().GetStringData("CITYWAR_MOVE_HINT"), move_.minimum,
                                     war().ActionLimitSec_));
    showCount();
}

void CW_Popup_SolderMove::showCount() {
    view().setText("LB_MoveSoldier_", std::to_string(move_.count));
    view().setText("LB_UpDownAmount_", "×" + std::to_string(kSoldierCountSteps[CountIndex_]));
}

void CW_Popup_SolderMove::OnBTN_SetCount() {
    click();
    // Changes only the step of the next plus or minus; the count chosen so far stays.
    CountIndex_ = nextSoldierCountStep(CountIndex_);
    showCount();
}

void CW_Popup_SolderMove::OnBTN_Plus() {
    // The message does not end the handler, and canGrow decides only about the click sound. The
    // count goes through plus in either case, so its upper limit is left to SoldierMove.
    if (move_.nothingLeft()) messageBox(text("NOT_EXIST_SOLDIER_POSSIBLE_TO_MOVE"));
    if (move_.canGrow()) click();
    move_.plus(kSoldierCountSteps[CountIndex_]);
    Input_SoldierMove->setText(std::to_string(move_.count));
    refresh();
}

void CW_Popup_SolderMove::OnBTN_Minus() {
    if (move_.count > 0) click();
    move_.minus(kSoldierCountSteps[CountIndex_]);
    Input_SoldierMove->setText(std::to_string(move_.count));
    refresh();
}

void CW_Popup_SolderMove::OnInputChange() {
    // The soldiers' line stays as it was; only the number follows the typing.
    if (move_.type(Input_SoldierMove->text())) Input_SoldierMove->setText(std::to_string(move_.count));
    showCount();
}

void CW_Popup_SolderMove::OnBTN_Confirm() {
    click();
    // With a minimum of 100, a count of 99 gets the message and sends nothing, while 100 passes.
    // The window stays open, so the count can be raised.
    if (move_.count < move_.minimum) {
        messageBox(ui::format(text("SOLDIER_MINIMUM_MOVE_NUM"), move_.minimum));
        return;
    }
    if (refusedNearTurnEnd()) return;
    // Open until the reply: a refused move can be changed or cancelled.
    SendFunctions::FM_Send_CW_Move(FromAreaIndex_, ToAreaIndex_, move_.count);
}

void CW_Popup_SolderMove::OnBTN_Cancel() {
    click();
    // Takes the map out of its move mode. The map is held through a Ref and may be gone, in which
    // case only the window is hidden.
    if (CityWarScreen* map = Panel_CityWar_.get()) map->ClearSoldierMove();
    Hide();
}

}  // namespace zelk
