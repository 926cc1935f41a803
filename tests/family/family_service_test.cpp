#include <gmock/gmock.h>

#include "family/family_manager.h"
#include "family/protocol/family_requests.h"
#include "family/scout_manager.h"
#include "family/view/panel_familly_effect.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/in_game_manager.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "lobby/etc/manager_etc.h"
#include "net/active_table.h"
#include "practice_server/core/accounts.h"
#include "practice_server/family/family.h"
#include "profile/protocol/profile_requests.h"
#include "profile/protocol/user_info_records.h"

namespace zelk::test {
namespace {

FamilyManager& families() {
    return FamilyManager::Instance();
}

// A player of the practice world, with families open.
class FamilyService : public testing::Test {
protected:
    FamilyService() {
        game.server().domain<practice::FamilyService>().open = true;
        game.reachLobby();
        game.waitUntil([] { return families().IsUse(); }, "the family settings");
    }

    practice::PracticeFamily& ownFamily() {
        practice::PracticeFamily* family = practice::familyOf(game.server(), game.server().session().account().id);
        EXPECT_TRUE(family);
        return *family;
    }

    Journey game;
};

// Every login asks for the territories, whose reserving families come in pages under a wait circle that their end
// takes away; the battle's schedule comes unasked.
TEST_F(FamilyService, ALoginBringsTheTerritoriesTheirFamiliesAndTheBattlesSchedule) {
    game.waitUntil([] { return families().IsTerritoryUse(); }, "the territory list");
    game.waitUntil([] { return families().SC_FM_RST_BATTLE_INFO_.BattleStatus_ == FAMILY_BATTLE_STATUS::FBS_READY; },
                   "the battle's schedule");
    game.wait(1);
    EXPECT_THAT(game.sent<CS_FM_REQ_TERRITORY_RESERVATION_FAMILY_LIST>(), testing::SizeIs(1));
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle()) << "the pages' end takes the wait circle away";
    EXPECT_TRUE(families().GetTerritoryData(18));
    EXPECT_FALSE(families().GetTerritoryData(0));
    EXPECT_EQ(families().MemberStatus(), FAMILY_MEMBER_STATUS::NONE);
    EXPECT_EQ(ScoutManager::Instance().IsUse_, 1);
    EXPECT_FALSE(families().IConURL().empty()) << "the marks lie on the practice web server";
}

// Ten a page from the rank asked for; the page that reaches the last family ends the list, and one past it is only
// the end. A search for no family answers id 0.
TEST_F(FamilyService, TheRankingComesInPagesOfTenToItsEnd) {
    std::vector<int> pages;
    bool ended = false;
    families().onRankListEvent_.connect(families(), [&](const SC_FM_RST_RANK* page) {
        if (!page) {
            ended = true;
            return;
        }
        pages.push_back(static_cast<int>(
            std::ranges::count_if(page->RankList_, [](const FAMILY_DATA& each) { return each.FamilyID_ > 0; })));
    });
    const auto ask = [&](int32_t rank) {
        pages.clear();
        ended = false;
        SendFunctions::FM_Send_Family_Rank(rank, DEFINE_VAL::MAX_FAMILY_RANK_COUNT);
        game.wait(0.5);
    };
    ask(0);
    EXPECT_THAT(pages, testing::ElementsAre(10));
    EXPECT_FALSE(ended);
    ask(21);
    EXPECT_THAT(pages, testing::ElementsAre(2));
    EXPECT_TRUE(ended);
    ask(40);
    EXPECT_THAT(pages, testing::IsEmpty());
    EXPECT_TRUE(ended);

    std::vector<int32_t> found;
    families().onSearchEvent_.connect(families(), [&](int32_t id) { found.push_back(id); });
    SendFunctions::FM_Send_Family_Search("No such family");
    SendFunctions::FM_Send_Family_Search("Royal Flush");
    game.wait(0.5);
    ASSERT_THAT(found, testing::SizeIs(2));
    EXPECT_EQ(found[0], 0);
    EXPECT_GT(found[1], 0);
}

// A robot family's leader takes an application that still stands; one withdrawn in time is not taken.
TEST_F(FamilyService, ARobotFamilyTakesAnApplicationThatStillStands) {
    const int32_t robots = practice::familyBook(game.server()).families.front().id;
    SendFunctions::FM_Send_Family_Join(robots);
    game.wait(0.5);
    EXPECT_EQ(families().MemberStatus(), FAMILY_MEMBER_STATUS::REQ_JOIN);
    SendFunctions::FM_Send_Family_Join_Cancel();
    game.wait(5);
    EXPECT_EQ(families().MemberStatus(), FAMILY_MEMBER_STATUS::NONE);

    SendFunctions::FM_Send_Family_Join(robots);
    game.waitUntil([] { return families().MemberStatus() == FAMILY_MEMBER_STATUS::NORMAL; }, "the admission");
    game.waitUntil([] { return families().MyInfo_.MemberIndex_ > 0 && !families().MemberList_.empty(); },
                   "the own place and the members");
    EXPECT_EQ(families().ownFamily().FamilyID_, robots);
    EXPECT_EQ(families().Get_MemberData(families().MyInfo_.MemberIndex_)->UserName_,
              game.server().session().account().nickname);

    // A line of 49 comes back whole, and a robot member answers it.
    const std::string line(49, 'x');
    SendFunctions::FM_Send_Family_Chat(families().MyInfo_.MemberIndex_, line);
    game.waitUntil([] { return families().ChatList_.size() >= 2; }, "the line and its answer");
    EXPECT_EQ(families().ChatList_.begin()->second.ChatData_, line);
    EXPECT_EQ(families().ChatList_.begin()->second.MemberIndex_, families().MyInfo_.MemberIndex_);

    // The leader's detail, then his profile by the id it gives, with the family's tag.
    std::string leader;
    families().onMeberDataDetailEvent_.connect(
        families(), [&](const SC_FM_RST_MEMBER_DATA_DETAIL& reply) { leader = reply.MemberDataDetail_[0].UserID_; });
    SendFunctions::FM_Send_Family_MemberDetail(1);
    game.waitUntil([&] { return !leader.empty(); }, "the leader's detail");
    std::optional<SC_RST_USER_INFO> profile;
    Manager_ETC::Instance().onUserDataDetail_NEW = [&](const SC_RST_USER_INFO& record) { profile = record; };
    SendFunctions::ETC_Send_User_Data_Detail_NEW(leader);
    game.waitUntil([&] { return profile.has_value(); }, "the leader's profile");
    EXPECT_EQ(profile->UserName_, families().Get_MemberData(1)->UserName_);
    EXPECT_EQ(profile->Family_Regi_Info_.FamilyID_, robots);
}

// The founder takes slot 1 and pays; officers pay salaries that the budget bears for everyone chosen.
TEST_F(FamilyService, AFounderLeadsAndPaysSalariesTheBudgetBears) {
    const int64_t before = UserInfoManager::Instance().Chip_;
    SendFunctions::FM_Send_Family_Create(REWARD_TYPE::CHIP, "Sixteen letters!", "Hello");
    SendFunctions::FM_Send_Family_MemberList();
    game.waitUntil([] { return families().Get_MemberData(1); }, "the founder in the member list");
    EXPECT_EQ(families().Get_MemberData(1)->Status_, FAMILY_MEMBER_STATUS::ZELK);
    EXPECT_LT(game.server().session().account().chips, before);
    std::vector<FAMILY_CREATE_RESULT> again;
    families().onFamilyCreateEvent_.connect(families(),
                                            [&](const SC_FM_RST_CREATE& reply) { again.push_back(reply.Result_); });
    SendFunctions::FM_Send_Family_Create(REWARD_TYPE::CHIP, "Another", "Hello");
    game.wait(0.5);
    EXPECT_THAT(again, testing::ElementsAre(FAMILY_CREATE_RESULT::ALREADY_HAVE));

    // Two robots join the new family.
    practice::PracticeFamily& family = ownFamily();
    for (const char* id : {"fam1_m3", "fam1_m4"}) practice::admit(game.server(), family, id, 0);
    family.budget = 500;
    families().MyInfo_.MemberIndex_ = 1;
    families().MyInfo_.MemberStatus_ = static_cast<int32_t>(FAMILY_MEMBER_STATUS::ZELK);
    const std::vector<uint8_t> three{1, 2, 3};

    std::vector<FAMILY_GIVE_SALARY_RESULT> answers;
    families().onSalaryEvent_.connect(
        families(), [&](const SC_FM_ZELK_RST_GIVE_SALARY& reply) { answers.push_back(reply.Result_); });
    SendFunctions::FM_Send_Family_Zelk_Give_Salary(REWARD_TYPE::CHIP, 167, "", 3, three);
    game.wait(0.5);
    EXPECT_THAT(answers, testing::ElementsAre(FAMILY_GIVE_SALARY_RESULT::NOT_ENOUGH_GOODS));
    EXPECT_EQ(family.budget, 500);
    answers.clear();
    SendFunctions::FM_Send_Family_Zelk_Give_Salary(REWARD_TYPE::CHIP, 166, "", 3, three);
    game.wait(0.5);
    EXPECT_THAT(answers,
                testing::ElementsAre(FAMILY_GIVE_SALARY_RESULT::REQ_SUCCEED, FAMILY_GIVE_SALARY_RESULT::SUCCEED))
        << "the payer hears the budget, and then, chosen too, his pay";
    EXPECT_EQ(family.budget, 2);
    EXPECT_EQ(families().ownFamily().Budget_, 2);
}

// Founds a family and takes the two robots that apply, which makes it large enough to reserve.
void foundWithThreeMembers(Journey& game) {
    SendFunctions::FM_Send_Family_Create(REWARD_TYPE::CHIP, "Reservers", "Hello");
    SendFunctions::FM_Send_Family_MyInfo();
    SendFunctions::FM_Send_Family_MemberList();
    game.waitUntil([] { return families().ApplicantDataList_.size() == 2; }, "two applicants");
    for (const auto& [slot, applicant] : std::map(families().ApplicantDataList_)) {
        SendFunctions::FM_Send_Family_Zelk_Join_Allow_Deny(slot, 1);
    }
    game.waitUntil([] { return families().MemberList_.size() == 3; }, "three members");
}

// An expulsion lowers the count, and the expelled member's lines come back without a writer, so that the next holder
// of his slot inherits none.
TEST_F(FamilyService, AnExpelledMembersLinesKeepNoWriter) {
    SendFunctions::FM_Send_Family_Create(REWARD_TYPE::CHIP, "Expellers", "Hello");
    SendFunctions::FM_Send_Family_MyInfo();
    SendFunctions::FM_Send_Family_MemberList();
    game.waitUntil([] { return families().Get_MemberData(1) && families().isLeader(); }, "the founder");
    practice::PracticeFamily& family = ownFamily();
    practice::admit(game.server(), family, "fam1_m3", 0);
    game.waitUntil([] { return families().Get_MemberData(2); }, "the newcomer");
    EXPECT_EQ(families().ownFamily().MemberCount_, 2);
    family.chat.push_back({.index = ++family.lastChat, .slot = 2, .text = "bye"});

    SendFunctions::FM_Send_Family_Zelk_Out(2);
    game.waitUntil([] { return !families().Get_MemberData(2); }, "the expulsion");
    EXPECT_EQ(families().ownFamily().MemberCount_, 1);
    SendFunctions::FM_Send_Family_Chat_List(0, DEFINE_VAL::MAX_FAMILY_CHAT_LIST);
    game.waitUntil([] { return !families().ChatList_.empty(); }, "the chat page");
    EXPECT_EQ(families().ChatList_.begin()->second.ChatData_, "bye");
    EXPECT_EQ(families().ChatList_.begin()->second.MemberIndex_, 0);
}

// A new family draws two applicants; with both taken it may reserve three territories, and cancel for a price.
TEST_F(FamilyService, ANewFamilyDrawsApplicantsAndWithThemReservesTerritories) {
    foundWithThreeMembers(game);
    EXPECT_EQ(families().ownFamily().MemberCount_, 3);
    EXPECT_FALSE(families().isApplicant());

    SendFunctions::FM_Send_Family_Territory_Reservation(4, 4, 9);
    game.wait(0.5);
    EXPECT_FALSE(families().isTerritoryType()) << "a territory twice is refused";
    SendFunctions::FM_Send_Family_Territory_Reservation(4, 9, 18);
    game.waitUntil([] { return families().isTerritoryType(18); }, "the reservation");
    game.waitUntil([] { return families().Territory_Reservation_Family_List_.contains(9); }, "the reserving families");
    const int64_t chips = game.server().session().account().chips;
    SendFunctions::FM_Send_Family_Territory_Reservation_Cancel();
    game.waitUntil([] { return !families().isTerritoryType(); }, "the cancellation");
    EXPECT_EQ(game.server().session().account().chips, chips - practice::kReservationCancelChips);
}

// The battle follows its schedule from the login; at its end the family that entered a territory alone holds it, is
// told of each reward, and the day's share of the amount reaches its budget.
TEST_F(FamilyService, TheBattleRunsItsPhasesAndGivesItsTerritoriesToTheirEntrants) {
    using Battle = FAMILY_BATTLE_STATUS;
    foundWithThreeMembers(game);
    SendFunctions::FM_Send_Family_Territory_Reservation(4, 9, 18);
    game.waitUntil([] { return families().isTerritoryType(18); }, "the reservation");
    const int64_t budget = ownFamily().budget;
    const auto status = [] { return families().SC_FM_RST_BATTLE_INFO_.BattleStatus_; };
    const SC_FM_RST_BATTLE_INFO schedule = families().SC_FM_RST_BATTLE_INFO_;
    ASSERT_EQ(schedule.BattleStatus_, Battle::FBS_READY);
    const double untilWaiting = schedule.Waiting_UnixTime_ - game.server().unixSeconds();
    game.pause(untilWaiting + 1);
    game.waitUntil([&] { return status() == Battle::FBS_WATING; }, "the wait before the battle");
    game.pause(schedule.Start_UnixTime_ - schedule.Waiting_UnixTime_);
    game.waitUntil([&] { return status() == Battle::FBS_RUNNING; }, "the battle");
    EXPECT_TRUE(families().Territory_Reservation_Family_List_.empty());
    game.pause(schedule.End_UnixTime_ - schedule.Start_UnixTime_);
    game.waitUntil([&] { return status() == Battle::FBS_FINISH; }, "the battle's end");
    game.waitUntil([] { return isWindowOpen<Panel_Familly_Effect>(); }, "the reward");
    // The last territory told, 18 of the third class: a tenth of its 22,000,000, short and straight before its kind.
    EXPECT_EQ(game.text("Panel_Familly_Effect_/Label_"), "2MChips");
    game.wait(3.1);
    EXPECT_FALSE(isWindowOpen<Panel_Familly_Effect>()) << "the banner goes after three seconds";

    SendFunctions::FM_Send_Family_Territory_List();
    game.waitUntil([] { return families().GetTerritoryData(18)->FamilyID_ == families().ownFamily().FamilyID_; },
                   "the new owners");
    int64_t won = 0;
    for (const uint8_t type : {4, 9, 18}) {
        EXPECT_EQ(families().GetTerritoryData(type)->FamilyID_, families().ownFamily().FamilyID_) << int(type);
        won += families().GetTerritoryData(type)->DailyReserve_;
    }
    EXPECT_EQ(ownFamily().budget, budget + won);
    EXPECT_TRUE(ownFamily().reserved.empty());
    // The battle over, entries wait for the next one.
    for (game.wait(0.5); game.sees("Panel_Popup_/BTN_OK"); game.wait(0.5)) game.tap("Panel_Popup_/BTN_OK");
    SendFunctions::FM_Send_Family_Territory_Reservation(1, 2, 3);
    game.expect("Panel_Popup_/BTN_OK");
    EXPECT_EQ(game.text("Panel_Popup_/Label_Message_"), tr("WORD_NOT_SCHEDULED_TIME"));
    EXPECT_TRUE(ownFamily().reserved.empty());
}

// Who may move whom: the leader anyone below him, a vice leader the No. 2 and the members, a No. 2 nobody.
TEST_F(FamilyService, PlacesAreChangedOnlyByThoseAboveThem) {
    SendFunctions::FM_Send_Family_Create(REWARD_TYPE::CHIP, "Ranks", "Hello");
    game.waitUntil([&] { return practice::familyOf(game.server(), game.server().session().account().id); },
                   "the founding");
    practice::PracticeFamily& family = ownFamily();
    for (const char* id : {"fam2_m3", "fam2_m4"}) practice::admit(game.server(), family, id, 0);
    using S = FAMILY_MEMBER_STATUS;
    struct Case {
        S mine, theirs, asked;
        bool moved;
    };
    const Case cases[] = {
        {S::ZELK, S::NORMAL, S::VICEZELK, true},      {S::ZELK, S::VICEZELK, S::NO_2, true},
        {S::VICEZELK, S::NORMAL, S::NO_2, true},      {S::VICEZELK, S::NO_2, S::NORMAL, true},
        {S::VICEZELK, S::NORMAL, S::VICEZELK, false}, {S::VICEZELK, S::VICEZELK, S::NORMAL, false},
        {S::NO_2, S::NORMAL, S::NO_2, false},         {S::NORMAL, S::NORMAL, S::NO_2, false},
        {S::ZELK, S::NORMAL, S::ZELK, false},
    };
    for (const Case& each : cases) {
        family.members[0].status = each.mine;
        family.members[1].status = each.theirs;
        SendFunctions::FM_Send_Family_Meber_Promote_Demode(family.members[1].slot, each.asked);
        game.wait(0.3);
        EXPECT_EQ(family.members[1].status, each.moved ? each.asked : each.theirs)
            << static_cast<int>(each.mine) << " moving " << static_cast<int>(each.theirs) << " to "
            << static_cast<int>(each.asked);
    }
}

// An offer from a robot family, accepted: the player is a member and hears his own place; the offer is gone.
TEST_F(FamilyService, AnAcceptedOfferMakesThePlayerAMember) {
    SendFunctions::FM_Send_ScoutChoice(12345, SCOUT_ACCEPT_TYPE::SRT_ACCEPT);
    game.wait(0.5);
    EXPECT_EQ(families().MemberStatus(), FAMILY_MEMBER_STATUS::NONE) << "no such offer";

    const practice::PracticeFamily& robots = practice::familyBook(game.server()).families.front();
    practice::scoutPlayer(game.server(), game.server().session().account().id, robots.id, robots.leader()->id);
    game.waitUntil([] { return ScoutManager::Instance().Get_ScoutList_Now().has_value(); }, "the offer");
    const SCOUT_REQ_DATA offer = *ScoutManager::Instance().Get_ScoutList_Now();
    EXPECT_EQ(offer.FamilyName_, robots.name);
    EXPECT_TRUE(ScoutManager::Instance().holdsOffer());

    SendFunctions::FM_Send_ScoutChoice(offer.ReqSeq_, SCOUT_ACCEPT_TYPE::SRT_ACCEPT);
    game.waitUntil([] { return families().MemberStatus() == FAMILY_MEMBER_STATUS::NORMAL; }, "the membership");
    game.wait(0.5);
    EXPECT_EQ(families().ownFamily().FamilyID_, robots.id);
    EXPECT_FALSE(ScoutManager::Instance().holdsOffer()) << "the list asked after the answer drops the offer";
    EXPECT_FALSE(ScoutManager::Instance().Get_ScoutList_Now());
}

// An officer may scout anyone met, a robot of the tables as well, once; a member of a family is refused.
TEST_F(FamilyService, AnOfficerScoutsAPlayerMetOnce) {
    SendFunctions::FM_Send_Family_Create(REWARD_TYPE::CHIP, "Scouts", "Hello");
    game.waitUntil([&] { return practice::familyOf(game.server(), game.server().session().account().id); },
                   "the founding");
    game.server().domain<practice::Strangers>().met({.id = "tablemate", .nickname = "Mate"}, {});
    const auto answer = [&](std::string_view id) {
        SendFunctions::FM_Send_Scout(id);
        game.expect("BTN_OK");
        const std::string said = game.text("Label_Message_");
        game.tap("BTN_OK");
        game.expectGone("BTN_OK");
        return said;
    };
    EXPECT_EQ(answer("tablemate"), tr(STRING_NUMBER::SCOUT_REQUEST_SUCCESS));
    EXPECT_EQ(answer("tablemate"), tr(STRING_NUMBER::ALREADY_SENT_SCOUT));
    EXPECT_EQ(answer("fam1_m3"), tr(STRING_NUMBER::REQUEST_FAIL));
}

// Seated without a family, the player is scouted by a robot family once a visit, and the own seat wears the badge.
TEST_F(FamilyService, APlayerSeatedWithoutAFamilyIsScoutedOnceAndHisSeatSaysSo) {
    game.enterTable(GAME_TYPE::BACCARAT);
    game.waitUntil([] { return openTable<InGameManager>() && openTable<InGameManager>()->isSynced(); }, "the table");
    EXPECT_FALSE(game.sees("ScoutCount_"));
    game.waitUntil([] { return ScoutManager::Instance().Get_ScoutList_Now().has_value(); }, "the offer");
    game.expect("ScoutCount_");
    game.wait(12);
    EXPECT_THAT(ScoutManager::Instance().ScoutList_Now_, testing::SizeIs(1)) << "once a visit";
}

}  // namespace
}  // namespace zelk::test
