/*
 * Applies the replies that give or cost something: bonuses, ad rewards, purchases and exchanges.
 * The usual path is to clear the wait circle, stop on a failed result, store the new balance, show
 * the reward and refresh the lobby. Balances come as totals after the change, so they are set and
 * not added to. At a table the bonus goes to the table as well, and the helpers first check that
 * the lobby or table they need is there.
 */
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "minigames/lucky_ticket_manager.h"
#include "minigames/panel_lucky_ticket.h"
#include "net/active_table.h"
#include "shop/event_buy_info_manager.h"
#include "shop/panel_shop_korean.h"
#include "slots/panel_slot_selection.h"

namespace zelk {
namespace {

constexpr int kRewardScale = 2;
constexpr int kBonusRise = 400;

void refreshLobby() {
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->RefreshUserInfo();
}

void giveLuckyTickets(int64_t count) {
    if (count < 1) return;
    // Only the window depends on the lobby; the count below is passed on everywhere. The shop is
    // closed just when the ticket window is newly opened.
    if (const auto lobby = LobbyEventReceiver::GetInst(); lobby && !isWindowOpen<Panel_LuckyTicket>()) {
        sharedWindow<Panel_LuckyTicket>().Show();
        if (const auto shop = ifOpen<Panel_Shop_Korean>()) shop->Hide();
    }
    LuckyTicketManager::Instance().ChangeLuckyTicketCount(static_cast<int32_t>(count));
}

std::string bonusTitle(uint8_t reason) {
    switch (reason) {
        case 1: return tr(STRING_NUMBER::BONUS_REASON_1);
        case 2: return tr(STRING_NUMBER::BONUS_REASON_2);
        // The codes are not the string numbers: 7 takes the third text. A code without a text
        // still gets its popup, with an empty title.
        case 7: return tr(STRING_NUMBER::BONUS_REASON_3);
        default: return {};
    }
}

void takeBonusInLobby(const BONUS_DATA& bonus) {
    const auto lobby = LobbyEventReceiver::GetInst();
    if (!lobby) return;
    if (bonus.RewardType_ == REWARD_TYPE::SLOT_FREE_SPIN) {
        UserInfoManager::Instance().Free_Spin_Count_ = static_cast<int32_t>(bonus.RewardValue_);
        if (const auto slots = ifOpen<Panel_Slot_Selection>()) slots->Refresh_SlotTypeListItem_Fruit();
    }
    lobby->RefreshUserInfo();
}

void takeBonusAtTable(const SC_RECEIVE_BONUS& record) {
    if (const Ref<ActiveTable> table = openTable()) table->takeBonus(record);
}

}  // namespace

void showBonus(const SC_RECEIVE_BONUS& record) {
    PopupManager::GetInst()->ShowReward(bonusTitle(record.Reason_), record.Data_.RewardType_, record.Data_.RewardValue_,
                                        {}, kRewardScale, kBonusRise);
}

void Manager_ETC::Receive_Adcertisement_Reward(const SC_RST_ADVERTISEMENT_REWARD& record) {
    // A failure returns before the video is counted, so it uses up none of the day's allowance.
    if (record.Result_ != 0) return tell(STRING_NUMBER::ERROR_OCCURRED);
    // The reply does not say which network showed the video.
    Add_ADVERTISEMENT_COUNT(toInt(ADVERTISEMENT_CHANNEL::UNITY_ADS));

    const REWARD_TYPE type = record.RewardType_;
    // Other kinds leave the stored balances alone: tickets go to their own manager below, and the
    // rest are just shown.
    if (type == REWARD_TYPE::CHIP || type == REWARD_TYPE::GEM)
        UserInfoManager::Instance().SetProperty(type, record.Cur_Value_);
    if (type == REWARD_TYPE::LUCKY_TICKET) {
        // Cur_Value_ is the total of tickets, not the gain. The ticket window takes the place of
        // the reward popup.
        giveLuckyTickets(record.Cur_Value_);
    } else {
        PopupManager::GetInst()->ShowReward(tr(STRING_NUMBER::BONUS_GET_AD_REWARD), type, record.Get_Reward_);
    }
    refreshLobby();
}

void Manager_ETC::Receive_OfferWall_Reward(const SC_RST_TAPJOY_USE_POINT& record) {
    const auto popups = PopupManager::GetInst();
    // Cleared before the result is looked at, so that a failure does not leave it on.
    popups->OnOffWaitCircle(false);
    if (record.Result_ != 0) return;

    UserInfoManager::Instance().Chip_ = record.ResultChip_;
    tell(tr("OFFER_WALL_REWARD", ConstFunctions::GetStringWith3Dot(record.GetChip_)));
    popups->ShowReward(tr(STRING_NUMBER::BONUS_GET_AD_REWARD), REWARD_TYPE::CHIP, record.GetChip_);
    Add_ADVERTISEMENT_COUNT(toInt(ADVERTISEMENT_CHANNEL::TAPJOY));
    refreshLobby();
    if (UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::INGAME_BACCARAT) {
        // The record is made up here with Reason_ left at 0, so it goes straight to the table:
        // Receive_Bonus would drop it as no bonus. A gain of 500 to a total of 1500 becomes {CHIP,
        // 500, 1500}.
        takeBonusAtTable({.Data_ = {REWARD_TYPE::CHIP, record.GetChip_, record.ResultChip_}});
    }
}

void Manager_ETC::Receive_Bonus(const SC_RECEIVE_BONUS& record) {
    if (record.Reason_ == 0) return;
    auto& user = UserInfoManager::Instance();
    // Stored before the scene is looked at, so the balance is also kept in the scenes that show
    // nothing.
    user.SetProperty(record.Data_.RewardType_, record.Data_.ResultValue_);

    switch (user.SCENE_INDEX_) {
        using enum SCENE_INDEX;
        case LOBBY: showBonus(record); return takeBonusInLobby(record.Data_);
        case INGAME_BACCARAT:
        case INGAME_BLACKJACK:
        case INGAME_BLACKJACK_SOLO:
        case INGAME_HOLDEM: showBonus(record); return takeBonusAtTable(record);
        // These two show it after the hand's result.
        case INGAME_POKER:
        case INGAME_BADUGI: return takeBonusAtTable(record);
        default: return;
    }
}

void Manager_ETC::Receive_BuyItem(const SC_RST_BUY_ITEM& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    if (record.Result_ != 0) return tell(STRING_NUMBER::ERROR_OCCURRED);
    tell(STRING_NUMBER::FINISH_BUY_NORMAL);
    if (!LobbyEventReceiver::IsLoaded()) return;
    if (record.NeedValueType_ != REWARD_TYPE::COUPON_1) {
        UserInfoManager::Instance().SetProperty(record.NeedValueType_, record.ResultValue_);
    }
    refreshLobby();
}

void Manager_ETC::Receive_BuyFinishNew(const SC_RST_BUY_FINISH_NEW& record) {
    if (record.Result_ != 0) return tell(STRING_NUMBER::ERROR_OCCURRED);
    tell(STRING_NUMBER::FINISH_BUY_NORMAL);
    // Reached only on success, so a failed purchase leaves the offer's Show_ as it was.
    EventBuyInfoManager::Instance().pSC_EVENT_BUY_INFO_.Show_ = 0;
}

void Manager_ETC::Receive_Change_Good(const SC_RST_CHANGE_GOODS& record) {
    const auto popups = PopupManager::GetInst();
    popups->OnOffWaitCircle(false);
    switch (record.Result_) {
        case CHANGE_GOOD_RESULT::SUCCEED: break;
        case CHANGE_GOOD_RESULT::NOT_ENOUGH: return tell(STRING_NUMBER::CHANGE_GOOD_RESULT_NOT_ENOUGH);
        case CHANGE_GOOD_RESULT::NOT_PERIOD: return tell(STRING_NUMBER::CHANGE_GOOD_RESULT_NOT_PERIOD);
        case CHANGE_GOOD_RESULT::NOT_DIFFER: return tell(STRING_NUMBER::CHANGE_GOOD_RESULT_NOT_DIFFER);
        // The result is a byte from the server, so it can hold a value outside the enum; such a
        // reply ends here with no popup and no change of balance.
        default: return;
    }
    popups->Change_Good_Delete_Mail();
    popups->Change_Good_Hide();
    popups->ShowReward(tr(STRING_NUMBER::WORD_CHANGE), record.OutType_, record.OutValue_);
    if (!LobbyEventReceiver::IsLoaded()) return;

    auto& user = UserInfoManager::Instance();
    user.Chip_ = record.CurChip_;
    user.Gem_ = record.CurGem_;
    user.Chip2_ = record.CurChip2_;
    refreshLobby();
}

void Manager_ETC::Receive_Facebook_Invite_Check(const SC_RST_FACEBOOK_INVITE_CHECK& record) {
    if (record.Result_ != 0) return;
    // Only shows the reward: the reply carries the gain but no total, so there is no balance to
    // store.
    PopupManager::GetInst()->ShowReward(tr(STRING_NUMBER::INVITE_SUCCEED), record.RewardType_, record.Get_Reward_);
}

}  // namespace zelk
