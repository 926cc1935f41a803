/*
 * Plays the result panel for made-up games and checks its total, colour, sounds and the timing of
 * its stamps. A test hands bets, wins and both scores to the host's model, then starts the panel's
 * Show routine, which advances as the world runs. Sounds are collected from SoundManager's signal
 * in the order they are played.
 */
#include "games/baccarat/view/panel_result.h"

#include "engine/core/scenes.h"
#include "foundation/foundation_fixture.h"
#include "foundation/sounds/sound_manager.h"
#include "games/baccarat/model/play_manager.h"
#include "games/baccarat/recording_host.h"

namespace zelk {
namespace {

using enum SOUND_NUMBER;

class BaccaratResult : public test::WithFoundation {
protected:
    struct Game {
        AreaAmounts bets;
        AreaAmounts wins;
        int player;
        int banker;
    };

    void SetUp() override {
        SoundManager::Instance().played.connect(&panel, [this](SOUND_NUMBER sound) { sounds.push_back(sound); });
    }

    void show(const Game& game) {
        PlayManager& play = host.play();
        play.SetBetChip(play.SeatIndex_, game.bets);
        play.SetGetChip(play.SeatIndex_, game.wins);
        play.Player_Number_ = game.player;
        play.Banker_Number_ = game.banker;
        // Cleared before the routine starts, so that the list holds this showing's sounds and none
        // from the one before.
        sounds.clear();
        engine::startRoutine(panel, panel.Show());
    }

    ui::Label& label(std::string_view name) const { return *view.find<ui::Label>(name); }

    test::RecordingHost& host = engine::scenes().root().createChild().add<test::RecordingHost>();
    Panel_Result& panel = engine::scenes().root().createChild().add<Panel_Result>();
    ui::Layout view{panel.node()};
    std::vector<SOUND_NUMBER> sounds;
};

TEST_F(BaccaratResult, ShowsTheTotalWithTheVoiceOfTheBackedSide) {
    // An area that paid counts with its full payout, and one that paid nothing takes off its
    // stake: 200 won on Player less 1,000 lost elsewhere is -800, not the net -900. That row has
    // no voice, as the backed Player side did win. With no bets at all, the zero takes the colour
    // of a loss.
    const struct {
        Game game;
        std::string_view total;
        std::string_view colour;
        std::vector<SOUND_NUMBER> sounds;
    } cases[] = {
        {{{0, 1000}, {0, 1950}, 6, 7}, "1,950", "#FFA800", {MONEY_COUNT, ACCLAMATION, CLAP_HAND}},
        {{{1000}, {2000}, 9, 2}, "2,000", "#FFA800", {MONEY_COUNT, CLAP_HAND}},
        {{{1000}, {}, 7, 8}, "-1,000", "#FE6464", {MAN_ANGRY2}},
        {{{100, 0, 1000}, {200}, 5, 4}, "-800", "#FE6464", {}},
        {{{}, {}, 7, 8}, "0", "#FE6464", {}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.total);
        show(expected.game);
        world.run(3);
        EXPECT_EQ(label("Label_Total_Get_").text(), expected.total);
        EXPECT_EQ(label("Label_Total_Get_").color(), ui::color(expected.colour));
        EXPECT_EQ(sounds, expected.sounds);
    }
}

TEST_F(BaccaratResult, StampsPairsBeforeTheTieAndThenCountsUp) {
    show({{0, 0, 100, 0, 100}, {0, 0, 900, 0, 1200}, 4, 4});
    // The pair is stamped by 0.75 seconds and the tie by 1.25, with one BOOM for each.
    world.run(0.75);
    EXPECT_TRUE(view.node("Sprite_PP_").activeSelf());
    EXPECT_FALSE(view.node("Sprite_Tie_").activeSelf());
    world.run(0.5);
    EXPECT_TRUE(view.node("Sprite_Tie_").activeSelf());
    EXPECT_EQ(sounds, (std::vector{BOOM, BOOM}));

    world.run(0.5);
    // Counting goes one area at a time: the pair is about halfway to its 1,200 while the tie still
    // waits at 0.
    EXPECT_NEAR(std::stoi(label("Label_PP_Get_").text()), 600, 150);
    EXPECT_EQ(label("Label_Tie_Get_").text(), "0");
}

TEST_F(BaccaratResult, FadesAwayUnlessItIsShownAgain) {
    show({{}, {}, 1, 2});
    world.run(1);
    panel.Hide();
    // Showing again straight after Hide must cancel the fade. The full second is longer than the
    // 0.6 in which an undisturbed fade ends below, so a fade still running would have switched the
    // panel off.
    show({{}, {}, 3, 4});
    world.run(1);
    EXPECT_TRUE(panel.node().activeSelf());

    panel.Hide();
    world.run(0.6);
    EXPECT_FALSE(panel.node().activeSelf());
}

}  // namespace
}  // namespace zelk
