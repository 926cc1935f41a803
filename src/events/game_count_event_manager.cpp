/*
 * Keeps the slots of the game-count event, adds finished games to them between server records, and
 * handles the reply when a ticket is opened. An info record replaces the slots together with the
 * games counted locally. An open reply goes to the waiting ticket first, then marks the slot and
 * refreshes the lobby. GameCountManager works apart from the slots: it holds totals per game type
 * and mirrors them in the preferences.
 */
#include "events/game_count_event_manager.h"

#include <fmt/format.h>

#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "net/command.h"
#include "platform/preferences.h"

namespace zelk {
namespace {

using Manager = GameCountEventManager;
using Execute_SC_RST_GAMECOUNT_EVENT_INFO = Command<SC_RST_GAMECOUNT_EVENT_INFO, &Manager::Receive_GameCountEvent_Info>;
using Execute_SC_RST_GAMECOUNT_EVENT_OPEN = Command<SC_RST_GAMECOUNT_EVENT_OPEN, &Manager::Receive_GameCountEvent_Open>;

constexpr float kWaitCircleSeconds = 60;

// Type 2 is stored as "GameCount_2"; with another format the counts already stored would no longer
// be found.
std::string keyOf(int type) {
    return fmt::format("GameCount_{0}", type);
}

bool isType(int type) {
    return type >= 0 && type < GameCountManager::kTypes;
}

}  // namespace

RouteTable gameCountEventRoutes() {
    return routesOf<Execute_SC_RST_GAMECOUNT_EVENT_INFO, Execute_SC_RST_GAMECOUNT_EVENT_OPEN>();
}

void SendFunctions::ETC_Send_GameCountEvent_Info() {
    SendPacket(CS_REQ_GAMECOUNT_EVENT_INFO{});
}

void SendFunctions::ETC_Send_GameCountEvent_Open(uint8_t SlotIndex) {
    SendPacket(CS_REQ_GAMECOUNT_EVENT_OPEN{.SlotIndex_ = SlotIndex});
}

void GameCountEventManager::refreshLobby() const {
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return;
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Check_GameCountEvent();
}

void GameCountEventManager::Receive_GameCountEvent_Info(const SC_RST_GAMECOUNT_EVENT_INFO& record) {
    SC_RST_GAMECOUNT_EVENT_INFO_ = record;
    refreshLobby();
}

void GameCountEventManager::Receive_GameCountEvent_Open(const SC_RST_GAMECOUNT_EVENT_OPEN& record) {
    // The ticket raised the circle when it asked, so it comes down for failed replies too.
    PopupManager::GetInst()->OnOffWaitCircle(false, kWaitCircleSeconds);
    // The ticket sees the reply before the slot is marked.
    if (onOpenResult_) onOpenResult_(record);
    GAMECOUNT_EVENT_DATA* slot = GetGameCountData(record.SlotIndex_);
    // A result above FAILED_REWARDED leaves the slot as it was. Within the range, a prize won now
    // or taken earlier gives REWARDED; the others give CLOSE, which AddGameCount goes on counting.
    if (slot && record.Result_ <= toInt(GAMECOUNT_EVENT_RESULT::FAILED_REWARDED)) {
        const auto result = static_cast<GAMECOUNT_EVENT_RESULT>(record.Result_);
        const bool taken =
            result == GAMECOUNT_EVENT_RESULT::SUCCEED || result == GAMECOUNT_EVENT_RESULT::FAILED_REWARDED;
        slot->Status_ = taken ? GAMECOUNT_EVENT_STATUS::REWARDED : GAMECOUNT_EVENT_STATUS::CLOSE;
    }
    refreshLobby();
}

GAMECOUNT_EVENT_DATA* GameCountEventManager::GetGameCountData(int SlotIndex) {
    auto& slots = SC_RST_GAMECOUNT_EVENT_INFO_.GameCountData_;
    if (SlotIndex < 0 || SlotIndex >= static_cast<int>(slots.size())) return nullptr;
    return &slots[static_cast<size_t>(SlotIndex)];
}

void GameCountEventManager::AddGameCount(GAME_TYPE GameType) {
    // As size_t a negative type becomes huge, so the one comparison below rejects both ends.
    const auto type = static_cast<size_t>(toInt(GameType));
    if (type >= DEFINE_VAL::GAMECOUNT_EVENT_GAME_TYPES) return;
    for (GAMECOUNT_EVENT_DATA& slot : SC_RST_GAMECOUNT_EVENT_INFO_.GameCountData_) {
        if (slot.Status_ != GAMECOUNT_EVENT_STATUS::CLOSE) continue;
        // A flag of 1 takes the game. For BLACKJACK_SOLO any other flag gives way to Blackjack's:
        // its own 0 with Blackjack at 1 still counts.
        uint8_t flag = slot.ApplyGameType_[type];
        // Blackjack alone counts where Blackjack does, unless the slot says otherwise.
        if (GameType == GAME_TYPE::BLACKJACK_SOLO && flag != 1) flag = slot.ApplyGameType_[toInt(GAME_TYPE::BLACKJACK)];
        // Stops at INT32_MAX, since signed overflow is undefined.
        if (flag == 1 && slot.GameCount_ < INT32_MAX) ++slot.GameCount_;
    }
}

bool GameCountEventManager::isSucceed() const {
    for (int slot = 0; slot < DEFINE_VAL::GAMECOUNT_EVENT_SLOT_COUNT; ++slot) {
        if (isSucceed(slot)) return true;
    }
    return false;
}

bool GameCountEventManager::isSucceed(int SlotIndex) const {
    // A slot number out of range throws here, unlike in GetGameCountData, which returns null.
    const auto& slot = SC_RST_GAMECOUNT_EVENT_INFO_.GameCountData_.at(static_cast<size_t>(SlotIndex));
    // A status past OPEN fails even with the goal reached, so a rewarded slot is not offered
    // again.
    if (toInt(slot.Status_) > toInt(GAMECOUNT_EVENT_STATUS::OPEN)) return false;
    return slot.GameCount_ >= slot.GoalCount_;
}

GAMECOUNT_EVENT_STATUS GameCountEventManager::isStatus(int SlotIndex) const {
    return SC_RST_GAMECOUNT_EVENT_INFO_.GameCountData_.at(static_cast<size_t>(SlotIndex)).Status_;
}

void GameCountManager::LoadFromPlayerPref() {
    for (int type = 0; type < kTypes; ++type)
        GameCount_[static_cast<size_t>(type)] = platform::preferences().getInt(keyOf(type));
}

void GameCountManager::SaveToPlayerPref() {
    for (int type = 0; type < kTypes; ++type)
        platform::preferences().setInt(keyOf(type), GameCount_[static_cast<size_t>(type)]);
}

// The new count is written to the preferences at once, so it survives without a call to
// SaveToPlayerPref.
int32_t GameCountManager::Add_GameCount(int type) {
    if (!isType(type)) return 0;
    int32_t& count = GameCount_[static_cast<size_t>(type)];
    if (count < INT32_MAX) ++count;
    platform::preferences().setInt(keyOf(type), count);
    return count;
}

int32_t GameCountManager::Get_GameCount(int type) {
    return isType(type) ? GameCount_[static_cast<size_t>(type)] : 0;
}

// Clears the counts in memory only; the stored ones stay until SaveToPlayerPref or the next game
// of their type overwrites them.
void GameCountManager::Init() {
    GameCount_.fill(0);
}

}  // namespace zelk
