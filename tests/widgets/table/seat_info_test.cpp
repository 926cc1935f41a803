/*
 * Checks a player's seat at the table: chips, picture, level, timer, speech bubble and buttons.
 * The fixture lays out two seats, the player's own and another, and fills both with TakeSeat
 * before each test. What a seat asks of the table is recorded by FakeTable in calls and muted, and
 * the sounds it plays are collected in sounds. The tests feed a seat values and then read the
 * labels and sprites by name from the layout.
 */
#include "widgets/table/seat_info.h"

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "foundation/const_values.h"
#include "foundation/enums/game_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "net/web/qv_download_texture.h"
#include "support/fake_table.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SeatWidget : public WithFoundation {
protected:
    SeatWidget() {
        // The client type decides how amounts are written, so it is set before the seats show
        // their first chips.
        ConstValues::SetClientType(toInt(CLIENT_TYPE::KOREAN));
        SoundManager::Instance().played.connect(table, [this](SOUND_NUMBER sound) { sounds.push_back(sound); });
        other.TakeSeat(SeatRecord{});
        own.TakeSeat(SeatRecord{.SeatIndex_ = FakeTable::kOwnSeat});
    }

    std::string chips() const { return view.find<ui::Label>("Other/Label_Chip_")->text(); }
    bool shown(std::string_view name) const { return view.node(name).activeInHierarchy(); }
    const ui::Sprite& sprite(std::string_view name) const { return *view.find<ui::Sprite>(name); }
    void step(int frames) {
        for (int frame = 0; frame < frames; ++frame) world.step();
    }

    FakeTable& table = scenes().root().add<FakeTable>();
    ui::Layout view = ui::Layout::parse(scenes().root(), R"(<layout>
        <table-seat name="Own" own="true" change-table="true" pos="0 -300"/>
        <table-seat name="Other" pos="-500 0">
          <tween name="Entrance" property="position" from="-1200 0" duration="0.25"/>
        </table-seat></layout>)");
    SeatInfo& own = view.node("Own").add<SeatInfo>();
    SeatInfo& other = view.node("Other").add<SeatInfo>();
    std::vector<SOUND_NUMBER> sounds;
};

TEST_F(SeatWidget, ARiseIsCountedUpAndAFallShownAtOnce) {
    EXPECT_EQ(chips(), "1,000");
    other.SetMoney(2000);
    // The rise of 1000 is made in 40 parts of 25. The first is shown at once, 38 frames bring it
    // to 1,975 and one more ends it.
    EXPECT_EQ(chips(), "1,025");
    step(38);
    EXPECT_EQ(chips(), "1,975");
    step(1);
    EXPECT_EQ(chips(), "2,000");

    other.SetMoney(2039);
    // A fortieth of 39 is nothing in whole numbers, so the count moves by at least 1.
    EXPECT_EQ(chips(), "2,001");
    other.SetMoney(5);
    EXPECT_EQ(chips(), "5");

    other.LeaveSeat();
    ConstValues::SetClientType(toInt(CLIENT_TYPE::ASIA));
    // On an empty seat even a rise is shown at once. This client writes thousands, cut off and not
    // rounded: 12,345,678 becomes 12,345K.
    other.SetMoney(12'345'678);
    EXPECT_EQ(chips(), "$ 12,345K");
}

TEST_F(SeatWidget, TheLastAmountWinsOverACountThatIsStillRunning) {
    // Both amounts lie below the running count, so they are shown at once and must stay. The least
    // int64 is so far below it that their difference does not fit in 64 bits.
    for (const int64_t last : {int64_t{3000}, std::numeric_limits<int64_t>::min()}) {
        other.SetMoney(0);
        other.SetMoney(std::numeric_limits<int64_t>::max());
        step(3);
        other.SetMoney(last);
        const std::string atOnce = chips();
        step(60);
        EXPECT_EQ(chips(), atOnce);
    }
}

