// The card book of the profile, against the practice server's collection.

#include "practice_server/events/card_collection.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "events/card_collection_manager.h"
#include "events/panel_card_collection.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/strings/string_manager.h"
#include "harness/journey.h"
#include "journeys/shots.h"
#include "practice_server/social/social.h"
#include "social/mail_info_manager.h"
#include "social/panel_mail_v2.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk::test {
namespace {

void openBook(Journey& game) {
    game.tap("BTN_UserInfo_Detail");
    game.tap("BTN_Panel_Collection_OnOff");
    game.expect("Panel_CardCollection_/CardSelect_0");
}

// A new player holds the four aces; a card sent afterwards is marked new until the book is closed on the own profile,
// and the next account sees no marks of the last.
TEST(CardBook, ACardThatArrivesIsCountedAndMarkedUntilTheBookIsClosed) {
    Journey game;
    game.reachLobby();
    practice::grantCollectionCard(game.server(), game.server().session(), 14, 2);
    game.waitUntil([] { return CardCollectionManager::Instance().NewCardNum_ == 2; }, "the new card");
    game.tap("BTN_UserInfo_Detail");
    EXPECT_EQ(game.text("Label_CardCollection_Num_"), "6");
    EXPECT_EQ(game.text("Label_CardCollection_Rate_"), "9.6%");
    EXPECT_TRUE(game.sees("NewMark_CardCollect_"));

    game.tap("BTN_Panel_Collection_OnOff");
    game.tap("Tab_Shape_1");
    EXPECT_TRUE(game.sees("CardSelect_1/NewMark_"));
    EXPECT_FALSE(game.sees("CardSelect_0/NewMark_"));
    EXPECT_EQ(game.text("Label_Tab_Count_1"), "2/13");
    game.tap("CardSelect_1");
    EXPECT_EQ(game.text("Label_Detail_Name_"), tr("ONDRA_CARD_NAME_14"));
    game.tap("BTN_Detail_Close");
    game.tap("Panel_CardCollection_/BTN_Close");
    EXPECT_EQ(CardCollectionManager::Instance().NewCardNum_, 0);
    EXPECT_FALSE(game.sees("NewMark_CardCollect_"));
}

TEST(CardBook, TheJokersTabHoldsOnePlaceAndAMissingCardShowsItsRank) {
    Journey game;
    game.reachLobby();
    openBook(game);
    game.tap("Tab_Shape_4");
    EXPECT_TRUE(game.sees("CardSelect_0"));
    for (int place = 1; place < 13; ++place) EXPECT_FALSE(game.sees(fmt::format("CardSelect_{}", place))) << place;
    EXPECT_EQ(game.text("CardSelect_0/Label_Card_Number_"), "Joker");
    // A card that is not held opens nothing.
    game.tap("CardSelect_0");
    EXPECT_FALSE(game.sees("Label_Detail_Name_"));
}

size_t giftsOfGems(int64_t value) {
    return std::ranges::count_if(MailInfoManager::Instance().MailList_ETC, [value](const MAIL_DATA& mail) {
        return mail.RewardInfo_.RewardType_ == REWARD_TYPE::GEM && mail.RewardInfo_.RewardValue_ == value;
    });
}

void closeMailbox(Journey& game) {
    for (int windows = 0; windows < 3 && game.sees("MailListView_"); ++windows) {
        game.back();
        game.wait(0.5);
    }
    game.expectGone("MailListView_");
}

void openGifts(Journey& game) {
    closeMailbox(game);
    Panel_Mail_V2::TapMail = Panel_Mail_V2::TAP_MAIL_ETC;
    game.tap("BTN_Mail");
    game.expect("MailListView_");
}

// The first copy of a card pays 5 gems, a second copy nothing; the card that completes the book pays 500 more. Both
// wait in the mailbox, and collected, the top bar reads the server's gems.
TEST_P(Shots, CardBookRewardsArriveInTheMailbox) {
    Journey game(inLanguage());
    game.reachLobby();
    practice::grantCollectionCard(game.server(), game.server().session(), 14);
    practice::grantCollectionCard(game.server(), game.server().session(), 14);
    openGifts(game);
    game.waitUntil([] { return giftsOfGems(5) == 1; }, "the new card's reward");
    game.wait(0.5);
    EXPECT_EQ(giftsOfGems(5), 1u) << "a second copy pays nothing";
    game.back();

    // Every card but the joker held; the joker completes the book.
    const std::string id = game.server().session().account().id;
    auto& books = game.server().store().section<std::map<std::string, std::vector<uint8_t>>>("cardCollection");
    books[id].assign(DEFINE_VAL::CARD_COLLECTION_CARD_MAX, 1);
    books[id].back() = 0;
    game.restart();
    game.reachLobby();
    practice::grantCollectionCard(game.server(), game.server().session(), 52);
    practice::Account& account = game.server().session().account();
    openGifts(game);
    game.waitUntil([] { return giftsOfGems(500) == 1 && giftsOfGems(5) == 2; }, "the card's and the book's rewards");
    game.shot("card_book_reward_mail");
    const int64_t gems = account.gems;
    game.tap("BTN_AllDeleteMail");
    game.waitUntil([&] { return account.gems == gems + 510; }, "the rewards collected", 20);
    closeMailbox(game);
    game.waitUntil([&] { return game.text("UserInfo_/Label_Gem") == ConstFunctions::GetStringWith3Dot(account.gems); },
                   "the server's gems on the top bar", 10);
    game.tap("BTN_UserInfo_Detail");
    EXPECT_EQ(game.text("Label_CardCollection_Num_"), "53");
}

// A card is not collected with the rest: it is taken from its own row.
void collectTheCard(Journey& game) {
    openGifts(game);
    const auto& mails = MailInfoManager::Instance().MailList_ETC;
    const auto card = std::ranges::find(mails, REWARD_TYPE::CARD_COLLECTION,
                                        [](const MAIL_DATA& mail) { return mail.RewardInfo_.RewardType_; });
    ASSERT_NE(card, mails.end());
    game.tap(fmt::format("Content/{}/BTN_Open", card - mails.begin()));
    game.tap("BTN_Action");
}

// Killed as the completing card is collected: whatever the server took, the book's reward is in the mailbox once,
// or not yet earned and the card still waits.
TEST(CardBook, ACompletingCardCutMidwayPaysTheBookOnce) {
    Journey game;
    game.reachLobby();
    const std::string id = game.server().session().account().id;
    auto& books = game.server().store().section<std::map<std::string, std::vector<uint8_t>>>("cardCollection");
    books[id].assign(DEFINE_VAL::CARD_COLLECTION_CARD_MAX, 1);
    books[id][7] = 0;
    practice::sendMail(game.server(), id,
                       {.type = MAIL_TYPE::PRESENT_ADMIN,
                        .rewardType = REWARD_TYPE::CARD_COLLECTION,
                        .subInfo = 7,
                        .value = 1,
                        .title = "Zelk Casino",
                        .message = "8"});
    game.waitUntil([] { return MailInfoManager::Instance().MailList_ETC.size() == 2; }, "the card");
    collectTheCard(game);
    game.restart();
    game.reachLobby();
    openGifts(game);
    game.wait(1);
    const bool held = books[id][7] > 0;

    EXPECT_EQ(giftsOfGems(500), held ? 1u : 0u);
    if (!held) {
        collectTheCard(game);
        game.waitUntil([&] { return books[id][7] > 0; }, "the card");
    }
    game.wait(1);
    openGifts(game);
    game.wait(1);
    EXPECT_EQ(giftsOfGems(500), 1u) << "paid once";
}

TEST_P(Shots, TheCardBook) {
    Journey game(inLanguage());
    game.reachLobby();
    for (const int card : {1, 2, 5, 9, 12}) practice::grantCollectionCard(game.server(), game.server().session(), card);
    game.wait(0.5);
    openBook(game);
    game.shot("card_book");
    game.tap("CardSelect_2");
    game.shot("card_book_detail", 0.1);
}

}  // namespace
}  // namespace zelk::test
