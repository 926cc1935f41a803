// The shop's random-box tab against the practice server: runs of openings, the limited stock and the mascot's box.

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "events/card_collection_manager.h"
#include "foundation/app_signals.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "minigames/key_manager.h"
#include "minigames/ondra_random_box_manager.h"
#include "minigames/protocol/key_records.h"
#include "minigames/protocol/ondra_random_box_records.h"
#include "minigames/random_box_cell.h"
#include "practice_server/core/server.h"
#include "practice_server/core/session.h"
#include "practice_server/minigames/random_boxes.h"
#include "shop/panel_shop_korean.h"
#include "social/mail_info_manager.h"
#include "social/panel_mail_v2.h"
#include "ui/inspect.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

practice::RandomBoxes& boxes(Journey& game) {
    return game.server().domain<practice::RandomBoxes>();
}

const practice::Account& held(Journey& game) {
    return game.server().session().account();
}

void openTab(Journey& game) {
    game.tap("BTN_RandomBox_");
    game.expect("UITable_List_/2_02");
}

// The count of reward effects that come into sight, of lost connections, and the longest the wait circle stood.
struct RunWatch {
    explicit RunWatch(Journey& game) {
        appSignals().connectionLost.connect(owner, [this] { ++losses; });
        game.afterEachFrame = [this] {
            const bool showing = PopupManager::GetInst()->IsRewardShowing();
            if (showing && !rewardShown) ++effects;
            rewardShown = showing;
            const double now = engine::gameClock().now();
            if (!PopupManager::GetInst()->IsShowWaitCircle()) circleSince = now;
            longestCircle = std::max(longestCircle, now - circleSince);
        };
    }

    engine::Object owner;
    int effects = 0;
    int losses = 0;
    bool rewardShown = false;
    double circleSince = engine::gameClock().now();
    double longestCircle = 0;
};

int sentUses(Journey& game) {
    return static_cast<int>(game.sent<CS_REQ_RANDOM_BOX_USE>().size());
}

TEST(RandomBoxTab, TheCellsAreNamedLimitedFirstThenTheMascotsThenTheNormalOnesAndBuiltOnce) {
    Journey game;
    game.reachLobby();
    openTab(game);
    // Limited box 1 and normal box 2 are on sale but have no cell of their own.
    const Node& table = game.expect("UITable_List_");
    std::vector<std::string> names;
    for (const auto& child : table.children()) names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<std::string>{"01", "1_Ondra", "2_02", "2_03"}));

    game.tap("BTN_Close");
    openTab(game);
    EXPECT_EQ(game.expect("UITable_List_").children().size(), 4u);

    // The list of winners: three digits of wins, the name as written.
    game.tap("2_02/BTN_RewardInfo");
    game.wait(0.2);
    EXPECT_EQ(game.text("2_02/Label_RewardType_0"), ConstFunctions::GetRewardTypeString(REWARD_TYPE::CHIP));
    EXPECT_TRUE(ui::findText("003-" + UserInfoManager::Instance().UserNick_));
}

// While the tab is open the boxes' info is asked again, but never twice within five seconds.
TEST(RandomBoxTab, TheOpenTabAsksForTheInfoAtMostOnceInFiveSeconds) {
    Journey game;
    game.reachLobby();
    openTab(game);
    const size_t before = game.sent<CS_REQ_RANDOM_BOX_INFO>().size();
    game.wait(16);
    const size_t asked = game.sent<CS_REQ_RANDOM_BOX_INFO>().size() - before;
    EXPECT_GE(asked, 2u);
    EXPECT_LE(asked, 4u);
}

TEST(RandomBoxTab, TheCountStaysWithinOneToTenAndWhatTheBalancePays) {
    Journey game;
    game.reachLobby();
    openTab(game);
    // Five million chips pay for five openings of the first box.
    for (int i = 0; i < 7; ++i) game.tap("2_02/BTN_Up");
    EXPECT_EQ(game.text("2_02/Label_Bet_"), "5");
    for (int i = 0; i < 7; ++i) game.tap("2_02/BTN_Down");
    EXPECT_EQ(game.text("2_02/Label_Bet_"), "1");
    game.drag("Scroll_RandomBox_", {-700, 0});
    game.wait(0.5);
    for (int i = 0; i < 12; ++i) game.tap("2_03/BTN_Up");
    EXPECT_EQ(game.text("2_03/Label_Bet_"), "10");
}