TEST_F(SeatWidget, PictureAndFlagFallBackWhenTheirNumberNamesNone) {
    // A number less 21 names the picture, held between 0 and 21: 20 still gives 00 and 43 still
    // gives 21. Zero stands apart and gives the default.
    const std::pair<uint8_t, const char*> pictures[] = {
        {21, "Avata_00"}, {20, "Avata_00"}, {42, "Avata_21"}, {43, "Avata_21"}, {0, "Avata_Default"},
    };
    for (const auto& [number, name] : pictures) {
        other.TakeSeat(SeatRecord{.UploadPic_ = number});
        EXPECT_EQ(sprite("Other/SP_Avatar_").sprite(), name);
    }
    // Number 1 means an uploaded photo, whose address is made from the folder and the user's id.
    // It takes the place of the drawn picture.
    other.TakeSeat(SeatRecord{.UploadPic_ = 1, .FolderName_ = 7, .UserID_ = "mina"});
    EXPECT_THAT(view.find<QvDownLoadTexture>("Other/UserPic_")->url, testing::EndsWith("/UploadUserPhotos/7/mina.png"));
    EXPECT_TRUE(shown("Other/UserPic_") && !shown("Other/SP_Avatar_"));

    const ui::Sprite& flag = sprite("Other/Sprite_Nation_");
    for (int nation = 0; nation <= 255; ++nation) {
        other.RefreshNationCode(nation);
        // Whatever the code, the chosen flag must exist in the sprite's own set. The last one,
        // 255, ends on the fallback.
        EXPECT_TRUE(flag.has(flag.sprite())) << nation;
    }
    EXPECT_EQ(flag.sprite(), "AAA");
}

TEST_F(SeatWidget, AnEmblemReplacesTheLevelAboveAHundred) {
    const Ref<ui::Label> level = view.find<ui::Label>("Other/Label_Level_");
    // 100 is the last level written as a number. Above it the text is emptied and an icon shown,
    // and 255 is brought down to icon 110.
    other.RefreshLevel(100);
    EXPECT_EQ(level->text(), "100");
    EXPECT_EQ(level->color(), Color::bytes(255, 120, 0));
    EXPECT_TRUE(shown("Other/Level_100_") && shown("Other/Level_Bg_"));
    EXPECT_FALSE(shown("Other/Sprite_Level_Icon"));

    other.RefreshLevel(255);
    EXPECT_EQ(level->text(), "");
    EXPECT_FALSE(shown("Other/Level_Bg_"));
    EXPECT_TRUE(shown("Other/Sprite_Level_Icon"));
    EXPECT_EQ(sprite("Other/Sprite_Level_Icon").sprite(), "level_icon_110");
}

