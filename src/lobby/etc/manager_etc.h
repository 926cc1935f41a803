#pragma once

#include <array>
#include <functional>
#include <vector>

#include "foundation/base_singleton.h"
#include "foundation/services/advertisement_records.h"
#include "games/gostop/protocol/room_records.h"
#include "lobby/etc/etc_records.h"
#include "net/route.h"
#include "profile/protocol/user_info_records.h"

namespace zelk {

struct NewUserEvent {
    uint8_t Use_ = 0;
    uint8_t Muilti_ = 0;
    uint8_t GiveDay_ = 0;
    int64_t LeftSec_ = 0;
};

// Counts the day's rewarded videos, and takes the small results that have no manager of their own.
class Manager_ETC : public BaseSingleton<Manager_ETC> {
public:
    static constexpr int ADVERTISEMENT_MaxCnt = 30;
    static constexpr int kNoChannel = -1;

    // Rewarded videos. An index is the number of an ADVERTISEMENT_CHANNEL.
    void Receive_AdvertisementUse(const SC_RST_ADVERTISEMENT_USE& record);
    void ADVERTISEMENT_DAY_Check();
    void Add_ADVERTISEMENT_COUNT(int index);
    int ADVERTISEMENT_CurCnt() const;
    // Whether today's cap, over all channels and on one, leaves room for another video.
    bool IsADVERTISEMENT_TOTAL_COUNT() const;
    bool isADVERTISEMENT_COUNT(int index) const { return ADVERTISEMENT_COUNT_.at(index) < MaxCnt_; }
    bool IsADVERTISEMENT_USE() const;
    int Get_ADVERTISEMENT_CHANNEL() const { return ADVERTISEMENT_CHANNEL_; }
    void Set_ADVERTISEMENT_CHANNEL(int index) { ADVERTISEMENT_CHANNEL_ = index; }
    // Draws one of the channels that may still show a video.
    void Set_ADVERTISEMENT_CHANNEL();

    // Rewards and purchases.
    void Receive_Adcertisement_Reward(const SC_RST_ADVERTISEMENT_REWARD& record);
    void Receive_OfferWall_Reward(const SC_RST_TAPJOY_USE_POINT& record);
    void Receive_Bonus(const SC_RECEIVE_BONUS& record);
    void Receive_BuyItem(const SC_RST_BUY_ITEM& record);
    void Receive_BuyFinishNew(const SC_RST_BUY_FINISH_NEW& record);
    void Receive_Change_Good(const SC_RST_CHANGE_GOODS& record);
    void Receive_Facebook_Invite_Check(const SC_RST_FACEBOOK_INVITE_CHECK& record);

    // Information.
    void Receive_Notify_Hige_Score(const SC_NOTIFY_HIGH_SCORE& record);
    void Receive_NewUserEvent(const SC_RST_NEW_USER_EVENT& record);
    void Receive_EventFrontNumber(const SC_RST_PERIOD_EVENT_FRONT_NUMBER& record);
    void Receive_EventFrontNumberUpdate(const SC_RST_PERIOD_EVENT_FRONT_NUMBER_UPDATE& record);
    void Receive_Facebook_Friends(const SC_RST_FACEBOOK_FRIENDS& record);
    void Receive_Change_Good_Info(const SC_RST_CHANGE_GOODS_INFO& record) { SC_RST_CHANGE_GOODS_INFO_ = record; }
    void Receive_Send_Present_Info(const SC_RST_SEND_PRESENT_INFO& record) { SC_RST_SEND_PRESENT_INFO_ = record; }
    void Receive_Ranking_Init_Time(const SC_RST_RANKING_INIT_TIME& record) { SC_RST_RANKING_INIT_TIME_ = record; }
    void Receive_CS_Mail(const SC_RST_CS_MAIL& record) { SC_RST_CS_MAIL_ = record; }
    void Receive_Recommend_Game(const SC_RST_RECOMMEND_GAME& record) { SC_RST_RECOMMEND_GAME_ = record; }
    void Receive_Event_Page(const SC_RST_EVENT_PAGE& record) { SC_RST_EVENT_PAGE_ = record; }
    void Receive_User_Data_Detail(const SC_RST_USER_DATA_DETAIL& record);
    void Receive_User_Data_Detail_NEW(SC_RST_USER_INFO record);

    // Null when there is no such page.
    const EVENT_PAGE_DATA* GetEventPageData(int NoticeSeq) const;

    uint8_t FrontNumber_ = 0;
    NewUserEvent NewUserEvent_;
    SC_RST_CHANGE_GOODS_INFO SC_RST_CHANGE_GOODS_INFO_;
    SC_RST_SEND_PRESENT_INFO SC_RST_SEND_PRESENT_INFO_;
    SC_RST_RANKING_INIT_TIME SC_RST_RANKING_INIT_TIME_;
    SC_RST_CS_MAIL SC_RST_CS_MAIL_;
    SC_RST_ADVERTISEMENT_USE SC_RST_ADVERTISEMENT_USE_;
    SC_RST_FACEBOOK_FRIENDS SC_RST_FACEBOOK_FRIENDS_;
    SC_RST_RECOMMEND_GAME SC_RST_RECOMMEND_GAME_;
    SC_GOSTOP_TABLE_USER_COUNT SC_GOSTOP_TABLE_USER_COUNT_;
    SC_RST_EVENT_PAGE SC_RST_EVENT_PAGE_;
    // Once any ad channel has been on.
    bool ShowAd_ = false;

    // Each belongs to the window that set it last. Wrap it in whileAlive.
    std::function<void()> onAdvertisementCount_;
    std::function<void(const SC_RST_USER_DATA_DETAIL&)> onUserDataDetail_;
    std::function<void(const SC_RST_USER_INFO&)> onUserDataDetail_NEW;

private:
    std::vector<int> videoChannels() const;

    std::array<int32_t, SC_RST_ADVERTISEMENT_USE::kChannels> ADVERTISEMENT_COUNT_{};
    int32_t ADVERTISEMENT_CHANNEL_ = kNoChannel;
    int32_t MaxCnt_ = 0;
};

RouteTable etcRoutes();

// The popup of a bonus: its reason as the title, and the first reward.
void showBonus(const SC_RECEIVE_BONUS& record);

}  // namespace zelk
