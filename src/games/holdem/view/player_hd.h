#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/node.h"
#include "engine/input/collider.h"
#include "games/common/view/card_animator_base_pk.h"
#include "games/holdem/protocol/holdem_types.h"

namespace zelk {

class BendCard_HD;
class CardAnimator_Player_HD;
class UIGrid_HD;

// The grip of the squeeze: a finger that pushes it up moves its target away along the target's z, and once the
// target passes EZ_ the hand is revealed. (SZ_ - EZ_) / speed is about 457 pixels.
class DragObject_HD : public Component {
public:
    static constexpr float speed = 0.007f;
    static constexpr float SZ_ = 1.5f;
    static constexpr float EZ_ = -1.7f;

    void Init();
    // delta in screen pixels, upward positive.
    void OnDrag(Vec2 delta);
    // How far the grip has gone, from 0 at its start to 1 where the hand is revealed.
    float progress() const;

    Ref<Node> target;
    std::function<void()> onDragEnd_;

private:
    void awake() override;
    void onDrag(const Gesture& gesture);
};

// The squeeze over the own hand: the two cards held up face down, which curl open as the grip is pushed.
class OpenCardBend_HD : public Component {
public:
    void Show();
    void Hide();
    void SetCard(std::span<const HD_GAMECARD> cd);
    void ChangeTexture(int index, const Texture& pTex);
    Texture GetTexture(int index) const;
    void ChangeTexture(int CardIndex, int shape, int number);
    void ChangeBackTexture(const Texture& pTex);

    DragObject_HD& drag() const { return *DragObject_HD_; }
    const std::vector<HD_GAMECARD>& cards() const { return CardList_; }

private:
    void awake() override;
    void update() override;

    std::array<Ref<BendCard_HD>, 2> cards_{};
    Ref<DragObject_HD> DragObject_HD_;
    std::vector<HD_GAMECARD> CardList_;
};

// The player's own two pocket cards on the 3D table: they land in the hand as they are dealt, the squeeze is offered
// once both are there, and the revealed hand is one object that shows both cards, plays the show at the end and the
// fold. It sends nothing; the table tells it what happened.
class Player_HD : public Component {
public:
    // What the hand needs of the table, which it never holds.
    struct Table {
        // The own seat's record exists.
        std::function<bool()> seated;
        std::function<HD_TABLE_STATE()> state;
        // The own two cards as the model holds them.
        std::function<std::vector<HD_GAMECARD>()> ownCards;
        std::function<Texture()> cardBack;
        // The hand's name, half a second after a reveal.
        std::function<void()> refreshHandNameLater;
        // The own seat shows the folded cards.
        std::function<void()> putFoldedCardsOnSeat;
    };
    static constexpr double kHiddenBackOff = 0.5;
    static constexpr double kSqueezeAfter = 0.7;
    static constexpr double kShowAfterReveal = 0.5;
    static constexpr double kFoldRests = 1.5;
    static constexpr double kSyncRests = 1.0;
    static constexpr double kSyncFoldRests = 0.4;
    // The revealed hand's root below the grid.
    static constexpr Vec3 BasePos_{0.1f, -4.6f, -4.5f};
    // A dealt card's root below the hand.
    static constexpr Vec3 kDealRoot{0, 0, 0.69f};

    void bind(Table table, Ref<OpenCardBend_HD> overlay);

    void Init() { Clear(); }
    void Clear();
    void PushUsingCard();
    void AddCard(Node& obj);
    void PushUsingCard(const Ref<Node>& obj);
    void PushUsingCard_Empty(Node& obj);
    Routine EM_PushUsingCard_Empty(Ref<Node> obj, double fTime);
    void Grid_Gap_Empty_SetActive(bool bValue);
    void Reposition();
    void OnAnimatorCallBack(Node& obj);
    void Card_Hidden_Clear();
    void OpenHandAni_Show();
    void OpenHandAni_Hide();
    void OnDragEnd();
    void PlayAni_Deal_Open(bool bAllIn, HD_SHOW_CARD_OPTION ShowOption);
    void PlayAni_Card_Open(HD_SHOW_CARD_OPTION ShowOption);
    void Card_Fold();
    void PutCard(std::span<const HD_GAMECARD> cd);
    void PutCard_Fold(std::span<const HD_GAMECARD> cd);
    bool isGoodCard() const;
    bool isOpen() const { return bOpen_; }
    void setOpen(bool open) { bOpen_ = open; }
    int GetCardCount() const { return static_cast<int>(CardList_.size()); }
    Ref<Node> GetCard(int CardIndex) const;

    OpenCardBend_HD& overlay() const { return *OpenCardBend_HD_; }
    UIGrid_HD& grid() const { return *UIGrid_HD_; }
    Node& hand() const { return *Transform_Hand_; }

private:
    void awake() override;
    // The second card's face goes on the first object, which is then the hand; the second goes back to the pool.
    void mergeCards();
    void putRevealed(std::span<const HD_GAMECARD> cd, std::string_view clip, double rests, bool folded);
    Routine after(double seconds, std::function<void()> step);
    void PutCard_Position();
    void PutCard_Fold_Position();
    CardAnimator_Player_HD* first() const;

    Table table_;
    Ref<UIGrid_HD> UIGrid_HD_;
    Ref<Node> Transform_Hand_;
    Ref<Node> Grid_Gap_Empty_;
    Ref<OpenCardBend_HD> OpenCardBend_HD_;
    std::vector<Ref<Node>> CardList_;
    bool bOpen_ = false;
    // The squeeze is up and the hand's cards in the grid are out of sight beneath it.
    bool bHeldUp_ = false;
    // The hand was folded: a card still on its way lies down with it, and no squeeze opens.
    bool bFolded_ = false;
};

}  // namespace zelk
