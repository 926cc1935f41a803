#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "games/gostop/protocol/table_records.h"
#include "games/gostop/view/mission_views_gs.h"
#include "ui/layout.h"

namespace zelk {

class Card_2D_GS;

// The draw for the lead: face-down cards to pick one from; each seat's card turns over with its month. The server
// decides the months: the tapped card only shows the own one.
class Panel_DealerChooseCard_GS : public Component {
public:
    bool isShow = false;
    // The pick, which the table sends.
    std::function<void()> onPick;

    // The scene's cards, their month pictures by the same index, the cards of this choice and the two drawn.
    std::vector<Ref<Card_2D_GS>> Card_2D_GS_;
    std::vector<Ref<Node>> Sprite_Number_;
    std::vector<Ref<Card_2D_GS>> CardList_;
    Ref<Card_2D_GS> PlayerCard_;
    Ref<Card_2D_GS> AnotherCard_;

    // Every card of the scene, face down: the count asked for is not used.
    void Show(uint8_t CardCount);
    void OnBTN_ChooseCard(int index);
    // The seat's card moves toward its side and turns over with its month: the own tapped card, or, for a seat that
    // did not tap, any card that the other's is not.
    void Ani_Position(const FLOWER_CARD& card, bool bMy);
    // The sting of who leads, and the panel goes.
    void Ani_Rotation(bool bMy);
    void Hide();

private:
    void awake() override;
    Ref<Card_2D_GS> anyCardBut(const Ref<Card_2D_GS>& taken) const;

    ui::Layout view_;
    std::vector<bool> taps_;
};

}  // namespace zelk
