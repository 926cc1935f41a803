/*
 * Dresses the paper of one card from three remembered pictures: face, back and the paper's other
 * side. The setters store the ordinary picture and dress() puts it on the meshes, swapped for its
 * close-up version while the card is on closeUpLayer. The dimming is set directly and has no
 * close-up version.
 */
#include "games/common/view/card_base_pk.h"

#include <utility>

#include "engine/gfx/close_up.h"
#include "ui/layout.h"

namespace zelk {
namespace {

// How far the face stands off the paper, and the number face off the picture.
constexpr float kPrintLift = 0.0008f;
const Vec3 kShadowPos{0.03f, -0.001f, 0.03f};
const Vec3 kOverFace{0, 0.01f, 0};

Mesh& print(Node& part, float lift) {
    auto geometry = engine::Geometry::quad(CardBase_PK::kSize, engine::Plane::Floor);
    // Lying in the same plane as the paper, the prints would flicker against it. The picture is
    // lifted by 0.0008 and the number face by twice that, so the number covers the picture.
    for (auto& vertex : geometry.vertices) vertex.position.y = lift;
    return part.add<Mesh>(std::move(geometry));
}

// Sets a picture on a part as it is shown, and leaves the part as shown as it was.
template <class Set>
void keepingState(const Ref<Node>& part, Set&& set) {
    // Does nothing for a part that was not found.
    if (!part) return;
    const bool shown = part->activeSelf();
    part->setActive(true);
    set();
    part->setActive(shown);
}

}  // namespace

void CardBase_PK::awake() {
    Type_ = BASE_OBJECT_TYPE::CARD_NORMAL;
    // The card's layout may hold its parts already.
    if (!node().find("FrontPic_")) ui::Layout::load(node(), "poker/card_paper");
    FrontPic_ = node().find("FrontPic_");
    Number_ = node().find("Number_");
    Back_ = node().find("Back_");
    Opacity_ = node().find("Opacity_");
    Back2_ = node().find("Back2_");
    Shadow_ = node().find("Shadow_");
    print(*FrontPic_, kPrintLift);
    print(*Number_, 2 * kPrintLift);
    const Ref<Mesh> back = Back_->get<Mesh>();
    // The layout's own pictures are the starting values, so dress() has something to put on the
    // back before ChangeBackTexture is called.
    back_ = back->front;
    paper_ = back->back;
    Shadow_SetPostion();
}

void CardBase_PK::update() {
    // Without a closeUpLayer this is false on every layer. The meshes are dressed again only when
    // the answer changes.
    const bool closeUp = node().layer() == closeUpLayer;
    if (std::exchange(closeUp_, closeUp) != closeUp) dress();
}

void CardBase_PK::Shadow_SetPostion() {
    Shadow_->setPosition(kShadowPos);
    Shadow_->setRotation(engine::Quat{1, 0, 0, 0});
}

void CardBase_PK::Opacity_SetActive(bool value) {
    Opacity_->setActive(value);
    Opacity_->setPosition(kOverFace);
}

void CardBase_PK::Back2_SetActive(bool value) {
    Back2_->setActive(value);
    Back2_->setPosition(kOverFace);
    Back2_->setRotation(engine::Quat{1, 0, 0, 0});
}

void CardBase_PK::Number_SetActive(bool value) {
    Number_->setActive(value);
}

void CardBase_PK::FrontPic_SetActive(bool value) {
    FrontPic_->setActive(value);
}

void CardBase_PK::ChangeTexture(const Texture& texture) {
    if (!texture) return;
    // Keeps the ordinary picture, so that leaving the close-up can bring it back.
    face_ = texture;
    keepingState(FrontPic_, [this] { dress(); });
}

void CardBase_PK::ChangeBackTexture(const Texture& texture) {
    if (!texture) return;
    back_ = texture;
    keepingState(Back_, [this] { dress(); });
}

void CardBase_PK::ChangeOpacityTexture(const Texture& texture) {
    if (!texture) return;
    keepingState(Opacity_, [this, &texture] { Opacity_->getInChildren<Mesh>()->front = texture; });
}

void CardBase_PK::dress() {
    const auto shown = [this](const Texture& texture) { return closeUp_ ? engine::closeUp(texture) : texture; };
    FrontPic_->get<Mesh>()->front = shown(face_);
    Number_->get<Mesh>()->front = shown(face_);
    const Ref<Mesh> back = Back_->get<Mesh>();
    back->front = shown(back_);
    back->back = shown(paper_);
    Back2_->getInChildren<Mesh>()->front = shown(back_);
}

}  // namespace zelk
