/*
 * Fills the mission panel of a card table, where a hand class picks one of three slots, and opens
 * or closes its help. The widgets are found by names that end in the slot number, so a layout has
 * to number them the same way as cardMissionSlot.
 */
#include "games/common/view/card_missions.h"

#include <fmt/format.h>

#include "foundation/const_functions.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"

namespace zelk {

std::string_view missionRewardIcon(REWARD_TYPE type) {
    switch (type) {
        // An empty name tells showCardMission to leave the sprite as it is.
        case REWARD_TYPE::NONE: return "";
        case REWARD_TYPE::GEM: return "rewards/Icon_Dia";
        case REWARD_TYPE::CHIP: return "rewards/Icon_Money";
        default: return "blackjack/Untitled-4";
    }
}

std::optional<CardMissionSlot> cardMissionSlot(HandClass hand) {
    switch (hand) {
        case HandClass::FOUR_OF_A_KIND: return CardMissionSlot{0, STRING_NUMBER::WORD_FOUR_OF_A_KIND};
        case HandClass::STRAIGHT_FLUSH: return CardMissionSlot{1, STRING_NUMBER::WORD_STRAIGHT_FLUSH};
        case HandClass::ROYAL_STRAIGHT_FLUSH: return CardMissionSlot{2, STRING_NUMBER::WORD_ROYAL_STRAIGHT_FLUSH};
        // Other hands have no slot, and the caller has to handle the empty result.
        default: return std::nullopt;
    }
}

void showCardMission(const ui::Layout& view, int slot, STRING_NUMBER hand, REWARD_TYPE type, int64_t value) {
    // The surrounding box is optional in a layout, while the labels below are set without asking.
    if (const std::string box = fmt::format("Mission_{}", slot); view.has(box)) view.show(box);
    view.setText(fmt::format("Label_Card_Reward_Type_{}", slot), tr(hand));
    view.setText(fmt::format("Label_Card_Reward_Value_{}", slot), ConstFunctions::GetStringWith3Dot(value));
    if (const std::string_view icon = missionRewardIcon(type); !icon.empty())
        view.setSprite(fmt::format("Sprite_Reward_Type_{}", slot), icon);
}

void toggleMissionHelp(const ui::Layout& view, STRING_NUMBER title, std::function<void()> toggle) {
    playSound(SOUND_NUMBER::CLICK);
    Node& help = view.node("Root_MissionHelp_");
    // The node's own active state decides the direction, so no separate flag can disagree with it.
    if (help.activeSelf()) {
        help.setActive(false);
        // Closing takes back the registration that opening made below; toggle is handed over only
        // on opening.
        HideGameObjectManager::Instance().Delete_HideGameObject(help);
        return;
    }
    view.setText("Label_MissionHelp_Title_", tr(title));
    view.setText("Label_MissionHelp_", tr(STRING_NUMBER::WORD_MISSION_WARNING));
    help.setActive(true);
    HideGameObjectManager::Instance().Add_HideGameObject(help, std::move(toggle));
}

}  // namespace zelk
