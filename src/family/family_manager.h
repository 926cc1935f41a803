#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "family/protocol/city_war_records.h"
#include "family/protocol/family_replies.h"
#include "family/protocol/family_requests.h"
#include "foundation/base_singleton.h"
#include "foundation/const_functions.h"

namespace zelk {

struct SC_RST_USER_INFO;

// The family state: the settings, the player's own place, the families seen, the own members, applicants and chat,
// the territory battle's schedule and the territory reservations. Handlers update it in every scene; its events are
// raised in the lobby unless a handler says otherwise.
class FamilyManager : public BaseSingleton<FamilyManager> {
public:
    // Events, for the family windows while they are shown.
    Signal<int32_t> onSearchEvent_;
    // None at the end of a list.
    Signal<const SC_FM_RST_RANK*> onRankListEvent_;
    Signal<const FAMILY_DATA&> onFamilyDataEvent_;
    Signal<const SC_FM_ZELK_RST_GIVE_SALARY&> onSalaryEvent_;
    Signal<const FAMILY_CHAT_DATA&> onChatEvent_;
    Signal<> onChatListEvent_;
    Signal<> onApplicantListEvent_;
    Signal<> onOutEvent_;
    Signal<> onJoin_AllowDenyEvent_;
    Signal<> onMeberListEvent_;
    Signal<> onFamilyDeleteEvent_;
    Signal<const SC_FM_RST_JOIN&> onJoinEvent_;
    Signal<> onJoin_CancelEvent_;
    Signal<> onMemberOnOffLineEvent_;
    Signal<const SC_FM_RST_MEMBER_DATA_DETAIL&> onMeberDataDetailEvent_;
    Signal<const SC_FM_RST_CREATE&> onFamilyCreateEvent_;
    Signal<> onFamilyTodayBonusEvent_;
    Signal<> onUploadFamilyMarkEvent_;
    Signal<> onChangeHelloMessageEvent_;
    Signal<> onChanged_DonatedEvent_;
    // 1 when the player was the one expelled.
    Signal<uint8_t> onZelk_OutEvent_;
    // Whether the member changed is the player.
    Signal<bool> onPromoteDemoteEvent_;
    // Whether the player handed over or took the lead.
    Signal<bool> onZelkEntrustEvent_;
    Signal<> onChangeNameEvent_;
    Signal<> onChangeRankEvent_;
    // Survives EventClear: the lobby's family button keeps it.
    Signal<const SC_FM_RST_BATTLE_INFO&> onBattleInfoEvent_;

    // Settings and own place.
    bool IsUse() const;
    int32_t MinTReserveMemberCount() const { return SC_FM_RST_IS_USE_.MinTReserveMemberCount_; }
    int64_t NeedTReserveCancelChips() const { return SC_FM_RST_IS_USE_.NeedTReserveCancelChips_; }
    int64_t MinChatIndex() const { return MinChatIndex_; }
    int64_t MaxChatIndex() const { return MaxChatIndex_; }
    // An officer with applicants waiting.
    bool isApplicant() const;
    FAMILY_MEMBER_STATUS MemberStatus() const;
    // ZELK, VICEZELK or NO_2.
    bool isLeader() const;
    // Any place above an application.
    bool isMember() const { return MemberStatus() > FAMILY_MEMBER_STATUS::REQ_JOIN; }
    FAMILY_DATA& ownFamily() { return MyInfo_.Info_[0]; }
    const FAMILY_DATA& ownFamily() const { return MyInfo_.Info_[0]; }
    // What the player wears at a table; empty without a family.
    FAMILY_REGI_INFO ownTag() const;
    // Where the marks lie, checked; a mark is this, a family's id and ".png".
    std::string IConURL() const;

    void Init();
    // At log-out and on a lost connection; the settings, the battle and the territories stay.
    void Clear();
    // Every event but the battle's loses its listeners.
    void EventClear();

