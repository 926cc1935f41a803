/*
 * Loads the table's layout and binds its parts to the public members through which the rest of the
 * game draws on it. Those members are empty until awake has run. The layout decides what exists
 * and where; this code adds the behaviour to its nodes.
 */
#include "games/blackjack/view/table_view_bj.h"

#include "games/blackjack/blackjack_table.h"
#include "games/blackjack/view/dealer_bj.h"
#include "games/blackjack/view/panel_effect_shuffle.h"
#include "games/blackjack/view/player_bj.h"
#include "games/common/view/table_stage.h"
#include "ui/sprite.h"
#include "widgets/grids/number_min_max.h"

namespace zelk {

void TableView_BJ::awake() {
    view_ = ui::Layout::load(node(), "blackjack/table");
    fitStageCameras(view_);
    // A node's order in the layout is its screen position, from which the table tells whether the
    // place is the player's. The table must therefore be open before this view awakes.
    for (int place = 0; const Ref<Node>& box : view_.findAll("Player_BJ_")) {
        Player_BJ_.at(place) = box->add<Player_BJ>(place, openTable<BlackjackTable>()->isOwnPlace(place));
        ++place;
    }
    Dealer_BJ_ = view_.node("Dealer_BJ_").add<Dealer_BJ>();
    AnimationBase_ = view_.find("AnimationBase_");
    Label_CardCount_ = view_.find<ui::Label>("Label_CardCount_");
    Min_ = view_.node("Min_").add<Number_MinMax>();
    Max_ = view_.node("Max_").add<Number_MinMax>();
    ParticleSystem_PP_ = view_.find<Particles>("ParticleSystem_PP_");
    Animator_BLACKJACK_SHIELD_ = view_.find<engine::Animator>("Animator_BLACKJACK_SHIELD_");
    Panel_Effect_Shuffle_ = view_.node("Panel_Effect_Shuffle_").add<Panel_Effect_Shuffle>();
}

void TableView_BJ::_SetTableTexture(int /*roomType*/) {
    view_.setSprite("Cloth", openTable<BlackjackTable>()->isSolo() ? "felt_solo" : "felt_shared");
}

void TableView_BJ::showTableNumber(int number) {
    showDigits(view_.findAll<ui::Sprite>("TableNumber_"), number);
}

}  // namespace zelk
