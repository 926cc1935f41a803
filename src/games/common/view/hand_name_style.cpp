/*
 * Styles a hand's name in two independent halves, both chosen by its rank: handNameMarkup() writes
 * colour tags into the text, and paintHandName() sets shadow, outline and gradient on the paint.
 */
#include "games/common/view/hand_name_style.h"

#include "ui/text/format.h"

namespace zelk {

std::string handNameMarkup(HandClass rank, std::string_view prefix, std::string_view word) {
    const std::string whole = std::string(prefix) + std::string(word);
    switch (rank) {
        case HandClass::HIGH_CARD:
        case HandClass::ONE_PAIR:
        case HandClass::TWO_PAIR: return ui::format("[00540F]{0}[-]", whole);
        case HandClass::THREE_OF_A_KIND: return ui::format("[01FFf0]{0}[-][01FFf0]{1}[-]", prefix, word);
        case HandClass::STRAIGHT: return ui::format("[01FFF0]{0}[-][8CD14F]{1}[-]", prefix, word);
        case HandClass::FLUSH: return ui::format("[01FFF0]{0}[-][FA47B4]{1}[-]", prefix, word);
        case HandClass::FULL_HOUSE:
        case HandClass::FOUR_OF_A_KIND: return ui::format("[01FFF0]{0}[-][00FF36]{1}[-]", prefix, word);
        // The straight flushes come here and stay white in the markup; their colour is the
        // gradient that paintHandName() sets.
        default: return ui::format("[FFFFFF]{0}[-]", whole);
    }
}

void paintHandName(engine::TextPaint& paint, HandClass rank) {
    constexpr Color kOutline = Color::bytes(2, 73, 15);
    constexpr float kOutlineWidth = 2;
    constexpr Vec2 kShadow{1, -1};
    // Everything a former rank may have switched on is reset first, so one paint can be used again
    // for another hand.
    paint.gradientTop = paint.gradientBottom = Color{};
    paint.outlineWidth = 0;
    paint.shadowOffset = Vec2(0);
    paint.shadowColor = Color::clear();
    // This test and the one for the straight flushes rely on HandClass rising from weak to strong.
    if (rank <= HandClass::TWO_PAIR) {
        paint.shadowOffset = kShadow;
        paint.shadowColor = Color::bytes(255, 255, 255);
        return;
    }
    paint.outlineWidth = kOutlineWidth;
    paint.outlineColor = kOutline;
    if (rank >= HandClass::STRAIGHT_FLUSH) {
        paint.gradientTop = Color::bytes(255, 102, 0);
        paint.gradientBottom = Color::bytes(251, 207, 0);
    }
}

}  // namespace zelk
