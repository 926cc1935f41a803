#include "ui/picture.h"

#include "engine/gfx/draw_list.h"

namespace zelk::ui {

void Picture::draw(engine::DrawList& list) const {
    Rect box = drawnRect();
    if (!texture_ || box.empty()) return;

    Rect shown = uv;
    const Vec2 room = box.size() / texture_.size();
    if (fit == Fit::Cover) shown = Rect::centred(room / std::max(room.x, room.y), kCentre);
    if (fit == Fit::Contain) box = Rect::centred(texture_.size() * std::min(room.x, room.y), box.centre());
    list.quad(texture_, box, {.color = drawnColor(), .cornerRadius = cornerRadius}, shown);
}

}  // namespace zelk::ui
