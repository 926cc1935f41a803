#include "games/common/view/card_model.h"

#include <utility>

#include "engine/gfx/close_up.h"
#include "ui/layout.h"

namespace zelk {
namespace {

// The share of a face's width that lies between its two indexes.
constexpr float kPictureWidth = 0.58f;
// How far the print stands off the paper, so that it stays in front however the card is bent.
constexpr float kModelPrintLift = 0.0006f;

// The middle of the face, on the side away from the back.
engine::Geometry print(float widthShare, float lift) {
    auto geometry = engine::Geometry::quad(CardModel::kSize * Vec2(widthShare, 1), engine::Plane::Floor);
    for (auto& vertex : geometry.vertices) {
        vertex.uv.x = 0.5f + (vertex.uv.x - 0.5f) * widthShare;
        vertex.position.y = -lift;
    }
    return geometry;
}

}  // namespace

void CardModel::awake() {
    const auto view = ui::Layout::load(node(), "table/card");
    shadow_ = view.find("Shadow");
    CardBack_ = view.find<Mesh>("CardBack_");
    FrontPic_ = view.node("FrontPic_").add<Mesh>(print(kPictureWidth, kModelPrintLift));
    Number_ = view.node("Number_").add<Mesh>(print(1, 2 * kModelPrintLift));
    back_ = CardBack_->front;
    paper_ = CardBack_->back;
}

void CardModel::update() {
    const bool closeUp = node().layer() == closeUpLayer;
    if (std::exchange(closeUp_, closeUp) != closeUp) dress();
}

void CardModel::setFace(const Texture& face) {
    if (!face) return;
    face_ = face;
    dress();
}

void CardModel::setBack(const Texture& back) {
    if (!back) return;
    back_ = back;
    dress();
}

void CardModel::dress() {
    const auto shown = [this](const Texture& texture) { return closeUp_ ? engine::closeUp(texture) : texture; };
    FrontPic_->back = shown(face_);
    Number_->back = FrontPic_->back;
    CardBack_->front = shown(back_);
    CardBack_->back = shown(paper_);
}

}  // namespace zelk