// Ten gem boxes: ten requests a second after each result, the touches held throughout, one effect at the end, and
// the wait circle never so long on screen that the connection counts as lost.
TEST(RandomBoxTab, TenOpeningsSendTenRequestsShowOneEffectAndLoseNoConnection) {
    Journey game;
    game.reachLobby();
    openTab(game);
    game.drag("Scroll_RandomBox_", {-700, 0});
    game.wait(0.5);
    for (int i = 0; i < 9; ++i) game.tap("2_03/BTN_Up");
    // With the winners in view, every info reply of the run redraws them and leaves the run going.
    game.tap("2_03/BTN_RewardInfo");
    RunWatch watch(game);
    game.tap("2_03/BTN_Buy");
    game.tap("Panel_RabdomBoxBuy_/BTN_Buy");
    game.waitUntil([&] { return sentUses(game) == 3; }, "the third opening", 20);
    EXPECT_FALSE(game.tapIfFree("Panel_Shop_Korean_/BTN_Close"));
    game.waitUntil([&] { return sentUses(game) == 10; }, "the tenth opening", 60);
    game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the last result");
    game.wait(4);
    EXPECT_EQ(sentUses(game), 10);
    EXPECT_EQ(watch.effects, 1);
    EXPECT_EQ(watch.losses, 0);
    // The circle stands for one unanswered request at a time, not for the whole run.
    EXPECT_LT(watch.longestCircle, 3);
    // The top bar counts up to what the server holds.
    const std::string gems = ConstFunctions::GetChipsString(held(game).gems);
    const std::string chips = ConstFunctions::GetChipsString(held(game).chips);
    game.waitUntil([&] { return game.text("Plate_Gem/Label_Gem") == gems; }, "the gems in the top bar", 10);
    game.waitUntil([&] { return game.text("Plate_Chip/Label_Money") == chips; }, "the chips in the top bar", 10);
    EXPECT_EQ(game.text("Label_ZelkPoint_"), ConstFunctions::GetStringWith3Dot(held(game).zelkPoints));
    EXPECT_GE(game.sent<CS_REQ_RANDOM_BOX_INFO>().size(), 4u);
    // The touches are the player's again.
    EXPECT_TRUE(game.tapIfFree("Panel_Shop_Korean_/BTN_Close"));
    game.afterEachFrame = {};
}

// A request that the server never answers is still a lost connection, ten seconds after it was sent.
TEST(RandomBoxTab, AnOpeningLeftUnansweredCountsAsALostConnectionAfterTenSeconds) {
    Journey game;
    game.reachLobby();
    game.server().on<CS_REQ_RANDOM_BOX_USE>([](practice::Session&) {});
    openTab(game);
    game.tap("2_02/BTN_Up");
    RunWatch watch(game);
    game.tap("2_02/BTN_Buy");
    game.tap("Panel_RabdomBoxBuy_/BTN_Buy");
    game.wait(9);
    EXPECT_EQ(sentUses(game), 1);
    EXPECT_EQ(watch.losses, 0);
    EXPECT_TRUE(PopupManager::GetInst()->IsShowWaitCircle());
    game.wait(2);
    EXPECT_EQ(watch.losses, 1);
    game.afterEachFrame = {};
}

// Closing the shop in the middle of a run stops it after the opening on its way, whose result is still booked.
TEST(RandomBoxTab, ARunCutByClosingTheShopBooksTheOpeningOnItsWay) {
    Journey game;
    game.reachLobby();
    openTab(game);
    game.tap("2_02/BTN_Up");
    game.tap("2_02/BTN_Up");
    game.tap("2_02/BTN_Buy");
    game.tap("Panel_RabdomBoxBuy_/BTN_Buy");
    game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the first result");
    game.back();
    game.wait(6);
    EXPECT_EQ(sentUses(game), 1);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, held(game).chips);
    EXPECT_EQ(UserInfoManager::Instance().Gem_, held(game).gems);
    EXPECT_EQ(UserInfoManager::Instance().Chip2_, held(game).tokens);
    // Nothing holds the lobby's touches.
    EXPECT_TRUE(game.tapIfFree("BTN_RandomBox_"));
}

