/*
 * Sells random prizes in three kinds of box: the regular boxes, the limited ones that come in
 * counted batches, and the mascot's, which can also be paid for with keys. An opening runs the
 * same way in each: check the request, take the price, draw a prize kind by weight, draw an
 * amount, credit it, then read the balances for the reply. RandomBoxes holds what the handlers
 * share, namely the stock of the limited boxes, the players' keys and a stacked prize that
 * overrides the next draw in whichever kind of box is opened first. The price and prize tables
 * feed both the info records and the draws.
 */
#include "practice_server/minigames/random_boxes.h"

#include <algorithm>

#include "foundation/enums/reward_type.h"
#include "minigames/protocol/key_records.h"
#include "minigames/protocol/ondra_random_box_records.h"
#include "minigames/protocol/random_box_records.h"
#include "practice_server/core/server.h"
#include "practice_server/core/session.h"
#include "practice_server/social/social.h"

namespace zelk::practice {
namespace {

// One prize kind: its currency, its range and its weight out of 100.
struct BoxPrize {
    REWARD_TYPE type;
    int64_t min;
    int64_t max;
    // The weights of one box must add up to 100, as the draws pick out of 100.
    int weight;
};

// A box: its price and its three prize kinds. Prizes are drawn in steps of a tenth of their range.
struct Box {
    REWARD_TYPE price;
    int64_t cost;
    std::array<BoxPrize, 3> prizes;
};

// A box's position here is the index that clients see in the info record and send back to open it,
// so the order matters to them.
constexpr std::array kBoxes{
    Box{REWARD_TYPE::CHIP,
        1'000'000,
        {BoxPrize{REWARD_TYPE::CHIP, 500'000, 3'000'000, 70}, BoxPrize{REWARD_TYPE::GEM, 5, 20, 25},
         BoxPrize{REWARD_TYPE::CHIP_2, 1'000'000, 5'000'000, 5}}},
    Box{REWARD_TYPE::GEM,
        10,
        {BoxPrize{REWARD_TYPE::CHIP, 2'000'000, 20'000'000, 70}, BoxPrize{REWARD_TYPE::GEM, 5, 30, 25},
         BoxPrize{REWARD_TYPE::ZELKPOINT, 100, 1'000, 5}}},
    Box{REWARD_TYPE::CHIP_2,
        5'000'000,
        {BoxPrize{REWARD_TYPE::CHIP_2, 2'000'000, 15'000'000, 70},
         BoxPrize{REWARD_TYPE::CHIP, 1'000'000, 10'000'000, 25}, BoxPrize{REWARD_TYPE::GEM, 10, 50, 5}}},
};

// A limited box leads with the one prize of its batch: the shop's explanation names the first kind as the prize that
// one box in the batch holds.
constexpr std::array kLimitedBoxes{
    Box{REWARD_TYPE::GEM,
        20,
        {BoxPrize{REWARD_TYPE::CHIP, 1'000'000'000, 1'000'000'000, 1},
         BoxPrize{REWARD_TYPE::CHIP, 5'000'000, 50'000'000, 80}, BoxPrize{REWARD_TYPE::GEM, 10, 100, 19}}},
    Box{REWARD_TYPE::CHIP,
        10'000'000,
        {BoxPrize{REWARD_TYPE::GEM, 500, 500, 1}, BoxPrize{REWARD_TYPE::CHIP, 5'000'000, 30'000'000, 80},
         BoxPrize{REWARD_TYPE::CHIP_2, 5'000'000, 20'000'000, 19}}},
};
// The place of the batch's prize in a limited box's table. useLimited compares the drawn kind with
// it to set ShowBest_, so that prize has to stay first.
constexpr size_t kBatchPrize = 0;

uint8_t boxRewardCode(REWARD_TYPE type) {
    return static_cast<uint8_t>(toInt(type));
}

// Walks down the weights until the pick falls inside one. With a limited box's 1, 80 and 19, a
// pick of 85 becomes 84, then 4, and 4 is below 19, so the third kind wins; only a pick of 0 gives
// the first.
size_t drawKind(Server& server, RandomBoxes& boxes, const Box& box) {
    // Reading the stacked prize clears it, so it holds for one opening. The cap of 2 keeps it
    // inside the three kinds.
    if (boxes.stackedPrize) return std::min<size_t>(*std::exchange(boxes.stackedPrize, std::nullopt), 2);
    int pick = server.random().range(0, 100);
    for (size_t i = 0; i < box.prizes.size(); ++i) {
        if (pick < box.prizes[i].weight) return i;
        pick -= box.prizes[i].weight;
    }
    return box.prizes.size() - 1;
}

// Every step is equally likely here. For 500,000 to 3,000,000 a step is 250,000, which gives
// eleven amounts from the minimum to the maximum.
int64_t drawBoxAmount(Server& server, const BoxPrize& prize) {
    // The step is at least 1, which keeps the division below from dividing by zero when the range
    // is narrow. For 1 to 3 keys a tenth rounds down to 0, so the step becomes 1 and 1, 2 or 3 can
    // come out; a fixed prize such as 500 to 500 always gives 500.
    const int64_t step = std::max<int64_t>(1, (prize.max - prize.min) / 10);
    return prize.min + step * server.random().range(0, static_cast<int>((prize.max - prize.min) / step) + 1);
}

template <class Show>
void describe(Show& show, const Box& box) {
    // A template because the regular and the limited info use different record types with the same
    // field names. The limited one's counts are filled in by its caller.
    show.IsUse_ = 1;
    show.NeedType_ = boxRewardCode(box.price);
    show.NeedValue_ = box.cost;
    for (size_t i = 0; i < box.prizes.size(); ++i) {
        show.RewardType_[i] = boxRewardCode(box.prizes[i].type);
        show.RewardValue_Min_[i] = box.prizes[i].min;
        show.RewardValue_Max_[i] = box.prizes[i].max;
    }
}

// The winners shown under each box: the player first.
template <class Scores>
void fillWinners(Scores& scores, const Account& account) {
    // Apart from the player these are fixed names, the same under each box. Data_ needs room for
    // one more than there are names, since the player takes the first place.
    static constexpr std::array kNames{"행운의별", "LuckyLeo", "대박기원", "Mira", "골드러시"};
    for (size_t box = 0; box < scores.size(); ++box) {
        scores[box].BoxIndex_ = static_cast<uint8_t>(box);
        scores[box].Data_[0] = {.UserName_ = account.nickname, .WinCount_ = 3};
        for (size_t i = 0; i < kNames.size(); ++i) {
            // The counts fall as 2, 2, 1, 1, 0. The subtraction is unsigned, so a seventh name
            // would take it below zero.
            scores[box].Data_[i + 1] = {.UserName_ = kNames[i], .WinCount_ = static_cast<int32_t>(2 - i / 2)};
        }
    }
}

constexpr uint8_t kOnSale = 1;

SC_RST_RANDOM_BOX_INFO boxInfo(const Account& account) {
    SC_RST_RANDOM_BOX_INFO info{.IsUse_ = kOnSale};
    for (size_t i = 0; i < kBoxes.size(); ++i) describe(info.Random_Box_Info_[i], kBoxes[i]);
    fillWinners(info.High_Score_Info_, account);
    return info;
}

SC_RST_LIMIT_RANDOM_BOX_INFO limitedInfo(RandomBoxes& boxes, const Account& account) {
    SC_RST_LIMIT_RANDOM_BOX_INFO info{.IsUse_ = kOnSale};
    for (size_t i = 0; i < kLimitedBoxes.size(); ++i) {
        describe(info.Random_Box_Info_[i], kLimitedBoxes[i]);
        // The stock is matched to the boxes by position, so both must keep the same order.
        info.Random_Box_Info_[i].TotalCount_ = boxes.stock()[i].total;
        info.Random_Box_Info_[i].CurLeftCount_ = boxes.stock()[i].left;
    }
    fillWinners(info.High_Score_Info_, account);
    return info;
}

// Pays for one opening; the result of a refusal, or success.
RANDOM_BOX_RESULT pay(Account& account, const Box& box) {
    // Takes the price when it succeeds, so it is called once for each opening.
    return account.pay(box.price, box.cost) ? RANDOM_BOX_RESULT::SUCCESS : RANDOM_BOX_RESULT::NOT_ENOUGH;
}

int64_t boxBalanceOf(Account& account, REWARD_TYPE money) {
    const int64_t* held = account.balance(money);
    return held ? *held : 0;
}

// Opens a regular box. There is no stock to count, so an index in range and enough money are all
// it takes.
SC_RST_RANDOM_BOX_USE useBox(Server& server, RandomBoxes& boxes, Account& account, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(kBoxes.size())) return {.Result_ = RANDOM_BOX_RESULT::NOT_AVAILABLE};
    const Box& box = kBoxes[index];
    // The charge happens while the reply is being built: the call to pay supplies Result_, and
    // everything below depends on it.
    SC_RST_RANDOM_BOX_USE reply{
        .Result_ = pay(account, box), .UseType_ = boxRewardCode(box.price), .UseValue_ = box.cost};
    if (reply.Result_ == RANDOM_BOX_RESULT::SUCCESS) {
        const BoxPrize& prize = box.prizes[drawKind(server, boxes, box)];
        const int64_t amount = drawBoxAmount(server, prize);
        account.earn(prize.type, amount);
        reply.BonusArray_[0] = {
            .RewardType_ = prize.type, .RewardValue_ = amount, .ResultValue_ = boxBalanceOf(account, prize.type)};
    }
    // Read after the prize, so that a prize in the price's currency shows in both.
    reply.UseResultValue_ = boxBalanceOf(account, box.price);
    return reply;
}

// Opens a limited box but leaves the stock as it is. The handler takes one off after a success, so
// another caller would have to do that as well.
SC_RST_LIMIT_RANDOM_BOX_USE useLimited(Server& server, RandomBoxes& boxes, Account& account, int32_t index) {
    SC_RST_LIMIT_RANDOM_BOX_USE reply{.Result_ = RANDOM_BOX_RESULT::NOT_AVAILABLE};
    // The index is tested before the stock is read with it. A box with none left is refused
    // without a charge.
    if (index >= 0 && index < static_cast<int32_t>(kLimitedBoxes.size()) && boxes.stock()[index].left > 0) {
        const Box& box = kLimitedBoxes[index];
        reply.UseType_ = boxRewardCode(box.price);
        reply.UseValue_ = box.cost;
        reply.Result_ = pay(account, box);
        if (reply.Result_ == RANDOM_BOX_RESULT::SUCCESS) {
            const size_t kind = drawKind(server, boxes, box);
            const BoxPrize& prize = box.prizes[kind];
            const int64_t amount = drawBoxAmount(server, prize);
            account.earn(prize.type, amount);
            reply.ShowBest_ = kind == kBatchPrize ? 1 : 0;
            reply.Reward_Info_[0] = {.RewardType_ = prize.type, .RewardValue_ = amount};
        }
    } else if (index >= 0 && index < static_cast<int32_t>(kLimitedBoxes.size())) {
        // A box that exists but is sold out still names its currency, so that its balance can be
        // filled in below. An index outside the table leaves UseType_ unset.
        reply.UseType_ = boxRewardCode(kLimitedBoxes[index].price);
    }
    // Skipped when no currency was set, as there is then no balance to look up. After a win it is
    // read with the prize already credited.
    if (reply.UseType_ != 0) reply.UseResultValue_ = boxBalanceOf(account, static_cast<REWARD_TYPE>(reply.UseType_));
    reply.ResultChip_ = account.chips;
    reply.ResultToken_ = account.tokens;
    reply.ResultGem_ = account.gems;
    return reply;
}

// The mascot's box: a collection card to the mailbox (30 in 100), 1,000,000-5,000,000 chips (45), 10-50 gems
// (15) or 1-3 keys (10).
constexpr std::array kMascotPrizes{BoxPrize{REWARD_TYPE::CARD_COLLECTION, 1, 1, 30},
                                   BoxPrize{REWARD_TYPE::CHIP, 1'000'000, 5'000'000, 45},
                                   BoxPrize{REWARD_TYPE::GEM, 10, 50, 15}, BoxPrize{REWARD_TYPE::KEY, 1, 3, 10}};
// Cards are numbered from 0, so the draw gives 0 to 52.
constexpr int kCollectionCards = 53;

// The options go out by position, but an opening is requested by currency, so the position carries
// no meaning on the way back.
SC_RST_ONDRA_RANDOM_BOX_INFO mascotInfo(const RandomBoxes& boxes) {
    SC_RST_ONDRA_RANDOM_BOX_INFO info{.IsUse_ = kOnSale};
    for (size_t i = 0; i < boxes.mascotOptions.size(); ++i) {
        info.NeedRewardType_[i] = boxes.mascotOptions[i].type;
        info.NeedRewardValue_[i] = boxes.mascotOptions[i].price;
    }
    return info;
}

// Keys are kept in the RandomBoxes holding and not in the account, so they need their own lookup;
// other currencies come from the account's balance.
int64_t heldOf(RandomBoxes& boxes, Account& account, REWARD_TYPE money) {
    return money == REWARD_TYPE::KEY ? boxes.keysOf(account).keys : boxBalanceOf(account, money);
}

// The same walk over four kinds: 0 to 29 is a card, 30 to 74 chips, 75 to 89 gems and 90 to 99
// keys. A pick of 80 becomes 50, then 5, and lands on gems.
size_t drawMascotKind(Server& server, RandomBoxes& boxes) {
    // The stacked prize is shared with the other boxes, but here the cap is the fourth kind, so a
    // 3 means keys here and would be cut to 2 there.
    if (boxes.stackedPrize) return std::min(*std::exchange(boxes.stackedPrize, std::nullopt), kMascotPrizes.size() - 1);
    int pick = server.random().range(0, 100);
    for (size_t i = 0; i < kMascotPrizes.size(); ++i) {
        if (pick < kMascotPrizes[i].weight) return i;
        pick -= kMascotPrizes[i].weight;
    }
    return kMascotPrizes.size() - 1;
}

// Opens the mascot's box for the option whose currency the client names. The price comes from the
// option found on the server, not from the request.
SC_RST_ONDRA_RANDOM_BOX_USE useMascotBox(Server& server, RandomBoxes& boxes, Account& account, uint8_t type) {
    const auto option = std::ranges::find(boxes.mascotOptions, type, &MascotOption::type);
    // A type of 0 is refused even if an option carries it, so an option left at 0 cannot be
    // bought.
    if (type == 0 || option == boxes.mascotOptions.end())
        return {.Result_ = static_cast<uint8_t>(RANDOM_BOX_RESULT::NOT_AVAILABLE)};
    const auto money = static_cast<REWARD_TYPE>(type);
    SC_RST_ONDRA_RANDOM_BOX_USE reply{.UseType_ = type, .UseValue_ = option->price};
    // A reference into the map, so the changes below reach the stored keys, and heldOf, which
    // looks the entry up again, sees them.
    KeyHolding& keys = boxes.keysOf(account);
    if (money == REWARD_TYPE::KEY) {
        // Keys are compared before they are taken, so the count cannot go below zero through the
        // price. The other currencies leave that check to pay.
        if (keys.keys < option->price)
            return {.Result_ = static_cast<uint8_t>(RANDOM_BOX_RESULT::NOT_ENOUGH), .UseType_ = type};
        keys.keys -= option->price;
    } else if (!account.pay(money, option->price)) {
        return {.Result_ = static_cast<uint8_t>(RANDOM_BOX_RESULT::NOT_ENOUGH), .UseType_ = type};
    }
    const BoxPrize& prize = kMascotPrizes[drawMascotKind(server, boxes)];
    reply.RewardType_ = boxRewardCode(prize.type);
    if (prize.type == REWARD_TYPE::CARD_COLLECTION) {
        const auto card = static_cast<uint8_t>(server.random().range(0, kCollectionCards));
        // A card goes to the mailbox instead of a balance. ResultValue_ is therefore left alone on
        // this path, and SubInfo_ tells which card it is.
        reply.RewardToWhere_ = 1;
        reply.SubInfo_ = card;
        reply.RewardValue_ = 1;
        sendMail(server, account.id,
                 {.type = MAIL_TYPE::PRESENT_SYSTEM,
                  .rewardType = REWARD_TYPE::CARD_COLLECTION,
                  .subInfo = card,
                  .value = 1,
                  .title = "Zelk Casino",
                  .message = "온드라 랜덤박스",
                  .english = "Ondra's box"});
    } else {
        reply.RewardValue_ = drawBoxAmount(server, prize);
        if (prize.type == REWARD_TYPE::KEY) {
            // Won keys go to the same holding the price may have come from. Paying 1 key out of 5
            // and winning 3 leaves 7, and both balances in the reply show 7.
            keys.keys += static_cast<int32_t>(reply.RewardValue_);
        } else {
            account.earn(prize.type, reply.RewardValue_);
        }
        reply.ResultValue_ = heldOf(boxes, account, prize.type);
    }
    // Read after the prize, so that a prize in the price's currency shows in both.
    reply.UseResultValue_ = heldOf(boxes, account, money);
    return reply;
}

}  // namespace

// The keys come from the store's section, so they are saved with it. The stock is not read from
// there.
RandomBoxes::RandomBoxes(Server& server)
    : keys_(server.store().section<std::map<std::string, KeyHolding>>("minigameKeys")) {
    // Two limited boxes are on sale; the third place stays empty.
    stock_[2] = {.total = 0, .left = 0};
}

// The first lookup of an account creates its holding with the defaults, so callers never meet a
// missing one.
KeyHolding& RandomBoxes::keysOf(const Account& account) {
    return keys_[account.id];
}

void installRandomBoxes(Server& server) {
    RandomBoxes& boxes = server.domain<RandomBoxes>();
    server.on<CS_REQ_RANDOM_BOX_INFO>([](Session& session) { session.send(boxInfo(session.account())); });
    server.on<CS_REQ_RANDOM_BOX_USE>([&server, &boxes](Session& session, const CS_REQ_RANDOM_BOX_USE& request) {
        session.send(useBox(server, boxes, session.account(), request.RandomBoxIndex_));
    });
    server.on<CS_REQ_LIMIT_RANDOM_BOX_INFO>(
        [&boxes](Session& session) { session.send(limitedInfo(boxes, session.account())); });
    server.on<CS_REQ_LIMIT_RANDOM_BOX_USE>(
        [&server, &boxes](Session& session, const CS_REQ_LIMIT_RANDOM_BOX_USE& request) {
            const int32_t index = request.RandomBoxIndex_;
            // A success also proves that the index is in range, which is what lets the code after
            // the early return use it on the stock.
            const SC_RST_LIMIT_RANDOM_BOX_USE reply = useLimited(server, boxes, session.account(), index);
            session.send(reply);
            if (reply.Result_ != RANDOM_BOX_RESULT::SUCCESS) return;
            BoxStock& stock = boxes.stock()[index];
            // The last box of a batch brings the next.
            if (--stock.left <= 0) stock.left = stock.total;
            // Goes to everyone, since the stock is shared by all players. It is sent after the
            // refill: opening the last box takes the count from 1 to 0 and back to the total, so
            // clients are told the full count.
            server.broadcast(SC_RST_LIMIT_RANDOM_BOX_CHANGE{
                .BoxIndex_ = static_cast<uint8_t>(index), .CurLeft_ = stock.left, .TotalCount_ = stock.total});
        });
    server.on<CS_REQ_ONDRA_RANDOM_BOX_INFO>([&boxes](Session& session) { session.send(mascotInfo(boxes)); });
    server.on<CS_REQ_ONDRA_RANDOM_BOX_USE>(
        [&server, &boxes](Session& session, const CS_REQ_ONDRA_RANDOM_BOX_USE& request) {
            session.send(useMascotBox(server, boxes, session.account(), request.RewardType_));
        });
    server.on<CS_REQ_KEY_INFO>([&boxes](Session& session) {
        // The gauge is only reported here, against its fixed maximum; opening boxes changes the
        // key count alone.
        const KeyHolding& held = boxes.keysOf(session.account());
        session.send(SC_RST_KEY_INFO{
            .IsUse_ = 1, .KeyCount_ = held.keys, .CurGuage_ = held.gauge, .MaxGuage_ = RandomBoxes::kFullGauge});
    });
}

}  // namespace zelk::practice
