// Losing the connection in the whole game. The pump's own rules are in connection_test.cpp.

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "journeys/baccarat_game.h"
#include "net/login_request_list.h"

namespace zelk::test {
namespace {

void dropAndReconnect(Journey& game) {
    const std::string account = UserInfoManager::Instance().UserID_;
    game.server().dropConnections();
    game.expect(tr(STRING_NUMBER::CUT_CONNECTION_WILLL_TRY), 16);
    game.tap("BTN_OK");
    game.wait(5);
    EXPECT_EQ(game.server().session().account().id, account);
    EXPECT_TRUE(LoginRequestList::Instance().empty());
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
}

TEST(Reconnect, InTheLobbyThePlayerCarriesOn) {
    Journey game;
    game.reachLobby();
    dropAndReconnect(game);
    EXPECT_EQ(scenes().current(), "Lobby");
}

TEST(Reconnect, ASeatThatWasLostLeadsToTheLobbyAndANewTable) {
    BaccaratGame game({});
    game.bet("Player");
    dropAndReconnect(game);
    EXPECT_EQ(scenes().current(), "Lobby");
    EXPECT_EQ(UserInfoManager::Instance().Chip_, game.serverChips());

    game.sitDown({});
    game.bet("Player");
    game.deal(kBankerSevenToSix);
}

}  // namespace
}  // namespace zelk::test
