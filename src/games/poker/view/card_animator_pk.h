#pragma once

#include <array>
#include <span>
#include <string>

#include "games/common/view/card_animator_base_pk.h"

namespace zelk {

// The card root of a seat's deal index, of a hand that will hold TotalCardCount cards. The own seat's cards all
// start at its root; the others' step towards screen right, and each lies a little over the one before.
Vec3 GetCardAniPos_PK(int ScreenSeatIndex, int CardIndex, int TotalCardCount);

// One card of any seat at the seven-card table: the deal face up or down, the lift of the first four own cards into
// the hand, an opponent's card turning, a discarded card leaving.
class CardAnimator_PK : public CardAnimatorBase_PK {
public:
    static constexpr int kOwnScreenSeat = 2;
    // The deal index of the hidden last card.
    static constexpr int kLastCard = 7;

    void PlayAni(Vec3 RootPos, int ScreenSeatIndex, int CardIndex, Delegate_PK::CallBack callback, float fSpeed,
                 bool isEnd, bool isOpen);
    void PlayAniPutCard(Vec3 RootPos, int ScreenSeatIndex, int CardIndex, Delegate_PK::CallBack callback, float fSpeed,
                        bool isEnd, bool isOpen);
    void PlayAniAnother(Vec3 RootPos, int ScreenSeatIndex, int CardIndex, Delegate_PK::CallBack callback, float fSpeed,
                        bool isEnd, bool isOpen);
    void PlayAni_Deal_Up(int CardIndex, Delegate_PK::CallBack callback, float fSpeed, float normalizedTime, bool isEnd);
    void PlayAni_Down(Delegate_PK::CallBack callback);
    void PlayAni_Another_Rotation();
    void PlayAni_Another_Backwards_Rotation();
    void PlayAni_Another_Delete(Delegate_PK::CallBack callback, float fSpeed);
    void PlaySound(std::string_view Aniname) override;

private:
    std::string_view restState() const override { return "PK_Another_Deal"; }
    std::optional<double> fixedWait(std::string_view state) const override;
};

// An opponent's hand gathered face down when he folds, or spread face up when the hands are shown.
class CardAnimatorFold_PK : public CardFoldPiece_PK {
public:
    static constexpr int kSlots = 7;

    CardAnimatorFold_PK() : CardFoldPiece_PK("poker/card_fold", kSlots) {}

    void PlayAni_Another_Fold(Vec3 RootPos, int CardCnt, float fSpeed, bool isEnd);
    void PlayAni_Another_Open(Vec3 RootPos, int CardCnt, float fSpeed, bool isEnd);
};

// The own best five at the end of a hand, with the animation of its rank.
class CardAnimatorPlayerOpen_PK : public CardOpenPiece_PK {
public:
    static constexpr int kSlots = 5;
    // By rank of the final hand; the royal straight flush plays the straight flush.
    static constexpr std::array<std::string_view, 11> PedigreeAni_{
        "00_PK_Player_NoPair",        "01_PK_Player_OnePair",       "02_PK_Player_TwoPair",        "03_PK_Player_3Card",
        "04_PK_Player_Straight",      "05_PK_Player_Flush",         "06_PK_Player_FullHouse",      "07_PK_Player_4Card",
        "08_PK_Player_StraightFlush", "08_PK_Player_StraightFlush", "09_PK_Player_R-StraightFlush"};

    CardAnimatorPlayerOpen_PK() : CardOpenPiece_PK("poker/card_open", kSlots) {}

    void PlayAni_Open(Vec3 RootPos, uint32_t Pedigree_Num, float fSpeed, bool isEnd);
    // Codes 2 to 6 of at least seven card codes, 1 to 52, go on slots 0 to 4.
    void SetCard(std::span<const uint32_t> ResultCard);
};

// A card code of a result, 13 to a suit in suit order: its shape and number. Code 13 is the king of spades.
struct CardCode {
    int shape = 0;
    int number = 0;
};
CardCode cardOfCode(uint32_t code);

// Tells the pools how the seven-card cards and pieces are made.
void addSevenCardRecipes();

}  // namespace zelk
