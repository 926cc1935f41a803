/*
 * Runs the social features through whole client journeys against the practice server: buddies and
 * their chat, mail and messages, and the invite code prompt. A test makes its own Journey, reaches
 * the lobby, and then acts through SendFunctions, the managers or taps. Answers come back later,
 * so it waits until a manager singleton shows the change. Only then does it compare the client's
 * state with the requests that were sent, with the texts on screen or with the account on the
 * server.
 */
#include "practice_server/social/social.h"

#include <gmock/gmock.h>

#include "foundation/enums/client_type.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/in_game_manager.h"
#include "games/common/card_table.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "lobby/protocol/enter_table.h"
#include "practice_server/lobby/lobby.h"
#include "practice_server/tables/robots.h"
#include "social/buddy_manager.h"
#include "social/invite_manager.h"
#include "social/mail_info_manager.h"
#include "social/protocol/present_records.h"
#include "ui/text/utf16.h"

namespace zelk::test {
namespace {

using testing::ElementsAre;

BuddyManager& buddies() {
    return BuddyManager::Instance();
}

// To a table and back, which starts the lobby anew; what the lobby opens by itself is left open.
void visitATable(Journey& game) {
    game.enterTable(GAME_TYPE::BACCARAT);
    // Entering only begins the move, so the table is looked up again at each poll. The lookup is
    // tested before isSynced is called on it, because it can still be null.
    game.waitUntil([] { return openTable<InGameManager>() && openTable<InGameManager>()->isSynced(); }, "the table");
    game.tap("BTN_Exit");
    game.tap("BTN_Lobby");
    game.waitUntil([] { return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY; }, "the lobby");
    // The scene index changes before the lobby's prompts have to be up. The pause gives them time
    // to open, because the check for the offer below is made only once and would miss a late one.
    game.wait(2);
    // The shop's first offer after a table comes over the lobby's own prompts.
    if (game.sees("Panel_First_Purchase_PoUp_")) game.tap("Panel_First_Purchase_PoUp_/BTN_Close");
}

// An unknown id gives null and counts as not befriended, so this can be polled before the list has
// arrived. The status has to be checked too, since isBuddy is already true for a request that
// nobody has answered.
bool befriended(std::string_view id) {
    const BuddyInfo* buddy = buddies().Get_BuddyInfoData(id);
    return buddy && buddy->BuddyData_.Status_ == BUDDY_STATUS::FRIENDED;
}

TEST(BuddyJourney, AScriptedBuddyAcceptsAndItsLineShowsCutOverTheOwnSeatAndStaysUnreadAfterARestart) {
    Journey game;
    game.reachLobby();
    SendFunctions::ETC_Send_BuddyAdd("busan_gull");
    // The id was sent in lower case and is looked up in upper case: the case of the letters makes
    // no difference.
    game.waitUntil([] { return buddies().isBuddy("BUSAN_GULL"); }, "the request");
    EXPECT_FALSE(befriended("busan_gull")) << "it waits for the other side";
    game.waitUntil([] { return befriended("busan_gull"); }, "the answer", 5);
    EXPECT_EQ(buddies().BuddyInfoListCount(), 1);

    game.enterTable(GAME_TYPE::BACCARAT);
    game.waitUntil([] { return openTable<InGameManager>() && openTable<InGameManager>()->isSynced(); }, "the table");
    // Chat goes by the buddy's index and not by its id. The index is looked up again after the
    // restart below and not carried over.
    const uint8_t index = buddies().Get_BuddyIndex("busan_gull");
    SendFunctions::ETC_Send_BuddyChat(index, "안녕하세요");
    game.expect("Seat_2/QvSpeechBubble_", 5);
    // The bubble hangs over the player's own seat and not over one of the buddy's, so its text has
    // to name the speaker.
    EXPECT_NE(game.text("Seat_2/Label_Label_").find("부산갈매기"), std::string::npos);
    ASSERT_TRUE(buddies().Get_BuddyChat(index));
    const std::string received = buddies().Get_BuddyChat(index)->ChatDataList_.back().ChatData_.Message_;
    // The answer is cut to one less than the limit, counted in UTF-16 units. A Korean syllable is
    // one such unit but three bytes in UTF-8, so size() would give a much larger number here.
    EXPECT_EQ(ui::utf16Length(received), DEFINE_VAL::BUDDY_CHAT_LENGTH - 1);
    EXPECT_TRUE(buddies().isBuddyChat());

    game.restart();
    game.reachLobby();
    // The log is null until it has come again after the restart, and the reference below may be
    // taken only once this wait has ended.
    game.waitUntil([&] { return buddies().Get_BuddyChat(buddies().Get_BuddyIndex("busan_gull")); }, "the log");
    const BuddyChatData& log = *buddies().Get_BuddyChat(buddies().Get_BuddyIndex("busan_gull"));
    // One entry only: the log keeps the buddy's answer, and the line the player sent is not in it.
    ASSERT_EQ(log.ChatDataList_.size(), 1u);
    EXPECT_EQ(log.ChatDataList_.back().ChatData_.Message_, received);
    EXPECT_TRUE(log.bCount_) << "still unread";
}

TEST(BuddyJourney, AtGoStopARequestLightsTheOwnBadgeAndABuddysLineShowsOverTheOwnSeat) {
    Journey game;
    game.reachLobby();
    // The buddy is added on the server when the client is already in the lobby. The restart lets
    // the client log in again and load a list that holds it.
    practice::addBuddies(game.server(), UserInfoManager::Instance().UserID_, {"lucky_leo"});
    game.restart();
    game.reachLobby();
    game.waitUntil([] { return befriended("lucky_leo"); }, "the buddy");
    game.enterTable(GAME_TYPE::GOSTOP);
    game.waitUntil([] { return openTable<CardTable>() && openTable<CardTable>()->isSynced(); }, "the table");

    SendFunctions::ETC_Send_BuddyChat(buddies().Get_BuddyIndex("lucky_leo"), "Hello");
    // At this table the player's own seat is Seat_1, where at Baccarat it is Seat_2.
    game.expect("Seat_1/QvSpeechBubble_", 5);
    // Checked before the request below is sent: a buddy's chat line alone must not light this
    // badge.
    EXPECT_FALSE(game.sees("Seat_1/BuddyCount_"));
    // The server sends this unasked, as it would when another player makes the request. The status
    // says that the buddy waits for this player's consent.
    game.server().session().send(SC_RST_BUDDY_ADD_FROM{
        .BuddyData_ = {
            .UserID_ = "mina_77", .UserName_ = "Mina77", .Status_ = BUDDY_STATUS::WAIT_ALLOW_ME, .BuddyIndex_ = 9}});
    game.expect("Seat_1/BuddyCount_", 5);
}

// Players know one another by nickname: one of the rankings and a robot of the tables that has not sat down yet are
// found by theirs, take the request and answer in the language of their names; a present finds a ranked one by a
// name too short for a buddy request.
TEST(BuddyJourney, RankedPlayersAndRobotsAreFoundByNicknameAndAnswer) {
    Journey game;
    game.reachLobby();
    SendFunctions::ETC_Send_BuddyAdd("Lucky1");
    SendFunctions::ETC_Send_BuddyAdd("느긋한고수");
    // Asked by nickname but checked by id: Lucky1 is the account robot000, and the Korean name
    // belongs to robot16.
    game.waitUntil([] { return befriended("robot000") && befriended("robot16"); }, "both answers", 8);
    EXPECT_EQ(buddies().Get_BuddyInfoData("robot16")->BuddyData_.UserName_, "느긋한고수");
    for (const std::string_view id : {"robot000", "robot16"})
        SendFunctions::ETC_Send_BuddyChat(buddies().Get_BuddyIndex(id), "hi");
    game.waitUntil(
        [] {
            // Both logs must exist and hold a line before answerOf is called, since it follows the
            // pointer and takes the last entry without a check.
            const BuddyChatData* ranked = buddies().Get_BuddyChat(buddies().Get_BuddyIndex("robot000"));
            const BuddyChatData* robot = buddies().Get_BuddyChat(buddies().Get_BuddyIndex("robot16"));
            return ranked && robot && !ranked->ChatDataList_.empty() && !robot->ChatDataList_.empty();
        },
        "the answers", 5);
    const auto answerOf = [](std::string_view id) {
        return std::string(
            buddies().Get_BuddyChat(buddies().Get_BuddyIndex(id))->ChatDataList_.back().ChatData_.Message_);
    };
    // Both were sent the same "hi", yet one answers in English and the other in Korean, so it is
    // not the language of the message that decides. Only the beginnings are compared.
    EXPECT_THAT(answerOf("robot000"), testing::StartsWith("Hi!"));
    EXPECT_THAT(answerOf("robot16"), testing::StartsWith("반가워요"));

    // The balance is set on the server alone. Half of 20,000,000 is given away, so exactly
    // 10,000,000 must be left there, and the client must take over that same figure.
    game.server().session().account().chips = 20'000'000;
    SendFunctions::Req_Send_Present_To_Player(10'000'000, "Ace2");
    game.expect(tr(STRING_NUMBER::SUCCEED_PRESENT, "Ace2", "10,000,000"));
    EXPECT_EQ(game.server().session().account().chips, 10'000'000);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, 10'000'000);
}

// The buddy window sends no name of four characters or fewer, so every robot a player meets at a table goes by a
// longer one, Korean names too, and is befriended by it.
TEST(BuddyJourney, EveryRobotOfTheTablesCanBeAskedByTheNameOverItsSeat) {
    // The fixed seed makes the same forty robots in each run, so a name that fails will fail
    // again.
    engine::Random random(7);
    for (int number = 0; number < 40; ++number) {
        const std::string name = practice::makeRobot(random, number, 1'000'000).account.nickname;
        // Counted in UTF-16 units, because bytes would let short Korean names through: two
        // syllables already take six bytes.
        EXPECT_GE(ui::utf16Length(name), 5) << name;
    }
    Journey game;
    game.reachLobby();
    // Five syllables, the shortest length that still goes out.
    SendFunctions::ETC_Send_BuddyAdd("황금의손길");
    game.waitUntil([] { return befriended("robot12"); }, "the answer", 8);
    EXPECT_EQ(buddies().Get_BuddyInfoData("robot12")->BuddyData_.UserName_, "황금의손길");
}

TEST(BuddyJourney, TwentyThreeBuddiesComeInPagesOfTen) {
    Journey game;
    game.reachLobby();
    std::vector<std::string> ids;
    for (int n = 1; n <= 23; ++n) {
        ids.push_back(fmt::format("friend{:02}", n));
        game.server().accounts().create(ids.back(), fmt::format("Friend {}", n));
    }
    // The accounts are created first, in the loop above, so that each id added here belongs to a
    // player the server knows.
    practice::addBuddies(game.server(), game.server().session().account().id, ids);
    // Requests sent before this point, such as those of the login, stay in the record. Their
    // number is kept so that they can be cut off the front below.
    const size_t before = game.sent<CS_REQ_BUDDY_LIST>().size();
    SendFunctions::ETC_Send_BuddyUse();
    game.waitUntil([] { return buddies().BuddyInfoListCount() == 23; }, "the whole list");
    std::vector<int> pages;
    for (const auto& request : game.sent<CS_REQ_BUDDY_LIST>()) pages.push_back(request.FromSeq_);
    pages.erase(pages.begin(), pages.begin() + static_cast<std::ptrdiff_t>(before));
    // The first request starts at 0 and each later one just past the buddies already received: 11
    // after ten, 21 after twenty. The third page brings the last three, and no fourth is asked
    // for.
    EXPECT_THAT(pages, ElementsAre(0, 11, 21));
    EXPECT_TRUE(buddies().isBuddy("FRIEND23"));
}

TEST(BuddyJourney, ARequestGoesOutOnlyForAnotherPlayersWholeId) {
    Journey game;
    game.reachLobby();
    // The first id has only four characters. The second is long enough, with five letters and an
    // emoji of two UTF-16 units, so it is not its length that holds it back.
    for (const std::string_view id : {"abcd", "abcde\xF0\x9F\x98\x80"}) SendFunctions::ETC_Send_BuddyAdd(id);
    SendFunctions::ETC_Send_BuddyAdd(UserInfoManager::Instance().UserID_);
    // The one id that may go out is sent last. Once its request is seen, the calls before it have
    // had their turn, and the count of one below proves that they sent nothing.
    SendFunctions::ETC_Send_BuddyAdd("nobody_here");
    game.waitUntil([&] { return !game.sent<CS_REQ_BUDDY_ADD>().empty(); }, "the request");
    game.expect(tr(STRING_NUMBER::BUDDY_ADD_FAILED_NO_ID));
    ASSERT_EQ(game.sent<CS_REQ_BUDDY_ADD>().size(), 1u);
    EXPECT_EQ(std::string(game.sent<CS_REQ_BUDDY_ADD>().front().UserID_), "nobody_here");
}

TEST(BuddyJourney, FollowingABuddyJoinsItsBaccaratTableUnlessFiveSitThere) {
    // The two sides of the limit: with four players seated there is room for one more, with five
    // there is none.
    for (const int seated : {4, 5}) {
        SCOPED_TRACE(seated);
        Journey game({.edition = CLIENT_TYPE::ASIA});
        game.reachLobby();
        game.server().domain<practice::Lobby>().setPlayers(GAME_TYPE::BACCARAT, 12, seated);
        // The game type and the table together stand for the choice to follow a buddy. They must
        // be set before openGame, which uses them up.
        buddies().Goto_GameType_ = toInt(GAME_TYPE::BACCARAT);
        buddies().Goto_TableIndex_ = 12;
        game.openGame(GAME_TYPE::BACCARAT);
        EXPECT_EQ(buddies().Goto_GameType_, 8) << "the join is used up";
        if (seated == 5) {
            game.expect(tr(STRING_NUMBER::ROOM_IS_FULL));
            // The client turns back by itself when the table is full: no request to enter reaches
            // the server.
            EXPECT_TRUE(game.sent<CS_REQ_ENTER_TABLE_NEW>().empty());
        } else {
            game.waitUntil([] { return openTable<InGameManager>() && openTable<InGameManager>()->isSynced(); },
                           "the buddy's table");
            EXPECT_EQ(game.sent<CS_REQ_ENTER_TABLE_NEW>().back().TableIndex_, 12);
        }
    }
}

TEST(MailJourney, AMessageIsReadRepliedToAndDeleted) {
    Journey game;
    game.reachLobby();
    auto& mail = MailInfoManager::Instance();
    // The message settings arrive some time after the lobby opens and are null until then. Sending
    // waits until they say that messages are in use.
    game.waitUntil([&] { return mail.SC_RST_USERMESSAGE_INFO_ && mail.SC_RST_USERMESSAGE_INFO_->IsUse_ == 1; },
                   "the price");
    // To the player's own id, so that the same client receives it.
    SendFunctions::ETC2_Send_Req_UserMessage_Send(UserInfoManager::Instance().UserID_, "첫 메시지");
    game.waitUntil([&] { return mail.MailList_USER.size() == 1; }, "the message");
    game.tap("BTN_OK");
    const int64_t first = mail.MailList_USER.front().Seq_;
    EXPECT_EQ(std::string(mail.MailList_USER.front().Message_), "첫 메시지");
    mail.Add_AleadyReadUserMessage_Seq(first);

    SendFunctions::ETC2_Send_Req_UserMessage_Reply(first, "답장이에요");
    // The reply goes to the sender of the first message, who is the player itself, so it lands in
    // the same list as a second entry.
    game.waitUntil([&] { return mail.MailList_USER.size() == 2; }, "the reply");
    game.expect(tr(STRING_NUMBER::UMRT_SUCCEED));
    SendFunctions::ETC2_Send_Req_UserMessage_Delete(first);
    game.waitUntil([&] { return !mail.GetUserMessage(first); }, "the deletion");
    // The first message is read and deleted. What mailCount() counts beyond GetMailCount() is the
    // reply that is left.
    EXPECT_EQ(mail.mailCount(), mail.GetMailCount() + 1);
}

TEST(MailJourney, APresentSetsTheChipsToTheServersBalanceAndAMessageIsSentOnlyAtItsPrice) {
    Journey game;
    game.reachLobby();
    auto& mail = MailInfoManager::Instance();
    game.waitUntil([&] { return mail.MailList_ETC.size() == 1 && mail.MailList_MAIL.size() == 1; }, "the mails");
    // A reference to the live account, so later reads see what the server has changed in the
    // meantime.
    auto& account = game.server().session().account();
    const int64_t before = account.chips;
    const int64_t present = mail.MailList_ETC.front().Seq_;
    // Deleting the mail is what collects its present, here 500 chips.
    SendFunctions::Req_Delete_Mail(present);
    game.waitUntil([&] { return !mail.isMail(present); }, "the present");
    EXPECT_EQ(account.chips, before + 500);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, account.chips);