// A run cut by quitting while the machine plays: what the server booked is what the next run shows.
TEST(RandomBoxTab, ARunCutByQuittingIsTheServersOnTheNextRun) {
    Journey game;
    game.reachLobby();
    openTab(game);
    game.drag("Scroll_RandomBox_", {-700, 0});
    game.wait(0.5);
    for (int i = 0; i < 2; ++i) game.tap("2_03/BTN_Up");
    game.tap("2_03/BTN_Buy");
    game.tap("Panel_RabdomBoxBuy_/BTN_Buy");
    game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the first result");
    const int64_t gems = held(game).gems;
    ASSERT_LT(gems, UserInfoManager::Instance().Gem_) << "the price is not booked before the machine has played";
    const int asked = sentUses(game);
    game.restart();
    game.reachLobby();
    game.wait(3);
    EXPECT_EQ(sentUses(game), asked) << "the run goes no further";
    EXPECT_EQ(held(game).gems, gems);
    const std::string shown = ConstFunctions::GetChipsString(gems);
    game.waitUntil([&] { return game.text("Plate_Gem/Label_Gem") == shown; }, "the server's gems in the top bar");
    EXPECT_EQ(UserInfoManager::Instance().Chip_, held(game).chips);
    EXPECT_EQ(UserInfoManager::Instance().Chip2_, held(game).tokens);
    EXPECT_EQ(UserInfoManager::Instance().ZelkPoint_, held(game).zelkPoints);
}

// Money that runs out part-way: the server's refusal ends the run after the openings that succeeded.
TEST(RandomBoxTab, ARefusalInTheMiddleOfARunEndsItAndFreesTheTouches) {
    Journey game;
    game.reachLobby();
    openTab(game);
    game.tap("2_02/BTN_Up");
    game.tap("2_02/BTN_Up");
    game.tap("2_02/BTN_Buy");
    game.tap("Panel_RabdomBoxBuy_/BTN_Buy");
    game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the first result");
    game.server().session().account().chips = 0;
    game.expect(tr("NOT_ENOUGH_SOMETHING", tr("WORD_CHIP_2")), 10);
    game.tap("BTN_OK");
    EXPECT_EQ(sentUses(game), 2);
    game.wait(4);
    EXPECT_EQ(sentUses(game), 2);
    EXPECT_TRUE(game.tapIfFree("2_02/BTN_Up"));
}

TEST(RandomBoxTab, TheCardCollectionButtonOpensTheOwnBookAndClosesTheShop) {
    Journey game;
    game.reachLobby();
    openTab(game);
    game.tap("1_Ondra/BTN_GoTo_OndraCollection");
    game.expect("Panel_CardCollection_/CardSelect_0");
    game.expectGone("Panel_Shop_Korean_");
}

TEST(RandomBoxTab, TheLadderButtonOpensTheLadderInSight) {
    Journey game;
    game.reachLobby();
    openTab(game);
    game.tap("BTN_Ladder_");
    game.expect("Panel_Ladder_");
    EXPECT_TRUE(game.tapIfFree("Panel_Ladder_/BTN_Close"));
}

TEST(RandomBoxTab, ALimitedRunStopsWhenANewBatchBegins) {
    Journey game;
    boxes(game).stock()[0] = {.total = 100, .left = 2};
    game.reachLobby();
    openTab(game);
    EXPECT_EQ(game.text("01/Label_LeftCount_"), "2");
    game.tap("01/BTN_Up");
    game.tap("01/BTN_Up");
    game.tap("01/BTN_Buy");
    game.tap("Panel_RabdomBoxBuy_/BTN_Buy");
    game.expect(tr("WORD_LIMIT_RANDOM_BOX_RESTART"), 20);
    EXPECT_EQ(game.sent<CS_REQ_LIMIT_RANDOM_BOX_USE>().size(), 2u);
    EXPECT_EQ(game.text("01/Label_LeftCount_"), "100");
    EXPECT_EQ(UserInfoManager::Instance().Gem_, held(game).gems);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, held(game).chips);
}

