/*
 * Draws a texture into the widget's rectangle: cropped to fill it, fitted inside it, or stretched
 * to show the uv part. A stretched part that leaves the unit square goes to drawRepeating()
 * instead of a single quad.
 */
#include "ui/picture.h"

#include <typeinfo>

#include "engine/gfx/draw_list.h"

namespace zelk::ui {
namespace {

// A sprite lies in an atlas and cannot wrap by itself, so each repeat is a quad of its own.
void drawRepeating(engine::DrawList& list, const Texture& texture, const Rect& box, const Rect& uv, Color color) {
    // For uv from 0.5 to 2.5 the tiles are 0, 1 and 2, which take a quarter, a half and a quarter
    // of the box. Each part is moved back by its tile, so that it samples within 0 to 1.
    const glm::ivec2 first = glm::floor(uv.min);
    const glm::ivec2 end = glm::ceil(uv.max);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 tile(x, y);
            const Rect part = Rect::unit().moved(tile).intersection(uv);
            const Rect place{box.at((part.min - uv.min) / uv.size()), box.at((part.max - uv.min) / uv.size())};
            list.quad(texture, place, {.color = color}, part.moved(-tile));
        }
    }
}

}  // namespace

std::optional<uint64_t> Picture::appearance() const {
    if (typeid(*this) != typeid(Picture)) return std::nullopt;
    engine::Appearance appearance;
    appearance.add(drawnRect()).add(drawnColor()).add(texture_).add(fit_).add(cornerRadius_).add(uv_);
    return appearance.value();
}

bool Picture::marksChanges() const {
    return typeid(*this) == typeid(Picture);
}

void Picture::draw(engine::DrawList& list) const {
    Rect box = drawnRect();
    if (!texture_ || box.empty()) return;

    if (fit_ == Fit::Stretch && !uv_.empty() && uv_.intersection(Rect::unit()) != uv_) {
        return drawRepeating(list, texture_, box, uv_, drawnColor());
    }

    Rect shown = uv_;
    const Vec2 room = box.size() / texture_.size();
    // For a 100 by 100 texture in a 200 by 100 box, room is (2, 1): Cover shows the middle half of
    // the height, Contain narrows the box to 100 by 100.
    if (fit_ == Fit::Cover) shown = Rect::centred(room / std::max(room.x, room.y), kCentre);
    if (fit_ == Fit::Contain) box = Rect::centred(texture_.size() * std::min(room.x, room.y), box.centre());
    list.quad(texture_, box, {.color = drawnColor(), .cornerRadius = cornerRadius_}, shown);
}

}  // namespace zelk::ui
