// The draw for the lead, and the mission panel.

#include "games/gostop/view/panels_gs.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/sounds/sound_manager.h"
#include "games/gostop/view/card_2d_gs.h"
#include "games/gostop/view/play_sound_manager_gs.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

constexpr float kCardStep = 120;
// The cards lie at this height, and a drawn one moves down toward the own seat or up toward the other's.
constexpr float kLying = -12;
constexpr float kOwnDrawn = -42;
constexpr float kOtherDrawn = 18;
constexpr float kMoveSeconds = 0.1f;
constexpr float kFadeIn = 0.15f;
constexpr float kFadeOut = 0.3f;
// How far under a drawn card its month stands.
constexpr float kMonthBelow = -112;
// Half of the turn: the card narrows for 0.08 s and widens for another 0.08 s.
constexpr float kTurnSeconds = 0.08f;

// Over on its edge and back, face up.
void turnOver(Card_2D_GS& card) {
    Node& shown = card.node();
    // The full size is copied before the tween shrinks it, so that the second half returns to
    // exactly this scale.
    const Vec3 size = shown.scale();
    engine::tweenScale(shown, Vec3(0, size.y, size.z), kTurnSeconds, Ease::In);
    const Ref<Card_2D_GS> turned = card;
    // The face is swapped when the width reaches zero, the one moment at which the change cannot
    // be seen. The Ref in the capture keeps hold of the card until then.
    engine::after(card, kTurnSeconds, [turned, size] {
        turned->Ani_FrontCard();
        engine::tweenScale(turned->node(), size, kTurnSeconds, Ease::Out);
    });
}

}  // namespace

// The draw for the lead

void Panel_DealerChooseCard_GS::awake() {
    view_ = ui::Layout::load(node(), "gostop/dealer_choose");
    // The layout decides how many cards there are: counting stops at the first missing number, so
    // the names must run on from 0 without a gap. Cards, month holders and tap flags share this
    // index.
    for (int index = 0; view_.has(fmt::format("Card_{}", index)); ++index) {
        Card_2D_GS_.push_back(view_.node(fmt::format("Card_{}", index)).getOrAdd<Card_2D_GS>());
        Sprite_Number_.push_back(view_.find(fmt::format("Holder_{}", index)));
        view_.onClick(fmt::format("Card_{}", index), this, [this, index] { OnBTN_ChooseCard(index); });
    }
    taps_.assign(Card_2D_GS_.size(), false);
    node().setActive(false);
}

void Panel_DealerChooseCard_GS::Show(uint8_t /*CardCount*/) {
    // A Hide that is still fading has a delayed call waiting that switches the node off; left
    // alone, it would close the panel that opens here.
    cancelDelayedCalls();
    PlaySoundManager_GS::Instance().GS_SUN_CHOICE();
    isShow = true;
    node().setActive(true);
    node().setAlpha(0);
    engine::tweenAlpha(node(), 1, kFadeIn);
    CardList_.clear();
    const int count = static_cast<int>(Card_2D_GS_.size());
    for (int index = 0; index < count; ++index) {
        Card_2D_GS& card = *Card_2D_GS_[index];
        // The row is centred on x = 0. With five cards the middle is 2, so card 0 lies at (0 - 2)
        // * 120 = -240 and card 4 at 240.
        card.node().setPosition(Vec3((index - (count - 1) / 2.0f) * kCardStep, kLying, 0));
        card.Ani_BackCard();
        CardList_.push_back(Card_2D_GS_[index]);
        taps_[index] = true;
        Sprite_Number_[index]->setActive(false);
    }
    PlayerCard_ = {};
    AnotherCard_ = {};
}

void Panel_DealerChooseCard_GS::OnBTN_ChooseCard(int index) {
    if (index < 0 || index >= std::ssize(taps_) || !taps_[index]) return;
    playSound(SOUND_NUMBER::CLICK);
    PlayerCard_ = Card_2D_GS_[index];
    // The first tap closes every card, so onPick runs once for a choice. PlayerCard_ is set before
    // that, ready for Ani_Position.
    taps_.assign(taps_.size(), false);
    if (onPick) onPick();
}

Ref<Card_2D_GS> Panel_DealerChooseCard_GS::anyCardBut(const Ref<Card_2D_GS>& taken) const {
    std::vector<Ref<Card_2D_GS>> free;
    for (const Ref<Card_2D_GS>& card : CardList_) {
        if (card != taken) free.push_back(card);
    }
    if (free.empty()) return {};
    return free[gameRandom().range(0, static_cast<int>(free.size()))];
}

void Panel_DealerChooseCard_GS::Ani_Position(const FLOWER_CARD& card, bool bMy) {
    if (!isShow) return;
    Ref<Card_2D_GS> drawn;
    if (bMy) {
        // A tapped card is kept. Without a tap, a random one stands in for it, leaving out the
        // card that the other seat may already have drawn.
        if (!PlayerCard_) PlayerCard_ = anyCardBut(AnotherCard_);
        drawn = PlayerCard_;
    } else {
        AnotherCard_ = anyCardBut(PlayerCard_);
        drawn = AnotherCard_;
    }
    if (!drawn) return;
    const int index = static_cast<int>(std::ranges::find(Card_2D_GS_, drawn) - Card_2D_GS_.begin());
    // If the other seat draws first, its card can no longer be tapped while the rest stay open.
    // The own draw ends the choice for all of them.
    taps_[index] = false;
    if (bMy) taps_.assign(taps_.size(), false);
    const Vec3 at = drawn->node().position();
    const Vec3 landed(at.x, bMy ? kOwnDrawn : kOtherDrawn, at.z);
    engine::tweenPosition(drawn->node(), landed, kMoveSeconds, Ease::Out);
    Node& holder = *Sprite_Number_[index];
    // The month is placed from the landing point, as the card itself is still moving: y is -42 -
    // 112 = -154 for the own card and 18 - 112 = -94 for the other's.
    holder.setPosition(landed + Vec3(0, kMonthBelow, 0));
    holder.setActive(true);
    view_.setSprite(fmt::format("Sprite_Number_{}", index), ui::format("Font_{0}_Month", toInt(card.Number_)));
    drawn->Set_Data(card, -1);
    // The card shows its back again after taking its data, so that the face appears only halfway
    // through turnOver.
    drawn->Ani_BackCard();
    turnOver(*drawn);
    PlaySoundManager_GS::Instance().GS_CARD_OPEN();
    PlaySoundManager_GS::Instance().GS_MONTH(toInt(card.Number_));
}

void Panel_DealerChooseCard_GS::Ani_Rotation(bool bMy) {
    after(0.5, [bMy] {
        if (bMy) {
            PlaySoundManager_GS::Instance().GS_SUN_VICTORY();
        } else {
            PlaySoundManager_GS::Instance().GS_SUN_DEFEAT();
        }
    });
    // Hide starts 2 s after the sting and fades for 0.3 s, so the panel is gone 2.8 s after this
    // call.
    after(2.5, [this] { Hide(); });
}

void Panel_DealerChooseCard_GS::Hide() {
    if (!node().activeSelf()) return;
    // Cleared at once, although the node stays active for the fade: Ani_Position must not draw
    // from the emptied card list.
    isShow = false;
    taps_.assign(taps_.size(), false);
    CardList_.clear();
    PlayerCard_ = {};
    AnotherCard_ = {};
    node().setAlpha(1);
    engine::tweenAlpha(node(), 0, kFadeOut);
    after(kFadeOut, [this] { node().setActive(false); });
}

}  // namespace zelk
