#pragma once

#include <span>
#include <vector>

#include "games/gostop/protocol/flower_card.h"

// The card set, and what a card is. The card views and the offline engine both classify cards through these.
namespace zelk {

using FlowerCards = std::vector<FLOWER_CARD>;

enum class FLOWER_DDI_TYPE { NONE, NORMAL, HONG, CHUNG, CHO };
enum class FLOWER_GULIM_TYPE { NORMAL, GODORI, KUKWHA };
enum class FLOWER_KWANG_TYPE { NORMAL, BE };
enum class FLOWER_PEE_TYPE { NORMAL, BONUS };

// A player's four captured piles.
enum class GS_GOT_TYPE_INDEX { PEE, DDI, GURIM, KWANG };

inline constexpr uint8_t kKukssangIdentifier = 33;

// The card of the set with this identifier, 1 to 51; an empty card for any other.
FLOWER_CARD flowerCard(int identifier);

// The placeholder that a bomb leaves in a hand at the table.
FLOWER_CARD bombCard();

// The kukssang card as an animal (SELECT_GURIM) or as double junk (anything else).
FLOWER_CARD kukssangCard(KUKSSANG_TYPE choice);

// Gives a card the junk value and the attribute bits of its month and place. Leaves any card outside the set alone.
void Set_CardInfo(FLOWER_CARD& card);

bool isMonth(FLOWER_CARD_NUMBER number);
bool isBonus(const FLOWER_CARD& card);
bool isTAKE(const FLOWER_CARD& card);
bool isBOMB(const FLOWER_CARD& card);

// The flat card view is less strict: any face without a month is a bomb to it.
bool isBOMB_2D(const FLOWER_CARD& card);

// The kind of a card in play, where the kukssang card passes for junk.
FLOWER_CARD_ATTRI Get_FlowerCardType(const FLOWER_CARD& card);

// The kind of a captured card, where the kukssang card is an animal until its owner says otherwise.
FLOWER_CARD_ATTRI Get_GotCardType(const FLOWER_CARD& card);

FLOWER_DDI_TYPE Get_DDI_Type(const FLOWER_CARD& card);
FLOWER_GULIM_TYPE Get_GULIM_Type(const FLOWER_CARD& card);
FLOWER_KWANG_TYPE Get_KWANG_Type(const FLOWER_CARD& card);

GS_GOT_TYPE_INDEX pileOf(FLOWER_CARD_ATTRI kind);

// The cards of a record's list without its empty elements.
FlowerCards presentCards(std::span<const FLOWER_CARD> cards);

FlowerCards cardsOfMonth(std::span<const FLOWER_CARD> cards, FLOWER_CARD_NUMBER month);

// Fills a record's list from the front. Cards that do not fit are left out.
void fillCards(std::span<FLOWER_CARD> list, std::span<const FLOWER_CARD> cards);

}  // namespace zelk
