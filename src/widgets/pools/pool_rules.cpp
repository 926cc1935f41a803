/*
 * Keeps the fixed table of how the listed kinds are pooled and finds the row of a kind in it.
 * Small builders fill the rows of card families that share a pattern; the other rows spell out
 * only what differs from the defaults in PoolRules. The table is a compile-time constant, so its
 * rows can be handed out by reference.
 */
#include "widgets/pools/pool_rules.h"

#include <algorithm>

namespace zelk {
namespace {

using Reuse = PoolRules::Reuse;

// The base of playerCard and foldView as well: a change here reaches their rows too.
constexpr PoolRules anotherCard(Pooled kind, std::string_view name, int stock) {
    return {.kind = kind, .name = name, .stock = stock, .reuse = Reuse::ResetAtOrigin, .dressedAtEachPop = true};
}

constexpr PoolRules playerCard(Pooled kind, std::string_view name, int stock) {
    PoolRules rules = anotherCard(kind, name, stock);
    rules.untouchable = true;
    return rules;
}

constexpr PoolRules foldView(Pooled kind, std::string_view name, int stock) {
    PoolRules rules = anotherCard(kind, name, stock);
    rules.resetWhenMade = true;
    return rules;
}

// Starts from the defaults and not from anotherCard, so these kinds are not dressed at each pop.
constexpr PoolRules openView(Pooled kind, std::string_view name, int stock) {
    return {.kind = kind, .name = name, .stock = stock, .reuse = Reuse::ResetAtOrigin, .resetWhenMade = true};
}

// A row that leaves out `reuse` gets AsParked, as Chip_PK does. The order of the rows has no
// meaning, but a kind should have one row, because the search stops at the first match.
constexpr PoolRules kRules[] = {
    {.kind = Pooled::Card_Normal, .name = "Card_Normal", .stock = 11, .resetWhenMade = true},
    {.kind = Pooled::Card_Bend, .name = "Card_Bend", .stock = 2, .resetWhenMade = true},
    {.kind = Pooled::Card_BJ, .name = "Card_BJ", .stock = 10, .reuse = Reuse::Reset},
    {.kind = Pooled::Effect_Boom_2D_GS,
     .name = "_Effect_Boom_2D_GS",
     .stock = 10,
     .pushedOnce = true,
     .flat = true,
     .parkedFar = true},
    {.kind = Pooled::Card_3D_GS,
     .name = "Card_3D_GS",
     .stock = 60,
     .reuse = Reuse::ResetAtOrigin,
     .untouchable = true,
     .pushedOnce = true,
     .parkedFar = true},
    {.kind = Pooled::ChipAni2D_HD,
     .name = "ChipAni2D_HD",
     .stock = 15,
     .resetWhenMade = true,
     .flat = true,
     .parkedFar = true},
    {.kind = Pooled::Chip_PK, .name = "Chip_PK", .stock = 100},
    {.kind = Pooled::PlayerCard_HD, .name = "PlayerCard_HD", .stock = 2, .resetWhenMade = true},
    {.kind = Pooled::CommunityCard_HD,
     .name = "CommunityCard_HD",
     .stock = 1,
     .reuse = Reuse::ResetAtOrigin,
     .resetWhenMade = true},
    anotherCard(Pooled::AnotherCard_PK, "AnotherCard_PK", 28),
    playerCard(Pooled::PlayerCard_PK, "PlayerCard_PK", 7),
    foldView(Pooled::AnotherCardFold_PK, "AnotherCardFold_PK", 5),
    openView(Pooled::PlayerCardOpen_PK, "PlayerCardOpen_PK", 1),
    anotherCard(Pooled::AnotherCard_BD, "AnotherCard_BD", 20),
    playerCard(Pooled::PlayerCard_BD, "PlayerCard_BD", 8),
    foldView(Pooled::AnotherCardFold_BD, "AnotherCardFold_BD", 7),
    openView(Pooled::PlayerCardOpen_BD, "PlayerCardOpen_BD", 2),
};

}  // namespace

// Expects a kind that has a row in kRules; Card_Red has none. The reference stays valid for the
// whole run.
const PoolRules& poolRulesOf(Pooled kind) {
    return *std::ranges::find(kRules, kind, &PoolRules::kind);
}

}  // namespace zelk
