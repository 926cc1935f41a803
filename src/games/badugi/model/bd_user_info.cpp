/*
 * Keeps a seat's cards and evaluates them through Pedigree_BD_, whose name and number it copies
 * only on success. Cards are matched with isSame, so an equal card will do.
 */
#include "games/badugi/model/bd_user_info.h"

#include <algorithm>

namespace zelk {

void BD_UserInfo::Clear() {
    clearHand();
    Pedigree_BD_.Clear();
    Pedigree_num_ = BadugiPedigree::None;
}

bool BD_UserInfo::isCard(const PlayingCard& card) const {
    return std::ranges::any_of(GameCards_, [&](const BD_GAMECARD& held) { return isSame(held, card); });
}

void BD_UserInfo::RemoveCard(const BD_GAMECARD& card) {
    const auto found = std::ranges::find_if(GameCards_, [&](const BD_GAMECARD& held) { return isSame(held, card); });
    if (found != GameCards_.end()) GameCards_.erase(found);
}

// An empty list removes every card, since none is among those to keep.
void BD_UserInfo::RemoveCard(std::span<const BD_GAMECARD> pCard) {
    std::erase_if(GameCards_, [&](const BD_GAMECARD& held) {
        return std::ranges::none_of(pCard, [&](const BD_GAMECARD& kept) { return isSame(held, kept); });
    });
}

bool BD_UserInfo::EstimateInBaduckyRule() {
    if (!Pedigree_BD_.EstimateInBaduckyRule(GameCards_)) return false;
    Pedigree_ = Pedigree_BD_.GetJokboString();
    Pedigree_num_ = Pedigree_BD_.GetPedigreeNumber();
    return true;
}

}  // namespace zelk
