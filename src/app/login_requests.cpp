/*
 * Fills the list of requests that follow a login and starts three more beside it. Init_SendList
 * empties the shared LoginRequestList, adds the senders in their fixed order without calling them,
 * and then turns to the advertisement request and two routines directly. The order is part of the
 * behaviour: some entries must come before others, and a block in the middle has to keep its
 * numbered places.
 */
#include "events/protocol/big_lotto_records.h"
#include "events/protocol/card_collection_records.h"
#include "events/protocol/collection_mission_records.h"
#include "events/protocol/game_count_event_records.h"
#include "events/protocol/period_event_records.h"
#include "events/protocol/push_event_records.h"
#include "events/protocol/quest_records.h"
#include "events/protocol/sp_event_records.h"
#include "events/protocol/time_bonus_records.h"
#include "events/protocol/user_goal_records.h"
#include "family/protocol/family_requests.h"
#include "foundation/services/advertisement_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/etc_records.h"
#include "lobby/protocol/lobby_records.h"
#include "lobby/table_list_chain.h"
#include "minigames/protocol/key_records.h"
#include "minigames/protocol/ladder_records.h"
#include "minigames/protocol/lottery_records.h"
#include "minigames/protocol/lucky_ticket_records.h"
#include "minigames/protocol/ondra_random_box_records.h"
#include "minigames/protocol/random_box_records.h"
#include "net/function_method.h"
#include "net/login_request_list.h"
#include "net/packet_manager.h"
#include "net/web/web_view_manager.h"
#include "net/web/www_manager.h"
#include "profile/protocol/profile_requests.h"
#include "profile/rank_senders.h"
#include "purchase/protocol/thanks_coupon_records.h"
#include "shop/chance_item_manager_etc.h"
#include "shop/protocol/bonus_coupon_records.h"
#include "shop/protocol/catalogue_records.h"
#include "shop/protocol/exchange_records.h"
#include "slots/protocol/in_game_slot_records.h"
#include "slots/protocol/slot_records.h"
#include "social/protocol/buddy_records.h"
#include "social/protocol/invite_records.h"
#include "social/protocol/mail_requests.h"
#include "social/protocol/shout_records.h"

namespace zelk {

// What the client asks after a login, in the order it asks, a line a request. One that the server leaves unanswered
// holds up the rest, and every popup, for two seconds.
void SendFunctions::Init_SendList() {
    LoginRequestList& list = LoginRequestList::Instance();
    // Emptied first, so that filling it again leaves 52 entries and not 104.
    list.clear();

    // The function itself is handed over, not called, so these lines send nothing themselves.
    list.add(Send_Init_TableInfo);
    list.add(ETC_Send_EventWebViewUse);
    list.add(ETC_Send_WebViewUse);
    list.add(ETC_Send_Recommend_Game);

    // An entry added or removed anywhere before the own info moves the numbered block off its
    // places: four above and eight here make twelve, so the block starts at the 13th.
    list.add(ETC_Send_IsAble_TableChange);
    list.add(ETC_Send_Personal_Policy_Info);
    list.add(ETC_Send_Social_Info);
    list.add(Send_Req_FakeTable_List);
    list.add(ETC_Send_NewSerEvent);
    list.add(ETC_Send_Present_Info);
    // Before the mails, so that a voucher among them can be changed as soon as it shows.
    list.add(ETC_Send_Change_Goods_Info);
    list.add(ETC_Send_Chance_Item_Info);

    // The 13th to the 17th stand where they are: the own info, the in-app items, both slot informations and the gems.
    list.add(ETC_Send_Req_MyInfo);
    list.add(SHOP_Req_ItemInAppList);
    list.add(ETC_Send_SlotInfo);
    list.add(ETC_Send_InGameSlotInfo);
    list.add(SHOP_Req_GemItemShopList);

    // The 18th place. Entries added from here on leave the numbered block where it is.
    list.add(Rank_GoldList);
    list.add(Send_Req_HallOfFrameWinnerList);
    list.add(ETC_Send_Rank_Bonus_Rate);
    list.add(ETC_Send_Event_Page_Info);
    list.add(ETC_Send_Mail_Type);
    list.add(ETC_Send_BuddyUse);
    list.add(FM_Send_Family_Use);
    list.add(FM_Send_Family_Territory_List);
    // The 26th entry, fifteen places after ETC_Send_Change_Goods_Info, which must stay ahead of
    // it.
    list.add(Req_MailList);
    list.add(ETC_Send_Ranking_Init_Time);
    list.add(ETC_Send_Invite_URL);
    list.add(Send_Req_Shout_Info);
    list.add(ETC2_Send_FunctionMethod);
    list.add(ETC_Send_Thanks_Coupon_Info);
    list.add(SHOP_Req_BonusCouponList);
    list.add(GC_Req_Slot_Info);
    list.add(Req_UserGoalInfo_List);
    list.add(ETC_Send_DailyQuestList);
    list.add(ETC_Send_WeeklyQuestList);
    list.add(ETC_Send_CollectionMissionList);
    list.add(ETC_Send_Period_Event);
    list.add(ETC_Send_MyCouponCount);
    list.add(ETC_Send_BigLottoList);
    list.add(ETC_Send_SP_Event_Info);
    list.add(ETC_Send_TimeBonus_Info);
    list.add(ETC_Send_RandomBox_Info);
    list.add(ETC_Send_LimitRandomBox_Info);
    list.add(ETC2_Send_Req_Key_Info);
    list.add(ETC2_Send_Req_CardCollection_Info);
    list.add(ETC2_Send_Req_Ondra_RandomBox_Info);
    list.add(ETC_Send_Ladder_Info);
    list.add(ETC_Send_Lottery_Info);
    list.add(ETC_Send_GameCountEvent_Info);
    list.add(Send_PushEvent_Info);
    // The 52nd and last. At two seconds for each unanswered request, ten of them would delay an
    // entry added after this one by twenty seconds.
    list.add(ETC2_Send_Req_LuckyTicket_Info);

    // This request and the two routines take no place in the list, so they do not shift its
    // entries or wait for a turn in it.
    AdvertisementManager::GetInst()->RequestAdvertisementUse();
    // PacketManager must exist by now to run the routine; Client creates it before it loads the
    // first scene.
    PacketManager::GetInst()->startRoutine(WWWManager::Instance().Check_IsADDMMIN());
    PacketManager::GetInst()->startRoutine(UserInfoManager::Instance().Request_TableShowType());
}

}  // namespace zelk
