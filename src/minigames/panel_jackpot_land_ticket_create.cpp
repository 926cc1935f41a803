/*
 * Offers the currencies a jackpot ticket can be bought with and sends the purchase for the one
 * chosen. Refresh hides all options, shows those on sale and turns on the toggle matching
 * CreateType_. The toggle handlers all pass through choose, which is where CreateType_ changes. OK
 * sends that value and closes the window without waiting for an answer.
 */
#include "minigames/panel_jackpot_land_ticket_create.h"

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "minigames/jackpot_world_manager.h"
#include "ui/grid.h"
#include "ui/layout.h"
#include "ui/text/format.h"
#include "ui/toggle.h"

namespace zelk {
namespace {

bool ticketInKorean() {
    return SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN;
}

// Narrows the reward kind to the byte that CreateType_ holds and the purchase request carries.
uint8_t code(REWARD_TYPE type) {
    return static_cast<uint8_t>(toInt(type));
}

// Both price labels of an option say the same; the toggle shows one of them.
void setPrice(const ui::Layout& layout, std::string_view option, const std::string& text) {
    layout.setText(std::string("Label_") + std::string(option) + "0", text);
    layout.setText(std::string("Label_") + std::string(option) + "1", text);
}

}  // namespace

void Panel_JackpotLandTicketCreate::bind(const ui::Layout& view) {
    view.onToggle("Chip_", this, &Panel_JackpotLandTicketCreate::OnBTN_Chip);
    view.onToggle("ZelkPoint_", this, &Panel_JackpotLandTicketCreate::OnBTN_Zelk);
    view.onToggle("Token_", this, &Panel_JackpotLandTicketCreate::OnBTN_Token);
    view.onClick("BTN_Ok", this, &Panel_JackpotLandTicketCreate::OnBTN_Ok);
    view.onClick("BTN_Cancel", this, &Panel_JackpotLandTicketCreate::OnBTN_Cancel);
}

// CreateType_ is not reset here, so the option chosen last time comes up again.
void Panel_JackpotLandTicketCreate::Show() {
    open();
    Refresh();
}

void Panel_JackpotLandTicketCreate::Refresh() {
    const ui::Layout& layout = view();
    const SC_RST_JACKPOTWORLD_INFO& info = JackpotWorldManager::Instance().SC_RST_JACKPOTWORLD_INFO_;
    layout.setText("Const_Label_Explanation_", tr(STRING_NUMBER::WORD_JACKPOT_WORLD_PURCHASE));
    layout.setText("Const_Label_Ok_", tr(STRING_NUMBER::WORD_CONSENT));
    layout.setText("Const_Label_Cancel_", tr(STRING_NUMBER::WORD_CANCEL));
    // Starts from nothing shown, so an option whose price has dropped to 0 since the last refresh
    // disappears.
    for (const char* option : {"Chip_", "ZelkPoint_", "Token_"}) layout.hide(option);

    // Priced, but never offered here: no ticket is bought with ZelkPoint from this dialog.
    if (info.BuyTicketByZelkPoint_ > 0) {
        setPrice(layout, "ZelkPoint_", ConstFunctions::GetStringWith3Dot(info.BuyTicketByZelkPoint_));
    }
    const std::string& chips = tr(STRING_NUMBER::WORD_CHIP_2);
    // A price of 0 or less means the option is not on sale, and its toggle stays hidden.
    if (info.BuyTicketByChips_ > 0) {
        layout.show("Chip_");
        setPrice(layout, "Chip_",
                 ticketInKorean()
                     ? ui::format("{0} {1}", ConstFunctions::GetChips_Shop_KR(info.BuyTicketByChips_), chips)
                     : ui::format("$ {0} {1}", ConstFunctions::GetStringWith3Dot(info.BuyTicketByChips_), chips));
    }
    if (info.BuyTicketByChips2_ > 0) {
        // The edition decides whether the option is shown, while the language decides how its
        // price is written. The two are separate settings: the Korean edition in another language
        // shows the option with a "$" price.
        if (ConstValues::IsKoreanEdition()) layout.show("Token_");
        const std::string& tokens = tr(STRING_NUMBER::WORD_TOKEN);
        setPrice(
            layout, "Token_",
            ticketInKorean()
                ? ui::format("{0}{1}", ConstFunctions::GetChips_Shop_KR(info.BuyTicketByChips2_), tokens)
                : ui::format("$ {0}{1}", ConstFunctions::GetStringWith3Dot(info.BuyTicketByChips2_), " " + tokens));
    }
    layout.hide("ZelkPoint_");
    // The choice that stands is the one shown as chosen.
    const auto option = CreateType_ == code(REWARD_TYPE::CHIP_2)      ? "Token_"
                        : CreateType_ == code(REWARD_TYPE::ZELKPOINT) ? "ZelkPoint_"
                                                                      : "Chip_";
    layout.find<ui::Toggle>(option)->setOn(true);
    // Has to follow the last show or hide, because the places of the options depend on which of
    // them are visible.
    layout.find<ui::Grid>("Options")->reposition();
}

// A toggle going off is ignored; otherwise the option being left could overwrite the one just
// picked. Old_CreateType_ serves the sound alone: a report naming the choice that already stands,
// such as one caused by a redraw, stays silent. Going from chips to tokens clicks once, and a
// second report of tokens does not.
void Panel_JackpotLandTicketCreate::choose(bool on, uint8_t type) {
    if (!on) return;
    CreateType_ = type;
    if (CreateType_ == Old_CreateType_) return;
    Old_CreateType_ = CreateType_;
    playSound(SOUND_NUMBER::CLICK);
}

void Panel_JackpotLandTicketCreate::OnBTN_Chip(bool on) {
    choose(on, code(REWARD_TYPE::CHIP));
}

void Panel_JackpotLandTicketCreate::OnBTN_Zelk(bool on) {
    choose(on, code(REWARD_TYPE::ZELKPOINT));
}

void Panel_JackpotLandTicketCreate::OnBTN_Token(bool on) {
    choose(on, code(REWARD_TYPE::CHIP_2));
}

// The request takes CreateType_ as it stands, so confirming without touching a toggle buys with
// the kept choice. The land window redraws its ticket count through onTicketBuy_.
void Panel_JackpotLandTicketCreate::OnBTN_Ok() {
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    playSound(SOUND_NUMBER::CLICK);
    SendFunctions::ETC_Send_JackpotWorld_Buy(CreateType_);
    Hide();
}

// Sends nothing, but a choice already made stays in CreateType_ for the next time.
void Panel_JackpotLandTicketCreate::OnBTN_Cancel() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

}  // namespace zelk
