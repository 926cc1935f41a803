#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "games/badugi/model/pedigree_bd.h"
#include "games/badugi/protocol/badugi_records.h"
#include "games/badugi/view/card_animator_bd.h"
#include "games/common/view/own_hand.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {

// Where the own Badugi cards and pieces go back.
struct BadugiOwnPool {
    using Animator = CardAnimator_BD;
    using FoldPiece = CardAnimatorFold_BD;
    using OpenPiece = CardAnimatorPlayerOpen_BD;
    static void pushCard(Node& card) { InstanceManager_BD::GetInst()->PushPlayerCard_BD(card); }
    static void pushFold(const Ref<Node>& piece) { InstanceManager_BD::GetInst()->PushAnotherCardFold_BD(piece); }
    static void pushOpen(const Ref<Node>& piece) { InstanceManager_BD::GetInst()->PushPlayerCardOpen_BD(piece); }
    static Node& popFold(int back) { return InstanceManager_BD::GetInst()->PopAnotherCardFold_BD(back); }
    static Node& popOpen() { return InstanceManager_BD::GetInst()->PopPlayerCardOpen_BD(); }
};

// The player's own Badugi hand on the 3D table: the four cards on a fan, sorted by number after every deal, the cards
// raised to be changed (by touch, by the card buttons, or by themselves while auto-select is on), the change or the
// pass sent now or at the own turn, the changed cards thrown out, the squeeze of the evening's last card, the fold and
// the showdown. The hand itself is the model's, and the server decides every change.
class Player_BD : public OwnHand<BadugiOwnPool> {
public:
    // What the hand needs of the table, which it never holds.
    struct Table {
        std::function<BD_TABLE_STATE()> state;
        std::function<int()> cardBack;
        // A pass or a change has been chosen ahead of the own turn: the cards stay as they are.
        std::function<bool()> choiceReserved;
        std::function<bool()> autoSelect;
    };
    static constexpr float kPressSeconds = 0.2f;
    static constexpr float kSyncSeconds = 0.1f;

    void bind(Table table) { table_ = std::move(table); }

    // Set-up, the pool and the layout
    void Init();
    void Clear();
    void PushUsingCard() override;
    void Reposition() override;
    void Reposition_End();
    void SyncCard_End();
    void ColliderEnable(bool bValue) override;
    void ColliderEnable(Node& obj, bool bValue);
    void UIGrid_BD_CardAttach();

    // The choice of the cards to change
    void onPress(Node& obj) override;
    void onRelease(Node& obj) override;
    void OnBTN_1_Card() { OnBTN_Card(0); }
    void OnBTN_2_Card() { OnBTN_Card(1); }
    void OnBTN_3_Card() { OnBTN_Card(2); }
    void OnBTN_4_Card() { OnBTN_Card(3); }
    // Raises or lowers the card at that place of the sorted hand.
    void OnBTN_Card(int index);
    bool isUpDown(int number) const;
    void CardAllDown();
    // Collects the raised cards as the change and sends it unless bReserve; false when none is raised.
    bool ChangeCard(bool bReserve);
    // The change chosen ahead; nothing when it holds no card.
    void Send_ChangeCard();
    void PassCard(bool bReserve);
    void Send_Pass() { PassCard(false); }
    // Throws out the first card that the new hand does not hold.
    void DeleteCard(std::span<const BD_GAMECARD> pCard);

    // The ends of the deal
    void OnAnimatorCallBack(Node& obj);
    void OnAnimatorCallBack_DealEnd(Node& obj);

    // The squeeze, the fold and the showdown
    void OnLastCardOpen(Node& obj) override;
    Routine EM_OnLastCardOpen(Ref<Node> obj) override;
    void CardFold(bool isEnd);
    void CardFoldAni() { foldPiece(false); }
    void CardFoldAniEnd() { foldPiece(true); }
    void CardOpen(BadugiPedigree pedigree_num, const std::vector<BD_GAMECARD>& comp_cards);

    // The cards as the player sees them, left to right.
    std::vector<BD_GAMECARD> shownCards() const;
    const BadugiCards& changeToSend() const { return ChangeCard_; }

    Delegate_PK::CallBack onPressCallBack;
    // The own evening change has been answered: the cards no longer move.
    bool bEndSortNo_ = false;

private:
    bool resultShown() const override { return state() >= BD_TABLE_STATE::RESULT; }
    bool bursts() const override;
    void ShowHide_Upper(Node& obj, float fMoveTime);
    void CardSort();
    // Sorts by number, lays the cards out in that order and, with four, evaluates them.
    void sortByNumber();
    Routine EM_CardSort();
    Routine EM_CardSort_End();
    Routine EM_SyncCard_End();
    // The cards that the evaluation leaves out rise; with the moves of that length.
    void raiseLeftOut(float fMoveTime, bool always);
    Routine untilSettled();
    void UIGrid_BD_CardAttach(CardAnimator_BD* pCardAnimator_BD, bool bCopy);
    void Grid_Aangle_4_Reposition();
    void foldPiece(bool isEnd);
    BD_TABLE_STATE state() const { return table_.state ? table_.state() : BD_TABLE_STATE::WAIT; }

    Table table_;
    std::vector<Ref<Node>> List_ChangeCard_;
    BadugiCards ChangeCard_{};
    Pedigree_BD Pedigree_BD_;
    std::vector<BD_GAMECARD> PedigreeCards_;
};

}  // namespace zelk
