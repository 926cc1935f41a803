// The conversations with buddies: lines as they come and as they waited, where they are shown, and their stored form.

#include <fmt/format.h>

#include "engine/core/log.h"
#include "family/panel_family_new.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "games/common/card_table.h"
#include "lobby/lobby_event_receiver.h"
#include "platform/crypto.h"
#include "platform/preferences.h"
#include "social/buddy_manager.h"
#include "social/panel_buddy.h"

namespace zelk {
namespace {

// The stored form: a version, then for each conversation its key, its unread mark and its lines.
constexpr uint8_t kFormat = 1;

// Builds the stored bytes front to back. It writes no field names or padding, so Reader has to ask
// for the same kinds of values in the same order.
class Writer {
public:
    void byte(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    // Low byte first, whatever the machine's own order: 300 is 0x012C and goes out as 0x2C, 0x01.
    void number(uint16_t value) {
        byte(static_cast<uint8_t>(value & 0xFF));
        byte(static_cast<uint8_t>(value >> 8));
    }
    void text(std::string_view value) {
        number(static_cast<uint16_t>(value.size()));
        bytes_.append(value);
    }
    std::string bytes_;
};

// Reads what Writer wrote, one value at a time, and gives nullopt in place of reading past the
// end. It holds a view, not a copy, so the bytes must outlive it.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    std::optional<uint8_t> byte() {
        if (at_ >= bytes_.size()) return std::nullopt;
        return static_cast<uint8_t>(bytes_[at_++]);
    }
    // With one byte left, that byte is used up and the result is nullopt.
    std::optional<uint16_t> number() {
        const auto low = byte();
        const auto high = byte();
        if (!low || !high) return std::nullopt;
        return static_cast<uint16_t>(*low | (*high << 8));
    }
    std::optional<std::string> text() {
        const auto length = number();
        if (!length || at_ + *length > bytes_.size()) return std::nullopt;
        std::string value(bytes_.substr(at_, *length));
        at_ += *length;
        return value;
    }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

// Lines are kept oldest first. A full log loses its first line before the new one goes in, so a
// log filled through here never grows past kChatLinesKept.
void append(BuddyChatData& log, BuddyChatDataInfo line) {
    if (log.ChatDataList_.size() >= BuddyManager::kChatLinesKept) log.ChatDataList_.erase(log.ChatDataList_.begin());
    log.ChatDataList_.push_back(std::move(line));
}

}  // namespace

// The order of the calls is the format, and deserialize mirrors it call for call. A change here
// needs the same change there and a new kFormat, or logs stored before would be misread.
std::string BuddyManager::serialize(const std::map<std::string, BuddyChatData>& chats) {
    Writer out;
    out.byte(kFormat);
    out.number(static_cast<uint16_t>(chats.size()));
    for (const auto& [key, log] : chats) {
        out.text(key);
        out.byte(log.bCount_ ? 1 : 0);
        out.number(static_cast<uint16_t>(log.ChatDataList_.size()));
        for (const BuddyChatDataInfo& line : log.ChatDataList_) {
            out.byte(line.bMy_ ? 1 : 0);
            out.byte(line.ChatData_.FromBuddyIndex_);
            out.text(line.ChatData_.Message_);
        }
    }
    return out.bytes_;
}

// What follows the data is ignored.
std::optional<std::map<std::string, BuddyChatData>> BuddyManager::deserialize(std::string_view bytes) {
    Reader in(bytes);
    // An empty input gives an empty optional, which also compares unequal to kFormat, so this one
    // test covers both no data and another version.
    if (in.byte() != kFormat) return std::nullopt;
    const auto count = in.number();
    if (!count) return std::nullopt;
    std::map<std::string, BuddyChatData> chats;
    for (int each = 0; each < *count; ++each) {
        const auto key = in.text();
        const auto unread = in.byte();
        const auto lines = in.number();
        if (!key || !unread || !lines) return std::nullopt;
        BuddyChatData& log = chats[*key];
        log.bCount_ = *unread != 0;
        for (int line = 0; line < *lines; ++line) {
            const auto mine = in.byte();
            const auto index = in.byte();
            auto message = in.text();
            if (!mine || !index || !message) return std::nullopt;
            BuddyChatDataInfo info{.bMy_ = *mine != 0};
            info.ChatData_.FromBuddyIndex_ = *index;
            info.ChatData_.Message_ = std::move(*message);
            // Through append, so a stored log longer than kChatLinesKept comes back with its
            // newest lines.
            append(log, std::move(info));
        }
    }
    return chats;
}

// Conversations are filed under the lowered user id, while records carry an index. The id is
// looked up in the buddy list, so the buddy must still be in it; index 0 or an unknown one gives
// an empty key, which callers take as no conversation.
std::string BuddyManager::keyOf(uint8_t BuddyIndex) const {
    const BuddyInfo* buddy = BuddyIndex == 0 ? nullptr : Get_BuddyInfoData(BuddyIndex);
    return buddy ? lowered(buddy->BuddyData_.UserID_) : std::string();
}

const BuddyChatData* BuddyManager::Get_BuddyChat(uint8_t BuddyIndex) const {
    const std::string key = keyOf(BuddyIndex);
    if (key.empty()) return nullptr;
    const auto found = BuddyChatList_.find(key);
    return found == BuddyChatList_.end() ? nullptr : &found->second;
}

BuddyChatData* BuddyManager::Get_BuddyChat(uint8_t BuddyIndex) {
    // as_const picks the const overload, without which this method would call itself forever.
    // Casting the const away is allowed because the manager is not const here.
    return const_cast<BuddyChatData*>(std::as_const(*this).Get_BuddyChat(BuddyIndex));
}

// Lines from index 0 or from someone not in the buddy list are dropped. The others mark their
// conversation unread, and one save after the loop covers the whole batch.
void BuddyManager::Add_BuddyChatList(const std::vector<BUDDY_CHAT_DATA>& lines) {
    if (lines.empty()) return;
    for (const BUDDY_CHAT_DATA& line : lines) {
        if (line.FromBuddyIndex_ == 0) continue;
        const std::string key = keyOf(line.FromBuddyIndex_);
        if (key.empty()) continue;
        BuddyChatData& log = BuddyChatList_[key];
        append(log, BuddyChatDataInfo{.bMy_ = false, .ChatData_ = line});
        log.bCount_ = true;
    }
    Save_BuddyChatList();
}

// BuddyIndex picks the conversation, whatever index the line itself carries. Writing to a buddy
// also clears the unread mark.
void BuddyManager::Add_My_BuddyChatList(uint8_t BuddyIndex, const BUDDY_CHAT_DATA& line) {
    const std::string key = keyOf(BuddyIndex);
    if (key.empty()) return;
    BuddyChatData& log = BuddyChatList_[key];
    append(log, BuddyChatDataInfo{.bMy_ = true, .ChatData_ = line});
    log.bCount_ = false;
}

// Must run before the buddy leaves the list, since keyOf finds the id there; afterwards the key is
// empty and the log stays.
void BuddyManager::Remove_BuddyChat(uint8_t BuddyIndex) {
    const std::string key = keyOf(BuddyIndex);
    if (!key.empty() && BuddyChatList_.erase(key) > 0) Save_BuddyChatList();
}

void BuddyManager::BuddyChatListClear() {
    BuddyChatList_.clear();
    Save_BuddyChatList();
}

bool BuddyManager::isBuddyChat() const {
    return std::ranges::any_of(BuddyChatList_, [](const auto& entry) { return entry.second.bCount_; });
}

// Until the stored log has been read in this run, a save would write over it: the lines held wait for the load.
void BuddyManager::Save_BuddyChatList() {
    if (!bLoaded_) return;
    // Base64 turns the bytes into plain text for a string preference; the raw form holds zero
    // bytes, as in a count of 5, stored as 0x05, 0x00.
    platform::preferences().setString(kChatListKey, platform::base64Encode(serialize(BuddyChatList_)));
}

void BuddyManager::Load_BuddyChatList() {
    if (bLoaded_) return;
    // Set before anything else, because Save_BuddyChatList does nothing while it is false and both
    // saves below depend on it.
    bLoaded_ = true;
    const std::string stored = platform::preferences().getString(kChatListKey);
    if (stored.empty()) {
        if (!BuddyChatList_.empty()) Save_BuddyChatList();
        return;
    }
    const auto bytes = platform::base64Decode(stored);
    auto loaded = bytes ? deserialize(*bytes) : std::nullopt;
    if (!loaded) {
        log::info("The stored buddy chat log cannot be read, and is dropped");
        platform::preferences().remove(kChatListKey);
        return;
    }
    // Conversations with people no longer in the buddy list are left out, so the list must be
    // complete before the load. erase returns the next entry, so the loop head has no step of its
    // own.
    for (auto key = loaded->begin(); key != loaded->end();) {
        key = BuddyInfoList_.contains(lowered(key->first)) ? std::next(key) : loaded->erase(key);
    }
    // Lines that came before the load follow the stored ones.
    const bool early = !BuddyChatList_.empty();
    for (auto& [key, log] : BuddyChatList_) {
        BuddyChatData& merged = (*loaded)[key];
        // append keeps the limit: when the stored log is full, two early lines push out its two
        // oldest.
        for (BuddyChatDataInfo& line : log.ChatDataList_) append(merged, std::move(line));
        merged.bCount_ = merged.bCount_ || log.bCount_;
    }
    BuddyChatList_ = std::move(*loaded);
    if (early) Save_BuddyChatList();
}

void BuddyManager::Receive_BuddyChatList(const SC_RST_BUDDY_CHAT_LIST& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    Add_BuddyChatList(record.MessageList_);
    // More lines wait: ask for the next batch and return before the refresh, so the windows are
    // redrawn once, after the last batch.
    if (record.LeftCount_ != 0 && record.IsFinish_ == 0) {
        SendFunctions::ETC_Send_BuddyChatList();
        PopupManager::GetInst()->OnOffWaitCircle(true);
        return;
    }
    if (UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY) {
        if (const auto chat = ifOpen<Panel_Buddy>() ? ifOpen<Panel_BuddyChat>() : nullptr)
            chat->Rebuild_BuddyChatList();
        if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->FamilyCount_OnOff();
    }
    changed.emit();
}

void BuddyManager::Receive_BuddyChat(const SC_RST_BUDDY_CHAT& record) {
    // Stored first, so the badges and windows refreshed below already count the line.
    Add_BuddyChatList(std::vector{record.Message_});
    const BuddyInfo* sender = Get_BuddyInfoData(record.Message_.FromBuddyIndex_);
    if (!sender || record.Message_.FromBuddyIndex_ == 0) return;
    // Shown as written: the bubble reads no markup.
    const std::string line = fmt::format("{}\n{}", sender->BuddyData_.UserName_, record.Message_.Message_);
    if (UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY) {
        if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->FamilyCount_OnOff();
        // The open buddy window shows the line; elsewhere in the lobby a sound tells of it.
        if (const auto window = ifOpen<Panel_Buddy>()) {
            window->Refesh_BuddyInfo();
            if (const auto chat = ifOpen<Panel_BuddyChat>()) chat->AddChat(record.Message_);
        } else {
            playSound(SOUND_NUMBER::BUDDY_NOTIFY);
        }
    } else if (atCardTable()) {
        playSound(SOUND_NUMBER::BUDDY_NOTIFY);
        if (const auto table = openTable<CardTable>()) table->BuddyChat(line);
    }
    changed.emit();
}

}  // namespace zelk
