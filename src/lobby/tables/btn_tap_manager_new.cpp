/*
 * Dresses the room buttons as cities and brings the strip around them up to date. showRoom fills
 * one button, while finishButtons handles what concerns them together: fast join buttons, player
 * counts, the chip or token switch, the scroll area and the entrance animation. Refersh_UserCount
 * can also be called alone, since it reads the tables afresh and touches only the counts.
 */
#include "lobby/tables/btn_tap_manager_new.h"

#include <array>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "foundation/const_values.h"
#include "foundation/enums/node_e_show_table_type.h"
#include "foundation/user_info_manager.h"
#include "lobby/protocol/lobby_records.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/scroll_view.h"

namespace zelk {
namespace {

constexpr std::array<std::string_view, 6> kCities{"Seoul", "Sydney", "Dubai", "Las_vegas", "Macau", "Paris"};

}  // namespace

void BTN_Tap_Manager_NEW::showRoom(const ui::Layout& tab, int position, const RoomSummary& room, bool locked) {
    tab.setText("Label_Ante_", stakeText(room.stake));
    tab.setText("Label_MinEnter_", stakeText(room.minimum) + "~");
    tab.find<ui::Label>("Label_ItemsStart_")->setKey(ConstValues::IsKoreanEdition() ? "WORD_START" : "WORD_PLAY");

    // Position counts from 0 and names both sprites: position 2 gives Dubai_b for the background
    // and Dubai for the name. A seventh room would make at() throw, so the cities have to grow
    // with the rooms.
    const std::string city(kCities.at(position));
    tab.setSprite("Sprite_CityBg_", city + "_b");
    tab.setSprite("Sprite_CityName_", city);

    tab.show("LockIcon_", locked);
    tab.find<ui::Sprite>("Sprite_CityBg_")->setColor(ui::color(locked ? "locked-city" : "white"));
    for (const char* part : {"Sprite_CityName_", "Label_Ante_", "Label_MinEnter_", "Label_ItemsStart_", "Plate"}) {
        tab.find<ui::Widget>(part)->setColor(ui::color(locked ? "locked-text" : "white"));
    }
}

void BTN_Tap_Manager_NEW::finishButtons() {
    view_.show("BTN_FastJoin_HD_", isPokerGame(REM_gametype));
    view_.show("BTN_FastJoin_HD_Set_", isPokerGame(REM_gametype));
    Refersh_UserCount();
    Refersh_UseMoneyType();

    // Measured from the places of the cards, which are still far away.
    const Vec2 cards = Vec2(shownCount(), 1) * view_.find<ui::Grid>("UIGrid_")->cell;
    const auto SV_TableTap_ = view_.find<ui::ScrollView>("SV_TableTap_");
    // The larger size wins on each axis, so the content fills at least the view: cards of 1200 by
    // 300 in a view of 1000 by 400 give 1200 by 400.
    const Vec2 extent = glm::max(cards, SV_TableTap_->viewSize());
    SV_TableTap_->setContentBounds(ui::Rect::centred(extent));
    SV_TableTap_->resetPosition();
    EM_TapAnim();
}

void BTN_Tap_Manager_NEW::Refersh_UserCount() const {
    const bool shown = UserInfoManager::Instance().NODE_E_SHOW_TABLE_TYPE_ ==
                       NODE_E_SHOW_TABLE_TYPE::ESTT_SHOW_CATEGORY_WITH_PLAYERCOUNT;
    // Only poker games have their tables summed. For the others the list is empty and the labels
    // get 0.
    const std::vector<TableSummary> tables =
        isPokerGame(REM_gametype) ? tablesOf(REM_gametype) : std::vector<TableSummary>{};
    for (int position = 0; position < shownCount(); ++position) {
        int64_t total = 0;
        for (const TableSummary& table : tables) {
            // Room types count from 1, so position 0 adds up the players of room type 1.
            if (table.RoomType_ == position + 1) total += table.PlayerCount_;
        }
        Tap_[position].show("UserCount", shown);
        Tap_[position].setText("Label_UserCount_Table_", std::to_string(total));
    }
}

void BTN_Tap_Manager_NEW::Refersh_UseMoneyType() const {
    const auto& user = UserInfoManager::Instance();
    // The record may be absent, so it is tested before it is read; without it the switch is
    // hidden.
    const bool offered = user.SC_TOKEN_TABLE_INFO_ && user.SC_TOKEN_TABLE_INFO_->IsUse_.at(toInt(REM_gametype)) == 1;
    view_.show("Parent_Use_Chip_Or_Token_", offered);
    if (!offered && user.REWARD_TYPE_PHBG_ == REWARD_TYPE::CHIP_2) {
        log::error("에러!!! 토큰 사용안하는데 토큰으로 설정되어있음");
    }
}

void BTN_Tap_Manager_NEW::EM_TapAnim() const {
    for (const ui::Layout& tab : Tap_) {
        engine::TweenPosition::on(tab.node("Card"))->restart();
        engine::TweenAlpha::on(tab.node("Card"))->restart();
    }
    engine::TweenAlpha::on(*TapSelect_Texture_)->restart();
}

}  // namespace zelk
