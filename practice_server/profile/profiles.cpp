/*
 * Keeps the players' profiles and answers the requests a client makes about itself: its own
 * figures, the batch of records after login, its membership, the review bonus and its card backs.
 * Profiles live in a section of the server's store, and profileOf is the way to them here. Money
 * sits on the account instead, so a reply usually joins the two. Other domains take part through
 * the FirstBatch signal and through the functions that count a result or grant a card back.
 */
#include "practice_server/profile/profiles.h"

#include <algorithm>

#include "foundation/enums/reward_type.h"
#include "net/review_bonus_request.h"
#include "practice_server/shop/catalogue.h"
#include "profile/protocol/item_records.h"
#include "profile/protocol/own_info_records.h"

namespace zelk::practice {
namespace {

constexpr int32_t kExpPerLevel = 100;
constexpr int64_t kDailyLossLimit = 100'000'000;
constexpr int64_t kReviewReward = 1'000'000;
constexpr uint8_t kReviewRefused = 1;
constexpr int64_t kVideoReward = 200'000;
constexpr uint8_t kMinutesBetweenVideos = 5;

SC_RST_MYINFO ownInfo(const Account& account, const Profile& profile) {
    return {.Name_ = account.nickname,
            .NationCode_ = profile.nation,
            .Level_ = profile.level,
            .Exp_ = profile.exp,
            .MaxExp_ = profile.expForNextLevel(),
            .Gold_ = account.gems,
            .Chip_ = account.chips,
            .WinCount_ = profile.wins,
            .LoseCount_ = profile.losses,
            .PhotoUpload_ = profile.photo,
            .Free_Spin_Count_ = profile.slotFreeSpins,
            .ReviewBonus_ = profile.reviewRewarded,
            .UserType_ = profile.loginType,
            .AuthUnixTime_ = profile.verifiedUnix,
            .MaxLoseChip_Daily_ = kDailyLossLimit};
}

// Lists the card backs still running, with the seconds left and not the end time: one that ends at
// 1,000 goes out as 600 when it is 400 now. A back ending exactly now has run out. Backs beyond
// the record's slots are left out, and the count moves only on a listed one, so there are no gaps.
SC_HAVE_ITEM_LIST itemList(const Profile& profile, int64_t now) {
    SC_HAVE_ITEM_LIST list{.UseCardIndex_ = profile.cardBackInUse};
    size_t count = 0;
    for (const OwnedCardBack& back : profile.cardBacks) {
        if (back.untilUnix <= now || count == list.ItemList_.size()) continue;
        list.ItemList_[count++] = {back.index, back.untilUnix - now};
    }
    return list;
}

// The order matters: the fixed records go first, then whatever other domains add through the
// signal, and the item list closes the batch.
void sendFirstBatch(Server& server, Session& session) {
    const Account& account = session.account();
    session.send(SC_RST_MYINFO_2{.ZelkPoint_ = account.zelkPoints, .Chip2_ = account.tokens});
    session.send(SC_MY_MARK{});

    SC_BET_TYPE_FOR_GAME betTypes;
    betTypes.BetTypes_.fill(toInt(REWARD_TYPE::CHIP));
    session.send(betTypes);

    session.send(SC_RST_REVIEW_AD_INFO{.ReviewOn_ = 1,
                                       .ReviewOn_IOS_ = 1,
                                       .ADOn_ = 1,
                                       .ReviewReward_ = kReviewReward,
                                       .DirectReward_ = kVideoReward,
                                       .Direct_Term_Min_ = kMinutesBetweenVideos});
    server.domain<FirstBatch>().sending.emit(session);
    session.send(itemList(profileOf(server, account), server.unixSeconds()));
}

// Paid once for each account.
SC_RST_REVIEW_BONUS payReviewBonus(Account& account, Profile& profile) {
    // The flag is tested before earn, because earn already adds the chips. It is set only once the
    // credit has succeeded, so a failed one leaves the bonus still to be claimed.
    if (profile.reviewRewarded || !account.earn(REWARD_TYPE::CHIP, kReviewReward)) return {.Result_ = kReviewRefused};
    profile.reviewRewarded = true;
    return {.BonusChip_ = kReviewReward, .ResultChip_ = account.chips};
}

// Marks each entry of the rules as allowed. It needs nothing but the session, so it is registered
// directly as a handler.
void sendTableChangeRules(Session& session) {
    SC_RST_CHANGE_TABLE_INSIDE_INFO rules;
    rules.IsAble_.fill(1);
    session.send(rules);
}

}  // namespace

// Grows in a straight line: level 1 needs 100, level 3 needs 300.
int32_t Profile::expForNextLevel() const {
    return level * kExpPerLevel;
}

void recordResult(Profile& profile, GAME_TYPE game, bool won) {
    ++(won ? profile.wins : profile.losses);
    // The totals above count in any case. A game kind with no slot in byGame is left out of the
    // split by kind instead of writing past the array.
    if (const size_t kind = toInt(game); kind < profile.byGame.size()) {
        ++(won ? profile.byGame[kind].wins : profile.byGame[kind].losses);
    }
}

// Creates a default profile, a guest at level 1, on first use, so callers need no check for a
// missing one. The reference stays good while profiles are added, as std::map does not move its
// elements.
Profile& profileOf(Server& server, const Account& account) {
    return server.store().section<std::map<std::string, Profile>>("profiles")[account.id];
}

void grantCardBack(Server& server, Session& session, int32_t index, int64_t seconds) {
    Profile& profile = profileOf(server, session.account());
    auto back = std::ranges::find(profile.cardBacks, index, &OwnedCardBack::index);
    // A new back starts with an end time of 0, which the next step treats as run out. Inserting
    // may move the vector's elements, so the iterator is taken anew from insert.
    if (back == profile.cardBacks.end()) back = profile.cardBacks.insert(back, {.index = index});
    const int64_t now = server.unixSeconds();
    // Time is added to what is left, or counted from now if the back has run out. At 1,000, a
    // grant of 60 seconds turns an end of 1,500 into 1,560, and an end of 500 into 1,060.
    back->untilUnix = std::max(back->untilUnix, now) + seconds;
    // The index in use is kept in one byte, so card back indexes must stay within 0 to 255.
    profile.cardBackInUse = static_cast<uint8_t>(index);
    session.send(SC_ADD_ITEM_LIST{.ItemList_ = {index, back->untilUnix - now}});
}

void installProfiles(Server& server) {
    server.on<CS_REQ_MYINFO>([&server](Session& session) {
        session.send(ownInfo(session.account(), profileOf(server, session.account())));
    });
    server.on<CS_REQ_INFO_STEP_1>([&server](Session& session) { sendFirstBatch(server, session); });
    // The membership held, so that it survives a restart of the client.
    server.on<CS_REQ_MY_INFO_ETC>([&server](Session& session) {
        const HeldMembership held = membershipHeld(server, session);
        session.send(SC_RST_MY_INFO_ETC{.MemberShip_ = static_cast<MEMBERSHIP_TYPE>(held.type),
                                        .MemberShip_Left_Sec_ = held.secondsLeft});
    });
    server.on<CS_REQ_REVIEW_BONUS>([&server](Session& session) {
        session.send(payReviewBonus(session.account(), profileOf(server, session.account())));
    });
    server.on<CS_REQ_CHANGE_TABLE_INSIDE_INFO>(sendTableChangeRules);
    server.on<CS_REQ_CARD_ITEM_USE_CARD_CHANGE>(
        [&server](Session& session, const CS_REQ_CARD_ITEM_USE_CARD_CHANGE& request) {
            // Stores the choice without a reply; the client sees it again as UseCardIndex_ in the
            // next item list.
            profileOf(server, session.account()).cardBackInUse = request.CardIndex_;
        });
}

}  // namespace zelk::practice
