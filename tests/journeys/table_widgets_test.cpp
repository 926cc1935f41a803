/*
 * Puts the table widgets on screen in chosen states and takes named shots of them, and checks
 * where a failed sync sends the player. Most of the shots call stage for a bare scene, parse an
 * inline layout and then add widgets to the nodes it names, so the names in the XML and in the
 * lookups must agree. The baccarat shots go through a running game instead and fill its free
 * seats. User and chance item state lives in singletons, which the tests write directly.
 */
#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/protocol/baccarat_records.h"
#include "journeys/baccarat_game.h"
#include "journeys/shots.h"
#include "practice_server/core/server.h"
#include "shop/chance_item_manager_etc.h"
#include "support/fake_table.h"
#include "ui/grid.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "widgets/grids/fan_grids.h"
#include "widgets/grids/number_min_max.h"
#include "widgets/pools/instance_manager.h"
#include "widgets/table/chip_stack.h"
#include "widgets/table/seat_info.h"
#include "widgets/table/seat_records.h"
#include "widgets/table/timer_button_shuffle.h"

namespace zelk::test {
namespace {

// An empty scene in place of the boot's.
ui::Layout stage(Journey& game, std::string_view xml) {
    // The scene must be registered before load can find it by name, and the wait lets the load run
    // before the layout is parsed under the root.
    scenes().add("Stage", [](Node&) {});
    scenes().load("Stage");
    game.wait(0.1);
    return ui::Layout::parse(scenes().root(), xml);
}

// At Go-Stop as at the other tables: a player whose seat is gone after a lost connection is not left at an empty table.
TEST(FailedSync, LeadsToTheLobbyFromEveryTable) {
    Journey game;
    game.reachLobby();
    // A reference, so the test writes the client's own scene index through it and later reads back
    // what the sync failure made of it.
    SCENE_INDEX& scene = UserInfoManager::Instance().SCENE_INDEX_;
    const std::pair<SCENE_INDEX, SCENE_INDEX> cases[] = {{SCENE_INDEX::INGAME_GOSTOP, SCENE_INDEX::LOBBY},
                                                         {SCENE_INDEX::INGAME_HOLDEM, SCENE_INDEX::LOBBY},
                                                         {SCENE_INDEX::LOBBY, SCENE_INDEX::LOBBY}};
    for (const auto& [from, to] : cases) {
        // One journey serves all the cases, and each ends in the lobby, so the starting scene has
        // to be set again on every pass.
        scene = from;
        PopupManager::GetInst()->OnOffWaitCircle(true);
        game.server().session().send(SC_RST_SYNC_FAILED{});
        game.wait(2);
        EXPECT_EQ(scene, to);
        // The wait circle goes away with the move to the lobby. From INGAME_HOLDEM it must be off
        // afterwards; from LOBBY there is nowhere to go and it must still be on.
        EXPECT_EQ(PopupManager::GetInst()->IsShowWaitCircle(), from == to);
    }
}

TEST_P(Shots, SeatsInEveryState) {
    Journey game(inLanguage());
    // Five seats are placed by hand and the repeat adds Seat_5 to Seat_9, which makes ten, as many
    // as there are levels below.
    const ui::Layout view = stage(game, R"(<layout><backdrop/>
        <table-seat name="Seat_0" pos="-760 220" bubble="right"/>
        <table-seat name="Seat_1" pos="-260 220"/>
        <table-seat name="Seat_2" pos="0 -368" own="true" emoticon="true" change-table="true"/>
        <table-seat name="Seat_3" pos="160 220"/>
        <table-seat name="Seat_4" pos="760 220" bubble="left"/>
        <repeat from="5" count="5" step="360 0" centred="true"><table-seat name="Seat_$i" pos="0 -70"/></repeat>
        <node name="Shuffle" pos="-700 -400"/> <node name="Shuffle2" pos="-440 -400"/></layout>)");
    auto& table = scenes().root().add<FakeTable>();
    table.levels = {7, 28, 42, 67, 100, 101, 103, 106, 108, 110};
    table.muted[1] = true;
    UserInfoManager::Instance().IsAble_TableChange.fill(true);
    // Exactly the entry amount, the boundary value for what the player holds.
    UserInfoManager::Instance().Chip_ = table.entryAmount();
    ChanceItemManager_ETC::Instance().Receive_Chance_Item_Info({.IsUse_ = 1, .IsUse_InGame_ = {1}, .CurValue_ = 3});

    const std::array<std::string, 4> names{"달빛여왕", "AceHunter", "행운의별", "WWWWWWWWWWWW"};
    std::vector<Ref<SeatInfo>> seats;
    for (const Ref<Node>& place : view.findAll("Seat_")) {
        // Read before emplace_back adds the seat, so it runs from 0 to 9. The seat numbers used
        // below match the names in the layout as long as findAll returns the nodes in layout
        // order.
        const uint8_t index = seats.size();
        const uint8_t picture = index == 5 ? 0 : 21 + index;
        const uint8_t nation = index % 2 ? 119 : 225;
        seats.emplace_back(place->add<SeatInfo>());
        // Names repeat after four, so seat 4 has the name of seat 0, while the amounts grow from
        // 1,284,080 at seat 0 to 12,840,800 at seat 9.
        seats.back()->TakeSeat(
            SeatRecord{index, names[index % names.size()], 1'284'080 * (index + 1), picture, nation});
    }
    seats[2]->StartTimer(10);
    seats[3]->StartTimer(4);
    seats[2]->Chance_Item_Use(true);
    seats[2]->BuddyCountOnOff(true);
    seats[2]->ScoutCountOn(true);
    seats[5]->SetFire_Mark(std::array<uint8_t, 3>{0, 1, 0});
    seats[6]->SetFire_Mark(std::array<uint8_t, 3>{0, 0, 1});
    seats[8]->SetPedigreeText("A,K Two pair");
    view.node("Shuffle").add<Timer_Button_Shuffle>().Show(10);
    auto& offer = view.node("Shuffle2").add<Timer_Button_Shuffle>();
    offer.Show(5);
    offer.ShowSecondButtons();
    // The timers started above run on during this wait, so the one of 4 has about 1.2 left and the
    // one of 10 about 7.2. Chats and emoticons come after it, so that they are still fresh in the
    // shot.
    game.wait(2.8);
    seats[0]->Show_Chat("오늘은 뱅커가 잘 나오네요. Banker is on a run tonight, I tell you!");
    seats[1]->Show_Emoticon(1, 11);
    seats[3]->Show_Chat("?");
    seats[4]->Show_Emoticon(2, 17);
    game.shot("table_seats");
}

TEST_P(Shots, SeatsAndMenuAtTheBaccaratTable) {
    BaccaratGame game({.shared = true}, inLanguage());
    game.bet("Player");
    InGameManager& table = *openTable<InGameManager>();
    const int own = BaccaratGame::play().SeatIndex_;
    ChanceItemManager_ETC::Instance().Receive_Chance_Item_Info({.IsUse_ = 1, .IsUse_InGame_ = {1}, .CurValue_ = 3});
    // The mark is addressed by the seat index of the game, but awaited under Seat_2, the place
    // where the own seat is drawn.
    game.server().session().send(SC_USER_MARK_INGAME{.SeatIndex_ = static_cast<uint8_t>(own), .Marks_ = {0, 1}});
    game.expect("Seat_2/Sprite_Fire_");

    // A full table, with everybody talking.
    for (uint8_t place = 0; const Ref<Node>& node : ui::Layout(table.node()).findAll("Seat_")) {
        SeatInfo& seat = *node->get<SeatInfo>();
        // An inactive node is a free seat. Seats already taken, the player's own among them, keep
        // their occupant.
        if (!node->activeSelf()) seat.TakeSeat(SeatRecord{place, "AceHunter", 8'400'000, 30, 225});
        // The increment happens inside the test, so the branches see the next number: place 0
        // chats, place 1 shows emoticon 1 (2 / 2) and place 3 shows emoticon 2 (4 / 2). The seat
        // record above needs the number before it.
        if (place++ % 2 == 0) {
            seat.Show_Chat("오늘은 뱅커가 잘 나오네요. Banker is on a run!");
        } else {
            seat.Show_Emoticon(place / 2, 7);
        }
        seat.BuddyCountOnOff(true);
        seat.ScoutCountOn(true);
    }
    game.shot("table_seats_baccarat");

    game.tap("BTN_Exit");
    game.shot("table_menu");
    game.tap("BTN_Setting");
    game.expect("Panel_Setting_");
    // Opening the settings has to close the menu, and its lobby button stands for the whole of it
    // here.
    game.expectGone("BTN_Lobby");
}

TEST_P(Shots, FannedHandAndChips) {
    Journey game(inLanguage());
    // The repeat counts i from 9 to 13, so 22-i names the heart cards 13, 12, 11, 10 and 09. The
    // camera and the node share layer 8. The camera is turned by 180 degrees, so positive x lies
    // on the left of the picture: Min and Small are left, Max and Large right.
    const ui::Layout view = stage(game, R"(<layout>
        <camera layers="8" pos="0 14 12" rot="50 180 0" fov="20"/>
        <node layer="8">
          <mesh sprite="white" color="felt" size="20 14" pos="0 -0.2 0" solid="false"/>
          <node name="Hand" pos="0 0 1.6">
            <repeat count="5" from="9"><mesh sprite="cards/Poker_Heart_${22-i:D2}" size="1 1.4"/></repeat>
          </node>
          <node name="Min" pos="2 0 -2.6"/> <node name="Max" pos="-2 0 -2.6"/>
          <node name="Small" pos="3.6 0 0"/> <node name="Large" pos="-3.6 0 0"/>
        </node></layout>)");
    auto& hand = view.node("Hand").add<UIGrid_PK>();
    hand.animateSmoothly = hand.bAangle = true;
    hand.cellWidth_Max = 1;
    hand.radius_ = 4.5f;
    // Comes after the settings, because it arranges the cards with the values the grid has at that
    // moment.
    hand.Reposition();
    view.node("Min").add<Number_MinMax>().setNumber(1000);
    view.node("Max").add<Number_MinMax>().setNumber(500'000);
    view.node("Small").add<ChipStack>().MakeChipStack(1'234'000, {});
    view.node("Large").add<ChipStack>().MakeChipStack(1'650'000'000, {});
    InstanceManager::GetInst()->PopCard_Red().setPosition({0, 0, -1});
    game.shot("table_fan", 1);
}

TEST_P(Shots, CardsAndChips) {
    Journey game(inLanguage());
    // Each grid's name is also the sprite prefix looked up below, so renaming one changes what it
    // shows. The rows are 21 x 89 = 1869 and 23 x 82 = 1886 units wide.
    const ui::Layout view = stage(game, R"(<layout><backdrop/>
        <grid name="cards/" pos="0 524" pivot="top" columns="21" cell="89 122"/>
        <grid name="chips/" pos="0 -216" pivot="top" columns="23" cell="82 78"/></layout>)");
    for (const Ref<ui::Grid>& sheet : view.root().allInChildren<ui::Grid>()) {
        for (const std::string& name : engine::spriteNames(sheet->node().name())) {
            Node& picture = sheet->node().createChild(name);
            picture.add<ui::Sprite>().setSprite(name);
            // Cards and chips are scaled differently to suit their cells. The test relies on
            // sprite names starting with the prefix of their grid.
            picture.setScale(name.starts_with("cards") ? 0.46f : 0.58f);
        }
    }
    game.shot("table_cards_and_chips");
}

}  // namespace
}  // namespace zelk::test
