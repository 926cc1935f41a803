/*
 * Keeps the player's chance item state in step with the server and passes news of it to the open
 * card table. The reply handlers write to the one kept SC_RST_CHANCE_ITEM_INFO_, and the use and
 * game result handlers also look up the table by the current scene. In any other scene the kept
 * state still changes, but no table is told. The two senders only ask and change nothing that is
 * kept.
 */
#include "shop/chance_item_manager_etc.h"

#include "engine/core/log.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "games/common/card_table.h"
#include "games/common/protocol/table_reward_records.h"
#include "net/send_functions.h"

namespace zelk {
namespace {

constexpr int kRewardScale = 2;
constexpr float kRewardRise = 300;

// The card table of the scene, of the six that take chance items; Go-Stop and the slots take none.
Ref<CardTable> tableOfScene() {
    switch (UserInfoManager::Instance().SCENE_INDEX_) {
        case SCENE_INDEX::INGAME_BACCARAT:
        case SCENE_INDEX::INGAME_BLACKJACK:
        case SCENE_INDEX::INGAME_BLACKJACK_SOLO:
        case SCENE_INDEX::INGAME_POKER:
        case SCENE_INDEX::INGAME_BADUGI:
        case SCENE_INDEX::INGAME_HOLDEM: return openTable<CardTable>();
        default: return {};
    }
}

void markOwnSeat(bool inUse) {
    const Ref<CardTable> table = tableOfScene();
    if (!table) return;
    // A Hold'em watcher has no seat to mark.
    if (UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::INGAME_HOLDEM && table->ownSeatIndex() < 0) return;
    table->Chance_Item_Use(inUse);
}

}  // namespace

bool ChanceItemManager_ETC::IsUse_InGame(GAME_TYPE game) const {
    // A negative number turns into a huge size_t here, so the one bound check below refuses it as
    // well as a game past the end of the array.
    const auto index = static_cast<size_t>(toInt(game));
    return index < SC_RST_CHANCE_ITEM_INFO_.IsUse_InGame_.size() && SC_RST_CHANCE_ITEM_INFO_.IsUse_InGame_[index] == 1;
}

void ChanceItemManager_ETC::Receive_Chance_Item_Buy(const SC_RST_CHANCE_ITEM_BUY& record) {
    log::info("Execute_SC_RST_CHANCE_ITEM_BUY");
    // AddValue_ is not added: CurValue_ is taken as the new total, and adding to it would count
    // the purchase twice.
    SC_RST_CHANCE_ITEM_INFO_.CurValue_ = record.CurValue_;
}

void ChanceItemManager_ETC::Receive_Chance_Item_Use(const SC_RST_CHANCE_ITEM_USE& record) {
    // A byte outside the enum reaches default, as NOT_ENOUGH, NOT_TABLE_STATUS and UNKNOWN do, and
    // changes nothing.
    switch (static_cast<CHANCE_ITEM_USE_RESULT>(record.Result_)) {
        case CHANCE_ITEM_USE_RESULT::SUCCEED:
            PopupManager::GetInst()->ShowReward(tr("CHANCE_ITEM_USE", record.UseValue_), REWARD_TYPE::CHANCE_ITEM,
                                                int64_t{0}, {}, kRewardScale, kRewardRise);
            SC_RST_CHANCE_ITEM_INFO_.CurValue_ = record.CurValue_;
            markOwnSeat(true);
            break;
        case CHANCE_ITEM_USE_RESULT::NOT_NOW: SC_RST_CHANCE_ITEM_INFO_.IsUse_ = 0; break;
        case CHANCE_ITEM_USE_RESULT::AREADY: markOwnSeat(true); break;
        case CHANCE_ITEM_USE_RESULT::CANCLE:
            SC_RST_CHANCE_ITEM_INFO_.CurValue_ = record.CurValue_;
            markOwnSeat(false);
            break;
        default: break;
    }
}

void ChanceItemManager_ETC::Receive_Chance_Item_Game_Result(const SC_RST_CHANCE_ITEM_GAME_RESULT& record) {
    // The balance is stored before the table is looked up, so it is kept even when the scene has
    // no card table.
    SC_RST_CHANCE_ITEM_INFO_.CurValue_ = record.CurValue_;
    if (const Ref<CardTable> table = tableOfScene()) table->Chance_Item_Game_Result(record);
}

void SendFunctions::ETC_Send_Chance_Item_Info() {
    SendPacket(CS_REQ_CHANCE_ITEM_INFO{});
}

void SendFunctions::ETC_Send_Chance_Item_Use(uint8_t UseOrCancel) {
    SendPacket(CS_REQ_CHANCE_ITEM_USE{.UseOrCancel_ = UseOrCancel});
}

}  // namespace zelk
