/*
 * Checks the poker table overlay inside a small running scene. The fixture builds a stage with one
 * camera and a separate overlay with the widgets, hands both to InGameUI_PK and records the sounds
 * that the sound manager plays. The tests then call the overlay and read the outcome back from the
 * layout's nodes, from the betting state of a place or from that record, running the scene's clock
 * forward where something takes time. Parts are bound before Init, and the record is emptied last,
 * so the sounds counted belong to the test itself.
 */
#include "games/poker/view/in_game_ui_pk.h"

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "foundation/foundation_fixture.h"
#include "foundation/node_functions.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/common/view/table_widgets_pk.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

class SevenCardOverlay : public WithFoundation {
protected:
    SevenCardOverlay() {
        // Keeps one entry per sound played, repeats included, which is what lets heardOf count
        // them.
        SoundManager::Instance().played.connect(&root, [this](SOUND_NUMBER id) { heard.push_back(id); });
        Node& stage = root.createChild("Stage");
        ui::Layout::parse(stage, R"(<layout>
            <camera name="TableCamera" layers="8" pos="-0.27 17.32 10.5" rot="60 180 0" fov="16"/></layout>)");
        Node& overlay = root.createChild("Overlay");
        // The prompt, the marker, the standby label and the sequence node start inactive, so a
        // test that finds one of them active knows that the overlay switched it on.
        view = ui::Layout::parse(overlay, R"(<layout>
            <label name="Label_Standby" font-size="28" active="false"/>
            <sprite name="Card_ThrowOpen_" size="400 60" active="false">
              <label name="Label_ThrowOpenText_" markup="true" font-size="28"/>
            </sprite>
            <node name="OBJ_Sequence_Rvenue_" active="false">
              <label name="Label_Sequence_Text_" markup="true" font-size="22"/>
              <label name="Label_Rvenue_Text_" markup="true" font-size="22"/>
            </node>
            <sprite name="Zelk_" size="40 40" active="false"/>
            <node name="OpenTimer"><label name="Count" font-size="30"/></node>
            <node name="ChooseTimer"><sprite name="Fill" size="400 10"/></node>
          </layout>)");
        // Gathered in full before the bind below, which is given the parts by move; parts must not
        // be read after that.
        InGameUI_PK::Parts parts{.OpenTimer_PK_ = view.node("OpenTimer").add<OpenTimer_PK>(),
                                 .ChooseCard_Timer_PK_ = view.node("ChooseTimer").add<ChooseCard_Timer_PK>(),
                                 .WorldCamera_ = stage.getInChildren<Camera>()};
        parts.ChooseCard_Timer_PK_->bind(view.find<ui::Sprite>("ChooseTimer/Fill"));
        // Every place gets a bubble and a word label of its own, so a word set at one place cannot
        // turn up at another.
        for (int place = 0; place < InGameUI_PK::kPlaces; ++place) {
            Node& seat = overlay.createChild();
            Node& bubble = seat.createChild("Bubble");
            parts.BettingState_PK_.at(place) = seat.add<BettingState_PK>();
            parts.BettingState_PK_.at(place)->bind(
                {.bubble = bubble, .Label_State_ = bubble.createChild("Word").add<ui::Label>()});
        }
        ui = overlay.add<InGameUI_PK>();
        ui->bind(view, std::move(parts));
        ui->Init();
        world.step();
        // Init and the first step may already have made sounds; without this they would be added
        // to a test's counts.
        heard.clear();
    }

    int heardOf(SOUND_NUMBER id) const { return static_cast<int>(std::ranges::count(heard, id)); }
    Node& marker() const { return view.node("Zelk_"); }
    Node& prompt() const { return view.node("Card_ThrowOpen_"); }
    // Projects the marker's world position at a place through the stage camera into overlay
    // coordinates, the same camera that the overlay was given, so the two can be compared
    // directly.
    Vec3 anchorOf(int place) const {
        return ConstFunctions::OverlayPosition(marker(), InGameUI_PK::PK_GetZelk_Pos(place, 0, 1),
                                               *root.find("Stage")->getInChildren<Camera>());
    }

    Node& root = scenes().root().createChild("Table");
    ui::Layout view;
    Ref<InGameUI_PK> ui;
    std::vector<SOUND_NUMBER> heard;
};

// Only the own place beeps and calls back; a place outside the table is ignored.
TEST_F(SevenCardOverlay, OnlyTheOwnTurnCallsBack) {
    int calls = 0;
    ui->SetTimer(-1, 2, [&](Node&) { ++calls; });
    ui->SetTimer(5, 2, [&](Node&) { ++calls; });
    // Looks at every place, so an index of -1 or 5 that was clamped or wrapped onto a real seat
    // would show up as a running timer.
    for (int place = 0; place < InGameUI_PK::kPlaces; ++place) EXPECT_FALSE(ui->bettingState(place).isTiming());
    ui->SetTimer(0, 2, [&](Node&) { ++calls; });
    ui->SetTimer(2, 2, [&](Node&) { ++calls; });
    // Runs just past the limit of 2 seconds, so the timers of places 0 and 2 have both had time to
    // expire and the single call can only stand for one of them.
    world.run(2.1);
    EXPECT_EQ(calls, 1);
    EXPECT_GT(heardOf(SOUND_NUMBER::TIME_ALERT_HARDER), 0) << "the own ring beeps as it reddens";

    ui->SetStatus(1, static_cast<int>(STRING_NUMBER::WORD_DIE));
    EXPECT_EQ(ui->bettingState(1).shownState(), static_cast<int>(STRING_NUMBER::WORD_DIE));
    // No timer was started at place 1, yet stopping it still takes the word away; -1 means that no
    // word is shown.
    ui->StopTimer(1);
    EXPECT_EQ(ui->bettingState(1).shownState(), -1);
}