TEST(RandomBoxTab, ALimitedPurchaseMustPayForEveryOpening) {
    Journey game;
    game.reachLobby();
    game.server().session().account().gems = 50;
    UserInfoManager::Instance().Gem_ = 50;
    openTab(game);
    for (int i = 0; i < 3; ++i) game.tap("01/BTN_Up");
    EXPECT_EQ(game.text("01/Label_Bet_"), "2");
    // Enough for one opening of 20 gems, not for two.
    game.server().session().account().gems = 30;
    UserInfoManager::Instance().Gem_ = 30;
    game.tap("01/BTN_Buy");
    game.tap("Panel_RabdomBoxBuy_/BTN_Buy");
    game.expect(random_box_look::needHaveMessage(tr("WORD_GEM"), 40, 30));
    EXPECT_TRUE(game.sent<CS_REQ_LIMIT_RANDOM_BOX_USE>().empty());
}

// The limited box's line names the prize that one box of the batch holds, and that box pays what the line says.
TEST(RandomBoxTab, TheLimitedBoxsLineNamesThePrizeOneBoxOfTheBatchHolds) {
    Journey game;
    game.reachLobby();
    game.server().session().account().gems = 20;
    UserInfoManager::Instance().Gem_ = 20;
    openTab(game);
    const std::string chipsWord = ConstFunctions::GetRewardTypeString(REWARD_TYPE::CHIP);
    EXPECT_EQ(game.text("01/Label_Explanation_"), tr("LIMIT_RANDOM_BOX_EXPLAIN", "1,000,000,000", chipsWord, "100"));
    const int64_t before = held(game).chips;
    boxes(game).stackedPrize = 0;
    game.tap("01/BTN_Buy");
    game.tap("Panel_RabdomBoxBuy_/BTN_Buy");
    game.waitUntil([] { return PopupManager::GetInst()->IsRewardShowing(); }, "the prize", 10);
    EXPECT_EQ(held(game).chips, before + 1'000'000'000);
    const std::string chips = ConstFunctions::GetChipsString(held(game).chips);
    game.waitUntil([&] { return game.text("Plate_Chip/Label_Money") == chips; }, "the chips in the top bar", 10);
}

// The mascot's box, paid in keys: refused with the key word while too few are held, and otherwise paid; a prize of keys
// sets the count without an effect, and the gauge row shows it.
TEST(RandomBoxTab, TheMascotsBoxRefusesFiveKeysAtSixAndPaysInKeys) {
    Journey game;
    boxes(game).mascotOptions[0] = {.type = 37, .price = 6};
    game.reachLobby();
    boxes(game).keysOf(held(game)).keys = 5;
    SendFunctions::ETC2_Send_Req_Key_Info();
    game.waitUntil([] { return KeyManager::Instance().keyCount() == 5; }, "five keys");
    openTab(game);
    EXPECT_EQ(game.text("Label_Key_Count_"), tr("RANDOM_BOX_KEY_COUNT", "5"));
    EXPECT_EQ(game.text("1_Ondra/Label_Cost_0"), "6");
    game.tap("1_Ondra/BTN_Buy_0");
    game.tap("Panel_RabdomBoxBuy_/BTN_Buy");
    game.expect(random_box_look::needHaveMessage(tr("WORD_RANDOM_BOX_KEY"), 6, 5));
    EXPECT_TRUE(game.sent<CS_REQ_ONDRA_RANDOM_BOX_USE>().empty());
    game.tap("BTN_OK");

    boxes(game).mascotOptions[0].price = 4;
    SendFunctions::ETC2_Send_Req_Ondra_RandomBox_Info();
    game.wait(0.5);
    // An info reply redraws the winners only; the next showing draws the new price.
    EXPECT_EQ(game.text("1_Ondra/Label_Cost_0"), "6");
    game.tap("BTN_Close");
    openTab(game);
    EXPECT_EQ(game.text("1_Ondra/Label_Cost_0"), "4");
    boxes(game).stackedPrize = 3;
    RunWatch watch(game);
    game.tap("1_Ondra/BTN_Buy_0");
    game.tap("Panel_RabdomBoxBuy_/BTN_Buy");
    game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the opening", 10);
    game.wait(0.2);
    const int32_t keys = boxes(game).keysOf(held(game)).keys;
    EXPECT_GE(keys, 2);
    EXPECT_EQ(KeyManager::Instance().keyCount(), keys);
    EXPECT_EQ(game.text("Label_Key_Count_"), tr("RANDOM_BOX_KEY_COUNT", std::to_string(keys)));
    EXPECT_EQ(watch.effects, 0);
    EXPECT_EQ(game.sent<CS_REQ_ONDRA_RANDOM_BOX_USE>().back().RewardType_, 37);
    game.afterEachFrame = {};
}

// A mascot's box cut by quitting while its machine plays: the next visit shows what the server booked, keys and
// chips alike, and sends nothing more.
TEST(RandomBoxTab, AMascotsBoxCutByQuittingIsTheServersOnTheNextVisit) {
    Journey game;
    boxes(game).mascotOptions[0] = {.type = 37, .price = 2};
    game.reachLobby();
    openTab(game);
    boxes(game).stackedPrize = 1;
    game.tap("1_Ondra/BTN_Buy_0");
    game.tap("Panel_RabdomBoxBuy_/BTN_Buy");
    OndraRandomBoxManager& manager = OndraRandomBoxManager::Instance();
    game.waitUntil([&] { return manager.SC_RST_ONDRA_RANDOM_BOX_USE_.UseType_ == 37; }, "the result", 10);
    ASSERT_EQ(KeyManager::Instance().keyCount(), 3) << "the price is not booked before the machine has played";
    game.restart();
    game.reachLobby();
    game.wait(4);
    EXPECT_EQ(game.sent<CS_REQ_ONDRA_RANDOM_BOX_USE>().size(), 1u);
    EXPECT_EQ(boxes(game).keysOf(held(game)).keys, 1);
    EXPECT_EQ(KeyManager::Instance().keyCount(), 1);
    const std::string chips = ConstFunctions::GetChipsString(held(game).chips);
    game.waitUntil([&] { return game.text("Plate_Chip/Label_Money") == chips; }, "the server's chips in the top bar");
    openTab(game);
    EXPECT_EQ(game.text("Label_Key_Count_"), tr("RANDOM_BOX_KEY_COUNT", "1"));
}

TEST(RandomBoxTab, TheMascotsOptionsMoveUpIntoTheFirstPlaces) {
    Journey game;
    boxes(game).mascotOptions = {{{.type = 0, .price = 0}, {.type = 37, .price = 3}, {.type = 2, .price = 50}}};
    game.reachLobby();
    openTab(game);
    for (int fill = 0; fill < 2; ++fill) {
        const Node& first = game.expect("1_Ondra/NeedType_1");
        const Node& second = game.expect("1_Ondra/NeedType_2");
        EXPECT_FALSE(game.sees("1_Ondra/NeedType_0"));
        EXPECT_FALSE(game.sees("1_Ondra/BTN_Buy_0"));
        EXPECT_GT(first.position().y, second.position().y);
        EXPECT_EQ(game.text("1_Ondra/Label_Cost_2"), "50");
        EXPECT_EQ(game.expect("1_Ondra/Sprite_NeedType_1").get<ui::Sprite>()->sprite(), "rewards/Icon_key");
        // Filled again, they stand where they stood.
        game.tap("BTN_Close");
        openTab(game);
    }
    // Paid with the gems of the second place, the prize line and winners stay with the box they follow.
    game.tap("1_Ondra/BTN_Buy_2");
    game.tap("Panel_RabdomBoxBuy_/BTN_Buy");
    game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the opening", 10);
    EXPECT_EQ(game.sent<CS_REQ_ONDRA_RANDOM_BOX_USE>().back().RewardType_, 2);
    game.tap("BTN_Close");
    openTab(game);
    EXPECT_EQ(game.text("1_Ondra/Label_Reward_Max_"),
              ui::format("{0} {1} {2} {3}", tr("WORD_MAX"), tr("ONDRA_RANDOM_BOX_TOP"),
                         ConstFunctions::GetRewardTypeString(REWARD_TYPE::CHIP), tr("WORD_WINNING")));
}

// A card goes to the mailbox; once received it is marked new in the card book.
TEST(RandomBoxTab, AMascotsCardPrizeGoesToTheMailboxAndIsNewInTheBook) {
    Journey game;
    game.reachLobby();
    game.waitUntil([] { return MailInfoManager::Instance().MailList_ETC.size() == 1; }, "the welcome present");
    // The welcome present first, so that the card's mail is the one in the box.
    Panel_Mail_V2::TapMail = Panel_Mail_V2::TAP_MAIL_ETC;
    game.tap("BTN_Mail");
    game.tap("BTN_Open");
    game.tap("BTN_Action");
    game.waitUntil([] { return MailInfoManager::Instance().MailList_ETC.empty(); }, "the collection");
    game.tap("Panel_Mail_V2_/BTN_Close");

    openTab(game);
    boxes(game).stackedPrize = 0;
    game.tap("1_Ondra/BTN_Buy_1");
    game.tap("Panel_RabdomBoxBuy_/BTN_Buy");
    game.expect(tr("REWARD_SENT_TO_MAILBOX"), 10);
    EXPECT_EQ(UserInfoManager::Instance().Gem_, held(game).gems);
    const int card = OndraRandomBoxManager::Instance().SC_RST_ONDRA_RANDOM_BOX_USE_.SubInfo_;
    game.tap("Panel_Shop_Korean_/BTN_Close");

    game.waitUntil([] { return MailInfoManager::Instance().MailList_ETC.size() == 1; }, "the card's mail");
    game.tap("BTN_Mail");
    game.tap("BTN_Open");
    game.tap("BTN_Action");
    game.waitUntil([card] { return CardCollectionManager::Instance().isNewCard(card); }, "the new card");
    game.tap("Panel_Mail_V2_/BTN_Close");
    game.tap("BTN_UserInfo_Detail");
    game.tap("BTN_Panel_Collection_OnOff");
    game.tap(fmt::format("Tab_Shape_{}", card / 13));
    EXPECT_TRUE(game.sees(fmt::format("CardSelect_{}/NewMark_", card % 13)));
}

// Paid in chips with a prize of chips, the reply carries the final balance in both fields.
TEST(RandomBoxTab, TheMascotsBoxSendsTheFinalBalanceInBothFieldsOfOneCurrency) {
    Journey game;
    game.reachLobby();
    std::optional<SC_RST_ONDRA_RANDOM_BOX_USE> result;
    engine::Object owner;
    OndraRandomBoxManager::Instance().onCallBack_Use_.connect(
        owner, [&result] { result = OndraRandomBoxManager::Instance().SC_RST_ONDRA_RANDOM_BOX_USE_; });
    boxes(game).stackedPrize = 1;
    SendFunctions::ETC2_Send_Req_RandomBox_Use(1);
    game.waitUntil([&result] { return result.has_value(); }, "the result");
    EXPECT_EQ(result->UseResultValue_, held(game).chips);
    EXPECT_EQ(result->ResultValue_, held(game).chips);
    EXPECT_EQ(result->RewardToWhere_, 0);
    // A currency that no option takes is not available.
    result.reset();
    SendFunctions::ETC2_Send_Req_RandomBox_Use(12);
    game.waitUntil([&result] { return result.has_value(); }, "the refusal");
    EXPECT_EQ(result->Result_, 2);
}

TEST_P(Shots, RandomBoxes) {
    Journey game(inLanguage());
    boxes(game).stock()[0] = {.total = 100, .left = 37};
    game.reachLobby();
    openTab(game);
    game.shot("random_boxes_tab", 0.6);
    game.tap("2_02/BTN_RewardInfo");
    game.tap("1_Ondra/BTN_Help_OndraRandomBox");
    game.shot("random_boxes_views");
    game.tap("2_02/BTN_RewardInfo");
    game.tap("1_Ondra/BTN_Help_OndraRandomBox");
    boxes(game).stackedPrize = 0;
    game.tap("01/BTN_Buy");
    game.tap("Panel_RabdomBoxBuy_/BTN_Buy");
    game.wait(1);
    game.shot("random_boxes_machine", 0);
    game.wait(1.6);
    game.shot("random_boxes_capsule", 0);
    game.waitUntil([] { return PopupManager::GetInst()->IsRewardShowing(); }, "the prize", 10);
    game.shot("random_boxes_best_prize", 0.3);
}

}  // namespace
}  // namespace zelk::test
