/*
 * Carries a chosen table through to the server request, with the money check and the messages that
 * may stop it. The navigation manager shows its block, waits, and then runs the send function it
 * was handed. Callers do their checks first, as nothing is checked again after the wait.
 */
#include "lobby/tables/table_entry.h"

#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/navi_manager_manager.h"
#include "lobby/protocol/enter_table.h"
#include "lobby/tables/room_catalog.h"

namespace zelk {
namespace {

constexpr float kDoorSeconds = 0.5f;

// The function is taken by value, so the coroutine owns it through the wait.
Routine EM_SendLater(std::function<void()> send) {
    co_await seconds(kDoorSeconds);
    send();
}

}  // namespace

void EnterRequest::send() const {
    SendFunctions::Enter_Table_New(game, multiType, roomType, tableIndex, option1, option2, 0);
}

void enterBehindDoor(std::function<void()> send) {
    const auto navigation = NaviManagerManager::GetInst();
    navigation->ShowBlock();
    navigation->startRoutine(EM_SendLater(std::move(send)));
}

void enterBehindDoor(const EnterRequest& request) {
    // The request is copied into the lambda, because the caller's may be a temporary.
    enterBehindDoor([request] { request.send(); });
}

bool isDoorShowing() {
    return NaviManagerManager::GetInst()->isDoorShowing();
}

bool checkMoney(GAME_TYPE game, int roomType, bool nameTheMoney) {
    const std::optional<RoomSummary> room = findRoom(game, roomType);
    // A room that is not found is reported as full, not as a lack of money.
    if (!room) {
        showRoomIsFull();
        return false;
    }
    if (balanceFor(game) >= room->minimum) return true;

    const std::string amount = ConstFunctions::GetStringWith3Dot(room->minimum);
    showNeedMore(nameTheMoney ? amount + " " + moneyWord(game) : amount);
    return false;
}

void showNeedMore(const std::string& amount) {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::SHOP, tr(STRING_NUMBER::NEED_MORE_CHIP, amount), [] {
        if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->GoShopCallbak();
    });
}

void showRoomIsFull() {
    tell(STRING_NUMBER::ROOM_IS_FULL);
}

}  // namespace zelk
