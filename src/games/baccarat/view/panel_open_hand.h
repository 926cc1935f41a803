#pragma once

#include <vector>

#include "engine/core/node.h"
#include "games/baccarat/protocol/baccarat_types.h"

namespace zelk {

// The hands that mime the gesture which a raised card expects.
class Panel_OpenHand : public Component {
public:
    void Show(CARD_POSITION card_pos, bool isBend);
    void Hide(CARD_POSITION card_pos);
    void HideAll();

private:
    void awake() override;

    // For a side's first, second and third card.
    std::vector<Ref<Node>> ObjectHand_;
};

}  // namespace zelk
