// The card book of the profile, against the practice server's collection.

#include "practice_server/events/card_collection.h"

#include <gmock/gmock.h>

#include "events/card_collection_manager.h"
#include "events/panel_card_collection.h"
#include "foundation/strings/string_manager.h"
#include "harness/journey.h"
#include "journeys/shots.h"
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