// The marker glides between seats with its sound, is put in place at once after a sync, and when hidden forgets
// where it was.
TEST_F(SevenCardOverlay, TheLeadMarkerMovesFromSeatToSeat) {
    // The last argument asks for placement at once: the marker is on its spot before the clock has
    // moved.
    ui->ShowHide_Zelk(3, InGameUI_PK::kZelkMove, true);
    EXPECT_TRUE(marker().activeSelf());
    EXPECT_NEAR(glm::distance(marker().position(), anchorOf(3)), 0, 0.01f);
    EXPECT_EQ(heardOf(SOUND_NUMBER::DRIVER_MOVE), 1) << "a placement at once still sounds";

    ui->ShowHide_Zelk(0, InGameUI_PK::kZelkMove, false);
    world.run(0.1);
    EXPECT_GT(glm::distance(marker().position(), anchorOf(0)), 1) << "halfway";
    // Hides the marker in the middle of its glide. The 0.2 seconds that follow would let a glide
    // that was still alive move it off the origin again.
    ui->ShowHide_Zelk(-1, InGameUI_PK::kZelkMove, false);
    world.run(0.2);
    EXPECT_FALSE(marker().activeSelf());
    EXPECT_EQ(marker().position(), Vec3(0)) << "the cancelled glide moved it no further";
    EXPECT_EQ(ui->zelkPlace(), -1);
    // One for the placement at seat 3 and one for the glide to seat 0; hiding adds none.
    EXPECT_EQ(heardOf(SOUND_NUMBER::DRIVER_MOVE), 2);

    ui->ShowHide_Zelk(4, InGameUI_PK::kZelkMove, false);
    world.run(0.3);
    EXPECT_NEAR(glm::distance(marker().position(), anchorOf(4)), 0, 0.01f);
    // Guards the distance checks: if the projection gave one point for all seats, they would pass
    // wherever the marker stood.
    EXPECT_NE(anchorOf(4), anchorOf(0));
    EXPECT_FLOAT_EQ(InGameUI_PK::PK_GetZelk_Pos(1, 2, 7).x, -2.05f + 0.5f) << "the offset of a card in a row of seven";
}

// The prompt asks in dark words, fades once the choice is made, and comes back whole at the next choice, whichever
// card it asks for.
TEST_F(SevenCardOverlay, TheChoicePromptFadesAndComesBackWhole) {
    const auto text = [this] { return view.find<ui::Label>("Card_ThrowOpen_/Label_ThrowOpenText_")->text(); };
    // Step 4 is the fade, 1 asks for the card to discard, 2 for the card to open, and 0 hides the
    // prompt at once.
    ui->ShowHide_Card_Throw_Open_Text(4);
    world.run(1);
    EXPECT_FALSE(prompt().activeSelf()) << "fading a hidden prompt shows nothing";

    ui->ShowHide_Card_Throw_Open_Text(1);
    EXPECT_TRUE(prompt().activeSelf());
    EXPECT_EQ(text(), "[474747]" + tr(STRING_NUMBER::CHOOSE_DRAW_CARD));
    ui->ShowHide_Card_Throw_Open_Text(2);
    EXPECT_EQ(text(), "[474747]" + tr(STRING_NUMBER::CHOOSE_OPEN_CARD));
    // The fade is still under way after 0.25 seconds and over by 0.75, when the prompt is switched
    // off and not merely transparent.
    ui->ShowHide_Card_Throw_Open_Text(4);
    world.run(0.25);
    EXPECT_TRUE(prompt().activeSelf());
    EXPECT_LT(prompt().alpha(), 1);
    world.run(0.5);
    EXPECT_FALSE(prompt().activeSelf());

    ui->ShowHide_Card_Throw_Open_Text(2);
    // Waits longer than a whole fade, so a leftover of the earlier one would have lowered the
    // alpha or hidden the prompt by now.
    world.run(1);
    EXPECT_TRUE(prompt().activeSelf());
    EXPECT_EQ(prompt().alpha(), 1) << "a sync in the next choice asks for the card to open";
    ui->ShowHide_Card_Throw_Open_Text(0);
    EXPECT_FALSE(prompt().activeSelf());
}

TEST_F(SevenCardOverlay, NumberAndRevenue) {
    const auto text = [this](const char* label) { return view.find<ui::Label>(label)->text(); };
    // The layout declares this node inactive, so the fixture's setup has switched it on, with the
    // number at 0.
    EXPECT_TRUE(view.node("OBJ_Sequence_Rvenue_").activeSelf());
    EXPECT_EQ(text("Label_Sequence_Text_"), "[FFFF00]Seq : 0");
    ui->SetSequence(12'345);
    EXPECT_EQ(text("Label_Sequence_Text_"), "[FFFF00]Seq : 12,345");
    EXPECT_EQ(ui->GetSequence(), 12'345);
    // Zero counts as no loss and is green; a negative amount is red and keeps its minus sign
    // before the grouped digits.
    ui->SetRvenue(0);
    EXPECT_EQ(text("Label_Rvenue_Text_"), "[00FF00]0[-]");
    ui->SetRvenue(-1'500);
    EXPECT_EQ(text("Label_Rvenue_Text_"), "[FF0000]-1,500[-]");
    ui->SetStandby(true);
    EXPECT_TRUE(view.node("Label_Standby").activeSelf());
    EXPECT_EQ(text("Label_Standby"), tr(STRING_NUMBER::WAIT_FOR_NEXT_GAME));
    // Clear takes back both the standby notice and the 12,345 set above.
    ui->Clear();
    EXPECT_FALSE(view.node("Label_Standby").activeSelf());
    EXPECT_EQ(ui->GetSequence(), 0);
}

}  // namespace
}  // namespace zelk::test
