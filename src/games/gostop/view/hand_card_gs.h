#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "foundation/enums/enum_numbers.h"
#include "games/gostop/model/flower_cards.h"
#include "games/gostop/view/table_card_gs.h"

namespace zelk {

namespace engine {
class Particles;
}
using engine::Particles;
class UIGrid_XYZ;
namespace ui {
class Sprite;
}

// The hint over one card of the own hand: a hand for a card that takes something, a bell or a bomb for three of a
// month, a guide frame for the last two of a month.
class HandCardSeatState_GS : public Component {
public:
    enum class HANDCARD_SEAT_STATE : uint8_t {
        NON,
        HAND_GOT,
        HAND_SOLID,
        GUIDE_SOLID,
        HAND_SHAKE,
        HAND_BOMB,
        HAND_CHONGTONG
    };

    Ref<ui::Sprite> UISprite_Hand_;
    Ref<ui::Sprite> UISprite_State_;
    std::array<Ref<ui::Sprite>, 2> UISprite_GuideBox_;

    void Show(HANDCARD_SEAT_STATE eState);
    void Hide();
    HANDCARD_SEAT_STATE shown() const { return shown_; }
    // The pictogram stands over its card, or lower, down over the card's top edge, where its top would pass that
    // height of the world.
    void KeepUnder(float worldTop);

private:
    void awake() override;

    Ref<Node> Over_;
    float overHeight_ = 0;

    HANDCARD_SEAT_STATE shown_ = HANDCARD_SEAT_STATE::NON;
};

using HANDCARD_SEAT_STATE = HandCardSeatState_GS::HANDCARD_SEAT_STATE;

// The own hand: the face-up cards the player holds, sorted by identifier, which of them take a touch, what a touch
// sends, the months held two, three and four times, and the hint over each card.
class HandCard_GS : public Component {
public:
    static constexpr int kSlots = 10;

    Ref<UIGrid_XYZ> UIGrid_XYZ_;
    Ref<Particles> Particle_HD_;
    CardObjects CardList_;
    std::vector<FLOWER_CARD_NUMBER> Card_2_List_;
    std::vector<FLOWER_CARD_NUMBER> Card_3_List_;
    std::vector<FLOWER_CARD_NUMBER> Card_4_List_;
    std::array<FLOWER_CARD, 4> ShakeCard_{};
    std::array<int, toInt(FLOWER_CARD_NUMBER::COUNT)> FLOWER_CARD_NUMBER_COUNT_{};
    std::array<HANDCARD_SEAT_STATE, kSlots> HandCardSeatState_{};
    Ref<Node> LastTouched_;
    float RunTime_ = 0;
    float Elapsed_Time_ = 0;

    // What the hand asks of the table around it: the floor, the other side's piles, the question and the sender.
    struct Table {
        std::function<const TableCard_GS*()> floor;
        std::function<std::array<int, toInt(FLOWER_CARD_NUMBER::COUNT)>()> capturedByMonth;
        std::function<void(const FLOWER_CARD& chosen, const std::array<FLOWER_CARD, 4>& cards, uint8_t seconds)>
            askShake;
        std::function<void(GOSTOP_DRAW_TYPE type, std::span<const FLOWER_CARD> cards)> send;
        std::function<void()> wait;
    };
    Table table;

    void Init(std::function<void()> layoutCallBack);
    void AddCard(const Ref<Node>& obj, float duration);
    Ref<Node> PopCard(const FLOWER_CARD& pFLOWER_CARD);
    // The placeholder that was touched, or else any placeholder in the hand.
    Ref<Node> PopCard_BOMB();
    bool isFind(const FLOWER_CARD& pFLOWER_CARD) const;
    void PushUsingCard();
    bool PushUsingCard(const Ref<Node>& obj);
    bool PushUsingCard(const FLOWER_CARD& card);
    void Collider_Enable(bool bEnable, uint8_t GiveSec);
    void Reposition();
    void Calculation_2_3_4_Card();
    void Shake_AniPlay();
    void Shake_AniStop(FLOWER_CARD_NUMBER month);
    bool isCard_2(FLOWER_CARD_NUMBER month) const;
    bool isCard_3(FLOWER_CARD_NUMBER month) const;
    bool isCard_4(FLOWER_CARD_NUMBER month) const;
    void OnBTN_Click(Node& obj);
    void Show_ShakeYesNo(const FLOWER_CARD& chosen, const std::array<FLOWER_CARD, 4>& cards);
    void HandCardState_Update();
    void Play_Particle();
    const CardObjects& Get_CardList() const { return CardList_; }
    int Count() const { return static_cast<int>(CardList_.size()); }
    const auto& FLOWER_CARD_NUMBER_COUNT() const { return FLOWER_CARD_NUMBER_COUNT_; }
    static int SortIdentifier(const Node& a, const Node& b);
    // Whether the hand takes a touch now.
    bool isEnabled() const { return enabled_; }
    // The cards in layout order.
    CardObjects laidOut() const;

private:
    void update() override;
    void attach(bool enable);

    std::function<void()> layoutCallBack_;
    bool enabled_ = false;
};

}  // namespace zelk
