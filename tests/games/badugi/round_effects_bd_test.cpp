#include "games/badugi/view/round_effects_bd.h"

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "foundation/foundation_fixture.h"
#include "foundation/sounds/sound_manager.h"
#include "games/badugi/view/seat_info_bd.h"
#include "support/playing_cards.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

class BadugiRoundViews : public WithFoundation {
protected:
    BadugiRoundViews() {
        SoundManager::Instance().played.connect(&root, [this](SOUND_NUMBER id) { heard.push_back(id); });
    }

    int heardOf(SOUND_NUMBER id) const { return static_cast<int>(std::ranges::count(heard, id)); }

    TimeBar_BD& bar() {
        Node& node = root.createChild("TimeBar");
        sprite = node.createChild("Sprite_Timer_").add<ui::Sprite>();
        TimeBar_BD& timer = node.add<TimeBar_BD>();
        timer.bindBar(sprite);
        return timer;
    }

    DayInfo& day() {
        std::array<Ref<Node>, DayInfo::kDays> shown{};
        std::array<Ref<Node>, DayInfo::kDays> effects{};
        for (int index = 0; index < DayInfo::kDays; ++index) {
            shown.at(index) = root.createChild();
            effects.at(index) = root.createChild();
        }
        shade = root.createChild();
        DayInfo& info = root.add<DayInfo>();
        info.bind(shown, effects, shade);
        renderers = shown;
        captions = effects;
        return info;
    }

    Node& root = scenes().root().createChild("Views");
    std::vector<SOUND_NUMBER> heard;
    Ref<ui::Sprite> sprite;
    Ref<Node> shade;
    std::array<Ref<Node>, DayInfo::kDays> renderers{};
    std::array<Ref<Node>, DayInfo::kDays> captions{};
};

// Another seat's bar turns red under its last 45 % in silence and calls back once when the time is up.
TEST_F(BadugiRoundViews, ASeatsBarRedensAtItsAlertAndCallsBackOnceAtTheEnd) {
    TimeBar_BD& timer = bar();
    int called = 0;
    timer.OnTimer(10, false, [&](Node&) { ++called; });
    world.run(5.4);
    EXPECT_FALSE(timer.isAlerting());
    EXPECT_NEAR(sprite->fillAmount(), 0.46, 0.02);
    world.run(0.2);
    EXPECT_TRUE(timer.isAlerting());
    world.run(0.6);
    EXPECT_NEAR(sprite->color().g, 0, 0.01) << "red half a second after the alert";
    world.run(4);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_TRUE(timer.node().activeSelf()) << "a bar that ran out stays until it is hidden";
    world.run(1);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(heardOf(SOUND_NUMBER::TIME_ALERT_HARDER), 0);
}

// The own bar beeps every 0.6 s from its alert to its end; a restart silences it and a time of 0 hides it.
TEST_F(BadugiRoundViews, TheOwnBarBeepsFromItsAlertUntilRestartedOrHidden) {
    TimeBar_BD& timer = bar();
    timer.OnTimer(10, true, {});
    world.run(5.4);
    EXPECT_EQ(heardOf(SOUND_NUMBER::TIME_ALERT_HARDER), 0);
    world.run(1.0);
    EXPECT_EQ(heardOf(SOUND_NUMBER::TIME_ALERT_HARDER), 2);
    timer.OnTimer(10, true, {});
    EXPECT_FALSE(timer.isAlerting());
    EXPECT_NEAR(sprite->color().g, 121 / 255.0, 0.01) << "orange again";
    world.run(3);
    EXPECT_EQ(heardOf(SOUND_NUMBER::TIME_ALERT_HARDER), 2);

    int called = 0;
    timer.OnTimer(0, true, [&](Node&) { ++called; });
    EXPECT_FALSE(timer.node().activeSelf());
    world.run(12);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(heardOf(SOUND_NUMBER::TIME_ALERT_HARDER), 2);
}

