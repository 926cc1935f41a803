/*
 * Server answers are handed straight to the family and scout managers, and the state they leave
 * behind is checked, with no connection or window involved. Most tests first put the player into a
 * family through the same receive methods the game uses, then send a refusal and a success and
 * compare. The family is held twice, as the player's own and as an entry of the ranking table, and
 * the player's status stands both in MyInfo_ and in the member list, so many checks look at both
 * copies. Since the managers are singletons, the fixture destroys them after each test.
 */
#include "family/family_manager.h"

#include <gmock/gmock.h>

#include "family/family_addresses.h"
#include "family/scout_manager.h"
#include "foundation/enums/scene_index.h"
#include "foundation/foundation_fixture.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"

namespace zelk::test {
namespace {

// The player's own slot. It lies inside the 1 to 5 that belong() fills, so that slots 2 and 3 are
// free to play other members.
constexpr uint8_t kMe = 4;

FAMILY_MEMBER_DATA member(uint8_t slot, FAMILY_MEMBER_STATUS status = FAMILY_MEMBER_STATUS::NORMAL) {
    return {.Status_ = status, .MemberIndex_ = slot, .UserName_ = "M" + std::to_string(slot)};
}

FAMILY_DATA family(int32_t id, int32_t rank, std::string name) {
    return {.FamilyID_ = id, .Status_ = FAMILY_STATUS::NORMAL, .Rank_ = rank, .FamliyName_ = std::move(name)};
}

// The destructor runs before that of the base fixture, so the singletons go while the foundation
// below them still stands. What a test stored or connected cannot reach the next one.
class Families : public WithFoundation {
protected:
    Families() { UserInfoManager::Instance().SCENE_INDEX_ = SCENE_INDEX::LOBBY; }
    ~Families() override { destroySingletons(); }

    static FamilyManager& families() { return FamilyManager::Instance(); }

