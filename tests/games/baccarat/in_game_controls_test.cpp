/*
 * Plays the baccarat betting controls against a recording host, through taps and direct calls, and
 * reads the outcome from the scene nodes and the play model. The fixture puts a room into
 * RoomInfoManager before it sets up the chips, because the buttons take their values from that
 * room. Time passes only when the world is run, so a test can stop in the middle of a movement.
 */
#include "games/baccarat/view/in_game_controls.h"

#include "engine/core/scenes.h"
#include "foundation/const_values.h"
#include "foundation/foundation_fixture.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "games/baccarat/model/play_manager.h"
#include "games/baccarat/recording_host.h"
#include "lobby/model/room_info_manager.h"

namespace zelk {
namespace {

class BaccaratControls : public test::WithFoundation {
protected:
    void SetUp() override {
        TABLE_INFO room;
        // The zero leaves its button unused, and the last two values lie on either side of the
        // fifty million from which a chip is drawn larger.
        room.BetChipValues_ = {1'000, 0, 25'000, 49'999'999, 50'000'000};
        room.MaxBets_[toInt(BET_AREA::BA_PLAYER)] = 900'000;
        RoomInfoManager::Instance().AddRoomInfo_BC(room);
        controls.SetChipSprite();
        controls.SavePos();
        world.run(0.5);
    }

    // These are initialised in the order written: play refers into host, and view is built on the
    // node of controls.
    test::RecordingHost& host = engine::scenes().root().createChild().add<test::RecordingHost>();
    PlayManager& play = host.play();
    InGameControls& controls = engine::scenes().root().createChild().add<InGameControls>();
    ui::Layout view{controls.node()};
};

TEST_F(BaccaratControls, TheWalletShowsTheRoomsChipsWithTheThirdChosen) {
    EXPECT_EQ(play.SelectChips_, 25'000);
    EXPECT_TRUE(view.find<ui::Sprite>("BTN_Chip_0")->sprite().ends_with("Chip_1K"));
    EXPECT_FALSE(view.node("BTN_Chip_1").activeSelf());
    EXPECT_EQ(view.find<ui::Label>("BTN_Chip_2")->text(), "25K") << "no chip has that face";
    EXPECT_FLOAT_EQ(view.node("BTN_Chip_3").scale().x, 1);
    EXPECT_FLOAT_EQ(view.node("BTN_Chip_4").scale().x, 1.2f);
}

TEST_F(BaccaratControls, ChoosingAChipPutsTheLastOneBackEvenInMidFlight) {
    const Node& large = view.node("BTN_Chip_4");
    const Vec3 place = large.position();
    tap("BTN_Chip_4");
    // This tap is posted with no run in between, so the first chip may still be moving when the
    // second is chosen. It must return to its saved place and to its own scale of 1.2, not to 1.
    display.input().postTap(ui::screenPosition(view.node("BTN_Chip_5")));
    world.run(0.5);
    EXPECT_EQ(large.position(), place);
    EXPECT_FLOAT_EQ(large.scale().x, 1.2f);
    // The sixth button is not among the room's five values: it stands for the 900,000 maximum on
    // Player.
    EXPECT_EQ(play.SelectChips_, 900'000);

    int sounds = 0;
    SoundManager::Instance().played.connect(&controls, [&sounds](SOUND_NUMBER) { ++sounds; });
    const Vec3 lifted = view.node("BTN_Chip_5").position();
    // Tapping the chip already chosen must change nothing: it is not lifted a second time and
    // makes no sound.
    tap("BTN_Chip_5");
    world.run(0.5);
    EXPECT_EQ(view.node("BTN_Chip_5").position(), lifted);
    EXPECT_EQ(sounds, 0);
}

TEST_F(BaccaratControls, TheSwapButtonFollowsTheBackedSide) {
    // Amounts start with Player, then Banker. The third row backs neither, so there is no side to
    // swap and the flip left by the second row must be undone. The last row repeats the first bet
    // outside betting time.
    const struct {
        TABLE_STATE state;
        AreaAmounts bets;
        bool shown;
        bool flipped;
    } cases[] = {
        {TABLE_STATE::TS_BETTING, {1000}, true, false},
        {TABLE_STATE::TS_BETTING, {0, 1000}, true, true},
        {TABLE_STATE::TS_BETTING, {0, 0, 1000}, false, false},
        {TABLE_STATE::TS_RESULT, {1000}, false, false},
    };
    const auto swap = view.find<ui::Sprite>("Button_Swap_");
    for (const auto& expected : cases) {
        play.TABLE_STATE_ = expected.state;
        play.SetBetChip(play.SeatIndex_, expected.bets);
        controls.ShowHide_SwapBet();
        EXPECT_EQ(swap->node().activeSelf(), expected.shown);
        EXPECT_EQ(swap->flipY(), expected.flipped);
    }
}

TEST_F(BaccaratControls, TheUpperBarCountsAsShownOnlyAtRest) {
    controls.ShowHIdeUIUpper(false, 0.7f);
    world.run(1);
    controls.ShowHIdeUIUpper(true, 0.7f);
    world.run(0.5);
    // Half a second into a movement of 0.7 the bar does not count as shown; at 0.8 it has arrived.
    EXPECT_FALSE(controls.isUpperShown());
    world.run(0.3);
    EXPECT_TRUE(controls.isUpperShown());
}

TEST_F(BaccaratControls, OnlyTheKoreanEditionsShowTheNetResult) {
    const auto label = view.find<ui::Label>("Label_Rvenue_Text_");
    ConstValues::SetClientType(toInt(CLIENT_TYPE::KOREAN));
    controls.SetRvenue(-1500);
    EXPECT_EQ(label->text(), "[FF0000]-1,500[-]");
    // Zero takes the colour of a gain, not of a loss.
    controls.SetRvenue(0);
    EXPECT_EQ(label->text(), "[00FF00]0[-]");
    EXPECT_TRUE(label->node().activeInHierarchy());

    ConstValues::SetClientType(toInt(CLIENT_TYPE::ASIA));
    controls.SetRvenue(0);
    EXPECT_FALSE(label->node().activeInHierarchy());
}

TEST_F(BaccaratControls, TheWayOfOpeningCannotChangeWhileCardsAreOut) {
    // While a card is being squeezed, the tap is answered with a popup.
    play.TABLE_STATE_ = TABLE_STATE::TS_SQUEEZE_PLAYER;
    tap("Button_ChangeOpen_");
    world.run(0.3);
    EXPECT_TRUE(PopupManager::GetInst()->IsShowPopup());
}

}  // namespace
}  // namespace zelk
