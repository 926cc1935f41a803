// The buttons whose feature is not built yet must say so. Whoever builds one takes it off these lists.

#include <gtest/gtest.h>

#include "foundation/strings/string_manager.h"
#include "harness/journey.h"

namespace zelk::test {
namespace {

using Taps = std::initializer_list<std::string_view>;

void expectToastAfter(Journey& game, Taps taps) {
    constexpr double kAnswerSeconds = 2;
    const std::string toast = tr("NOT_AVAILABLE_YET");
    ASSERT_FALSE(game.sees(toast)) << "before " << *std::rbegin(taps);
    for (const std::string_view target : taps) game.tap(target);
    ASSERT_NO_THROW(game.expect(toast, kAnswerSeconds)) << "after " << *std::rbegin(taps);
    game.expectGone(toast);
}

TEST(Unbuilt, TheLobbysButtonsSaySo) {
    Journey game;
    game.reachLobby();
    for (const auto* button : {"BTN_Goal", "BTN_EventWebView", "BTN_RandomBox_"}) {
        expectToastAfter(game, {button});
    }
}

TEST(Unbuilt, TheEntriesOfTheWalletSaySo) {
    Journey game;
    game.reachLobby();
    for (const auto* shortcut : {"Go_Daily", "Go_Quest", "Go_CollectionMission"}) {
        expectToastAfter(game, {"Plate_Chip", shortcut});
    }
}

}  // namespace
}  // namespace zelk::test
