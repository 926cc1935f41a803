/*
 * Places a pooled card at its seat, plays its dealing clip and flies it in from the shoe. The root
 * node holds the place at the table, Flight the way from the shoe and the lift over the cards
 * below, and the animator's node the card's own offset and turn. PlayAni runs the whole sequence,
 * and landing lets a caller wait for several cards.
 */
#include "games/blackjack/view/card_animator_bj.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "games/blackjack/blackjack_table.h"
#include "games/blackjack/view/card_base_bj.h"
#include "games/blackjack/view/table_view_bj.h"
#include "ui/layout.h"
#include "widgets/pools/pool_recipes.h"

namespace zelk {
namespace {

// For the first, the second and every later card.
constexpr std::array kPlayerClips{"BJ_Player_Card_First01", "BJ_Player_Card_Scend", "BJ_Player_Card_third"};
constexpr std::array kDealerClips{"BJ_Dealer_Card_First01", "BJ_Dealer_Card_Second01", "BJ_Dealer_Card_third"};

constexpr float kLiftPerCard = 0.014f;
const engine::Quat kUnturned{1, 0, 0, 0};

}  // namespace

void addBlackjackCardRecipe() {
    PoolRecipes::Instance().add<CardAnimator_BJ, CardBase_BJ>(Pooled::Card_BJ);
}

void CardAnimator_BJ::awake() {
    const auto view = ui::Layout::load(node(), "blackjack/card");
    flight_ = view.find("Flight");
    Animator_ = view.find<engine::Animator>("Animator_");
    CardFront_ = view.find("CardFront_");
    view.node("Card").add<CardBase_BJ>();
}

// Clears the pose that an earlier use of the card may have left, including a flight still under
// way.
void CardAnimator_BJ::Init() {
    layOver(0);
    MoveRootPos(Vec3(0));
    MoveCardTo(Vec3(0));
    RotCardAnimator(kUnturned);
    RotCardTo(kUnturned);
    Animator_->node().setScale(1);
}

void CardAnimator_BJ::layOver(int cardsBelow) {
    // Raises each card above those it covers: with three below, z is 0.042.
    lift_.z = kLiftPerCard * static_cast<float>(cardsBelow);
    engine::stopTweens(*flight_);
    flight_->setPosition(lift_);
}

void CardAnimator_BJ::MoveRootPos(Vec3 pos) {
    // The animator is switched off before a pose is set by hand, so that a clip cannot overwrite
    // it.
    Animator_->setEnabled(false);
    node().setPosition(pos);
}

void CardAnimator_BJ::MoveCardTo(Vec3 pos) {
    Animator_->setEnabled(false);
    Animator_->node().setPosition(pos);
}

void CardAnimator_BJ::RotCardAnimator(engine::Quat q) {
    Animator_->setEnabled(false);
    Animator_->node().setRotation(q);
}

void CardAnimator_BJ::PlayAnimation(std::string_view Aniname) {
    Animator_->setSpeed(fAniSpeed_);
    Animator_->play(Aniname);
}

void CardAnimator_BJ::PlayAni(Vec3 RootPos, int ScreenSeatIndex, int /*HandIndex*/, int CardIndex) {
    MoveRootPos(RootPos);
    // A place out of range still gets its position, but no clip and no flight.
    if (ScreenSeatIndex < 0 || ScreenSeatIndex > BlackjackTable::kDealerPlace) return;

    const auto& clips = ScreenSeatIndex == BlackjackTable::kDealerPlace ? kDealerClips : kPlayerClips;
    // Later cards share the last clip: index 5 becomes 2.
    PlayAnimation(clips.at(std::min<size_t>(CardIndex, clips.size() - 1)));
    flyFromShoe();
}

// The deadline counts from this call. An empty list is done at once, and a card that no longer
// exists counts as landed, so neither holds up the wait.
engine::Wait CardAnimator_BJ::landing(std::vector<Ref<CardAnimator_BJ>> cards, double atMost) {
    return until([cards = std::move(cards), end = gameClock().now() + atMost] {
        return gameClock().now() >= end ||
               std::ranges::all_of(cards, [](const Ref<CardAnimator_BJ>& card) { return !card || card->landed(); });
    });
}

void CardAnimator_BJ::flyFromShoe() {
    const Ref<TableView_BJ> table = node().getInParents<TableView_BJ>();
    if (!table) return;
    // Taking off the animator's offset puts the card itself at the shoe, not just Flight: for a
    // shoe at x 5 and an offset of 1, Flight starts at 4.
    flight_->setPosition(node().toLocal(table->shoeMouth()) - Animator_->node().position());
    // The flight lasts as long as the clip at its current speed: 0.6 seconds at speed 2 gives 0.3.
    engine::tweenPosition(*flight_, lift_, Animator_->length() / fAniSpeed_, engine::Ease::Out);
}

}  // namespace zelk
