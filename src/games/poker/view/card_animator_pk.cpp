/*
 * Plays the card animations of the seven-card table: the deal, the lift into the hand, the turns,
 * the folded and shown hands and the final five. The deal methods first call prepare with the root
 * position, then pick a clip from the seat, the deal index and the open and end flags.
 * startWaiting carries the caller's callback, while PlayAnimation is given none, so a caller must
 * not wait for it on those branches. The pieces choose a clip by card count or rank and leave the
 * playing to their bases.
 */
#include "games/poker/view/card_animator_pk.h"

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "foundation/sounds/sound_manager.h"
#include "games/common/view/card_base_pk.h"
#include "games/common/view/poker_stage.h"
#include "widgets/pools/pool_recipes.h"

namespace zelk {
namespace {

// By screen seat, the root of the first card.
constexpr std::array<Vec3, 5> ANOTHER_ANI_ROOT_PK_{Vec3{-2, 0, -2.48f}, Vec3{-2, 0, -0.9f}, Vec3{0, 0, 0.69f},
                                                   Vec3{2.95f, 0, -0.9f}, Vec3{2.95f, 0, -2.48f}};
// The own deal clips take this long to reach the table before the controller looks again.
constexpr double kOwnDealWait = 1.02;
constexpr float kDownSpeed = -1.5f;
constexpr int kFewestFolded = 4;
constexpr int kSuitSize = 13;

bool dealtFaceUp(int CardIndex, bool isOpen) {
    // Unless the hand is open, cards 0 to 3 and the last one, 7, lie face down, and 4, 5 and 6 lie
    // face up.
    return isOpen || (CardIndex > 3 && CardIndex != CardAnimator_PK::kLastCard);
}

}  // namespace

Vec3 GetCardAniPos_PK(int ScreenSeatIndex, int CardIndex, int TotalCardCount) {
    // How far each card of an opponent's hand lies from the one before.
    constexpr float kCardStep = 0.25f;
    // The seat is clamped for the root, so a seat of 9 takes the root of seat 4 instead of making
    // at() throw. The own-seat test uses the index as it was given.
    return stepFromRoot(ANOTHER_ANI_ROOT_PK_.at(std::clamp(ScreenSeatIndex, 0, 4)), kCardStep,
                        ScreenSeatIndex == CardAnimator_PK::kOwnScreenSeat, CardIndex, TotalCardCount);
}

void CardAnimator_PK::PlayAni(Vec3 RootPos, int ScreenSeatIndex, int CardIndex, Delegate_PK::CallBack callback,
                              float fSpeed, bool isEnd, bool isOpen) {
    prepare(RootPos);
    CardBase_PK& parts = paper();
    if (ScreenSeatIndex == kOwnScreenSeat) {
        parts.FrontPic_SetActive(true);
        // The flags win over the index: card 0 dealt open plays the plain deal and not its
        // numbered clip.
        if (isEnd || isOpen) {
            startWaiting("PK_Player_Deal", std::move(callback), fSpeed, 0, isEnd);
        } else if (CardIndex >= 0 && CardIndex <= 3) {
            // Deal indexes start at 0 and the clips at 1, so card 2 plays PK_Player_Deal_3. The
            // callback is dropped for these four cards.
            PlayAnimation(fmt::format("PK_Player_Deal_{}", CardIndex + 1), false, fSpeed);
        } else if (CardIndex == kLastCard) {
            playSound(SOUND_NUMBER::HOLDEM_CARD_OPEN);
            startWaiting("PK_Player_Deal_Back", std::move(callback), fSpeed, 0, false);
        } else {
            startWaiting("PK_Player_Deal", std::move(callback), fSpeed, 0, false);
        }
    } else {
        parts.Number_SetActive(false);
        if (dealtFaceUp(CardIndex, isOpen)) {
            startWaiting("PK_Another_Deal", std::move(callback), fSpeed, 0, isEnd);
        } else {
            // A face-down card of an opponent drops the callback too; PlayAniAnother is the
            // variant that passes it on.
            PlayAnimation("PK_Another_Deal_Back", isEnd, fSpeed);
        }
    }
    // A card that is put straight into its end state does not fly in from the dealer.
    if (!isEnd) flyFromDealer(fSpeed);
}

// Lays a card down without the flight from the dealer. For an opponent isOpen alone decides which
// face is up, and the deal index plays no part.
void CardAnimator_PK::PlayAniPutCard(Vec3 RootPos, int ScreenSeatIndex, int /*CardIndex*/,
                                     Delegate_PK::CallBack callback, float fSpeed, bool isEnd, bool isOpen) {
    prepare(RootPos);
    CardBase_PK& parts = paper();
    if (ScreenSeatIndex == kOwnScreenSeat) {
        parts.FrontPic_SetActive(true);
        return startWaiting("PK_Player_Deal", std::move(callback), fSpeed, 0, isEnd);
    }
    parts.Number_SetActive(false);
    if (isOpen) return startWaiting("PK_Another_Deal", std::move(callback), fSpeed, 0, isEnd);
    PlayAnimation("PK_Another_Deal_Back", isEnd, 1);
}

void CardAnimator_PK::PlayAniAnother(Vec3 RootPos, int ScreenSeatIndex, int CardIndex, Delegate_PK::CallBack callback,
                                     float fSpeed, bool isEnd, bool isOpen) {
    prepare(RootPos);
    // The own card is only prepared here: no clip starts and the callback is not run.
    if (ScreenSeatIndex == kOwnScreenSeat) return;
    paper().Number_SetActive(false);
    const bool faceUp = dealtFaceUp(CardIndex, isOpen);
    // Both faces go through startWaiting, so the callback is handed on for a face-down card as
    // well.
    startWaiting(faceUp ? "PK_Another_Deal" : "PK_Another_Deal_Back", std::move(callback), fSpeed, 0, isEnd);
    if (!isEnd) flyFromDealer(fSpeed);
}

void CardAnimator_PK::PlayAni_Deal_Up(int CardIndex, Delegate_PK::CallBack callback, float fSpeed, float normalizedTime,
                                      bool isEnd) {
    // The root goes to the origin even when the index is outside 0 to 3, in which case no clip
    // starts and the callback is dropped.
    MoveRootPos(Vec3(0));
    if (CardIndex < 0 || CardIndex > 3) return;
    startWaiting(fmt::format("PK_Player_Up_{}", CardIndex + 1), std::move(callback), fSpeed, normalizedTime, isEnd);
}

void CardAnimator_PK::PlayAni_Down(Delegate_PK::CallBack callback) {
    // Runs the first lift clip backwards, from its end at 1 with a speed of -1.5.
    startWaiting("PK_Player_Up_1", std::move(callback), kDownSpeed, 1, false);
}

void CardAnimator_PK::PlayAni_Another_Rotation() {
    startWaiting("PK_Another_Rotation", {}, 1, 0, false);
}

void CardAnimator_PK::PlayAni_Another_Backwards_Rotation() {
    // The same clip as the turn above, started at its end with a negative speed.
    startWaiting("PK_Another_Rotation", {}, -1, 1, false);
}

void CardAnimator_PK::PlayAni_Another_Delete(Delegate_PK::CallBack callback, float fSpeed) {
    startWaiting("PK_Another_Delete", std::move(callback), fSpeed, 0, false);
}

std::optional<double> CardAnimator_PK::fixedWait(std::string_view state) const {
    if (state == "PK_Player_Deal" || state == "PK_Player_Deal_Back") return kOwnDealWait;
    return std::nullopt;
}

void CardAnimator_PK::PlaySound(std::string_view Aniname) {
    if (Aniname == "PK_Another_Rotation") return playSound(SOUND_NUMBER::CARD_TURN);
    // These two names must be tested before the prefix below. PK_Player_Deal_Back also starts with
    // PK_Player_Deal_ and would otherwise get the slide sound.
    if (Aniname == "PK_Player_Deal" || Aniname == "PK_Player_Deal_Back")
        return playSound(SOUND_NUMBER::PK_CARD_ONEMORE);
    const bool slides = Aniname == "PK_Another_Deal" || Aniname == "PK_Another_Deal_Back" ||
                        Aniname == "PK_Another_Delete" || Aniname.starts_with("PK_Player_Deal_");
    if (slides) playCardSlide();
}

void CardAnimatorFold_PK::PlayAni_Another_Fold(Vec3 RootPos, int CardCnt, float fSpeed, bool isEnd) {
    // Three cards or fewer use the four-card clip, four to seven use their own, and more than
    // seven give an empty state name.
    const std::string state =
        CardCnt > kSlots ? std::string() : fmt::format("PK_Another_Fold_{}", std::max(CardCnt, kFewestFolded));
    playOrRest(RootPos, state, fSpeed, isEnd);
}

void CardAnimatorFold_PK::PlayAni_Another_Open(Vec3 RootPos, int CardCnt, float fSpeed, bool isEnd) {
    playOrRest(RootPos, CardCnt > kSlots ? "" : "PK_Another_Open_7", fSpeed, isEnd);
}

void CardAnimatorPlayerOpen_PK::PlayAni_Open(Vec3 RootPos, uint32_t Pedigree_Num, float fSpeed, bool isEnd) {
    playRank(RootPos, PedigreeAni_, Pedigree_Num, fSpeed, isEnd);
}

CardCode cardOfCode(uint32_t code) {
    // Code 27 is 2 * 13 + 1 and gives shape 2, number 1. Code 26 first gives shape 2, number 0,
    // which stands for the last card of the suit before, so it becomes shape 1, number 13. Code 0
    // cannot go below shape 0 and reads the same as code 13.
    CardCode card{.shape = static_cast<int>(code / kSuitSize), .number = static_cast<int>(code % kSuitSize)};
    if (card.number == 0) {
        card.number = kSuitSize;
        card.shape = std::max(card.shape - 1, 0);
    }
    return card;
}

void CardAnimatorPlayerOpen_PK::SetCard(std::span<const uint32_t> ResultCard) {
    constexpr size_t kFirstUsed = 2;
    // Seven codes fill all five slots from indexes 2 to 6. With only five codes slots 0 to 2
    // change, and the other two are left as they were.
    for (int slot = 0; slot < kSlots && kFirstUsed + slot < ResultCard.size(); ++slot) {
        const CardCode card = cardOfCode(ResultCard[kFirstUsed + slot]);
        ChangeTexture(slot, card.shape, card.number);
    }
}

void addSevenCardRecipes() {
    PoolRecipes& recipes = PoolRecipes::Instance();
    // Own and opponents' cards are built from the same two parts and differ only in the pool that
    // holds them.
    recipes.add<CardAnimator_PK, CardBase_PK>(Pooled::AnotherCard_PK);
    recipes.add<CardAnimator_PK, CardBase_PK>(Pooled::PlayerCard_PK);
    recipes.add<CardAnimatorFold_PK, CardPiece_PK>(Pooled::AnotherCardFold_PK);
    recipes.add<CardAnimatorPlayerOpen_PK, CardPiece_PK>(Pooled::PlayerCardOpen_PK);
}

}  // namespace zelk
