#include <gtest/gtest.h>

#include "foundation/enums/scene_index.h"
#include "foundation/foundation_fixture.h"
#include "foundation/user_info_manager.h"
#include "social/protocol/present_records.h"
#include "support/client_routes.h"

namespace zelk::test {
namespace {

class PresentReply : public WithFoundation {
protected:
    ~PresentReply() override { destroySingletons(); }
};

// A reply that comes while the player is at a table, with no lobby and no gift window: the balance still follows the
// server, and a refusal leaves it alone.
TEST_F(PresentReply, AwayFromTheLobbyOnlyTheBalanceFollows) {
    auto& user = UserInfoManager::Instance();
    user.SCENE_INDEX_ = SCENE_INDEX::INGAME_BACCARAT;
    user.Chip_ = 150'000'000;
    ASSERT_TRUE(runOnTheClient(SC_RST_PRESENT_TO_PLAYER{.Result_ = SEND_PRESENT_RESULT::NOT_ENOUGH_CHIP,
                                                        .Name_ = "Pen Pal",
                                                        .PresentAmount_ = 100'000'000,
                                                        .LeftChip_ = 1}));
    EXPECT_EQ(user.Chip_, 150'000'000);
    ASSERT_TRUE(runOnTheClient(SC_RST_PRESENT_TO_PLAYER{.Result_ = SEND_PRESENT_RESULT::SUCCEED,
                                                        .Name_ = "Pen Pal",
                                                        .PresentAmount_ = 100'000'000,
                                                        .LeftChip_ = 50'000'000}));
    EXPECT_EQ(user.Chip_, 50'000'000);
}

}  // namespace
}  // namespace zelk::test
