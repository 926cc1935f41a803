/*
 * Plays the clips of single Badugi cards and of the pieces that show a whole hand, and works out
 * where dealt cards go. The deal methods first place the card with prepare, then hand a clip name
 * and the callback to startWaiting, and some add the flight from the dealer. The same clip names
 * are compared in fixedWait and PlaySound, so a renamed clip has to change there too. Raising and
 * lowering a card runs beside the clips, with moves_ telling a current move from an outdated one.
 */
#include "games/badugi/view/card_animator_bd.h"

#include <algorithm>

#include "engine/core/random.h"
#include "foundation/sounds/sound_manager.h"
#include "games/common/view/card_base_pk.h"
#include "widgets/pools/pool_recipes.h"

namespace zelk {
namespace {

// By screen seat, the root of the first card: a hand lies this far beyond the place where it folds.
constexpr float kFoldedNearer = 1.4f;
// Seat 0, for example, starts at z -0.9 - 1.4 = -2.3, while its folded hand lies at -0.9. The own
// seat, index 2, has a root without this offset.
constexpr std::array<Vec3, 5> ANOTHER_ANI_ROOT_BD_{
    Vec3{-2.6f, 0, -0.9f - kFoldedNearer}, Vec3{-2.6f, 0, 0.7f - kFoldedNearer}, Vec3{0, 0, 0.69f},
    Vec3{2.93f, 0, 0.7f - kFoldedNearer}, Vec3{2.93f, 0, -0.9f - kFoldedNearer}};
// The own deal calls back this long before its clip ends, while the card already rests in the fan.
constexpr double kOwnDealEarly = 0.35;
constexpr float kPutTurn = 2;

}  // namespace

Vec3 GetCardAniPos_BD(int ScreenSeatIndex, int CardIndex, int TotalCardCount) {
    // How far each card of an opponent's hand lies from the one before.
    constexpr float kCardStep = 0.2f;
    // The clamp keeps the table lookup in range, so seat 7 uses the root of seat 4. The test for
    // the own seat takes the index as given.
    return stepFromRoot(ANOTHER_ANI_ROOT_BD_.at(std::clamp(ScreenSeatIndex, 0, 4)), kCardStep,
                        ScreenSeatIndex == CardAnimator_BD::kOwnScreenSeat, CardIndex, TotalCardCount);
}

// A pooled card comes back with the marks of its last hand; the raise state and the remembered
// place are reset along with the base.
void CardAnimator_BD::Init() {
    CardAnimatorBase_PK::Init();
    bUpDown_ = bUpDown_End_ = false;
    old_pos = Vec3(0);
    old_rot = engine::Quat{1, 0, 0, 0};
}

engine::Quat ConstFunctions::BD_GetRandomRot_ForPut(Vec3 euler) {
    return engine::fromEuler({euler.x, gameRandom().range(-kPutTurn, kPutTurn), euler.z});
}

void CardAnimator_BD::PlayAniPutCard(Vec3 RootPos, int ScreenSeatIndex, Delegate_PK::CallBack callback, float fSpeed,
                                     bool isEnd, bool isOpen) {
    prepare(RootPos);
    // The own seat is handled first, so isOpen has no effect on it.
    if (ScreenSeatIndex == kOwnScreenSeat) return startWaiting("BD_Player_Deal", std::move(callback), fSpeed, 0, isEnd);
    paper().Number_SetActive(false);
    // An open card of another seat is only placed: it gets no random turn, no clip starts, and the
    // callback is dropped uncalled.
    if (isOpen) return;
    node().setRotation(ConstFunctions::BD_GetRandomRot_ForPut(engine::toEuler(node().rotation())));
    startWaiting("BD_Another_Deal_Back", std::move(callback), fSpeed, 0, isEnd);
}

void CardAnimator_BD::PlayAniAnother(Vec3 RootPos, Delegate_PK::CallBack callback, float fSpeed, bool isEnd) {
    prepare(RootPos);
    paper().Number_SetActive(false);
    node().setRotation(ConstFunctions::BD_GetRandomRot_ForPut(engine::toEuler(node().rotation())));
    DragObjectEnable(false);
    startWaiting("BD_Another_Deal_Back", std::move(callback), fSpeed, 0, isEnd);
    // With isEnd the card skips the flight from the dealer.
    if (!isEnd) flyFromDealer(fSpeed);
}

void CardAnimator_BD::PlayAniPlayer(Vec3 RootPos, Delegate_PK::CallBack callback, float fSpeed) {
    prepare(RootPos);
    DragObjectEnable(false);
    startWaiting("BD_Player_Deal", std::move(callback), fSpeed, 0, false);
    flyFromDealer(fSpeed);
}

void CardAnimator_BD::PlayAniPlayer_DealEnd(Vec3 RootPos, Delegate_PK::CallBack callback, float fSpeed) {
    prepare(RootPos);
    DragObjectEnable(false);
    playSound(SOUND_NUMBER::HOLDEM_CARD_OPEN);
    startWaiting("BD_Player_Deal_Back", std::move(callback), fSpeed, 0, false);
    flyFromDealer(fSpeed);
}

void CardAnimator_BD::PlayAni_Another_Delete(Delegate_PK::CallBack callback, float fSpeed) {
    startWaiting("BD_Another_Delete", std::move(callback), fSpeed, 0, false);
}

std::optional<double> CardAnimator_BD::fixedWait(std::string_view state) const {
    if (state == "BD_Player_Deal" || state == "BD_Player_Deal_Back")
        return std::max(static_cast<double>(animator().length()) - kOwnDealEarly, 0.0);
    return std::nullopt;
}

void CardAnimator_BD::PlaySound(std::string_view Aniname) {
    if (Aniname == "BD_Player_Deal" || Aniname == "BD_Player_Deal_Back")
        return playSound(SOUND_NUMBER::PK_CARD_ONEMORE);
    if (Aniname == "BD_Another_Delete" || Aniname == "BD_Another_Deal" || Aniname == "BD_Another_Deal_Back")
        playCardSlide();
}

// The routine remembers the number of its move and ends the move only if that number is still
// current. If move 1 is cancelled, moves_ becomes 2 and the waiting routine does nothing. The
// values are parameters and not captures because the lambda object is gone once this call returns,
// while parameters live on in the routine's frame.
void CardAnimator_BD::UpDownEndWait(float seconds, Vec3 EndPos) {
    EndPos_ = EndPos;
    startRoutine([](CardAnimator_BD& card, float wait, int move) -> Routine {
        co_await engine::seconds(wait);
        if (move == card.moves_) card.UpDownEnd();
    }(*this, seconds, ++moves_));
}

// Counting up invalidates a waiting UpDownEnd, which would otherwise put the card at EndPos_
// later. The card itself is not moved here; the caller does that if needed.
void CardAnimator_BD::UpDownCancel() {
    ++moves_;
    bUpDown_ = bUpDown_End_ = false;
}

// Setting the position outright removes what the tween may have left short, and clearing
// bUpDown_End_ lets the card be raised or lowered again.
void CardAnimator_BD::UpDownEnd() {
    node().setPosition(EndPos_);
    bUpDown_End_ = false;
    ColliderEnable(true);
}

// Only a count of kSlots selects the fold clip; PlayAni_Another_Open follows the same rule.
void CardAnimatorFold_BD::PlayAni_Another_Fold(Vec3 RootPos, int CardCnt, float fSpeed, bool isEnd) {
    playOrRest(RootPos, CardCnt == kSlots ? "BD_Another_Fold" : "", fSpeed, isEnd);
}

void CardAnimatorFold_BD::PlayAni_Another_Open(bool bMade, Vec3 RootPos, int CardCnt, float fSpeed, bool isEnd) {
    const std::string_view state = bMade ? "BD_Another_Open_Made" : "BD_Another_Open";
    playOrRest(RootPos, CardCnt == kSlots ? state : "", fSpeed, isEnd);
}

void CardAnimatorPlayerOpen_BD::PlayAni_Open(Vec3 RootPos, uint32_t Pedigree_Num, float fSpeed, bool isEnd) {
    playRank(RootPos, PedigreeAni_, Pedigree_Num, fSpeed, isEnd);
}

// Copies up to the shorter of the two lengths; with fewer than four cards the remaining slots keep
// their faces.
void CardAnimatorPlayerOpen_BD::SetCard(std::span<const BD_GAMECARD> comp_cards) {
    for (int slot = 0; slot < kSlots && slot < std::ssize(comp_cards); ++slot)
        ChangeTexture(slot, comp_cards[slot].Shape_, comp_cards[slot].Number_);
}

void addBadugiCardRecipes() {
    PoolRecipes& recipes = PoolRecipes::Instance();
    recipes.add<CardAnimator_BD, CardBase_PK>(Pooled::AnotherCard_BD);
    recipes.add<CardAnimator_BD, CardBase_PK>(Pooled::PlayerCard_BD);
    recipes.add<CardAnimatorFold_BD, CardPiece_PK>(Pooled::AnotherCardFold_BD);
    recipes.add<CardAnimatorPlayerOpen_BD, CardPiece_PK>(Pooled::PlayerCardOpen_BD);
}

}  // namespace zelk
