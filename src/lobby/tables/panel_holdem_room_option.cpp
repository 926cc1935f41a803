/*
 * Settles the bet limit and the seat count for a Hold'em start. Both live in the Choice singleton,
 * which the toggles write. Show resets the limit and looks up which table sizes exist; it opens
 * the window if there are both, and otherwise sets the seats itself and emits startPressed at
 * once.
 */
#include "lobby/tables/panel_holdem_room_option.h"

#include <algorithm>

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/game_type.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "ui/text/format.h"
#include "ui/toggle.h"

namespace zelk {
namespace {

using Choice = Panel_Holdem_RoomOption::Choice;

// The handler of a switch that stands for that value.
template <class T>
auto choosing(T Choice::* field, T value) {
    return [field, value](bool on) {
        // Only switching on counts, and the click sounds only if the stored value changes. The
        // setOn calls in refresh pick the toggles that match the choice, so they stay silent.
        if (on && std::exchange(Choice::Instance().*field, value) != value) playSound(SOUND_NUMBER::CLICK);
    };
}

}  // namespace

void Choice::resetLimit() {
    BetLimit_ = ConstValues::IsKoreanEdition() ? LimitKind::Limited : LimitKind::Unlimited;
}

void Panel_Holdem_RoomOption::Show(int64_t LimitChip) {
    limitChip_ = LimitChip;
    Choice& choice = Choice::Instance();
    // The limit goes back to its default at each Show, while the seat count keeps what was last
    // set.
    choice.resetLimit();
    CheckRoomPlayNum();
    if (IsRoom6 && IsRoom9) return open();

    // With only six-seat tables this gives 6. With only nine-seat tables, or neither size, it
    // gives 9.
    choice.Player_ = IsRoom6 ? kHoldemShortTable : kHoldemFullTable;
    OnBTN_StartGame();
}

void Panel_Holdem_RoomOption::bind(const ui::Layout& view) {
    view.onToggle("UIToggle_NoLimit_", this, choosing(&Choice::BetLimit_, LimitKind::Unlimited));
    view.onToggle("UIToggle_Limit_", this, choosing(&Choice::BetLimit_, LimitKind::Limited));
    view.onToggle("UIToggle_Player_6_", this, choosing(&Choice::Player_, kHoldemShortTable));
    view.onToggle("UIToggle_Player_9_", this, choosing(&Choice::Player_, kHoldemFullTable));
    view.onClick("BTN_Play", this, &Panel_Holdem_RoomOption::OnBTN_StartGame);
}

void Panel_Holdem_RoomOption::refresh() {
    view().setText("Label_NoLimit_", tr(STRING_NUMBER::WORD_NO_LIMIT));
    view().setText("Label_Limit_",
                   ui::format("{0} ({1})", tr(STRING_NUMBER::WORD_LIMIT), ConstFunctions::GetChipsString(limitChip_)));
    view().setText("Label_Player_6_", ui::format("{0} 6", tr(STRING_NUMBER::WORD_PLAYER)));
    view().setText("Label_Player_9_", ui::format("{0} 9", tr(STRING_NUMBER::WORD_PLAYER)));
    view().show("Limits", !ConstValues::IsKoreanEdition());
    view().show("Picture", ConstValues::IsKoreanEdition());

    const Choice& choice = Choice::Instance();
    view()
        .find<ui::Toggle>(choice.BetLimit_ == LimitKind::Limited ? "UIToggle_Limit_" : "UIToggle_NoLimit_")
        ->setOn(true);
    view()
        .find<ui::Toggle>(choice.Player_ == kHoldemFullTable ? "UIToggle_Player_9_" : "UIToggle_Player_6_")
        ->setOn(true);
}

void Panel_Holdem_RoomOption::CheckRoomPlayNum() {
    const std::vector<TableSummary> tables = tablesOf(GAME_TYPE::HOLDEM);
    // tablesOf follows the money in play, so a size that exists only among the token tables
    // doesn't count for chips.
    IsRoom6 = std::ranges::count(tables, kHoldemShortTable, &TableSummary::seats) > 0;
    IsRoom9 = std::ranges::count(tables, kHoldemFullTable, &TableSummary::seats) > 0;
}

void Panel_Holdem_RoomOption::OnBTN_StartGame() {
    // Show also comes here without opening the window, so Hide can run on one that isn't open.
    startPressed.emit();
    Hide();
}

}  // namespace zelk
