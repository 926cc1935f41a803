#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/base_singleton.h"
#include "social/protocol/buddy_records.h"

namespace zelk {

struct SC_RST_USER_INFO;

// One entry of the list, and where that buddy is. A buddy is offline until a presence list names it.
struct BuddyInfo {
    BUDDY_DATA BuddyData_{};
    BUDDY_DETAIL_DATA BuddyDetailData_{};
};

// One line of a conversation. For the player's own line FromBuddyIndex_ names the buddy it went to.
struct BuddyChatDataInfo {
    bool bMy_ = false;
    BUDDY_CHAT_DATA ChatData_{};

    bool operator==(const BuddyChatDataInfo&) const = default;
};

// A conversation with one buddy, oldest line first, and whether a line from the buddy is unread.
struct BuddyChatData {
    bool bCount_ = false;
    std::vector<BuddyChatDataInfo> ChatDataList_;

    bool operator==(const BuddyChatData&) const = default;
};

// The player's buddies: whether the server has them on, the list with every relation, presence, the daily help bonus
// and the conversations, which outlive the run on the device. Every id is kept lower-cased.
class BuddyManager : public BaseSingleton<BuddyManager> {
public:
    // A conversation keeps so many lines.
    static constexpr size_t kChatLinesKept = 50;
    static constexpr std::string_view kChatListKey = "BuddyChatList";

    // The list
    int BuddyInfoListCount() const { return static_cast<int>(BuddyInfoList_.size()); }
    bool isBuddy(std::string_view UserID) const;
    const BuddyInfo* Get_BuddyInfoData(std::string_view UserID) const;
    const BuddyInfo* Get_BuddyInfoData(uint8_t BuddyIndex) const;
    uint8_t Get_BuddyIndex(std::string_view UserID) const;
    bool isBuddyWaitAllowMe() const;
    const BuddyInfo* Get_WaitAllowMe() const;
    // In the order every scan takes.
    const std::map<std::string, BuddyInfo>& buddies() const { return BuddyInfoList_; }

    void Set_BuddyList(int count, const std::array<BUDDY_DATA, DEFINE_VAL::BUDDY_LIST_SEND_COUNT>& list);
    void Set_BuddyDetailList(const std::array<BUDDY_DETAIL_DATA, DEFINE_VAL::BUDDY_MAX>& list);
    void Remove_BuddyInfoData(uint8_t BuddyIndex);
    void BuddyListClear() { BuddyInfoList_.clear(); }
    // At log-out. The next login starts afresh, and fetches the lines that waited for it.
    void Clear();

    // The request badges of the lobby's family button or of the table's own seat.
    void BuddyCount_Button_Refesh();
    void ErrorMessage(BUDDY_REQ_RESULT result);
    // Joins the table of the buddy that the player chose to follow, once the lobby has that game's tables.
    void GoTo_GameRoom();
    bool isFollowingBuddy() const { return Goto_TableIndex_ >= 1 && Goto_GameType_ <= 3; }

    // Replies
    void Receive_BuddyUse(const SC_RST_BUDDY_USE& record);
    void Receive_BuddyList(const SC_RST_BUDDY_LIST& record);
    void Receive_BuddyAdd(const SC_RST_BUDDY_ADD& record);
    void Receive_BuddyAddFrom(const SC_RST_BUDDY_ADD_FROM& record);
    void Receive_BuddyAllowDeny(const SC_RST_BUDDY_ALLOW_DENY& record);
    void Receive_BuddyAllowDenyFrom(const SC_RST_BUDDY_ALLOW_DENY_FROM& record);
    void Receive_BuddyCancel(const SC_RST_BUDDY_CANCEL& record);
    void Receive_BuddyCancelFrom(const SC_RST_BUDDY_CANCEL_FROM& record);
    void Receive_BuddyHelp(const SC_RST_BUDDY_HELP& record);
    void Receive_BuddyListDetail(const SC_RST_BUDDY_LIST_DETAIL& record);
    void Receive_BuddyDataDetail(const SC_RST_BUDDY_DATA_DETAIL& record);
    void OnUserDataDetail_NEW(const SC_RST_USER_INFO& record);

    // Conversations
    const BuddyChatData* Get_BuddyChat(uint8_t BuddyIndex) const;
    BuddyChatData* Get_BuddyChat(uint8_t BuddyIndex);
    template <size_t N>
    void Add_BuddyChatList(const std::array<BUDDY_CHAT_DATA, N>& lines) {
        Add_BuddyChatList(std::vector<BUDDY_CHAT_DATA>(lines.begin(), lines.end()));
    }
    void Add_BuddyChatList(const std::vector<BUDDY_CHAT_DATA>& lines);
    void Add_My_BuddyChatList(uint8_t BuddyIndex, const BUDDY_CHAT_DATA& line);
    void Remove_BuddyChat(uint8_t BuddyIndex);
    void BuddyChatListClear();
    bool isBuddyChat() const;
    void Save_BuddyChatList();
    void Load_BuddyChatList();
    void Receive_BuddyChatList(const SC_RST_BUDDY_CHAT_LIST& record);
    void Receive_BuddyChat(const SC_RST_BUDDY_CHAT& record);
    const std::map<std::string, BuddyChatData>& chats() const { return BuddyChatList_; }

    // The key of an id: every id is kept lower-cased.
    static std::string lowered(std::string_view UserID);
    // The scenes whose table shows the buddy badge and a buddy's line over the own seat.
    static bool atCardTable();

    // The stored form of the conversations, and back; nothing for what cannot be read.
    static std::string serialize(const std::map<std::string, BuddyChatData>& chats);
    static std::optional<std::map<std::string, BuddyChatData>> deserialize(std::string_view bytes);

    // For the windows that show the list, a buddy's row or the profile's add button: after each change.
    Signal<> changed;

    uint8_t Goto_GameType_ = 8;
    int32_t Goto_TableIndex_ = 0;
    uint8_t IsBuddyChat_ = 0;
    int32_t BonusPerOne_ = 0;
    uint8_t IsUse_ = 0;
    uint8_t TodayBuddyHelp_ = 0;

private:
    void merge(const BUDDY_DATA& entry);
    std::string keyOf(uint8_t BuddyIndex) const;
    void refreshAfterChange(const BUDDY_DATA* entry = nullptr);

    std::map<std::string, BuddyInfo> BuddyInfoList_;
    std::map<std::string, BuddyChatData> BuddyChatList_;
    bool bLoaded_ = false;
    std::optional<SC_RST_BUDDY_DATA_DETAIL> SC_RST_BUDDY_DATA_DETAIL_;
};

}  // namespace zelk
