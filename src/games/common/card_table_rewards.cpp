// Level-ups, and the money that reaches a table from outside its game.
#include <algorithm>

#include "engine/core/clock.h"
#include "events/panel_collection_mission.h"
#include "foundation/const_functions.h"
#include "foundation/enums/game_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/reward_queue.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/common/card_table.h"
#include "lobby/etc/etc_records.h"
#include "lobby/etc/manager_etc.h"
#include "purchase/protocol/refill_requests.h"
#include "ui/layout.h"
#include "ui/text/format.h"
#include "widgets/effects/effect_level_up.h"

namespace zelk {
namespace {

// Without a FloatAt node the text starts 150 above the seat's position and ends at 250, since the
// rise is added to the start.
constexpr Vec3 kFloatStart{0, 150, 0};
constexpr Vec3 kFloatRise{0, 100, 0};
constexpr float kFloatSeconds = 2;
constexpr int kFloatFontSize = 40;

// The prize of a level waits for the level's own effect.
constexpr float kLevelPrizeDelay = 3;
constexpr int kCentreRewardScale = 2;
constexpr int kCentreRewardRise = 300;
constexpr int kSeatRewardScale = 1;
constexpr int kSeatRewardRise = 200;
// Keeps a reward on screen at Baccarat's right-hand seats.
constexpr Vec3 kRightSeatRewardShift{-100, 0, 0};

// Only a positive reward in chips or gems is named; a reward of 0 or of another type gives the
// plain text.
std::string levelUpText(const SeatProgress& progress, std::string_view plain) {
    const std::string amount = ConstFunctions::GetChipsString(progress.reward);
    if (progress.reward > 0 && progress.rewardType == REWARD_TYPE::CHIP)
        return ui::format("Level UP\nBonus {0}", amount);
    if (progress.reward > 0 && progress.rewardType == REWARD_TYPE::GEM) return ui::format("Level UP\nGEM {0}", amount);
    return std::string(plain);
}

}  // namespace

void CardTable::floatOverSeat(int seat, std::string text, std::string_view colour) const {
    const Ref<Node> spot = seatWidget(seat).node().find("FloatAt");
    const Vec3 from = spot ? spot->worldPosition() : seatPosition(seat) + kFloatStart;
    PopupManager::GetInst()->ShowExpGoldAdd(ResourceManager::GetGoldLabel(), std::move(text), kFloatSeconds, from,
                                            from + kFloatRise, false, ui::color(colour), kFloatFontSize);
}

// The old level is read before storeProgress overwrites the seat's: a seat at level 4 that gets a
// record of level 5 celebrates, while one already at 5 only stores its experience. For the own
// seat the account's level counts, and celebrateOwnLevel raises it, so the same record does not
// celebrate twice.
void CardTable::applyProgress(int seat, const SeatProgress& progress) {
    const int level = isOwnSeat(seat) ? UserInfoManager::Instance().Level_ : seatLevel(seat);
    if (level < progress.level) celebrateLevel(seat, progress);
    storeProgress(seat, progress);
}

void CardTable::celebrateLevel(int seat, const SeatProgress& progress) {
    if (!occupant(seat)) return;
    if (isOwnSeat(seat)) {
        celebrateOwnLevel(progress);
    } else {
        floatOverSeat(seat, levelUpText(progress, traits_.plainLevelUp), "seat-level-up");
    }
}

// The level is kept in eight bits, so it must not exceed 255; an empty seat stores nothing.
void CardTable::storeProgress(int seat, const SeatProgress& progress) {
    SeatOccupant* player = occupant(seat);
    if (!player) return;
    player->Level_ = static_cast<uint8_t>(progress.level);
    player->CurEXP_ = progress.exp;
    player->MaxEXP_ = progress.maxExp;
}

void CardTable::celebrateOwnLevel(const SeatProgress& progress) {
    playSound(SOUND_NUMBER::LEVEL_UP);
    // The refills grow with the level.
    SendFunctions::Req_Refill_Info();
    SendFunctions::Req_Refill_Token_Info();

    auto& user = UserInfoManager::Instance();
    user.Level_ = progress.level;
    user.Exp_ = progress.exp;
    user.MaxExp_ = progress.maxExp;

    const auto popups = PopupManager::GetInst();
    popups->ShowEffect_LevelUp(progress.level);
    // With a prize the celebration lasts until the prize has been shown, 3 seconds of delay plus
    // its own time; without one it ends when the level effect has faded.
    const double shown = progress.reward > 0 ? kLevelPrizeDelay + RewardQueue::kShownSeconds
                                             : Effect_LevelUp::kShownSeconds + Effect_LevelUp::kFadeSeconds;
    // The later end wins, so a second level-up with a shorter show cannot cut the first one's
    // wait.
    celebratedAt_ = std::max(celebratedAt_, gameClock().now() + shown);
    if (progress.reward <= 0) return;
    popups->ShowReward_Mail(kLevelPrizeDelay, tr(STRING_NUMBER::LEVEL_UP_JUST), progress.rewardType, progress.reward,
                            {}, kCentreRewardScale, kCentreRewardRise);
}

// The end time is copied when the wait is made, so a level-up that comes afterwards does not
// lengthen it; a time already past lets the caller go on.
engine::Wait CardTable::ownCelebration() const {
    return until([end = celebratedAt_] { return gameClock().now() >= end; });
}

// Model and widget change together, so the chips on screen match those the table reckons with.
void CardTable::showOwnChips(int64_t chips) {
    storeOwnChips(chips);
    ownWidget().SetMoney(chips);
}

// The money is booked at once even when the record is held; only its popup waits for
// showHeldChanceItemResult. The slot keeps one record, the latest.
void CardTable::takeBonus(const SC_RECEIVE_BONUS& record) {
    if (holdsBonus()) SC_RECEIVE_BONUS_ = record;
    Bonus(record.Data_);
}

// The amount bought is not added here: the new total is read from the user's account, which must
// have been updated before this call.
void CardTable::takeBoughtChips(int64_t /*bought*/) {
    if (money() != REWARD_TYPE::CHIP || !occupant(ownSeatIndex())) return;
    switch (game()) {
        case GAME_TYPE::BLACKJACK:
        case GAME_TYPE::BLACKJACK_SOLO:
        case GAME_TYPE::POKER: return showOwnChips(UserInfoManager::Instance().Chip_);
        default: return;
    }
}

// ResultValue_ is a balance, not an increase: with 500 chips and a value of 700, the seat shows
// 700. The two tests are independent, so at a table played for gems both run.
void CardTable::Bonus(const BONUS_DATA& bonus) {
    SeatOccupant* player = occupant(ownSeatIndex());
    if (!player) return;
    if (bonus.RewardType_ == money()) showOwnChips(bonus.ResultValue_);
    if (bonus.RewardType_ == REWARD_TYPE::GEM) player->CurGem_ = bonus.ResultValue_;
}

void CardTable::Refresh_CollectionMission_User_Chip(int64_t CurChip, int64_t CurGem) {
    if (SeatOccupant* player = occupant(ownSeatIndex())) {
        player->CurGem_ = CurGem;
        // At a table played for other money the chip balance must not replace what the seat shows.
        if (money() == REWARD_TYPE::CHIP) showOwnChips(CurChip);
    }
    // The mission panel refreshes even when the player has no seat.
    Panel_CollectionMission_->Refresh_Collection();
}

void CardTable::Receive_Mission_Reward(const SC_MISSION_REWARD& reward) {
    const int seat = reward.SeatIndex_;
    if (!hasSeat(seat)) return;

    // The notice carries the winner's gems after the reward.
    if (SeatOccupant* winner = occupant(seat)) winner->CurGem_ = reward.CurGem_;
    const auto popups = PopupManager::GetInst();
    if (isOwnSeat(seat)) {
        // The player's gems are kept both at the seat and in the account, so both take the new
        // balance, while the effect shows only the gain.
        UserInfoManager::Instance().Gem_ = reward.CurGem_;
        popups->DiaEffect(true, reward.AddGem_);
        return;
    }
    // Places are compared, not seat numbers: if the own place were 4, place 5 would shift 100 to
    // the left and places 3 and 4 would not.
    const bool shifted = game() == GAME_TYPE::BACCARAT && placeOf(seat) > traits_.ownPlace;
    popups->ShowReward(tr(STRING_NUMBER::BONUS_GET_GAME_MISSION), REWARD_TYPE::GEM, reward.AddGem_,
                       seatPosition(seat) + (shifted ? kRightSeatRewardShift : Vec3{}), kSeatRewardScale,
                       kSeatRewardRise);
}

// Type and value are taken by value because the routine goes on after its caller has returned;
// NONE ends it before the pause.
Routine CardTable::EM_Mission_Reward(REWARD_TYPE type, int64_t value) {
    constexpr double kBeforeMissionPrize = 1.5;
    constexpr int kMissionPrizeRise = 400;
    if (type == REWARD_TYPE::NONE) co_return;
    co_await seconds(kBeforeMissionPrize);
    PopupManager::GetInst()->ShowReward_Mail(tr(STRING_NUMBER::BONUS_GET_GAME_MISSION), type, value, {},
                                             kCentreRewardScale, kMissionPrizeRise);
}

void CardTable::Chance_Item_Use(bool bUse) {
    ownWidget().Chance_Item_Use(bUse);
}

void CardTable::Chance_Item_Game_Result(const SC_RST_CHANCE_ITEM_GAME_RESULT& result) {
    // A table that holds results keeps this one for showHeldChanceItemResult, which opens the same
    // popup later; elsewhere it opens now.
    if (holdsChanceItemResult()) {
        SC_RST_CHANCE_ITEM_GAME_RESULT_ = result;
        return;
    }
    PopupManager::GetInst()->ShowReward_Mail(tr(STRING_NUMBER::WORD_CHANCE_ITEM_REWARD), result.Reward_.RewardType_,
                                             result.Reward_.RewardValue_, {}, kCentreRewardScale, kCentreRewardRise);
}

void CardTable::showHeldChanceItemResult() {
    // The exchange empties the slot as it reads it, so a second call shows nothing twice. The
    // bonus goes before the chance item's reward.
    if (const auto held = std::exchange(SC_RECEIVE_BONUS_, std::nullopt)) showBonus(*held);
    if (const auto held = std::exchange(SC_RST_CHANCE_ITEM_GAME_RESULT_, std::nullopt)) {
        PopupManager::GetInst()->ShowReward_Mail(tr(STRING_NUMBER::WORD_CHANCE_ITEM_REWARD), held->Reward_.RewardType_,
                                                 held->Reward_.RewardValue_, {}, kCentreRewardScale, kCentreRewardRise);
    }
    // The mark goes out even when nothing was held, but only with an own seat, whose widget it
    // needs.
    if (hasSeat(ownSeatIndex())) Chance_Item_Use(false);
}

}  // namespace zelk
