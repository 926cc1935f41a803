#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "games/common/view/card_animator_base_pk.h"
#include "games/common/view/own_hand.h"
#include "games/poker/model/poker_hand_pk.h"
#include "games/poker/protocol/poker_records.h"
#include "games/poker/view/card_animator_pk.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {

// Where the own seven-card cards and pieces go back.
struct SevenCardOwnPool {
    using Animator = CardAnimator_PK;
    using FoldPiece = CardAnimatorFold_PK;
    using OpenPiece = CardAnimatorPlayerOpen_PK;
    static void pushCard(Node& card) { InstanceManager_PK::GetInst()->PushPlayerCard_PK(card); }
    static void pushFold(const Ref<Node>& piece) { InstanceManager_PK::GetInst()->PushAnotherCardFold_PK(piece); }
    static void pushOpen(const Ref<Node>& piece) { InstanceManager_PK::GetInst()->PushPlayerCardOpen_PK(piece); }
    static Node& popFold(int back) { return InstanceManager_PK::GetInst()->PopAnotherCardFold_PK(back); }
    static Node& popOpen() { return InstanceManager_PK::GetInst()->PopPlayerCardOpen_PK(); }
};

// The player's own seven-card hand on the 3D table: the cards on a fan, the choice of the card to throw away and
// the card to show, presses and drags, the squeeze of the hidden last card, the fold and the showdown. It keeps the
// card objects and the two choices; the hand itself is the model's, and the server decides every choice.
class Player_PK : public OwnHand<SevenCardOwnPool> {
public:
    // What the hand needs of the table, which it never holds.
    struct Table {
        std::function<PK_TABLE_STATE()> state;
        std::function<int()> cardBack;
    };
    // How far each card of the first four rises after the one before.
    static constexpr double kRiseStep = 0.005;
    static constexpr float kRiseSpeed = 1.3f;

    void bind(Table table) { table_ = std::move(table); }

    // Set-up, the pool and the layout
    void Init();
    void PushUsingCard() override;
    Routine EM_PushUsingCard_Empty(Ref<Node> obj);
    void Reposition() override;
    void ColliderEnable(bool bValue) override;
    void ColliderEnable(Node& obj, bool bValue);
    void UIGrid_PK_CardAttach();
    // The own cards against the model's; a mismatch goes to the web log, and the screen is left as it is.
    bool isCard_Equals(const std::vector<PK_GAMECARD>& GameCards, int64_t GameSeq);

    // The choice, presses and releases
    void PlayAni_Deal_Up();
    void onPress(Node& obj) override;
    void onRelease(Node& obj) override;
    void ShowHide_Upper(Node& obj, bool bShow, float fMoveTime);
    bool isOpenDrawCard() const { return ShowCard_Index_ >= 0 && DrawCard_Index_ >= 0; }
    void DeleteCard(PK_GAMECARD card);
    void SetHide_Card(PK_GAMECARD card);
    void SetHide_Card();
    // After a sync: the choices that the own play state says were made.
    void RestoreChoices(PK_PLAY_STATE playing);

    // Release handlers that a hand may take instead of its own.
    void OnDelete(Node& obj);
    void OnOpacity(Node& obj);
    Delegate_PK::CallBack onOpacityCallback;

    // The ends of the deal and of the rise
    void OnAnimatorCallBack(Node& obj);
    void OnUIGrid_PK_CardAttach_CallBack(Node& obj);

    // The squeeze, the fold and the showdown
    void OnLastCardOpen(Node& obj) override;
    Routine EM_OnLastCardOpen(Ref<Node> obj) override;
    void CardFold(bool isEnd);
    void CardFoldAni() { foldPiece(false); }
    void CardFoldAniEnd() { foldPiece(true); }
    void CardOpen(const PokerHand_PK& pPokerHand_PK);

    int32_t ShowCard_Index_ = -1;
    int32_t DrawCard_Index_ = -1;

private:
    void awake() override;
    void added() override { renumber(); }
    void attached(CardAnimator_PK& card) override;
    bool resultShown() const override { return state() == PK_TABLE_STATE::RESULT; }
    bool bursts() const override;
    void Grid_Aangle_2_Reposition();
    void Grid_Aangle_4_Reposition();
    void UIGrid_PK_CardAttach(CardAnimator_PK* pCardAnimator_PK, bool bCopy);
    Routine EM_PlayAni_Deal_Up();
    void foldPiece(bool isEnd);
    void markShown(Node& card, bool shown);
    void renumber();
    PK_TABLE_STATE state() const { return table_.state ? table_.state() : PK_TABLE_STATE::WAIT; }

    Table table_;
};

}  // namespace zelk
