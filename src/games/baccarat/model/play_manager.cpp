/*
 * Keeps the client's picture of one table: its seats, cards, scores, bets and chips. SyncTable
 * fills it from a full sync, and JoinPlayer, LeavePlayer and the setters then change it piece by
 * piece. Own bets go from Bet through addBet, which moves chips out of OwnChip_ into the BetChip_
 * of seat SeatIndex_, so the two must change together. SeatTaken_ tells whether a seat is
 * occupied, since an empty one can keep old details.
 */
#include "games/baccarat/model/play_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/enums/reward_type.h"
#include "foundation/saturating.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/model/baccarat_score.h"

namespace zelk {
namespace {

// Bets are rounded down to these.
constexpr int64_t kMainBetUnit = 100;
constexpr int64_t kSideBetUnit = 10;

bool isDealt(const GAMECARD& card) {
    return card.Status_ != CARD_STATE::NONE;
}

bool isFaceDown(const GAMECARD& card) {
    return isDealt(card) && card.Status_ != CARD_STATE::OPEN;
}

}  // namespace

void PlayManager::enter(const TableEntry& entry) {
    TableType_ = entry.MinMaxType_;
    TableIndex_ = entry.TableIndex_;
    IsMultiPlay_ = entry.IsMultiPlay_;
    Super6_ = entry.Super6_;
    CARD_OPEN_TYPE_ = entry.CARD_OPEN_TYPE_;
}

// The bets are emptied without a refund, because OwnChip_ is then read afresh from
// UserInfoManager. BeforeBetChips_ is left alone, so the last stake can still be repeated in the
// next game.
void PlayManager::Init() {
    IsNeedAddScore_ = true;
    Driver_Index_.fill(kNobody);
    RedCardPos_ = kNoRedCard;
    CardList_.clear();
    WinMark_ = {};
    Level_ = {};
    RewardType_ = {};
    LevelUpReward_ = {};
    InitBetGetChips();
    OwnChip_ = UserInfoManager::Instance().BC_Chip_();
}

void PlayManager::InitBeforeBet() {
    IsNeedAddScore_ = true;
    BeforeBetChips_ = {};
}

void PlayManager::SetMinMax(const AreaAmounts& minimums, const AreaAmounts& maximums) {
    Min_Bet_ = minimums;
    Max_Bet_ = maximums;
}

void PlayManager::InitBetGetChips() {
    for (SEAT_INFO& seat : SEAT_INFO_) {
        seat.BetChip_ = {};
        seat.GetChip_ = {};
    }
}

void PlayManager::SyncTable(const SC_TABLE_SYNC_DATA& sync) {
    TABLE_STATE_ = sync.Status_;
    for (int seat = 0; seat < DEFINE_VAL::SEAT_COUNT; ++seat) syncSeat(seat, sync);
    Driver_Index_ = {sync.Player_Driver_, sync.Banker_Driver_};
    CurCardPos_ = sync.CurPos_;
    ScoreBoard_ = sync.ScoreBoard_;
    RedCardPos_ = sync.RedCardPos_;
    // This only stores the cards; Player_Number_ and Banker_Number_ keep their values until
    // CalcScore or NowCalcScore runs.
    SetCard(sync.GameCard_);
    SetWinMark(sync.WinLoseArea_);
    SeatIndex_ = sync.MyIndex_;
    // Only from the first deal to the last opening does the running game still have a result to
    // add to the synced scoreboard.
    IsNeedAddScore_ = TABLE_STATE_ >= TABLE_STATE::TS_CARD_DRAW_1 && TABLE_STATE_ <= TABLE_STATE::TS_OPEN_BANKER_SECOND;
    // Groups by SeatTaken_ and IP_Address_, so it must come after the loop that fills them.
    Set_IP_Type();
    InGameFinishedSync_ = true;
}

void PlayManager::syncSeat(int seat, const SC_TABLE_SYNC_DATA& sync) {
    const SEAT_INFO& info = sync.SeatInfos_[seat];
    SeatTaken_[seat] = info.isTaken();
    // An empty seat loses only its taken flag and address; SEAT_INFO_ and the levels keep what
    // they held.
    if (!info.isTaken()) {
        IP_Address_[seat].clear();
        return;
    }
    Level_[seat] = info.Level_;
    UpExp_[seat] = info.CurEXP_;
    MaxExp_[seat] = info.MaxEXP_;
    RewardType_[seat] = REWARD_TYPE::NONE;
    LevelUpReward_[seat] = 0;
    SEAT_INFO_[seat] = info;
    Family_Regi_Info_[seat] = sync.Family_Regi_Info_[seat];
    IP_Address_[seat] = sync.IP_Address_Info_[seat].IP_Address_;
}

void PlayManager::JoinPlayer(const SC_JOIN_PLAYER& joined) {
    const int seat = joined.SeatInfos_.SeatIndex_;
    // GetSeatInfo checks the index, so it comes before the plain indexing below.
    GetSeatInfo(seat) = joined.SeatInfos_;
    Family_Regi_Info_[seat] = joined.Family_Regi_Info_;
    SeatTaken_[seat] = true;
    IP_Address_[seat] = joined.IP_Address_;
    Set_IP_Type();
}

// The bets and wins of the seat stay as they are, and its chat is switched on again for the next
// player.
void PlayManager::LeavePlayer(const SC_LEAVE_PLAYER& left) {
    const int seat = left.SeatIndex_;
    SEAT_INFO& info = GetSeatInfo(seat);
    info.UserID_.clear();
    info.UserName_.clear();
    info.CurChip_ = 0;
    Family_Regi_Info_[seat] = {};
    SeatTaken_[seat] = false;
    ChatOnOff_[seat] = true;
    IP_Address_[seat].clear();
    Set_IP_Type();
}

void PlayManager::ChangeSeatState(int seat, SEAT_STATE state) {
    if (SeatTaken_.at(seat)) GetSeatInfo(seat).SeatState_ = state;
}

SEAT_STATE PlayManager::GetSeatState(int seat) const {
    return SeatTaken_.at(seat) ? GetSeatInfo(seat).SeatState_ : SEAT_STATE::NONE;
}

const GAMECARD* PlayManager::GetCard(int position) const {
    return position >= 0 && position < std::ssize(CardList_) ? &CardList_[position] : nullptr;
}

GAMECARD* PlayManager::GetCard(int position) {
    return const_cast<GAMECARD*>(std::as_const(*this).GetCard(position));
}

// A position that is not in the list opens nothing, but the scores are still worked out again.
void PlayManager::OpenCard(CARD_POSITION position) {
    if (GAMECARD* card = GetCard(position)) card->Status_ = CARD_STATE::OPEN;
    CalcScore();
}

void PlayManager::CalcScore() {
    std::vector<GAMECARD> shown = CardList_;
    // Unopened cards are blanked rather than removed, because a card's index decides its side:
    // taking one out would shift the later cards to the other side.
    std::ranges::replace_if(shown, [](const GAMECARD& card) { return card.Status_ != CARD_STATE::OPEN; }, GAMECARD{});
    score(shown);
}

void PlayManager::NowCalcScore() {
    score(CardList_);
}

// Tens are dropped: a 7 and an 8 make 15, which scores 5.
void PlayManager::score(std::span<const GAMECARD> cards) {
    Player_Number_ = baccaratScore(cards, BET_AREA::BA_PLAYER);
    Banker_Number_ = baccaratScore(cards, BET_AREA::BA_BANKER);
}

void PlayManager::GetCardCount(int& player, int& banker) const {
    player = 0;
    banker = 0;
    for (size_t position = 0; position < CardList_.size(); ++position) {
        if (!isDealt(CardList_[position])) continue;
        int& count = sideOf(static_cast<CARD_POSITION>(position)) == BET_AREA::BA_PLAYER ? player : banker;
        ++count;
    }
}

// Places without a card do not count as face down, so an empty list is also all open.
bool PlayManager::IsAllCardOpen() const {
    return std::ranges::none_of(CardList_, isFaceDown);
}

std::string PlayManager::GetCardString(BET_AREA side) const {
    std::string text;
    for (int position = 0; position < toInt(CARD_POSITION::COUNT); ++position) {
        if (sideOf(static_cast<CARD_POSITION>(position)) != side) continue;
        // A place that the list does not reach is written as an empty card, so the text keeps
        // three groups for a side. Shape 1 with number 9 gives 0109.
        const GAMECARD card = position < std::ssize(CardList_) ? CardList_[position] : GAMECARD{};
        text += fmt::format("{:02}{:02}", card.Shape_, card.Number_);
    }
    return text;
}

// Chips go back only for the own seat, whose bet was taken from OwnChip_; the refund must come
// before the bet is zeroed.
void PlayManager::ClearBet(int seat, BET_AREA area) {
    int64_t& bet = GetSeatInfo(seat).BetChip_.at(toInt(area));
    if (seat == SeatIndex_) OwnChip_ = saturatingAdd(OwnChip_, bet);
    bet = 0;
}

// With a bet of 300, a win of 600 shows 600 and no win shows -300. An area without bet or win
// shows 0.
int64_t PlayManager::GetGetChip_Show(int seat, BET_AREA area) const {
    const int64_t win = GetGetChip(seat, area);
    return win > 0 ? win : -GetBetAmount(seat, area);
}

int64_t PlayManager::GetTotalGetChipShow(int seat) const {
    int64_t total = 0;
    for (const BET_AREA area : kBetAreas) total += GetGetChip_Show(seat, area);
    return total;
}

// The own balance lives both in OwnChip_ and in the seat. OwnChip_ is set even while the seat is
// not marked as taken.
void PlayManager::SetCurChip(int seat, int64_t chips) {
    if (seat == SeatIndex_) OwnChip_ = chips;
    if (SeatTaken_.at(seat)) GetSeatInfo(seat).CurChip_ = chips;
}

void PlayManager::AddCurChip(int seat, int64_t chips) {
    if (seat == SeatIndex_) OwnChip_ = saturatingAdd(OwnChip_, chips);
    if (SeatTaken_.at(seat)) GetSeatInfo(seat).CurChip_ = saturatingAdd(GetSeatInfo(seat).CurChip_, chips);
}

void PlayManager::AddCurGem(int seat, int64_t gems) {
    SetCurGem(seat, saturatingAdd(GetSeatInfo(seat).CurGem_, gems));
}

int64_t PlayManager::Bet(BET_AREA area, int64_t betvalue) {
    switch (area) {
        case BET_AREA::BA_PLAYER: return BetPlayer(betvalue);
        case BET_AREA::BA_BANKER: return BetBanker(betvalue);
        case BET_AREA::BA_CNT: return 0;
        default: return BetOutSide(betvalue, area);
    }
}

// Player and Banker exclude each other: a bet on one is refused, not moved, while the other holds
// chips.
int64_t PlayManager::BetPlayer(int64_t betvalue) {
    if (ownBet(BET_AREA::BA_BANKER) > 0) return 0;
    return addBet(BET_AREA::BA_PLAYER, betvalue, kMainBetUnit, Min_Bet_[toInt(BET_AREA::BA_PLAYER)]);
}

int64_t PlayManager::BetBanker(int64_t betvalue) {
    if (ownBet(BET_AREA::BA_PLAYER) > 0) return 0;
    return addBet(BET_AREA::BA_BANKER, betvalue, kMainBetUnit, Min_Bet_[toInt(BET_AREA::BA_BANKER)]);
}

// A side area's minimum is tested only at Deal, so that it can be reached with small chips.
int64_t PlayManager::BetOutSide(int64_t betvalue, BET_AREA area) {
    return addBet(area, betvalue, kSideBetUnit, 0);
}

// Rounds the wish down to whole units of what the player can pay: asking 1000 with 750 chips and a
// unit of 100 gives 700. If the area holds 600 of at most 1000, only 400 of these are added.
int64_t PlayManager::addBet(BET_AREA area, int64_t betvalue, int64_t unit, int64_t minimum) {
    const int64_t amount = std::min(betvalue, OwnChip_) / unit * unit;
    const int64_t maximum = std::min(Max_Bet_.at(toInt(area)), banked::kLargestAmount);
    int64_t& bet = GetSeatInfo(SeatIndex_).BetChip_[toInt(area)];
    // A first bet below the minimum is refused outright, while a later one needs only the sum to
    // reach it. Zero and negative wishes end here too.
    if (amount <= 0 || bet >= maximum || saturatingAdd(bet, amount) < minimum) return 0;

    const int64_t added = std::min(amount, maximum - bet);
    bet += added;
    // Cannot fall below zero, since added is at most amount, which is at most OwnChip_.
    OwnChip_ -= added;
    return added;
}

// The total must reach the Player area's minimum even if only side areas are backed. Each backed
// area must then lie within its own limits; empty areas are skipped.
bool PlayManager::IsPossibleDeal() const {
    if (GetTotalBet(SeatIndex_) < Min_Bet_[toInt(BET_AREA::BA_PLAYER)]) return false;
    return std::ranges::all_of(kBetAreas, [this](BET_AREA area) {
        const int64_t bet = ownBet(area);
        return bet <= 0 || (bet >= Min_Bet_[toInt(area)] && bet <= Max_Bet_[toInt(area)]);
    });
}

BET_AREA PlayManager::IsBet_PlayerOrBanker() const {
    if (ownBet(BET_AREA::BA_PLAYER) > 0) return BET_AREA::BA_PLAYER;
    if (ownBet(BET_AREA::BA_BANKER) > 0) return BET_AREA::BA_BANKER;
    return BET_AREA::BA_CNT;
}

// After a stake of 600, a player with 1000 chips can repeat it but not double it, which takes
// 1200. A total of 0 means that there is nothing to repeat.
PlayManager::Repeat PlayManager::canStake(int64_t total) const {
    if (OwnChip_ < total) return Repeat::NotEnoughChips;
    return total != 0 ? Repeat::Possible : Repeat::NoPreviousBet;
}

}  // namespace zelk
