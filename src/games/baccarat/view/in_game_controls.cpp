/*
 * Builds the control bars from their layout, connects the buttons and decides which of them show.
 * SavePos must run before the bars are first slid, because it creates the sliding bars from the
 * nodes' places. What is shown follows the play manager: the swap button depends on state and bet,
 * the open-style button on the kind of table. The betting and dealing buttons are answered by
 * MainEventReceiver, which awake puts on the same node.
 */
#include "games/baccarat/view/in_game_controls.h"

#include "foundation/const_values.h"
#include "foundation/popup/tell.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/baccarat/in_game_manager.h"
#include "games/baccarat/model/play_manager.h"
#include "games/baccarat/protocol/baccarat_requests.h"
#include "games/baccarat/view/main_event_receiver.h"
#include "games/baccarat/view/own_bet.h"
#include "games/baccarat/view/panel_change_open.h"
#include "games/baccarat/view/table_host.h"
#include "games/baccarat/view/table_view.h"
#include "games/common/view/betting_controls.h"
#include "games/common/view/chip_wallet.h"
#include "lobby/model/room_info_manager.h"
#include "slots/manager_slot.h"
#include "widgets/table/timer_button_shuffle.h"

namespace zelk {
namespace {

// The place after the room's own chips: with those on 0 to 4, the maximum is on 5.
constexpr int kMaximumChip = DEFINE_VAL::TABLE_CHIP_KIND_COUNT;

// At a shared table the way of opening is not one player's to change.
bool isSharedTable() {
    return openTable<TableHost>()->play().IsMultiPlay_ == 1;
}

// Holds from the first card draw up to, but not including, the result. It relies on the order of
// the TABLE_STATE values, so a new state must be put in its proper place there.
bool areCardsInPlay(TABLE_STATE state) {
    return state >= TABLE_STATE::TS_CARD_DRAW_1 && state < TABLE_STATE::TS_RESULT;
}

}  // namespace

void InGameControls::awake() {
    view_ = ui::Layout::load(node(), "baccarat/in_game_controls");
    wallet_ = view_.node("Object_Wallet_").add<ChipWallet>();
    Button_Swap_ = view_.find<ui::Sprite>("Button_Swap_");
    Timer_Button_Shuffle_ = view_.node("Timer_Button_Shuffle_").add<Timer_Button_Shuffle>();
    // Comes after the wallet has its ChipWallet, because the receiver looks that component up in
    // its own awake.
    node().add<MainEventReceiver>();

    answerShuffleOffer(*Timer_Button_Shuffle_, &SendFunctions::BC_Send_Shuffle);
    view_.onClick("Button_ChangeOpen_", this, &InGameControls::OnBTN_ChangeOpenStyle);
    view_.onClick("Button_Swap_", this, &InGameControls::OnBTN_ReverseBet);
    bindTableShortcuts(view_, *this);
}

void InGameControls::Init() {
    if (!Manager_Slot::Instance().IsUseInGameSlot()) view_.hide("BTN_InGameSlot_");
    view_.show("PlayingAlone", !isSharedTable());
}

void InGameControls::SavePos() {
    Buttons_Upper_ = SlidingBar(view_.node("Buttons_Upper_"), SlidingBar::kAboveScreen);
    Buttons_Root_ = SlidingBar(view_.node("Buttons_Root_"), SlidingBar::kBelowScreen);
    Object_Wallet_ = SlidingBar(wallet_->node(), SlidingBar::kBelowScreen);
}

void InGameControls::SetChipSprite() {
    const TABLE_INFO* room = RoomInfoManager::Instance().GetTableInfo_BC(openTable<TableHost>()->play().TableType_);
    // Without the room's data the wallet keeps the values it has.
    if (!room) return;
    wallet_->setValues(room->BetChipValues_);
    // The maximum chip is worth the Player area's limit, whichever area it is then used on.
    wallet_->setValue(kMaximumChip, room->MaxBets_[toInt(BET_AREA::BA_PLAYER)]);
}

// The upper bar is not moved here; it has its own call.
void InGameControls::ShowHideUIRoot(bool bShow, float fMoveTime) {
    view_.show("Button_ChangeOpen_", bShow);
    if (bShow) {
        // Showing the bars does not by itself show the swap button, which still needs the betting
        // state and a bet to swap.
        ShowHide_SwapBet();
    } else {
        Button_Swap_->node().setActive(false);
    }
    Object_Wallet_.slide(bShow, fMoveTime);
    Buttons_Root_.slide(bShow, fMoveTime);
}

void InGameControls::ShowClear() {
    showRepeatFaces(view_, false, true);
}

void InGameControls::ShowSameBet() {
    showRepeatFaces(view_, true, openTable<TableHost>()->play().GetBeforeTotalBet() > 0);
}

void InGameControls::ShowHide_SwapBet() {
    const PlayManager& play = openTable<TableHost>()->play();
    const BET_AREA backed = play.IsBet_PlayerOrBanker();
    // BA_CNT stands for no bet on either Player or Banker, in which case there is nothing to swap.
    Button_Swap_->node().setActive(play.TABLE_STATE_ == TABLE_STATE::TS_BETTING && backed != BET_AREA::BA_CNT);
    Button_Swap_->setFlipY(backed == BET_AREA::BA_BANKER);
}

void InGameControls::SetRvenue(int64_t value) {
    view_.show("OBJ_Rvenue_Text_", ConstValues::IsKoreanEdition());
    showRevenue(view_, value);
}

void InGameControls::OnBTN_ChangeOpenStyle() {
    // A shared table ignores the button without a sound. At a table of one's own, a click while
    // cards are in play gets a message instead of the panel.
    if (isSharedTable()) return;
    playSound(SOUND_NUMBER::CLICK);
    if (areCardsInPlay(openTable<TableHost>()->play().TABLE_STATE_)) {
        tell(STRING_NUMBER::CANT_CHANGE_OPENTYPE);
        return;
    }
    TableView::GetInst()->Panel_ChangeOpen_->Show();
}

void InGameControls::OnBTN_ReverseBet() {
    playSound(SOUND_NUMBER::CLICK);
    // The click is heard even when the seat is not betting and no swap follows.
    if (ownSeatIsBetting()) openTable<InGameManager>()->Swap();
}

}  // namespace zelk