TEST_F(SeatWidget, OnlyTheOwnTimerWarnsAndPutsTheControlsAway) {
    UserInfoManager::Instance().Set_GAME_TYPE(GAME_TYPE::BLACKJACK);
    const ui::Sprite& ring = sprite("Own/Sprite_Timer_");
    own.StartTimer(10);
    other.StartTimer(10);
    world.run(4.9);
    // The ring fills with the time gone: 4.9 of 10 seconds give 0.49.
    EXPECT_NEAR(ring.fillAmount(), 0.49, 0.01);
    EXPECT_EQ(ring.color().r, 0);
    EXPECT_THAT(sounds, IsEmpty());
    world.run(1.2);
    EXPECT_EQ(ring.color(), Color::bytes(255, 0, 0, 143));
    world.run(4);
    EXPECT_EQ(ring.fillAmount(), 0);
    // Both timers have run out, yet there is one warning and one call to the table, both from the
    // own seat.
    EXPECT_THAT(sounds, ElementsAre(SOUND_NUMBER::WARN_BET_TIME));
    EXPECT_THAT(table.calls, ElementsAre("controls away"));

    UserInfoManager::Instance().Set_GAME_TYPE(GAME_TYPE::BACCARAT);
    own.StartTimer(10);
    EXPECT_EQ(ring.color().r, 0);
    world.run(9);
    // The size is still 1 from the first game, so nine seconds of this one have added no warning.
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(SeatWidget, ASeatEntersAgainFromItsStartAndWithoutTheLastPlayersMarks) {
    other.SetFire_Mark(std::array<uint8_t, 10>{0, 1, 1});
    EXPECT_TRUE(shown("Other/Sprite_Fire_"));
    EXPECT_EQ(sprite("Other/Sprite_Fire_").color(), Color::bytes(0, 255, 244));
    other.Show_Chat("bye");
    step(5);
    other.LeaveSeat();
    other.TakeSeat(SeatRecord{});
    // The entrance starts again at its first position, and its quarter of a second is over before
    // the next look.
    EXPECT_EQ(other.node().position().x, -1200);
    world.run(0.3);
    EXPECT_EQ(other.node().position().x, -500);
    EXPECT_FALSE(shown("Other/Sprite_Fire_"));
    EXPECT_FALSE(shown("Other/QvSpeechBubble_"));
}

TEST_F(SeatWidget, TapsMuteAPlayerAndAskAboutThem) {
    tap("Sprite_Chat_");
    EXPECT_TRUE(table.muted[0]);
    EXPECT_EQ(sprite("Sprite_Chat_").sprite(), "Icon_Notice_X");
    tap("Other/AvataBox_");
    // The list holds this one entry, so muting has asked the table for no information.
    EXPECT_THAT(table.calls, ElementsAre("info 0"));
}

TEST_F(SeatWidget, TheBubbleShowsOneThingAtATimeForThreeSeconds) {
    other.Show_Emoticon(1, 10);
    // Set 1 has nothing to show for number 10, so no bubble opens, while set 2 has a word and a
    // sound for it.
    EXPECT_FALSE(shown("Other/QvSpeechBubble_"));
    other.Show_Emoticon(2, 10);
    EXPECT_THAT(sounds, ElementsAre(SOUND_NUMBER::KID_OH_YES3));
    EXPECT_TRUE(sees(tr(STRING_NUMBER::WORD_EMOTICON_ABC_10)));

    other.Show_Chat("[FF0000]hello");
    EXPECT_FALSE(shown("Other/Sprite_Emoticon_ABC_"));
    world.run(2.6);
    // A player's line is shown as typed: the colour code stays part of the text and is not
    // applied.
    EXPECT_TRUE(sees("[FF0000]hello"));
    EXPECT_FALSE(sees("hello"));
}

TEST_F(SeatWidget, ANewLineRestartsTheBubblesTimeAndALineCutsAnEmoticonsPopShort) {
    other.Show_Chat("first");
    world.run(1);
    other.Show_Chat("second");
    // This is 3.9 seconds after the first line, whose own time would have closed the bubble at 3.
    world.run(2.9);
    EXPECT_TRUE(shown("Other/QvSpeechBubble_")) << "three seconds from its own arrival";
    EXPECT_EQ(view.find<ui::Label>("Other/Label_Label_")->text(), "second");
    world.run(0.2);
    EXPECT_FALSE(shown("Other/QvSpeechBubble_"));

    other.Show_Emoticon(1, 7);
    EXPECT_TRUE(shown("Other/Sprite_Emoticon_"));
    world.run(0.02);
    // The line arrives while the emoticon is still growing. The rest of that movement must not
    // bring the picture back over the text.
    other.Show_Chat("after");
    world.run(0.3);
    EXPECT_FALSE(shown("Other/Sprite_Emoticon_"));
    EXPECT_TRUE(shown("Other/Label_Label_"));
    other.Show_Emoticon(1, 7);
    world.run(0.3);
    EXPECT_FLOAT_EQ(view.node("Other/Sprite_Emoticon_").scale().x, 1) << "a picture settles at its own size";
    other.Show_Emoticon(2, 7);
    world.run(0.3);
    EXPECT_FLOAT_EQ(view.node("Other/Sprite_Emoticon_ABC_").scale().x, 1.5f) << "a word at one and a half";
}

// The first three cases each lack one condition: the server's leave, the entry amount of 1000 by a
// single chip, or a player who is not in a game. The last meets them all.
TEST_F(SeatWidget, ChangingTablesNeedsTheServersLeaveTheEntryAmountAndAnIdlePlayer) {
    const struct {
        bool allowed;
        int64_t chips;
        bool playing;
        bool offered;
    } cases[] = {
        {false, 1000, false, false}, {true, 999, false, false}, {true, 1000, true, false}, {true, 1000, false, true}};
    for (const auto& [allowed, chips, playing, offered] : cases) {
        UserInfoManager::Instance().IsAble_TableChange.fill(allowed);
        UserInfoManager::Instance().Chip_ = chips;
        table.playing = playing;
        // The button follows these values with a delay, so the seat is given time to look again.
        world.run(0.6);
        EXPECT_EQ(shown("Button_ChangeTable_"), offered);
    }
    tap("Button_ChangeTable_");
    table.playing = true;
    // Called directly while a game is on, whatever the button shows. The handler checks for
    // itself, so the table hears of one change and not two.
    own.OnBTN_ChangeTable();
    EXPECT_THAT(table.calls, ElementsAre("change"));
}

}  // namespace
}  // namespace zelk::test