    // The player in slot 4 of a family of five, in the given place; the others are plain members.
    static void belong(FAMILY_MEMBER_STATUS status) {
        // The status travels as a plain 32-bit number here but as the enum in the member list
        // below. Both must name the same place, or the two copies of the player's status would
        // disagree from the start.
        SC_FM_RST_MYINFO info{.MemberIndex_ = kMe, .MemberStatus_ = static_cast<int32_t>(status)};
        info.Info_[0] = family(9, 2, "Ours");
        // The count is a field of its own and is not taken from the list, so it has to match the
        // five members added below. Later tests expect 4 after a departure and 6 after a newcomer.
        info.Info_[0].MemberCount_ = 5;
        info.Info_[0].Budget_ = 500;
        families().Receive_MyInfo(info);
        SC_FM_RST_MEMBER_LIST list;
        for (uint8_t slot = 1; slot <= 5; ++slot) {
            // Slots count from 1 and the array from 0, so slot 4 stands at entry 3.
            list.MemberList_[slot - 1] = member(slot, slot == kMe ? status : FAMILY_MEMBER_STATUS::NORMAL);
        }
        families().Receive_UserList(list);
    }
    static void chat(int64_t index, uint8_t slot) {
        SC_FM_RST_CHAT line;
        line.Chat_[0] = {.MemberIndex_ = slot, .ChatIndex_ = index, .ChatData_ = "hi"};
        families().Receive_Chat(line);
    }
    static FAMILY_MEMBER_STATUS status() { return families().MemberStatus(); }
};

// A member who leaves and one who is expelled are forgotten alike: the count drops, their lines keep no writer.
TEST_F(Families, LeavingAndExpulsionBothLowerTheCountAndFreeTheLinesOfTheSlot) {
    struct Case {
        std::string_view name;
        // A plain function pointer is enough because the lambdas capture nothing: families() is
        // static and can be called without the fixture.
        void (*depart)(uint8_t slot);
    };
    const Case cases[] = {
        {"leave",
         [](uint8_t slot) { families().Receive_Out({.Result_ = FAMILY_OUT_RESULT::SUCCEED, .MemberIndex_ = slot}); }},
        {"expel",
         [](uint8_t slot) {
             families().Receive_Zelk_Out({.Result_ = FAMILY_OUT_RESULT::SUCCEED, .MemberIndex_ = slot});
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The second case must not start from the members and lines the first one left, or its
        // count and its writers would prove nothing.
        families().Clear();
        belong(FAMILY_MEMBER_STATUS::ZELK);
        chat(1, 2);
        chat(2, 3);
        each.depart(2);
        // One of five has gone. The player in slot 4 stays, and the last check of the loop sees
        // that the departure of slot 2 does not touch the player's own status.
        EXPECT_EQ(families().ownFamily().MemberCount_, 4);
        EXPECT_FALSE(families().Get_MemberData(2));
        EXPECT_EQ(families().ChatList_.at(1).MemberIndex_, 0) << "the next holder of slot 2 takes no old line";
        EXPECT_EQ(families().ChatList_.at(2).MemberIndex_, 3);
        EXPECT_EQ(status(), FAMILY_MEMBER_STATUS::ZELK);
    }
}

TEST_F(Families, TheOwnDepartureClearsTheFamilyAndAnExpulsionSaysSoToItsListeners) {
    belong(FAMILY_MEMBER_STATUS::NORMAL);
    chat(5, kMe);
    std::vector<uint8_t> told;
    // The list keeps the argument of each call, so one check at the end covers both how often the
    // event fired and what it carried.
    families().onZelk_OutEvent_.connect(families(), [&](uint8_t me) { told.push_back(me); });
    families().Receive_Zelk_Out({.Result_ = FAMILY_OUT_RESULT::NOT_AUTHORITY, .MemberIndex_ = kMe});
    EXPECT_EQ(status(), FAMILY_MEMBER_STATUS::NORMAL) << "a refusal changes nothing";
    families().Receive_Zelk_Out({.Result_ = FAMILY_OUT_RESULT::SUCCEED, .MemberIndex_ = kMe});
    EXPECT_EQ(status(), FAMILY_MEMBER_STATUS::NONE);
    EXPECT_TRUE(families().MemberList_.empty());
    EXPECT_TRUE(families().ChatList_.empty());
    EXPECT_EQ(families().ownFamily().FamilyID_, 0);
    // A single call in all: the refusal told nobody, and the argument for the player's own
    // expulsion is 1, not the slot number 4.
    EXPECT_THAT(told, testing::ElementsAre(1));
    EXPECT_EQ(families().Get_FamilyData("Ours")->Status_, FAMILY_STATUS::NORMAL) << "the ranking keeps the family";
}

// Applying, withdrawing and being taken: the place the player holds after each answer.
TEST_F(Families, ThePlayersPlaceFollowsTheAnswersToAnApplication) {
    // Sends the verdict on applicant 3 with a member record for slot 7. The record says NORMAL
    // even in the refusals, so a manager that read it without looking at the result would make the
    // player a member.
    const auto allow = [](FAMILY_APPLICANT_ALLOW_RESULT result, FAMILY_MEMBER_STATUS carried) {
        SC_FM_RST_ZELK_JOIN_ALLOW_DENY told{.Result_ = result, .ApplicantIndex_ = 3};
        told.MemberInfo_[0] = member(7, carried);
        families().Receive_Zelk_Join_Allow_Deny(told);
    };
    families().Receive_Join({.Result_ = FAMILY_JOIN_RESULT::TOMANY, .FamilyID_ = 9});
    EXPECT_EQ(status(), FAMILY_MEMBER_STATUS::NONE);
    families().Receive_Join({.Result_ = FAMILY_JOIN_RESULT::SUCCEED, .FamilyID_ = 9});
    EXPECT_EQ(status(), FAMILY_MEMBER_STATUS::REQ_JOIN);
    families().Receive_Join_Cancel({.Result_ = FAMILY_JOIN_CANCEL_RESULT::SUCCEED, .ApplicantIndex_ = 3});
    EXPECT_EQ(status(), FAMILY_MEMBER_STATUS::NONE);
    families().Receive_Join({.Result_ = FAMILY_JOIN_RESULT::SUCCEED, .FamilyID_ = 9});
    // NO_APPLICANT leaves the application pending, while OVER_LIMIT below ends it. That is why the
    // player has to apply once more before the final, successful verdict.
    allow(FAMILY_APPLICANT_ALLOW_RESULT::NO_APPLICANT, FAMILY_MEMBER_STATUS::NORMAL);
    EXPECT_EQ(status(), FAMILY_MEMBER_STATUS::REQ_JOIN);
    allow(FAMILY_APPLICANT_ALLOW_RESULT::OVER_LIMIT, FAMILY_MEMBER_STATUS::NORMAL);
    EXPECT_EQ(status(), FAMILY_MEMBER_STATUS::NONE);
    families().Receive_Join({.Result_ = FAMILY_JOIN_RESULT::SUCCEED, .FamilyID_ = 9});
    // On success the status comes from the record sent along, and the same record enters the
    // member list under slot 7.
    allow(FAMILY_APPLICANT_ALLOW_RESULT::AllOW_SUCCEED, FAMILY_MEMBER_STATUS::NORMAL);
    EXPECT_EQ(status(), FAMILY_MEMBER_STATUS::NORMAL);
    EXPECT_TRUE(families().Get_MemberData(7));
}

// An officer's view of the same answers: the applicant goes, the newcomer comes and is counted.
TEST_F(Families, AnOfficerLosesTheApplicantAndCountsTheNewcomer) {
    belong(FAMILY_MEMBER_STATUS::VICEZELK);
    SC_FM_ZELK_RST_JOIN applied;
    applied.ApplicantList_[0] = {.ApplicantIndex_ = 3, .UserName_ = "New"};
    families().Receive_Zelk_Join(applied);
    EXPECT_TRUE(families().isApplicant());
    SC_FM_RST_ZELK_JOIN_ALLOW_DENY told{.Result_ = FAMILY_APPLICANT_ALLOW_RESULT::AllOW_SUCCEED, .ApplicantIndex_ = 3};
    told.MemberInfo_[0] = member(6);
    families().Receive_Zelk_Join_Allow_Deny(told);
    EXPECT_FALSE(families().isApplicant());
    // The newcomer in slot 6 raises the count from 5 to 6.
    EXPECT_EQ(families().ownFamily().MemberCount_, 6);
    EXPECT_EQ(status(), FAMILY_MEMBER_STATUS::VICEZELK) << "the newcomer's place is not the officer's";

    // The applicant is put back first, so that the false below can come from the changed status
    // alone and not from an empty list.
    families().Receive_Zelk_Join(applied);
    families().MyInfo_.MemberStatus_ = static_cast<int32_t>(FAMILY_MEMBER_STATUS::NORMAL);
    EXPECT_FALSE(families().isApplicant()) << "a plain member holds no applicants";
}

TEST_F(Families, PositionsAndTheLeadChangeHandsWhereTheyAreHeld) {
    belong(FAMILY_MEMBER_STATUS::ZELK);
    std::vector<bool> promoted;
    // The flag tells whether the change concerns the player. Slot 2 is promoted while the player
    // sits in slot 4, so false is expected, and the refused change of slot 3 adds no second call.
    families().onPromoteDemoteEvent_.connect(families(), [&](bool me) { promoted.push_back(me); });
    families().Receive_Promote_Demote({.Result_ = FAMILY_PROMOTE_DEMOTE_RESULT::SUCCEED,
                                       .MemberIndex_ = 2,
                                       .MemberPosition_ = FAMILY_MEMBER_STATUS::NO_2});
    EXPECT_EQ(families().Get_MemberData(2)->Status_, FAMILY_MEMBER_STATUS::NO_2);
    families().Receive_Promote_Demote({.Result_ = FAMILY_PROMOTE_DEMOTE_RESULT::NOT_AUTHORITY,
                                       .MemberIndex_ = 3,
                                       .MemberPosition_ = FAMILY_MEMBER_STATUS::VICEZELK});
    EXPECT_EQ(families().Get_MemberData(3)->Status_, FAMILY_MEMBER_STATUS::NORMAL);
    EXPECT_THAT(promoted, testing::ElementsAre(false));

    // Handing over the lead changes three places at once: the player's own status, the entry of
    // slot 4 and the entry of slot 2, which goes from NO_2 to ZELK.
    families().Receive_Zelk_Entrust(
        {.Result_ = FAMILY_ZELK_ENTRUST_RESULT::SUCCEED, .FromMemberIndex_ = kMe, .ToMemberIndex_ = 2});
    EXPECT_EQ(status(), FAMILY_MEMBER_STATUS::NORMAL);
    EXPECT_EQ(families().Get_MemberData(2)->Status_, FAMILY_MEMBER_STATUS::ZELK);
    EXPECT_EQ(families().Get_MemberData(kMe)->Status_, FAMILY_MEMBER_STATUS::NORMAL);
    EXPECT_FALSE(families().isLeader());
    // The status is written directly, without a message, because the check concerns how isLeader()
    // reads it: NO_2 counts as well as ZELK.
    families().MyInfo_.MemberStatus_ = static_cast<int32_t>(FAMILY_MEMBER_STATUS::NO_2);
    EXPECT_TRUE(families().isLeader()) << "the second is an officer, though not the leader";
}

// Held ranks, the run of them from the first, and families that are never held.
TEST_F(Families, TheRankHeldIsTheRunOfRanksFromTheFirst) {
    // A family needs both a rank and a number to be held: the first has rank 0 and the second
    // number 0, and neither enters the table.
    families().Add_FamilyData(family(1, 0, "Unranked"));
    families().Add_FamilyData(family(0, 3, "Nobody"));
    EXPECT_TRUE(families().FamilyDataList_.empty());

    struct Case {
        std::vector<int32_t> held;
        int32_t after;
    };
    // The run stops at the first gap: with 1, 2, 4 and 5 held, 3 is missing and the result is 2.
    // Without rank 1 there is no run at all, so 2 and 3 give 0.
    const Case cases[] = {{{1, 2, 4, 5}, 2}, {{1, 2, 3, 4, 5}, 5}, {{2, 3}, 0}, {{1, 2, 3, 4}, 4}};
    for (const Case& each : cases) {
        families().FamilyDataList_.clear();
        // Adding a family can raise Rank_ by itself, as the second half of this test shows, so
        // each case starts again from 0.
        families().Rank_ = 0;
        for (const int32_t rank : each.held) families().Add_FamilyData(family(rank, rank, "F" + std::to_string(rank)));
        families().Receive_Family_RankEnd();
        EXPECT_EQ(families().Rank_, each.after) << testing::PrintToString(each.held);
    }

    families().FamilyDataList_.clear();
    // Between page ends Rank_ follows the highest rank added: 7 lifts it from 3 to 7, and 5 coming
    // later does not pull it back.
    families().Rank_ = 3;
    families().Add_FamilyData(family(7, 7, "Seven"));
    families().Add_FamilyData(family(5, 5, "Five"));
    EXPECT_EQ(families().Rank_, 7);
    // A deleted family stays in the table and is marked CLOSE. Its rank 5 lies below the 7 held,
    // so Rank_ does not move.
    families().Delete_FamilyData("Five");
    EXPECT_EQ(families().Rank_, 7);
    EXPECT_EQ(families().Get_FamilyData(5)->Status_, FAMILY_STATUS::CLOSE);
    // Deleting the family at the held rank takes one off, 7 to 6. It does not fall back to a rank
    // that is present in the table. The family is found by its number here and by its name above.
    families().Delete_FamilyData(7);
    EXPECT_EQ(families().Rank_, 6);
}

// A page of the ranking stops at its first empty entry, unless the search tab takes it whole.
TEST_F(Families, ARankPageEndsAtItsFirstBlankUnlessTheTabTakesIt) {
    SC_FM_RST_RANK page;
    page.RankList_[0] = family(1, 1, "A");
    page.RankList_[1] = family(2, 2, "B");
    // Entry 2 is left blank, so the reader stops there and D at entry 3 is not reached: two
    // families are held, not three.
    page.RankList_[3] = family(4, 4, "D");
    families().Receive_Family_Rank(page);
    EXPECT_EQ(families().FamilyDataList_.size(), 2u);

    families().FamilyDataList_.clear();
    int pages = 0;
    // A connected listener takes the page instead of the table, which is why the table stays empty
    // below although the page is the same as before.
    families().onRankListEvent_.connect(families(), [&](const SC_FM_RST_RANK* got) { pages += got != nullptr; });
    families().Receive_Family_Rank(page);
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(families().FamilyDataList_.empty());
}

TEST_F(Families, ChatLinesKeepTheirRangeAndMarkTheUnreadWhileTheWindowIsShut) {
    // Chat indexes start at 1. Lines with 0 or a negative index are dropped, which leaves 0 free
    // to mean that no line is held.
    for (const int64_t index : {int64_t{0}, int64_t{-3}}) chat(index, 1);
    EXPECT_TRUE(families().ChatList_.empty());
    EXPECT_EQ(families().MinChatIndex(), 0);
    chat(40, 1);
    EXPECT_EQ(families().MinChatIndex(), 40);
    EXPECT_EQ(families().MaxChatIndex(), 40);
    chat(12, 2);
    chat(40, 3);
    EXPECT_EQ(families().MinChatIndex(), 12);
    EXPECT_EQ(families().ChatList_.size(), 2u);
    EXPECT_EQ(families().ChatList_.at(40).MemberIndex_, 3);
    EXPECT_TRUE(families().bChatOK_);
}

TEST_F(Families, DonationsBudgetsAndTheGreetingReachTheOwnFamilyAndItsEntry) {
    belong(FAMILY_MEMBER_STATUS::ZELK);
    // The later checks look into this entry directly, so the test stops here if the family did not
    // reach the ranking table.
    ASSERT_TRUE(families().Get_FamilyData("Ours"));
    SC_FM_RST_CHANGED_DONATED changed{.Budget_ = 700, .Donated_ = 9'000};
    // This array is indexed by the slot itself, unlike the member list, where slot k stands at k -
    // 1. Entry 0 belongs to nobody, so its 99 must not land on slot 1.
    changed.Member_Donated_[2] = 33;
    changed.Member_Donated_[0] = 99;
    families().Receive_Changed_Donated(changed);
    EXPECT_EQ(families().ownFamily().Budget_, 700);
    EXPECT_EQ(families().Get_FamilyData("Ours")->Donated_, 9'000);
    EXPECT_EQ(families().Get_MemberData(2)->Donated_, 33) << "entry k belongs to slot k";
    EXPECT_EQ(families().Get_MemberData(1)->Donated_, 0);

    // LeftValue_ counts on success alone: the 1 in this refusal is ignored, while the 202 below
    // becomes the budget as it stands and is not subtracted from 700.
    families().Receive_Zelk_Give_Salary({.Result_ = FAMILY_GIVE_SALARY_RESULT::NOT_ENOUGH_GOODS, .LeftValue_ = 1});
    EXPECT_EQ(families().ownFamily().Budget_, 700);
    families().Receive_Zelk_Give_Salary({.Result_ = FAMILY_GIVE_SALARY_RESULT::REQ_SUCCEED, .LeftValue_ = 202});
    EXPECT_EQ(families().ownFamily().Budget_, 202);
    EXPECT_EQ(families().Get_FamilyData("Ours")->Budget_, 202);

    families().Receive_Change_HelloMessage(
        {.Result_ = FAMILY_CHANGE_HELLO_MESSAGE_RESULT::NOT_AUTHORITY, .Hello_Message_ = "no"});
    families().Receive_Change_HelloMessage(
        {.Result_ = FAMILY_CHANGE_HELLO_MESSAGE_RESULT::SUCCEED, .Hello_Message_ = "Hi"});
    EXPECT_EQ(families().ownFamily().HelloMessage_, "Hi");
    EXPECT_EQ(families().Get_FamilyData("Ours")->HelloMessage_, "Hi");
}

TEST_F(Families, TheDailyBonusTakesTheBalancesItNamesOnce) {
    belong(FAMILY_MEMBER_STATUS::NORMAL);
    SC_FM_RST_TODAY_BONUS bonus{.Result_ = FAMILY_TODAY_BONUS_RESULT::SUCCEED};
    // CurValue_ is the balance after the bonus and is stored as it is. The second entry shows it
    // with a reward of 10 and a balance of 77.
    bonus.BonusList_[0] = {.RewardType_ = REWARD_TYPE{1}, .RewardValue_ = 5'000, .CurValue_ = 105'000};
    bonus.BonusList_[1] = {.RewardType_ = REWARD_TYPE{12}, .RewardValue_ = 10, .CurValue_ = 77};
    families().Receive_Today_Bonus(bonus);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, 105'000);
    EXPECT_EQ(UserInfoManager::Instance().Chip2_, 77);
    EXPECT_EQ(families().MyInfo_.TodayBonus_, 1);
}

TEST_F(Families, LogOutForgetsThePlayerButNotTheSettingsTheBattleOrItsListener) {
    // USING_BUT_NOMORE still counts as in use. The setting is about the server and not the player,
    // so it has to outlast Clear() below.
    families().Receive_Use({.Result_ = FAMILY_USE_STATUS::USING_BUT_NOMORE});
    EXPECT_TRUE(families().IsUse());
    belong(FAMILY_MEMBER_STATUS::ZELK);
    int battle = 0;
    int search = 0;
    families().onBattleInfoEvent_.connect(families(), [&](const SC_FM_RST_BATTLE_INFO&) { ++battle; });
    // Two listeners are connected alike, but Clear() treats them differently: the battle's is
    // called afterwards, while the search's is dropped and its count stays 0.
    families().onSearchEvent_.connect(families(), [&](int32_t) { ++search; });
    families().Clear();
    EXPECT_TRUE(families().IsUse());
    EXPECT_EQ(status(), FAMILY_MEMBER_STATUS::NONE);
    EXPECT_TRUE(families().FamilyDataList_.empty());
    families().Receive_Battle_Info({.BattleStatus_ = FAMILY_BATTLE_STATUS::FBS_NONE});
    families().Receive_Family_Search({});
    EXPECT_EQ(battle, 1);
    EXPECT_EQ(search, 0);

    families().Receive_Family_Stopped();
    EXPECT_FALSE(families().IsUse());
}

// The battle's times are Korean standard time.
TEST_F(Families, TheBattlesTimesAreNineHoursAheadOfUtc) {
    // Unix time 0 is midnight UTC on 1 January 1970, so nine hours ahead gives 9 o'clock on the
    // same day.
    families().Receive_Battle_Info({.BattleStatus_ = FAMILY_BATTLE_STATUS::FBS_READY, .Waiting_UnixTime_ = 0});
    EXPECT_EQ(families().Waiting_Time_, (DateTime{.Year = 1970, .Month = 1, .Day = 1, .Hour = 9}));
}

// Reservation pages: the first page of each request replaces the table, later ones add to it.
TEST_F(Families, TheFirstReservationPageOfARequestReplacesTheTable) {
    // The count is passed apart from the entries so that the two can disagree, as they do in the
    // last two requests.
    const auto page = [](std::vector<uint8_t> types, uint8_t count) {
        SC_FM_RST_TERRITORY_RESERVATION_FAMILY_INFO info{.Count_ = count};
        for (size_t n = 0; n < types.size(); ++n) info.Family_[n] = {.TerritoryType_ = types[n], .FamilyID_ = 1};
        families().Add_Territory_Reservation_Family_List(info);
    };
    const auto held = [] {
        size_t all = 0;
        for (const auto& [type, list] : families().Territory_Reservation_Family_List_) all += list.size();
        return all;
    };
    // Sending the request is what marks the next page as the first. Both pages after it belong to
    // one request and add up: 3 entries and 1 make 4, two of them under type 1.
    families().FM_Send_Family_Territory_Reservation_Family_List();
    page({1, 1, 2}, 3);
    page({4}, 1);
    EXPECT_EQ(held(), 4u);
    EXPECT_EQ(families().Territory_Reservation_Family_List_.at(1).size(), 2u);
    families().FM_Send_Family_Territory_Reservation_Family_List();
    // Two entries are filled in, but the count of 0 decides and nothing is taken. The old table is
    // emptied even so, because this is the first page of a new request.
    page({5, 6}, 0);
    EXPECT_EQ(held(), 0u) << "a page of none after a new request empties the table";
    families().FM_Send_Family_Territory_Reservation_Family_List();
    // A count of 200 reaches far beyond the array, so reading must end with the page, whatever the
    // count says.
    page({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 200);
    EXPECT_EQ(held(), 10u) << "never more than the page holds";
}

TEST_F(Families, ReservationsAreAskedAtMostOnceInTheirGap) {
    int territoryLists = 0;
    world.run(1);
    // A request is noticed by the time stamp it moves; one held back leaves the stamp as it was.
    const auto asked = [&] {
        const double before = families().fTerritory_List_Time_;
        families().Send_Territory_List();
        territoryLists += families().fTerritory_List_Time_ != before;
    };
    asked();
    // The second call comes 4.9 after the first and is held back; the third, at 5.1, goes through.
    // The gap thus lies between the two, and the refused call did not start it anew.
    world.run(4.9);
    asked();
    EXPECT_EQ(territoryLists, 1);
    world.run(0.2);
    asked();
    EXPECT_EQ(territoryLists, 2);

    // Of three slots one is taken, by type 7, and 0 marks a free one. Called without a type,
    // isTerritoryType() asks whether any slot is taken.
    families().TerritoryType_ = {0, 7, 0};
    EXPECT_FALSE(families().isTerritoryType(0)) << "a free slot reserves nothing";
    EXPECT_TRUE(families().isTerritoryType(7));
    EXPECT_TRUE(families().isTerritoryType());
    families().Receive_Territory_Reservation_Cancel({.Result_ = TERRITORY_RESERVATION_RESULT::NOT_ENOUGH_CHIP});
    EXPECT_TRUE(families().isTerritoryType());
    families().Receive_Territory_Reservation_Cancel({.Result_ = TERRITORY_RESERVATION_RESULT::SUCCEED});
    EXPECT_FALSE(families().isTerritoryType());
}

// Only whole web addresses go to the browser and the picture loader.
TEST_F(Families, TheFamilysAddressesAreWebAddressesOrNothing) {
    // The scheme may be in either case and a port is allowed. A blank or a line break spoils the
    // whole address, as does a scheme with no host after it; the result is then empty, not a
    // shortened address.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"https://cdn.example.com/marks/", "https://cdn.example.com/marks/"},
        {"http://127.0.0.1:8080/UploadFamilyMarks/", "http://127.0.0.1:8080/UploadFamilyMarks/"},
        {"HTTPS://example.com/a", "HTTPS://example.com/a"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"https://example.com/a b", ""},
        {"https://example.com/\n", ""},
        {"/relative/path", ""},
        {"https://", ""},
        {"", ""},
    };
    for (const auto& [given, kept] : cases) EXPECT_EQ(familyWebAddress(given), kept) << given;

    // The picture's address is the server's base, the family's number and .png. The base passes
    // the same check, so another scheme gives an empty address and not a bare 42.png.
    families().SC_FM_RST_IS_USE_.IConURL_ = "https://cdn.example.com/marks/";
    EXPECT_EQ(FamilyMarkURL(42), "https://cdn.example.com/marks/42.png");
    families().SC_FM_RST_IS_USE_.IConURL_ = "ftp://cdn.example.com/marks/";
    EXPECT_EQ(FamilyMarkURL(42), "");
}

// Offers: the server's list replaces the table, and those of this run stay only while it lists them.
TEST_F(Families, OffersOfThisRunStayWhileTheServerStillListsThem) {
    ScoutManager& scouts = ScoutManager::Instance();
    const auto received = [&](int32_t seq) {
        SC_RST_SCOUT_RECEIVE told;
        told.Scout_Req_Data_[0] = {.ReqSeq_ = seq, .FamilyName_ = "F" + std::to_string(seq)};
        scouts.Add_ScoutInfoList(told);
    };
    // Offer 5 is sent again after 6, so the list ends as 6, 5, and Get_ScoutList_Now() returns the
    // last one.
    received(5);
    received(6);
    received(5);
    ASSERT_EQ(scouts.ScoutList_Now_.size(), 2u);
    EXPECT_EQ(scouts.Get_ScoutList_Now()->ReqSeq_, 5) << "the same offer twice is held once, at the end";

    // The server names 6 and 9. Offer 5 is no longer listed and goes from this run's offers, which
    // leaves 6 as the latest; 9 enters the server's table but is not an offer of this run.
    SC_RST_SCOUT_INFO listed{.IsUse_ = 1};
    listed.Scout_Req_Data_[0] = {.ReqSeq_ = 6};
    listed.Scout_Req_Data_[1] = {.ReqSeq_ = 9};
    scouts.Receive_ScoutInfo(listed);
    EXPECT_EQ(scouts.ScoutInfoList_.size(), 2u);
    EXPECT_EQ(scouts.Get_ScoutList_Now()->ReqSeq_, 6);
    // A list with no offers in it empties both tables.
    scouts.Receive_ScoutInfo({.IsUse_ = 1});
    EXPECT_FALSE(scouts.Get_ScoutList_Now());
    EXPECT_FALSE(scouts.holdsOffer());

    // Result 11 gives the general error text with the number put after it.
    EXPECT_EQ(scouts.GetScoutErrorMessage(11), tr(STRING_NUMBER::ERROR_OCCURRED) + "11");
}

}  // namespace
}  // namespace zelk::test
