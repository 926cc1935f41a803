#include "games/poker/model/pk_user_info.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "games/common/model/saturating.h"

namespace zelk {

void PK_UserInfo::Clear() {
    PokerHand_PK_.Clear();
    GameCards_.clear();
    DrwaCard_ = {};
    OpenCard_ = {};
    CurBet_Chip_ = 0;
    Bet_Chip_ = 0;
    Get_Chip_ = 0;
    Rank_ = 0;
    New_CurGem_ = 0;
    New_CurChip_ = 0;
    New_Level_ = 0;
    New_RewardType_ = 0;
    New_LevelUpReward_ = 0;
    New_UpExp_ = 0;
    New_MaxExp_ = 0;
    PK_ACTION_ = PK_ACTION::ANTE;
    Pedigree_.clear();
    Pedigree_Old_.clear();
}

void PK_UserInfo::SeatInfo_Clear() {
    SeatInfo_ = {};
    Family_Regi_Info_ = {};
}

void PK_UserInfo::AddCard(int cnt, PK_GAMECARD card) {
    if (cnt == CardCount()) AddCard(card);
}

void PK_UserInfo::RemoveCard(int CardIndex) {
    if (CardIndex >= 0 && CardIndex < CardCount()) GameCards_.erase(GameCards_.begin() + CardIndex);
}

void PK_UserInfo::RemoveCard(PK_GAMECARD card) {
    std::erase(GameCards_, card);
}

PK_GAMECARD* PK_UserInfo::GetCard(PK_GAMECARD card) {
    const auto found = std::ranges::find(GameCards_, card);
    return found == GameCards_.end() ? nullptr : &*found;
}

PK_GAMECARD* PK_UserInfo::GetCard(int CardIndex) {
    return CardIndex >= 0 && CardIndex < CardCount() ? &GameCards_[CardIndex] : nullptr;
}

void PK_UserInfo::ChangeCardValue(int CardIndex, PK_GAMECARD card) {
    if (PK_GAMECARD* slot = GetCard(CardIndex)) {
        *slot = card;
    } else {
        AddCard(CardIndex, card);
    }
}

int64_t PK_UserInfo::Add_BetChip(int64_t amount) {
    return Bet_Chip_ = saturatingAdd(Bet_Chip_, amount);
}

int64_t PK_UserInfo::Add_CurBetChip(int64_t amount) {
    if (amount > 0) CurBet_Chip_ = saturatingAdd(CurBet_Chip_, amount);
    return CurBet_Chip_;
}

bool PK_UserInfo::evaluate() {
    constexpr int kFewestCards = 4;
    if (CardCount() < kFewestCards) return false;
    PokerHand_PK_.Clear();
    for (const PK_GAMECARD& card : GameCards_) PokerHand_PK_.PutCard(card);
    if (!PokerHand_PK_.Estimate()) return false;
    Pedigree_ = PokerHand_PK_.GetJokboString();
    return true;
}

bool PK_UserInfo::isPedigree() {
    return evaluate();
}

std::string PK_UserInfo::GetPedigreeStr() {
    return evaluate() ? Pedigree_ : std::string();
}

int PK_UserInfo::GetPedigreeEffect() const {
    const PK_RANK rank = GetPedigree();
    return rank >= PK_RANK::THREE_OF_A_KIND ? static_cast<int>(rank) : -1;
}

bool PK_UserInfo::isPedigreeChange() {
    if (Pedigree_ == Pedigree_Old_) return false;
    Pedigree_Old_ = Pedigree_;
    return true;
}

void PK_UserInfo::DebugLog_Card(bool bOk) const {
    if (!bOk || GameCards_.empty()) return;
    log::info("PK_UserInfo - 정보  UserName_ : {}", std::string(SeatInfo_.UserName_));
    std::string cards;
    for (const PK_GAMECARD& card : GameCards_) cards += ConstFunctions::CardString(card.Shape_, card.Number_) + " , ";
    log::info("cnt : {}   , {}", CardCount(), cards);
}

}  // namespace zelk
