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

// The draw for the lead: face-down cards to pick one from; each seat's card turns over with its month.
class Panel_DealerChooseCard_GS : public Component {
public:
    bool isShow = false;
    // The pick, which the table sends.
    std::function<void()> onPick;

    void Show(uint8_t CardCount);
    // The seat's card slides to its side and shows its month: the own tapped card, or any other for the other seat.
    void Ani_Position(const FLOWER_CARD& card, bool bMy);
    // The sting of who leads, and the panel goes.
    void Ani_Rotation(bool bMy);
    void Hide();

private:
    void awake() override;
    void OnBTN_Card(int index);

    ui::Layout view_;
    std::vector<Ref<Card_2D_GS>> cards_;
    std::vector<bool> taken_;
    int tapped_ = -1;
    bool picking_ = false;
};

}  // namespace zelk