// Each time of day shows its caption once a hand, to the morning's sound, and the caption goes after 1.5 s; the
// display stays on the latest.
TEST_F(BadugiRoundViews, EachTimeOfDayShowsItsCaptionOnceAHand) {
    DayInfo& info = day();
    info.Mornig(true);
    EXPECT_TRUE(captions[0]->activeSelf());
    world.run(1.6);
    EXPECT_FALSE(captions[0]->activeSelf());
    EXPECT_FALSE(shade->activeSelf());
    info.Afternoon(true);
    EXPECT_TRUE(captions[1]->activeSelf());
    EXPECT_TRUE(renderers[1]->activeSelf());
    EXPECT_FALSE(renderers[0]->activeSelf());
    EXPECT_EQ(heardOf(SOUND_NUMBER::BADUGI_MORNING), 2);
    world.run(1.6);
    info.Mornig(true);
    EXPECT_FALSE(captions[0]->activeSelf()) << "the morning was shown in this hand";
    EXPECT_TRUE(renderers[1]->activeSelf());
    EXPECT_EQ(heardOf(SOUND_NUMBER::BADUGI_MORNING), 2);

    info.Clear();
    for (const Ref<Node>& shown : renderers) EXPECT_FALSE(shown->activeSelf());
    info.Evening(false);
    EXPECT_TRUE(renderers[2]->activeSelf());
    EXPECT_FALSE(captions[2]->activeSelf()) << "a sync shows the time of day without its caption";
    info.Mornig(true);
    EXPECT_TRUE(captions[0]->activeSelf());
}

// A count mark shows 0 to 4, a larger count as 4, and hides below 0.
TEST_F(BadugiRoundViews, ChangeCountsAreCappedAtFourAndHiddenBelowZero) {
    Node& seat = root.createChild("Seat");
    std::array<Ref<Node>, SeatInfo_BD::kChanges> marks{};
    for (Ref<Node>& mark : marks) {
        mark = root.createChild();
        mark->createChild("Count").add<ui::Label>();
    }
    SeatInfo_BD& widget = seat.add<SeatInfo_BD>();
    widget.bindCounts(marks);
    widget.Set_AfternoonCount_BD(7);
    widget.Set_MorningCount_BD(0);
    widget.Set_EveningCount_BD(2);
    EXPECT_EQ(widget.countShown(0), 0);
    EXPECT_EQ(widget.countShown(1), 4);
    EXPECT_EQ(widget.countShown(2), 2);
    widget.Set_EveningCount_BD(-1);
    EXPECT_EQ(widget.countShown(2), -1);
    widget.ChangeCount_BD(3, 1);
    widget.ChangeCount_Clear_BD();
    for (int index = 0; index < SeatInfo_BD::kChanges; ++index) EXPECT_FALSE(marks.at(index)->activeSelf()) << index;
}

// A seat's hand name takes the colour of its kind: golf, second, third and other made hands each their own, hands of
// fewer cards grey.
TEST(SeatInfo_BD, AHandsNameTakesTheColourOfItsKind) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"As 2d 3h 4c", "[91a100]"}, {"As 2d 3h 5c", "[ff8300]"}, {"As 2d 4h 5c", "[e600ff]"},
        {"As 2d 4h 9c", "[00b7db]"}, {"As 2s 4h 9c", "[777777]"}, {"As 2s 4s 9s", "[777777]"},
    };
    for (const auto& [hand, colour] : cases) {
        EXPECT_TRUE(pedigreeText_BD(cardsOf<BD_GAMECARD>(hand)).starts_with(colour)) << hand;
    }
    EXPECT_EQ(pedigreeText_BD(cardsOf<BD_GAMECARD>("As 2d 3h")), "") << "three cards name nothing";
}

// A made hand's name stands on the dark plate, where its colour lights up; a hand short of four on paper, where its
// grey reads.
TEST_F(BadugiRoundViews, AHandsNameStandsOnAPlateItReadsOn) {
    Node& seat = root.createChild("Seat");
    Node& pill = seat.createChild("Pedigree_");
    pill.add<ui::Sprite>();
    pill.createChild("Label_Pedigree_").add<ui::Label>();
    SeatInfo_BD& widget = seat.add<SeatInfo_BD>();
    for (const auto& [hand, plate] :
         {std::pair{"As 2s 4h 9c", "kit/pill_paper"}, std::pair{"As 2d 4h 9c", "kit/pill_well"},
          std::pair{"As 2s 4s 9s", "kit/pill_paper"}, std::pair{"As 2d 3h 4c", "kit/pill_well"}}) {
        widget.SetPedigreeText_BD(cardsOf<BD_GAMECARD>(hand));
        EXPECT_EQ(pill.get<ui::Sprite>()->sprite(), plate) << hand;
    }
}

}  // namespace
}  // namespace zelk::test
