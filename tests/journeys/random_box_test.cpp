/*
 * Runs the login and the box draws against a practice server in the same process and compares both
 * ends: the requests the client sent, and what its managers and callbacks hold afterwards. Each
 * test owns a Journey and takes it to the lobby first, since the login is what fills the manager
 * singletons. Tests of a draw then set the server's stock or prize through serverBoxes, hook a
 * callback, send the use and wait. The setting has to come before the sending.
 */
#include <gtest/gtest.h>

#include "events/protocol/card_collection_records.h"
#include "events/protocol/time_bonus_records.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "minigames/key_manager.h"
#include "minigames/protocol/key_records.h"
#include "minigames/protocol/ondra_random_box_records.h"
#include "minigames/random_box_manager.h"
#include "net/wire/codec.h"
#include "practice_server/core/server.h"
#include "practice_server/minigames/random_boxes.h"

namespace zelk::test {
namespace {

practice::RandomBoxes& serverBoxes(Journey& game) {
    return game.server().domain<practice::RandomBoxes>();
}

TEST(RandomBoxes, TheLoginBringsBothTablesAndTheKeysAndInfoIsAskedAtMostOnceInFiveSeconds) {
    Journey game;
    game.reachLobby();
    RandomBoxManager& manager = RandomBoxManager::Instance();
    EXPECT_EQ(manager.Random_Box_Info_()[0].NeedValue_, 1'000'000);
    EXPECT_EQ(KeyManager::Instance().keyCount(), 3);
    EXPECT_FLOAT_EQ(KeyManager::Instance().GetGageValue(), 0.4F);

    // The login has asked already, so the counts below are taken relative to this one.
    const size_t asked = game.sent<CS_REQ_RANDOM_BOX_INFO>().size();
    // Within five seconds of the reply nothing goes out.
    manager.Send_RandomBox_Info();
    game.wait(1);
    EXPECT_EQ(game.sent<CS_REQ_RANDOM_BOX_INFO>().size(), asked);
    game.wait(5);
    // Six seconds have now passed, so a request may go out again. No time lies between these two
    // calls, and together they add one request.
    manager.Send_RandomBox_Info();
    manager.Send_RandomBox_Info();
    game.wait(1);
    EXPECT_EQ(game.sent<CS_REQ_RANDOM_BOX_INFO>().size(), asked + 1);
    manager.Send_RandomBox_Info();
    game.wait(1);
    EXPECT_EQ(game.sent<CS_REQ_RANDOM_BOX_INFO>().size(), asked + 1);
}

// After the time bonus, the login asks for the normal and the limited boxes, the keys, the card book and, last of
// the group, the mascot's box.
TEST(RandomBoxes, TheLoginAsksTheBoxGroupInItsOrder) {
    Journey game;
    game.reachLobby();
    const std::vector<MessageId> group{CS_REQ_TIME_BONUS_INFO::kId,       CS_REQ_RANDOM_BOX_INFO::kId,
                                       CS_REQ_LIMIT_RANDOM_BOX_INFO::kId, CS_REQ_KEY_INFO::kId,
                                       CS_REQ_CARD_COLLECTION_INFO::kId,  CS_REQ_ONDRA_RANDOM_BOX_INFO::kId};
    std::vector<MessageId> heard;
    // Only the first sight of each id is kept, so a repeated request cannot disturb the order
    // compared.
    for (const Frame& frame : game.server().controls().receivedFrames()) {
        const std::optional<MessageId> id = wire::messageIdOf(frame);
        if (id && std::ranges::find(group, *id) != group.end() && std::ranges::find(heard, *id) == heard.end())
            heard.push_back(*id);
    }
    EXPECT_EQ(heard, group);
}

TEST(RandomBoxes, APrizeInThePricesCurrencyShowsTheFinalBalanceInBothFields) {
    Journey game;
    game.reachLobby();
    RandomBoxManager& manager = RandomBoxManager::Instance();
    std::optional<SC_RST_RANDOM_BOX_USE> result;
    manager.onCallBack_ = [&result](const SC_RST_RANDOM_BOX_USE& reply) { result = reply; };
    const int64_t before = game.server().session().account().chips;
    serverBoxes(game).stackedPrize = 0;
    SendFunctions::ETC_Send_RandomBox_Use(0);
    game.waitUntil([&result] { return result.has_value(); }, "the box's result");
    const int64_t held = game.server().session().account().chips;
    EXPECT_EQ(result->UseResultValue_, held);
    EXPECT_EQ(result->BonusArray_[0].ResultValue_, held);
    // The price of 1,000,000 and the prize meet in one balance: a reward of 500,000 leaves the
    // account 500,000 poorer, one of 3,000,000 leaves it 2,000,000 richer.
    EXPECT_EQ(held, before - 1'000'000 + result->BonusArray_[0].RewardValue_);
    EXPECT_GE(result->BonusArray_[0].RewardValue_, 500'000);
    EXPECT_LE(result->BonusArray_[0].RewardValue_, 3'000'000);
}

TEST(RandomBoxes, TheLastLimitedBoxOfABatchBringsTheNextAndAnEmptyStockIsRefused) {
    Journey game;
    game.reachLobby();
    RandomBoxManager& manager = RandomBoxManager::Instance();
    // One box left of thirty: a single use empties the batch and makes the server open the next.
    serverBoxes(game).stock()[0] = {.total = 30, .left = 1};
    std::optional<SC_RST_LIMIT_RANDOM_BOX_USE> result;
    std::optional<SC_RST_LIMIT_RANDOM_BOX_CHANGE> change;
    manager.onCallBack_Limit_ = [&result](const SC_RST_LIMIT_RANDOM_BOX_USE& reply) { result = reply; };
    manager.onLimit_Change_Event = [&change](const SC_RST_LIMIT_RANDOM_BOX_CHANGE& notice) { change = notice; };
    SendFunctions::ETC_Send_LimitRandomBox_Use(0);
    game.waitUntil([&change] { return change.has_value(); }, "the new batch");
    // The wait was for the change alone, so this also shows that the result came no later than the
    // notice.
    ASSERT_TRUE(result.has_value());
    const auto& account = game.server().session().account();
    EXPECT_EQ(result->ResultGem_, account.gems);
    EXPECT_EQ(result->UseResultValue_, account.gems);
    EXPECT_EQ(result->ResultChip_, account.chips);
    EXPECT_EQ(change->CurLeft_, 30);
    EXPECT_EQ(manager.LimitRandom_Box_Info_()[0].CurLeftCount_, 30);

    // The third place is empty: its use is not available, and the cell hears nothing.
    result.reset();
    // The earlier result was cleared, so an answer to this use could not be mistaken for it.
    SendFunctions::ETC_Send_LimitRandomBox_Use(2);
    game.wait(1);
    EXPECT_FALSE(result.has_value());
    // Two in all: the second use did leave the client, so the silence is not a request held back.
    EXPECT_EQ(game.sent<CS_REQ_LIMIT_RANDOM_BOX_USE>().size(), 2u);
}

}  // namespace
}  // namespace zelk::test
