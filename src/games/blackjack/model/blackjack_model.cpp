/*
 * Holds the table state that both kinds of Blackjack table share and books the player's stakes
 * before they are sent. A stake goes onto hand 0 of a box, and the chips of the player's seat are
 * then worked out anew as the balance in UserInfoManager less everything on the player's boxes.
 * The derived table decides through isOwnBox which boxes those are. In a sync, syncRound has to
 * run before syncSeat, because it clears the hands and sets the MySeatIndex_ that syncSeat
 * compares with.
 */
#include "games/blackjack/model/blackjack_model.h"

#include <algorithm>

#include "foundation/saturating.h"
#include "foundation/user_info_manager.h"

namespace zelk {
namespace {

// Stakes are rounded down to this.
constexpr int64_t kBetUnit = 10;

}  // namespace

void BlackjackModel::enter(const EnteredTable& entry, const TableKeepsake& kept) {
    MinMaxType_ = entry.MinMaxType_;
    TableIndex_ = entry.TableIndex_;
    IsMultiPlay_ = entry.IsMultiPlay_;
    // A virtual call, so a table that overrides recall takes back its previous stakes in the same
    // step.
    recall(kept);
}

void BlackjackModel::keep(TableKeepsake& kept) const {
    std::copy(ChatOnOff_.begin(), ChatOnOff_.end(), kept.chatOn.begin());
}

void BlackjackModel::recall(const TableKeepsake& kept) {
    std::copy_n(kept.chatOn.begin(), ChatOnOff_.size(), ChatOnOff_.begin());
}

void BlackjackModel::ClearGame() {
    InGameFinishedSync_ = false;
    MySeatIndex_ = 0;
    TABLE_STATE_BJ_ = TABLE_STATE_BJ::WAIT;
    InitAfterGame();
    SeatTaken_ = {};
    SeatInfo_ = {};
    Family_Regi_Info_ = {};
}

void BlackjackModel::InitAfterGame() {
    ActionIndex_ = 0;
    ActionHand_ = 0;
    for (GameInfo_BJ& play : HandInfo_) play.Init();
    DealerHand_.Clear();
}

void BlackjackModel::SetMinMax(const AreaAmounts& minimums, const AreaAmounts& maximums) {
    Min_Bet_ = minimums;
    Max_Bet_ = maximums;
}

void BlackjackModel::syncRound(const blackjack::RoundSync& sync) {
    InitAfterGame();
    MySeatIndex_ = sync.MyIndex_;
    TABLE_STATE_BJ_ = sync.Status_;
    // Without a named turn, both indices keep the zeros that InitAfterGame has just set.
    if (sync.namesTurn()) {
        ActionIndex_ = sync.CurActionIndex_;
        ActionHand_ = sync.CurHandIndex_;
    }
    DealerHand_.addCards(sync.DealerHand_);
}

void BlackjackModel::syncSeat(int seat, const SEAT_INFO_BJ& player, const FAMILY_REGI_INFO& family) {
    takeSeat(seat, player, family);
    if (seat == MySeatIndex_) UserInfoManager::Instance().BJ_Chip_() = player.CurChip_;
}

void BlackjackModel::takeSeat(int seat, const SEAT_INFO_BJ& player, const FAMILY_REGI_INFO& family) {
    // at() throws on a seat out of range before anything is written, which lets the next two lines
    // index unchecked.
    SeatTaken_.at(seat) = true;
    SeatInfo_[seat] = player;
    Family_Regi_Info_[seat] = family;
}

void BlackjackModel::ChangeSeatState(int seat, SEAT_STATE_BJ state) {
    // A state for an empty seat is dropped.
    if (SeatTaken_.at(seat)) SeatInfo_[seat].SeatState_ = state;
}

void BlackjackModel::AddCurGem(int seat, int64_t gems) {
    SetCurGem(seat, saturatingAdd(SeatInfo_.at(seat).CurGem_, gems));
}

int64_t BlackjackModel::ownTotalBet() const {
    int64_t total = 0;
    for (int seat = 0; seat < DEFINE_VAL::SEAT_COUNT_BJ; ++seat) {
        if (isOwnBox(seat)) total += GetTotalBet(seat);
    }
    return total;
}

int64_t BlackjackModel::Get_BetAmount(int seat, int hand, BET_AREA_BJ area) const {
    return GetGameInfo(seat).GetHand(hand).Get_BetChip(area);
}

void BlackjackModel::InitBet() {
    for (int seat = 0; seat < DEFINE_VAL::SEAT_COUNT_BJ; ++seat) {
        if (isOwnBox(seat)) GetGameInfo(seat).GetHand(0).BetChips_ = {};
    }
    // Comes after the stakes are cleared, since unstakedChips subtracts whatever still lies on the
    // boxes.
    SetCurChip(MySeatIndex_, unstakedChips());
}

void BlackjackModel::Clear_MyBet(int seat, BET_AREA_BJ area) {
    GetGameInfo(seat).GetHand(0).Set_BetChip(area, 0);
    SetCurChip(MySeatIndex_, unstakedChips());
}

int64_t BlackjackModel::Bet(int64_t amount, BET_AREA_BJ area) {
    return Bet_MultiHand(MySeatIndex_, amount, area);
}

int64_t BlackjackModel::Bet_MultiHand(int seat, int64_t amount, BET_AREA_BJ area) {
    if (!isOwnBox(seat)) return 0;
    const int64_t added = allowedRaise(seat, amount, area);
    // The seat's chips may be a late figure from the server, which does not count the newest stakes.
    if (added == 0 || added > unstakedChips()) return 0;

    // What goes down is the allowed part, which can be less than the amount asked for, so callers
    // should go by the returned value.
    GetGameInfo(seat).GetHand(0).Add_BetChip(area, added);
    SetCurChip(MySeatIndex_, unstakedChips());
    return added;
}

int64_t BlackjackModel::allowedRaise(int seat, int64_t amount, BET_AREA_BJ area) const {
    // Integer division drops the remainder: an offer of 257 with 5000 chips left becomes 250.
    const int64_t offered = std::min(amount, GetCurChip(MySeatIndex_)) / kBetUnit * kBetUnit;
    const int64_t current = Get_BetAmount(seat, 0, area);
    const int64_t wanted = saturatingAdd(current, offered);
    // The minimum applies to the area's whole stake, not to the raise. With a minimum of 100, a
    // first 50 is refused, but 10 on top of 100 passes.
    if (wanted < Min_Bet_[toInt(area)]) return 0;

    const int64_t capped = std::min({wanted, Max_Bet_[toInt(area)], banked::kLargestAmount});
    // With 900 staked, 250 offered and a maximum of 1000, the raise is cut to 100. An area already
    // at its maximum gives 0.
    return capped > current ? capped - current : 0;
}

int64_t BlackjackModel::unstakedChips() const {
    return saturatingSub(UserInfoManager::Instance().BJ_Chip_(), ownTotalBet());
}

}  // namespace zelk
