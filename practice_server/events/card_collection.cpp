// The card collection: what each player holds of the 52 cards and the joker. The first copy of a card pays the
// per-card reward and the card that completes the book the whole-book reward, both to the mailbox.

#include "practice_server/events/card_collection.h"

#include <algorithm>

#include "events/protocol/card_collection_records.h"
#include "foundation/enums/reward_type.h"
#include "practice_server/social/social.h"

namespace zelk::practice {
namespace {

// A new player holds a few cards already, so that the book is never blank.
constexpr std::array kFirstCards{0, 13, 26, 39};
constexpr REWARD_INFO kCardReward{.RewardType_ = REWARD_TYPE::GEM, .RewardValue_ = 5};
constexpr REWARD_INFO kBookReward{.RewardType_ = REWARD_TYPE::GEM, .RewardValue_ = 500};

std::vector<uint8_t>& countsOf(Server& server, const Account& account) {
    auto& all = server.store().section<std::map<std::string, std::vector<uint8_t>>>("cardCollection");
    auto [found, made] = all.try_emplace(account.id);
    if (made) {
        found->second.assign(DEFINE_VAL::CARD_COLLECTION_CARD_MAX, 0);
        for (const int card : kFirstCards) found->second[card] = 1;
    }
    found->second.resize(DEFINE_VAL::CARD_COLLECTION_CARD_MAX);
    return found->second;
}

}  // namespace

void grantCollectionCard(Server& server, Session& session, int card, int count) {
    if (card < 0 || card >= DEFINE_VAL::CARD_COLLECTION_CARD_MAX || count < 1) return;
    const Account& account = session.account();
    std::vector<uint8_t>& counts = countsOf(server, account);
    uint8_t& held = counts[card];
    const bool isNew = held == 0;
    held = static_cast<uint8_t>(std::min(255, held + count));
    const REWARD_INFO paid = isNew ? kCardReward : REWARD_INFO{};
    if (isNew) {
        sendMail(server, account.id,
                 {.type = MAIL_TYPE::PRESENT_SYSTEM,
                  .rewardType = paid.RewardType_,
                  .value = paid.RewardValue_,
                  .title = "Zelk Casino",
                  .message = "새 카드 수집 보상입니다.",
                  .english = "A new card for your collection."});
    }
    session.send(SC_RST_CARD_COLLECTION_ADD{.Card_Number_ = static_cast<uint8_t>(card),
                                            .Card_Count_ = static_cast<uint8_t>(count),
                                            .Card_RewardType_ = paid.RewardType_,
                                            .Card_RewardValue_ = paid.RewardValue_});
    // Counts only grow, so the book is complete once, when its last missing card arrives.
    if (isNew && std::ranges::none_of(counts, [](uint8_t n) { return n == 0; })) {
        sendMail(server, account.id,
                 {.type = MAIL_TYPE::PRESENT_SYSTEM,
                  .rewardType = kBookReward.RewardType_,
                  .value = kBookReward.RewardValue_,
                  .title = "Zelk Casino",
                  .message = "카드 컬렉션 완성 보상입니다.",
                  .english = "Your card collection is complete!"});
    }
}

void installCardCollection(Server& server) {
    server.on<CS_REQ_CARD_COLLECTION_INFO>([&server](Session& session) {
        SC_RST_CARD_COLLECTION_INFO reply{.IsUse_ = 1,
                                          .Card_Max_ = DEFINE_VAL::CARD_COLLECTION_CARD_MAX,
                                          .Card_RewardType_ = kCardReward.RewardType_,
                                          .Card_RewardValue_ = kCardReward.RewardValue_,
                                          .AllCard_RewardType_ = kBookReward.RewardType_,
                                          .AllCard_RewardValue_ = kBookReward.RewardValue_};
        const std::vector<uint8_t>& counts = countsOf(server, session.account());
        std::copy(counts.begin(), counts.end(), reply.Card_Count_.begin());
        session.send(reply);
    });
}

}  // namespace zelk::practice
