/*
 * Lays cards out on the sprites of a row and turns a click on one into `tapped`. bind() has to
 * come first: until then there are no sprites, and show() ends with a count of 0. That count is
 * read when a click fires, so one binding serves hands of differing sizes.
 */
#include "games/common/view/card_row.h"

#include <fmt/format.h>

#include "foundation/const_values.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

constexpr float kRaise = 28;
constexpr Color kDim{0.55f, 0.55f, 0.6f, 1};
constexpr std::string_view kBack = "cards/card_Back00";

}  // namespace

std::string CardRow::faceOf(const PlayingCard& card) {
    if (!card.isKnown()) return {};
    return fmt::format("cards/Poker_{}_{:02}", ConstValues::CARD_SHAPE_NAME_ARRAY.at(card.Shape_), card.Number_);
}

void CardRow::bind(const ui::Layout& row, float step) {
    step_ = step;
    cards_ = row.findAll<ui::Sprite>("Card_");
    for (int index = 0; index < static_cast<int>(cards_.size()); ++index) {
        row.onClick(fmt::format("Card_{}", index), this, [this, index] {
            if (index < count_) tapped.emit(index);
        });
    }
}

void CardRow::show(std::span<const Shown> cards) {
    // Cards beyond the row's sprites are dropped: nine cards on seven sprites give a count of 7.
    count_ = static_cast<int>(std::min(cards.size(), cards_.size()));
    for (int index = 0; index < static_cast<int>(cards_.size()); ++index) {
        ui::Sprite& sprite = *cards_.at(index);
        if (index >= count_) {
            sprite.node().setActive(false);
            continue;
        }
        const Shown& shown = cards[index];
        const std::string face = shown.faceUp ? faceOf(shown.card) : std::string();
        // A card turned up but not known has an empty face as well, and shows the back.
        sprite.setSprite(face.empty() ? kBack : std::string_view(face));
        sprite.setColor(shown.dimmed ? kDim : Color{});
        sprite.node().setPosition(Vec3(static_cast<float>(index) * step_, shown.raised ? kRaise : 0, 0));
        sprite.node().setActive(true);
    }
}

}  // namespace zelk
