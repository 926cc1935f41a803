#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "family/family_manager.h"
#include "family/protocol/city_war_requests.h"
#include "family/protocol/family_requests.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "journeys/war_leader.h"
#include "practice_server/family/family.h"
#include "practice_server/territory/war.h"
#include "territory/model/war_messages.h"
#include "territory/view/cw_popup_buy_soldier.h"
#include "territory/view/cw_popup_chat.h"
#include "territory/view/cw_popup_reward_history.h"
#include "territory/view/cw_popup_solder_move.h"
#include "territory/view/cw_popup_unions.h"
#include "territory/view/panel_city_war_menu.h"
#include "territory/view/panel_city_war_result.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"

namespace zelk::test {
namespace {

FamilyManager& popupFamilies() {
    return FamilyManager::Instance();
}
// The reference is to the live state inside the family manager, so a test that writes a field
// changes what the next popup reads.
SC_CW_CURRENT_INFO& popupCurrent() {
    return popupFamilies().SC_CW_CURRENT_INFO_;
}
// Expected texts are looked up by key, so the checks don't depend on the wording of one language.
const std::string& popupText(std::string_view key) {
    return StringManager::Instance().GetStringData(key);
}

// Stands in for the map screen behind the popups, and counts what they ask of it.
class MapStandIn : public Component, public CityWarScreen {
public:
    void ClearSoldierMove() override { ++cleared; }
    void SetMyFamily() override { ++familyRedrawn; }
    void OnBTN_UnionReserveCancel() override { ++unionWithdrawn; }
    void chatOpenedForWhisper() override { ++whispers; }
    void takeChatBack() override { ++chatTakenBack; }
    void focusArea(uint8_t area) override { focused.push_back(area); }
    void Finish_Show_Result() override { ++finished; }

    int cleared = 0, familyRedrawn = 0, unionWithdrawn = 0, whispers = 0, chatTakenBack = 0, finished = 0;
    // Kept in order and with repeats, because the turn result is checked for which areas it visits
    // and in what sequence.
    std::vector<uint8_t> focused;
};

// A leader of a new family with the war's state in hand, as the map has it once it has opened.
class WarPopups : public testing::Test {
protected:
    // The options reach the game as it is built, which is how a derived fixture picks the
    // language.
    explicit WarPopups(JourneyOptions options = {}) : game(std::move(options)) {
        own = foundWarFamily(game);
        // Set before the war is opened, so that the answer to the opening can't slip past
        // uncounted. The count is raised before it is compared, so the hook returns true on each
        // call.
        popupFamilies().onCW_CurrentInfo_ = [this](const SC_CW_CURRENT_INFO&) { return ++currentInfos > 0; };
        SendFunctions::FM_PanelOpenClose(CITYWAR_PANEL_OPEN_CLOSE::WPOC_OPEN);
        game.waitUntil([this] { return currentInfos > 0; }, "the war's state");
        // Far enough from the turn's end that a move is not refused for lateness; the move test
        // lowers this to see the refusal.
        popupFamilies().RemainTime_CurrTurn = 200;
        Node& holder = popupLayer(PopupLayer::Windows).createChild("MapStandIn_");
        map = holder.add<MapStandIn>();
    }
    // The hook captures this fixture but sits in a manager that outlives it, so it is emptied
    // here; a later state message would otherwise call into a destroyed object.
    ~WarPopups() override { popupFamilies().onCW_CurrentInfo_ = {}; }

    practice::TerritoryWar& war() { return game.server().domain<practice::TerritoryWar>(); }
    // Popups take only the screen interface, so the reference starts from the Component base and
    // is cast across to it.
    Ref<CityWarScreen> screen() { return Ref<Component>(*map).as<CityWarScreen>(); }

