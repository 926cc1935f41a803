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

constexpr int kMostCards = 8;
constexpr float kCardStep = 120;
// How far under a drawn card its month stands.
constexpr float kMonthBelow = -128;
// Where each side's drawn card comes to rest, by screen position.
constexpr std::array<Vec2, 2> kDrawnAt{Vec2(0, 126), Vec2(0, -150)};

}  // namespace

// The draw for the lead

void Panel_DealerChooseCard_GS::awake() {
    view_ = ui::Layout::load(node(), "gostop/dealer_choose");
    for (int index = 0; index < kMostCards; ++index) {
        cards_.push_back(view_.node(fmt::format("Card_{}", index)).getOrAdd<Card_2D_GS>());
        view_.onClick(fmt::format("Card_{}", index), this, [this, index] { OnBTN_Card(index); });
    }
    node().setActive(false);
}

void Panel_DealerChooseCard_GS::Show(uint8_t CardCount) {
    cancelDelayedCalls();
    isShow = true;
    picking_ = true;
    tapped_ = -1;
    node().setActive(true);
    node().setAlpha(1);
    const int count = std::clamp<int>(CardCount, 2, kMostCards);
    taken_.assign(cards_.size(), false);
    for (int index = 0; index < static_cast<int>(cards_.size()); ++index) {
        Node& shown = cards_[index]->node();
        shown.setActive(index < count);
        shown.setPosition(Vec3((index - (count - 1) / 2.0f) * kCardStep, 0, 0));
        shown.setScale(1);
        cards_[index]->Ani_BackCard();
        view_.hide(fmt::format("Holder_{}", index));
    }
    PlaySoundManager_GS::Instance().GS_SUN_CHOICE();
}

void Panel_DealerChooseCard_GS::OnBTN_Card(int index) {
    if (!picking_ || taken_[index]) return;
    playSound(SOUND_NUMBER::CLICK);
    picking_ = false;
    tapped_ = index;
    if (onPick) onPick();
}

void Panel_DealerChooseCard_GS::Ani_Position(const FLOWER_CARD& card, bool bMy) {
    if (!isShow) return;
    int index = bMy ? tapped_ : -1;
    if (index < 0 || taken_[index]) {
        std::vector<int> free;
        for (int each = 0; each < static_cast<int>(cards_.size()); ++each) {
            if (cards_[each]->node().activeSelf() && !taken_[each] && each != tapped_) free.push_back(each);
        }
        if (free.empty()) return;
        index = free[gameRandom().range(0, static_cast<int>(free.size()))];
    }
    if (bMy) picking_ = false;
    taken_[index] = true;
    Card_2D_GS& drawn = *cards_[index];
    drawn.Set_Data(card, -1);
    drawn.Ani_BackCard();
    engine::tweenPosition(drawn.node(), Vec3(kDrawnAt[bMy ? 1 : 0] + Vec2(bMy ? 60 : -60, 0), 0), 0.3f, Ease::Out);
    engine::tweenScale(drawn.node(), Vec3(1.3f), 0.3f, Ease::Out);
    const Vec3 landed(kDrawnAt[bMy ? 1 : 0] + Vec2(bMy ? 60 : -60, 0), 0);
    Node& holder = view_.node(fmt::format("Holder_{}", index));
    holder.setPosition(landed + Vec3(0, kMonthBelow, 0));
    view_.setSprite(fmt::format("Sprite_Number_{}", index), ui::format("Font_{0}_Month", toInt(card.Number_)));
    const Ref<Node> month = holder;
    const Ref<Card_2D_GS> shown = drawn;
    after(0.3, [shown, card, month] {
        month->setActive(true);
        shown->Ani_FrontCard();
        PlaySoundManager_GS::Instance().GS_CARD_OPEN();
        PlaySoundManager_GS::Instance().GS_MONTH(toInt(card.Number_));
    });
}

void Panel_DealerChooseCard_GS::Ani_Rotation(bool bMy) {
    after(0.5, [bMy] {
        if (bMy) {
            PlaySoundManager_GS::Instance().GS_SUN_VICTORY();
        } else {
            PlaySoundManager_GS::Instance().GS_SUN_DEFEAT();
        }
    });
    after(2.5, [this] { Hide(); });
}

void Panel_DealerChooseCard_GS::Hide() {
    if (!isShow) return;
    isShow = false;
    picking_ = false;
    engine::tweenAlpha(node(), 0, 0.3f);
    after(0.3, [this] { node().setActive(false); });
}

// The mission

}  // namespace zelk
