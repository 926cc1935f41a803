// The card collection: what each player holds of the 52 cards and the joker.

#include "practice_server/events/card_collection.h"

#include "events/protocol/card_collection_records.h"
#include "foundation/enums/reward_type.h"

namespace zelk::practice {
namespace {

// A new player holds a few cards already, so that the book is never blank.
constexpr std::array kFirstCards{0, 13, 26, 39};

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
    uint8_t& held = countsOf(server, session.account())[card];
    held = static_cast<uint8_t>(std::min(255, held + count));
    session.send(SC_RST_CARD_COLLECTION_ADD{.Card_Number_ = static_cast<uint8_t>(card),
                                            .Card_Count_ = static_cast<uint8_t>(count),
                                            .Card_RewardType_ = REWARD_TYPE::NONE});
}

void installCardCollection(Server& server) {
    server.on<CS_REQ_CARD_COLLECTION_INFO>([&server](Session& session) {
        SC_RST_CARD_COLLECTION_INFO reply{.IsUse_ = 1,
                                          .Card_Max_ = DEFINE_VAL::CARD_COLLECTION_CARD_MAX,
                                          .Card_RewardType_ = REWARD_TYPE::GEM,
                                          .Card_RewardValue_ = 5,
                                          .AllCard_RewardType_ = REWARD_TYPE::GEM,
                                          .AllCard_RewardValue_ = 500};
        const std::vector<uint8_t>& counts = countsOf(server, session.account());
        std::copy(counts.begin(), counts.end(), reply.Card_Count_.begin());
        session.send(reply);
    });
}

}  // namespace zelk::practice
