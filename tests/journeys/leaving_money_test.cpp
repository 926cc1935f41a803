/*
 * Plays one round at a table, walks out to the lobby and checks that the top bar's figures run
 * straight from the old balance to the new. An Outing picks the table and the result, which
 * playARound forces with prepared cards. A TopBarWatch then hooks into the journey's per-frame
 * callback and notes each change of the labels, so the test judges the whole run of figures. It
 * has to be in place before the exit is tapped, or it would miss the start of the walk back.
 */
#include <gmock/gmock.h>

#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "journeys/baccarat_game.h"
#include "journeys/blackjack_game.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/navi_manager_manager.h"
#include "ui/inspect.h"
#include "widgets/money/money_anim_fly.h"
#include "widgets/money/panel_money_anim.h"

namespace zelk::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

UserInfoManager& leaverUser() {
    return UserInfoManager::Instance();
}

// The figure of a money label, which may read "$ 1,000" or "-1".
std::optional<int64_t> amountIn(const Node& label) {
    std::string digits;
    for (const char c : ui::shownText(label)) {
        // isdigit is undefined for a negative char, which a byte of non-ASCII text can be, hence
        // the cast. Commas, blanks and currency signs drop out, so "$ 1,000" gives 1000.
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') digits += c;
    }
    if (digits.empty()) return std::nullopt;
    return std::stoll(digits);
}

// Reads the lobby's top bar on every frame: the chips on the bar and on the counter that the flight lands on, the
// point currency, and how many times icons set off.
class TopBarWatch {
public:
    explicit TopBarWatch(Journey& game) : game_(game) {
        // The callback holds this, so the watch must go before the journey does; its destructor
        // takes the callback out again.
        game_.afterEachFrame = [this] { look(); };
    }
    ~TopBarWatch() { game_.afterEachFrame = {}; }

    std::vector<int64_t> chips;
    std::vector<int64_t> points;
    int flights = 0;

private:
    void look() {
        if (!LobbyEventReceiver::IsLoaded()) return;
        const Node& lobby = LobbyEventReceiver::GetInst()->node();
        const Node& panel = sharedWindow<Panel_MoneyAnim>().node();
        note(chips, lobby.find("UserInfo_/Label_Money"));
        if (const Ref<Node> counter = panel.find("TR_RTime_Info_Chip"); counter->activeInHierarchy())
            note(chips, counter->find("Label_Chip_"));
        note(points, lobby.find("UserInfo_/Label_ZelkPoint"));
        const bool flying = !panel.allInChildren<MoneyAnim_Fly>().empty();
        // Counts the frame on which icons first appear: a flight of fifty frames is one, and
        // another counts after a frame without icons.
        if (flying && !flying_) ++flights;
        flying_ = flying;
    }

    // Passes over absent, hidden and numberless labels and a figure equal to the last one noted.
    // Readings of 5000, 5000, 5400, 5000 become 5000, 5400, 5000, so a step back still fails the
    // order check.
    static void note(std::vector<int64_t>& seen, const Ref<Node>& label) {
        if (!label || !label->activeInHierarchy()) return;
        const std::optional<int64_t> amount = amountIn(*label);
        if (amount && (seen.empty() || seen.back() != *amount)) seen.push_back(*amount);
    }

    Journey& game_;
    bool flying_ = false;
};

// The values index kNames in nameOf, so both must keep the same order.
enum class Table { Baccarat, SharedBlackjack, SoloBlackjack };
struct Outing {
    Table table;
    bool wins;
};