    // Tables.
    void Add_FamilyData(const FAMILY_DATA& pFAMILY_DATA);
    void Delete_FamilyData(std::string_view FamliyName);
    void Delete_FamilyData(int32_t FamilyID);
    const FAMILY_DATA* Get_FamilyData(std::string_view FamliyName) const;
    const FAMILY_DATA* Get_FamilyData(int32_t FamilyID) const;
    bool isFamilyData(std::string_view FamliyName) const;
    void Add_MemberData(const FAMILY_MEMBER_DATA& data);
    void Delete_MemberData(uint8_t MemberIndex);
    const FAMILY_MEMBER_DATA* Get_MemberData(uint8_t MemberIndex) const;
    uint8_t IsOnLine(uint8_t MemberIndex) const;
    void Add_ApplicantData(const FAMILY_APPLICANT_DATA& data);
    void Delete_ApplicantData(uint8_t ApplicantIndex);
    const FAMILY_APPLICANT_DATA* Get_ApplicantData(uint8_t ApplicantIndex) const;
    void Add_ChatData(const FAMILY_CHAT_DATA& data);

    // Replies.
    void Receive_Use(const SC_FM_RST_IS_USE& record);
    void Receive_Family_Search(const SC_FM_RST_SEARCH& record);
    void Receive_Create(const SC_FM_RST_CREATE& record);
    void Receive_MyInfo(const SC_FM_RST_MYINFO& record);
    void Receive_UserList(const SC_FM_RST_MEMBER_LIST& record);
    void Receive_Info(const SC_FM_RST_INFO& record);
    void Receive_Join(const SC_FM_RST_JOIN& record);
    void Receive_Out(const SC_FM_RST_OUT& record);
    void Receive_Zelk_Out(const SC_FM_RST_ZELK_OUT& record);
    void Receive_Zelk_Join_Allow_Deny(const SC_FM_RST_ZELK_JOIN_ALLOW_DENY& record);
    void Receive_Zelk_ApplicantNone();
    void Receive_Zelk_ApplicantList(const SC_FM_RST_ZELK_APPLICANT_LIST& record);
    void Receive_Chat(const SC_FM_RST_CHAT& record);
    void Receive_Chat_List(const SC_FM_RST_CHAT_LIST& record);
    void Receive_Chat_List_End();
    void Receive_Family_Rank(const SC_FM_RST_RANK& record);
    void Receive_Family_RankEnd();
    void Receive_Zelk_Join(const SC_FM_ZELK_RST_JOIN& record);
    void Receive_Family_Delete(const SC_FM_ZELK_RST_DELETE& record);
    void Receive_Join_Cancel(const SC_FM_RST_JOIN_CANCEL& record);
    void Receive_Zelk_Give_Salary(const SC_FM_ZELK_RST_GIVE_SALARY& record);
    void Receive_Upload_Mark(const SC_FM_ZELK_RST_UPLOAD_MARK& record);
    void Receive_On_Off_Line(const SC_FM_RST_ON_OFF_LINE& record);
    void Receive_Changed_Donated(const SC_FM_RST_CHANGED_DONATED& record);
    void Receive_Promote_Demote(const SC_FM_ZELK_RST_PROMOTE_DEMOTE& record);
    void Receive_Change_HelloMessage(const SC_FM_ZELK_RST_CHANGE_HELLO_MESSAGE& record);
    void Receive_Member_Detail(const SC_FM_RST_MEMBER_DATA_DETAIL& record);
    void Receive_Family_Stopped();
    void Receive_Today_Bonus(const SC_FM_RST_TODAY_BONUS& record);
    void Receive_Change_Name(const SC_FM_RST_CHANGE_NAME& record);
    void Receive_Battle_Info(const SC_FM_RST_BATTLE_INFO& record);
    void Receive_Rank_Change(const SC_FM_BATTLE_RANK_CHANGE& record);
    void Receive_Zelk_Entrust(const SC_FM_RST_ZELK_ENTRUST& record);
    void Receive_Applicant_Data_Detail(const SC_FM_RST_APPLICANT_DATA_DETAIL& record);
    void OnUserDataDetail_NEW(const SC_RST_USER_INFO& record);

