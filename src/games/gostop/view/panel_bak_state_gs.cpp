/*
 * Moves one shared mark per bak kind between the two sides of the table. Show_Bak notes the kind
 * in the state array of the chosen side, clears it in the other side's, and puts the mark's node
 * beside that side's pile. Hide and isShow read the same arrays, so these must change together
 * with the nodes. The piles and lastPeeCard are not set here, and the marks take their places from
 * them.
 */
#include "games/gostop/view/panel_bak_state_gs.h"

#include "foundation/enums/enum_numbers.h"
#include "foundation/node_functions.h"
#include "ui/layout.h"

namespace zelk {
namespace {

using enum GOSTOP_MULTIPLY_TYPE;

constexpr float kBrightShift = 40;
constexpr float kAnimalShift = 140;
constexpr float kOnLastCard = 140;
constexpr float kOnEmptyPile = 280;

}  // namespace

void Panel_Bak_State_GS::awake() {
    const ui::Layout view(node());
    Sprite_PeeBak_ = view.find("Sprite_PeeBak_");
    Sprite_KwangBak_ = view.find("Sprite_KwangBak_");
    Sprite_MungBak_ = view.find("Sprite_MungBak_");
}

void Panel_Bak_State_GS::Init() {
    node().setActive(true);
    Hide(NONE, false);
}

Ref<Node> Panel_Bak_State_GS::mark(GOSTOP_MULTIPLY_TYPE eType) const {
    switch (eType) {
        case KWANG_BAK: return Sprite_KwangBak_;
        case PEE_BAK: return Sprite_PeeBak_;
        case MUNG_BAK: return Sprite_MungBak_;
        default: return {};
    }
}

void Panel_Bak_State_GS::Show_Bak(GOSTOP_MULTIPLY_TYPE eType, bool bMy) {
    const Ref<Node> shown = mark(eType);
    // A kind without a mark leaves here, before its number is used as an index into the state
    // arrays.
    if (!shown) return;
    const auto& piles = bMy ? Player_Jokbo_ : Another_Jokbo_;
    state(bMy)[toInt(eType)] = 1;
    state(!bMy)[toInt(eType)] = 0;
    shown->setActive(true);
    if (eType == KWANG_BAK) return SetPosition(*shown, piles[0], bMy, kBrightShift);
    if (eType == MUNG_BAK) return SetPosition(*shown, piles[1], bMy, kAnimalShift);
    // Calling an empty std::function throws, so an unset lastPeeCard counts as no last card.
    const Ref<Node> last = lastPeeCard ? lastPeeCard(bMy) : Ref<Node>{};
    if (last) return SetPosition(*shown, last, bMy, kOnLastCard);
    SetPosition(*shown, piles[3], bMy, kOnEmptyPile);
}

void Panel_Bak_State_GS::Hide(GOSTOP_MULTIPLY_TYPE eType, bool bMy) {
    if (eType == NONE) {
        for (const Ref<Node>& each : {Sprite_PeeBak_, Sprite_KwangBak_, Sprite_MungBak_}) each->setActive(false);
        Another_Bak_State_ = {};
        Player_Bak_State_ = {};
        return;
    }
    const Ref<Node> shown = mark(eType);
    // Both sides share one node per kind, so hiding it for a side that does not hold it would take
    // away the other side's mark.
    if (!shown || state(bMy)[toInt(eType)] != 1) return;
    state(bMy)[toInt(eType)] = 0;
    shown->setActive(false);
}

bool Panel_Bak_State_GS::isShow(GOSTOP_MULTIPLY_TYPE eType, bool bMy) const {
    // The cast turns a negative kind into a huge number, so one comparison covers both ends of the
    // array.
    return static_cast<std::size_t>(toInt(eType)) < state(bMy).size() && state(bMy)[toInt(eType)] == 1;
}

void Panel_Bak_State_GS::SetPosition(Node& tr, const Ref<Node>& target, bool /*bMy*/, float shift) const {
    if (!target) return;
    tr.setPosition(ConstFunctions::OverlayPosition(tr, *target, true) + Vec3(shift, 0, 0));
}

}  // namespace zelk
