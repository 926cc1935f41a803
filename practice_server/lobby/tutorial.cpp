/*
 * Tells the client whether to show the tutorial and pays its reward once per account. Both
 * handlers share one stored flag: the finish request sets it, and the info request reads it to say
 * whether the reward was taken.
 */
#include "foundation/enums/reward_type.h"
#include "lobby/etc/etc_records.h"
#include "lobby/protocol/lobby_records.h"
#include "practice_server/core/server.h"

namespace zelk::practice {
namespace {

constexpr REWARD_INFO kTutorialReward{.RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = 500'000};
constexpr uint8_t kPlainBonus = 1;

bool& hasFinishedTutorial(Server& server, const Account& account) {
    // An account without an entry gets false, which means not finished.
    return server.store().section<std::map<std::string, bool>>("tutorial")[account.id];
}

}  // namespace

void installTutorial(Server& server) {
    server.on<CS_REQ_TUTORIAL_INFO>([&server](Session& session) {
        const bool finished = hasFinishedTutorial(server, session.account());
        // With announcements off the tutorial is not pressed on the player, but it stays in use
        // and its reward can still be earned.
        session.send(SC_RST_TUTORIAL_INFO{.IsUse_ = 1,
                                          .AlreadyRewarded_ = finished,
                                          .NeedToShow_ = !finished && server.options().announces,
                                          .Reward_ = kTutorialReward});
    });
    server.on<CS_REQ_TUTORIAL_FINISH>([&server](Session& session) {
        Account& account = session.account();
        // Sets the flag and tests its old value in one step, so a repeated request ends here
        // without a second 500,000 chips.
        if (std::exchange(hasFinishedTutorial(server, account), true)) return;
        if (!account.earn(REWARD_TYPE::CHIP, kTutorialReward.RewardValue_)) return;
        // The balance is read after earn, so the client gets the new total.
        session.send(SC_RECEIVE_BONUS{.Reason_ = kPlainBonus,
                                      .Data_ = {REWARD_TYPE::CHIP, kTutorialReward.RewardValue_, account.chips}});
    });
}

}  // namespace zelk::practice