    // Territory reservation.
    bool IsTerritoryUse() const { return SC_FM_RST_TERRITORY_LIST_.IsUse_ != 0; }
    // At most one a 5 seconds, and one a second.
    void Send_Territory_List();
    // False when the last request is too recent and nothing was sent.
    bool Send_Territory_Reservation_List();
    void FM_Send_Family_Territory_Reservation_Family_List();
    void Territory_Reservation_Family_List_Clear();
    const TERRITORY_DATA* GetTerritoryData(uint8_t TerritoryType) const;
    uint8_t GetTerritoryGrade(uint8_t TerritoryType) const;
    // Whether the own family reserved it; without an argument, whether it reserved any.
    bool isTerritoryType(uint8_t TerritoryType) const;
    bool isTerritoryType() const;
    void Territory_Reservation_Succeed();
    void Receive_Territory_List(const SC_FM_RST_TERRITORY_LIST& record);
    void Receive_Territory_Reservation_List(const SC_FM_RST_TERRITORY_RESERVATION_LIST& record);
    void Receive_Territory_Reservation(const SC_FM_RST_TERRITORY_RESERVATION& record);
    void Add_Territory_Reservation_Family_List(const SC_FM_RST_TERRITORY_RESERVATION_FAMILY_INFO& record);
    void Receive_Territory_Reservation_Family_List_Finish();
    void Receive_Territory_Reservation_Cancel(const SC_FM_RST_TERRITORY_RESERVATION_CANCEL& record);
    void Receive_Territory_Battle_Finish(const SC_FM_RST_TERRITORY_BATTLE_FINISH& record);

    // The family side.
    SC_FM_RST_IS_USE SC_FM_RST_IS_USE_{};
    SC_FM_RST_MYINFO MyInfo_{};
    SC_FM_RST_BATTLE_INFO SC_FM_RST_BATTLE_INFO_{};
    std::map<std::string, FAMILY_DATA, std::less<>> FamilyDataList_;
    std::map<uint8_t, FAMILY_MEMBER_DATA> MemberList_;
    std::map<uint8_t, FAMILY_APPLICANT_DATA> ApplicantDataList_;
    uint8_t Selected_FAMILY_APPLICANT_Index = 0;
    std::map<int64_t, FAMILY_CHAT_DATA> ChatList_;
    int64_t MinChatIndex_ = 0;
    int64_t MaxChatIndex_ = 0;
    // How many ranks from the first are held without a gap.
    int32_t Rank_ = 0;
    bool bChatOK_ = false;
    // In Korean standard time.
    DateTime Ready_Time_{};
    DateTime Waiting_Time_{};
    DateTime Start_Time_{};
    DateTime End_Time_{};
    FAMILY_APPLICANT_DATA_DETAIL FAMILY_APPLICANT_DATA_DETAIL_{};

    // The territory side.
    std::map<uint8_t, std::vector<TERRITORY_RESERVATION_FAMILY>> Territory_Reservation_Family_List_;
    SC_FM_RST_TERRITORY_LIST SC_FM_RST_TERRITORY_LIST_{};
    std::array<uint8_t, DEFINE_VAL::MAX_TERRITORY_RESERVATION_COUNT> TerritoryType_{};
    // Single slots: the map tab's and the selection window's, set while they are shown.
    std::function<void()> onTerritory_List_;
    std::function<void()> onTerritory_Reservation_List_;
    bool bFM_Send_Family_Territory_Reservation_Family_List_ = false;
    double fTerritory_List_Time_ = 0;
    double fTerritory_Reservation_List_Time_ = 0;

    // The territory war. Its screens bind these hooks; a reply whose hook is unbound ends with the state's update.
    using Func_CW_CurrentInfo = std::function<bool(const SC_CW_CURRENT_INFO&)>;
    using Func_CW_TurnInfo = std::function<bool(const SC_CW_RST_TURN_INFO&)>;
    using Func_CW_StatusChange = std::function<bool(const SC_CW_STATUS_CHANGE&)>;
    using Func_CW_BuySoldier = std::function<bool(const SC_CW_RST_BUY_SOLDIER&)>;
    using Func_CW_MoveSoldier = std::function<bool(const SC_CW_RST_MOVE&)>;
    using Func_CW_SoldierInfo = std::function<bool(const SC_CW_RST_AREA_INFO_SOLDIER&)>;
    using Func_CW_RandomLucky = std::function<bool(const SC_CW_RANDOM_LUCKY&)>;
    using Func_CW_MoveSoldierCancel = std::function<bool(const SC_CW_RST_CITYWAR_MOVE_CANCEL&)>;
    using Func_CW_History = std::function<bool(const SC_CW_RST_HISTORY&)>;
    using Func_CW_Chat = std::function<bool(const SC_CW_CHAT_SEND&)>;
    using Func_CW_ChatLog = std::function<bool(const SC_CW_RST_CHAT_LOG&)>;
    using Func_CW_RST_UNION = std::function<bool(const SC_CW_RST_UNION&)>;
    using Func_CW_RST_UNION_LIST = std::function<bool(const SC_CW_RST_UNION_LIST&)>;
    using Func_CW_RST_MOVE_TO_UNION = std::function<bool(const SC_CW_RST_MOVE_TO_UNION&)>;
    using Func_CW_RST_RECEIVED_UNION_REQ = std::function<bool(const SC_CW_RST_RECEIVED_UNION_REQ&)>;
    using Func_CW_RST_REWARD_HISTORY = std::function<bool(const SC_CW_RST_REWARD_HISTORY&)>;

