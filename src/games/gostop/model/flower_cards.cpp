/*
 * Defines the faces of the card set in one table and builds, classifies and filters cards from it.
 * An identifier is split into a month and a place within it, and Set_CardInfo joins the two again
 * to find the face. The classifying functions then read the attribute bits that were put on the
 * card, so a card needs its bits filled in before it is asked for its kind.
 */
#include "games/gostop/model/flower_cards.h"

#include <algorithm>
#include <iterator>

#include "games/gostop/model/const_values_gs.h"
#include "games/gostop/protocol/limits.h"

namespace zelk {
namespace {

using enum FLOWER_CARD_ATTRI;

constexpr int kCardsPerMonth = DEFINE_VAL::GOSTOP_CARD_SHAPE_COUNT;

// What the table knows of a card: its attribute bits, and the number that becomes its Score_.
struct Face {
    int32_t attributes = 0;
    uint8_t junkValue = 1;
};

// Needs at least one argument, since a fold over | has no value for an empty pack.
template <class... Bits>
constexpr int32_t bits(Bits... each) {
    return (static_cast<int32_t>(each) | ...);
}

constexpr Face kBright{bits(KWANG)};
constexpr Face kAnimal{bits(GURIM)};
constexpr Face kBird{bits(GURIM, GODORI)};
constexpr Face kCup{bits(GURIM, KUKSSANG)};
// Stands outside the table and is reached only through kukssangCard. It keeps the KUKSSANG bit, so
// the card can still be told from ordinary double junk.
constexpr Face kCupAsJunk{bits(PEE, KUKSSANG), 2};
constexpr Face kRedRibbon{bits(DDI, HONGDAN)};
constexpr Face kGrassRibbon{bits(DDI, CHODAN)};
constexpr Face kBlueRibbon{bits(DDI, CHUNGDAN)};
constexpr Face kPlainRibbon{bits(DDI)};
constexpr Face kJunk{bits(PEE)};
constexpr Face kDoubleJunk{bits(PEE), 2};
constexpr Face kDoubleBonus{bits(PEE, BONUS, TAKE), 2};
constexpr Face kTripleBonus{bits(PEE, BONUS, TAKE), 3};

// In identifier order, a month to a line.
constexpr std::array<Face, ConstValues_GS::TABLE_DECK_CARD_CNT_> kFaces{
    kBright,      kRedRibbon,   kJunk,        kJunk,        // pine
    kBird,        kRedRibbon,   kJunk,        kJunk,        // plum blossom
    kBright,      kRedRibbon,   kJunk,        kJunk,        // cherry blossom
    kBird,        kGrassRibbon, kJunk,        kJunk,        // black bush clover
    kAnimal,      kGrassRibbon, kJunk,        kJunk,        // orchid
    kAnimal,      kBlueRibbon,  kJunk,        kJunk,        // peony
    kAnimal,      kGrassRibbon, kJunk,        kJunk,        // red bush clover
    kBright,      kBird,        kJunk,        kJunk,        // moon over the hill
    kCup,         kBlueRibbon,  kJunk,        kJunk,        // chrysanthemum
    kAnimal,      kBlueRibbon,  kJunk,        kJunk,        // maple
    kBright,      kDoubleJunk,  kJunk,        kJunk,        // paulownia
    kBright,      kAnimal,      kPlainRibbon, kDoubleJunk,  // rain
    kDoubleBonus, kDoubleBonus, kTripleBonus,
};

// Copies the matching cards in their given order and leaves the source untouched.
template <class Predicate>
FlowerCards filter(std::span<const FLOWER_CARD> cards, Predicate keep) {
    FlowerCards kept;
    std::ranges::copy_if(cards, std::back_inserter(kept), keep);
    return kept;
}

}  // namespace

FLOWER_CARD flowerCard(int identifier) {
    if (identifier < 1 || identifier > std::ssize(kFaces)) return {};
    // Identifier 33 gives month 32 / 4 + 1 = 9 and place 32 % 4 = 0, the cup. Identifier 51 gives
    // 13 and 2, the triple bonus.
    FLOWER_CARD card{.Identifier_ = static_cast<uint8_t>(identifier),
                     .Number_ = static_cast<FLOWER_CARD_NUMBER>((identifier - 1) / kCardsPerMonth + 1),
                     .InSide_Number_ = static_cast<uint8_t>((identifier - 1) % kCardsPerMonth)};
    Set_CardInfo(card);
    return card;
}

FLOWER_CARD bombCard() {
    // Set_CardInfo passes over a card without a month, so the junk bit is set here directly.
    return {.Identifier_ = ConstValues_GS::BOMB_Identifier_, .Attribution_ = bits(PEE)};
}

FLOWER_CARD kukssangCard(KUKSSANG_TYPE choice) {
    const Face& face = choice == KUKSSANG_TYPE::SELECT_GURIM ? kCup : kCupAsJunk;
    FLOWER_CARD card = flowerCard(kKukssangIdentifier);
    // Assigned, not added: flowerCard has already set the animal bit, which would otherwise stay
    // beside the junk bit.
    card.Attribution_ = face.attributes;
    card.Score_ = face.junkValue;
    return card;
}

void Set_CardInfo(FLOWER_CARD& card) {
    if (card.isEmpty() || card.InSide_Number_ >= kCardsPerMonth) return;
    const int index = (static_cast<int>(card.Number_) - 1) * kCardsPerMonth + card.InSide_Number_;
    // The last group has three cards, not four, so 13 with place 3 gives index 51, just past the
    // table.
    if (index >= std::ssize(kFaces)) return;
    card.Score_ = kFaces[index].junkValue;
    // Bits already on the card are kept. A second call changes nothing, but the call does not
    // clear the bits of an earlier face either.
    card.Attribution_ |= kFaces[index].attributes;
}

bool isMonth(FLOWER_CARD_NUMBER number) {
    return number >= FLOWER_CARD_NUMBER::SONGHAK && number <= FLOWER_CARD_NUMBER::BE;
}

bool isBonus(const FLOWER_CARD& card) {
    return card.Number_ == FLOWER_CARD_NUMBER::BONUS;
}

bool isTAKE(const FLOWER_CARD& card) {
    return card.has(TAKE);
}

bool isBOMB(const FLOWER_CARD& card) {
    return card.isEmpty() && card.Identifier_ == ConstValues_GS::BOMB_Identifier_;
}

bool isBOMB_2D(const FLOWER_CARD& card) {
    return card.isEmpty() && card.Identifier_ != 0;
}

FLOWER_CARD_ATTRI Get_FlowerCardType(const FLOWER_CARD& card) {
    // The cup also carries the animal bit, so KUKSSANG has to be tested before the general rule.
    return card.has(KUKSSANG) ? PEE : Get_GotCardType(card);
}

FLOWER_CARD_ATTRI Get_GotCardType(const FLOWER_CARD& card) {
    // Junk goes first, so a kukssang card that was turned into junk lands there, while the
    // untouched cup goes on to GURIM.
    if (card.has(PEE) || card.has(BONUS)) return PEE;
    for (const FLOWER_CARD_ATTRI kind : {DDI, GURIM, KWANG}) {
        if (card.has(kind)) return kind;
    }
    return PEE;
}

FLOWER_DDI_TYPE Get_DDI_Type(const FLOWER_CARD& card) {
    if (card.has(HONGDAN)) return FLOWER_DDI_TYPE::HONG;
    if (card.has(CHUNGDAN)) return FLOWER_DDI_TYPE::CHUNG;
    if (card.has(CHODAN)) return FLOWER_DDI_TYPE::CHO;
    return FLOWER_DDI_TYPE::NORMAL;
}

FLOWER_GULIM_TYPE Get_GULIM_Type(const FLOWER_CARD& card) {
    if (card.has(GODORI)) return FLOWER_GULIM_TYPE::GODORI;
    if (card.has(KUKSSANG)) return FLOWER_GULIM_TYPE::KUKWHA;
    return FLOWER_GULIM_TYPE::NORMAL;
}

FLOWER_KWANG_TYPE Get_KWANG_Type(const FLOWER_CARD& card) {
    // Looks at the month alone, so the answer means something only for a card already known to be
    // a bright.
    return card.Number_ == FLOWER_CARD_NUMBER::BE ? FLOWER_KWANG_TYPE::BE : FLOWER_KWANG_TYPE::NORMAL;
}

GS_GOT_TYPE_INDEX pileOf(FLOWER_CARD_ATTRI kind) {
    switch (kind) {
        case DDI: return GS_GOT_TYPE_INDEX::DDI;
        case GURIM: return GS_GOT_TYPE_INDEX::GURIM;
        case KWANG: return GS_GOT_TYPE_INDEX::KWANG;
        // Any other attribute goes to the junk pile, in line with the fallback of Get_GotCardType.
        default: return GS_GOT_TYPE_INDEX::PEE;
    }
}

FlowerCards presentCards(std::span<const FLOWER_CARD> cards) {
    return filter(cards, [](const FLOWER_CARD& card) { return !card.isEmpty(); });
}

FlowerCards cardsOfMonth(std::span<const FLOWER_CARD> cards, FLOWER_CARD_NUMBER month) {
    return filter(cards, [month](const FLOWER_CARD& card) { return card.Number_ == month; });
}

void fillCards(std::span<FLOWER_CARD> list, std::span<const FLOWER_CARD> cards) {
    // Copies no more than the shorter of the two holds. Elements of the list beyond the copied
    // cards keep their old contents.
    std::copy_n(cards.begin(), std::min(list.size(), cards.size()), list.begin());
}

}  // namespace zelk