// Plays one round at the table from the lobby, a win of 950 or 1,000 or a loss of 1,000.
void playARound(Journey& game, const Outing& outing) {
    if (outing.table == Table::Baccarat) {
        using enum TABLE_STATE;
        const auto reach = [&](TABLE_STATE state) {
            game.waitUntil([state] { return BaccaratGame::play().TABLE_STATE_ == state; }, "the table state", 120);
        };
        game.enterTable(GAME_TYPE::BACCARAT);
        game.waitUntil([] { return openTable<InGameManager>() && BaccaratGame::play().InGameFinishedSync_; },
                       "the table");
        reach(TS_BETTING);
        if (BaccaratGame::play().SelectChips_ != 1'000) game.tap("BTN_Chip_0");
        game.tap(fmt::format("{}/Place_2/Area_{}",
                             BaccaratGame::play().Super6_ ? "Root_BetAreaSuper6_" : "Root_BetArea_",
                             outing.wins ? "Banker" : "Player"));
        // Stacked before Deal is tapped, so that the round draws these cards. A Banker win on
        // 1,000 pays 950, 5 percent being kept as commission.
        auto& shoe = practice::Tables<practice::BaccaratTable>::of(game.server().session())->shoe();
        for (uint8_t shape = 0; const uint8_t number : kBankerSevenToSix)
            shoe.stack(std::array{PlayingCard{static_cast<uint8_t>(shape++ % 3), number}});
        game.tap("BTN_Deal");
        // The state was TS_BETTING before the deal, so without this wait the next one could end at
        // once, with the round unplayed.
        reach(TS_RESULT);
        reach(TS_BETTING);
        game.wait(1);
        return;
    }
    game.enterTable(outing.table == Table::SoloBlackjack ? GAME_TYPE::BLACKJACK_SOLO : GAME_TYPE::BLACKJACK,
                    Company::Others, 1);
    BlackjackGame::reach(game, TABLE_STATE_BJ::BETTING);
    BlackjackGame::bet(game);
    // The player stands on 20 against the dealer's 18 to win, or on 17 to lose.
    BlackjackGame::deal(game, {{BlackjackGame::kMiddle, outing.wins ? "Ts Td" : "Ts 7d"}}, "Th 8c");
    BlackjackGame::act(game, "BTN_Stand");
    BlackjackGame::reach(game, TABLE_STATE_BJ::RESULT);
    BlackjackGame::reach(game, TABLE_STATE_BJ::BETTING);
    game.wait(1);
}

void PrintTo(const Outing& outing, std::ostream* out) {
    *out << (outing.wins ? "a win" : "a loss") << " at table " << static_cast<int>(outing.table);
}

class LeavingATable : public testing::TestWithParam<Outing> {};

TEST_P(LeavingATable, TheTopBarCountsOnlyFromTheOldBalanceToTheNew) {
    Journey game;
    game.reachLobby();
    const int64_t before = leaverUser().Chip_;
    const int64_t points = leaverUser().ZelkPoint_;
    playARound(game, GetParam());

    TopBarWatch watch(game);
    game.tap("BTN_Exit");
    game.tap("BTN_Lobby");
    game.reachLobby();
    game.wait(6);

    const int64_t after = game.server().session().account().chips;
    ASSERT_EQ(after - before, GetParam().wins ? (GetParam().table == Table::Baccarat ? 950 : 1'000) : -1'000);
    ASSERT_FALSE(watch.chips.empty());
    EXPECT_EQ(watch.chips.front(), before);
    EXPECT_EQ(watch.chips.back(), after);
    EXPECT_THAT(watch.chips, Each(AllOf(Ge(std::min(before, after)), Le(std::max(before, after)))));
    // Together with the range above, this rules out an overshoot and a jump back. Either direction
    // passes here, as front and back have already fixed which end is which.
    EXPECT_TRUE(std::ranges::is_sorted(watch.chips) || std::ranges::is_sorted(watch.chips, std::greater{}));
    // A single noted value means that the point figure did not change on the way.
    EXPECT_THAT(watch.points, testing::ElementsAre(points));
    EXPECT_EQ(watch.flights, GetParam().wins ? 1 : 0);
    EXPECT_EQ(leaverUser().REM_Chip_, after);
}

std::string nameOf(const testing::TestParamInfo<Outing>& info) {
    constexpr std::array kNames{"Baccarat", "SharedBlackjack", "SoloBlackjack"};
    return std::string(kNames.at(static_cast<size_t>(info.param.table))) + (info.param.wins ? "Won" : "Lost");
}

INSTANTIATE_TEST_SUITE_P(Journey, LeavingATable,
                         testing::Values(Outing{Table::Baccarat, true}, Outing{Table::Baccarat, false},
                                         Outing{Table::SharedBlackjack, true}, Outing{Table::SharedBlackjack, false},
                                         Outing{Table::SoloBlackjack, true}, Outing{Table::SoloBlackjack, false}),
                         nameOf);

}  // namespace
}  // namespace zelk::test
