/*
 * Holds the betting controls that tables share: the repeat and clear buttons, the revenue label,
 * notices, chip sounds, the shuffle offer and the shortcut buttons. The functions keep no state of
 * their own; callers pass in the layout, the offer and the function that sends the shuffle choice.
 */
#include "games/common/view/betting_controls.h"

#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/common/card_table.h"
#include "slots/manager_slot.h"
#include "slots/panel_in_game_slot.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/text/format.h"
#include "widgets/table/timer_button_shuffle.h"

namespace zelk {
namespace {

constexpr float kNoticeSeconds = 1;

void OnBTN_Shuffle(Timer_Button_Shuffle& offer) {
    playSound(SOUND_NUMBER::CLICK);
    offer.ShowSecondButtons();
}

// The offer is hidden and marked done before the choice is sent, so whatever send sets off already
// finds it closed.
void requestShuffle(Timer_Button_Shuffle& offer, void (*send)(bool), bool isShuffleAll) {
    playSound(SOUND_NUMBER::CLICK);
    offer.Hide();
    offer.IsShuffleDone = true;
    send(isShuffleAll);
}

}  // namespace

// One button serves two purposes: repeating the last bet, or clearing the current one. With
// isSameBet true and hasLastBet false, both buttons are shown but disabled; with isSameBet false,
// clearing is enabled whatever hasLastBet says, and doubling is hidden.
void showRepeatFaces(const ui::Layout& controls, bool isSameBet, bool hasLastBet) {
    controls.setSprite("Sprite_ClearSame_", isSameBet ? "CLearSame_05" : "CLearSame_01");
    controls.find<ui::Label>("Sprite_ClearSame_")->setKey(isSameBet ? "BETTING_SAME" : "BETTING_CLEAR");
    controls.show("Sprite_ClearDouble_", isSameBet);
    const bool usable = !isSameBet || hasLastBet;
    controls.find<ui::Button>("Sprite_ClearSame_")->setEnabled(usable);
    controls.find<ui::Button>("Sprite_ClearDouble_")->setEnabled(usable);
}

void showRevenue(const ui::Layout& view, int64_t value) {
    const std::string amount = ConstFunctions::GetStringWith3Dot(value);
    // Below zero is red; zero counts as a gain and is green.
    view.setText("Label_Rvenue_Text_", ui::format(value < 0 ? "[FF0000]{0}[-]" : "[00FF00]{0}[-]", amount));
}

void showMinimumBetNotice(int64_t minimum) {
    PopupManager::GetInst()->ShowRisingNotice(tr(STRING_NUMBER::YOU_SHOULD_BET, minimum), kNoticeSeconds, true);
}

void playChipSound() {
    playOneOf(SOUND_NUMBER::CHIP_1, SOUND_NUMBER::CHIP_4);
}

// The first click only opens the second pair of buttons. Those send true to shuffle all, false for
// the remaining cards.
void answerShuffleOffer(Timer_Button_Shuffle& offer, void (*send)(bool)) {
    offer.shuffleClicked.connect(&offer, [&offer] { OnBTN_Shuffle(offer); });
    offer.shuffleAllClicked.connect(&offer, [&offer, send] { requestShuffle(offer, send, true); });
    offer.shuffleRemainClicked.connect(&offer, [&offer, send] { requestShuffle(offer, send, false); });
}

void toggleInGameSlot() {
    if (const auto slot = ifOpen<Panel_InGameSlot>()) {
        slot->Hide();
    } else {
        sharedWindow<Panel_InGameSlot>().Show();
    }
}

void bindTableShortcuts(const ui::Layout& view, Component& owner, bool bindsExit) {
    // The table is looked up at each click, so the handler keeps no reference to one. A caller
    // that passes false for bindsExit gets no exit handler from here.
    if (bindsExit) view.onClick("BTN_Exit", &owner, [] { openTable<CardTable>()->OnBTN_Exit(); });
    view.onClick("BTN_Store", &owner, [] {
        playSound(SOUND_NUMBER::CLICK);
        PopupManager::GetInst()->ShowStore(true);
    });
    view.onClick("Button_FreeChip_", &owner, [] {
        playSound(SOUND_NUMBER::CLICK);
        PopupManager::GetInst()->ShowHideRefill();
    });
    // The slot beside the tables is offered only while the server has it on.
    view.show("BTN_InGameSlot_", Manager_Slot::Instance().IsUseInGameSlot());
    // Bound even when the button is hidden, as its visibility is decided once, when this function
    // runs.
    view.onClick("BTN_InGameSlot_", &owner, [] {
        playSound(SOUND_NUMBER::CLICK);
        toggleInGameSlot();
    });
    view.onClick("BTN_Chat", &owner, [] { openTable<CardTable>()->OnBTN_Chat(); });
    view.onClick("BTN_Emot", &owner, [] { openTable<CardTable>()->OnBTN_Emot(); });
}

}  // namespace zelk
