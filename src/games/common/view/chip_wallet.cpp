/*
 * Keeps a row of chips with their values, at most one of them lifted. A click only emits `tapped`
 * with the chip's place; the selection changes when SelectChip() is called. OriginalPosition_
 * belongs to the selected chip alone and is what putBack() returns it to.
 */
#include "games/common/view/chip_wallet.h"

#include "engine/anim/tween.h"
#include "foundation/const_functions.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "widgets/table/chips_drag_drop_item.h"

namespace zelk {
namespace {

constexpr float fChipSpeed_ = 0.3f;
constexpr float fSpreadScale_ = 1.2f;
constexpr int64_t kLargeChipValue = 50'000'000;
constexpr Vec3 kLargeChipScale{1.2f, 1.2f, 1};

Vec3 restingScale(const UIChip& chip) {
    return chip.Chips_ >= kLargeChipValue ? kLargeChipScale : Vec3(1);
}

// A room may deal in a value that has no chip of its own; that is written on a blank one.
void showFace(Node& chip, int64_t value) {
    const std::string mark = ConstFunctions::GetChipsShortStringForMark(value);
    const std::string face = ui::format(UserInfoManager::Instance().isUseChip2() ? "Token_{0}" : "Chip_{0}", mark);
    ui::Sprite& sprite = *chip.get<ui::Sprite>();
    const bool hasFace = sprite.has(face);
    sprite.setSprite(hasFace ? face : "betting/blank_chip");
    ui::Layout(chip).setText("Value", hasFace ? "" : mark);
}

}  // namespace

void ChipWallet::awake() {
    const ui::Layout view(node());
    lift_ = view.node("Lift").position();
    for (const Ref<Node>& sprite : view.findAll("BTN_Chip_")) {
        // The size before the push is the chip's index, so places count from 0 in the order found.
        const int place = static_cast<int>(UISprite_Chips_.size());
        sprite->add<ChipsDragDropItem>();
        UISprite_Chips_.push_back(sprite->get<UIChip>());
        UISprite_Chips_.back()->Index_ = place;
        sprite->get<ui::Touchable>()->clicked.connect(this, [this, place] { tapped.emit(place); });
    }
}

void ChipWallet::setValues(std::span<const int64_t> values) {
    // Places past the end of `values` keep what they had; more values than chips make at() throw.
    for (int place = 0; place < std::ssize(values); ++place) {
        Node& chip = UISprite_Chips_.at(place)->node();
        chip.setActive(values[place] != 0);
        showFace(chip, values[place]);
        setValue(place, values[place]);
    }
}

bool ChipWallet::SelectChip(int cindex) {
    if (cindex == SelectChip_) return false;
    Node& chip = UISprite_Chips_.at(cindex)->node();
    playSound(SOUND_NUMBER::CLICK_WALLET_CHIP);
    // The last chip goes back before OriginalPosition_ is overwritten, or its own resting place
    // would be lost.
    if (SelectChip_ != kNone) putBack();

    SelectChip_ = cindex;
    OriginalPosition_ = chip.position();
    ui::setOrder(chip, 1);
    ui::Layout(chip).show("Glow");
    engine::tweenPosition(chip, OriginalPosition_ + lift_, fChipSpeed_, engine::Ease::InOut);
    engine::tweenScale(chip, chip.scale() * fSpreadScale_, fChipSpeed_);
    return true;
}

int64_t ChipWallet::valueAt(int place) const {
    return UISprite_Chips_.at(place)->Chips_;
}

void ChipWallet::setValue(int place, int64_t value) {
    UIChip& chip = *UISprite_Chips_.at(place);
    chip.Chips_ = value;
    // Has to agree with the scale that SelectChip() tweens to: a selected chip of 50,000,000
    // stands at 1.2 * 1.2 = 1.44, a selected small one at 1.2.
    chip.node().setScale(restingScale(chip) * (place == SelectChip_ ? fSpreadScale_ : 1));
}

void ChipWallet::putBack() {
    // Needs a selected chip, as kNone would index before the first.
    const UIChip& chip = *UISprite_Chips_[SelectChip_];
    Node& sprite = chip.node();
    // A lift still running would carry the chip off again after it is put back.
    engine::stopTweens(sprite);
    sprite.setPosition(OriginalPosition_);
    sprite.setScale(restingScale(chip));
    ui::setOrder(sprite, 0);
    ui::Layout(sprite).hide("Glow");
}

}  // namespace zelk