    // A refused deletion takes the mail away all the same.
    mail.DelMail_Seq_ = -1;
    // No mail has this number. The field was set to -1 just before, so the wait below can end only
    // with the answer to this very request.
    SendFunctions::Req_Delete_Mail(987654);
    game.waitUntil([&] { return mail.bReceiveMail_ && mail.DelMail_Seq_ == 987654; }, "the refusal");
    EXPECT_EQ(mail.GetMailCount(), 1);

    game.server().accounts().create("penpal01", "Pen Pal");
    game.waitUntil([&] { return mail.SC_RST_USERMESSAGE_INFO_ && mail.SC_RST_USERMESSAGE_INFO_->IsUse_ == 1; },
                   "the price");
    // The price is 500 chips: 499 is one short and is refused, 500 is just enough and leaves the
    // balance of 0 checked at the end.
    for (const auto& [chips, text] :
         {std::pair{int64_t{499}, STRING_NUMBER::UMRT_FAILED_REWARD}, {int64_t{500}, STRING_NUMBER::UMRT_SUCCEED}}) {
        account.chips = chips;
        SendFunctions::ETC2_Send_Req_UserMessage_Send("penpal01", "같이 한 판 해요!");
        game.expect(tr(text));
        game.tap("BTN_OK");
    }
    EXPECT_EQ(account.chips, 0);
}

