/*
 * Rebuilds a seat's poker hand from the cards it holds whenever its name is asked for, and keeps
 * the result for the const getters, which read the last evaluation without renewing it.
 */
#include "games/poker/model/pk_user_info.h"

#include "engine/core/log.h"
#include "foundation/const_functions.h"

namespace zelk {

void PK_UserInfo::Clear() {
    clearHand();
    PokerHand_PK_.Clear();
    DrwaCard_ = {};
    OpenCard_ = {};
}

bool PK_UserInfo::evaluate() {
    constexpr int kFewestCards = 4;
    if (CardCount() < kFewestCards) return false;
    // Starting empty keeps cards since removed or changed out of the ranking. With under four
    // cards the return above comes first, so the former rank and name stay.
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

void PK_UserInfo::DebugLog_Card(bool bOk) const {
    if (!bOk || GameCards_.empty()) return;
    log::info("PK_UserInfo - 정보  UserName_ : {}", std::string(SeatInfo_.UserName_));
    std::string cards;
    for (const PK_GAMECARD& card : GameCards_) cards += ConstFunctions::CardString(card.Shape_, card.Number_) + " , ";
    log::info("cnt : {}   , {}", CardCount(), cards);
}

}  // namespace zelk