    void Receive_CW_Info(const SC_CW_RST_INFO& record);
    void Receive_CW_CurrentInfo(const SC_CW_CURRENT_INFO& record);
    void Receive_CW_TurnInfo(const SC_CW_RST_TURN_INFO& record);
    // Adds the chips that the turn paid to the player's balance.
    void creditTurnChips(const SC_CW_RST_TURN_INFO& record);
    void Receive_CW_StatusChage(const SC_CW_STATUS_CHANGE& record);
    void Receive_CW_Chat(const SC_CW_CHAT_SEND& record);
    void Receive_CW_ChatLog(const SC_CW_RST_CHAT_LOG& record);
    void Receive_CW_RST_UNION(const SC_CW_RST_UNION& record);
    // None past the map's 50 areas.
    CITYWAR_AREA_DATA* Get_CW_AreaData(uint8_t AreaIndex);
    int32_t Get_CW_FamilyAreaCnt(int32_t FamilyID) const;
    bool IsMyFamily(int32_t tCheckFamilyID) const;
    bool IsMyFamily(std::string_view tCheckFamilyName) const;
    bool IsMyUnion(int32_t tCheckFamilyID) const;
    bool IsMyUnion(std::string_view tCheckFamilyName) const;

    Func_CW_CurrentInfo onCW_CurrentInfo_;
    Func_CW_TurnInfo onCW_TurnInfo_;
    Func_CW_StatusChange onCW_StatusChange_;
    Func_CW_BuySoldier onCW_BuySoldier_;
    Func_CW_MoveSoldier onCW_MoveSoldier_;
    Func_CW_SoldierInfo onCW_SoldierInfo_;
    Func_CW_RandomLucky onCW_RandomLucky;
    Func_CW_MoveSoldierCancel onCW_MoveSoldierCancel_;
    Func_CW_History onCW_History_;
    Func_CW_Chat onCW_Chat_;
    Func_CW_ChatLog onCW_ChatLog_;
    Func_CW_RST_UNION onCW_RstUnion_;
    Func_CW_RST_UNION_LIST onCW_RstUnionList_;
    Func_CW_RST_MOVE_TO_UNION onCW_RstMoveToUnion;
    Func_CW_RST_RECEIVED_UNION_REQ onCW_RstReceivedUnionReq;
    Func_CW_RST_REWARD_HISTORY onCW_RstReceivedRewardHistory;

    SC_CW_RST_INFO SC_CW_RST_INFO_{};
    SC_CW_CURRENT_INFO SC_CW_CURRENT_INFO_{};
    SC_CW_RST_AREA_INFO_SOLDIER SC_CW_RST_AREA_INFO_SOLDIER_{};
    // The last turn's outcomes for the own family, in area order.
    std::vector<CITYWAR_WAR_RESULT_DATA> WarDataList_;
    std::optional<SC_CW_RST_UNION_LIST> pSC_CW_RST_UNION_LIST;
    DateTime CW_Start_Time_{};
    DateTime CW_End_Time_{};
    DateTime CW_NextTurn_Time_{};
    int32_t RemainTime_CurrTurn = 0;

private:
    friend class BaseSingleton<FamilyManager>;
    FamilyManager() { Init(); }

    // Leaving, expulsion or deletion: no family, no members, applicants or chat.
    void resetOwnFamily();
    FAMILY_DATA* ownListEntry();
    // A member who left or was expelled: the count drops and the lines stay without a writer.
    void forgetMember(uint8_t MemberIndex);
};

// A Unix time in Korean standard time.
DateTime koreanTime(uint32_t unixSeconds);

}  // namespace zelk
