#include "games/blackjack/view/dealer_bj.h"

#include "foundation/sounds/sound_manager.h"
#include "games/blackjack/view/card_animator_bj.h"

namespace zelk {

std::vector<Ref<CardAnimator_BJ>> Dealer_BJ::OpenCard() {
    // A hole card that was put down by a sync is turned over by its face, which the clip does not know of.
    if (const Ref<Node> hole = GetCard(0)) hole->get<CardAnimator_BJ>()->RotCardTo(engine::fromEuler(Vec3(0)));
    std::vector<Ref<CardAnimator_BJ>> turned{hand_.play(0, Vec3(0), "BJ_Dealer_Card_First_Open"),
                                             hand_.play(1, Vec3(0), "BJ_Dealer_Card_Second_Open")};
    playOneOf(SOUND_NUMBER::CARD_SLIDE1, SOUND_NUMBER::CARD_SLIDE4);
    return turned;
}

}  // namespace zelk
