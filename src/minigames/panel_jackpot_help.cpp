/*
 * Builds the help text of the jackpot world from the figures held by JackpotWorldManager and puts
 * it into one label. Show opens the window and then calls Refresh, which writes whatever HelpText
 * returns. HelpText is static and reads nothing of the window, so the text can be built without
 * one.
 */
#include "minigames/panel_jackpot_help.h"

#include <vector>

#include "foundation/const_functions.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "minigames/jackpot_world_manager.h"
#include "ui/layout.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

bool korean() {
    return SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN;
}

// Korean takes the shop's chip notation, other languages plain digit grouping.
std::string amount(int64_t value) {
    return korean() ? ConstFunctions::GetChips_Shop_KR(value) : ConstFunctions::GetStringWith3Dot(value);
}

}  // namespace

void Panel_JackpotHelp::Show() {
    open();
    Refresh();
}

void Panel_JackpotHelp::Refresh() {
    view().setText("Label_JackpotHelp_", HelpText());
}

std::string Panel_JackpotHelp::HelpText() {
    const JackpotWorldManager& world = JackpotWorldManager::Instance();
    const SC_RST_JACKPOTWORLD_INFO& info = world.SC_RST_JACKPOTWORLD_INFO_;
    // One price a currency: the first machine asking it names it.
    std::vector<std::pair<uint8_t, int64_t>> prices;
    for (const RANDOM_BOX_REWARD_DATA_SHOW& machine : world.SC_RST_JACKPOT_RANDOM_BOX_INFO_.Random_Box_Info_) {
        if (machine.IsUse_ != 1) continue;
        // Compares the currency alone, not the price. Machines asking (3, 100), (3, 200) and (5,
        // 50) leave (3, 100) and (5, 50), in the order first met.
        if (std::ranges::find(prices, machine.NeedType_, &std::pair<uint8_t, int64_t>::first) != prices.end()) continue;
        prices.emplace_back(machine.NeedType_, machine.NeedValue_);
    }
    std::string list;
    for (const auto& [type, value] : prices) {
        // The separator goes before each entry but the first, and with no machine in use the list
        // stays empty.
        if (!list.empty()) list += " , ";
        list += ui::format("{0} {1}", ConstFunctions::GetRewardTypeString(static_cast<REWARD_TYPE>(type)),
                           ui::format("{0}", amount(value)));
    }
    const std::string ticket = korean()
                                   ? ui::format("{0}", amount(info.BuyTicketByChips_))
                                   : ui::format("$ {0}", ConstFunctions::GetStringWith3Dot(info.BuyTicketByChips_));
    return tr(STRING_NUMBER::WORD_JACKPOT_WORLD_HELP, info.MaxEntryAvailableCount_, ticket, list,
              info.MaxSlotUsableCount_);
}

}  // namespace zelk
