#pragma once

#include <array>
#include <string_view>

#include "games/badugi/protocol/badugi_card.h"
#include "games/common/view/card_animator_base_pk.h"

namespace zelk {

// The root of a seat's dealt card CardIndex, of a hand that will hold TotalCardCount cards. The own cards all start
// at the own root, which the fan takes them from; another seat's step towards screen right.
Vec3 GetCardAniPos_BD(int ScreenSeatIndex, int CardIndex, int TotalCardCount);

// One card of any seat at the Badugi table: the deal, a synchronised table's cards laid at once, a changed card
// leaving, and for the own cards whether the player has raised it to be changed.
class CardAnimator_BD : public CardAnimatorBase_PK {
public:
    static constexpr int kOwnScreenSeat = 2;

    void Init() override;
    void PlayAniPutCard(Vec3 RootPos, int ScreenSeatIndex, Delegate_PK::CallBack callback, float fSpeed, bool isEnd,
                        bool isOpen);
    void PlayAniAnother(Vec3 RootPos, Delegate_PK::CallBack callback, float fSpeed, bool isEnd);
    void PlayAniPlayer(Vec3 RootPos, Delegate_PK::CallBack callback, float fSpeed);
    // The evening's last card, face down under a second back that the player peels.
    void PlayAniPlayer_DealEnd(Vec3 RootPos, Delegate_PK::CallBack callback, float fSpeed);
    void PlayAni_Another_Delete(Delegate_PK::CallBack callback, float fSpeed);
    void PlaySound(std::string_view Aniname) override;

    // The raise or the lowering under way ends after that many seconds, exactly at EndPos.
    void UpDownEndWait(float seconds, Vec3 EndPos);
    void UpDownEnd();
    // The card is lowered, or left where it lies, by the hand: a move under way no longer ends by itself.
    void UpDownCancel();

    bool bUpDown_ = false;
    bool bUpDown_End_ = false;
    Vec3 old_pos{0};
    engine::Quat old_rot{1, 0, 0, 0};
    Vec3 EndPos_{0};

private:
    std::string_view restState() const override { return "BD_Player_Deal"; }
    std::optional<double> fixedWait(std::string_view state) const override;
    std::string_view layoutName() const override { return "badugi/card"; }

    // Counts the moves, so that only the last one ends.
    int moves_ = 0;
};

// An opponent's four cards gathered face down when he folds, or spread face up when the hands are shown.
class CardAnimatorFold_BD : public CardFoldPiece_PK {
public:
    static constexpr int kSlots = static_cast<int>(kBadugiHandSize);

    CardAnimatorFold_BD() : CardFoldPiece_PK("badugi/card_fold", kSlots) {}

    void PlayAni_Another_Fold(Vec3 RootPos, int CardCnt, float fSpeed, bool isEnd);
    void PlayAni_Another_Open(bool bMade, Vec3 RootPos, int CardCnt, float fSpeed, bool isEnd);
};

// The own four at the end of a hand, with the animation of its name.
class CardAnimatorPlayerOpen_BD : public CardOpenPiece_PK {
public:
    static constexpr int kSlots = static_cast<int>(kBadugiHandSize);
    // By pedigree number: no made hand and a made hand below third both play the plain one.
    static constexpr std::array<std::string_view, 5> PedigreeAni_{"BD_Player_Base", "BD_Player_Base", "BD_Player_Third",
                                                                  "BD_Player_Sceond", "BD_Player_Golf"};

    CardAnimatorPlayerOpen_BD() : CardOpenPiece_PK("badugi/card_open", kSlots) {}

    // Nothing for a number outside the table.
    void PlayAni_Open(Vec3 RootPos, uint32_t Pedigree_Num, float fSpeed, bool isEnd);
    void SetCard(std::span<const BD_GAMECARD> comp_cards);
};

// Tells the pools how the Badugi cards and pieces are made.
void addBadugiCardRecipes();

}  // namespace zelk

namespace zelk::ConstFunctions {

// The turn of a card laid on the felt: x and z as given, y at random within two degrees either way.
engine::Quat BD_GetRandomRot_ForPut(Vec3 euler);

}  // namespace zelk::ConstFunctions