    // Members are destroyed in reverse order, so the reference to the map is let go before the
    // game it belongs to.
    Journey game;
    Ref<MapStandIn> map;
    int32_t own = 0;
    // A count and not a flag, so a test can open the war again and wait for a newer state than the
    // constructor's.
    int currentInfos = 0;
};

TEST_F(WarPopups, TheGoldCapsThePurchaseAndTheServerTakesIt) {
    EXPECT_EQ(popupCurrent().MyCityGold_, 20'000);
    sharedWindow<CW_Popup_BuySoldier>().Show(popupCurrent().MyCityGold_, popupCurrent().MySoldier_,
                                             popupCurrent().SoldierCost_);
    EXPECT_EQ(game.text("LB_CurCityGold_"), "20,000");
    // A soldier costs 1,000, as the 20,000 needed for 20 shows. Typing 25 would take 25,000, so
    // the field itself is corrected to 20.
    game.type("Input_BuySoldier", "25");
    EXPECT_EQ(game.expect("Input_BuySoldier").getInChildren<ui::Input>()->text(), "20");
    EXPECT_EQ(game.text("LB_NeedCityGold_"), "20,000");
    // Plus makes no further count once the gold is spent; minus from 3 at a step of 5 gives 0.
    game.tap("BTN_Plus");
    EXPECT_EQ(game.text("LB_BuySoldierCount_"), "20");
    game.tap("BTN_Buy");
    // Waits on the server's own record rather than on the request, so the checks below see a
    // purchase that was carried out.
    game.waitUntil([&] { return war().family(own)->cityGold == 0; }, "the purchase");
    EXPECT_EQ(war().family(own)->soldiers, 20);
    ASSERT_THAT(game.sent<CS_CW_REQ_BUY_SOLDIER>(), testing::SizeIs(1));
    EXPECT_EQ(game.sent<CS_CW_REQ_BUY_SOLDIER>()[0].BuyCount_, 20);

    // What the server holds is what the popup shows when it opens again.
    SendFunctions::FM_PanelOpenClose(CITYWAR_PANEL_OPEN_CLOSE::WPOC_CLOSE);
    SendFunctions::FM_PanelOpenClose(CITYWAR_PANEL_OPEN_CLOSE::WPOC_OPEN);
    // The constructor has already counted one state, so only a count above 1 shows that the
    // reopening was answered.
    game.waitUntil([&] { return currentInfos > 1; }, "a fresh state");
    sharedWindow<CW_Popup_BuySoldier>().Show(popupCurrent().MyCityGold_, popupCurrent().MySoldier_,
                                             popupCurrent().SoldierCost_);
    EXPECT_EQ(game.text("LB_CurCityGold_"), "0");
    EXPECT_EQ(game.text("LB_CurSoldierCount_"), "20");
    // With no gold left there is nothing to buy: the press is met with a message, and the number
    // of requests stays at the one from before.
    game.tap("BTN_Buy");
    game.expect(popupText("CITYWAR_INPUT_NUM_TO_HIRE"));
    EXPECT_THAT(game.sent<CS_CW_REQ_BUY_SOLDIER>(), testing::SizeIs(1));
}

TEST_F(WarPopups, AMoveTakesNoMoreThanTheAreaHasLeftAndNotNearTheTurnsEnd) {
    // The two limits are written by hand so the numbers below hold whatever the server sent: a
    // move takes at least 5 soldiers and is refused once fewer than 30 seconds remain.
    popupCurrent().SoldierMoveMin_ = 5;
    popupCurrent().ActionLimitSec_ = 30;
    // From area 37 to 38, with 100 soldiers in the area and 40 already spoken for, which leaves
    // 100 - 40 = 60 to send.
    sharedWindow<CW_Popup_SolderMove>().Show(MAP_CONTROL_STATUS::SELECT_MOVE, 37, 38, 100, 40, screen());
    EXPECT_THAT(game.text("LB_CurSoldier_"), testing::HasSubstr("60"));
    EXPECT_THAT(game.text("LB_CurSoldier_"), testing::HasSubstr("(100-40)"));
    for (int press = 0; press < 3; ++press) game.tap("BTN_SetCount");
    EXPECT_EQ(game.text("LB_UpDownAmount_"), "×50");
    // Two steps of 50 would pass the 60 that are left, so the count is held there.
    game.tap("BTN_Plus");
    game.tap("BTN_Plus");
    EXPECT_EQ(game.text("LB_MoveSoldier_"), "60") << "plus stops at what may still go";

    // 10 seconds is under the limit of 30, so confirming must give the message and send nothing.
    popupFamilies().RemainTime_CurrTurn = 10;
    game.tap("BTN_Confirm");
    // Only the first 16 bytes of the message are searched for; a change in the text beyond them
    // goes unnoticed here.
    game.expect(popupText("CITYWAR_ENDTIME_NEAR_RESERVE_NEXT_TIME").substr(0, 16));
    EXPECT_THAT(game.sent<CS_CW_REQ_MOVE>(), testing::IsEmpty());
    game.tap("BTN_OK");

    popupFamilies().RemainTime_CurrTurn = 200;
    // The time is back above the limit, so only the least move is at work: 3 is below 5 and
    // becomes 5, and that is the count the request carries.
    game.type("Input_SoldierMove", "3");
    EXPECT_EQ(game.text("LB_MoveSoldier_"), "5") << "raised to the least move";
    game.tap("BTN_Confirm");
    game.waitUntil([&] { return !game.sent<CS_CW_REQ_MOVE>().empty(); }, "the move");
    const CITYWAR_MOVE_DATA sent = game.sent<CS_CW_REQ_MOVE>()[0].MoveData_[0];
    EXPECT_EQ(sent.FromAreaIndex_, 37);
    EXPECT_EQ(sent.ToAreaIndex_, 38);
    EXPECT_EQ(sent.SoldierCount_, 5);
    game.tap("BTN_Cancel");
    // The counter covers the whole test, so a clearing by the refused or the sent move would also
    // fail this.
    EXPECT_EQ(map->cleared, 1) << "cancelling ends the choice of a target";
}

TEST_F(WarPopups, LendingOffersTheReserveAfterItsReservedChange) {
    // 100 soldiers with a reserved change of -30 leave 70 to lend, the ceiling for the buttons and
    // the typed number alike.
    popupCurrent().MySoldier_ = 100;
    popupCurrent().Solider_Reserve_Move_ = -30;
    CW_Popup_Unions& unions = sharedWindow<CW_Popup_Unions>();
    unions.Show(screen());
    SC_CW_RST_UNION_LIST list{.UnionCount_ = 1};
    list.UnionData_[0].FamilyID_ = 77;
    list.UnionData_[0].FamilyName_ = "Galaxy";
    list.UnionReqData_[0].FamilyID_ = 78;
    list.UnionReqData_[0].FamilyName_ = "Flame";
    // Slot 1 stays empty between two requests. It gets no row, and the third slot's row keeps its
    // own number, so names follow slots and not the order of display.
    list.UnionReqData_[2].FamilyID_ = 79;
    list.UnionReqData_[2].FamilyName_ = "Crown";
    // RefreshUI takes no argument and draws from the manager, so the list has to be stored first.
    popupFamilies().pSC_CW_RST_UNION_LIST = list;
    unions.RefreshUI();
    EXPECT_FALSE(game.sees("BTN_List_Unions_1"));
    EXPECT_FALSE(game.sees("BTN_List_UnionReq_1"));
    EXPECT_EQ(game.expect("BTN_List_UnionReq_2").position().y, -160);

    game.tap("BTN_List_Unions_0");
    EXPECT_EQ(game.text("LB_SoldierNum_Have"), "70");
    for (int press = 0; press < 3; ++press) game.tap("BTN_SetCount");
    game.tap("BTN_Plus");
    EXPECT_EQ(game.text("LB_SoldierNum_Give"), "50");
    // A second step of 50 would make 100, so the count stops at the 70 on offer; the typed 500
    // below is cut to the same number.
    game.tap("BTN_Plus");
    EXPECT_EQ(game.text("LB_SoldierNum_Give"), "70");
    game.type("Input_GiveSoldier", "500");
    EXPECT_EQ(game.expect("Input_GiveSoldier").getInChildren<ui::Input>()->text(), "70");

    game.tap("BTN_GiveSoldier");
    game.waitUntil([&] { return !game.sent<CS_CW_REQ_MOVE_TO_UNION>().empty(); }, "the lending");
    const CITYWAR_MOVE_TO_UNION_DATA lent = game.sent<CS_CW_REQ_MOVE_TO_UNION>()[0].MoveData_[0];
    EXPECT_EQ(lent.ToFamilyID_, 77);
    EXPECT_EQ(lent.SoldierCount_, 70);

    // The server's answer marks the union as lent to: a second lending is refused until it is withdrawn.
    SC_CW_RST_MOVE_TO_UNION answer{.ResSoldierCount_From_ = -100};
    // The number 5 is given here so that the withdrawal can be seen to name the very lending that
    // was answered.
    answer.MoveData_[0] = {.Seq_ = 5, .FromFamilyID_ = own, .ToFamilyID_ = 77, .SoldierCount_ = 70};
    unions.ResetAfterMoveResToUnion(answer);
    // The answer carries the new total and not a difference: -30 and the 70 lent make -100. Adding
    // it to the old value would give -130.
    EXPECT_EQ(popupCurrent().Solider_Reserve_Move_, -100);
    EXPECT_EQ(map->familyRedrawn, 1);
    EXPECT_EQ(game.text("LB_GiveNum"), "70");
    game.tap("BTN_GiveSoldier");
    // Still the one request from before, so the press sent nothing.
    EXPECT_THAT(game.sent<CS_CW_REQ_MOVE_TO_UNION>(), testing::SizeIs(1));
    game.tap("BTN_GiveCancel");
    game.waitUntil([&] { return game.sent<CS_CW_REQ_MOVE_TO_UNION>().size() == 2; }, "the withdrawal");
    // A withdrawal travels in the same request as a lending and differs by its type, so the second
    // entry is the one to look at.
    EXPECT_EQ(game.sent<CS_CW_REQ_MOVE_TO_UNION>()[1].ReqType_, CITYWAR_ACTION_TYPE::CWAT_CANCEL_SOLDIER_MOVE_TO_UNION);
    EXPECT_EQ(game.sent<CS_CW_REQ_MOVE_TO_UNION>()[1].MoveData_[0].Seq_, 5);

    // A received request whispers to that family's leader.
    game.tap("BTN_List_UnionReq_2");
    game.tap("BTN_OpenChat_Person");
    EXPECT_EQ(map->whispers, 1);
    const CW_Popup_Chat& chat = sharedWindow<CW_Popup_Chat>();
    EXPECT_TRUE(chat.isOpen());
    EXPECT_EQ(chat.Person_Name, "Crown");
    EXPECT_EQ(chat.CITYWAR_CHAT_GROUP_, CITYWAR_CHAT_GROUP::CWCC_TO_FAMILYZELK);
    // Opening the whisper closes the unions popup, so the two don't stay open together.
    EXPECT_FALSE(unions.isOpen());
}

TEST_F(WarPopups, TheTurnResultCountsTheChipsThenShowsEachOutcome) {
    Panel_CityWarResult& result = sharedWindow<Panel_CityWarResult>();
    // The screen is handed over before Show, so that the areas to focus and the end of the showing
    // have somewhere to be reported.
    result.Set_Parent(screen());
    // Of these four, areas 0 and 50 are never focused, so the showing makes two stops: 37, then
    // 12. One skipped entry leads the list and the other lies between the stops, which covers both
    // places.
    popupFamilies().WarDataList_ = {{.AreaIndex_ = 0, .WarResult_ = CITYWAR_WAR_RESULT::CWWR_SUCCEED_ATTACK},
                                    {.AreaIndex_ = 37, .WarResult_ = CITYWAR_WAR_RESULT::CWWR_SUCCEED_ATTACK},
                                    {.AreaIndex_ = 50, .WarResult_ = CITYWAR_WAR_RESULT::CWWR_FAILED_DEFEND},
                                    {.AreaIndex_ = 12, .WarResult_ = CITYWAR_WAR_RESULT::CWWR_BECOME_BATTLE_AREA}};
    // The message names the turn to come, so the result is titled with the one before: 8 gives 7.
    SC_CW_RST_TURN_INFO turn{.NextTurn_ = 8};
    turn.Rewards_[0] = {REWARD_TYPE::CHIP, 12'000};
    turn.Rewards_[1] = {REWARD_TYPE::CW_SOLDIER, 35};
    result.Show(turn);
    EXPECT_THAT(game.text("LB_TurnResult"), testing::HasSubstr("7" + popupText("CITYWAR_TURN")));
    // The first step lands at once, then one a frame.
    std::vector<int64_t> chips{result.RewardChip};
    while (result.RewardChip < 12'000) {
        game.step();
        chips.push_back(result.RewardChip);
    }
    EXPECT_THAT(chips, testing::SizeIs(60));
    // The first value is 200 * 1 = 200 and the last 200 * 60 = 12,000, so no step is missed,
    // doubled or uneven.
    for (size_t i = 0; i < chips.size(); ++i) EXPECT_EQ(chips[i], 200 * int64_t(i + 1));
    game.shot("war_result_counting");
    game.waitUntil([&] { return result.RewardSoldier == 35; }, "the soldiers, moving on by themselves");
    EXPECT_EQ(game.text("LB_RewardChip_"), "12,000");
    game.tap("BTN_Next");
    EXPECT_THAT(map->focused, testing::ElementsAre(37)) << "areas off the map are passed over";
    EXPECT_EQ(game.text("LB_Result_"), popupText("CITYWAR_ATTACK_SUCCESS"));
    EXPECT_TRUE(game.sees("WinMark_"));
    // Half a second more than the pause between outcomes, and short of a second pause. Area 50 is
    // skipped without using up a pause of its own.
    game.wait(10.5);
    EXPECT_THAT(map->focused, testing::ElementsAre(37, 12)) << "the next outcome after 10 seconds";
    EXPECT_TRUE(game.sees("Sprite_BattleStart"));
    game.shot("war_result_outcome");
    // Area 12 was the last outcome, so both presses fall past the end.
    game.tap("BTN_Next");
    game.tap("BTN_Next");
    EXPECT_EQ(map->finished, 2) << "each press past the end tells the map";
}

// A line of Nova, of the family Galaxy.
SC_CW_CHAT_SEND novaSays(int32_t seq, CITYWAR_CHAT_GROUP group, std::string_view words, int32_t userIndex = 41,
                         int32_t familyId = 9) {
    SC_CW_CHAT_SEND said;
    // This assignment replaces the whole entry, so the names and the words have to be filled in
    // after it.
    said.ChatData_[0] = {
        .Seq_ = seq, .Group_ = static_cast<uint8_t>(group), .UserIndex_ = userIndex, .FamilyID_ = familyId};
    said.ChatData_[0].UserName_ = "Nova";
    said.ChatData_[0].FamilyName_ = "Galaxy";
    said.ChatData_[0].ChatData_ = std::string(words);
    return said;
}

// Lines the chat keeps before they are shown, numbered on from `first`.
void addChatLines(CW_Popup_Chat& chat, CITYWAR_CHAT_GROUP group, int count, int32_t first) {
    for (int i = 0; i < count; ++i) chat.OnChatEvent(novaSays(first + i, group, fmt::format("line {}", first + i)));
}

TEST_F(WarPopups, ABattleLineShowsItsWinnerAndAPlayersLineWhispers) {
    CW_Popup_Chat& chat = sharedWindow<CW_Popup_Chat>();
    chat.Show(screen());
    SC_CW_CHAT_SEND battle;
    battle.ChatData_[0] = {.Seq_ = 1, .Group_ = 5};
    battle.ChatData_[0].ChatData_ = "A(120):B(80):37:5";
    // Handed over directly, so the chat needs no hook for this test.
    chat.OnChatEvent(battle);
    chat.OnChatEvent(novaSays(2, CITYWAR_CHAT_GROUP::CWCC_ALL, "Together on 38!"));
    game.expect("(-36)");
    game.shot("war_chat");
    SC_CW_CHAT_SEND mine = novaSays(3, CITYWAR_CHAT_GROUP::CWCC_ALL, "My own words", 7);
    // Only the name is made the player's own; the index is a plain 7 and the family stays at the
    // default 9.
    mine.ChatData_[0].UserName_ = UserInfoManager::Instance().UserNick_;
    chat.OnChatEvent(mine);
    game.tap("(-36)");
    game.tap("My own words");
    EXPECT_EQ(chat.Person_Index, 0) << "neither the server's line nor one's own opens a whisper";
    EXPECT_EQ(chat.CITYWAR_CHAT_GROUP_, CITYWAR_CHAT_GROUP::CWCC_ALL);
    game.tap("Together on 38!");
    EXPECT_EQ(chat.Person_Name, "Nova");
    EXPECT_EQ(chat.Person_Index, 41);
    EXPECT_EQ(chat.CITYWAR_CHAT_GROUP_, CITYWAR_CHAT_GROUP::CWCC_TO_PERSON);
    // 70 letters are typed and 59 are sent, so a line's length is cut before it leaves.
    game.type("Input_Chat_", std::string(70, 'a'));
    game.tap("BTN_Send");
    game.waitUntil([&] { return !game.sent<CS_CW_CHAT_SEND>().empty(); }, "the whisper");
    const CITYWAR_CHAT_DATA_SEND line = game.sent<CS_CW_CHAT_SEND>()[0].ChatData_[0];
    EXPECT_EQ(line.Group_, CITYWAR_CHAT_GROUP::CWCC_TO_PERSON);
    EXPECT_EQ(line.ReceiveUserIndex_, 41);
    EXPECT_EQ(std::string(line.ChatData_).size(), 59u);
    game.tap("BTN_Close_Chat");
    EXPECT_EQ(map->chatTakenBack, 1);
}

// A line the server refuses comes back with its reason and no words: the reason is told and no empty line is kept.
TEST_F(WarPopups, AWhisperTheServerRefusesIsToldAndLeavesNoLine) {
    CW_Popup_Chat& chat = sharedWindow<CW_Popup_Chat>();
    // The refusal comes from the server, so the chat has to be listening before the line is sent.
    chat.bindChatHook();
    chat.Show(screen());
    // Addressed to a user number the server does not know, which is what brings the refusal.
    chat.SetPersonChat("Nobody", 4242, 0, CITYWAR_CHAT_GROUP::CWCC_TO_PERSON);
    game.wait(0.5);
    game.type("Input_Chat_", "anyone there?");
    game.tap("BTN_Send");
    game.expect(cityWarErrorMessage(static_cast<uint8_t>(CITYWAR_ACTION_RESULT::CWAR_FAILED_UNKNOWN)));
    // Goes through the lists of all groups, so a blank line filed under the wrong tab is caught
    // too.
    for (const auto& lines : chat.lists()) EXPECT_THAT(lines, testing::IsEmpty());
}

// The opening shows the newest line past ten lines, a tab past fourteen, and a tab that shows no more asks the log
// for the older lines before its oldest.
TEST_F(WarPopups, TheChatShowsItsNewestPastTenLinesOnOpeningAndPastFourteenOnATab) {
    using Group = CITYWAR_CHAT_GROUP;
    CW_Popup_Chat& chat = sharedWindow<CW_Popup_Chat>();
    // The amount runs from 0 at the oldest line to 1 at the newest; the checks for the newest
    // accept anything above 0.99.
    const auto shownAt = [&] { return ui::Layout(chat.node()).find<ui::ScrollView>("UIScrollView_Info_")->amount().y; };
    // Requests are filtered by group, so one tab's asking can't be mistaken for another's.
    const auto asked = [&](Group group) {
        std::vector<int32_t> seqs;
        for (const CS_CW_REQ_CHAT_LOG& request : game.sent<CS_CW_REQ_CHAT_LOG>()) {
            if (request.ChatGroup_ == group) seqs.push_back(request.Seq_);
        }
        return seqs;
    };
    // Added while the chat is closed: the chat keeps lines it isn't showing, and the opening has
    // to place them.
    addChatLines(chat, Group::CWCC_ALL, 10, 1001);
    chat.Show(screen());
    game.wait(0.5);
    EXPECT_EQ(shownAt(), 0) << "ten lines show from their start";
    chat.Hide();
    addChatLines(chat, Group::CWCC_ALL, 1, 1011);
    chat.Show(screen());
    game.wait(1);
    EXPECT_GT(shownAt(), 0.99f) << "eleven scroll to the newest";
    EXPECT_THAT(asked(Group::CWCC_ALL), testing::IsEmpty()) << "a tab that shows lines asks for none on opening";

    // These arrive while another tab is open, which is what lights the family's mark; opening the
    // tab puts it out.
    addChatLines(chat, Group::CWCC_TO_FAMILY, 14, 2001);
    EXPECT_TRUE(game.sees("Icon_New_Chat_Family"));
    game.tap("BTN_Array_Chat_Tap1");
    game.wait(0.5);
    EXPECT_EQ(shownAt(), 0) << "fourteen lines show from their start";
    EXPECT_FALSE(game.sees("Icon_New_Chat_Family"));
    game.waitUntil([&] { return !asked(Group::CWCC_TO_FAMILY).empty(); }, "the family's older lines");
    // The lines held are 2001 to 2014, so the log is asked from 2001 - 1 = 2000 backwards, for 15
    // lines.
    EXPECT_THAT(asked(Group::CWCC_TO_FAMILY), testing::ElementsAre(2000)) << "from one before the oldest shown";
    EXPECT_EQ(game.sent<CS_CW_REQ_CHAT_LOG>().back().Count_, 15);

    game.tap("BTN_Array_Chat_Tap0");
    game.wait(0.3);
    // The fifteenth line comes while the other tab is open, so returning to the family's tab has
    // to place the list anew.
    addChatLines(chat, Group::CWCC_TO_FAMILY, 1, 2015);
    game.tap("BTN_Array_Chat_Tap1");
    game.wait(1);
    EXPECT_GT(shownAt(), 0.99f) << "fifteen scroll to the newest";
    // The one request is still the earlier one, from when fourteen lines were shown.
    EXPECT_THAT(asked(Group::CWCC_TO_FAMILY), testing::SizeIs(1)) << "and ask for no older lines";
}

// Pulled down past its oldest line, the chat asks for the page before it once the list has come to rest, and that
// page goes in front of the lines shown.
TEST_F(WarPopups, PullingTheChatPastItsOldestLineBringsTheOlderPageWhenItStops) {
    const practice::PracticeFamily* robots = nullptr;
    for (const practice::PracticeFamily& each : practice::familyBook(game.server()).families) {
        // The speaker must be a robot family that is still open and has a leader, since the
        // leader's id is used below. With several such families the last one is taken.
        if (each.robots && !each.closed && each.leader()) robots = &each;
    }
    ASSERT_NE(robots, nullptr);
    // 40 lines are more than two pages of 15: the newest page holds "old 26" to "old 40", the one
    // before it "old 11" to "old 25".
    for (int i = 1; i <= 40; ++i) {
        war().say({.group = 0, .from = robots->leader()->id, .family = robots->id, .text = fmt::format("old {}", i)});
    }
    // Told as they were said, while the chat was not yet listening.
    game.wait(0.5);
    CW_Popup_Chat& chat = sharedWindow<CW_Popup_Chat>();
    chat.bindChatHook();
    chat.Show(screen());
    game.waitUntil([&] { return chat.lists()[0].size() >= 15; }, "the newest page");
    EXPECT_EQ(std::string(chat.lists()[0].back().ChatData_), "old 40");
    const int32_t oldest = chat.lists()[0].front().Seq_;
    // The opening has asked for a page already, so the pull is measured against this count.
    const size_t requests = game.sent<CS_CW_REQ_CHAT_LOG>().size();

    game.drag("UIScrollView_Info_", {0, -240});
    game.waitUntil([&] { return chat.lists()[0].size() >= 30; }, "the page before it");
    // Exactly one more request, so the drag doesn't ask again on each frame it is held past the
    // end. The test stops here if that fails, as the next line reads the last request.
    ASSERT_EQ(game.sent<CS_CW_REQ_CHAT_LOG>().size(), requests + 1);
    EXPECT_EQ(game.sent<CS_CW_REQ_CHAT_LOG>().back().Seq_, oldest - 1);
    // With 15 older lines in front, index 14 is the last of them, "old 25", and index 15 is the
    // line that was the oldest before.
    EXPECT_EQ(std::string(chat.lists()[0][14].ChatData_), "old 25") << "the older page stands before the newer";
    EXPECT_EQ(chat.lists()[0][15].Seq_, oldest);
    // Strictly rising numbers also rule out a line repeated where the two pages meet.
    for (size_t i = 1; i < chat.lists()[0].size(); ++i) EXPECT_LT(chat.lists()[0][i - 1].Seq_, chat.lists()[0][i].Seq_);
}

TEST_F(WarPopups, TheSideMenuSumsAMoveOfOneNumberAndSlidesAwayAndBack) {
    Panel_CityWarMenu& menu =
        popupLayer(PopupLayer::Windows).createChild("Panel_CityWarMenu_").add<Panel_CityWarMenu>();
    menu.Show_Move_Reserve(37);
    // Seen from area 37, this move leaves for 38 and the one from 36 comes in. The flag given to
    // Add_Move says which, and a row names the area at the other end.
    CITYWAR_MOVE_DATA out{.Seq_ = 3, .FromAreaIndex_ = 37, .ToAreaIndex_ = 38, .SoldierCount_ = 10};
    CITYWAR_MOVE_DATA again = out;
    // Same number as the move above with another count: 10 + 20 = 30 in a single row.
    again.SoldierCount_ = 20;
    CITYWAR_MOVE_DATA in{.Seq_ = 4, .FromAreaIndex_ = 36, .ToAreaIndex_ = 37, .SoldierCount_ = 6};
    menu.Add_Move(true, out, false);
    menu.Add_Move(true, again, false);
    menu.Add_Move(false, in, true);
    ASSERT_THAT(menu.GetMoveList(), testing::SizeIs(2));
    EXPECT_EQ(menu.GetMoveList()[0]->SoldierCount_, 30) << "the same move shows the sum of both";
    const std::string& areas38 = StringManager::Instance().GetStringCWData(38);
    const auto content = [&](size_t row) {
        return ui::Layout(menu.GetMoveList()[row]->node()).find<ui::Label>("LB_Content_")->text();
    };
    // The color tag is part of the label's text, so the comparison covers the color as well as the
    // sign.
    EXPECT_EQ(content(0), areas38 + " : [FF1010]-30");
    EXPECT_EQ(content(1), StringManager::Instance().GetStringCWData(36) + " : [00FFFF]+6");
    // A number that no row has must leave the list as it is.
    menu.FindAndDelete_Move({.Seq_ = 99});
    EXPECT_THAT(menu.GetMoveList(), testing::SizeIs(2));
    // The move passed in still says 10 while the row shows 30, yet the whole row goes: rows are
    // matched by number and not by count.
    menu.FindAndDelete_Move(out);
    ASSERT_THAT(menu.GetMoveList(), testing::SizeIs(1));
    EXPECT_EQ(menu.GetMoveList()[0]->Seq_, 4);

    game.tap("SP_Right_Menu_Show_But_");
    game.wait(0.45);
    EXPECT_FALSE(game.sees("OBJ_Button_Active_Right_Menu_")) << "not before the slide and 0.2 s more";
    // The waits add up to 0.55 s, so the button has to appear between 0.45 s and then.
    game.wait(0.1);
    game.tap("OBJ_Button_Active_Right_Menu_");
    EXPECT_FALSE(game.sees("OBJ_Button_Active_Right_Menu_")) << "hidden at once on the way back";
    game.wait(0.4);
    EXPECT_EQ(game.expect("Right_Menu_").position(), Panel_CityWarMenu::kRightShown);
}

// Each screen at rest, in both languages.
class WarPopupShots : public WarPopups, public testing::WithParamInterface<LANGUAGE_TYPE> {
protected:
    // The test library sets the parameter before it builds the fixture, so it can be read this
    // early, in time for the game to start in that language.
    WarPopupShots() : WarPopups(JourneyOptions{.language = GetParam()}) {}
};

// Has no expectations on values of its own; the pictures are its result. Each popup is hidden
// before the next group so that it doesn't show in the wrong picture.
TEST_P(WarPopupShots, Popups) {
    game.resize({1920, 1080});
    popupCurrent().SoldierMoveMin_ = 5;
    // The amounts are passed in directly and need not match the server's. 25,400 gold at 1,000
    // each pays for 25, so the typed 12 stands.
    sharedWindow<CW_Popup_BuySoldier>().Show(25'400, 128, 1'000);
    game.type("Input_BuySoldier", "12");
    sharedWindow<CW_Popup_SolderMove>().Show(MAP_CONTROL_STATUS::SELECT_MOVE, 37, 38, 42, 10, screen());
    game.shot("war_buy_and_move");
    sharedWindow<CW_Popup_BuySoldier>().Hide();
    sharedWindow<CW_Popup_SolderMove>().Hide();

    sharedWindow<CW_Popup_RewardHistory>().Show();
    SC_CW_RST_REWARD_HISTORY rewards;
    rewards.RewardData_ = {1'840'000, 45, 9'000, 120'000, 5, 3'000};
    sharedWindow<CW_Popup_RewardHistory>().SetHistoryData(rewards);
    game.shot("war_reward_history");
    sharedWindow<CW_Popup_RewardHistory>().Hide();

    CW_Popup_Unions& unions = sharedWindow<CW_Popup_Unions>();
    unions.Show(screen());
    SC_CW_RST_UNION_LIST list{.UnionCount_ = 1};
    // Replaces the whole entry, so the name is set after it.
    list.UnionData_[0] = {.FamilyID_ = 77, .MoveResSoldierCount_ = 10};
    list.UnionData_[0].FamilyName_ = "Galaxy";
    list.UnionReqData_[0].FamilyID_ = 78;
    list.UnionReqData_[0].FamilyName_ = "Flame";
    popupFamilies().pSC_CW_RST_UNION_LIST = list;
    // Selects the first union by a direct call where the lending test taps its row.
    unions.SelectUnionFamily(0);
    game.shot("war_unions");
    unions.Hide();

    // The union's tab with a support notice, and a whisper both ways.
    popupCurrent().UnionID_ = 77;
    CW_Popup_Chat& chat = sharedWindow<CW_Popup_Chat>();
    addChatLines(chat, CITYWAR_CHAT_GROUP::CWCC_TO_UNION, 2, 3001);
    SC_CW_CHAT_SEND support;
    support.ChatData_[0] = {.Seq_ = 3003, .Group_ = static_cast<uint8_t>(CITYWAR_CHAT_GROUP::CWCC_SUPPORT_INFO)};
    support.ChatData_[0].ChatData_ = "Moonlight : Galaxy : 1500 : 3";
    chat.OnChatEvent(support);
    chat.Show(screen());
    game.tap("BTN_Array_Chat_Tap2");
    chat.Hide();
    chat.Show(screen());
    game.shot("war_chat_union");
    chat.OnChatEvent(novaSays(3004, CITYWAR_CHAT_GROUP::CWCC_TO_PERSON, "Shall we take the castle?", 41, 77));
    // The two lines differ in the sender's index, 41 and 0, which gives the whisper its two sides.
    chat.OnChatEvent(novaSays(3005, CITYWAR_CHAT_GROUP::CWCC_TO_PERSON, "Yes, next turn.", 0, 77));
    chat.SetPersonChat("Nova", 41, 77, CITYWAR_CHAT_GROUP::CWCC_TO_PERSON);
    game.shot("war_chat_whisper");
    chat.Hide();
}

// Only the pictures run once per language; the other tests use the default options.
INSTANTIATE_TEST_SUITE_P(Languages, WarPopupShots, testing::Values(LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH));

}  // namespace
}  // namespace zelk::test
