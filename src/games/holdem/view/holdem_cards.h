#pragma once

#include <string_view>

#include "games/common/protocol/playing_card.h"
#include "games/common/view/card_animator_base_pk.h"

namespace zelk {

// One pooled object of the player's own hole cards on the 3D table. While the hand is dealt each card travels as an
// object of its own showing its first face; the revealed hand is one object that shows both faces and plays the
// reveal, the show and the fold. It plays the clips with their sounds and tells its caller when the deal is done.
class CardAnimator_Player_HD : public CardPiece_PK {
public:
    static constexpr int kFaces = 2;
    static constexpr std::string_view kDeal = "HD_Player_Deal_00";
    static constexpr std::string_view kReveal = "HD_Player_Deal_01";
    static constexpr std::string_view kGoodReveal = "HD_Player_Deal_02";
    static constexpr std::string_view kShowFirst = "HD_Player_Card_1_Open";
    static constexpr std::string_view kShowSecond = "HD_Player_Card_2_Open";
    static constexpr std::string_view kShowBoth = "HD_Player_Card_1_2_Open";
    static constexpr std::string_view kFold = "HD_Player_Fold";
    // The deal hands its card over this long before the clip ends, in the pose it has reached.
    static constexpr double kHandOverBeforeEnd = 0.35;

    CardAnimator_Player_HD() : CardPiece_PK("holdem/card_player", kFaces) {}

    void Init() override;
    // The clips stop, and the root stands there.
    void MoveRootPos(Vec3 pos);
    void Shadow_SetPostion();
    // Nothing for a slot outside the object or a card without a face.
    void ChangeTexture(int CardIndex, int shape, int number);
    void ChangeTexture(int index, const Texture& pTex) { setFace(index, pTex); }
    Texture GetTexture(int index) const { return faceOf(index); }
    void ChangeBackTexture(const Texture& pTex);
    void Back_Hidden_SetActive(bool shown);
    bool isBackHiddenShown() const;

    // The deal of one card; the callback comes when the card has reached the hand, the clip still current.
    void PlayAni_Deal(Vec3 RootPos, Delegate_PK::CallBack callback, float fSpeed, bool isEnd);
    void PlayAni_Deal_01(Vec3 RootPos, float fSpeed, bool isEnd) { play(RootPos, kReveal, fSpeed, isEnd); }
    void PlayAni_Deal_02(Vec3 RootPos, float fSpeed, bool isEnd) { play(RootPos, kGoodReveal, fSpeed, isEnd); }
    void PlayAni_Card_1_Open(Vec3 RootPos, float fSpeed, bool isEnd) { play(RootPos, kShowFirst, fSpeed, isEnd); }
    void PlayAni_Card_2_Open(Vec3 RootPos, float fSpeed, bool isEnd) { play(RootPos, kShowSecond, fSpeed, isEnd); }
    void PlayAni_Card_1_2_Open(Vec3 RootPos, float fSpeed, bool isEnd) { play(RootPos, kShowBoth, fSpeed, isEnd); }
    void PlayAni_Card_Fold(Vec3 RootPos, float fSpeed, bool isEnd) { play(RootPos, kFold, fSpeed, isEnd); }

    bool isAnimatorEnabled() const { return animator().enabled(); }
    void setAnimatorEnabled(bool enabled) { animator().setEnabled(enabled); }
    std::string_view currentState() const { return animator().clipName(); }
    Node& cardRoot() const { return *CardRoot_; }
    static void PlaySound(std::string_view clip);

private:
    void awake() override;
    void play(Vec3 RootPos, std::string_view clip, float fSpeed, bool isEnd);
    Routine PlayAnimation_Wait(std::string clip, Delegate_PK::CallBack callback, float fSpeed, bool isEnd);

    Ref<Node> CardRoot_;
    Ref<Node> Back_Hidden_;
};

// The five board cards of a hand as one pooled object: slots 0 to 2 take the flop, 3 the turn, 4 the river.
class CardAnimator_Community_HD : public CardPiece_PK {
public:
    static constexpr int kFaces = 5;
    static constexpr std::string_view kFlop = "HD_CommunityCard_Flop";
    static constexpr std::string_view kTurn = "HD_CommunityCard_Turn";
    static constexpr std::string_view kRiver = "HD_CommunityCard_River";

    CardAnimator_Community_HD() : CardPiece_PK("holdem/card_community", kFaces) {}

    void Init() override;
    // Every card in the river's end pose at once.
    void Ani_Init();
    // Unlike the hole cards', a move keeps the clips running.
    void MoveRootPos(Vec3 pos) { node().setPosition(pos); }
    void Shadow_SetPostion();
    void ChangeTexture(int CardIndex, int shape, int number);
    void PlayAni_Flop(Vec3 RootPos, float fSpeed, bool isEnd) { play(RootPos, kFlop, fSpeed, isEnd); }
    void PlayAni_Turn(Vec3 RootPos, float fSpeed, bool isEnd) { play(RootPos, kTurn, fSpeed, isEnd); }
    void PlayAni_River(Vec3 RootPos, float fSpeed, bool isEnd) { play(RootPos, kRiver, fSpeed, isEnd); }
    std::string_view currentState() const { return animator().clipName(); }

private:
    void play(Vec3 RootPos, std::string_view clip, float fSpeed, bool isEnd);
};

// A card's face from the poker faces, or nothing for a card that has none.
Texture holdemFace(int shape, int number);
// Puts every node below the root on the table's layer, if it is not there.
void putOnTable(Node& root);

// Tells the pools how the Hold'em cards are made.
void addHoldemRecipes();

}  // namespace zelk
