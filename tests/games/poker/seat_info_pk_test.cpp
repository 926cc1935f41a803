/*
 * Checks the words, colours and timed effects that a seat at the poker table shows. The first two
 * tests call static functions that turn ranks into strings, so they need no scene. The others load
 * the table's layout, add the component to Seat_0 and run the world for 0.05 s before they look up
 * its child nodes. They then call the seat's methods and move the world's time on, looking just
 * before and just after the moments at which something should change.
 */
#include "games/poker/view/seat_info_pk.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/scenes.h"
#include "foundation/const_functions.h"
#include "foundation/foundation_fixture.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/poker/model/poker_hand_pk.h"
#include "support/playing_cards.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk::test {
namespace {

using SevenCardSeat = WithFoundation;

TEST_F(SevenCardSeat, NamesAHandWithTheCardsThatLeadIt) {
    struct Case {
        HandClass rank;
        uint8_t first;
        uint8_t second;
        std::string prefix;
        STRING_NUMBER name;
    };
    const std::string back = tr(STRING_NUMBER::WORD_BACK_PEDIGREE) + " ";
    // How many ranks lead the name depends on the class: two pair and full house spell both, high
    // card and straight only the first, and a royal straight flush none. A straight with 14 first
    // and 5 second is the one from ace to five and takes the word in `back` instead of "A ". The
    // row 9, 5 shows that a 5 in second place does not bring that word without the ace.
    const std::vector<Case> cases{
        {HandClass::TWO_PAIR, 13, 7, "K,7 ", STRING_NUMBER::WORD_TWO_PAIR},
        {HandClass::HIGH_CARD, 14, 9, "A ", STRING_NUMBER::WORD_HIGH_CARD},
        {HandClass::FULL_HOUSE, 10, 2, "10,2 ", STRING_NUMBER::WORD_FULL_HOUSE},
        {HandClass::STRAIGHT, 14, 13, "A ", STRING_NUMBER::WORD_STRAIGHT},
        {HandClass::STRAIGHT, 14, 5, back, STRING_NUMBER::WORD_STRAIGHT},
        {HandClass::STRAIGHT, 9, 5, "9 ", STRING_NUMBER::WORD_STRAIGHT},
        {HandClass::STRAIGHT_FLUSH, 14, 5, back, STRING_NUMBER::WORD_STRAIGHT_FLUSH},
        {HandClass::ROYAL_STRAIGHT_FLUSH, 14, 13, "", STRING_NUMBER::WORD_ROYAL_STRAIGHT_FLUSH},
    };
    for (const Case& each : cases) {
        std::string name;
        std::string prefix;
        SeatInfo_PK::JokboString({.m_major_rank = each.rank, .m_minor_rank1 = each.first, .m_minor_rank2 = each.second},
                                 name, prefix);
        // All rows run through the same two checks, so the message adds the class's number to tell
        // which one failed.
        EXPECT_EQ(prefix, each.prefix) << static_cast<int>(each.rank);
        EXPECT_EQ(name, tr(each.name)) << static_cast<int>(each.rank);
    }

    // A class that names no hand must leave both strings as they were. They start filled, since
    // empty ones could not show whether they had been overwritten.
    std::string name = "kept";
    std::string prefix = "kept";
    SeatInfo_PK::JokboString({.m_major_rank = HandClass::COUNT}, name, prefix);
    EXPECT_EQ(name + prefix, "keptkept");
}

TEST_F(SevenCardSeat, SpellsCardNumbers) {
    // The ace is spelt the same as 1 and as 14, and the numbers just outside that range, 0 and 15,
    // give an empty string.
    EXPECT_EQ(SeatInfo_PK::GetCardNumberString_PK(1), "A");
    EXPECT_EQ(SeatInfo_PK::GetCardNumberString_PK(14), "A");
    EXPECT_EQ(SeatInfo_PK::GetCardNumberString_PK(10), "10");
    EXPECT_EQ(SeatInfo_PK::GetCardNumberString_PK(11), "J");
    EXPECT_EQ(SeatInfo_PK::GetCardNumberString_PK(0), "");
    EXPECT_EQ(SeatInfo_PK::GetCardNumberString_PK(15), "");
}

// The winner's frame plays its clip at once, sparkles with the winner's sound a second in and is gone two seconds
// later.
TEST_F(SevenCardSeat, AWinnerSparklesWithItsSoundASecondInAndClearsTwoSecondsLater) {
    const ui::Layout view = ui::Layout::load(scenes().root().createChild(), "poker/game_table");
    SeatInfo_PK& seat = view.node("Seat_0").add<SeatInfo_PK>();
    seat.node().setActive(true);
    world.run(0.05);
    std::vector<SOUND_NUMBER> heard;
    // Connected before PlayWinner, so that a sound played too early would be recorded as well and
    // fail the check for an empty list.
    SoundManager::Instance().played.connect(&seat.node(), [&heard](SOUND_NUMBER id) { heard.push_back(id); });
    seat.PlayWinner();
    Node& frame = *seat.node().find("Winner_Animator_");
    world.run(0.1);
    ASSERT_TRUE(frame.activeSelf());
    EXPECT_EQ(frame.get<engine::Animator>()->clipName(), "Winner_user");
    EXPECT_TRUE(heard.empty());
    // This brings the time to 1.1 s after PlayWinner, just past the sound at 1 s. The next run
    // ends at 3.1 s, just past the frame's end at 3 s.
    world.run(1);
    // Counts the one sound instead of comparing the whole list, so other sounds may play, but the
    // winner's must come exactly once.
    EXPECT_EQ(std::ranges::count(heard, SOUND_NUMBER::LEVEL_UP), 1);
    EXPECT_TRUE(frame.activeSelf());
    world.run(2);
    EXPECT_FALSE(frame.activeSelf());
}

// A hand's name takes the colours and the shading of its class.
TEST_F(SevenCardSeat, PaintsAHandsNameByItsClass) {
    const ui::Layout view = ui::Layout::load(scenes().root().createChild(), "poker/game_table");
    SeatInfo_PK& seat = view.node("Seat_0").add<SeatInfo_PK>();
    world.run(0.05);
    const ui::Label& label = *seat.node().find("Label_Pedigree_")->get<ui::Label>();
    const auto show = [&seat](const char* cards) { seat.SetPedigreeText_PK(*handOf(cardsOf(cards))); };

    show("Kh Ks 7d 7c 2s");
    EXPECT_EQ(label.text(), "[00540F]K,7 " + tr(STRING_NUMBER::WORD_TWO_PAIR) + "[-]");
    EXPECT_EQ(label.effects().shadowColor, Color::bytes(255, 255, 255));
    EXPECT_EQ(label.effects().outlineWidth, 0);

    // The same label is painted again after the two pair, so this also checks that the white
    // shadow of the first hand gives way to a clear one.
    show("Ts Js Qs Ks As");
    EXPECT_EQ(label.text(), "[FFFFFF]" + tr(STRING_NUMBER::WORD_ROYAL_STRAIGHT_FLUSH) + "[-]");
    EXPECT_EQ(label.effects().gradientTop, Color::bytes(255, 102, 0));
    EXPECT_GT(label.effects().outlineWidth, 0);
    EXPECT_EQ(label.effects().shadowColor, Color::clear());
}

// A result shows the seat's net, a gain or a loss, rising a little for 2.5 s, fading for 0.5 s and going; with neither
// it stays empty and still. A winner's amount is his take less his stake, and a share of a split pot below the stake
// is a loss.
TEST_F(SevenCardSeat, ShowsWhatAResultBroughtOrTook) {
    const ui::Layout view = ui::Layout::load(scenes().root().createChild(), "poker/game_table");
    SeatInfo_PK& seat = view.node("Seat_0").add<SeatInfo_PK>();
    seat.node().setActive(true);
    world.run(0.05);
    Node& rising = *seat.node().find("Label_ResultChip_");
    const auto text = [&rising] { return rising.get<ui::Label>()->text(); };

    seat.SetResultChipText(1'000, 25'000);
    EXPECT_EQ(text(), "+ " + ConstFunctions::GetChipsString(24'000));
    const Vec3 from = rising.position();
    // At 2.6 s the label has finished rising and is fading, so it is higher but still active.
    // Another 0.5 s makes 3.1 s, past its end at 3 s.
    world.run(2.6);
    EXPECT_GT(rising.position().y, from.y);
    EXPECT_TRUE(rising.activeSelf());
    world.run(0.5);
    EXPECT_FALSE(rising.activeSelf());

    seat.SetResultChipText(1'000, 0);
    EXPECT_EQ(text(), "- " + ConstFunctions::GetChipsString(1'000));
    // A stake of 1,000 and a share of 600 make a net of -400, shown as a minus sign and the bare
    // amount.
    seat.SetResultChipText(1'000, 600);
    EXPECT_EQ(text(), "- " + ConstFunctions::GetChipsString(400));
    seat.SetResultChipText(1'000, 1'000);
    EXPECT_EQ(text(), "");
    seat.SetResultChipText(0, 0);
    const Vec3 still = rising.position();
    world.run(1);
    EXPECT_EQ(text(), "");
    // The label was switched off when the first result ended, so this also shows that a later call
    // has made it active again.
    EXPECT_TRUE(rising.activeSelf());
    EXPECT_EQ(rising.position(), still);
}

}  // namespace
}  // namespace zelk::test