TEST(InviteJourney, ThePromptComesAfterThreeGamesAndANumericCodeIsSentOnce) {
    Journey game;
    game.reachLobby();
    game.waitUntil([] { return InviteManager::Instance().IsUse(); }, "the settings");
    EXPECT_FALSE(game.sees("Input_Code_"));
    // The games are only counted, not played. The count does not open the prompt by itself; it is
    // shown when the lobby starts anew, hence the visit to a table.
    for (int played = 0; played < 3; ++played) InviteManager::Instance().Add_GamePlayCount();
    visitATable(game);
    game.expect("Input_Code_");
    game.type("Input_Code_", "  424242  ");
    game.tap("BTN_Enter");
    game.waitUntil([&] { return !game.sent<CS_REQ_INVITE_CODE_INPUT>().empty(); }, "the code");
    // The spaces typed around the code are cut off before it is sent.
    EXPECT_EQ(std::string(game.sent<CS_REQ_INVITE_CODE_INPUT>().front().InviteCode_), "424242");

    // The three games are still counted, so a second return would bring the prompt back if the
    // code already sent did not prevent it.
    visitATable(game);
    game.wait(2);
    EXPECT_FALSE(game.sees("Input_Code_"));
    EXPECT_EQ(game.sent<CS_REQ_INVITE_CODE_INPUT>().size(), 1u);
}

TEST_P(Shots, InvitePrompt) {
    Journey game(inLanguage());
    game.reachLobby();
    game.waitUntil([] { return InviteManager::Instance().IsUse(); }, "the settings");
    for (int played = 0; played < 3; ++played) InviteManager::Instance().Add_GamePlayCount();
    visitATable(game);
    game.expect("Input_Code_");
    game.expect("Shop_TimeSale_");
    // Siblings with a lower index are drawn first and lie beneath the later ones. Both panels have
    // to be up before their places can be compared.
    EXPECT_LT(game.expect("Panel_Time_Event_PoUp_").siblingIndex(), game.expect("Panel_Invite_").siblingIndex())
        << "the time sale is made after the prompt, and stands beneath it all the same";
    game.shot("invite_prompt");
}

}  // namespace
}  // namespace zelk::test
